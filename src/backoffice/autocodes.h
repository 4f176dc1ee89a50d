#pragma once
// The list of automatic codes: a prefix followed by a seven-digit running number, kept in
// `KodeOtomatis` (the list of the last run only) and handed out as a spreadsheet.
#include "db/db.h"

#include <QString>
#include <QStringList>
#include <variant>

namespace tk::backoffice {

// The most codes one run makes: seven digits number them.
inline constexpr qint64 kMaxAutoCodes = 9999999;

// The number of codes a count box asks for: blanks, tabs and line ends are ignored wherever they
// stand, then the number the text begins with (a sign, digits, one "." and an exponent) is read, its
// whole part counting; a text that begins with no number, and a negative count, ask for none. A count
// too large for any run reads as kMaxAutoCodes + 1.
qint64 requestedCodeCount(const QString& typed);

// The code at position `k` (from 1): the prefix exactly as typed, then k with leading zeros to seven
// digits.
QString autoCode(const QString& prefix, qint64 k);

// A run: `KodeOtomatis` emptied and filled with the codes 1 to count of the prefix, as one
// transaction (a failure leaves the previous list as it was). Gives the last code made, or an empty
// text when the count asked for none. A count above kMaxAutoCodes is refused with a text before
// anything changes. Throws DbError.
struct AutoCodeRefusal {
    QString text;
};
using AutoCodeOutcome = std::variant<QString, AutoCodeRefusal>;
AutoCodeOutcome makeAutoCodes(Db& db, const QString& prefix, qint64 count);

// The refusal text of a count above kMaxAutoCodes.
QString tooManyCodesMessage();

}  // namespace tk::backoffice
