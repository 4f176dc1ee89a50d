/*
 * Gives the add and edit dialogs their shared buttons, keys, input checks and ending of a save.
 * The visible save button is itself the mode, so the S key, mode() and the duplicate check cannot
 * disagree about it. A failed check ends in refused(), which leaves the dialog open; a successful
 * save ends in closeSaved().
 */
#include "ui/recorddialog.h"

#include "db/keyedrecords.h"
#include "ui/formbuilder.h"
#include "ui/keypreview.h"
#include "ui/messages.h"

#include <QLineEdit>
#include <QPushButton>

namespace tk {

RecordDialog::RecordDialog(QWidget* owner) : OwnedDialog(owner) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    CmdSimpan = makeButton(this, "CmdSimpan", QStringLiteral("&Simpan"));
    CmdSimpanEdit = makeButton(this, "CmdSimpanEdit", QStringLiteral("&Simpan"));
    CmdKeluar = makeButton(this, "CmdKeluar", QStringLiteral("&Keluar"));
    CmdSimpanEdit->hide();
    connect(CmdSimpan, &QPushButton::clicked, this, [this] { CmdSimpan_Click(); });
    connect(CmdSimpanEdit, &QPushButton::clicked, this, [this] { CmdSimpanEdit_Click(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { CmdKeluar_Click(); });

    keys_ = new KeyPreview(this);
    keys_->bind(Qt::Key_K, CmdKeluar);
    // The button is chosen when the key is pressed, since the opener sets the mode only after this
    // constructor has run.
    keys_->bind(Qt::Key_S, [this] {
        QPushButton* save = mode() == Mode::Add ? CmdSimpan : CmdSimpanEdit;
        if (save->isEnabled())
            save->click();
    });
}

void RecordDialog::setMode(Mode mode, const QString& editKey) {
    CmdSimpan->setVisible(mode == Mode::Add);
    CmdSimpanEdit->setVisible(mode == Mode::Edit);
    // Add mode drops any key passed in, so editKey() is empty unless a row is being rewritten.
    editKey_ = mode == Mode::Edit ? editKey : QString();
}

RecordDialog::Mode RecordDialog::mode() const {
    // isHidden() reads the button's own flag. isVisible() would be false for both buttons until
    // the dialog is on screen, and the mode is set before that.
    return CmdSimpan->isHidden() ? Mode::Edit : Mode::Add;
}

bool RecordDialog::requireText(QLineEdit* box, const QString& message) {
    if (!box->text().isEmpty())
        return true;
    refused(message, box);
    return false;
}

bool RecordDialog::requireCode(QLineEdit* box, const QString& message) {
    if (!box->text().trimmed().isEmpty())
        return true;
    refused(message, box);
    return false;
}

bool RecordDialog::textsFit() {
    if (recordTable_.isEmpty())
        return true;
    const FieldBinding::Overlong overlong = fields.overlong(recordTable_);
    if (!overlong.box)
        return true;
    refused(overlong.message, overlong.box);
    return false;
}

void RecordDialog::refused(const QString& message, QWidget* focus) {
    Msg::info(this, message);
    if (focus)
        focus->setFocus();
}

void RecordDialog::refusedDuplicate(const QString& message, QLineEdit* box) {
    const QString typed = box->text().trimmed();
    QString stored;
    try {
        // An edit passes the key of its own row along; an add passes an empty one.
        stored = keyHolderCode(Db::main(), recordTable_, typed, mode() == Mode::Edit ? editKey_ : QString());
    } catch (const DbError&) {
        // The refusal stands without the stored code.
    }
    refused(duplicateCodeText(message, typed, stored), box);
}

void RecordDialog::setTabOrderOf(std::initializer_list<QWidget*> boxes) {
    QList<QWidget*> order(boxes);
    // An empty list gives a null first box, and showEvent() then leaves the focus alone.
    firstBox_ = order.value(0);
    order << CmdSimpan << CmdSimpanEdit << CmdKeluar;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void RecordDialog::showEvent(QShowEvent* event) {
    OwnedDialog::showEvent(event);
    if (firstBox_)
        firstBox_->setFocus();
}

void RecordDialog::saved(const QString& message) {
    Msg::info(this, message, QString(), Msg::Icon::Information);
    closeSaved();
}

void RecordDialog::closeSaved() {
    // The refill comes before close(), as closing unloads the dialog that holds the function.
    if (refill_)
        refill_();
    close();
}

}  // namespace tk
