/*
 * Adds, rewrites, deletes and finds single rows of tables keyed by the column `Kode`. Table and
 * column names are quoted into the SQL text, while the values travel as bound parameters. An
 * insert or update first counts the rows that hold the code, inside the same transaction as the
 * write, and returns without a commit when the code is refused. Refusals come back as a
 * SaveResult; database failures leave as DbError.
 */
#include "water/masterrecords.h"

#include <QStringList>

namespace tk {

namespace {

const QString kKode = QStringLiteral("Kode");

// The first column whose name matches in any letter case wins; without a match the result is a
// null string.
QString valueOf(const ColumnValues& values, const QString& column) {
    for (const auto& v : values)
        if (v.first.compare(column, Qt::CaseInsensitive) == 0)
            return v.second.toString();
    return QString();
}

// Rows holding the code, other than the row `except` (when given); locked on MySQL for the rest
// of the transaction.
int countHolders(Db& db, const QString& table, const QString& kode, const QString* except = nullptr) {
    QString sql = QStringLiteral("SELECT \"Kode\" FROM ") + quotedTable(table) + QStringLiteral(" WHERE \"Kode\" = ?");
    QVariantList params{kode};
    if (except) {
        sql += QStringLiteral(" AND NOT (\"Kode\" = ?)");
        params.append(*except);
    }
    if (db.isMySql())
        sql += QStringLiteral(" FOR UPDATE");
    return int(db.query(sql, params).size());
}

}  // namespace

// A clash can show up twice: in the count before the insert or, when a statement fails, in a
// second count afterwards. Only a clash turns into Duplicate; other failures reach the caller as
// the exception first thrown.
SaveResult insertKeyedRecord(Db& db, const QString& table, const ColumnValues& values) {
    const QString kode = valueOf(values, kKode);
    QStringList columns, marks;
    QVariantList params;
    for (const auto& v : values) {
        columns.append(quoteIdentifier(v.first));
        marks.append(QStringLiteral("?"));
        params.append(v.second);
    }
    const QString sql = QStringLiteral("INSERT INTO ") + quotedTable(table) + QStringLiteral(" (") +
                        columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    try {
        Db::Transaction tr(db);
        if (countHolders(db, table, kode) > 0)
            return SaveResult::Duplicate;
        db.exec(sql, params);
        tr.commit();
        return SaveResult::Saved;
    } catch (const DbError&) {
        // Another workstation may have added the code between the check and the insert.
        bool taken = false;
        // The transaction object was destroyed on leaving the outer try block, so this count runs
        // after it has ended. If the count fails too, `taken` stays false and the first error is
        // thrown again below.
        try {
            taken = countHolders(db, table, kode) > 0;
        } catch (const DbError&) {
        }
        if (taken)
            return SaveResult::Duplicate;
        throw;
    }
}

// `oldKode` finds the row; the code in `values` is the one it will carry. To rename A1 to B2, A1
// must exist and no row other than A1 may hold B2. Leaving A1 out of that count lets a save with
// an unchanged code through.
SaveResult updateKeyedRecord(Db& db, const QString& table, const QString& oldKode, const ColumnValues& values) {
    const QString kode = valueOf(values, kKode);
    QStringList sets;
    QVariantList params;
    for (const auto& v : values) {
        sets.append(quoteIdentifier(v.first) + QStringLiteral(" = ?"));
        params.append(v.second);
    }
    // Appended last because the placeholder in WHERE comes after those in SET.
    params.append(oldKode);
    const QString sql = QStringLiteral("UPDATE ") + quotedTable(table) + QStringLiteral(" SET ") +
                        sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE \"Kode\" = ?");
    Db::Transaction tr(db);
    if (countHolders(db, table, oldKode) == 0)
        return SaveResult::Missing;
    if (countHolders(db, table, kode, &oldKode) > 0)
        return SaveResult::Duplicate;
    if (db.exec(sql, params) == 0)
        return SaveResult::Missing;
    tr.commit();
    return SaveResult::Saved;
}

int deleteKeyedRecord(Db& db, const QString& table, const QString& kode) {
    Db::Transaction tr(db);
    const int n = db.exec(QStringLiteral("DELETE FROM ") + quotedTable(table) + QStringLiteral(" WHERE \"Kode\" = ?"),
                          {kode});
    tr.commit();
    return n;
}

std::optional<Row> findKeyedRecord(Db& db, const QString& table, const QString& kode) {
    return db.first(QStringLiteral("SELECT * FROM ") + quotedTable(table) + QStringLiteral(" WHERE \"Kode\" = ?"), {kode});
}

}  // namespace tk
