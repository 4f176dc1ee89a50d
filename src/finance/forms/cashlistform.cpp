/*
 * Shows cash rows filtered by period, direction and operator, with their totals, and prints them
 * in three forms. IsiLV1 drives a fill: it resets totals_, lets the base class read the rows
 * through filteredRows, which stores the new totals, and then writes these to the labels. The
 * direction chosen also sets the title and which print button shows. Printing takes its texts from
 * the list and the labels, so the paper repeats what the window displays.
 */
#include "finance/forms/cashlistform.h"

#include "db/listquery.h"
#include "db/pengaturan.h"
#include "finance/cashbookprints.h"
#include "finance/forms/cashbookparts.h"
#include "finance/forms/cashentrydialog.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/twips.h"
#include "users/rights.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tk {

using namespace cashbookparts;

// ---------------------------------------------------------------------------------------------
// The cash book list and the cash report

CashListForm::CashListForm(const QString& name, int daysBack)
    : CashRowListForm(QStringLiteral("CASH FLOW"), daysBack, kInput) {
    setObjectName(name);
    const FormBuilder form = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    const Look figure = Look::font(kSansSerif, 8.25, true).withColour(kBlue);
    TxtHeader = form.label(QStringLiteral("TxtHeader"), QStringLiteral("CASH FLOW"), {5280, 120, 2085, 450},
                           Look::font(QStringLiteral("Arial Black"), 15.75, true).withColour(QColor(0, 0, 192)));
    // IsiLV1 replaces this title later, so the label gets at least 2600 twips, more than the 2085
    // it is placed with.
    TxtHeader->setMinimumWidth(twips(2600));
    form.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("ARAH"), {4800, 600, 570, 240}, caption);
    // The name given here is also the key under which filteredRows asks for the chosen value; the
    // two must stay the same, as for TxtOperator below.
    TxtPemasukanPengeluaran = addFilterBox(QStringLiteral("TxtPemasukanPengeluaran"), {4800, 840, 2055, 360},
                                           {QStringLiteral("PEMASUKAN"), QStringLiteral("PENGELUARAN")});
    form.label(QStringLiteral("LblOperator"), QStringLiteral("OPERATOR"), {6960, 600, 1695, 255}, caption);
    TxtOperator = addFilterBox(QStringLiteral("TxtOperator"), {6960, 840, 2055, 360}, {});
    form.label(QStringLiteral("Label6"), QStringLiteral("PEMASUKAN KAS"), {9480, 360, 1365, 195}, caption);
    form.label(QStringLiteral("Label3"), QStringLiteral("PENGELUARAN KAS"), {9480, 600, 1575, 195}, caption);
    form.label(QStringLiteral("Label8"), QStringLiteral("SALDO (SELISIH)"), {9480, 960, 1290, 195}, caption);
    TxtPemasukan = form.label(QStringLiteral("TxtPemasukan"), QString(), {11595, 360, 1995, 195}, figure);
    TxtPengeluaran = form.label(QStringLiteral("TxtPengeluaran"), QString(), {11595, 600, 1995, 195}, figure);
    TxtSaldo = form.label(QStringLiteral("TxtSaldo"), QString(), {11595, 960, 1995, 195}, figure);
    // These labels start empty and get their figures from IsiLV1, so their width must not depend
    // on the first text.
    for (QLabel* l : {TxtPemasukan, TxtPengeluaran, TxtSaldo})
        l->setMinimumWidth(twips(1995));
    const Look buttons = Look::font(QStringLiteral("Tahoma"), 9);
    CmdCetakPemasukan = form.button(QStringLiteral("CmdCetakPemasukan"), QStringLiteral("Cetak Pemasukan"), {2760, 2280, 1815, 375}, buttons);
    CmdCetakPengeluaran = form.button(QStringLiteral("CmdCetakPengeluaran"), QStringLiteral("Cetak Pengeluaran"), {2760, 1800, 1815, 375}, buttons);
    // Both start hidden; IsiLV1 brings one up when the heading of the chosen direction names it.
    CmdCetakPemasukan->hide();
    CmdCetakPengeluaran->hide();
    connect(CmdCetakPemasukan, &QPushButton::clicked, this, [this] { print(finance::CashPrint::Income); });
    connect(CmdCetakPengeluaran, &QPushButton::clicked, this, [this] { print(finance::CashPrint::Expense); });
    ukuranDanTataLetak();
}

// The order must match the cells that rowCells gives, running number first, because cells and
// headings are paired by position alone.
QList<ListColumn> CashListForm::columns() const {
    return {{QStringLiteral("NO"), 800},        {QStringLiteral("FAKTUR"), 2300},    {QStringLiteral("TANGGAL"), 1300},
            {QStringLiteral("JENIS"), 1800},     {QStringLiteral("KATEGORI"), 2000},  {QStringLiteral("PEMASUKAN"), 1800},
            {QStringLiteral("PENGELUARAN"), 1800}, {QStringLiteral("KETERANGAN"), 3500}, {QStringLiteral("OPERATOR"), 1500}};
}

QVector<finance::CashRow> CashListForm::filteredRows(Db& db, const ListFilter& f) {
    // The whole result is kept, not just its rows, because IsiLV1 reads the totals from it once
    // the base class has finished the fill.
    totals_ = finance::cashBook(db, {f.from, f.to, f.box(QStringLiteral("TxtPemasukanPengeluaran")),
                                     f.box(QStringLiteral("TxtOperator"))});
    return totals_.rows;
}

// Only the rows are taken from the result. Since totals_ is not touched, the sums on the window
// remain those of the last filtered fill.
QVector<finance::CashRow> CashListForm::foundRows(Db& db, const QString& keyword) {
    return finance::searchCashBook(db, keyword).rows;
}

// The filtered list shows the direction upper-cased, the keyword search as it is stored.
QStringList CashListForm::rowCells(const finance::CashRow& row, bool found) const { return row.cells(0, !found); }

int CashListForm::deleteRow(Db& db, const finance::CashRow& row) { return finance::deleteCashRow(db, row); }

void CashListForm::loadFilters() { TampilkanUserName(); }

void CashListForm::onActivate() {
    FilteredListForm::onActivate();
    // This ends in IsiLV1, so coming back to the window reads both the operator names and the rows
    // again.
    TampilkanUserName();
}

void CashListForm::IsiLV1() {
    // Reset before the fill: if the read fails, filteredRows stores nothing, and the labels then
    // show empty totals and not those of an earlier filter.
    totals_ = {};
    FilteredListForm::IsiLV1();
    TxtPemasukan->setText(totals_.pemasukanText());
    TxtPengeluaran->setText(totals_.pengeluaranText());
    TxtSaldo->setText(totals_.saldoText());
    const finance::CashBookHeading heading = finance::cashBookHeading(TxtPemasukanPengeluaran->currentText());
    TxtHeader->setText(heading.title);
    // A heading that names no button leaves the three as they were. Otherwise exactly one shows:
    // for CashPrint::Income, CmdCetakPemasukan appears while CmdCetak and CmdCetakPengeluaran are
    // hidden.
    if (heading.button) {
        CmdCetak->setVisible(*heading.button == finance::CashPrint::Full);
        CmdCetakPemasukan->setVisible(*heading.button == finance::CashPrint::Income);
        CmdCetakPengeluaran->setVisible(*heading.button == finance::CashPrint::Expense);
    }
}

// Only the full printout asks first; the two direction buttons are connected straight to print.
void CashListForm::CetakLAPORAN() {
    if (askToPrint(this, QStringLiteral("Cetak Laporan ke printer ?         "), QStringLiteral("Konfirmasi"),
                   Msg::Button::Yes))
        print(finance::CashPrint::Full);
}

void CashListForm::print(finance::CashPrint kind) {
    finance::CashBookSnapshot s;
    // Nothing goes to the printer without the header lines or for an empty list.
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }) || LV1->isEmpty())
        return;
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.operatorFilter = TxtOperator->currentText();
    // The list has nine columns, so each printed row carries eight cells, FAKTUR to OPERATOR.
    s.rows = listedCells(*LV1);
    s.pemasukan = TxtPemasukan->text();
    s.pengeluaran = TxtPengeluaran->text();
    s.saldo = TxtSaldo->text();
    s.operatorName = OperatorAktif;
    s.printedAt = QDateTime::currentDateTime();
    printOn(this, QStringLiteral("Kas"), [&](ColumnPrinter& p) { return finance::printCashBook(p, s, kind); });
}

}  // namespace tk
