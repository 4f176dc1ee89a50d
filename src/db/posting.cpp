#include "db/posting.h"

#include "core/numbers.h"

#include <QThread>
#include <QUuid>

namespace tk {

namespace {

QString& currentKey() {
    static QString key;
    return key;
}

// Gives the outermost posting its attempt key for as long as it runs.
class KeyScope {
public:
    KeyScope() : before_(currentKey()) { currentKey() = QUuid::createUuid().toString(QUuid::WithoutBraces); }
    ~KeyScope() { currentKey() = before_; }
    KeyScope(const KeyScope&) = delete;
    KeyScope& operator=(const KeyScope&) = delete;

private:
    QString before_;
};

// One run of the body in one transaction (or in the transaction it joins).
PostingOutcome attempt(Db& db, const std::function<PostingOutcome()>& body) {
    Db::Transaction t(db);
    PostingOutcome outcome = body();
    if (outcome) {
        // Nothing of a refused posting may stay, also not in a transaction that it joined.
        t.abandon();
        return outcome;
    }
    t.commit();
    return std::nullopt;
}

QString reasonOf(const DbError& e) { return e.reason().isEmpty() ? e.message() : e.reason(); }

enum class Landed { Yes, No, Unknown };

// Whether the header row of the attempt is stored: looked up on a new session, which the server may
// take a moment to give after a restart.
Landed lookUpAttempt(Db& db, const QString& headerTable, const QString& key) {
    for (int tries = 0; tries < 3; ++tries) {
        if (tries > 0)
            QThread::msleep(1000 * tries);
        try {
            return db.first(QStringLiteral("SELECT 1 FROM ") + quotedTable(headerTable) + QStringLiteral(" WHERE ") +
                                quoteIdentifier(kPostingKeyColumn) + QStringLiteral(" = ? LIMIT 1"),
                            {key})
                       ? Landed::Yes
                       : Landed::No;
        } catch (const DbError&) {
        }
    }
    return Landed::Unknown;
}

}  // namespace

QString postingKey() { return currentKey(); }

PostingOutcome runPosting(Db& db, const QString& failureMessage, const std::function<PostingOutcome()>& body) {
    return runPosting(db, failureMessage, QString(), body);
}

PostingOutcome runPosting(Db& db, const QString& failureMessage, const QString& headerTable,
                          const std::function<PostingOutcome()>& body) {
    if (db.inTransaction()) {
        // Joined: the outer posting's key, reruns and look-up serve this one too.
        try {
            return attempt(db, body);
        } catch (const DbError& e) {
            throw DbError(failureMessage, reasonOf(e), e.code());
        }
    }
    const KeyScope scope;
    int deadlocks = 0, lockWaits = 0;
    for (;;) {
        try {
            return attempt(db, body);
        } catch (const CommitCut& e) {
            const Landed landed = headerTable.isEmpty() ? Landed::Unknown : lookUpAttempt(db, headerTable, postingKey());
            if (landed == Landed::Yes)
                return std::nullopt;
            const QString cut = e.message() + QStringLiteral(" (") + e.reason() + QStringLiteral(")");
            if (landed == Landed::No)
                throw DbError(failureMessage, cut + QStringLiteral("; data tidak tersimpan, silakan ulangi"), e.code());
            throw DbError(failureMessage,
                          cut + QStringLiteral("; belum dapat dipastikan data tersimpan atau tidak, periksa datanya "
                                               "setelah koneksi pulih sebelum mengulang"),
                          e.code());
        } catch (const DbError& e) {
            // The whole posting is one transaction, rolled back by now: running it again is safe.
            if (e.deadlock() && deadlocks < 3) {
                ++deadlocks;
                continue;
            }
            if (e.lockWaitTimeout() && lockWaits < 1) {
                ++lockWaits;
                continue;
            }
            throw DbError(failureMessage, reasonOf(e), e.code());
        }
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
