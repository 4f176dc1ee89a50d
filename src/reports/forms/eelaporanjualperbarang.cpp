/*
 * Sets up the shared ItemLinesForm for the sales of one item: texts, columns, six total labels,
 * and the functions that read, lay out and print the report. The constructor body then gives the
 * base form's labels their names in this class.
 */
#include "reports/forms/eelaporanjualperbarang.h"

#include "reports/forms/itemreportparts.h"

namespace tk {

using namespace itemreports;

// The column without a title has width 0 but still counts: it is column 11, which puts Total at
// 12. Code that addresses columns by index has to allow for it.
EeLaporanJualPerBarang::EeLaporanJualPerBarang()
    : ItemLinesForm({kPerItem,
                     QStringLiteral("LAPORAN PENJUALAN PER OBAT"),
                     QStringLiteral("LAPORAN PENJUALAN PER-OBAT"),
                     QStringLiteral("Laporan Penjualan Per Barang"),
                     QStringLiteral("PenjualanPerBarang"),
                     {{QStringLiteral("No"), 600},       {QStringLiteral("Faktur"), 1900},  {QStringLiteral("Tanggal"), 1300},
                      {QStringLiteral("Kode"), 1800},    {QStringLiteral("Nama"), 3000},    {QStringLiteral("Jumlah"), 1300},
                      {QStringLiteral("Satuan"), 1300},  {QStringLiteral("T.HPP"), 1300},   {QStringLiteral("T.PPN"), 1300},
                      {QStringLiteral("T.Margin"), 1300}, {QStringLiteral("T.Diskon"), 1300}, {QString(), 0},
                      {QStringLiteral("Total"), 1300}},
                     {{"Label11", "T.Jumlah", "TxtTotalJumlah"},
                      {"Label3", "T.HPP", "TxtTotalHPP"},
                      {"Label5", "T.PPN", "TxtTotalPPN"},
                      {"Label7", "T.Laba", "TxtTotalLABA"},
                      {"Label9", "T.Diskon", "TxtTotalDiskonITEM"},
                      {"Label15", "T.Total", "TxtTotalTotal"}},
                     [](Db& db, const reports::ItemSalesFilter& f) {
                         const reports::ItemSalesReport r = reports::itemSalesReport(db, f);
                         // The texts must follow the label list above, from T.Jumlah to T.Total.
                         return Lines{r.rows, r.totalTexts()};
                     },
                     reports::itemSalesSheet, reports::printItemSales}) {
    // Indexes follow the label list passed to the base class, so index 3 is the label captioned
    // T.Laba.
    const QList<QLabel*>& t = totalLabels();
    TxtTotalJumlah = t[0];
    TxtTotalHPP = t[1];
    TxtTotalPPN = t[2];
    TxtTotalLABA = t[3];
    TxtTotalDiskonITEM = t[4];
    TxtTotalTotal = t[5];
}

}  // namespace tk
