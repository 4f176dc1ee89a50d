#pragma once
// A day as the program stores it and bounds its lists by it: the day's midnight in local time.
#include <QDate>
#include <QDateTime>

namespace tk {

// The day at 00:00 in local time: the `Tanggal` a document, a movement or a cash entry stores, and the
// bound of a list of days (the stored text holds no zone). An invalid date gives an invalid moment.
QDateTime midnight(const QDate& day);

}  // namespace tk
