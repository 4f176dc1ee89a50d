#pragma once
// The detailed sales report: every sold line of a period with its sale's sales person and customer,
// narrowed by the cash / credit, operator, sales person, customer and doctor boxes as the sales list
// narrows the sales; and its printout, a copy of what the window lists.
#include "db/db.h"
#include "db/pengaturan.h"
#include "print/columnprinter.h"
#include "reports/salesreport.h"
#include "sales/salelist.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace tk::reports {

// The title for the cash / credit box: "LAPORAN PENJUALAN DETAIL", "… TUNAI", "… KREDIT", empty for
// any other text.
QString detailSalesReportTitle(const QString& tunaiKredit);

// The sold lines of the period that pass the boxes, by invoice number; 16 cells each: Faktur, Tanggal,
// Kode, Nama, Jumlah, Satuan, HargaBersih, Total as stored (the date as "dd-MM-yyyy"), "  =>", then
// SalesKode, SalesNama, SalesTelpon, PelangganKode, PelangganNama, PelangganAlamat, PelangganTelpon of
// the line. Throws DbError.
QVector<SalesReportRow> detailSalesReport(Db& db, const sales::SaleListFilter& filter);

struct DetailSalesSnapshot {
    HeaderLines header;
    QString title;              // as the window shows it
    QString tgl1, tgl2, operatorFilter;
    PartyFilterLine sales, pelanggan, dokter;
    QVector<QStringList> rows;  // the list's cells 2 to 9: Faktur … Total
    QString operatorName;
    std::function<QDateTime()> clock;  // taken for every page; empty: the system clock
};
// Pages of at most 60 rows, each with the header lines, the title, the heads between two rules, and
// a foot with the period, every filter and the print stamp; after a page of 50 rows or more the next
// begins on a new page. An empty list prints nothing. Ends the document; true when sent.
bool printDetailSalesReport(ColumnPrinter& printer, const DetailSalesSnapshot& snapshot);

}  // namespace tk::reports
