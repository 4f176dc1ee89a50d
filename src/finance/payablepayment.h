#pragma once
// Paying a supplier's payable: the payment number and the payable as the payment dialog opens it. The
// payment itself posts through payDebt(db, DebtKind::Payable, …).
#include "db/db.h"
#include "finance/debtpayment.h"
#include "finance/financeledger.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tk::finance {

// The payment number: "BH-", the payable's invoice number, "-", the day as ddMMyy, "-", the time as
// HHmm ("BH-F0012-050314-1407").
QString debtPaymentNumber(const QString& fakturHutang, const QDateTime& opened);

// The payable as the payment dialog opens it: the stored row of the invoice number (of the supplier
// chosen, when given: a number may stand on two suppliers' payables) that no cancellation kept; none
// when there is none. Throws DbError.
std::optional<DebtEntry> findPayable(Db& db, const QString& faktur, const std::optional<QString>& suplierKode = std::nullopt);

}  // namespace tk::finance
