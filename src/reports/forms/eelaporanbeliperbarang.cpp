/*
 * Sets up the shared ItemLinesForm for purchases by passing it the texts, the columns, the total
 * labels and the functions that read, lay out and print the report. The class itself adds only
 * named pointers to two of the base form's labels.
 */
#include "reports/forms/eelaporanbeliperbarang.h"

#include "reports/forms/itemreportparts.h"

namespace tk {

using namespace itemreports;

EeLaporanBeliPerBarang::EeLaporanBeliPerBarang()
    : ItemLinesForm({kPurchasesPerItem,
                     QStringLiteral("LAPORAN PEMBELIAN PER OBAT"),
                     QStringLiteral("LAPORAN PEMBELIAN PER-OBAT"),
                     QStringLiteral("Laporan Pembelian Per Barang"),
                     QStringLiteral("PembelianPerBarang"),
                     {{QStringLiteral("No"), 600},     {QStringLiteral("Faktur"), 1900}, {QStringLiteral("Tanggal"), 1300},
                      {QStringLiteral("Kode"), 1800},  {QStringLiteral("Nama"), 3000},   {QStringLiteral("Jumlah"), 1300},
                      {QStringLiteral("TotalIsi"), 1300}},
                     {{"Label11", "T.Jumlah", "TxtTotalJumlah"}, {"Label3", "T. TotalIsi", "TxtTotalIsi"}},
                     [](Db& db, const reports::ItemSalesFilter& f) {
                         const reports::ItemPurchaseReport r = reports::itemPurchaseReport(db, f);
                         // The texts have to come in the order of the label list above: quantity,
                         // then TotalIsi.
                         return Lines{r.rows, r.totalTexts()};
                     },
                     reports::itemPurchaseSheet, reports::printItemPurchases}) {
    // Indexes follow that same label list, so reordering it means changing these lines.
    TxtTotalJumlah = totalLabels()[0];
    TxtTotalIsi = totalLabels()[1];
}

}  // namespace tk
