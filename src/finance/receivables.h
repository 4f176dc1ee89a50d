#pragma once
// What the receivables windows read besides the debts and their payments themselves
// (finance/debtlists.h): the customers for the filter boxes and labels, the payment number, and the
// payments history with its customer (`EeLaporanBayarPiutang`).
#include "core/formats.h"
#include "db/db.h"
#include "finance/debtlists.h"
#include "finance/debtpayment.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tk::finance {

// The code (as stored), name, address and telephone of the customer that the code look-up (findByCode())
// finds for `kode`; none when it finds none.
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
QString receivablePaymentSuffix(const QDateTime& moment);
// "BP-" + the receivable's number + "-" + the suffix.
QString receivablePaymentNumber(const QString& faktur, const QDateTime& moment);

// The payment itself posts through payDebt(db, DebtKind::Receivable, …): the cash as typed, its
// leading number the amount.

// ---------------------------------------------------------------------------------------------
// The payments history

struct ReceivablePaymentHistory {
    DebtPaymentList payments;  // debtPayments(db, DebtKind::Receivable, …)
    // The customer labels: the customer's trimmed texts, or the box's text and three empty texts.
    CustomerLines customer;
};
// The payments of the period of the customer box, and the box's customer. Throws DbError.
ReceivablePaymentHistory receivablePaymentHistory(Db& db, const QDate& from, const QDate& to, const QString& pelangganKode);

}  // namespace tk::finance
