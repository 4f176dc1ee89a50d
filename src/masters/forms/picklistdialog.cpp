/*
 * Shows the values of one pick list in a window laid out from one of two sets of texts and places,
 * and adds or deletes values through the pick-list functions of the goods master. After a change
 * the list is read from the database again instead of being patched in place. Closing the window
 * passes the change on to the goods dialog and the goods list where they are loaded.
 */
#include "masters/forms/picklistdialog.h"

#include "masters/forms/aabarang.h"
#include "masters/forms/aabaranginput.h"
#include "masters/forms/goodsparts.h"
#include "ui/formbuilder.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

using namespace goodsparts;

// ---------------------------------------------------------------------------------------------
// PickListDialog

namespace {
// What the two dialogs differ in, with the places in twips as left, top, width and height. The
// sets below are filled by position, so reordering fields of the same type would still compile but
// mix up their values.
struct PickTexts {
    const char* name;
    const char* caption;
    const char* box;
    const char* header;
    int headerWidth;
    const char* deleted;
    Place client, list, text, plus, minus;
};

// Both sets are static, so the returned reference stays valid. Any list other than Satuan gets the
// category texts.
const PickTexts& pickTexts(PickList list) {
    static const PickTexts units{"AaBarangSatuan",
                                 "Input Satuan",
                                 "TxtSatuan1",
                                 "Satuan ",
                                 3000,
                                 "Satuan  berhasil dihapus ",
                                 {0, 0, 3630, 7785},
                                 {120, 120, 3375, 7095},
                                 {120, 7320, 2415, 360},
                                 {2640, 7320, 375, 375},
                                 {3120, 7320, 375, 375}};
    static const PickTexts categories{"AaBarangKategori",
                                      "Input Kategori",
                                      "TxtKategori1",
                                      "Kategori",
                                      4000,
                                      "Kategori berhasil dihapus ",
                                      {0, 0, 4545, 8190},
                                      {120, 120, 4215, 7455},
                                      {120, 7680, 3255, 360},
                                      {3480, 7680, 375, 375},
                                      {3960, 7680, 375, 375}};
    return list == PickList::Satuan ? units : categories;
}
}  // namespace

PickListDialog::PickListDialog(PickList list, QWidget* owner) : OwnedDialog(owner), list_(list) {
    const PickTexts& t = pickTexts(list);
    setObjectName(QString::fromLatin1(t.name));
    setWindowTitle(QString::fromLatin1(t.caption));
    // CustomizeWindowHint drops the platform's default title bar buttons, so just the title and
    // the close button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(t.client.width), twips(t.client.height));
    Theme::instance().applyBackground(this, Theme::Input);

    const Look look = Look::font(kSansSerif, 9.75);
    const FormBuilder form(this, look);
    LV1 = form.list(QStringLiteral("LV1"), t.list);
    // The first column has no header and no width. The values' header belongs to column 1, the
    // column CmdHapus1_Click() reads back.
    LV1->setColumns({{QString(), 0}, {QString::fromLatin1(t.header), t.headerWidth}});
    TxtValue = form.textBox(QString::fromLatin1(t.box), t.text);
    const Look verdana = Look::font(QStringLiteral("Verdana"), 8.25);
    CmdTambah1 = form.button(QStringLiteral("CmdTambah1"), QStringLiteral("+"), t.plus, verdana);
    CmdHapus1 = form.button(QStringLiteral("CmdHapus1"), QStringLiteral("-"), t.minus, verdana);
    connect(CmdTambah1, &QPushButton::clicked, this, [this] { CmdTambah1_Click(); });
    connect(CmdHapus1, &QPushButton::clicked, this, [this] { CmdHapus1_Click(); });
    setTabOrder(LV1, TxtValue);
    setTabOrder(TxtValue, CmdTambah1);
    setTabOrder(CmdTambah1, CmdHapus1);
}

// Refilling on activation brings in values that changed while the window was in the background. It
// also moves the selection back to the first row. The event still goes on to the base class, which
// needs it for its normal handling.
bool PickListDialog::event(QEvent* e) {
    if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)
        IsiLV1();
    return OwnedDialog::event(e);
}

// The old rows are cleared before the read, so a failed read leaves an empty list and not outdated
// values. The first row is selected only when there is one.
void PickListDialog::IsiLV1() {
    LV1->clear();
    QStringList values;
    if (!withDb(this, [&](Db& db) { values = pickValues(db, list_); }))
        return;
    QVector<QStringList> rows;
    rows.reserve(values.size());
    for (const QString& v : values)
        rows.append({v});
    LV1->setRows(std::move(rows));
    if (!LV1->isEmpty())
        LV1->setCurrentRow(0);
}

// A refusal shows its text and keeps what was typed, with the focus back in the box for
// correction. Otherwise the list is read again and the box emptied.
void PickListDialog::CmdTambah1_Click() {
    PostingOutcome refusal;
    const bool ran = withDb(this, [&](Db& db) { refusal = addPickValue(db, list_, TxtValue->text()); });
    if (ran && refusal) {
        Msg::info(this, refusal->text);
        TxtValue->setFocus();
        return;
    }
    IsiLV1();
    TxtValue->clear();
}

void PickListDialog::CmdHapus1_Click() {
    if (LV1->isEmpty())
        return;
    // The value is taken before the question is asked. Closing the question activates this window
    // again, which refills the list through event() and selects the first row, so a later read
    // could return a different value.
    const QString value = LV1->selectedText(1);
    if (!Msg::question(this, QStringLiteral("Hapus ") + value + QStringLiteral("  ?"), QString(), Msg::Icon::Question,
                       Msg::Button::Yes))
        return;
    // Stays 0 when the row is already gone; then no success message appears, but the list is still
    // read again.
    int deleted = 0;
    if (withDb(this, [&](Db& db) { deleted = deletePickValue(db, list_, value); }) && deleted > 0)
        Msg::info(this, QString::fromLatin1(pickTexts(list_).deleted), QString(), Msg::Icon::Information);
    IsiLV1();
}

// Each window is looked up at closing time and skipped when it is not loaded. The pick list
// decides whether its units or its categories are refreshed.
void PickListDialog::onClosed() {
    // The goods dialog's combo from the table, the goods list's filter from the goods rows.
    if (AaBarangInput* dialog = loadedDialog())
        list_ == PickList::Satuan ? dialog->IsiSatuan() : dialog->IsiKategori();
    if (AaBarang* list = loadedList())
        list_ == PickList::Satuan ? list->TampilkanSatuan() : list->TampilkanKATEGORI();
}

}  // namespace tk
