#pragma once
// The debts as the windows list them, for both kinds: the open payables or receivables of a period
// (of every party or one), their keyword search, and the report of a period by status. What the two
// kinds read apart (the table and its columns, when a debt is due, what an empty amount shows, how the
// report's status box compares) is each kind's own; the rows and the lists are one. The queries read
// only; every value they compare with is a bound parameter.
#include "db/db.h"
#include "finance/financeledger.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tk::finance {

// One `Hutang` or `Piutang` row as the lists read it; an amount that is not stored is none (an empty
// cell). The party is the supplier or the customer.
struct DebtRow {
    DebtKind kind = DebtKind::Payable;
    QString faktur;
    QDateTime tanggal;
    QString tempo;
    QDateTime jatuhTempo;
    QString partyKode, partyNama;
    std::optional<double> awal, dibayar, sisa;
    QString keterangan, operatorName, status;

    // Due (shown red) on the day `today`. A payable is due from its due day on, whatever the time
    // stored with it; a receivable once its due moment is today at midnight or earlier. A row without
    // a due date is not due.
    bool isDue(const QDate& today) const;
    // The open debts list's cells: the running number, then the twelve columns (dates "dd-MM-yyyy",
    // amounts whole with digit grouping).
    QStringList cells(int number) const;
    // The report's cells: the running number, then the nine columns (amounts as plain whole numbers).
    QStringList reportCells(int number) const;
};

// The party box: "SEMUA" in any case, blanks around it included, lists every party; any other text
// narrows the rows as a code box does (CodeBox, on the supplier or customer table).
struct DebtFilter {
    QDate from, to;  // both days included, at midnight
    QString partyKode = QStringLiteral("SEMUA");
};

struct DebtList {
    QVector<DebtRow> rows;
    // The sums of the listed rows' amounts, added exactly (an empty amount adds nothing).
    double totalAwal = 0, totalDibayar = 0, totalSisa = 0;
    // The sums as the labels show them (initial, paid, remaining): whole, with digit grouping, rounded once.
    QStringList totalTexts() const;
};

// The debts of the kind dated in the filter's period that are not "Lunas" (a row without a status is
// left out), of the party box, by invoice number. Throws DbError.
DebtList openDebts(Db& db, DebtKind kind, const DebtFilter& filter);
// The open debts of the period, of every party, whose invoice number, party code, party name and note
// joined contain the keyword as typed; in the database's order. Throws DbError.
DebtList searchOpenDebts(Db& db, DebtKind kind, const QDate& from, const QDate& to, const QString& keyword);

// The report of the debts of a period.
struct DebtReport {
    QVector<DebtRow> rows;
    double totalAwal = 0, totalDibayar = 0, totalSisa = 0;  // sums of the listed whole figures
    // The three totals with digit grouping; empty texts when no row is listed.
    QStringList totalTexts() const;
};

// The debts of the kind dated in the period; unless the status box says "SEMUA", those whose status
// equals its trimmed text (a payable's in any case, a receivable's as the database compares text). In
// the database's order. Throws DbError.
DebtReport debtReport(Db& db, DebtKind kind, const QDate& from, const QDate& to, const QString& status);
// The report's title for the status box (trimmed, any case): "LAPORAN HUTANG" or "LAPORAN PIUTANG",
// with " LUNAS" or " BELUM LUNAS" after it; empty for any other text.
QString debtReportTitle(DebtKind kind, const QString& status);

// The history of the payments of the debts.

// One `BayarHutang` or `BayarPiutang` row.
struct DebtPaymentRow {
    QString faktur;
    QDateTime tanggal;
    QString fakturDebt;            // FakturHutang / FakturPiutang
    QString partyKode, partyNama;  // SuplierKode / PelangganKode and the name
    // The amount; a receivable's payment without one is none (an empty cell), a payable's counts 0.
    std::optional<double> tunai;
    QString operatorName;
    // The running number, then the seven columns (the amount as a plain whole number).
    QStringList cells(int number) const;
};

struct DebtPaymentList {
    QVector<DebtPaymentRow> rows;
    double total = 0;           // the sum of the listed whole figures
    QString totalText() const;  // grouped; empty when no row is listed
};

// The payments of the kind dated in the period; unless the party box says "SEMUA", those the box
// narrows to as a code box does (CodeBox; an empty box: the payments without a party code). In the
// database's order. Throws DbError.
DebtPaymentList debtPayments(Db& db, DebtKind kind, const QDate& from, const QDate& to, const QString& partyKode);

// The rows of the number (of the party, when named: its code without outer blanks, in any case) that
// no cancellation kept, in the database's order, their amounts as stored: none only where nothing is
// stored, an empty text 0 (as a payment reads them). Throws DbError.
QVector<DebtRow> storedDebts(Db& db, DebtKind kind, const QString& faktur, const std::optional<QString>& party = std::nullopt);

}  // namespace tk::finance
