#pragma once
// The sales reports: the sales of a period narrowed by cash / credit, operator, sales person and
// customer with the eight totals before and after returns; the sales of a period per customer with
// the totals of grand total and profit; and their printouts, copies of what the windows show.
#include "db/db.h"
#include "db/listquery.h"
#include "db/pengaturan.h"
#include "print/columnprinter.h"
#include "reports/chosenparty.h"
#include "sales/salelist.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <span>

namespace tk::reports {

// The title of the sales report for its cash / credit box: "LAPORAN PENJUALAN", "… TUNAI", "… KREDIT",
// empty for any other text.
QString salesReportTitle(const QString& tunaiKredit);
// The same title with `suffix` behind it ("LAPORAN PENJUALAN TUNAI" + suffix); empty for any other text.
QString salesReportTitle(const QString& tunaiKredit, const QString& suffix);
// The title of the customer sales report: "LAPORAN PENJUALAN PER PELANGGAN" for "SEMUA".
QString customerSalesReportTitle(const QString& tunaiKredit);

// A stored date as the report lists show it, "dd-MM-yyyy"; empty when it is no date.
QString dayCell(const QVariant& stored);

// A whole-number cell: the stored text's leading number rounded half to even, no grouping; empty for
// an empty value.
QString wholeCell(const QVariant& stored);

// One listed sale: the list's cells after the running number.
struct SalesReportRow {
    QStringList values;
    QStringList cells(int number) const { return QStringList{QString::number(number)} + values; }
};

// The eight totals in the order of their labels: grand total, profit, returned amount, returned
// profit, rounding, discount, grand total after returns, profit after returns.
struct SalesTotals {
    double grandTotal = 0, laba = 0, returRp = 0, returLaba = 0, pembulatan = 0, diskon = 0;
    double grandTotalAfter() const { return grandTotal - returRp; }
    double labaAfter() const { return laba - returLaba; }
};

struct SalesReport {
    QVector<SalesReportRow> rows;  // 15 cells each: Faktur … Keterangan
    SalesTotals totals;            // of the shown whole numbers
    // The eight label texts, grouped with ","; all empty when no sale is listed.
    QStringList totalTexts() const;
};

// The sales of the period that pass the boxes (as the sales list narrows them), by invoice number.
// Throws DbError.
SalesReport salesReport(Db& db, const sales::SaleListFilter& filter);

struct CustomerSalesReport {
    QVector<SalesReportRow> rows;  // 8 cells each: Faktur … Nama Pelanggan
    double grandTotal = 0, laba = 0;
    QStringList totalTexts() const;  // the two label texts; empty when no sale is listed
};

// The conditions of the per-customer sales reports on `PenjualanGlobal`: the days `from` to `to`, each
// bound at its midnight; the cash / credit box ("TUNAI" the cash sales, "KREDIT" every sale with terms
// other than "TUNAI", "SEMUA" all, any other text exactly those terms) and the customer box (the code
// it asks for; an empty box asks for the sales without a customer). Every value is bound; a sale the
// query gives is listed when the box keeps its `PelangganKode`.
ListQuery customerSalesConditions(const QDate& from, const QDate& to, const QString& tunaiKredit,
                                  const CodeBox& pelanggan);

// The sales of the days `from` to `to`: "TUNAI" the cash sales, "KREDIT" every other, any other word
// exactly that word, "SEMUA" all; the customer box narrows to the sales of the customer it names
// (CodeBox on `MASTERPELANGGAN`) unless it holds "SEMUA".
// Throws DbError.
CustomerSalesReport customerSalesReport(Db& db, const QDate& from, const QDate& to, const QString& tunaiKredit,
                                        const QString& pelangganKode);

// ---------------------------------------------------------------------------------------------
// Printouts

// What the report printouts share: the font they begin in (Verdana at `points`, regular, black), a
// blank line (a line that holds one blank) and the "Cetak: … Oleh: …" line at the clock's time (the
// system clock when none is given).
void beginReportPrint(ColumnPrinter& printer, double points);
void blankLine(ColumnPrinter& printer);
QString printStamp(const std::function<QDateTime()>& clock, const QString& operatorName);
// The page head of the reports in the customer sales report's shape: three blank lines, the header
// lines, a blank line and the title in capitals at column 5, then the column heads (at their
// columns) between two rules at column 5.
void printSummaryHead(ColumnPrinter& printer, const QStringList& header, const QString& title, const QString& rule,
                      std::span<const QPair<int, const char*>> heads);

struct PartyFilterLine {
    QString kode, nama, alamat, telpon;
    QString text() const;  // "kode - nama - alamat - telpon"
};

struct SalesReportSnapshot {
    HeaderLines header;
    QString tgl1, tgl2, operatorFilter;
    PartyFilterLine sales, pelanggan;
    QString title;              // as the window shows it
    QVector<QStringList> rows;  // the list's cells 2 to 11: Faktur … Diskon
    QStringList totals;         // the eight label texts, in SalesReport::totalTexts() order
    QString operatorName;
    std::function<QDateTime()> clock;  // taken for every page; empty: the system clock
};
// Pages of at most 60 rows, each with its header and a closing rule; the totals block once after the
// rows (alone on a new page after a page of 50 rows or more). Ends the document; true when sent.
bool printSalesReport(ColumnPrinter& printer, const SalesReportSnapshot& snapshot);

struct CustomerSalesSnapshot {
    HeaderLines header;
    QString title, tgl1, tgl2, pelangganKode;
    QVector<QStringList> rows;  // the list's cells 2 to 9: Faktur … Nama Pelanggan
    QString totalGrandTotal, totalLaba;
    QString operatorName;
    std::function<QDateTime()> clock;
};
// Pages of at most 60 rows with header and footer (period, customer, the totals of the whole list and
// the print stamp) on each; an empty list prints nothing. Ends the document; true when sent.
bool printCustomerSalesReport(ColumnPrinter& printer, const CustomerSalesSnapshot& snapshot);

}  // namespace tk::reports
