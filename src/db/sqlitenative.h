#pragma once
// The SQLite library under a connection to a database file: Qt's driver runs on the system's
// libsqlite3, the library the db layer is linked with.
#include "db/db.h"

struct sqlite3;

namespace tk {

// The open SQLite connection under `db`; null when `db` is not an open SQLite connection.
sqlite3* sqliteOf(Db& db);
// The same under one of Qt's connections.
sqlite3* sqliteOf(const QSqlDatabase& connection);

// Gives the connection the program's own number rules as SQL functions, so that a statement the
// engine runs writes a figure as the program writes it:
//   tk_plain_number(x)          the value x (NULL: 0) as plainNumber writes it;
//   tk_plain_leading_number(t)  the leading number of the text t (NULL: "") as plainNumber writes it.
// False when the connection is not an open SQLite one or refused them.
bool installNumberFunctions(Db& db);

}  // namespace tk
