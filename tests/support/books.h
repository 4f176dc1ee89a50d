#pragma once
// The books a test checks after a road: every goods row's stock is its opening stock moved by the
// movement rows under its code, and every customer's points balance its opening balance moved by the
// point rows under its code, each code compared as stored (outer blanks and letter case count); no
// movement or point row stands under a code that no row holds.
#include "db/db.h"

#include <QHash>
#include <QString>

namespace tk::test {

// Opening figures by the code as stored; a code not given opens at 0.
using Openings = QHash<QString, double>;

void expectStockMatchesMovements(Db& db, const Openings& openingStock);
void expectPointsMatchMovements(Db& db, const Openings& openingPoints);

}  // namespace tk::test
