#include "db/posting.h"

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

}  // namespace tk
