/*
 * Words dates and figures for display. Grouped amounts all pass through groupDigits(), and only
 * the separator or a rounding step before it differs, while month names and AM/PM come from one
 * fixed English locale.
 */
#include "core/formats.h"

#include "core/numbers.h"

#include <QLocale>

#include <cmath>

namespace tk {

QString shortDate(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("M/d/yyyy")) : QString();
}

QString shortDateTime(const QDateTime& moment) {
    if (!moment.isValid())
        return QString();
    // The comparison counts milliseconds, so half a second past midnight still shows "12:00:00
    // AM".
    if (moment.time() == QTime(0, 0))
        return shortDate(moment.date());
    return shortDate(moment.date()) + u' ' +
           englishLocale().toString(moment.time(), QStringLiteral("h:mm:ss AP"));
}

const QLocale& englishLocale() {
    // Built on first use and kept, so the returned reference stays valid.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english;
}

QString englishDate(const QDate& date, const QString& format) { return englishLocale().toString(date, format); }

QString englishDate(const QDateTime& moment, const QString& format) { return englishLocale().toString(moment, format); }

QString dayText(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

QString dayText(const QDateTime& moment) { return moment.isValid() ? dayText(moment.date()) : QString(); }

QString groupedTotal(double value) { return groupDigits(value, u','); }

// Rounding first leaves groupDigits() no half to send to the even neighbour. NaN and infinity go
// through untouched and come out as "0".
QString groupedTotalHalfAway(double value) { return groupDigits(std::isfinite(value) ? std::round(value) : value, u','); }

QString groupedTotalOf(const QString& text) { return groupedTotal(leadingNumber(text)); }

QString groupedOrEmpty(const std::optional<double>& value) { return value ? groupedTotal(*value) : QString(); }

QString wholeOrEmpty(const std::optional<double>& value) {
    // A missing figure gives an empty text, whereas a stored zero gives "0".
    return value ? plainNumber(roundHalfEven(*value)) : QString();
}

QString dotGroupedTotal(double value) { return groupDigits(value, u'.'); }

}  // namespace tk
