/*
 * Implements the goods lookup and the list of held sales that a cashier screen opens. Both fill a
 * list from a database query, let the cashier choose a row, and hand the code in its second column
 * to the screen that owns them. They find that screen through their parent or, failing that, by
 * its form name, which is how screens A and B share the same classes. The goods lookup hands over
 * a code to be looked up; the held-sale list first has the current sale held, then recalls the
 * chosen one.
 */
#include "sales/forms/ccjualdialogs.h"

#include "sales/forms/cashierscreenbase.h"
#include "sales/saleposting.h"
#include "sales/salelookups.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/keypreview.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

using namespace sales;

namespace {

// Null when no form of that name is loaded or when it is not a cashier screen, so callers test the
// result before using it.
CashierScreenBase* loadedScreen(const QString& name) {
    return qobject_cast<CashierScreenBase*>(FormRegistry::instance().loaded(name));
}

// The fixed-size dialog of screen A: colour from the theme, Ctrl or Alt with K leaves, with P goes
// to the list.
void setUpDialog(OwnedDialog* dialog, double width, double height, QPushButton* keluar, ListView* list) {
    // The flags are changed while the dialog is still being constructed, because Qt hides a
    // visible window when its flags change.
    dialog->setWindowFlags((dialog->windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                           ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowContextHelpButtonHint));
    dialog->setFixedSize(twips(width), twips(height));
    Theme::instance().applyBackground(dialog, Theme::Input);
    auto* keys = new KeyPreview(dialog);
    keys->bind(Qt::Key_K, keluar);
    keys->bind(Qt::Key_P, [list] { list->setFocus(); });
}

}  // namespace

// --- goods lookup -------------------------------------------------------------------------------

CcJualBarang::CcJualBarang(QWidget* owner) : CcJualBarang(QStringLiteral("CcJualBarang"), QStringLiteral("CcJual"), owner) {}

// Takes the form name and the screen name so that a subclass can serve another cashier screen with
// the same layout and behaviour.
CcJualBarang::CcJualBarang(const QString& name, const QString& screen, QWidget* owner) : OwnedDialog(owner), screenName_(screen) {
    setObjectName(name);
    FormBuilder f(this, Look::font(kSansSerif, 8.25));
    LV1 = f.list(QStringLiteral("LV1"), {120, 120, 13575, 4935});
    Label2 = f.label(QStringLiteral("Label2"), QStringLiteral("Masukkan kata kunci pencarian lalu tekan [ENTER]"), {120, 5280, 0, 0});
    TxtCari = f.textBox(QStringLiteral("TxtCari"), {4080, 5160, 5535, 420}, Look::font(kSansSerif, 12));
    const Look tahoma = Look::font(QStringLiteral("Tahoma"), 9);
    CmdPilih = f.button(QStringLiteral("CmdPilih"), QStringLiteral("&Pilih, Enter Atau Dobel Klik"), {9840, 5160, 2415, 375}, tahoma);
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar (Esc)"), {12480, 5160, 1215, 375}, tahoma);
    // Comes after the controls are made, because the keys are bound to the button and the list
    // passed here.
    setUpDialog(this, 14010, 5715, CmdKeluar, LV1);

    connect(TxtCari, &QLineEdit::returnPressed, this, &CcJualBarang::LakukanPencarian);
    connect(LV1, &ListView::rowActivated, this, [this] { Pilih(); });
    connect(CmdPilih, &QPushButton::clicked, this, &CcJualBarang::Pilih);
    // Leaving by the button only hides the dialog; Esc and the close box unload it.
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { hide(); });
}

void CcJualBarang::onLoad() { Header(); }

void CcJualBarang::Header() {
    // The first column has width 0 and so stays out of sight. Pilih reads the goods code from
    // column 1, so moving the columns means changing it too.
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Kode"), 2000},
                     {QStringLiteral("Nama"), 3500},
                     {QStringLiteral("Deskripsi"), 2200},
                     {QStringLiteral("Kategori"), 1500},
                     {QStringLiteral("Stok"), 1000},
                     {QStringLiteral("Satuan"), 1000},
                     {QStringLiteral("Harga Jual"), 1500}});
}

CashierScreenBase* CcJualBarang::screen() const {
    // The parent wins over the name, so a dialog opened by a screen answers to that very screen.
    // The result can still be null.
    if (auto* s = qobject_cast<CashierScreenBase*>(parentWidget()))
        return s;
    return loadedScreen(screenName_);
}

void CcJualBarang::LakukanPencarian() {
    const QString keyword = TxtCari->text();
    LV1->fillFrom([&keyword](Db& db) { return searchSaleGoods(db, keyword); }, saleGoodsCells);
    // With no hits the keyboard stays in the search box for another keyword. Otherwise the first
    // row is made current, so it can be picked without selecting it first.
    if (LV1->isEmpty()) {
        TxtCari->setFocus();
    } else {
        LV1->setCurrentRow(0);
        LV1->setFocus();
    }
}

void CcJualBarang::Pilih() {
    CashierScreenBase* s = screen();
    const int row = LV1->currentRow();
    // With no current row an empty code is handed over, which makes both screens clear their code
    // box.
    if (s)
        s->goodsPicked(row >= 0 ? LV1->text(row, 1) : QString());
    // The dialog is hidden before the screen sets its focus, so that the focus is not asked for
    // while the dialog is still in front. On screen B it lands in the quantity box.
    hide();
    if (s)
        s->pickFocus();
}

// --- held sales ---------------------------------------------------------------------------------

CcJualPending::CcJualPending(QWidget* owner) : CcJualPending(QStringLiteral("CcJualPending"), QStringLiteral("CcJual"), owner) {}

// Serves both cashier screens in the same way as the goods lookup: the names come from the caller,
// the layout is shared.
CcJualPending::CcJualPending(const QString& name, const QString& screen, QWidget* owner) : OwnedDialog(owner), screenName_(screen) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("Daftar Transaksi Pending"));
    FormBuilder f(this, Look::font(kSansSerif, 8.25));
    LV1 = f.list(QStringLiteral("LV1"), {120, 120, 13695, 4455});
    Label2 = f.label(QStringLiteral("Label2"), QStringLiteral("CARI ATAU TEKAN ENTER :"), {120, 4800, 3600, 270});
    TxtCari = f.textBox(QStringLiteral("TxtCari"), {3840, 4680, 3735, 420});
    const Look tahoma = Look::font(QStringLiteral("Tahoma"), 9);
    CmdPilih = f.button(QStringLiteral("CmdPilih"), QStringLiteral("&Pilih, Enter Atau Dobel Klik"), {7680, 4680, 2535, 375}, tahoma);
    CmdShowAll = f.button(QStringLiteral("CmdShowAll"), QStringLiteral("Show All"), {10320, 4680, 1095, 375}, tahoma);
    CmdHapus = f.button(QStringLiteral("CmdHapus"), QStringLiteral("Hapus"), {11520, 4680, 975, 375}, tahoma);
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar (Esc)"), {12600, 4680, 1215, 375}, tahoma);
    setUpDialog(this, 14010, 5250, CmdKeluar, LV1);

    connect(TxtCari, &QLineEdit::returnPressed, this, &CcJualPending::LakukanPencarian);
    connect(LV1, &ListView::rowActivated, this, [this] { Pilih(); });
    connect(CmdPilih, &QPushButton::clicked, this, &CcJualPending::Pilih);
    connect(CmdShowAll, &QPushButton::clicked, this, &CcJualPending::IsiLV1All);
    connect(CmdHapus, &QPushButton::clicked, this, &CcJualPending::CmdHapus_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { close(); });
}

void CcJualPending::onLoad() {
    // The columns are set up before the first fill. The focus is set last, so typing starts in the
    // search box even though a row is already current.
    Header();
    IsiLV1();
    TxtCari->setFocus();
}

void CcJualPending::Header() {
    // Column 1 holds the code that Pilih and CmdHapus_Click act on, and column 2 the date shown in
    // the delete question. Both are read by position.
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("KODE PENDING"), 4300},
                     {QStringLiteral("TANGGAL"), 3000},
                     {QStringLiteral("PELANGGAN"), 3000},
                     {QStringLiteral("SALES"), 3000}});
}

CashierScreenBase* CcJualPending::screen() const {
    if (auto* s = qobject_cast<CashierScreenBase*>(parentWidget()))
        return s;
    return loadedScreen(screenName_);
}

// Run after each fill, so Pilih and Hapus have a current row whenever the list has rows. An empty
// list is left with none, which both of them check for.
void CcJualPending::selectFirst() {
    if (!LV1->isEmpty())
        LV1->setCurrentRow(0);
}

void CcJualPending::IsiLV1() {
    // Only this fill passes the active operator to its query; Show All and the search do not.
    const QString op = OperatorAktif;
    LV1->fillFrom([&op](Db& db) { return heldSales(db, op); }, heldSaleCells);
    selectFirst();
}

void CcJualPending::IsiLV1All() {
    LV1->fillFrom([](Db& db) { return allHeldSales(db); }, heldSaleCells);
    selectFirst();
}

void CcJualPending::LakukanPencarian() {
    const QString keyword = TxtCari->text();
    LV1->fillFrom([&keyword](Db& db) { return searchHeldSales(db, keyword); }, heldSaleCells);
    selectFirst();
    // After a search with hits the keyboard moves to the list, where the first row is already
    // current. Without hits it returns to the search box.
    if (LV1->isEmpty())
        TxtCari->setFocus();
    else
        LV1->setFocus();
}

void CcJualPending::Pilih() {
    CashierScreenBase* screen = this->screen();
    const int row = LV1->currentRow();
    // With no screen to recall into, or no row chosen, the dialog just closes and the sale on the
    // screen is left alone.
    if (!screen || row < 0) {
        close();
        return;
    }
    // The code is copied out before the current sale is held, so the recall does not depend on the
    // list still showing that row.
    const QString code = LV1->text(row, 1);
    // The sale on the screen is held first; when that fails it stays, and nothing is recalled.
    if (!screen->PendingPenjualanGLOBAL())
        return;
    // Reached only once the current sale has been held, since the recalled one takes its place on
    // the screen. Had holding failed, the dialog would have stayed open.
    screen->recallHeldSale(code);
    close();
    screen->bringToFront();
}

void CcJualPending::CmdHapus_Click() {
    const int row = LV1->currentRow();
    if (row < 0)
        return;
    const QString code = LV1->text(row, 1);
    // The question names the code and the date, so the operator can tell which held sale is about
    // to go. Anything but a yes leaves it in place.
    if (!Msg::question(this, QStringLiteral("Yakin akan hapus :  ") + code + QStringLiteral("  ") + LV1->text(row, 2) +
                                 QStringLiteral(" ?"),
                       QStringLiteral("Hapus"), Msg::Icon::Question))
        return;
    // The right is asked for after the confirmation and directly before the delete, so nothing is
    // deleted without it.
    if (!rightHeld(this, QStringLiteral("PenjualanA")))
        return;
    withDb(this, [&code](Db& db) { deleteHeldSale(db, code); });
    // Reads the list again so the deleted sale disappears. This goes back to the active operator's
    // list, even if Show All or a search was showing before.
    IsiLV1();
}

}  // namespace tk
