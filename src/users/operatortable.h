#pragma once
// The operator table as the settings window lists it: every MASTERUSER row with every column the
// catalogue gives the table, and the cells of one listed row.
#include "db/db.h"

#include <QStringList>

namespace tk {

// The number of columns of the settings window's operator list.
inline constexpr int kOperatorListColumns = 30;

// Every operator row with every catalogue column of MASTERUSER, in the database's order. Throws DbError.
Rows operatorTable(Db& db);

// The cells of the listed row at `position` (from 1), kOperatorListColumns of them: the position, the
// name, "   ?   " for the password, then at list column c (from 3) the table's c-th column counted
// from 1, the password never; columns the table lacks are empty.
QStringList operatorTableCells(const Row& row, int position);

}  // namespace tk
