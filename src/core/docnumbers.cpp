/*
 * Builds document numbers from a moment, a counter or a code, and reads the counter back out of a
 * code. Nothing is looked up or stored, so uniqueness rests on the arguments.
 */
#include "core/docnumbers.h"

#include <limits>

namespace tk {

QString saleInvoiceNumber(const QDateTime& moment, int dayCount, const QString& operatorName) {
    // Four is a least width, not a limit: 7 becomes 0007 and 10000 stays whole.
    const QString count = QStringLiteral("%1").arg(dayCount, 4, 10, QLatin1Char('0'));
    const QString op = operatorName.trimmed().left(3);
    return (QStringLiteral("PJL") + moment.toString(QStringLiteral("yyyyMMdd")) + u'-' + count + u'-' + op + u'-' +
            moment.toString(QStringLiteral("HHmmss")))
        .toUpper();
}

QString heldSaleKey(const QDateTime& moment, const QString& operatorName) {
    return (moment.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("-PENDING-") + operatorName)
        .toUpper()
        .trimmed();
}

QString prefixedNumber(const QString& prefix, qint64 number, int digits) {
    return prefix + QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
}

qint64 numberAfterPrefix(const QString& code) {
    const QString s = code.trimmed();
    int i = 0;
    // Skips to the first digit; a code without one leaves the result at 0. Reading stops at the
    // next character that is no digit, so "PJL20150302-0007" gives 20150302.
    while (i < s.size() && !s.at(i).isDigit())
        ++i;
    qint64 n = 0;
    for (; i < s.size() && s.at(i).isDigit(); ++i) {
        // Stops while n * 10 + 9 still fits a qint64; the digits read so far are the result.
        if (n > (std::numeric_limits<qint64>::max() - 9) / 10)
            break;
        n = n * 10 + s.at(i).digitValue();
    }
    return n;
}

QString pointExchangeNumber(const QDateTime& moment, const QString& customerCode) {
    // The customer code goes in as given, neither trimmed nor put in upper case.
    return QStringLiteral("TPH") + moment.toString(QStringLiteral("yyyyMMddHHmmss")) + customerCode;
}

QString stockCountId(const QDateTime& moment, const QString& goodsCode) {
    return (moment.toString(QStringLiteral("ddMMyyyyHHmmss")) + goodsCode.trimmed()).trimmed();
}

QString stockCountFaktur(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral("SO");
}

QString billKey(const QDate& billingMonth, const QString& account) {
    return (billingMonth.toString(QStringLiteral("yyyyMM")) + account).trimmed();
}

}  // namespace tk
