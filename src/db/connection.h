#pragma once
// The connection globals and `BukaKoneksi`, which every form calls while loading.
#include "db/db.h"

// "access" selects the database file road (an SQLite file here), "mysql" the server road;
// compared without regard to case.
extern QString JenisDatabase;
extern QString LokasiDatabase;  // path of the database file
extern QString ServerMySQL;
extern QString PortMySQL;
extern QString UserMySQL;
extern QString PasswordMySQL;
extern QString DatabaseMySQL;   // "NamaDatabase"

namespace tk {
bool usesMySql();
// The target the globals describe; `withDatabase` false gives the MySQL server without a database.
DbTarget currentTarget(bool withDatabase = true);
// Sets the globals to describe `target` (the road, and the file or the server and its database).
void setCurrentTarget(const DbTarget& target);
}  // namespace tk

// Makes sure `Db::main()` is open on the target the globals describe (reopens only when it is
// closed, the target changed, or the server dropped the session outside a transaction). Throws tk::DbError.
void BukaKoneksi();
