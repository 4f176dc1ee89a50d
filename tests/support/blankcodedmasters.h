#pragma once
// Customers, suppliers and goods as a file of an earlier version holds them, their codes stored with
// outer blanks ("0031 ", " 0032") as the dialogs and imports of that version stored a sheet's or a
// clerk's text, with their balances, points, stock and water bills; and the check that a road left
// each of them as it was, alone under its code, with the books equal.
#include "db/db.h"

#include <QStringList>

namespace tk::test {

// The tables that hold the rows: `MASTERPELANGGAN`, `MASTERSUPLIER` and `MASTERBARANG`.
const QStringList& blankCodedTables();

// Stores the rows: "0031 " and " 0032" in each table, the customers with open receivables, points
// and a water bill each stored under the code without its blanks (as this version's readings store a
// bill), "0031 " of the suppliers with an open payable, and the goods with stock moved.
void seedBlankCodedMasters(Db& db);

// Each stored row is as it was stored, and is the one row of its table whose code is "0031" or "0032"
// without its outer blanks (none stands beside it); its bills are still its own; the stock is what the
// movements moved, the points what the point rows moved and the balances what the open debts hold.
void expectBlankCodedMastersKept(Db& db);

}  // namespace tk::test
