#include "db/posting.h"

#include "core/numbers.h"

namespace tk {

PostingOutcome runPosting(Db& db, const QString& failureMessage, const std::function<PostingOutcome()>& body) {
    try {
        Db::Transaction t(db);
        PostingOutcome outcome = body();
        if (outcome) {
            // Nothing of a refused posting may stay, also not in a transaction that it joined.
            t.abandon();
            return outcome;
        }
        t.commit();
        return std::nullopt;
    } catch (const DbError& e) {
        throw DbError(failureMessage, e.reason().isEmpty() ? e.message() : e.reason());
    }
}

void requireTransaction(const Db& db, const QString& what) {
    if (!db.inTransaction())
        throw DbError(QStringLiteral("Perubahan saldo harus berjalan di dalam transaksi"), what);
}

QString forUpdate(const Db& db) { return db.isMySql() ? QStringLiteral(" FOR UPDATE") : QString(); }

StoredNumberChange changeStoredNumber(Db& db, const QString& table, const QString& column, const QString& kode,
                                      const std::function<double(double)>& next) {
    requireTransaction(db, table + u'.' + column);
    StoredNumberChange r;
    const auto row = db.first(QStringLiteral("SELECT ") + quoteIdentifier(column) + QStringLiteral(" FROM ") + quotedTable(table) +
                                  QStringLiteral(" WHERE \"Kode\" = ? LIMIT 1") + forUpdate(db),
                              {kode});
    r.found = row.has_value();
    r.before = row ? row->number(column) : 0;
    r.after = next(r.before);
    // A balance no stored text can keep fails the posting instead of being stored as 0 or rounded.
    if (const QString problem = figureProblem({{column, r.after}}); !problem.isEmpty())
        throw DbError(problem);
    if (r.found)
        db.exec(QStringLiteral("UPDATE ") + quotedTable(table) + QStringLiteral(" SET ") + quoteIdentifier(column) +
                    QStringLiteral(" = ? WHERE \"Kode\" = ?"),
                {plainNumber(r.after), kode});
    return r;
}

QString firstRowOf(const Db& db, const QString& table, const QString& where) {
    if (db.isMySql())
        return QStringLiteral(" WHERE ") + where + QStringLiteral(" LIMIT 1");
    return QStringLiteral(" WHERE rowid = (SELECT rowid FROM ") + quotedTable(table) + QStringLiteral(" WHERE ") + where +
           QStringLiteral(" ORDER BY rowid LIMIT 1)");
}

}  // namespace tk
