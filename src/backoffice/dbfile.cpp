#include "backoffice/dbfile.h"

#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/schema.h"
#include "db/sqlitenative.h"
#include "io/foldermarker.h"
#include "io/userfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>

namespace tk::backoffice {

namespace {

const QString kBackupFailed = QStringLiteral("Database gagal dibackup");
const QString kRestoreRefused = QStringLiteral("Database tidak di-Restore, database yang ada tidak diubah");
const QString kServerRoad = QStringLiteral("database di server MySQL dibackup dan di-restore dengan alat server itu sendiri");

// A read-only connection of its own to an SQLite file, closed and removed when it goes.
class FileConnection {
public:
    explicit FileConnection(const QString& path)
        : name_(QStringLiteral("tirtakas-file-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        d.setDatabaseName(path);
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!d.open())
            error_ = d.lastError().text();
    }
    ~FileConnection() {
        {
            QSqlDatabase d = QSqlDatabase::database(name_, false);
            d.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    QString error() const { return error_; }
    // Whether the statement that failed last found no room on the disk it wrote to.
    bool diskFull() const { return (code_ & 0xff) == SQLITE_FULL; }
    // Runs the statement; false with the reason on failure.
    bool run(QSqlQuery& q, const QString& sql, const QVariantList& params = {}) {
        q = QSqlQuery(QSqlDatabase::database(name_, false));
        if (!q.prepare(sql)) {
            failed(q.lastError());
            return false;
        }
        for (const QVariant& v : params)
            q.addBindValue(v);
        if (!q.exec()) {
            failed(q.lastError());
            return false;
        }
        return true;
    }

private:
    void failed(const QSqlError& e) {
        error_ = e.text();
        code_ = e.nativeErrorCode().toInt();
    }

    QString name_;
    QString error_;
    int code_ = 0;  // SQLite's result code of the failure
};

QString nowStamp(const QDateTime& moment) {
    return (moment.isValid() ? moment : QDateTime::currentDateTime()).toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

// A new empty owner-only file beside `path`, to be written and then renamed to `path`. Throws
// DatabaseFileError with `failure` as its message.
QString scratchBeside(const QString& path, const QString& failure) {
    const QString scratch = path + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128).left(12) +
                            QStringLiteral(".tmp");
    QString reason;
    if (!createOwnerOnlyFile(scratch, &reason))
        throw DatabaseFileError(failure, QStringLiteral("file sementara tidak dapat dibuat di %1: %2")
                                             .arg(QFileInfo(path).absolutePath(), reason));
    return scratch;
}

// Flushes the file's contents to the disk.
bool flushToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Renames `from` to `to`, replacing a file of that name at once (never leaving neither), and makes
// the new name last on the disk.
bool replaceFile(const QString& from, const QString& to, QString* reason) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    flushToDisk(QFileInfo(to).absolutePath());
    return true;
}

// The file system's reason why `folder` takes no `bytes` more, in brackets after a blank; empty when
// it takes them now.
QString refusalInBrackets(const QString& folder, qint64 bytes = 64 * 1024) {
    const QString refusal = writeRefusal(folder, bytes);
    return refusal.isEmpty() ? QString() : QStringLiteral(" (") + refusal + u')';
}

// What a copy into `folder` is told when its disk has no room left, with the file system's reason.
QString fullDiskReason(const QString& folder) {
    return QStringLiteral("disk tujuan penuh, tidak ada ruang tersisa di %1").arg(folder) + refusalInBrackets(folder);
}

// Why `path` is no file to read a database from, or an empty text: it does not exist, or it is not a
// plain file (a folder, a device, a pipe), which is never opened.
QString notAFileReason(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("file %1 tidak ada").arg(path);
    if (!info.isFile())
        return QStringLiteral("%1 bukan file biasa (folder, perangkat atau pipa), pilih file database").arg(path);
    return QString();
}

// Copies the file `from` into the new file `to`; the reason on failure, naming the side that failed:
// the chosen file that cannot be read, or the folder of `to` that takes no more of it (a full disk).
QString copyFile(const QString& from, const QString& to) {
    QFile in(from);
    const auto unreadable = [&] { return QStringLiteral("file %1 tidak dapat dibaca: %2").arg(from, in.errorString()); };
    if (!in.open(QIODevice::ReadOnly))
        return unreadable();
    // Written by the system's own calls, so that a write the disk refuses gives its own reason.
    const auto unwritten = [&](const QString& why) {
        return QStringLiteral("folder sementara program %1 tidak dapat menampung salinan file yang dipilih: %2")
            .arg(QFileInfo(to).absolutePath(), why);
    };
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0)
        return unwritten(QString::fromLocal8Bit(std::strerror(errno)));
    QString reason;
    for (;;) {
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty()) {
            if (in.error() != QFileDevice::NoError)
                reason = unreadable();
            break;
        }
        if (const QString why = writeWhole(out, block.constData(), block.size()); !why.isEmpty()) {
            reason = unwritten(why);
            break;
        }
    }
    if (::close(out) != 0 && reason.isEmpty() && errno != EINTR)
        reason = unwritten(QString::fromLocal8Bit(std::strerror(errno)));
    return reason;
}

// Copies the SQLite file `source` into the empty file `scratch`, which lies beside the database, as
// one consistent snapshot; the reason on failure. The disk of the database without room for the copy
// is told as such, with the file system's reason for a file of the source's size there.
QString snapshotInto(const QString& source, const QString& scratch) {
    FileConnection file(source);
    if (!file.error().isEmpty())
        return file.error();
    QSqlQuery q;
    if (file.run(q, QStringLiteral("VACUUM INTO ?"), {scratch}))
        return QString();
    if (!file.diskFull())
        return file.error();
    const QString folder = QFileInfo(scratch).absolutePath();
    return QStringLiteral("disk tempat file database penuh, tidak ada ruang tersisa di %1 untuk database yang dipilih, "
                          "kosongkan ruang disk lalu coba lagi")
               .arg(folder) +
           refusalInBrackets(folder, QFileInfo(source).size());
}

// The copy of the live database into the empty file `scratch`, page by page through SQLite's online
// backup on the program's own connection. The whole file goes in one step, under one read
// transaction: the copy is one snapshot while other workstations go on writing (in WAL mode; with
// the rollback journal their writes wait as for any read). The reason on failure.
QString snapshotLive(Db& db, const QString& scratch) {
    sqlite3* source = sqliteOf(db);
    if (!source)
        return QStringLiteral("koneksi database SQLite tidak terbuka");
    sqlite3* copy = nullptr;
    // A handle's message is that of its own last call: a step of the backup that failed leaves the
    // copy's at "not an error", so the code of the step is told then.
    auto reasonOf = [&scratch](sqlite3* handle, int rc) {
        if ((rc & 0xff) == SQLITE_FULL)
            return fullDiskReason(QFileInfo(scratch).absolutePath());
        if (handle && (sqlite3_extended_errcode(handle) == rc || sqlite3_errcode(handle) == rc))
            return QString::fromUtf8(sqlite3_errmsg(handle));
        return QString::fromUtf8(sqlite3_errstr(rc));
    };
    int rc = sqlite3_open_v2(QFile::encodeName(scratch).constData(), &copy, SQLITE_OPEN_READWRITE, nullptr);
    QString reason;
    if (rc != SQLITE_OK) {
        reason = reasonOf(copy, rc);
        sqlite3_close(copy);
        return reason;
    }
    // The scratch file is removed when anything fails and flushed to disk once whole: it needs no
    // journal and no sync of its own. The connection keeps its lock until it closes, so that the
    // switch below, which opens the copy in the live file's WAL mode first, keeps the log's index in
    // memory: a medium that cannot map a shared-memory file beside the copy (a FAT stick, some FUSE
    // file systems) takes the backup, and no such file is ever made there.
    rc = sqlite3_exec(copy, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA locking_mode=EXCLUSIVE", nullptr,
                      nullptr, nullptr);
    if (rc == SQLITE_OK) {
        if (sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main")) {
            // Busy: another connection held the file for longer than the connection waits for it;
            // locked: this connection is in the middle of writing.
            rc = sqlite3_backup_step(backup, -1);
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                reason = QStringLiteral("database sedang dipakai: ") + QString::fromUtf8(sqlite3_errstr(rc));
            else if (rc != SQLITE_DONE)
                reason = reasonOf(copy, rc);
            rc = sqlite3_backup_finish(backup);
            if (reason.isEmpty() && rc != SQLITE_OK)
                reason = reasonOf(copy, rc);
        } else {
            reason = reasonOf(copy, sqlite3_errcode(copy));
        }
        // The pages carry the live file's journal mark; the copy is a file of the rollback journal
        // as a copy has always been, opened by any reader without a log beside it.
        if (reason.isEmpty())
            rc = sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    if (reason.isEmpty() && rc != SQLITE_OK)
        reason = reasonOf(copy, rc);
    sqlite3_close_v2(copy);
    return reason;
}

// Whether `target` names the live database file `live` or one of its journal files, by the files
// themselves, whatever names lead to either (the live path is followed through its links first):
// the same device and inode when the target exists (a link or a bind mount of the database's folder
// included); otherwise a name of the live file (its own, or any link's on the way to it) or of one of
// its journal files, in the folder the file lies in, or such a name of a link in that link's folder.
// A folder is the same by its canonical path or, for any other way to it (a share or FUSE view of
// it, with a device, inodes and paths of its own), by a marker made there that opens by its name
// beside the target.
bool namesLiveFile(const QString& target, const QString& live) {
    const QStringList companions{QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};
    const QVector<NameInFolder> names = namesThroughLinks(live);
    struct stat t {};
    if (::stat(QFile::encodeName(target).constData(), &t) == 0) {
        for (const NameInFolder& way : names) {
            for (const QString& companion : companions) {
                struct stat l {};
                if (::stat(QFile::encodeName(way.folder + u'/' + way.name + companion).constData(), &l) == 0 &&
                    l.st_dev == t.st_dev && l.st_ino == t.st_ino)
                    return true;
            }
        }
    }
    // The names each folder holds of the live file: the file's folder every name, a link's folder
    // that link's.
    QMap<QString, QStringList> held;
    for (const NameInFolder& way : names)
        held[way.folder] << way.name;
    for (const NameInFolder& way : names)
        if (&way != &names.last())
            held[names.last().folder] << way.name;
    const QFileInfo info(target);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        auto sameName = [&](Qt::CaseSensitivity cs) {
            for (const QString& name : it.value())
                for (const QString& companion : companions)
                    if (info.fileName().compare(name + companion, cs) == 0)
                        return true;
            return false;
        };
        if (!sameName(Qt::CaseInsensitive))
            continue;
        if (!folder.isEmpty() && folder == it.key() && sameName(Qt::CaseSensitive))
            return true;
        const FolderMarker marker(it.key());
        if (marker.seenThrough(info.absolutePath()) &&
            sameName(marker.caseBlindThrough(info.absolutePath()) ? Qt::CaseInsensitive : Qt::CaseSensitive))
            return true;
    }
    return false;
}

// Gives `copy` the permission bits (and, where the account may, the group) of the file `original`,
// so that the accounts that shared the original keep it.
void takePermissionsOf(const QString& copy, const QString& original) {
    struct stat st {};
    if (::stat(QFile::encodeName(original).constData(), &st) != 0)
        return;
    const QByteArray path = QFile::encodeName(copy);
    if (::chown(path.constData(), static_cast<uid_t>(-1), st.st_gid) != 0) {
        // Not a group of this account: the copy keeps the account's own group.
    }
    ::chmod(path.constData(), st.st_mode & 07777);
}

// The triggers and views of the SQLite file at `path` ("trigger \"x\"", "view \"y\""): the program
// makes neither, and a trigger would run whatever it holds with every operator's postings.
QStringList triggersAndViews(const QString& path, QString* error) {
    FileConnection file(path);
    QSqlQuery q;
    if (!file.error().isEmpty() ||
        !file.run(q, QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view') "
                                    "ORDER BY type, name"))) {
        *error = file.error();
        return {};
    }
    QStringList found;
    while (q.next())
        found << QStringLiteral("%1 \"%2\"").arg(q.value(0).toString(), q.value(1).toString());
    return found;
}

// What is wrong with the keys of the SQLite file at `path`, one text per table: a table the catalogue
// keys whose primary key is not its key column, or that holds one key on more than one row. Keys are
// counted as the program compares codes (equalCodes(): letters a to z without regard to case, every
// other character exactly), whatever comparison the file declares for the column: a file whose key
// compares by bytes may hold "GOOD1" beside "good1", which every look-up of this program takes as one
// code, so a posting would act on either. Other indexes (those the schema pass makes among them) are
// not looked at.
QStringList keyProblems(const QString& path, QString* error) {
    FileConnection file(path);
    QStringList problems;
    if (!file.error().isEmpty()) {
        *error = file.error();
        return {};
    }
    constexpr int kNamed = 5;  // the codes named per table
    for (const TableDef& t : catalogue()) {
        if (!t.firstColumnIsKey)
            continue;
        QSqlQuery q;
        if (!file.run(q, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0"), {t.name})) {
            *error = file.error();
            return {};
        }
        QStringList primary;
        while (q.next())
            primary << q.value(0).toString();
        const QString key = t.keyColumn();
        const bool keyed = primary.size() == 1 && primary.first().compare(key, Qt::CaseInsensitive) == 0;
        // The table's name as the file spells it: SQLite finds it without regard to case.
        if (!file.run(q, QStringLiteral("SELECT %1 FROM %2").arg(quoteIdentifier(key), quoteIdentifier(t.name)))) {
            *error = file.error();
            return {};
        }
        // Each key's rows and its spellings, in the order the file gives them, under its folded text.
        struct Held {
            int rows = 0;
            QStringList spellings;
        };
        QHash<QString, Held> held;
        QStringList heldTwice;  // folded keys, in the order their second row came
        while (q.next()) {
            const QString code = q.value(0).toString();
            const QString folded = foldedCode(code);
            Held& h = held[folded];
            if (++h.rows == 2)
                heldTwice << folded;
            if (!h.spellings.contains(code))
                h.spellings << code;
        }
        QStringList twice;
        for (const QString& folded : heldTwice.mid(0, kNamed)) {
            QStringList named;
            for (const QString& code : held.value(folded).spellings)
                named << u'"' + code + u'"';
            twice << named.join(QStringLiteral(" / "));
        }
        QStringList wrong;
        if (!keyed)
            wrong << QStringLiteral("tanpa kunci utama %1").arg(key);
        if (!twice.isEmpty())
            wrong << QStringLiteral("%1 %2 tercatat lebih dari sekali").arg(key, twice.join(QStringLiteral(", ")));
        if (!wrong.isEmpty())
            problems << QStringLiteral("tabel %1 %2").arg(t.name, wrong.join(QStringLiteral(", ")));
    }
    return problems;
}

// Why the file at `path` may not take the database's place, or an empty text: a database the system
// can use that holds no trigger and no view and whose keyed tables hold each key once, under their
// primary key.
QString unrestorableReason(const QString& path) {
    if (QString reason = unusableDatabaseReason(path); !reason.isEmpty())
        return reason;
    struct Check {
        QStringList (*find)(const QString& path, QString* error);
        QString says;
        QString separator;
    };
    const Check checks[] = {
        {triggersAndViews, QStringLiteral("memuat trigger atau view yang tidak dibuat program ini: "), QStringLiteral(", ")},
        {keyProblems, QStringLiteral("tidak dapat dipakai: "), QStringLiteral("; ")},
    };
    for (const Check& check : checks) {
        QString error;
        const QStringList found = check.find(path, &error);
        if (!error.isEmpty())
            return error;
        if (!found.isEmpty())
            return QStringLiteral("database %1 ").arg(QFileInfo(path).fileName()) + check.says +
                   found.join(check.separator);
    }
    return QString();
}

// Why the file at `path` cannot be read as it stands, or an empty text: a rollback journal beside it
// that is not empty (a transaction that never ended: the file is half written until the journal
// is played back) or a write-ahead log that is not empty (commits not yet in the file).
QString unfinishedJournalReason(const QString& path) {
    const QFileInfo info(path);
    for (const QString& companion : {QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        const QFileInfo beside(path + companion);
        if (!beside.exists() || (beside.isFile() && beside.size() == 0))
            continue;
        if (companion == QLatin1String("-journal")) {
            // A journal whose header was zeroed has ended (the journal kept between transactions).
            QFile journal(beside.absoluteFilePath());
            if (journal.open(QIODevice::ReadOnly) && journal.read(28) == QByteArray(28, '\0'))
                continue;
        }
        return QStringLiteral("file %1 belum ditutup dengan benar: di sampingnya ada file %2 yang berisi perubahan yang "
                              "belum selesai ditulis. Buka lalu tutup dulu database itu dengan program ini di komputer "
                              "asalnya, atau pilih file backup yang lain")
            .arg(info.fileName(), beside.fileName());
    }
    return QString();
}

// The name of the copy a restore keeps of the file it replaces; the `n`th name of that moment gets
// "-n" before the suffix.
QString keptName(const QString& live, const QDateTime& moment, int n) {
    const QFileInfo info(live);
    const QString suffix = info.completeSuffix().isEmpty() ? QString() : QStringLiteral(".") + info.completeSuffix();
    return info.absolutePath() + QStringLiteral("/") + info.baseName() + QStringLiteral("-sebelum-restore-") +
           nowStamp(moment) + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + suffix;
}

// Renames `from` to `to` unless a file of that name exists (errno EEXIST then). A file system that
// cannot rename so takes a hard link and drops the old name; one without hard links (a share of
// another system) a look first.
int renameWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return -1;
    if (::link(source.constData(), target.constData()) == 0)
        return ::unlink(source.constData());
    if (errno == EEXIST)
        return -1;
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(source.constData(), target.constData());
}

// Moves the live file aside under the first kept name of `moment` that no file has: a kept copy is
// never replaced, also by a second restore within the same second. The name taken, or empty with
// the reason.
QString moveAside(const QString& live, const QDateTime& moment, QString* reason) {
    for (int n = 1; n <= 1000; ++n) {
        const QString kept = keptName(live, moment, n);
        if (renameWithoutReplacing(live, kept) == 0) {
            flushToDisk(QFileInfo(kept).absolutePath());
            return kept;
        }
        if (errno != EEXIST) {
            *reason = QString::fromLocal8Bit(std::strerror(errno));
            return QString();
        }
    }
    *reason = QString::fromLocal8Bit(std::strerror(EEXIST));
    return QString();
}

// The checks a database must pass on a connection of the system: integrity and every table.
void checkOpened(Db& db) {
    const QString integrity = db.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
    if (integrity.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
        throw DbError(QStringLiteral("Pemeriksaan database gagal"), integrity);
    ensureSchema(db);
}

}  // namespace

QString serverRoadMessage() {
    return QStringLiteral("Backup dan restore tidak dilakukan: ") + kServerRoad;
}

QString defaultBackupName(const QDate& day, const QString& suffix) {
    return day.toString(QStringLiteral("yyyy-MM-dd")) + suffix;
}

QString unusableDatabaseReason(const QString& path, FileCheck check) {
    const QFileInfo info(path);
    if (QString reason = notAFileReason(path); !reason.isEmpty())
        return reason;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("file %1 tidak dapat dibaca: %2").arg(path, f.errorString());
    if (f.read(16) != QByteArray("SQLite format 3\0", 16))
        return QStringLiteral("file %1 bukan file database").arg(info.fileName());
    f.close();
    FileConnection file(path);
    if (!file.error().isEmpty())
        return file.error();
    QSqlQuery q;
    // The quick check reads a copy of this program's own through memory mapping, which spares the
    // copy of every page out of the system's file cache; a file from elsewhere (a restore's, which
    // may be on a medium that goes away) is read as any file is.
    if (check == FileCheck::Quick)
        file.run(q, QStringLiteral("PRAGMA mmap_size=%1").arg(info.size()));
    if (!file.run(q, check == FileCheck::Quick ? QStringLiteral("PRAGMA quick_check") : QStringLiteral("PRAGMA integrity_check")))
        return QStringLiteral("file %1 bukan database yang dapat dibaca: %2").arg(info.fileName(), file.error());
    QStringList problems;
    while (q.next())
        problems << q.value(0).toString();
    if (problems != QStringList{QStringLiteral("ok")})
        return QStringLiteral("database %1 rusak: %2").arg(info.fileName(), problems.join(QStringLiteral("; ")));
    if (!file.run(q, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return file.error();
    QSet<QString> held;
    while (q.next())
        held.insert(q.value(0).toString().toLower());
    QStringList missing;
    for (const TableDef& t : catalogue())
        if (!held.contains(t.name.toLower()))
            missing << t.name;
    if (missing.size() == catalogue().size())
        return QStringLiteral("%1 bukan database program ini").arg(info.fileName());
    if (!missing.isEmpty())
        return QStringLiteral("database %1 tidak lengkap, tabel yang tidak ada: %2")
            .arg(info.fileName(), missing.join(QStringLiteral(", ")));
    return QString();
}

void backupDatabase(Db& db, const QString& target) {
    if (db.isMySql())
        throw DatabaseFileError(kBackupFailed, kServerRoad);
    const QString path = QFileInfo(target).absoluteFilePath();
    if (namesLiveFile(path, QFileInfo(db.target().path).absoluteFilePath()))
        throw DatabaseFileError(kBackupFailed, QStringLiteral("file tujuan adalah database yang sedang dipakai"));
    const QString scratch = scratchBeside(path, kBackupFailed);
    auto fail = [&](const QString& reason) {
        for (const QString& companion : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(scratch + companion);
        throw DatabaseFileError(kBackupFailed, reason);
    };
    if (const QString reason = snapshotLive(db, scratch); !reason.isEmpty())
        fail(reason);
    // The copy goes to the disk while it is checked; it takes the target's name only once both are done.
    std::future<bool> flushed = std::async(std::launch::async, [scratch] { return flushToDisk(scratch); });
    // The copy is SQLite's own from the file in use: its pages are checked, every table is there.
    const QString unusable = unusableDatabaseReason(scratch, FileCheck::Quick);
    if (!flushed.get())
        fail(QStringLiteral("file %1 tidak dapat ditulis ke disk").arg(scratch));
    if (!unusable.isEmpty())
        fail(unusable);
    QFile::setPermissions(scratch, QFile::ReadOwner | QFile::WriteOwner);
    QString reason;
    if (!replaceFile(scratch, path, &reason))
        fail(path + QStringLiteral(": ") + reason);
}

bool othersHoldingItUnseen(Db& db) {
    if (db.isMySql())
        return false;
    return db.scalar(QStringLiteral("PRAGMA journal_mode")).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0;
}

QString othersClosedQuestion() {
    return QStringLiteral("Database ini berada di folder jaringan: program tidak dapat melihat apakah workstation lain "
                          "masih membukanya. Pastikan program sudah ditutup di semua workstation lain. ");
}

RestoreResult restoreDatabase(Db& db, const QString& chosen, const QDateTime& moment, const Reopen& reopen) {
    RestoreResult result;
    auto refused = [&](const QString& reason) {
        result.text = kRestoreRefused + QStringLiteral(":\n") + reason;
        return result;
    };
    if (db.isMySql())
        return refused(kServerRoad);
    const DbTarget target = db.target();
    // The file itself, where the path leads through links: its journal files lie beside it, and the
    // links (and the workstations that use its own name) go on naming it once it is replaced.
    const NameInFolder realFile = namesThroughLinks(QFileInfo(target.path).absoluteFilePath()).last();
    const QString live = realFile.folder + u'/' + realFile.name;
    // 0. The chosen file is read from a private copy in a folder of the program's own: SQLite makes
    // the -wal and -shm files of a file in write-ahead-log mode even to read it, and the backup
    // medium keeps nothing of the check.
    if (const QString reason = unfinishedJournalReason(chosen); !reason.isEmpty())
        return refused(reason);
    QTemporaryDir own(QDir(QDir::tempPath()).filePath(QStringLiteral("tirtakas-restore-XXXXXX")));
    if (!own.isValid())
        return refused(QStringLiteral("folder sementara tidak dapat dibuat: ") + own.errorString());
    const QString candidate = own.filePath(QFileInfo(chosen).fileName());
    if (QString reason = notAFileReason(chosen); !reason.isEmpty())
        return refused(reason);
    if (QString reason = copyFile(chosen, candidate); !reason.isEmpty())
        return refused(reason);
    if (const QString reason = unrestorableReason(candidate); !reason.isEmpty())
        return refused(reason);

    // 1. The candidate, copied beside the database and checked again there.
    QString scratch;
    try {
        scratch = scratchBeside(live, kRestoreRefused);
    } catch (const DatabaseFileError& e) {
        return refused(e.reason());
    }
    auto dropScratch = [&] { QFile::remove(scratch); };
    if (const QString reason = snapshotInto(candidate, scratch); !reason.isEmpty()) {
        dropScratch();
        return refused(reason);
    }
    QString reason = flushToDisk(scratch) ? unrestorableReason(scratch) : QStringLiteral("file sementara tidak dapat ditulis ke disk");
    if (!reason.isEmpty()) {
        dropScratch();
        return refused(reason);
    }

    // 2. The live file may be replaced only while no other program holds it open.
    db.close();
    auto reopenLive = [&] {
        try {
            db.open(target);
        } catch (const DbError&) {
        }
    };
    if (QFileInfo::exists(live + QStringLiteral("-wal")) || QFileInfo::exists(live + QStringLiteral("-journal"))) {
        dropScratch();
        reopenLive();
        return refused(QStringLiteral("database masih dibuka oleh program atau workstation lain; tutuplah dulu"));
    }

    // 3. The live file aside, the copy in its place, with the live file's permissions.
    takePermissionsOf(scratch, live);
    const QString kept = moveAside(live, moment, &reason);
    if (kept.isEmpty()) {
        dropScratch();
        reopenLive();
        return refused(QStringLiteral("database tidak dapat dipindahkan: ") + reason);
    }
    QFile::remove(live + QStringLiteral("-shm"));
    if (!replaceFile(scratch, live, &reason)) {
        QString back;
        const bool putBack = replaceFile(kept, live, &back);
        dropScratch();
        reopenLive();
        if (!putBack) {
            result.text = QStringLiteral("Database gagal di-Restore (%1) dan database lama tidak dapat dikembalikan (%2); "
                                         "database lama tersimpan di %3")
                              .arg(reason, back, kept);
            result.keptFile = kept;
            return result;
        }
        return refused(reason);
    }

    // 4. Opened and checked on the system's own connection.
    try {
        if (reopen)
            reopen(db, target);
        else
            db.open(target);
        checkOpened(db);
    } catch (const DbError& e) {
        db.close();
        // The journal files beside the name belong to the copy that failed, not to the old file.
        QFile::remove(live + QStringLiteral("-wal"));
        QFile::remove(live + QStringLiteral("-shm"));
        QString back;
        const bool putBack = replaceFile(kept, live, &back);
        reopenLive();
        if (!putBack) {
            result.text = QStringLiteral("Database hasil restore tidak dapat dibuka (%1) dan database lama tidak dapat "
                                         "dikembalikan (%2); database lama tersimpan di %3")
                              .arg(e.text(), back, kept);
            result.keptFile = kept;
            return result;
        }
        result.text = QStringLiteral("Database hasil restore tidak dapat dibuka (%1); database lama telah dikembalikan "
                                     "dan tidak diubah")
                          .arg(e.text());
        return result;
    }
    result.restored = true;
    result.keptFile = kept;
    result.text = QStringLiteral("Database berhasil di-Restore  ");
    return result;
}

}  // namespace tk::backoffice
