#pragma once
// What the shop owes its suppliers, as the payables windows show it: the open payables of a period
// (for every supplier or one), their search, the payables report by status, and the history of the
// debt payments. The queries read only; every value they compare with is a bound parameter.
#include "db/db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tk::finance {

// ---------------------------------------------------------------------------------------------
// The open payables list

// One `Hutang` row as the list shows it; an amount that is not stored is none (an empty cell).
struct PayableRow {
    QString faktur;
    QDate tanggal;
    QString tempo;
    QDate jatuhTempo;
    QString suplierKode, suplierNama;
    std::optional<double> awal, dibayar, sisa;
    QString keterangan, operatorName, status;

    // Due today or earlier (shown red), by the day `today`.
    bool isDue(const QDate& today) const;
    // The list's cells: the running number, then the twelve columns (dates "dd-MM-yyyy", amounts
    // whole with digit grouping).
    QStringList cells(int number) const;
};

struct PayableList {
    QVector<PayableRow> rows;
    // The sums of the listed rows' amounts, added exactly (an empty amount adds nothing).
    double totalAwal = 0, totalDibayar = 0, totalSisa = 0;
    // The sums as the labels show them: whole, with digit grouping, rounded once.
    QStringList totalTexts() const;
};

// The payables dated from `from` to `to` (both days included) that are not "Lunas", of the supplier
// whose code equals `suplierKode` as typed unless it reads "SEMUA" (any case, outer blanks ignored);
// by invoice number. Throws DbError.
PayableList openPayables(Db& db, const QDate& from, const QDate& to, const QString& suplierKode);
// The open payables of the period, of every supplier, whose invoice number, supplier code, supplier
// name and note joined contain the keyword as typed; in the database's order. Throws DbError.
PayableList searchOpenPayables(Db& db, const QDate& from, const QDate& to, const QString& keyword);

// ---------------------------------------------------------------------------------------------
// Suppliers for the filter boxes

// Every supplier code, in the database's order. Throws DbError.
QStringList supplierCodes(Db& db);
struct SupplierLines {
    QString kode, nama, alamat, telpon;
};
// The supplier whose code equals `kode` without outer blanks; none when there is none. Throws DbError.
std::optional<SupplierLines> supplierLines(Db& db, const QString& kode);

// ---------------------------------------------------------------------------------------------
// The payables report

struct PayableReportRow {
    QString faktur;
    QDate tanggal;
    QString tempo;
    QDate jatuhTempo;
    std::optional<double> awal, dibayar, sisa;  // rounded to whole numbers (half to even)
    QString status, keterangan;
    // The running number, then the nine columns (amounts as plain whole numbers, empty when none).
    QStringList cells(int number) const;
};

struct PayableReport {
    QVector<PayableReportRow> rows;
    double totalAwal = 0, totalDibayar = 0, totalSisa = 0;  // sums of the rounded amounts
    // The three totals with digit grouping; empty texts when no row is listed.
    QStringList totalTexts() const;
};

// The payables dated in the period, of the status `status` (compared without regard to case or
// outer blanks) unless it reads "SEMUA"; in the database's order. Throws DbError.
PayableReport payableReport(Db& db, const QDate& from, const QDate& to, const QString& status);
// The report's title for the status text: "LAPORAN HUTANG", "... LUNAS", "... BELUM LUNAS", or empty.
QString payableReportTitle(const QString& status);

// ---------------------------------------------------------------------------------------------
// The debt payments report

struct DebtPaymentRow {
    QString faktur;
    QDate tanggal;
    QString fakturHutang, suplierKode, suplierNama;
    double tunai = 0;  // rounded to a whole number (half to even)
    QString operatorName;
    // The running number, then the seven columns (the amount as a plain whole number).
    QStringList cells(int number) const;
};

struct DebtPaymentList {
    QVector<DebtPaymentRow> rows;
    double total = 0;  // the sum of the rounded amounts
    QString totalText() const;  // grouped; empty when no row is listed
};

// The payments dated in the period, of the supplier `suplierKode` (trimmed) unless it reads "SEMUA";
// an empty box lists the payments without a supplier code. In the database's order. Throws DbError.
DebtPaymentList debtPayments(Db& db, const QDate& from, const QDate& to, const QString& suplierKode);

}  // namespace tk::finance
