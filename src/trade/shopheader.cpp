/*
 * Reads the header lines anew at each call; an empty line still leaves its blanks.
 */
#include "trade/shopheader.h"

#include "db/pengaturan.h"

namespace tk {

QString shopHeaderLine(Db& db) {
    const HeaderLines h = HeaderLines::read(db);
    return h.header(1) + QStringLiteral("  ") + h.header(2) + QStringLiteral("  ") + h.header(3);
}

}  // namespace tk
