#pragma once
// The sales-per-customer report: the sale headers of a period for every customer or one customer
// code, for cash sales, credit sales or both, with seven column totals; and its seven printouts (the
// full one with every amount column, and one per amount column), copies of what the window shows.
#include "db/db.h"
#include "db/pengaturan.h"
#include "print/columnprinter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tk::reports {

// One listed sale: Faktur, Tanggal, TunaiKredit, JatuhTempo, HPP, PPN, Laba, DiskonItem, DiskonFaktur,
// BiayaResep, GrandTotal, Operator; the amounts as stored, the dates as the workstation writes them.
struct SalesPerCustomerRow {
    QStringList values;
    QStringList cells(int number) const { return QStringList{QString::number(number)} + values; }
};

// The amount columns in the order of their totals; each is list cell `kFirstAmountCell + index`.
enum class SalesAmount { Hpp, Ppn, Laba, DiskonItem, DiskonFaktur, BiayaResep, GrandTotal };
inline constexpr int kSalesAmounts = 7;
inline constexpr int kFirstAmountCell = 5;

struct SalesPerCustomer {
    QVector<SalesPerCustomerRow> rows;
    double sums[kSalesAmounts] = {};
    // The seven total texts, whole and grouped with ","; all empty when no sale is listed.
    QStringList totalTexts() const;
};

// The title for the cash / credit box: "LAPORAN PENJUALAN PER-PELANGGAN" for "SEMUA", "… TUNAI …" and
// "… KREDIT …" for those words, empty for any other text.
QString salesPerCustomerTitle(const QString& tunaiKredit);

// The sales of the days `from` to `to` that pass the cash / credit box and the customer box (see
// customerSalesConditions; CodeBox on `MASTERPELANGGAN`), in the database's order. The PPN, item discount, invoice discount and
// prescription fee are read from columns of those names when the sale header has them, else empty.
// Throws DbError.
SalesPerCustomer salesPerCustomer(Db& db, const QDate& from, const QDate& to, const QString& tunaiKredit,
                                  const QString& pelangganKode);

// ---------------------------------------------------------------------------------------------
// Printouts

// What a printout copies from the window.
struct SalesPerCustomerSnapshot {
    HeaderLines header;
    QString title;                 // the title label as shown
    QString tgl1, tgl2;            // the period as text
    QString tunaiKredit, pelangganKode;  // the two boxes as typed
    QString nama, alamat, telpon;  // the customer labels
    QVector<QStringList> rows;     // the list's cells 1 to 11: Faktur … GrandTotal
    QStringList totals;            // the seven total labels, in SalesAmount order
};

// The full printout ("Cetak (GLOBAL)"): every amount column and the seven totals.
bool printSalesPerCustomer(ColumnPrinter& printer, const SalesPerCustomerSnapshot& snapshot);
// The printout of one amount column (not GrandTotal) with its total.
bool printSalesPerCustomerAmount(ColumnPrinter& printer, const SalesPerCustomerSnapshot& snapshot, SalesAmount amount);

}  // namespace tk::reports
