/*
 * Provides the expense list, the dialog that enters or edits an expense, and the small window that
 * keeps the expense categories. The list form queries rows and total together, holds them in
 * totals_, and shows the total after each fill. The dialog gets its expense-specific parts as a
 * design of names, rights and functions, and leaves the working of the entry to the shared cash
 * entry base. The category window works on the same category tables and, when it closes, has a
 * loaded entry dialog refill its box. registerExpenseForms must run before these windows can be
 * opened by name.
 */
#include "finance/forms/expenseforms.h"

#include "db/listquery.h"
#include "db/pengaturan.h"
#include "finance/forms/notefontsize.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/typinglimit.h"
#include "users/rights.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tk {

namespace {

// These names tie the windows together: they serve as registration names, as object names and in
// the entry design, so a window is found only while all of these uses agree.
const QString kList = QStringLiteral("CdBiaya");
const QString kInput = QStringLiteral("CdBiayaInput");
const QString kCategories = QStringLiteral("CdBiayaInputKategori");

}  // namespace

// ---------------------------------------------------------------------------------------------
// CdBiaya

CdBiaya::CdBiaya() : CashRowListForm(QStringLiteral("BIAYA"), 30, kInput) {
    setObjectName(kList);
    setWindowRight(this, QStringLiteral("Biaya"));  // its printout needs the ribbon's right, read again each time
    const FormBuilder form = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    TxtHeader = form.label(QStringLiteral("TxtHeader"), QStringLiteral("BIAYA"), {3600, 0, 1080, 450},
                           Look::font(QStringLiteral("Arial Black"), 15.75).withColour(QColor(0, 0, 192)));
    form.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("KATEGORI"), {3600, 480, 1020, 240}, caption);
    // The names of this box and the operator box are the keys that filteredRows asks the filter
    // for.
    TxtKategori = addFilterBox(QStringLiteral("TxtKategori"), {3600, 720, 2055, 360}, {});
    form.label(QStringLiteral("LblOperator"), QStringLiteral("OPERATOR"), {5760, 480, 1695, 255}, caption);
    TxtOperator = addFilterBox(QStringLiteral("TxtOperator"), {5760, 720, 2055, 360}, {});
    form.label(QStringLiteral("Label3"), QStringLiteral("TOTAL"), {8280, 480, 525, 195}, caption);
    TxtPengeluaran = form.label(QStringLiteral("TxtPengeluaran"), QString(), {9120, 480, 1995, 195},
                                Look::font(kSansSerif, 8.25, true).withColour(kBlue));
    TxtPengeluaran->setMinimumWidth(twips(1995));
    // The first two rights are also the add and edit rights in expenseEntryDesign; change them in
    // both places, or the button and the dialog will ask for different rights.
    showEntryButtons(QStringLiteral("BiayaA"), QStringLiteral("BiayaB"), QStringLiteral("BiayaC"));
    ukuranDanTataLetak();
}

// The cells of a row must come in this order. The column without a title has width 0 and cannot be
// seen, but it still takes a place: counted from 0 it is column 5, which makes the total column 6.
QList<ListColumn> CdBiaya::columns() const {
    return {{QStringLiteral("NO"), 800},       {QStringLiteral("FAKTUR"), 2300},          {QStringLiteral("TANGGAL"), 1300},
            {QStringLiteral("JENIS"), 1800},    {QStringLiteral("KATEGORI"), 2000},        {QString(), 0},
            {QStringLiteral("TOTAL BIAYA Rp."), 1900}, {QStringLiteral("KETERANGAN"), 3500}, {QStringLiteral("OPERATOR"), 1500}};
}

// Keeps the whole result, not just the rows it returns, because IsiLV1 needs the total afterwards
// and would otherwise have to query again.
QVector<finance::CashRow> CdBiaya::filteredRows(Db& db, const ListFilter& f) {
    totals_ = finance::expenseList(db, {f.from, f.to, f.box(QStringLiteral("TxtKategori")), f.box(QStringLiteral("TxtOperator"))});
    return totals_.rows;
}

// Passes on the rows alone; the result of a search does not reach totals_.
QVector<finance::CashRow> CdBiaya::foundRows(Db& db, const QString& keyword) {
    return finance::searchExpenses(db, keyword).rows;
}

QStringList CdBiaya::rowCells(const finance::CashRow& row, bool) const { return finance::expenseCells(row, 0); }

int CdBiaya::deleteRow(Db& db, const finance::CashRow& row) { return finance::deleteExpense(db, row); }

void CdBiaya::loadFilters() {
    IsiKATEGORI2();
    TampilkanUserName();
}

// Both boxes are filled again at each activation, so a category added or deleted while another
// window was in front is reflected here.
void CdBiaya::onActivate() {
    FilteredListForm::onActivate();
    IsiKATEGORI2();
    TampilkanUserName();
}

// Refreshes the category choices without losing the current one. If the read fails, the list of
// names is empty, but the text in the box is still put back.
void CdBiaya::IsiKATEGORI2() {
    QStringList names;
    read([&](Db& db) { names = finance::categoryNames(db, finance::expenseCategoryTable(finance::CashKind::Expense)); });
    // Must be read before setFilterItems puts new items in the box.
    const QString kept = TxtKategori->currentText();
    // Keeps the swap of items and the restored text from looking like a choice by the operator.
    const QSignalBlocker quiet(TxtKategori);
    setFilterItems(TxtKategori, names);
    showComboText(TxtKategori, kept);
}

void CdBiaya::IsiLV1() {
    // Emptied first, so that a fill that fails does not leave the previous filter's total beside
    // the list.
    totals_ = {};
    FilteredListForm::IsiLV1();
    TxtPengeluaran->setText(totals_.totalText());
}

// Passes three gates in order: the operator's consent, a readable header and a list with rows.
// Failing one of them ends the method before anything is printed.
void CdBiaya::CetakLAPORAN() {
    if (!askToPrint(this, QStringLiteral("Cetak Laporan ke printer ?         "), QStringLiteral("Konfirmasi"),
                    Msg::Button::Yes))
        return;
    finance::ExpenseListSnapshot s;
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }) || LV1->isEmpty())
        return;
    // From here on the sheet is filled from the window's texts instead of a new query, so it shows
    // the rows, period and total the operator sees, even if the data has changed since.
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.operatorFilter = TxtOperator->currentText();
    s.rows = listedCells(*LV1);
    s.total = TxtPengeluaran->text();
    s.operatorName = OperatorAktif;
    s.printedAt = QDateTime::currentDateTime();
    printOn(this, QStringLiteral("Biaya"), [&](ColumnPrinter& p) { return finance::printExpenseList(p, s); });
}

// ---------------------------------------------------------------------------------------------
// CdBiayaInput

namespace {

// Used by both the entry dialog and the category window, so the two offer the same names for a
// kind. The kind decides which table is read.
QStringList expenseCategories(Db& db, finance::CashKind kind) {
    return finance::categoryNames(db, finance::expenseCategoryTable(kind));
}

// Collects what sets an expense apart from other cash entries: the window names, the rights, and
// the functions that number, save and print it. The shared dialog calls these, so a change in how
// expenses are stored belongs in the functions named here, not in the dialog.
CashEntryDesign expenseEntryDesign() {
    CashEntryDesign d;
    d.input = kInput;
    d.list = kList;
    d.categories = kCategories;
    d.addRight = QStringLiteral("BiayaA");
    d.editRight = QStringLiteral("BiayaB");
    d.categoryNames = expenseCategories;
    d.autoNumber = finance::autoExpenseNumber;
    // Hands the row being edited straight through, so that saveExpense itself tells a new expense
    // from a changed one.
    d.save = [](Db& db, const finance::CashEntryInput& in, const QString& op, const finance::CashRow* editing) {
        return finance::saveExpense(db, in, op, editing);
    };
    d.savedMessages = {finance::kExpenseSaved, finance::kExpenseCashSaved};
    d.receiptJob = QStringLiteral("Bukti Biaya");
    d.printReceipt = [](ColumnPrinter& p, const finance::CashReceiptSnapshot& r) { return finance::printExpenseReceipt(p, r); };
    d.focusOnlyWhenShown = true;
    return d;
}

}  // namespace

// The base receives the design before any widget exists. The body then creates the widgets the
// base works with, and connects them only at the end.
CdBiayaInput::CdBiayaInput() : CashEntryDialog(expenseEntryDesign()) {
    Theme::instance().applyBackground(this, Theme::Input);
    setFixedSize(twips(9840), twips(4320));
    const Look text = Look::font(kSansSerif, 9.75);
    const Look figure = Look::font(kSansSerif, 12, true);
    const FormBuilder f(this, text);
    f.label(QStringLiteral("Label1"), QStringLiteral("Tanggal :"), {120, 240, 1605, 240});
    TxtTanggal = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd-MM-yyyy"), {1920, 240, 2175, 375});
    f.label(QStringLiteral("Label4"), QStringLiteral("Faktur Biaya :"), {120, 720, 1605, 240});
    TxtFaktur = f.textBox(QStringLiteral("TxtFaktur"), {1920, 720, 4455, 375}, figure);
    CmdKodeAuto = f.button(QStringLiteral("CmdKodeAuto"), QStringLiteral("Auto"), {6360, 720, 735, 255});
    f.label(QStringLiteral("Label5"), QStringLiteral("Kategori :"), {120, 1200, 1605, 240});
    TxtKategori = f.combo(QStringLiteral("TxtKategori"), {1920, 1200, 4455, 360});
    CmdKategori = f.button(QStringLiteral("CmdKategori"), QString(), {6480, 1320, 255, 255});
    // Created but hidden, as the operator has no kind to choose here; the constructor sets it to
    // "PENGELUARAN" further down.
    TxtPemasukanPengeluaran = f.combo(QStringLiteral("TxtPemasukanPengeluaran"), {7080, 1200, 2175, 360});
    TxtPemasukanPengeluaran->addItems({QStringLiteral("PEMASUKAN"), QStringLiteral("PENGELUARAN")});
    TxtPemasukanPengeluaran->hide();
    f.label(QStringLiteral("Label3"), QStringLiteral("Keterangan :"), {120, 1680, 1605, 240});
    TxtKeterangan = f.memo(QStringLiteral("TxtKeterangan"), {1920, 1680, 7335, 615});
    f.label(QStringLiteral("Label6"), QStringLiteral("Total Biaya Rp :"), {120, 2400, 1605, 240});
    TxtPengeluaran = f.textBox(QStringLiteral("TxtPengeluaran"), {1920, 2400, 1935, 375}, figure);
    f.label(QStringLiteral("Label2"), QStringLiteral("Pemasukan Rp :"), {5280, 2520, 1605, 240})->hide();
    // An expense has only an amount going out, so the box for incoming money is hidden and
    // disabled. It must still exist, because the typing limit below is set on both boxes.
    TxtPemasukan = f.textBox(QStringLiteral("TxtPemasukan"), {7080, 2520, 1935, 375}, figure);
    TxtPemasukan->hide();
    TxtPemasukan->setEnabled(false);
    for (QLineEdit* box : {TxtPemasukan, TxtPengeluaran})
        limitTyping(box, 10);
    const Look buttons = Look::font(QStringLiteral("Tahoma"), 9);
    CmdSimpan = f.button(QStringLiteral("CmdSimpan"), QStringLiteral("Simpan"), {1920, 3600, 1095, 495}, buttons);
    // Has the same place and caption as CmdSimpan and, being created later, lies on top of it. The
    // one not in use therefore has to be hidden, or the wrong button takes the click.
    CmdSimpanEdit = f.button(QStringLiteral("CmdSimpanEdit"), QStringLiteral("Simpan"), {1920, 3600, 1095, 495}, buttons);
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {3120, 3600, 735, 495}, buttons);
    CmdCetak->setEnabled(false);
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {6960, 3600, 1095, 495}, buttons);
    // The font size is made after the buttons, so that a Tab after the amount reaches "Simpan" as in
    // the cash entry, and a blank typed there saves instead of landing in the font size.
    f.label(QStringLiteral("Label7"), QStringLiteral("Ukuran font"), {4080, 3480, 855, 255});
    TxtUkuranFont = f.combo(QStringLiteral("TxtUkuranFont"), {4080, 3720, 855, 315});
    fillNoteFontSizes(TxtUkuranFont, QStringLiteral("8"));
    // The category button comes last in the Tab road: a Tab after the category reaches the note, and
    // a blank typed there never opens the category window.
    setTabOrder(TxtUkuranFont, CmdKategori);

    // wire() waits until the widgets exist, and the kind is written to its hidden box before
    // kindSwitch() runs.
    wire();
    TxtPemasukanPengeluaran->setEditText(QStringLiteral("PENGELUARAN"));
    kindSwitch();
}

// ---------------------------------------------------------------------------------------------
// CdBiayaInputKategori

CdBiayaInputKategori::CdBiayaInputKategori()
    : CashCategoryDialog({expenseCategories,
                          [](Db& db, finance::CashKind kind, const QString& name) {
                              // The kind selects the table, so one function serves both kinds; the
                              // deletion below chooses its table in the same way and thus works on
                              // the names that were listed.
                              finance::addCategoryName(db, finance::expenseCategoryTable(kind), name);
                          },
                          [](Db& db, finance::CashKind kind, const QString& name) {
                              finance::deleteCategoryName(db, finance::expenseCategoryTable(kind), name);
                          }}) {
    setObjectName(kCategories);
    setWindowTitle(QStringLiteral("Input kategori"));
    Theme::instance().applyBackground(this, Theme::Input);
    setFixedSize(twips(3060), twips(3840));
    const FormBuilder f(this, Look::font(kSansSerif, 9.75));
    const Look buttons = Look::font(QStringLiteral("Verdana"), 8.25);
    LV2 = f.list(QStringLiteral("LV2"), {120, 120, 2775, 3135});
    TxtKategori2 = f.textBox(QStringLiteral("TxtKategori2"), {120, 3360, 1815, 360});
    CmdTambah2 = f.button(QStringLiteral("CmdTambah2"), QStringLiteral("+"), {2040, 3360, 375, 375}, buttons);
    CmdHapus2 = f.button(QStringLiteral("CmdHapus2"), QStringLiteral("-"), {2520, 3360, 375, 375}, buttons);
    // This second set starts at 3240 twips while the window is fixed at 3060, so it lies wholly
    // beyond the right edge and only the LV2 set can be seen. It is created all the same, since
    // the column setup below uses LV1 too.
    LV1 = f.list(QStringLiteral("LV1"), {3240, 120, 2775, 3135});
    TxtKategori1 = f.textBox(QStringLiteral("TxtKategori1"), {3240, 3360, 1815, 360});
    CmdTambah1 = f.button(QStringLiteral("CmdTambah1"), QStringLiteral("+"), {5160, 3360, 375, 375}, buttons);
    CmdHapus1 = f.button(QStringLiteral("CmdHapus1"), QStringLiteral("-"), {5640, 3360, 375, 375}, buttons);
    // Column 0 has no width, so the name stands in column 1. Its 2600 twips leave 175 of the
    // list's 2775 free.
    for (ListView* list : {LV1, LV2})
        list->setColumns({{QString(), 0}, {QStringLiteral("Kategori Biaya"), 2600}});
    // Comes last, once both sets of lists, boxes and buttons have been created.
    wire();
}

// Brings added or deleted categories into the entry dialog's box. When that dialog is not loaded,
// the cast gives null and nothing happens.
void CdBiayaInputKategori::onClosed() {
    if (auto* input = dynamic_cast<CdBiayaInput*>(FormRegistry::instance().loaded(kInput)))
        input->refillCategoriesOfItsKind();
}

// Registers functions that create the windows, so none is built here. The category window is tied
// to the entry dialog as its owner after both names have been registered.
void registerExpenseForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kList, FormKind::Child, [] { return new CdBiaya; });
    forms.registerForm(kInput, FormKind::OwnedDialog, [] { return new CdBiayaInput; });
    forms.registerForm(kCategories, FormKind::OwnedDialog, [] { return new CdBiayaInputKategori; });
    forms.setOwnerForm(kCategories, kInput);
}

}  // namespace tk
