#pragma once
// Paying a supplier's payable: the payment number. The payment dialog opens the payable through
// findShownDebt() and posts through payDebt(db, DebtKind::Payable, …).
#include "finance/debtpayment.h"

#include <QDateTime>
#include <QString>

namespace tk::finance {

// The payment number: "BH-", the payable's invoice number, "-", the day as ddMMyy, "-", the time as
// HHmm ("BH-F0012-050314-1407").
QString payablePaymentNumber(const QString& fakturHutang, const QDateTime& opened);

}  // namespace tk::finance
