/*
 * Appends one row to the operation history with a parameterized INSERT; the five arguments are
 * bound in the order of its column list.
 */
#include "db/history.h"

namespace tk {

void CatatHistory(Db& db, const QDate& tanggal, const QDateTime& waktu, const QString& operatorName,
                  const QString& aksi, const QString& keterangan) {
    db.exec(QStringLiteral("INSERT INTO \"HistoryProgram\" (\"Tanggal\", \"Waktu\", \"Operator\", \"Aksi\", \"Keterangan\") "
                           "VALUES (?, ?, ?, ?, ?)"),
            {tanggal, waktu, operatorName, aksi, keterangan});
}

}  // namespace tk
