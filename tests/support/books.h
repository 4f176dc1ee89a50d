#pragma once
// The books a test checks after a road: every goods row's stock is its opening stock moved by the
// movement rows under its code, every customer's points balance its opening balance moved by the
// point rows under its code, and every party's debt balance what its open debts hold, each code
// compared as stored (outer blanks and letter case count); no movement or point row stands under a
// code that no row holds. And the cash book's total.
#include "db/db.h"

#include <QHash>
#include <QString>

namespace tk::test {

// Opening figures by the code as stored; a code not given opens at 0.
using Openings = QHash<QString, double>;

void expectStockMatchesMovements(Db& db, const Openings& openingStock);
void expectPointsMatchMovements(Db& db, const Openings& openingPoints);
// Every supplier's `SaldoHutang` is what its payables that no cancellation kept still hold, and every
// customer's `SaldoPiutang` what its receivables hold, each under its code as stored; debts of a party
// that no master row holds are left out.
void expectBalancesMatchOpenDebts(Db& db);
// What the movement rows under `kode` (as stored) moved the stock by.
double movedStock(Db& db, const QString& kode);
// The cash book's money in less its money out, over every row.
double cashBookTotal(Db& db);

}  // namespace tk::test
