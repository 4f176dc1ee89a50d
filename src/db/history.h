#pragma once
// The operation history: one `HistoryProgram` row per logged action.
#include "db/db.h"

namespace tk {

// Adds one row: Tanggal (the day alone), Waktu (date and clock time), Operator, Aksi, Keterangan.
// Throws DbError when the row cannot be written.
void CatatHistory(Db& db, const QDate& tanggal, const QDateTime& waktu, const QString& operatorName,
                  const QString& aksi, const QString& keterangan);

}  // namespace tk
