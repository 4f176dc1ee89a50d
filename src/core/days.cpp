/*
 * Passes no time zone, so Qt takes local time.
 */
#include "core/days.h"

namespace tk {

QDateTime midnight(const QDate& day) { return QDateTime(day, QTime(0, 0)); }

}  // namespace tk
