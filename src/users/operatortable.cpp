/*
 * Reads MASTERUSER in catalogue column order and turns each row into list cells, blanking the
 * password wherever its column stands.
 */
#include "users/operatortable.h"

#include "db/catalogue.h"

namespace tk {

namespace {
const TableDef& userTable() { return *findTable(QStringLiteral("MASTERUSER")); }
}  // namespace

Rows operatorTable(Db& db) {
    QStringList columns;
    for (const ColumnDef& c : userTable().columns)
        columns << quoteIdentifier(c.name);
    return db.query(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM \"MASTERUSER\""));
}

QStringList operatorTableCells(const Row& r, int position) {
    const TableDef& table = userTable();
    QStringList cells;
    cells.reserve(kOperatorListColumns);
    cells << QString::number(position) << r.text(QStringLiteral("Nama")) << QStringLiteral("   ?   ");
    // The position takes list column 0, so list and table are shifted by one: list column 3 shows
    // index 2, the table's third column. Past the last table column the cell stays empty.
    for (int c = 3; c < kOperatorListColumns; ++c) {
        const bool shown = c - 1 < table.columns.size() &&
                           table.columns.at(c - 1).name.compare(QLatin1String("Password"), Qt::CaseInsensitive) != 0;
        cells << (shown ? r.text(c - 1) : QString());
    }
    return cells;
}

}  // namespace tk
