#include "db/posting.h"

#include "core/numbers.h"
#include "db/catalogue.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace tk {

namespace {

QString& currentKey() {
    static QString key;
    return key;
}

// The attempt that the screen's save carries (CarriedAttempt), and what the screen saves now.
struct Carried {
    SaveAttempt* attempt = nullptr;
    QString content;
};
Carried& carried() {
    static Carried c;
    return c;
}

// Gives the outermost posting its attempt key for as long as it runs: the carried one, or a new one.
class KeyScope {
public:
    explicit KeyScope(const QString& key) : before_(currentKey()) {
        currentKey() = key.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : key;
    }
    ~KeyScope() { currentKey() = before_; }
    KeyScope(const KeyScope&) = delete;
    KeyScope& operator=(const KeyScope&) = delete;

private:
    QString before_;
};

// One run of the body in one transaction (or in the transaction it joins). `first` runs in the
// transaction before the body.
PostingOutcome attempt(Db& db, const std::function<PostingOutcome()>& body, const std::function<void()>& first = {}) {
    Db::Transaction t(db);
    if (first)
        first();
    PostingOutcome outcome = body();
    if (outcome) {
        // Nothing of a refused posting may stay, also not in a transaction that it joined.
        t.abandon();
        return outcome;
    }
    t.commit();
    return std::nullopt;
}

// SQLite's result codes of a file that is busy or locked for longer than the connection waits, of a
// failed read or write of the file, and of a disk without room for the change (its low byte: the
// extended codes carry the primary one there).
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteFull = 13;
// The server's error of a table that cannot grow (its disk full, or a table at its size limit).
constexpr int kMySqlTableFull = 1114;

const QString kFileInUseReason =
    QStringLiteral("File database sedang dipakai workstation lain. Tidak ada yang disimpan, silakan coba lagi");
const QString kDiskFullReason =
    QStringLiteral("Disk tempat file database penuh. Tidak ada yang disimpan, kosongkan ruang disk lalu coba lagi");
const QString kRowsInUseReason = QStringLiteral("Barang, saldo atau hutang/piutang yang sama sedang dipakai "
                                                "workstation lain. Tidak ada yang disimpan, silakan coba lagi");
const QString kTableFullReason = QStringLiteral("Server database tidak dapat menyimpan data lagi di tabel ini, paling "
                                                "sering karena disk server penuh. Tidak ada yang disimpan");

// Why the file system refuses a write of a change's size into the folder of the database file ("No
// space left on device", a quota used up), found by writing a scratch file there, removed again;
// empty when the write goes through. SQLite tells some writes that found the disk full only as "disk
// I/O error".
QString folderRefusal(const Db& db) {
    QByteArray scratch = QFile::encodeName(QFileInfo(db.target().path).absolutePath() + QStringLiteral("/.tirtakas-XXXXXX"));
    const int fd = ::mkostemp(scratch.data(), O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const QByteArray block(64 * 1024, '\0');
    int error = 0;
    for (int i = 0; i < 4 && !error; ++i)
        if (::write(fd, block.constData(), size_t(block.size())) != block.size())
            error = errno ? errno : EIO;
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    ::close(fd);
    ::unlink(scratch.constData());
    return error ? QString::fromLocal8Bit(std::strerror(error)) : QString();
}

}  // namespace

QString postingReason(const Db& db, const DbError& e) {
    const QString reason = e.reason().isEmpty() ? e.message() : e.reason();
    if (reason == kFileInUseReason || reason.startsWith(kDiskFullReason) || reason == kNumberingBusyReason ||
        reason == kRowsInUseReason || reason.startsWith(kTableFullReason))
        return reason;
    if (db.isMySql()) {
        if (e.deadlock() || e.lockWaitTimeout())
            return kRowsInUseReason;
        if (e.code() == kMySqlTableFull)
            return kTableFullReason + QStringLiteral(" (") + reason + u')';
        return reason;
    }
    const int primary = e.code() & 0xff;
    if (primary == kSqliteBusy || primary == kSqliteLocked)
        return kFileInUseReason;
    if (primary == kSqliteFull)
        return kDiskFullReason + QStringLiteral(" (") + reason + u')';
    if (primary == kSqliteIoError) {
        if (const QString refused = folderRefusal(db); !refused.isEmpty())
            return kDiskFullReason + QStringLiteral(" (") + QFileInfo(db.target().path).absolutePath() +
                   QStringLiteral(": ") + refused + u')';
    }
    return reason;
}

namespace {

enum class Landed { Yes, No, Unknown };

// The header row that holds `key`: its first column (the document's number).
std::optional<Row> attemptRow(Db& db, const QString& headerTable, const QString& key, bool locked) {
    const TableDef* table = findTable(headerTable);
    const QString number = table ? quoteIdentifier(table->columns.first().name) : QStringLiteral("1");
    return db.first(QStringLiteral("SELECT ") + number + QStringLiteral(" FROM ") + quotedTable(headerTable) +
                        QStringLiteral(" WHERE ") + quoteIdentifier(kPostingKeyColumn) + QStringLiteral(" = ? LIMIT 1") +
                        (locked ? forUpdate(db) : QString()),
                    {key});
}

// Runs `look` on the server a few times with pauses while it fails, as a server that has just
// started again refuses sessions for a moment; gives nothing when it never answered. A try that
// waited its whole connect limit met a network or server that answers nothing: trying again would
// only keep the clerk waiting as long once more.
template <class T>
std::optional<T> askServer(const std::function<T()>& look) {
    const qint64 silentMs = 750LL * Db::serverLimits().connectSeconds;
    for (int tries = 0; tries < 3; ++tries) {
        if (tries > 0)
            QThread::msleep(1000 * tries);
        QElapsedTimer took;
        took.start();
        try {
            return look();
        } catch (const DbError&) {
            if (took.elapsed() >= silentMs)
                break;
        }
    }
    return std::nullopt;
}

// Whether the header row of the attempt is stored: looked up on a new session (which the server may
// take a moment to give after a restart) once the cut session is over, so that a COMMIT still running
// there is never read as one that did not land.
Landed lookUpAttempt(Db& db, const QString& headerTable, const QString& key, const SessionOnServer& cut) {
    const std::optional<Landed> landed = askServer<Landed>([&] {
        if (!db.endSession(cut) || headerTable.isEmpty())
            return Landed::Unknown;
        return attemptRow(db, headerTable, key, false) ? Landed::Yes : Landed::No;
    });
    return landed.value_or(Landed::Unknown);
}

const QString kNotStored = QStringLiteral("; data tidak tersimpan, silakan ulangi");
const QString kNotKnown = QStringLiteral("; belum dapat dipastikan data tersimpan atau tidak, periksa datanya setelah "
                                         "koneksi pulih sebelum mengulang");

}  // namespace

DbError cutSaveFailure(const QString& failureMessage, const CommitCut& cut, bool lookedUp) {
    const QString what = cut.message() + QStringLiteral(" (") + cut.reason() + QStringLiteral(")");
    if (lookedUp)
        return DbError(failureMessage, what + kNotStored, cut.code());
    return DbError(kInDoubtHeadline, what + kNotKnown, cut.code());
}

bool cutSessionOver(Db& db, const SessionOnServer& cut) {
    return askServer<bool>([&] { return db.endSession(cut); }).value_or(false);
}

CarriedAttempt::CarriedAttempt(SaveAttempt& attempt, const QString& content) { carried() = {&attempt, content}; }

CarriedAttempt::~CarriedAttempt() { carried() = {}; }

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
            throw DbError(failureMessage, postingReason(db, e), e.code());
        }
    }
    // A screen's save carries its document's attempt; a posting without a header row never does.
    SaveAttempt* const saved = headerTable.isEmpty() ? nullptr : carried().attempt;
    const QString content = saved ? carried().content : QString();
    std::function<void()> checkCarried;
    if (saved && saved->carried()) {
        // The first attempt's session must be over before its key is read.
        if (saved->cut_.known()) {
            if (!cutSessionOver(db, saved->cut_))
                throw DbError(kInDoubtHeadline,
                              QStringLiteral("Penyimpanan sebelumnya belum selesai di server atau server belum dapat "
                                             "dihubungi; tidak ada yang disimpan sekarang, coba lagi sebentar lagi"));
            saved->cut_ = {};
        }
        const QString key = saved->key_;
        const bool changed = saved->content_ != content;
        checkCarried = [&db, headerTable, key, changed] {
            const auto row = attemptRow(db, headerTable, key, true);
            if (!row)
                return;
            const QString number = row->text(0);
            throw AlreadyStored(QStringLiteral("Transaksi ini sudah tersimpan") +
                                    (number.isEmpty() ? QString() : QStringLiteral(" dengan nomor ") + number) +
                                    (changed ? QStringLiteral(". Perubahan sesudah penyimpanan itu tidak disimpan")
                                             : QString()),
                                number);
        };
    }
    const KeyScope scope(saved ? saved->key_ : QString());
    int deadlocks = 0, lockWaits = 0;
    for (;;) {
        try {
            PostingOutcome outcome = attempt(db, body, checkCarried);
            if (saved && !outcome)
                saved->newDocument();  // stored: the key is spent
            return outcome;
        } catch (const AlreadyStored&) {
            throw;
        } catch (const CommitCut& e) {
            const Landed landed = lookUpAttempt(db, headerTable, postingKey(), e.session());
            if (landed == Landed::Yes) {
                if (saved)
                    saved->newDocument();
                return std::nullopt;
            }
            if (saved) {
                // Saving the screen again carries this attempt.
                saved->key_ = postingKey();
                saved->content_ = content;
                saved->cut_ = landed == Landed::Unknown ? e.session() : SessionOnServer{};
            }
            throw cutSaveFailure(failureMessage, e, landed == Landed::No);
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
            // A deadlock or lock wait past its tries is told as another workstation using the rows (a
            // numbering lock as such, never by its inner name).
            throw DbError(failureMessage, postingReason(db, e), e.code());
        }
    }
}

void requireTransaction(const Db& db, const QString& what) {
    if (!db.inTransaction())
        throw DbError(QStringLiteral("Perubahan saldo harus berjalan di dalam transaksi"), what);
}

QString forUpdate(const Db& db) { return db.isMySql() ? QStringLiteral(" FOR UPDATE") : QString(); }

namespace {

QVector<Row> keyRows(Db& db, const QString& columns, const QString& table, const QString& kode) {
    return db.query(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + quotedTable(table) +
                        QStringLiteral(" WHERE \"Kode\" = ?") + forUpdate(db),
                    {kode});
}

// Of the rows the key gave for `kode` (their code in column 0), the one whose code is `kode`.
std::optional<Row> exactIn(const QVector<Row>& rows, const QString& kode) {
    for (const Row& r : rows)
        if (equalCodes(r.text(0), kode))
            return r;
    return std::nullopt;
}

// The row of `table` that `kode` reaches (its code in column 0, then `columns`), locked on MySQL.
std::optional<Row> reachedRow(Db& db, const QString& columns, const QString& table, const QString& kode, CodeRow which) {
    const QString read = QStringLiteral("\"Kode\"") + (columns.isEmpty() ? QString() : QStringLiteral(", ") + columns);
    const QVector<Row> rows = keyRows(db, read, table, kode);
    if (const auto exact = exactIn(rows, kode); exact || which == CodeRow::Exact)
        return exact;
    // The row the document's own posting reached: the one the key holds equal to the code, or, as the
    // postings once looked balances up, to the code without its outer blanks.
    if (rows.size() == 1)
        return rows.first();
    const QString trimmed = kode.trimmed();
    if (trimmed == kode || trimmed.isEmpty())
        return std::nullopt;
    const QVector<Row> again = keyRows(db, read, table, trimmed);
    if (const auto exact = exactIn(again, trimmed))
        return exact;
    return again.size() == 1 ? std::optional<Row>(again.first()) : std::nullopt;
}

}  // namespace

std::optional<QString> storedCodeRow(Db& db, const QString& table, const QString& kode, CodeRow which) {
    const auto row = reachedRow(db, QString(), table, kode, which);
    return row ? std::optional<QString>(row->text(0)) : std::nullopt;
}

std::optional<Row> storedCodeRow(Db& db, const QString& table, const QString& kode, const QStringList& columns, CodeRow which) {
    QStringList quoted;
    for (const QString& c : columns)
        quoted << quoteIdentifier(c);
    return reachedRow(db, quoted.join(QStringLiteral(", ")), table, kode, which);
}

StoredNumberChange changeStoredNumber(Db& db, const QString& table, const QString& column, const QString& kode,
                                      const std::function<double(double)>& next, CodeRow which) {
    requireTransaction(db, table + u'.' + column);
    StoredNumberChange r;
    const auto row = reachedRow(db, quoteIdentifier(column), table, kode, which);
    r.found = row.has_value();
    r.before = row ? row->number(column) : 0;
    r.after = next(r.before);
    // A balance no stored text can keep fails the posting instead of being stored as 0 or rounded.
    if (const QString problem = figureProblem({{column, r.after}}); !problem.isEmpty())
        throw DbError(problem);
    if (r.found)
        db.exec(QStringLiteral("UPDATE ") + quotedTable(table) + QStringLiteral(" SET ") + quoteIdentifier(column) +
                    QStringLiteral(" = ? WHERE \"Kode\" = ?"),
                {plainNumber(r.after), row->text(0)});
    return r;
}

QString firstRowOf(const Db& db, const QString& table, const QString& where) {
    if (db.isMySql())
        return QStringLiteral(" WHERE ") + where + QStringLiteral(" LIMIT 1");
    return QStringLiteral(" WHERE rowid = (SELECT rowid FROM ") + quotedTable(table) + QStringLiteral(" WHERE ") + where +
           QStringLiteral(" ORDER BY rowid LIMIT 1)");
}

}  // namespace tk
