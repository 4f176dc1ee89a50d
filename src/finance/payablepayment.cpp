/*
 * Builds a payable's payment number from its invoice number and one given moment.
 */
#include "finance/payablepayment.h"

namespace tk::finance {

QString payablePaymentNumber(const QString& fakturHutang, const QDateTime& opened) {
    // Day and time come from the same QDateTime, so they cannot fall on two sides of midnight.
    return QStringLiteral("BH-") + fakturHutang + u'-' + opened.toString(QStringLiteral("ddMMyy")) + u'-' +
           opened.toString(QStringLiteral("HHmm"));
}

}  // namespace tk::finance
