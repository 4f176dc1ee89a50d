#pragma once
// The shop's header line across the top of an entry screen's backdrop.
#include "db/db.h"

#include <QString>

namespace tk {

// The shop's first three header lines joined by two blanks, as the backdrops show them.
QString shopHeaderLine(Db& db);

}  // namespace tk
