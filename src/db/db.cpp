#include "db/db.h"

#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/sqlitenative.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>

#include <cstdlib>
#include <utility>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace tk {

// How long a statement waits for a file that another connection holds.
constexpr int kBusyTimeoutMs = 15000;

// ---------------------------------------------------------------------------------------------
// DbTarget, DbError

bool DbTarget::operator==(const DbTarget& o) const {
    if (engine != o.engine)
        return false;
    if (engine == Engine::Sqlite)
        return QFileInfo(path).absoluteFilePath() == QFileInfo(o.path).absoluteFilePath();
    return host == o.host && port == o.port && user == o.user && password == o.password &&
           database == o.database && socket == o.socket;
}

DbTarget DbTarget::sqlite(const QString& path, bool create) {
    DbTarget t;
    t.engine = Engine::Sqlite;
    t.path = path;
    t.createFile = create;
    return t;
}

// ---------------------------------------------------------------------------------------------
// Row

// A field of the row without copying it; an invalid value outside the row.
static const QVariant& field(const QVector<QVariant>& values, int column) {
    static const QVariant none;
    return column >= 0 && column < values.size() ? values.at(column) : none;
}

Row Row::fromValues(const QVariantMap& values) {
    auto index = std::make_shared<QHash<QString, int>>();
    QVector<QVariant> cells;
    cells.reserve(values.size());
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        index->insert(it.key().toLower(), int(cells.size()));
        cells.append(it.value());
    }
    return Row(std::move(index), std::move(cells));
}

bool Row::has(const QString& column) const { return position(column) >= 0; }

int Row::position(const QString& column) const {
    if (!index_)
        return -1;
    const auto it = index_->constFind(column.toLower());
    return it == index_->cend() ? -1 : *it;
}

QVariant Row::value(const QString& column) const { return value(position(column)); }

QVariant Row::value(int column) const { return field(values_, column); }

static QString variantText(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return QString();
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::QDateTime:
        return Db::isoText(v.toDateTime());
    case QMetaType::QDate:
        return Db::isoText(v.toDate());
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    case QMetaType::Double:
        return plainNumber(v.toDouble());
    default:
        return v.toString();
    }
}

// A number column read by an engine that gives numbers keeps its value; text takes its leading number.
static double variantNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toDouble();
    default:
        return leadingNumber(variantText(v));
    }
}

// The day and time of a stored text "yyyy-MM-dd HH:mm:ss" (or with "T" between them), or of a
// day "yyyy-MM-dd", read digit by digit: a date parser with a format asks the C library for the
// time zone on every cell. False (nothing set) for any other text or an impossible day or time.
static bool storedParts(const QString& s, QDate& day, QTime& time) {
    const int n = int(s.size());
    if (n != 10 && n != 19)
        return false;
    auto digits = [&s](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = s.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    if (s.at(4) != u'-' || s.at(7) != u'-')
        return false;
    const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    if (y < 0 || m < 0 || d < 0 || !QDate::isValid(y, m, d))
        return false;
    if (n == 19) {
        if ((s.at(10) != u' ' && s.at(10) != u'T') || s.at(13) != u':' || s.at(16) != u':')
            return false;
        const int h = digits(11, 2), mi = digits(14, 2), sec = digits(17, 2);
        if (h < 0 || mi < 0 || sec < 0 || !QTime::isValid(h, mi, sec))
            return false;
        time = QTime(h, mi, sec);
    } else {
        time = QTime();
    }
    day = QDate(y, m, d);
    return true;
}

static QDateTime variantDateTime(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return {};
    QDate day;
    QTime time;
    if (storedParts(s, day, time))
        return time.isValid() ? QDateTime(day, time) : day.startOfDay();
    QDateTime d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid())
        d = QDateTime::fromString(s, Qt::ISODate);
    if (!d.isValid()) {
        const QDate day = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
        if (day.isValid())
            d = day.startOfDay();
    }
    return d;
}

QString Row::text(const QString& column) const { return text(position(column)); }
QString Row::text(int column) const { return variantText(field(values_, column)); }
double Row::number(const QString& column) const { return number(position(column)); }
double Row::number(int column) const { return variantNumber(field(values_, column)); }
QDateTime Row::dateTime(const QString& column) const { return dateTime(position(column)); }
QDateTime Row::dateTime(int column) const { return variantDateTime(field(values_, column)); }
QDate Row::date(const QString& column) const { return date(position(column)); }
QDate Row::date(int column) const { return dateOf(field(values_, column)); }

QDateTime Row::dateTimeOf(const QVariant& stored) { return variantDateTime(stored); }

QDate Row::dateOf(const QVariant& stored) {
    switch (stored.typeId()) {
    case QMetaType::QDateTime:
        return stored.toDateTime().date();
    case QMetaType::QDate:
        return stored.toDate();
    case QMetaType::QString: {
        // The stored text's day without making a date and time of it.
        QDate day;
        QTime time;
        if (storedParts(stored.toString().trimmed(), day, time))
            return day;
        break;
    }
    default:
        break;
    }
    return variantDateTime(stored).date();
}

ColumnPositions::ColumnPositions(QStringList names) : names_(std::move(names)), positions_(names_.size(), -1) {}

const QVector<int>& ColumnPositions::of(const Row& row) {
    if (row.index_ != index_) {
        index_ = row.index_;
        for (int i = 0; i < names_.size(); ++i)
            positions_[i] = row.position(names_.at(i));
    }
    return positions_;
}

// ---------------------------------------------------------------------------------------------
// The file system of a database file

namespace {

FileSystemProbe& fileSystemProbe() {
    static FileSystemProbe probe;
    return probe;
}

long statfsType(const QString& path) {
    struct statfs fs {};
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::statfs(folder.constData(), &fs) == 0 ? static_cast<long>(fs.f_type) : 0;
}

bool fileIdentity(const QByteArray& path, quint64* device, quint64* inode) {
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return false;
    *device = static_cast<quint64>(st.st_dev);
    *inode = static_cast<quint64>(st.st_ino);
    return true;
}

}  // namespace

void setFileSystemProbe(FileSystemProbe probe) { fileSystemProbe() = std::move(probe); }

bool onNetworkFileSystem(const QString& path) {
    const long type = fileSystemProbe() ? fileSystemProbe()(path) : statfsType(path);
    switch (static_cast<unsigned long>(type) & 0xFFFFFFFFul) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x65735546:  // FUSE (sshfs and others)
    case 0x564C:      // NCP
    case 0x73757245:  // CODA
    case 0x5346414F:  // AFS
    case 0x6B414653:  // kAFS
    case 0x01021997:  // 9P
    case 0x00C36400:  // CEPH
    case 0x47504653:  // GPFS
    case 0x013111A8:  // IBRIX
    case 0x7461636F:  // OCFS2
    case 0x01161970:  // GFS2
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Db

Db::Db(const QString& connectionName) : name_(connectionName) {}

Db::~Db() {
    close();
}

Db& Db::main() {
    // Never destroyed: Qt's own connection registry is gone by the time static objects end.
    static Db* instance = new Db(QStringLiteral("tirtakas"));
    return *instance;
}

QString Db::isoText(const QDateTime& moment) {
    return moment.isValid() ? moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QString Db::isoText(const QDate& day) {
    return day.isValid() ? day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00") : QString();
}

QSqlDatabase Db::handle() const { return QSqlDatabase::database(name_, false); }

bool Db::isOpen() const { return open_ && handle().isOpen(); }

void Db::close() {
    dropConnection();
    keepOpen_ = false;
}

void Db::dropConnection() {
    // Kept statements belong to the connection that prepared them: they go before it does.
    statements_.clear();
    schemaCookie_.reset();
    schemaVersion_ = -1;
    followedDataVersion_.reset();
    sqlite_ = nullptr;
    if (QSqlDatabase::contains(name_)) {
        {
            QSqlDatabase d = QSqlDatabase::database(name_, false);
            if (d.isOpen())
                d.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    open_ = false;
    session_ = {};
    sessionLost_ = false;
    transactionDepth_ = 0;
    heldLocks_.clear();
}

void Db::open(const DbTarget& target) {
    if (isOpen() && target == target_)
        return;
    if (inTransaction())
        throw DbError(QStringLiteral("Koneksi tidak bisa diganti di tengah transaksi"));
    // Opening again where the connection should stay open (a lost session) keeps that wish when it
    // fails, so that the next statement tries once more; a new target is wished for once it opens.
    const bool reopening = keepOpen_ && target == target_;
    close();
    keepOpen_ = reopening;
    target_ = target;
    // SQLite: changing the journal (the file's own, or the one a network folder needs) takes the file
    // to itself, and SQLite does not wait for that: two workstations opening it at once would each
    // hold the other off. The one refused lets go of the file for a moment and opens it again, for as
    // long as a statement waits for a busy file.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        connect(target);
        try {
            prepareSession();
            keepOpen_ = target.engine == Engine::MySql;
            if (keepOpen_)
                endLostSession();
            return;
        } catch (const DbError& e) {
            dropConnection();
            const bool busy = e.reason().contains(QLatin1String("locked"), Qt::CaseInsensitive) ||
                              e.reason().contains(QLatin1String("busy"), Qt::CaseInsensitive);
            if (target.engine != Engine::Sqlite || !busy || waited.elapsed() > kBusyTimeoutMs)
                throw;
            QThread::msleep(20 + QRandomGenerator::global()->bounded(100));
        }
    }
}

void Db::connect(const DbTarget& target) {
    if (target.engine == Engine::Sqlite) {
        if (target.path.trimmed().isEmpty())
            throw DbError(QStringLiteral("Lokasi database belum ditentukan"));
        const QFileInfo info(target.path);
        if (info.exists() && !info.isFile())
            throw DbError(QStringLiteral("Lokasi database bukan sebuah file"), target.path);
        if (!info.exists() && !target.createFile)
            throw DbError(QStringLiteral("File database tidak ditemukan"), target.path);
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
        url.setQuery(target.createFile ? QStringLiteral("mode=rwc") : QStringLiteral("mode=rw"));
        d.setDatabaseName(url.toString(QUrl::FullyEncoded));
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        if (!d.open()) {
            const QString reason = d.lastError().text();
            close();
            throw DbError(QStringLiteral("Database tidak bisa dibuka"), reason);
        }
        sqlite_ = sqliteOf(d);
        filePath_ = QFile::encodeName(info.absoluteFilePath());
        if (!fileIdentity(filePath_, &fileDevice_, &fileInode_)) {
            close();
            throw DbError(QStringLiteral("File database tidak ditemukan"), target.path);
        }
    } else {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name_);
        d.setHostName(target.host);
        d.setPort(target.port);
        d.setUserName(target.user);
        d.setPassword(target.password);
        d.setDatabaseName(target.database);
        // A server that stops answering (a dropped network sends no reset) fails the statement as a
        // lost session within the limits instead of freezing the window.
        const ServerLimits& limits = serverLimits();
        QStringList options{QStringLiteral("CLIENT_FOUND_ROWS=1"), QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(limits.connectSeconds),
                            QStringLiteral("MYSQL_OPT_READ_TIMEOUT=%1").arg(limits.readSeconds),
                            QStringLiteral("MYSQL_OPT_WRITE_TIMEOUT=%1").arg(limits.writeSeconds)};
        if (!target.socket.isEmpty())
            options << QStringLiteral("UNIX_SOCKET=") + target.socket;
        d.setConnectOptions(options.join(u';'));
        if (!d.open()) {
            const QString reason = d.lastError().text();
            dropConnection();
            throw DbError(QStringLiteral("Koneksi ke server database gagal"), reason);
        }
    }
    open_ = true;
}

bool Db::reconnectIfDropped() {
    if (target_.engine != Engine::MySql || inTransaction() || !keepOpen_)
        return false;
    if (needsReopen()) {
        reopenLostSession();
        return true;
    }
    // A session that the server dropped unnoticed is found by a statement that changes nothing,
    // which runs once more on a new session (see run()).
    const int before = reopens_;
    exec(QStringLiteral("DO 1"));
    return reopens_ != before;
}

bool Db::needsReopen() const {
    return target_.engine == Engine::MySql && keepOpen_ && (sessionLost_ || !isOpen());
}

void Db::reopenLostSession() {
    ++reopens_;
    const DbTarget target = target_;
    dropConnection();
    open(target);
}

void Db::endLostSession() {
    // Noted when it was lost, and kept while the server could not be reached again.
    const SessionOnServer lost = std::exchange(lostSession_, SessionOnServer{});
    const DbTarget on = std::exchange(lostOn_, DbTarget{});
    if (!lost.known() || on.host != target_.host || on.port != target_.port || on.socket != target_.socket)
        return;
    // The lost session may still be there on the server (a network that went silent sends no
    // close): it ends now, and whatever it held with it, instead of when the server gives up on it.
    try {
        killSession(lost);
    } catch (const DbError&) {
        // It ends with the server's idle limit in any case.
    }
}

namespace {
std::function<void(Db&)>& beforeCommitHook() {
    static std::function<void(Db&)> hook;
    return hook;
}
}  // namespace

void Db::setBeforeCommitHook(std::function<void(Db&)> hook) { beforeCommitHook() = std::move(hook); }

namespace {
ServerLimits& limitsInUse() {
    static ServerLimits limits;
    return limits;
}

// The server's start moment as two readings may give it: UNIX_TIMESTAMP() and Uptime tick apart.
bool sameServerStart(qint64 a, qint64 b) { return std::abs(a - b) <= 2; }
}  // namespace

void Db::setServerLimits(const ServerLimits& limits) { limitsInUse() = limits; }

const ServerLimits& Db::serverLimits() { return limitsInUse(); }

qint64 Db::serverStart() {
    // SHOW works on MariaDB and on MySQL servers that keep the status out of information_schema.
    const auto uptime = first(QStringLiteral("SHOW GLOBAL STATUS LIKE 'Uptime'"));
    const QVariant now = scalar(QStringLiteral("SELECT UNIX_TIMESTAMP()"));
    return uptime && now.isValid() ? now.toLongLong() - uptime->value(1).toLongLong() : 0;
}

Db::SessionEnd Db::killSession(const SessionOnServer& cut) {
    // A session whose server start is not known is left alone (after a restart its id may be
    // another workstation's).
    if (target_.engine != Engine::MySql || !cut.known() || cut.serverStart == 0)
        return SessionEnd::Over;
    // Started again since: every session of before is gone, and the id may be another's now.
    if (!sameServerStart(serverStart(), cut.serverStart))
        return SessionEnd::Over;
    if (cut.id == session_.id)
        return SessionEnd::ThisOne;
    // Unknown id (1094): it has ended already.
    tryExec(QStringLiteral("KILL ") + QString::number(cut.id));
    return SessionEnd::Killed;
}

bool Db::endSession(const SessionOnServer& cut) {
    switch (killSession(cut)) {
    case SessionEnd::Over:
        return true;
    case SessionEnd::ThisOne:
        return false;  // not a session of before: this one
    case SessionEnd::Killed:
        break;
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ?"), {cut.id}).toInt() == 0)
            return true;
        if (waited.elapsed() > serverLimits().settleMs)
            return false;
        QThread::msleep(50);
    }
}

void Db::prepareSession() {
    if (target_.engine == Engine::Sqlite) {
        // Reading the catalogue proves that the file is an SQLite database at all. WAL needs every
        // process on one host; a file on a network file system keeps the rollback journal.
        query(onNetworkFileSystem(target_.path) ? QStringLiteral("PRAGMA journal_mode=DELETE")
                                                : QStringLiteral("PRAGMA journal_mode=WAL"));
        exec(QStringLiteral("PRAGMA synchronous=FULL"));
        scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (!installNumberFunctions(*this))
            throw DbError(QStringLiteral("Database tidak bisa dibuka"), QStringLiteral("fungsi angka SQLite tidak dapat dipasang"));
    } else {
        exec(QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_general_ci"));
        // Strict mode: a text or number that does not fit is refused, never cut and reported saved.
        exec(QStringLiteral("SET SESSION sql_mode = TRIM(BOTH ',' FROM CONCAT(@@SESSION.sql_mode, "
                            "',ANSI_QUOTES,PIPES_AS_CONCAT,STRICT_TRANS_TABLES,STRICT_ALL_TABLES'))"));
        // A row another workstation holds is waited for seconds, not the server's 50 (twice, with the
        // posting's second try), on a window that cannot be used meanwhile.
        exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 10"));
        exec(QStringLiteral("SET SESSION wait_timeout = %1").arg(serverLimits().idleSeconds));
        // Noted for a look-up after a cut: which session this is, on which run of the server.
        const auto row = first(QStringLiteral("SELECT CONNECTION_ID()"));
        session_ = {row ? row->value(0).toLongLong() : 0, serverStart()};
    }
}

namespace {

QVariant bindable(const QVariant& v) {
    // An empty date is NULL on both engines (MySQL refuses '' in a DATETIME column).
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime().isValid() ? QVariant(Db::isoText(v.toDateTime())) : QVariant();
    case QMetaType::QDate:
        return v.toDate().isValid() ? QVariant(Db::isoText(v.toDate())) : QVariant();
    default:
        return v;
    }
}

}  // namespace

namespace {

// Whether a kept statement could go stale: its result's columns follow the table's ("SELECT *"), and
// a column added since it was prepared (by the column pass here or on another workstation) would
// change its shape under the driver, which keeps the shape it saw when it prepared.
bool shapeFollowsTable(const QString& sql) { return sql.contains(QLatin1Char('*')); }

// Whether the statement begins with one of `words` (in any letter case).
bool beginsWith(const QString& sql, std::initializer_list<const char16_t*> words) {
    const QStringView s = QStringView(sql).trimmed();
    for (const char16_t* word : words)
        if (s.startsWith(QStringView(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// BEGIN, COMMIT, ROLLBACK: they read no table (begin() follows the tables once BEGIN has run).
bool controlsTransaction(const QString& sql) { return beginsWith(sql, {u"BEGIN", u"COMMIT", u"ROLLBACK"}); }

// COMMIT and ROLLBACK belong to the session that opened the transaction: never run on a new one.
bool endsTransaction(const QString& sql) { return beginsWith(sql, {u"COMMIT", u"ROLLBACK"}); }

// Statements that change nothing stored, which may run once more on a new session when the old one
// was found gone; the start of a transaction, which has done nothing yet, is one of them.
bool rerunnable(const QString& sql) {
    return beginsWith(sql, {u"SELECT", u"SHOW", u"DO ", u"START TRANSACTION", u"BEGIN"});
}

// The database's number of a failed statement's error (0 when it gave none).
int errorCode(const QSqlError& error) { return error.nativeErrorCode().toInt(); }

// Statements that change tables: every kept statement is let go after one.
bool changesTables(const QString& sql) { return beginsWith(sql, {u"ALTER ", u"CREATE ", u"DROP "}); }

}  // namespace

// A statement with parameters is prepared once and kept for the next call with the same SQL text;
// one without runs directly (a transaction's BEGIN and COMMIT, the schema passes' statements), and
// so does one whose columns follow its table's.
std::shared_ptr<Db::KeptStatement> Db::keep(const QString& sql) {
    // SQL texts made up on the fly could fill the server's statement table: a full cache starts again.
    if (statements_.size() >= 256)
        statements_.clear();
    auto kept = std::make_shared<KeptStatement>(handle());
    QSqlQuery& q = kept->query;
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DbError(QStringLiteral("Perintah database gagal"), q.lastError().text(), errorCode(q.lastError()));
    statements_.insert(sql, kept);
    return kept;
}

std::optional<quint32> Db::dataVersion() const {
    unsigned int version = 0;
    if (!sqlite_ || sqlite3_file_control(sqlite_, "main", SQLITE_FCNTL_DATA_VERSION, &version) != SQLITE_OK)
        return std::nullopt;
    return version;
}

// SQLite: a statement prepared after another connection changed a table, before this one has read
// the file since, is compiled against the tables as they were; the driver then sizes its row for the
// old columns and overruns it when SQLite recompiles the statement at its first step. Reading the
// schema cookie first, and reloading the tables when it moved, keeps every statement on the tables
// as they are (inside a transaction no other connection can change them).
void Db::followSchemaChanges() {
    followedDataVersion_.reset();  // known again once the cookie is read
    if (!schemaCookie_) {
        schemaCookie_ = std::make_unique<QSqlQuery>(handle());
        schemaCookie_->setForwardOnly(true);
        if (!schemaCookie_->prepare(QStringLiteral("PRAGMA schema_version"))) {
            schemaCookie_.reset();
            return;
        }
    }
    QSqlQuery& cookie = *schemaCookie_;
    if (!cookie.exec() || !cookie.next())
        return;
    const qint64 version = cookie.value(0).toLongLong();
    cookie.finish();
    followedDataVersion_ = dataVersion();
    if (version == schemaVersion_)
        return;
    if (schemaVersion_ >= 0) {
        statements_.clear();
        QSqlQuery reload(handle());
        reload.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    }
    schemaVersion_ = version;
}

QSqlQuery& Db::run(const QString& sql, const QVariantList& params, Running& running) {
    if (needsReopen()) {
        // The session is gone: a new one outside a transaction; inside one its work is lost already.
        if (inTransaction() || endsTransaction(sql))
            throw DbError(QStringLiteral("Koneksi ke server database terputus"),
                          QStringLiteral("transaksi tidak disimpan"));
        reopenLostSession();
    }
    if (!isOpen())
        throw DbError(QStringLiteral("Database belum terhubung"));
    try {
        return runOnce(sql, params, running);
    } catch (const DbError& e) {
        // The failed statement is let go before the connection may be.
        running = {};
        // With the rollback journal, a write to a file replaced or deleted since it was opened fails
        // at once (SQLite finds it read-only): told as at the commit of the write-ahead log.
        if (target_.engine == Engine::Sqlite && !leavingReplacedFile_ && !sameFileAsOpened())
            failOnReplacedFile();
        if (target_.engine != Engine::MySql || !e.sessionGone())
            throw;
        // Left to be reopened by the next statement; a read runs once more on a new session now.
        sessionLost_ = true;
        if (session_.known()) {
            lostSession_ = session_;
            lostOn_ = target_;
        }
        if (inTransaction() || !rerunnable(sql))
            throw;
        reopenLostSession();
        return runOnce(sql, params, running);
    }
}

QSqlQuery& Db::runOnce(const QString& sql, const QVariantList& params, Running& running) {
    // Only statements with parameters whose columns are named are kept.
    std::shared_ptr<KeptStatement> kept;
    if (!params.isEmpty())
        kept = statements_.value(sql);
    if (changesTables(sql)) {
        statements_.clear();
        kept.reset();
    } else if (!kept && target_.engine == Engine::Sqlite && transactionDepth_ == 0 && !controlsTransaction(sql)) {
        // A statement kept from before needs no read of the cookie: SQLite checks at each run that it
        // was compiled on the tables the file has, and compiles it again before its first row when
        // not; its columns are named in its text, so its row keeps its width.
        followSchemaChanges();
    }
    if (!kept && (params.isEmpty() || shapeFollowsTable(sql))) {
        std::optional<QSqlQuery>& direct = running.direct;
        direct.emplace(handle());
        direct->setForwardOnly(true);
        const bool done = params.isEmpty() ? direct->exec(sql) : direct->prepare(sql);
        if (done && !params.isEmpty()) {
            for (int i = 0; i < params.size(); ++i)
                direct->bindValue(i, bindable(params.at(i)));
        }
        if (!done || (!params.isEmpty() && !direct->exec()))
            throw DbError(QStringLiteral("Perintah database gagal"), direct->lastError().text(),
                          errorCode(direct->lastError()));
        return *direct;
    }
    if (!kept)
        kept = keep(sql);
    running.kept = kept;
    QSqlQuery& q = kept->query;
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, bindable(params.at(i)));
    if (!q.exec()) {
        const QString reason = q.lastError().text();
        const int code = errorCode(q.lastError());
        q.finish();
        throw DbError(QStringLiteral("Perintah database gagal"), reason, code);
    }
    return q;
}

namespace {

// The positions of a query's columns by their names in lower case.
std::shared_ptr<const QHash<QString, int>> columnIndex(const QSqlRecord& rec) {
    auto index = std::make_shared<QHash<QString, int>>();
    for (int i = 0; i < rec.count(); ++i)
        index->insert(rec.fieldName(i).toLower(), i);
    return index;
}

}  // namespace

std::shared_ptr<const QHash<QString, int>> Db::resultColumns(QSqlQuery& q, const Running& running, int& width) {
    KeptStatement* kept = running.kept.get();
    if (kept && kept->columns) {
        width = kept->width;
        return kept->columns;
    }
    const QSqlRecord rec = q.record();
    auto index = columnIndex(rec);
    width = int(rec.count());
    if (kept) {
        kept->columns = index;
        kept->width = width;
    }
    return index;
}

Rows Db::query(const QString& sql, const QVariantList& params) {
    Rows rows;
    Running running;
    QSqlQuery& q = run(sql, params, running);
    int n = 0;
    const auto index = resultColumns(q, running, n);
    if (q.driver()->hasFeature(QSqlDriver::QuerySize) && q.size() > 0)
        rows.reserve(q.size());
    while (q.next()) {
        QVector<QVariant> values(n);
        for (int i = 0; i < n; ++i)
            values[i] = q.value(i);
        rows.append(Row(index, std::move(values)));
    }
    q.finish();
    return rows;
}

void Db::forEachRow(const QString& sql, const QVariantList& params, const std::function<void(const Row&)>& visit) {
    Running running;
    QSqlQuery& q = run(sql, params, running);
    // The statement is let go however the walk ends (a visit that throws included).
    struct Finish {
        QSqlQuery& q;
        ~Finish() { q.finish(); }
    } finish{q};
    int n = 0;
    auto index = resultColumns(q, running, n);
    Row row(std::move(index), QVector<QVariant>(n));
    while (q.next()) {
        for (int i = 0; i < n; ++i)
            row.values_[i] = q.value(i);
        visit(row);
    }
}

std::optional<Row> Db::first(const QString& sql, const QVariantList& params) {
    Rows rows = query(sql, params);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QVariant Db::scalar(const QString& sql, const QVariantList& params) {
    Running running;
    QSqlQuery& q = run(sql, params, running);
    QVariant v;
    if (q.next())
        v = q.value(0);
    q.finish();
    return v;
}

std::optional<QString> Db::firstText(const QString& sql, const QVariantList& params) {
    Running running;
    QSqlQuery& q = run(sql, params, running);
    std::optional<QString> text;
    if (q.next())
        text = variantText(q.value(0));
    q.finish();
    return text;
}

int Db::exec(const QString& sql, const QVariantList& params) {
    Running running;
    QSqlQuery& q = run(sql, params, running);
    const int n = q.numRowsAffected();
    q.finish();
    return n;
}

bool Db::tryExec(const QString& sql, QString* error) {
    try {
        exec(sql);
        return true;
    } catch (const DbError& e) {
        if (error)
            *error = e.reason();
        return false;
    }
}

void Db::begin() {
    if (transactionDepth_ == 0) {
        exec(target_.engine == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("START TRANSACTION"));
        rollbackOnly_ = false;
        // Once BEGIN has run, a change of another connection since the tables were last followed
        // shows in the file's data version; with none, the schema cookie needs no read.
        if (target_.engine == Engine::Sqlite && (!followedDataVersion_ || dataVersion() != followedDataVersion_))
            followSchemaChanges();
    }
    ++transactionDepth_;
}

void Db::finish(bool commit) {
    if (transactionDepth_ == 0)
        return;
    if (--transactionDepth_ > 0)
        return;
    const bool marked = rollbackOnly_;
    rollbackOnly_ = false;
    if (commit && marked) {
        tryExec(QStringLiteral("ROLLBACK"));
        forgetLocks();
        throw DbError(QStringLiteral("Transaksi dibatalkan"), QStringLiteral("sebagian posting gagal atau ditolak"));
    }
    if (commit && !sameFileAsOpened()) {
        // The file was replaced or deleted while open (a backup copied over it, a sync tool): a commit
        // would land in the old file, or its journal in the new one.
        failOnReplacedFile();
    }
    if (commit) {
        const SessionOnServer cutSession = session_;
        try {
            if (beforeCommitHook())
                beforeCommitHook()(*this);
            exec(QStringLiteral("COMMIT"));
            // The tables are as this transaction left them, which began on the tables as they were.
            if (target_.engine == Engine::Sqlite && followedDataVersion_)
                followedDataVersion_ = dataVersion();
        } catch (const DbError& e) {
            tryExec(QStringLiteral("ROLLBACK"));
            forgetLocks();
            // The COMMIT went out and its answer was lost with the session: it may have landed.
            if (e.sessionGone())
                throw CommitCut(QStringLiteral("Koneksi ke server database terputus saat menyimpan"), e.reason(),
                                e.code(), cutSession);
            throw;
        } catch (...) {
            tryExec(QStringLiteral("ROLLBACK"));
            forgetLocks();
            throw;
        }
    } else {
        tryExec(QStringLiteral("ROLLBACK"));
    }
    forgetLocks();
}

void Db::failOnReplacedFile() {
    // Nothing is kept; the file at the path is opened afresh for the next try.
    leavingReplacedFile_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{leavingReplacedFile_};
    tryExec(QStringLiteral("ROLLBACK"));
    forgetLocks();
    // The write-ahead log beside the path still holds this file's last commits; SQLite keeps it
    // when the file has moved, and whoever opens the new file next would apply it there. Its frames
    // go into the file they belong to and the log is emptied.
    tryExec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    DbTarget target = target_;
    target.createFile = false;  // a deleted file is not made anew
    close();
    const QString what = QStringLiteral("File database telah diganti atau dihapus sejak dibuka, data tidak disimpan. ");
    try {
        open(target);
    } catch (const DbError&) {
        // Nothing at the path can be opened (the file was deleted or moved away): the connection
        // stays closed until a database is chosen, and the operator is told how. All of it is the
        // message: a posting's failure keeps the message of an error without a reason.
        throw DbError(what + QStringLiteral("Database %1 tidak dapat dibuka lagi. Tutup program lalu jalankan "
                                            "kembali, kemudian pilih file database di form lokasi database")
                                 .arg(target.path));
    }
    throw DbError(what + QStringLiteral("Database dibuka ulang, silakan ulangi"));
}

bool Db::sameFileAsOpened() const {
    if (target_.engine != Engine::Sqlite || !open_)
        return true;
    quint64 device = 0, inode = 0;
    return fileIdentity(filePath_, &device, &inode) && device == fileDevice_ &&
           inode == fileInode_;
}

void rethrowAsNumberingBusy(const DbError& e) {
    if (e.lockWaitTimeout())
        throw DbError(QStringLiteral("Transaksi tidak dapat dilanjutkan"), kNumberingBusyReason, e.code());
    throw;
}

void Db::lockForTransaction(const QString& name) {
    if (!inTransaction())
        throw DbError(QStringLiteral("Penomoran harus berjalan di dalam transaksi"), name);
    if (target_.engine != Engine::MySql || heldLocks_.contains(name))
        return;
    // The lock row is made on first use and locked in one statement (an existing row is locked as it
    // stands); it is a row lock of the transaction, so its COMMIT or ROLLBACK on the server ends it,
    // also when this workstation is never heard from again.
    try {
        exec(QStringLiteral("INSERT INTO ") + quoteIdentifier(kPostingLockTable) +
                 QStringLiteral(" (\"Name\") VALUES (?) ON DUPLICATE KEY UPDATE \"Name\" = \"Name\""),
             {name.left(kPostingLockNameLength)});
    } catch (const DbError& e) {
        rethrowAsNumberingBusy(e);
    }
    heldLocks_ << name;
}

void Db::forgetLocks() {
    // Row locks: the transaction's end on the server has let them go.
    heldLocks_.clear();
}

Db::Transaction::Transaction(Db& db) : db_(db) {
    outer_ = !db.inTransaction();
    if (outer_)
        db_.begin();
}

Db::Transaction::~Transaction() {
    if (done_)
        return;
    abandon();
}

void Db::Transaction::abandon() {
    if (done_)
        return;
    done_ = true;
    if (!outer_) {
        if (db_.inTransaction())
            db_.rollbackOnly_ = true;
        return;
    }
    try {
        db_.finish(false);
    } catch (...) {
    }
}

void Db::Transaction::commit() {
    if (done_)
        return;
    done_ = true;
    if (outer_)
        db_.finish(true);
}

// ---------------------------------------------------------------------------------------------

QString quoteIdentifier(const QString& name) {
    QString n = name;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

QString quotedTable(const QString& name) {
    const QString canonical = canonicalTable(name);
    if (canonical.isEmpty())
        throw DbError(QStringLiteral("Tabel tidak dikenal"), name);
    return quoteIdentifier(canonical);
}

}  // namespace tk
