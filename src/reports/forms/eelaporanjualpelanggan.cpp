/*
 * Lists the sales of a period, narrowed by payment kind and customer code, with their grand total
 * and profit, and prints them. The source set in the constructor stores the report in report_ and
 * passes its rows to the list; IsiLV1() then shows the totals from the same read. The customer box
 * starts empty and gets its codes through loadFilters(). Printing copies the shown texts and reads
 * only the header lines.
 */
#include "reports/forms/eelaporanjualpelanggan.h"

#include "reports/forms/reportparts.h"
#include "ui/formbuilder.h"
#include "ui/listview.h"
#include "ui/printnotice.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/rights.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <tuple>

namespace tk {

using namespace reportparts;

// ---------------------------------------------------------------------------------------------
// EeLaporanJualPelanggan

namespace {
// The result stays empty unless columnValues() returns, so the caller gets the whole column or
// nothing.
QStringList columnOf(FilteredListForm* form, const QString& table, const QString& column) {
    QStringList values;
    withDb(form, [&](Db& db) { values = columnValues(db, table, column); });
    return values;
}
}  // namespace

EeLaporanJualPelanggan::EeLaporanJualPelanggan() : FilteredListForm(QStringLiteral("LAPORAN PENJUALAN"), 0) {
    setObjectName(kJualPelanggan);
    TxtHeader = placeTitleAndPeriod(this);
    setSource(std::make_unique<TypedListSource<reports::SalesReportRow>>([this](Db& db, const ListFilter& f) {
        // The names given to box() are the ones passed to addFilterBox() below; rename them
        // together.
        report_ = reports::customerSalesReport(db, f.from, f.to, f.box(QStringLiteral("TxtTunaiKredit")),
                                               f.box(QStringLiteral("TxtPelangganKode")));
        return ListPage<reports::SalesReportRow>{report_.rows, {}};
    }));
    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    f.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("TUNAI/KREDIT"), {4800, 1200, 1695, 255}, caption);
    TxtTunaiKredit = addFilterBox(QStringLiteral("TxtTunaiKredit"), {4800, 1440, 2055, 360},
                                  {QStringLiteral("TUNAI"), QStringLiteral("KREDIT")});
    f.label(QStringLiteral("LblOperator"), QStringLiteral("PELANGGAN"), {6960, 1200, 1695, 255}, caption);
    TxtPelangganKode = addFilterBox(QStringLiteral("TxtPelangganKode"), {6960, 1440, 2055, 360}, {});
    // QComboBox::activated is sent only for a choice made by the user, so refilling the customer
    // codes from code does not move the focus.
    for (QComboBox* box : {TxtTunaiKredit, TxtPelangganKode})
        connect(box, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    const Look figure = Look::font(kSansSerif, 13.5, true).withColour(kBlue).right();
    f.label(QStringLiteral("Label5"), QStringLiteral("TOTAL GRANDTOTAL"), {9570, 600, 2100, 240}, caption.right());
    // The caption-like text stands here only until the first IsiLV1() replaces it.
    TxtTotalGrandTotal = f.label(QStringLiteral("TxtTotalGrandTotal"), QStringLiteral("GRANDTOTAL"), {11445, 600, 2100, 360}, figure);
    f.label(QStringLiteral("Label6"), QStringLiteral("TOTAL LABA"), {9600, 1080, 1215, 240}, caption.right());
    TxtTotalLaba = f.label(QStringLiteral("TxtTotalLaba"), QStringLiteral("TOTAL LABA"), {11655, 1080, 1890, 360}, figure);
    CmdCetak->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    setRefillOnActivate(true);
    setOpenMaximized(true);
}

// Makes nine columns, 0 to 8. CetakLAPORAN() takes 1 to 8, which is all but the running number.
QList<ListColumn> EeLaporanJualPelanggan::columns() const {
    QList<ListColumn> c = {{QStringLiteral("No"), 600}};
    for (const char* t : {"Faktur", "Tanggal", "Tunai/Kredit", "JatuhTempo", "GrandTotal", "Laba", "Kode Pel"})
        c.append({QString::fromLatin1(t), 1500});
    c.append({QStringLiteral("Nama Pelanggan"), 3000});
    return c;
}

void EeLaporanJualPelanggan::TampilkanPelanggan() {
    // The codes are read from the customer table on each call, so customers added since the last
    // one show up.
    setFilterItems(TxtPelangganKode, columnOf(this, QStringLiteral("MASTERPELANGGAN"), QStringLiteral("Kode")));
}

void EeLaporanJualPelanggan::loadFilters() { TampilkanPelanggan(); }
void EeLaporanJualPelanggan::onActivate() { FilteredListForm::onActivate(); }

void EeLaporanJualPelanggan::IsiLV1() {
    // Cleared before the fill, so a read that brings no report can't leave the previous totals on
    // show.
    report_ = {};
    FilteredListForm::IsiLV1();
    const QStringList texts = report_.totalTexts();
    // Text 0 is the grand total and text 1 the profit; both are taken without a bounds check, so
    // totalTexts() must give at least two.
    TxtTotalGrandTotal->setText(texts[0]);
    TxtTotalLaba->setText(texts[1]);
    TxtHeader->setText(reports::customerSalesReportTitle(TxtTunaiKredit->currentText()));
    TxtHeader->adjustSize();
}

void EeLaporanJualPelanggan::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    // Runs after the base layout, so the button places set here are the ones that last.
    placeReportButtons(this, W, H);
}

void EeLaporanJualPelanggan::CetakLAPORAN() {
    reports::CustomerSalesSnapshot s;
    // A failed header read ends the printout before anything is copied.
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7, 8});
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    // Taken from the box as it stands at print time, while the rows come from the last fill.
    s.pelangganKode = TxtPelangganKode->currentText();
    s.totalGrandTotal = TxtTotalGrandTotal->text();
    s.totalLaba = TxtTotalLaba->text();
    s.operatorName = OperatorAktif;
    printOut(this, QStringLiteral("Laporan Penjualan Per Pelanggan"), s, reports::printCustomerSalesReport);
}

}  // namespace tk
