#pragma once
// The date and amount texts that lists, labels and printouts share: the workstation's short date and
// time (its en-US regional values) and whole figures grouped with ",". None of them follows the locale
// in force.
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace tk {

// A date in the workstation's short form: 7/18/2014; empty for no date.
QString shortDate(const QDate& date);
// A date and time as the workstation writes it by default: the short date alone at midnight, else the
// short date and the time with "AM" or "PM" (7/18/2014 1:05:07 PM); empty for no moment.
QString shortDateTime(const QDateTime& moment);

// A date or moment in `format` with English month and day names ("dd MMMM yyyy": 05 March 2024,
// "dd-MMM-yyyy": 05-Mar-2024), whatever locale the process runs in; empty for no date.
QString englishDate(const QDate& date, const QString& format);
QString englishDate(const QDateTime& moment, const QString& format);
// The locale of those names, for a control that shows them.
const QLocale& englishLocale();

// "dd-MM-yyyy": 09-07-2014; empty for no date. A moment gives the text of its day.
QString dayText(const QDate& date);
QString dayText(const QDateTime& moment);

// A figure rounded to a whole number (a half to the even neighbour), its digits grouped by three with
// ",", a leading "-" when negative: 1,234,568; -1,500; "0" for zero, NaN and infinity. A figure beyond
// 9e15, where a double no longer holds every whole number, keeps its first 15 digits and zeros after
// them (10,000,000,000,000,000 for 1e16).
QString groupedTotal(double value);
// The same with a half rounded away from zero (13.5 gives 14, -2.5 gives -3), as the purchase shows
// its amounts.
QString groupedTotalHalfAway(double value);
// The same for the number a text begins with ("12500.5 pcs" 12,500; "0" for a text without one).
QString groupedTotalOf(const QString& text);
// The same for a figure that may be missing; empty for none.
QString groupedOrEmpty(const std::optional<double>& value);
// A figure that may be missing, rounded to a whole number (a half to the even neighbour) and written
// in plain digits (plainNumber()); empty for none.
QString wholeOrEmpty(const std::optional<double>& value);
// The same grouped with "." (1.234.568), as the roll receipts and the sales summary print it; with ",-"
// behind it, that is moneyText().
QString dotGroupedTotal(double value);

}  // namespace tk
