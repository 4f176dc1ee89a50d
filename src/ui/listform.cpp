/*
 * Runs a list window from loading to deletion and decides which of its actions the operator may
 * use. Process-wide hooks, installed through setters, answer for rights: they are asked when the
 * buttons are shown and again when an action runs. Clicks, bound keys and double clicks meet in
 * the same handlers; those for add, edit and delete check the button and the right before calling
 * the virtual a subclass supplies. Loading sets the columns before the first fill.
 */
#include "ui/listform.h"

#include "ui/formregistry.h"
#include "ui/formbuilder.h"
#include "ui/keypreview.h"
#include "ui/messages.h"
#include "ui/textcolour.h"
#include "ui/theme.h"
#include "ui/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace tk {

namespace {
RightCheck& rightCheck() {
    static RightCheck check;
    return check;
}
ButtonRights& buttonRights() {
    static ButtonRights road;
    return road;
}
ActionRightCheck& actionRightCheck() {
    static ActionRightCheck check;
    return check;
}
const char kWindowRight[] = "tkWindowRight";
}  // namespace

void setRightCheck(RightCheck check) { rightCheck() = std::move(check); }

// Turns a Failure into a refusal, so a button is hidden rather than an error shown. Code that must
// tell the operator why uses actionRightHeld().
bool rightGranted(const QString& column) {
    const RightCheck& check = rightCheck();
    try {
        return check ? check(column) : false;
    } catch (const Failure&) {
        return false;
    }
}

void setButtonRights(ButtonRights road) { buttonRights() = std::move(road); }

void applyButtonRights(QWidget* window, const std::function<void(const GrantedCheck&)>& apply) {
    if (const ButtonRights& road = buttonRights())
        road(window, apply);
    else
        apply(rightGranted);
}

void setActionRightCheck(ActionRightCheck check) { actionRightCheck() = std::move(check); }

bool actionRightHeld(QWidget* parent, const QString& column) {
    if (const ActionRightCheck& check = actionRightCheck())
        return check(parent, column);
    // A right that cannot be read shows the database's error; one that is not held, the refusal.
    bool held = false;
    // Calls the raw check, not rightGranted(), because the exception has to reach withDb() to be
    // shown. With no check installed the read is skipped, `held` stays false and the refusal below
    // is shown.
    if (rightCheck() && !withDb(parent, [&](Db&) { held = rightCheck()(column); }))
        return false;
    if (!held)
        Msg::warning(parent, QString::fromLatin1(kRightRefused));
    return held;
}

void setWindowRight(QWidget* window, const QString& column) { window->setProperty(kWindowRight, column); }

QString windowRight(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant right = w->property(kWindowRight);
        // A right set to an empty string is still a valid QVariant: the climb stops there and
        // windowRightHeld() answers true without asking.
        if (right.isValid())
            return right.toString();
    }
    return QString();
}

bool windowRightHeld(QWidget* widget) {
    const QString right = windowRight(widget);
    return right.isEmpty() || actionRightHeld(widget, right);
}

// Builds the controls but places only the title label. The window is still hidden, so Qt holds
// back the resize event until showing, when layoutForm() finds the controls created.
ListForm::ListForm(const QString& title, QWidget* parent) : ChildForm(parent) {
    setWindowTitle(QString());
    setOpenMaximized(true);
    setFrameless(true);
    resize(twips(12000), twips(8000));

    Label7 = new QLabel(this);
    Label7->setTextFormat(Qt::PlainText);
    Label7->setText(title);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont titleFont = fontPt(QStringLiteral("Arial Black"), 26.25);
    titleFont.setWeight(QFont::Black);
    Label7->setFont(titleFont);
    setTextColour(Label7, QColor(0, 0, 192));
    Label7->move(twips(120), 0);
    Label7->adjustSize();

    LV1 = new ListView(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setFont(fontPt(kSansSerif, 9.75));

    TxtCari = new QLineEdit(this);
    TxtCari->setObjectName(QStringLiteral("TxtCari"));
    TxtCari->setFont(fontPt(kSansSerif, 9.75));
    makeSearchBox(TxtCari, [this] { LakukanPencarian(); });

    CmdTambah = makeButton(this, "CmdTambah", QStringLiteral("&Tambah"));
    CmdRubah = makeButton(this, "CmdRubah", QStringLiteral("&Edit"));
    CmdHapus = makeButton(this, "CmdHapus", QStringLiteral("&Hapus"));
    CmdKeluar = makeButton(this, "CmdKeluar", QStringLiteral("Keluar"));

    connect(CmdTambah, &QPushButton::clicked, this, [this] { CmdTambah_Click(); });
    connect(CmdRubah, &QPushButton::clicked, this, [this] { CmdRubah_Click(); });
    connect(CmdHapus, &QPushButton::clicked, this, [this] { CmdHapus_Click(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { CmdKeluar_Click(); });
    // A double click edits the row; Enter on a row does not.
    connect(LV1, &ListView::rowDoubleClicked, this, [this](int) {
        if (CmdRubah->isVisible() && CmdRubah->isEnabled())
            CmdRubah_Click();
    });

    keys_ = new KeyPreview(this);
    keys_->bind(Qt::Key_K, CmdKeluar);
    keys_->bind(Qt::Key_T, CmdTambah);
    keys_->bind(Qt::Key_E, CmdRubah);
    keys_->bind(Qt::Key_H, CmdHapus);
}

// Only stores the names. Called after loading, it shows on the buttons at the next
// AturKetersediaanTombol(), for example on activation.
void ListForm::setRights(const QString& addRight, const QString& editRight, const QString& deleteRight) {
    addRight_ = addRight;
    editRight_ = editRight;
    deleteRight_ = deleteRight;
}

void ListForm::setButtons(bool add, bool edit, bool remove) {
    hasAdd_ = add;
    hasEdit_ = edit;
    hasDelete_ = remove;
    // Before loading this is left to onLoad(). In a subclass's constructor the virtual
    // showButtons() would not yet reach an override further down.
    if (hasLoaded())
        AturKetersediaanTombol();
}

void ListForm::setDeleteColumns(int questionColumns, int successColumns) {
    questionColumns_ = questionColumns;
    successColumns_ = successColumns;
}

void ListForm::refillLoaded(const QString& name) {
    if (auto* form = qobject_cast<ListForm*>(FormRegistry::instance().loaded(name)))
        form->IsiLV1();
}

// Also empties the list, since the model drops its rows with the old columns; a fill has to
// follow.
void ListForm::Header() { LV1->setColumns(columns()); }

bool ListForm::fillFrom(const std::function<Rows(Db&)>& read) {
    return LV1->fillFrom(read, [this](const Row& r) { return cells(r); });
}

void ListForm::IsiLV1() {
    LV1->fillAsRead([this](Db& db, const ListView::RowVisit& visit) { visitAll(db, visit); },
                    [this](const Row& r) { return cells(r); });
}

void ListForm::LakukanPencarian() {
    const QString keyword = TxtCari->text();
    fillFrom([this, keyword](Db& db) { return fetchSearch(db, keyword); });
}

void ListForm::AturKetersediaanTombol() {
    // The callback holds a plain pointer to the form, so a road that keeps it for later may call
    // it only while the form lives.
    applyButtonRights(this, [this](const GrantedCheck& granted) { showButtons(granted); });
}

void ListForm::showButtons(const GrantedCheck& granted) {
    // `has` is tested first, so a button the form does without costs no read of its right.
    // setButtons(true, true, false) hides CmdHapus whatever its right says; an empty right leaves
    // the decision to `has`.
    auto apply = [&granted](QPushButton* b, bool has, const QString& right) {
        b->setVisible(has && (right.isEmpty() || granted(right)));
    };
    apply(CmdTambah, hasAdd_, addRight_);
    apply(CmdRubah, hasEdit_, editRight_);
    apply(CmdHapus, hasDelete_, deleteRight_);
}

// An action runs only while its button is there and the right still holds (read again now).
bool ListForm::allowed(QPushButton* button, const QString& right) {
    // isHidden() tells whether the button itself was hidden; isVisible() would also fail while the
    // form around it is not showing.
    if (button->isHidden() || !button->isEnabled())
        return false;
    return right.isEmpty() || actionRightHeld(this, right);
}

void ListForm::CmdTambah_Click() {
    if (allowed(CmdTambah, addRight_))
        tambah();
}

void ListForm::CmdRubah_Click() {
    // The empty list is tested first, so it brings no message about rights. With a row present
    // currentRow() is at least 0.
    if (LV1->isEmpty() || !allowed(CmdRubah, editRight_))
        return;
    rubah(rowKey(LV1->currentRow()));
}

QString ListForm::rowKey(int row) const { return LV1->text(row, 1); }

QString ListForm::deleteQuestionText(const QStringList& cells) {
    QString text = QStringLiteral("Apakah anda yakin akan menghapus data berikut:\n\n");
    for (const QString& c : cells)
        text += c + QLatin1Char('\n');
    text += QStringLiteral("\n\nJika yakin HAPUS silakan klik YES\n\n");
    return text;
}

QString ListForm::deletedText(const QStringList& cells) {
    return cells.join(QLatin1Char(' ')) + QStringLiteral("\n\nTelah berhasil dihapus");
}

// The defaults list the selected row's cells, the row the flow deletes.
QString ListForm::deleteQuestion(int) const { return deleteQuestionText(LV1->selectedCells(questionColumns_)); }

QString ListForm::deleteConfirmation(int) const {
    return QStringLiteral("Jika anda betul-betul yakin hapus, silakan klik Yes");
}

QString ListForm::deleteNothingText() const { return QStringLiteral("Data tidak ditemukan, tidak ada yang dihapus"); }

QStringList ListForm::deletedMessages(int) const { return {deletedText(LV1->selectedCells(successColumns_))}; }

void ListForm::CmdHapus_Click() {
    if (LV1->isEmpty() || !allowed(CmdHapus, deleteRight_))
        return;
    const int row = LV1->currentRow();
    const QString title = QStringLiteral("Hapus");
    if (!Msg::question(this, deleteQuestion(row), title, Msg::Icon::Question, Msg::Button::No))
        return;
    if (!Msg::question(this, deleteConfirmation(row), title, Msg::Icon::Question, Msg::Button::No))
        return;
    const QString key = rowKey(row);
    int deleted = 0;
    if (!withDb(this, [&](Db& db) { deleted = hapusData(db, key); }))
        return;
    if (deleted == 0) {
        // Another workstation deleted or renamed the row meanwhile: say so and show the table as it is.
        Msg::info(this, deleteNothingText(), QString(), Msg::Icon::Information);
        IsiLV1();
        return;
    }
    // Shown before the row leaves the list, because the default texts read its cells from the
    // selection.
    for (const QString& message : deletedMessages(row))
        Msg::info(this, message, QString(), Msg::Icon::Information);
    // Takes the row out without reading the table again. rowRemoved() then gets the old index,
    // which by now may belong to the next row.
    LV1->removeCurrentRow();
    rowRemoved(row);
}

// Unlike CmdHapus_Click() it does not look at the button, so it also works in a form that hides
// CmdHapus.
void ListForm::HAPUSDELETETERPILIH() {
    if (LV1->isEmpty())
        return;
    if (!deleteRight_.isEmpty() && !actionRightHeld(this, deleteRight_))
        return;
    const QString key = rowKey(LV1->currentRow());
    int deleted = 0;
    // After a failed delete `deleted` is still 0 and no success text appears; the refill below
    // runs either way.
    if (withDb(this, [&](Db& db) { deleted = hapusData(db, key); }) && deleted > 0)
        Msg::info(this, deletedSelectedText_, QString(), Msg::Icon::Information);
    IsiLV1();
}

void ListForm::CmdKeluar_Click() { exitToDesktop(); }

void ListForm::onLoad() {
    Header();
    Theme::instance().applyBackground(this, Theme::Transaksi);
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    // Set before the fill, so an error box from a failing read opens when the buttons already
    // match the rights.
    AturKetersediaanTombol();
    if (fillOnLoad_)
        IsiLV1();
}

void ListForm::onActivate() {
    if (refillOnActivate_)
        IsiLV1();
    if (resetSearchOnActivate_)
        TxtCari->setText(QString::fromLatin1(kSearchPlaceholder));
    AturKetersediaanTombol();
}

// At 12000 by 8000 twips the buttons sit at 7000 and the list runs from 840 to 6840. The search
// box is 12000 / 3 - 1000 = 3000 wide and starts at 4500. qMax() keeps sizes from going negative:
// the box reaches width 0 at W = 3000.
void ListForm::layoutForm(int W, int H) {
    const int top = H - 1000;
    placeTwips(CmdTambah, 240, top, 810, 375);
    placeTwips(CmdRubah, 1080, top, 810, 375);
    placeTwips(CmdHapus, 1920, top, 810, 375);
    placeTwips(CmdKeluar, W - 1600, top, 1095, 375);
    placeTwips(LV1, 120, 840, qMax(0, W - 500), qMax(0, H - 2000));
    const int searchWidth = qMax(0, W / 3 - 1000);
    placeTwips(TxtCari, (W - searchWidth) / 2, top, searchWidth, 360);
}

void ListForm::resizeEvent(QResizeEvent* event) {
    ChildForm::resizeEvent(event);
    layoutForm(event->size().width() * kTwipsPerPixel, event->size().height() * kTwipsPerPixel);
}

}  // namespace tk
