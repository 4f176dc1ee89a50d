#pragma once
// The one database connection: an SQLite file (the default) or a MySQL / MariaDB database.
// Every value reaches SQL as a bound parameter; every read is fetched whole (or walked once, row by
// row) and its query closed.
#include "core/failure.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

struct sqlite3;

namespace tk {

enum class Engine { Sqlite, MySql };

// Where the connection points.
struct DbTarget {
    Engine engine = Engine::Sqlite;
    // SQLite
    QString path;
    bool createFile = false;  // only the location form may create a new file
    // MySQL / MariaDB
    QString host = QStringLiteral("localhost");
    int port = 3306;
    QString user = QStringLiteral("root");
    QString password;
    QString database;         // empty: the server without a database
    QString socket;           // a Unix socket path instead of host and port

    bool operator==(const DbTarget& o) const;
    bool operator!=(const DbTarget& o) const { return !(*this == o); }

    static DbTarget sqlite(const QString& path, bool create = false);
};

// The table of the rows that postings lock to take their numbers one at a time (MySQL), and how long a
// lock's name may be there.
inline const QString kPostingLockTable = QStringLiteral("PostingLock");
constexpr int kPostingLockNameLength = 250;
// The reason a posting is refused with when another workstation held its numbering lock too long.
inline const QString kNumberingBusyReason =
    QStringLiteral("Penomoran sedang dipakai workstation lain. Tidak ada yang disimpan, silakan coba lagi");

// A failed database operation. `what()` holds the Indonesian message with the database's reason.
class DbError : public Failure {
public:
    using Failure::Failure;
    DbError(const QString& message, const QString& reason, int code) : Failure(message, reason), code_(code) {}
    // The server's number of the error (MySQL: 1213 a deadlock, 1205 a lock-wait timeout, 2006 and
    // 2013 a session that is gone); 0 when the database gave none.
    int code() const { return code_; }
    // Whether the session to the server was gone when the statement ran (the server restarted,
    // dropped or killed it): the statement's work is lost with it.
    bool sessionGone() const { return code_ == 2006 || code_ == 2013; }
    bool deadlock() const { return code_ == 1213; }
    bool lockWaitTimeout() const { return code_ == 1205; }
    // A row whose key another row already holds (MySQL 1062; SQLite 19, a constraint, or its key codes; the
    // statement alone failed, the transaction goes on).
    bool duplicateKey() const { return code_ == 1062 || code_ == 19 || code_ == 1555 || code_ == 2067; }

private:
    int code_ = 0;
};

// For a numbering read or lock that waited too long for another workstation's posting (a lock-wait
// timeout in `e`, the error being handled): throws the refusal with kNumberingBusyReason and the
// lock-wait code. Any other error is thrown on as it is.
[[noreturn]] void rethrowAsNumberingBusy(const DbError& e);

// A session on the server, as noted when it opened: its id (CONNECTION_ID()) and the moment the server
// had started then (seconds since the epoch). After a restart the same ids name other sessions.
struct SessionOnServer {
    qint64 id = 0;
    qint64 serverStart = 0;
    bool known() const { return id > 0; }
};

// A COMMIT whose answer never came because the session was lost while it ran: the transaction may
// have landed or not, and may still be running on the server. Only a look at the stored rows (a
// posting's attempt key), once that session is over, can tell.
class CommitCut : public DbError {
public:
    CommitCut(const QString& message, const QString& reason, int code, const SessionOnServer& session)
        : DbError(message, reason, code), session_(session) {}
    // The session that was cut.
    const SessionOnServer& session() const { return session_; }

private:
    SessionOnServer session_;
};

// How long the server may keep the program waiting (MySQL). A statement whose answer does not come
// within the read limit, or that cannot be sent within the write limit, fails as a lost session.
struct ServerLimits {
    int readSeconds = 120;  // above the longest single statement a window runs
    int writeSeconds = 30;
    int connectSeconds = 8;
    int settleMs = 15000;   // how long a look-up after a cut waits for the cut session to be over
    // How long the server keeps a session that sends nothing (its wait_timeout): a workstation cut
    // off the network lets go of its transaction and its locks after this. Far above any pause the
    // program makes between two statements of a transaction; an idle window's next statement runs
    // on a new session.
    int idleSeconds = 180;
};

// One fetched row. Fields are found by column name without regard to case, or by position; a
// column that the row does not have (a name it lacks, a position of -1 or past its end) reads as
// empty text. Readers of many rows find the positions once per query (ColumnPositions) instead of
// looking a name up in every row.
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const QHash<QString, int>> index, QVector<QVariant> values)
        : index_(std::move(index)), values_(std::move(values)) {}
    // A row of the given values by column name (a dialog's boxes), read as a stored row is.
    static Row fromValues(const QVariantMap& values);

    bool has(const QString& column) const;
    // The position of a column of this row's query, -1 when it has none of that name.
    int position(const QString& column) const;

    QVariant value(const QString& column) const;
    QString text(const QString& column) const;      // dates as "yyyy-MM-dd HH:mm:ss", NULL as ""
    double number(const QString& column) const;     // the leading number of the text
    QDateTime dateTime(const QString& column) const; // invalid when empty or unreadable
    QDate date(const QString& column) const;

    QVariant value(int column) const;
    QString text(int column) const;
    double number(int column) const;
    QDateTime dateTime(int column) const;
    QDate date(int column) const;
    int size() const { return values_.size(); }

    // How every reader takes a date from a stored value: the engine's typed value (MySQL), or the
    // text "yyyy-MM-dd HH:mm:ss" (SQLite), "yyyy-MM-ddTHH:mm:ss", other ISO forms, or a day
    // "yyyy-MM-dd" with or without more after it. Invalid when empty or unreadable.
    static QDateTime dateTimeOf(const QVariant& stored);
    static QDate dateOf(const QVariant& stored);

private:
    friend class ColumnPositions;
    friend class Db;
    std::shared_ptr<const QHash<QString, int>> index_;
    QVector<QVariant> values_;
};

// The positions of named columns in the rows of a query, found once for all its rows:
//
//     ColumnPositions at({"Kode", "Nama"});
//     for (const Row& r : rows) { const auto& c = at.of(r); list << r.text(c[0]) + r.text(c[1]); }
//
// A name the query lacks has position -1 (reads as empty text). The positions are found again
// only when a row of another query comes.
class ColumnPositions {
public:
    explicit ColumnPositions(QStringList names);
    const QVector<int>& of(const Row& row);

private:
    QStringList names_;
    std::shared_ptr<const QHash<QString, int>> index_;
    QVector<int> positions_;
};

using Rows = QVector<Row>;

class Db {
public:
    explicit Db(const QString& connectionName = QStringLiteral("tirtakas"));
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // The process-wide connection that every form uses.
    static Db& main();

    // Makes sure the connection is open on `target`: reopens only when it is closed or the target
    // changed (reopening would invalidate what other forms hold). Throws DbError.
    void open(const DbTarget& target);
    void close();
    bool isOpen() const;
    // MySQL, outside a transaction: a session known to be gone (a statement found the server had
    // dropped it, or a reopen failed and left the connection closed) is opened again on the same
    // target; a live-looking one is tried with a statement that changes nothing, so that a session
    // the server dropped unnoticed is replaced before an action's first write. True when it was
    // reopened. Throws DbError when the server cannot be reached. A window's action calls it first
    // (one round trip per action). Every statement also reopens a session known to be gone; one that
    // the server dropped unnoticed is found by the statement that fails on it: a read then runs once
    // more on a new session, a write is reported failed and the next statement opens a new session.
    bool reconnectIfDropped();
    const DbTarget& target() const { return target_; }
    Engine engine() const { return target_.engine; }
    bool isMySql() const { return target_.engine == Engine::MySql; }

    // The statements: a statement with parameters whose columns are named is prepared at its first
    // run and kept for the next run of the same text, its columns' names found once. A read whose
    // columns follow its table's (any `*` in its text) is prepared anew at every run, so that it
    // shows a column another workstation has added since; so is a statement without parameters. A
    // look-up that runs often (at each change of a box) names its columns.
    Rows query(const QString& sql, const QVariantList& params = {});
    // Walks the rows of a read forward once without keeping them (a sum over many rows): `visit`
    // sees each row in turn, a Row valid only during the call, and runs no statement of its own on
    // this connection.
    void forEachRow(const QString& sql, const QVariantList& params, const std::function<void(const Row&)>& visit);
    std::optional<Row> first(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // The first column of the first row as Row::text() reads it, without making the row; none when
    // there is no row.
    std::optional<QString> firstText(const QString& sql, const QVariantList& params = {});
    // Runs a statement; returns the number of rows it changed.
    int exec(const QString& sql, const QVariantList& params = {});
    // Runs a statement and reports failure instead of throwing (the schema passes expect some to fail).
    bool tryExec(const QString& sql, QString* error = nullptr);

    bool inTransaction() const { return transactionDepth_ > 0; }
    // Serialises a counter between connections for the rest of the current transaction (MySQL: the
    // row of `name` in the lock table, locked until the transaction ends; SQLite: BEGIN IMMEDIATE
    // already does). A row held elsewhere is waited for as any row lock is, then refused with
    // kNumberingBusyReason as the reason and the lock-wait code.
    void lockForTransaction(const QString& name);

    QSqlDatabase handle() const;
    QString connectionName() const { return name_; }

    // MySQL: the session open now, as noted when it opened (unknown on SQLite or while closed).
    const SessionOnServer& session() const { return session_; }
    // MySQL: makes sure that `cut`, a session this connection had before, is over on the server, so
    // that its transaction has ended (a COMMIT still running finishes first; an open transaction is
    // rolled back and its row locks go with it). Ends it with KILL unless the server has started again
    // since it was noted (then it is over and its id may name another workstation's session), and
    // waits until it has left the process list, for the settle limit at most. False when it is still
    // there then; throws DbError when the server cannot be reached. True at once on SQLite.
    bool endSession(const SessionOnServer& cut);

    // The limits every connection opened after the call uses (tests give short ones).
    static void setServerLimits(const ServerLimits& limits);
    static const ServerLimits& serverLimits();

    // For fault tests: runs right before each COMMIT goes to the database (a test cuts the session
    // there). Empty: nothing runs.
    static void setBeforeCommitHook(std::function<void(Db&)> hook);
    // SQLite: whether the file at the path is still the file that was opened (not replaced, moved
    // away or deleted since). Every commit checks it first, and so does every failed statement (with
    // the rollback journal a write inside the transaction is the first to fail).
    bool sameFileAsOpened() const;

    // Binding form of a date and time, the same on both engines.
    static QString isoText(const QDateTime& moment);
    static QString isoText(const QDate& day);

    // Opens, commits or rolls back one transaction; a guard inside another guard joins it. A joined
    // guard that ends without commit() (a failure or a refusal inside a composed posting) marks the
    // transaction rollback-only: the outer commit() then rolls back and throws DbError.
    class Transaction {
    public:
        explicit Transaction(Db& db);
        ~Transaction();
        void commit();
        // Ends the guard without committing: the outer guard rolls back now, a joined one marks the
        // transaction rollback-only.
        void abandon();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    private:
        Db& db_;
        bool outer_ = false;
        bool done_ = false;
    };

private:
    void begin();
    void finish(bool commit);
    void forgetLocks();
    // MySQL: sends KILL for `cut`, a session this connection had before, unless it is over already
    // (the server started again since, or its start is not known) or it is the one open now.
    enum class SessionEnd { Over, ThisOne, Killed };
    SessionEnd killSession(const SessionOnServer& cut);
    // MySQL, on a session just opened: ends the session that was found lost before it (killSession).
    void endLostSession();
    void prepareSession();
    // MySQL: the moment the server started, in seconds since the epoch (0 when it cannot be told).
    qint64 serverStart();
    // A statement kept prepared for its SQL text, with its result's columns by name (lower case) and
    // their count once it has run: they are named in its text, so they stay what they were.
    struct KeptStatement {
        explicit KeptStatement(const QSqlDatabase& connection) : query(connection) {}
        QSqlQuery query;
        std::shared_ptr<const QHash<QString, int>> columns;
        int width = 0;
    };
    // The statement one call runs: its own, run directly, or one kept prepared (held while it runs).
    struct Running {
        std::optional<QSqlQuery> direct;
        std::shared_ptr<KeptStatement> kept;
    };
    // The statement prepared for `sql` on this connection, prepared now.
    std::shared_ptr<KeptStatement> keep(const QString& sql);
    // Runs `sql` with `params`: a prepared and kept statement when it has parameters and names its
    // columns.
    QSqlQuery& run(const QString& sql, const QVariantList& params, Running& running);
    QSqlQuery& runOnce(const QString& sql, const QVariantList& params, Running& running);
    // The columns of the result `q` that `running` gave, by name in lower case, and their count in
    // `width`: a kept statement's are found at its first run only.
    static std::shared_ptr<const QHash<QString, int>> resultColumns(QSqlQuery& q, const Running& running, int& width);
    void followSchemaChanges();
    // SQLite, once the file at the path is no longer the one opened: rolls back, opens the file at
    // the path afresh when there is one, and throws DbError saying so.
    [[noreturn]] void failOnReplacedFile();
    // Opens the driver's connection on `target` (open() then prepares its session).
    void connect(const DbTarget& target);
    // Lets the driver's connection go; what the connection should stay open on is kept.
    void dropConnection();
    // Opens a new session on the target of a session that was lost (throws DbError when it cannot).
    void reopenLostSession();
    // Whether the next statement needs a new session first (MySQL: the session was lost, or a failed
    // reopen left the connection closed while it should stay open).
    bool needsReopen() const;

    QString name_;
    DbTarget target_;
    bool open_ = false;
    // MySQL: the connection should stay open on `target_` (it was opened there and not closed since).
    bool keepOpen_ = false;
    // MySQL: a statement found the session gone; the next statement outside a transaction reopens.
    bool sessionLost_ = false;
    int reopens_ = 0;  // sessions opened again since the connection was made
    // MySQL: the last session found lost and the target it was on, until a new session has ended it.
    SessionOnServer lostSession_;
    DbTarget lostOn_;
    SessionOnServer session_;
    int transactionDepth_ = 0;
    QStringList heldLocks_;
    // True once a part of the open transaction failed or refused: it can only be rolled back.
    bool rollbackOnly_ = false;
    bool leavingReplacedFile_ = false;  // SQLite: failOnReplacedFile() is running
    // SQLite: the device and inode of the file when it was opened.
    quint64 fileDevice_ = 0, fileInode_ = 0;
    QByteArray filePath_;  // the file's absolute path, as the file system spells it
    // Prepared statements by SQL text, kept while the connection stays open on one target.
    QHash<QString, std::shared_ptr<KeptStatement>> statements_;
    // SQLite: the schema cookie when this connection last read it (-1: not read since it opened).
    qint64 schemaVersion_ = -1;
    std::unique_ptr<QSqlQuery> schemaCookie_;
    // SQLite: the file's data version when the tables were last known as they are (the cookie read,
    // or this connection's own transaction committed); none when not known.
    std::optional<quint32> followedDataVersion_;
    // SQLite: the library's connection under the open one (null while none is open), and the data
    // version of its main file: it changes with every change to the file that the connection has
    // seen (another connection's change is seen once a transaction of this one has begun).
    sqlite3* sqlite_ = nullptr;
    std::optional<quint32> dataVersion() const;
};

// The file-system type (statfs's f_type) of the folder that holds `path`; 0 when it cannot be told.
using FileSystemProbe = std::function<long(const QString& path)>;
// Replaces the probe (tests give a network file-system type); an empty probe restores statfs.
void setFileSystemProbe(FileSystemProbe probe);
// Whether the database file lies on a network file system (NFS, SMB/CIFS, sshfs and other FUSE
// mounts, ...): there the file is opened with the rollback journal instead of WAL, which needs every
// process on one host.
bool onNetworkFileSystem(const QString& path);

// A SQL text with the table name in its canonical spelling, double-quoted: quoted("bayarhutang")
// gives "\"BayarHutang\"". Unknown names are refused (DbError).
QString quotedTable(const QString& name);
// An identifier in double quotes (both engines read double quotes as identifier quotes).
QString quoteIdentifier(const QString& name);

}  // namespace tk
