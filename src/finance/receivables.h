#pragma once
// What customers owe: the open receivables of a period (`DdPiutang`) with their totals and the overdue
// ones marked, the keyword search over them, the payment number, the receivables
// report of a period by status (`EeLaporanPiutang`) and the payments history (`EeLaporanBayarPiutang`).
#include "core/formats.h"
#include "db/db.h"
#include "db/posting.h"
#include "finance/debtpayment.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tk::finance {

// A whole number of plain digits (half to even); empty for none.
QString wholeOrEmpty(const std::optional<double>& value);

// One `Piutang` row as the lists read it; a NULL column stays none.
struct ReceivableRow {
    QString faktur;
    QDateTime tanggal;
    QString tempo;
    QDateTime jatuhTempo;
    QString pelangganKode, pelangganNama;
    std::optional<double> awal, dibayar, sisa;
    QString keterangan, operatorName, status;

    // Due: the due date is today (at midnight) or earlier. A row without a due date is not due.
    bool overdue(const QDate& today) const;
    // The open-receivables list's cells: running number, then columns 1 to 12 (amounts grouped).
    QStringList cells(int number) const;
    // The receivables report's cells: running number, then columns 1 to 9 (amounts whole, plain).
    QStringList reportCells(int number) const;
};

// The customer box: "SEMUA" in any case, blanks around it included, lists every customer; any other
// text is the customer's code exactly as typed.
struct ReceivableFilter {
    QDate from, to;  // both days included, at midnight
    QString pelangganKode = QStringLiteral("SEMUA");
};

struct ReceivableList {
    QVector<ReceivableRow> rows;
    double totalAwal = 0, totalDibayar = 0, totalSisa = 0;  // exact sums; NULL adds nothing
    // The sums as the labels show them (initial, paid, remaining): whole, with digit grouping.
    QStringList totalTexts() const;
};

// The receivables of the period not "Lunas" (any case; a NULL status is left out), of the customer
// box, by invoice number. Throws DbError.
ReceivableList openReceivables(Db& db, const ReceivableFilter& filter);
// The open receivables of the period whose invoice number, customer code, customer name and note
// joined contain the keyword, of every customer, in the database's order. Throws DbError.
ReceivableList searchOpenReceivables(Db& db, const QDate& from, const QDate& to, const QString& keyword);

// The first receivable of the invoice number that no cancellation kept, or none. Throws DbError.
std::optional<ReceivableRow> findReceivable(Db& db, const QString& faktur);

// A customer's name, address and telephone by the code without outer blanks; none when no row has it.
struct CustomerLines {
    QString kode, nama, alamat, telpon;
};
std::optional<CustomerLines> customerLines(Db& db, const QString& kode);
// The `Kode` of every customer, in the database's order. Throws DbError.
QStringList customerCodes(Db& db);

// ---------------------------------------------------------------------------------------------
// The payment

// The clock part of a payment number: (A × B) mod 15848 with A = month × 100 + the year's last two
// digits and B = month × 100 + the second, cut to its first four digits.
QString paymentSuffix(const QDateTime& moment);
// "BP-" + the receivable's number + "-" + the suffix.
QString paymentNumber(const QString& faktur, const QDateTime& moment);

// The payment itself posts through payDebt(db, DebtKind::Receivable, …): the cash as typed, its
// leading number the amount.

// ---------------------------------------------------------------------------------------------
// The receivables report

struct ReceivableReport {
    QVector<ReceivableRow> rows;
    QString title;
    // The sums of the listed whole figures, grouped; empty texts for an empty list.
    QString totalAwal, totalDibayar, totalSisa;
};
// "LAPORAN PIUTANG", "... LUNAS", "... BELUM LUNAS" by the status box (trimmed, any case); empty otherwise.
QString receivableReportTitle(const QString& status);
// The receivables of the period; unless the box says "SEMUA", those whose status equals its trimmed
// text (as the database compares text). In the database's order. Throws DbError.
ReceivableReport receivableReport(Db& db, const QDate& from, const QDate& to, const QString& status);

// ---------------------------------------------------------------------------------------------
// The payments history

struct PaymentRow {
    QString faktur;
    QDateTime tanggal;
    QString fakturPiutang, pelangganKode, pelangganNama;
    std::optional<double> tunai;
    QString operatorName;
    QStringList cells(int number) const;  // running number, then columns 1 to 7 (Tunai whole, plain)
};

struct PaymentHistory {
    QVector<PaymentRow> rows;
    QString total;  // the sum of the whole figures, grouped; empty for an empty list
    // The customer labels: the customer's trimmed texts, or the box's text and three empty texts.
    CustomerLines customer;
};
// The payments of the period; unless the box says "SEMUA", those of the code in the box without outer
// blanks (an empty box: payments with an empty code). Throws DbError.
PaymentHistory paymentHistory(Db& db, const QDate& from, const QDate& to, const QString& pelangganKode);

}  // namespace tk::finance
