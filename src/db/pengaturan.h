#pragma once
// The settings table `Pengaturan`: one row per key in `Jenis`.
#include "db/db.h"

#include <optional>

namespace tk {

// The first row of the key, or none.
std::optional<Row> readPengaturan(Db& db, const QString& jenis);

// The title the 'TitleBar' row gives: its `Nilai01` as stored when it holds at least five characters
// besides outer blanks, the application title when it is shorter; none when the row is missing.
std::optional<QString> titleBarText(Db& db, const QString& applicationTitle);

}  // namespace tk
