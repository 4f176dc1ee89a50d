#pragma once
// The document numbers and keys the system builds. Pure formatting; the counters that feed them
// are drawn inside the posting's transaction (db/counters.h).
#include <QDate>
#include <QDateTime>
#include <QString>

namespace tk {

// "PJL" + yyyyMMdd + "-" + the day's count in four digits + "-" + the first three letters of the
// operator + "-" + hhmmss, upper case: PJL20150302-0007-ADM-093005. A count above 9999 is written
// whole (PJL20150302-10000-ADM-093005), so that every number of a day stays its own.
QString saleInvoiceNumber(const QDateTime& moment, int dayCount, const QString& operatorName);

// yyyyMMddhhmmss + "-PENDING-" + the operator's name, upper case, trimmed.
QString heldSaleKey(const QDateTime& moment, const QString& operatorName);

// prefix + the number with leading zeros to `digits` digits (RTJ0000100, BRG0002).
QString prefixedNumber(const QString& prefix, qint64 number, int digits);

// The number behind a code's letters: "RTJ0000099" 99, "PLG0041" 41, "0042" 42, "" 0.
qint64 numberAfterPrefix(const QString& code);

// "TPH" + yyyyMMddhhmmss + the customer code.
QString pointExchangeNumber(const QDateTime& moment, const QString& customerCode);

// ddMMyyyyhhmmss + the trimmed goods code: 18072014140509BRG0001.
QString stockCountId(const QDateTime& moment, const QString& goodsCode);
// The stock count's movement number: yyyyMMdd-hhmmss + "SO".
QString stockCountFaktur(const QDateTime& moment);

// The billing month as yyyyMM followed by the account number, trimmed: 201403 + "A-001".
QString billKey(const QDate& billingMonth, const QString& account);

}  // namespace tk
