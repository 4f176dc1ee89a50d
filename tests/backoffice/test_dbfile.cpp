// Backup and restore of the database file: a backup is a checked, owner-only copy even while another
// process keeps posting; a restore takes only a sound database of this system and never loses the
// live data, whatever fails; the MySQL road refuses both.
#include "backoffice/dbfile.h"
#include "db/posting.h"
#include "db/schema.h"
#include "support/books.h"
#include "support/fixtures.h"
#include "support/fulldisk.h"
#include "support/fuseview.h"
#include "support/privatecups.h"
#include "support/workstation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

using namespace tk;
using namespace tk::backoffice;
using tk::test::TestDatabase;

namespace {

const QDateTime kMoment(QDate(2026, 3, 9), QTime(10, 15, 0));

class DatabaseFile : public tk::test::SchemaTest {
protected:
    QTemporaryDir tmp;
    void SetUp() override {
        SchemaTest::SetUp();
        if (db)
            customer("LIVE");
    }
    void customer(const QString& kode) { tk::test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", kode}, {"Nama", "Nama " + kode}}); }
    QStringList customers() {
        QStringList out;
        for (const Row& r : db->query("SELECT \"Kode\" FROM \"MASTERPELANGGAN\" ORDER BY \"Kode\""))
            out << r.text(0);
        return out;
    }
    // The customers of another database file, read on a connection of their own.
    static QStringList customersOf(const QString& path) {
        Db other(QStringLiteral("other-file"));
        other.open(DbTarget::sqlite(path));
        QStringList out;
        for (const Row& r : other.query("SELECT \"Kode\" FROM \"MASTERPELANGGAN\" ORDER BY \"Kode\""))
            out << r.text(0);
        return out;
    }
    bool sqlite() const { return GetParam() == Engine::Sqlite; }
    QString livePath() const { return database->target().path; }
    // A backup holding the live customers and "OLD".
    QString backupWithOld() {
        customer("OLD");
        const QString path = tmp.filePath("cadangan.mdb");
        backupDatabase(*db, path);
        db->exec("DELETE FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'OLD'");
        return path;
    }
    QString fileWith(const QByteArray& bytes) {
        const QString path = tmp.filePath("pilihan.mdb");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // The live database copied as "toko.sqlite" into the folder "live" of `links`, beside an empty
    // folder "other": a database for the tests that open it by a link.
    QTemporaryDir links;
    QString copyForLinks() {
        for (const char* folder : {"live", "other"})
            EXPECT_TRUE(QDir().mkpath(links.filePath(folder)));
        const QString real = links.filePath("live/toko.sqlite");
        backupDatabase(*db, real);
        return real;
    }
    // A backup whose goods table was remade without its primary key, holding the codes given.
    QString withGoodsUnkeyed(const QStringList& codes) {
        const QString path = backupWithOld();
        Db other(QStringLiteral("goods-unkeyed"));
        other.open(DbTarget::sqlite(path));
        other.exec("ALTER TABLE \"MASTERBARANG\" RENAME TO \"lama\"");
        other.exec("CREATE TABLE \"MASTERBARANG\" AS SELECT * FROM \"lama\"");
        other.exec("DROP TABLE \"lama\"");
        for (const QString& code : codes)
            tk::test::seedRow(other, "MASTERBARANG", {{"Kode", code}, {"Nama", "Barang " + code}});
        return path;
    }
    // A backup whose goods table was remade with a key that compares by bytes (as another tool may
    // make it), holding the codes given.
    QString withGoodsKeyedByBytes(const QStringList& codes) {
        const QString path = backupWithOld();
        Db other(QStringLiteral("goods-bytes"));
        other.open(DbTarget::sqlite(path));
        QString sql = other.scalar("SELECT sql FROM sqlite_master WHERE name = 'MASTERBARANG'").toString();
        const qsizetype kode = sql.indexOf("\"Kode\"");
        const qsizetype nocase = sql.indexOf("COLLATE NOCASE", kode);
        EXPECT_GT(nocase, kode);
        sql.replace(nocase, QStringLiteral("COLLATE NOCASE").size(), QStringLiteral("COLLATE BINARY"));
        other.exec("DROP TABLE \"MASTERBARANG\"");
        other.exec(sql);
        for (const QString& code : codes)
            tk::test::seedRow(other, "MASTERBARANG", {{"Kode", code}, {"Nama", "Barang " + code}});
        return path;
    }
    void expectLiveKept(const RestoreResult& r) {
        EXPECT_FALSE(r.restored);
        EXPECT_TRUE(db->isOpen());
        EXPECT_EQ(customers(), QStringList{"LIVE"});
        EXPECT_TRUE(unusableDatabaseReason(livePath()).isEmpty());
        // No scratch file is left beside the database.
        EXPECT_EQ(QDir(QFileInfo(livePath()).absolutePath()).entryList({"*.tmp"}, QDir::Files), QStringList());
    }
};
TK_BOTH_ENGINES(DatabaseFile);

}  // namespace

TEST(BackupName, IsTheDayAndTheSuffix) {
    EXPECT_EQ(defaultBackupName(QDate(2015, 3, 9), kMenuBackupSuffix), "2015-03-09-Database.mdb");
    EXPECT_EQ(defaultBackupName(QDate(2015, 3, 9), kFormBackupSuffix), "2015-03-09-DatabaseLumora.mdb");
}

TEST_P(DatabaseFile, TheServerRoadRefusesBackupAndRestore) {
    if (sqlite())
        GTEST_SKIP() << "the MySQL road";
    EXPECT_THROW(backupDatabase(*db, tmp.filePath("x.mdb")), DatabaseFileError);
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("x.mdb")));
    const RestoreResult r = restoreDatabase(*db, tmp.filePath("x.mdb"));
    EXPECT_FALSE(r.restored);
    EXPECT_TRUE(r.text.contains("MySQL")) << r.text.toStdString();
    EXPECT_EQ(customers(), QStringList{"LIVE"});
}

TEST_P(DatabaseFile, ABackupIsASoundOwnerOnlyCopyThatReplacesAnEarlierOne) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    const QString target = tmp.filePath("2026-03-09-Database.mdb");
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    backupDatabase(*db, target);
    EXPECT_EQ(unusableDatabaseReason(target), QString());
    EXPECT_EQ(customersOf(target), QStringList{"LIVE"});
    EXPECT_EQ(QFileInfo(target).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_TRUE(db->isOpen());
}

TEST_P(DatabaseFile, AFailedBackupLeavesNoFile) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    EXPECT_THROW(backupDatabase(*db, tmp.filePath("tidak-ada/x.mdb")), DatabaseFileError);
    EXPECT_THROW(backupDatabase(*db, livePath()), DatabaseFileError);
    EXPECT_EQ(customers(), QStringList{"LIVE"});
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

TEST_P(DatabaseFile, ABackupNeverWritesOntoTheLiveFileWhateverPathLeadsToIt) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    const QFileInfo live(livePath());
    QTemporaryDir aliases;
    const QString folderAlias = aliases.filePath("alias");
    ASSERT_TRUE(QFile::link(live.absolutePath(), folderAlias));
    const QString fileLink = aliases.filePath("link.mdb");
    ASSERT_TRUE(QFile::link(live.absoluteFilePath(), fileLink));
    const QString hardLink = aliases.filePath("hard.mdb");
    ASSERT_EQ(::link(QFile::encodeName(live.absoluteFilePath()).constData(), QFile::encodeName(hardLink).constData()), 0);
    QStringList targets{folderAlias + "/" + live.fileName(), folderAlias + "/" + live.fileName() + "-wal",
                        live.absolutePath() + "/./" + live.fileName(), fileLink, hardLink};
    // A bind mount of the database's folder, where this account may make one.
    const QString bound = aliases.filePath("bind");
    QDir().mkpath(bound);
    QProcess mount;
    mount.start("mount", {"--bind", live.absolutePath(), bound});
    const bool bindMounted = mount.waitForFinished(20000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    if (bindMounted)
        targets << bound + "/" + live.fileName();
    struct Unmount {
        bool mounted;
        QString at;
        ~Unmount() {
            if (mounted)
                QProcess::execute("umount", {at});
        }
    } unmount{bindMounted, bound};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_THROW(backupDatabase(*db, target), DatabaseFileError);
    }
    EXPECT_EQ(customers(), QStringList{"LIVE"});
    EXPECT_TRUE(db->sameFileAsOpened());
    EXPECT_EQ(QDir(live.absolutePath()).entryList({"*.tmp"}, QDir::Files), QStringList());
    // Another name in the aliased folder is a backup like any other.
    const QString beside = folderAlias + "/cadangan.mdb";
    backupDatabase(*db, beside);
    EXPECT_EQ(customersOf(beside), QStringList{"LIVE"});
}

// The database's folder reached through a FUSE view of it, as a share of the server's own folder
// reaches it: another device, other inodes, another path.
TEST_P(DatabaseFile, ABackupThroughAFuseViewOfTheDatabasesFolderNeverReplacesTheLiveFile) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    const QFileInfo live(livePath());
    ASSERT_TRUE(QFile::setPermissions(live.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                                   QFile::WriteGroup | QFile::ReadOther));
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(live.absoluteFilePath()).constData(), &before), 0);
    tk::test::FuseView view(live.absolutePath());
    if (!view.unavailable().isEmpty())
        GTEST_SKIP() << view.unavailable().toStdString();
    for (const QString& name : {live.fileName(), live.fileName() + "-wal"}) {
        SCOPED_TRACE(name.toStdString());
        try {
            backupDatabase(*db, view.path() + "/" + name);
            ADD_FAILURE() << "the backup went onto the live file";
        } catch (const DatabaseFileError& e) {
            EXPECT_TRUE(e.text().contains("database yang sedang dipakai")) << e.text().toStdString();
        }
    }
    // The live file is the one opened, with its mode, and takes postings.
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(live.absoluteFilePath()).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_TRUE(db->sameFileAsOpened());
    customer("AFTER");
    EXPECT_EQ(customers(), (QStringList{"AFTER", "LIVE"}));
    // No marker and no scratch file stays beside the database.
    EXPECT_EQ(QDir(live.absolutePath()).entryList({".tirtakas-penanda-*", "*.tmp"}, QDir::Files | QDir::Hidden), QStringList());
    // Another name in the view is a backup like any other.
    const QString beside = view.path() + "/cadangan.mdb";
    backupDatabase(*db, beside);
    EXPECT_EQ(customersOf(live.absolutePath() + "/cadangan.mdb"), (QStringList{"AFTER", "LIVE"}));
    EXPECT_EQ(QDir(live.absolutePath()).entryList({".tirtakas-penanda-*"}, QDir::Files | QDir::Hidden), QStringList());
}

// The database opened by a symbolic link, beside the file or in another folder, with FUSE views of
// both folders: no name of the file, of its journal files or of the link takes a backup, whichever
// way the target reaches it, and the file keeps its inode and mode.
TEST_P(DatabaseFile, ABackupNeverReplacesALiveFileOpenedByALinkWhateverNameOrViewTheTargetTakes) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    const QString liveFolder = links.filePath("live");
    const QString otherFolder = links.filePath("other");
    const QString real = copyForLinks();
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                QFile::WriteGroup | QFile::ReadOther));
    tk::test::FuseView liveView(liveFolder);
    if (!liveView.unavailable().isEmpty())
        GTEST_SKIP() << liveView.unavailable().toStdString();
    tk::test::FuseView otherView(otherFolder);
    ASSERT_EQ(otherView.unavailable(), QString());
    struct Case {
        const char* what;
        QString link;
        QByteArray linkText;
        QStringList refused;
    };
    const QString alias = liveView.path();
    const QStringList bothFolders{alias + "/toko.sqlite",      alias + "/toko.sqlite-wal", alias + "/current.sqlite",
                                  alias + "/current.sqlite-shm",  real,                       real + "-journal",
                                  liveFolder + "/current.sqlite"};
    const Case cases[] = {
        {"a link beside the file", liveFolder + "/current.sqlite", "toko.sqlite", bothFolders},
        {"a link in another folder", otherFolder + "/current.sqlite", "../live/toko.sqlite",
         bothFolders + QStringList{otherFolder + "/current.sqlite", otherView.path() + "/current.sqlite",
                                   otherView.path() + "/current.sqlite-wal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(::symlink(c.linkText.constData(), QFile::encodeName(c.link).constData()), 0);
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &before), 0);
        {
            Db linked(QStringLiteral("linked-live"));
            linked.open(DbTarget::sqlite(c.link));
            for (const QString& target : c.refused) {
                SCOPED_TRACE(target.toStdString());
                try {
                    backupDatabase(linked, target);
                    ADD_FAILURE() << "the backup went onto the live file";
                } catch (const DatabaseFileError& e) {
                    EXPECT_TRUE(e.text().contains("database yang sedang dipakai")) << e.text().toStdString();
                }
            }
            struct stat after {};
            ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_TRUE(QFileInfo(c.link).isSymLink());
            EXPECT_TRUE(linked.sameFileAsOpened());
            tk::test::seedRow(linked, "MASTERPELANGGAN", {{"Kode", c.what}, {"Nama", "lewat link"}});
            // Other names, in either folder or a view of it, are backups like any other.
            for (const QString& beside : {alias + "/cadangan.mdb", otherView.path() + "/cadangan.mdb"}) {
                backupDatabase(linked, beside);
                EXPECT_TRUE(customersOf(beside).contains(c.what));
            }
        }
        EXPECT_TRUE(customersOf(real).contains(c.what));
        for (const QString& folder : {liveFolder, otherFolder})
            EXPECT_EQ(QDir(folder).entryList({".tirtakas-penanda-*", "*.tmp"}, QDir::Files | QDir::Hidden), QStringList());
        QFile::remove(c.link);
    }
}

TEST_P(DatabaseFile, ABackupWhileAnotherWorkstationWritesHoldsWhatWasCommittedAndAFailedCopyKeepsTheEarlierFile) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    // The file's own write-ahead log, then the rollback journal of a network folder.
    for (const bool network : {false, true}) {
        SCOPED_TRACE(network ? "rollback journal" : "write-ahead log");
        if (network) {
            setFileSystemProbe([](const QString&) { return 0x6969L; });
            db->close();
            db->open(database->target());
        }
        const QString copy = tmp.filePath(network ? "jaringan.mdb" : "lokal.mdb");
        {
            auto second = database->connect();  // another workstation, in the middle of a posting
            Db::Transaction posting(*second);
            tk::test::seedRow(*second, "MASTERPELANGGAN", {{"Kode", "OPEN"}, {"Nama", "belum disimpan"}});
            backupDatabase(*db, copy);
        }
        // A copy needs no log beside it, wherever it is read.
        QFile header(copy);
        ASSERT_TRUE(header.open(QIODevice::ReadOnly));
        EXPECT_EQ(header.read(20).mid(18), QByteArray("\x01\x01", 2));
        header.close();
        EXPECT_EQ(unusableDatabaseReason(copy), QString());
        EXPECT_EQ(customersOf(copy), QStringList{"LIVE"});
    }
    setFileSystemProbe({});
    // A copy that cannot be made (this connection is in the middle of its own posting) leaves the
    // earlier file of the name as it was and nothing beside it.
    const QString target = tmp.filePath("cadangan.mdb");
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    {
        Db::Transaction posting(*db);
        customer("MID");
        EXPECT_THROW(backupDatabase(*db, target), DatabaseFileError);
    }
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
    EXPECT_EQ(QDir(tmp.path()).entryList({"cadangan*"}, QDir::Files), QStringList{"cadangan.mdb"});
    EXPECT_EQ(customers(), QStringList{"LIVE"});
}

TEST_P(DatabaseFile, RestoringAGoodBackupKeepsTheReplacedFileBeside) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    const QString backup = backupWithOld();
    customer("NEW");
    // The database of a shared folder, readable and writable by the group.
    const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                      QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(livePath(), shared));
    const RestoreResult r = restoreDatabase(*db, backup, kMoment);
    ASSERT_TRUE(r.restored) << r.text.toStdString();
    EXPECT_EQ(QFileInfo(livePath()).permissions() & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser), shared);
    // The backup itself stays its owner's.
    EXPECT_EQ(QFileInfo(backup).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_EQ(r.text, "Database berhasil di-Restore  ");
    EXPECT_TRUE(db->isOpen());
    EXPECT_EQ(customers(), (QStringList{"LIVE", "OLD"}));
    EXPECT_EQ(QFileInfo(r.keptFile).fileName(), QFileInfo(livePath()).baseName() + "-sebelum-restore-20260309-101500." +
                                                    QFileInfo(livePath()).completeSuffix());
    EXPECT_EQ(customersOf(r.keptFile), (QStringList{"LIVE", "NEW"}));
    // The restored database takes postings.
    customer("AFTER");
    EXPECT_EQ(customers(), (QStringList{"AFTER", "LIVE", "OLD"}));
    // The kept file undoes the restore.
    const RestoreResult undo = restoreDatabase(*db, r.keptFile, kMoment.addSecs(60));
    ASSERT_TRUE(undo.restored) << undo.text.toStdString();
    EXPECT_EQ(customers(), (QStringList{"LIVE", "NEW"}));
}

// The list indexes are the program's to make: a backup from before them, or one that lost them, is
// restored, and the indexes are made again.
TEST_P(DatabaseFile, ABackupWithoutTheListIndexesIsRestoredAndGetsThemBack) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    const QString backup = backupWithOld();
    auto indexes = [](Db& d) {
        return d.query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'ix\\_%' ESCAPE '\\'")
            .first()
            .text(0)
            .toInt();
    };
    const int made = indexes(*db);
    ASSERT_GT(made, 0);
    {
        Db other(QStringLiteral("no-indexes"));
        other.open(DbTarget::sqlite(backup));
        for (const Row& r : other.query("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'ix\\_%' ESCAPE '\\'"))
            other.exec("DROP INDEX " + quoteIdentifier(r.text(0)));
        ASSERT_EQ(indexes(other), 0);
    }
    const RestoreResult r = restoreDatabase(*db, backup, kMoment);
    ASSERT_TRUE(r.restored) << r.text.toStdString();
    EXPECT_EQ(customers(), (QStringList{"LIVE", "OLD"}));
    EXPECT_EQ(indexes(*db), made);
}

TEST_P(DatabaseFile, RestoresWithinOneSecondKeepEveryFileTheyReplaced) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    const QString backup = backupWithOld();
    customer("NEW");
    const RestoreResult first = restoreDatabase(*db, backup, kMoment);
    ASSERT_TRUE(first.restored) << first.text.toStdString();
    customer("SECOND");
    const RestoreResult second = restoreDatabase(*db, backup, kMoment);
    ASSERT_TRUE(second.restored) << second.text.toStdString();
    const QString base = QFileInfo(livePath()).baseName() + "-sebelum-restore-20260309-101500";
    const QString suffix = "." + QFileInfo(livePath()).completeSuffix();
    EXPECT_EQ(QFileInfo(first.keptFile).fileName(), base + suffix);
    EXPECT_EQ(QFileInfo(second.keptFile).fileName(), base + "-2" + suffix);
    // Each kept file holds the database its restore replaced.
    EXPECT_EQ(customersOf(first.keptFile), (QStringList{"LIVE", "NEW"}));
    EXPECT_EQ(customersOf(second.keptFile), (QStringList{"LIVE", "OLD", "SECOND"}));
    EXPECT_EQ(customers(), (QStringList{"LIVE", "OLD"}));
}

TEST_P(DatabaseFile, AJunkFileADatabaseOfAnotherProgramOrAnIncompleteOneIsRefused) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    struct Case {
        const char* what;
        std::function<QString()> make;
        const char* says;
    };
    const Case cases[] = {
        {"junk", [&] { return fileWith(QByteArray(4096, 'x')); }, "bukan file database"},
        {"empty", [&] { return fileWith(QByteArray()); }, "bukan file database"},
        {"missing", [&] { return tmp.filePath("hilang.mdb"); }, "tidak ada"},
        // What is no plain file is never opened, and is told as such.
        {"a folder",
         [&] {
             QDir().mkpath(tmp.filePath("folder.mdb"));
             return tmp.filePath("folder.mdb");
         },
         "bukan file biasa"},
        {"a pipe",
         [&] {
             ::mkfifo(QFile::encodeName(tmp.filePath("pipa.mdb")).constData(), 0600);
             return tmp.filePath("pipa.mdb");
         },
         "bukan file biasa"},
        {"a device", [] { return QStringLiteral("/dev/zero"); }, "bukan file biasa"},
        {"damaged",
         [&] {
             // A backup whose pages past the header were overwritten.
             const QString path = backupWithOld();
             QFile f(path);
             f.open(QIODevice::ReadWrite);
             f.seek(4096 * 3);
             f.write(QByteArray(4096 * 4, '\x5a'));
             return path;
         },
         "cadangan.mdb"},
        {"another program",
         [&] {
             const QString path = tmp.filePath("lain.db");
             {
                 QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "another-program");
                 other.setDatabaseName(path);
                 other.open();
                 QSqlQuery(other).exec("CREATE TABLE notes (id INTEGER, body TEXT)");
                 QSqlQuery(other).exec("INSERT INTO notes VALUES (1, 'x')");
                 other.close();
             }
             QSqlDatabase::removeDatabase("another-program");
             return path;
         },
         "bukan database program ini"},
        {"incomplete",
         [&] {
             const QString path = backupWithOld();
             Db other(QStringLiteral("incomplete"));
             other.open(DbTarget::sqlite(path));
             other.exec("DROP TABLE " + quotedTable("Piutang"));
             return path;
         },
         "Piutang"},
        // A "backup" whose first sale would give every operator the settings right.
        {"a trigger",
         [&] {
             const QString path = backupWithOld();
             Db other(QStringLiteral("with-trigger"));
             other.open(DbTarget::sqlite(path));
             other.exec("CREATE TRIGGER beri_hak AFTER INSERT ON \"PenjualanGlobal\" BEGIN "
                        "UPDATE \"MASTERUSER\" SET \"pengaturan\" = 'True'; END");
             return path;
         },
         "trigger \"beri_hak\""},
        {"a view",
         [&] {
             const QString path = backupWithOld();
             Db other(QStringLiteral("with-view"));
             other.open(DbTarget::sqlite(path));
             other.exec("CREATE VIEW semua_user AS SELECT * FROM \"MASTERUSER\"");
             return path;
         },
         "view \"semua_user\""},
        // A goods table remade without its key: one later sale would set the stock of both rows.
        {"a keyed table without its key, a code twice",
         [&] { return withGoodsUnkeyed({"BK1", "BK2", "BK1"}); },
         "tabel MASTERBARANG tanpa kunci utama Kode, Kode \"BK1\" tercatat lebih dari sekali"},
        {"a keyed table without its key",
         [&] { return withGoodsUnkeyed({"BK1", "BK2"}); },
         "tabel MASTERBARANG tanpa kunci utama Kode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RestoreResult r = restoreDatabase(*db, c.make(), kMoment);
        EXPECT_TRUE(r.text.startsWith("Database tidak di-Restore")) << r.text.toStdString();
        EXPECT_TRUE(r.text.contains(c.says)) << r.text.toStdString();
        EXPECT_TRUE(r.keptFile.isEmpty());
        expectLiveKept(r);
    }
}

// A file whose key compares by bytes holds "GOOD1" beside "good1", one code to every look-up of the
// program: the restore refuses it, naming the table and both spellings. Codes that differ otherwise
// (an accent, an outer blank) are codes of their own, and such a file is taken.
TEST_P(DatabaseFile, AFileHoldingOneCodeTwiceByTheProgramsRuleIsRefused) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    const RestoreResult twice = restoreDatabase(*db, withGoodsKeyedByBytes({"GOOD1", "G2", "good1", "g2", "G3"}), kMoment);
    EXPECT_TRUE(twice.text.startsWith("Database tidak di-Restore")) << twice.text.toStdString();
    for (const char* says : {"tabel MASTERBARANG Kode ", "\"GOOD1\" / \"good1\"", "\"G2\" / \"g2\"", "tercatat lebih dari sekali"})
        EXPECT_TRUE(twice.text.contains(says)) << twice.text.toStdString();
    EXPECT_FALSE(twice.text.contains("G3")) << twice.text.toStdString();
    expectLiveKept(twice);

    const RestoreResult distinct = restoreDatabase(*db, withGoodsKeyedByBytes({"CAFÉ", "café", "G1 ", "G1", " G1"}), kMoment);
    ASSERT_TRUE(distinct.restored) << distinct.text.toStdString();
    QStringList goods;
    for (const Row& r : db->query("SELECT \"Kode\" FROM \"MASTERBARANG\""))
        goods << r.text(0);
    goods.sort();
    EXPECT_EQ(goods, (QStringList{" G1", "CAFÉ", "G1", "G1 ", "café"}));
}

// Choosing a file on a backup medium leaves nothing beside it, whatever its journal mode and whether it
// is restored or refused; one whose changes were never finished is refused with the reason.
TEST_P(DatabaseFile, ChoosingARestoreFileLeavesNothingBesideItAndAnUnfinishedOneIsRefused) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    QTemporaryDir medium;
    auto listing = [&] { return QDir(medium.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); };
    // A backup in write-ahead-log mode, as a copy of a database on a local disk is.
    const QString wal = medium.filePath("wal.mdb");
    ASSERT_TRUE(QFile::copy(backupWithOld(), wal));
    {
        Db other(QStringLiteral("wal-backup"));
        other.open(DbTarget::sqlite(wal));
        ASSERT_EQ(other.scalar("PRAGMA journal_mode").toString().toLower(), "wal");
    }
    ASSERT_EQ(listing(), QStringList{"wal.mdb"});
    const RestoreResult r = restoreDatabase(*db, wal, kMoment);
    ASSERT_TRUE(r.restored) << r.text.toStdString();
    EXPECT_EQ(customers(), (QStringList{"LIVE", "OLD"}));
    EXPECT_EQ(listing(), QStringList{"wal.mdb"});
    // A refused one too.
    {
        Db other(QStringLiteral("wal-incomplete"));
        other.open(DbTarget::sqlite(wal));
        other.exec("DROP TABLE " + quotedTable("Piutang"));
    }
    EXPECT_EQ(listing(), QStringList{"wal.mdb"});
    const RestoreResult incomplete = restoreDatabase(*db, wal, kMoment);
    EXPECT_FALSE(incomplete.restored);
    EXPECT_TRUE(incomplete.text.contains("Piutang")) << incomplete.text.toStdString();
    EXPECT_EQ(listing(), QStringList{"wal.mdb"});

    // A copy taken while a posting was half written: the file and its journal.
    const QString source = tmp.filePath("sumber.mdb");
    backupDatabase(*db, source);
    const QString half = medium.filePath("setengah.mdb");
    {
        QSqlDatabase open = QSqlDatabase::addDatabase("QSQLITE", "half-written");
        open.setDatabaseName(source);
        ASSERT_TRUE(open.open());
        QSqlQuery q(open);
        ASSERT_TRUE(q.exec("PRAGMA journal_mode=DELETE"));
        ASSERT_TRUE(q.exec("BEGIN"));
        ASSERT_TRUE(q.exec("DELETE FROM \"MASTERPELANGGAN\""));
        ASSERT_TRUE(q.exec("PRAGMA cache_spill=1"));
        ASSERT_TRUE(QFileInfo(source + "-journal").size() > 0);
        ASSERT_TRUE(QFile::copy(source, half));
        ASSERT_TRUE(QFile::copy(source + "-journal", half + "-journal"));
        q.exec("ROLLBACK");
        open.close();
    }
    QSqlDatabase::removeDatabase("half-written");
    const QStringList before = listing();
    const RestoreResult unfinished = restoreDatabase(*db, half, kMoment);
    EXPECT_FALSE(unfinished.restored);
    EXPECT_TRUE(unfinished.text.contains("setengah.mdb belum ditutup dengan benar")) << unfinished.text.toStdString();
    EXPECT_TRUE(unfinished.text.contains("setengah.mdb-journal")) << unfinished.text.toStdString();
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(customers(), (QStringList{"LIVE", "OLD"}));
}

TEST_P(DatabaseFile, TheQuickCheckOfABackupCopyStillFindsOverwrittenPagesAndMissingTables) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    const QString damaged = backupWithOld();
    {
        QFile f(damaged);
        f.open(QIODevice::ReadWrite);
        f.seek(4096 * 3);
        f.write(QByteArray(4096 * 4, '\x5a'));
    }
    EXPECT_TRUE(unusableDatabaseReason(damaged, FileCheck::Quick).contains("cadangan.mdb"));
    const QString incomplete = tmp.filePath("kurang.mdb");
    backupDatabase(*db, incomplete);
    EXPECT_EQ(unusableDatabaseReason(incomplete, FileCheck::Quick), QString());
    {
        Db other(QStringLiteral("incomplete"));
        other.open(DbTarget::sqlite(incomplete));
        other.exec("DROP TABLE " + quotedTable("Piutang"));
    }
    EXPECT_TRUE(unusableDatabaseReason(incomplete, FileCheck::Quick).contains("Piutang"));
}

TEST_P(DatabaseFile, ARestoreWhoseReopeningFailsPutsTheLiveFileBack) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    const QString backup = backupWithOld();
    const RestoreResult r = restoreDatabase(*db, backup, kMoment, [](Db&, const DbTarget&) {
        throw DbError(QStringLiteral("Koneksi gagal"), QStringLiteral("disk penuh"));
    });
    EXPECT_TRUE(r.text.contains("tidak dapat dibuka")) << r.text.toStdString();
    EXPECT_TRUE(r.text.contains("disk penuh"));
    EXPECT_TRUE(r.text.contains("database lama telah dikembalikan"));
    expectLiveKept(r);
    customer("AFTER");
    EXPECT_EQ(customers(), (QStringList{"AFTER", "LIVE"}));
}

TEST_P(DatabaseFile, ADatabaseAnotherConnectionHoldsOpenIsNotReplaced) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    const QString backup = backupWithOld();
    auto second = database->connect();  // another workstation on the same file
    tk::test::rowCount(*second, "MASTERPELANGGAN");
    const RestoreResult r = restoreDatabase(*db, backup, kMoment);
    EXPECT_TRUE(r.text.contains("masih dibuka")) << r.text.toStdString();
    expectLiveKept(r);
}

// The database opened by a link in another folder: a restore replaces the file the link names, so
// that the link and the workstations that use the file's own name find the restored data, and a
// workstation holding the file open is seen beside the file.
TEST_P(DatabaseFile, ARestoreThroughALinkReplacesTheFileItNamesAndSeesItsOtherHolders) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    const QString backup = backupWithOld();
    const QString liveFolder = links.filePath("live");
    const QString otherFolder = links.filePath("other");
    const QString real = copyForLinks();
    const QString link = otherFolder + "/current.sqlite";
    ASSERT_EQ(::symlink("../live/toko.sqlite", QFile::encodeName(link).constData()), 0);
    Db linked(QStringLiteral("linked-live"));
    linked.open(DbTarget::sqlite(link));
    {
        Db holder(QStringLiteral("holder"));  // another workstation, by the file's own name
        holder.open(DbTarget::sqlite(real));
        tk::test::rowCount(holder, "MASTERPELANGGAN");
        const RestoreResult r = restoreDatabase(linked, backup, kMoment);
        EXPECT_FALSE(r.restored);
        EXPECT_TRUE(r.text.contains("masih dibuka")) << r.text.toStdString();
        EXPECT_TRUE(linked.isOpen());
    }
    const RestoreResult r = restoreDatabase(linked, backup, kMoment);
    ASSERT_TRUE(r.restored) << r.text.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(customersOf(real), (QStringList{"LIVE", "OLD"}));
    EXPECT_EQ(QFileInfo(r.keptFile).absolutePath(), QFileInfo(liveFolder).canonicalFilePath());
    EXPECT_EQ(customersOf(r.keptFile), QStringList{"LIVE"});
    EXPECT_EQ(QDir(otherFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{"current.sqlite"});
    tk::test::seedRow(linked, "MASTERPELANGGAN", {{"Kode", "AFTER"}, {"Nama", "lewat link"}});
    EXPECT_EQ(customersOf(real), (QStringList{"AFTER", "LIVE", "OLD"}));
}

TEST_P(DatabaseFile, InTheRollbackJournalModeAnotherHolderIsUnseenAndTheOperatorIsAsked) {
    if (!sqlite()) {
        EXPECT_FALSE(othersHoldingItUnseen(*db));
        return;
    }
    EXPECT_FALSE(othersHoldingItUnseen(*db));  // WAL: a holder leaves its log beside the file
    // A network folder: every workstation opens the file with the rollback journal.
    setFileSystemProbe([](const QString&) { return 0x6969L; });
    db->close();
    db->open(database->target());
    auto second = database->connect();
    tk::test::rowCount(*second, "MASTERPELANGGAN");
    EXPECT_EQ(second->scalar("PRAGMA journal_mode").toString(), "delete");
    setFileSystemProbe({});
    EXPECT_TRUE(othersHoldingItUnseen(*db));
    // Nothing beside the file shows the second connection.
    EXPECT_FALSE(QFileInfo::exists(livePath() + "-wal"));
    EXPECT_FALSE(QFileInfo::exists(livePath() + "-journal"));
}

// ---------------------------------------------------------------------------------------------
// A backup while another process keeps posting.

namespace {

// One posting of the writer: a cash-book row and its stock movement, numbered, as one transaction.
void postNumbered(Db& db, int n) {
    runPosting(db, QStringLiteral("gagal"), [&]() -> PostingOutcome {
        tk::test::seedRow(db, "Kas", {{"Faktur", QString::number(n)}});
        tk::test::seedRow(db, "KeluarMasuk", {{"Faktur", QString::number(n)}});
        return std::nullopt;
    });
}

}  // namespace

// The writer's process, run by the test below: posts until the stop file appears.
TEST(BackupWriter, PostingProcess) {
    const std::unique_ptr<Db> writer = test::openWorkstationDb(QStringLiteral("writer"));
    if (!writer)
        GTEST_SKIP() << "runs only as the writer process of the test below";
    Db& db = *writer;
    const QString stop = qEnvironmentVariable("TK_BACKUP_STOP");
    for (int n = 1; !QFileInfo::exists(stop) && n < 1000000; ++n)
        postNumbered(db, n);
}

TEST(BackupWhilePosting, TheCopyIsSoundAndHoldsEveryPostingCommittedBeforeItStarted) {
    TestDatabase database(Engine::Sqlite);
    auto db = database.connect();
    ensureSchema(*db);
    QTemporaryDir tmp;
    const QString stop = tmp.filePath("stop");
    QProcess writer;
    test::startWorkstation(writer, "BackupWriter.PostingProcess", database.target(), {{"TK_BACKUP_STOP", stop}});
    ASSERT_TRUE(writer.waitForStarted());
    auto committed = [&] { return tk::test::rowCount(*db, "Kas"); };
    for (int i = 0; i < 600 && committed() < 200; ++i)
        QThread::msleep(50);
    const int before = committed();
    const QString copy = tmp.filePath("copy.mdb");
    backupDatabase(*db, copy);
    QThread::msleep(200);
    const int after = committed();
    QFile(stop).open(QIODevice::WriteOnly);
    ASSERT_TRUE(test::workstationFinished(writer, 60000));
    EXPECT_GE(before, 200);
    EXPECT_GT(after, before) << "the writer went on posting during the backup";

    EXPECT_EQ(unusableDatabaseReason(copy), QString());
    Db copied(QStringLiteral("copied"));
    copied.open(DbTarget::sqlite(copy));
    const int held = tk::test::rowCount(copied, "Kas");
    EXPECT_GE(held, before);
    // Whole postings only, numbered 1 to the last without a gap.
    EXPECT_EQ(tk::test::rowCount(copied, "KeluarMasuk"), held);
    EXPECT_EQ(copied.scalar("SELECT MAX(CAST(\"Faktur\" AS INTEGER)) FROM \"Kas\"").toInt(), held);
}

// A disk without room is told as such: a backup onto it, and a restore while the program's own
// temporary folder lies on it, where the chosen file itself is sound and readable.
TEST_P(DatabaseFile, AFullDiskIsToldAsTheReasonOfABackupOrARestore) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    const QString backup = backupWithOld();
    test::FullDisk disk;
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    try {
        backupDatabase(*db, disk.filePath("cadangan.mdb"));
        FAIL() << "a backup onto a full disk was told done";
    } catch (const DatabaseFileError& e) {
        EXPECT_EQ(e.message(), "Database gagal dibackup");
        EXPECT_TRUE(e.reason().startsWith("disk tujuan penuh, tidak ada ruang tersisa di " + disk.path())) << e.what();
        EXPECT_TRUE(e.reason().contains("No space left on device")) << e.what();
    }
    EXPECT_EQ(QDir(disk.path()).entryList({"cadangan*"}, QDir::Files), QStringList());

    // The temporary folder full, and with a page left: the copy there fails with its own reason.
    for (const qint64 left : {0, 4096}) {
        SCOPED_TRACE(left);
        disk.fill(left);
        ASSERT_TRUE(disk.unavailable().isEmpty()) << disk.unavailable().toStdString();
        const bool tempSet = qEnvironmentVariableIsSet("TMPDIR");
        const QByteArray tempBefore = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(disk.path()));
        const RestoreResult r = restoreDatabase(*db, backup, kMoment);
        if (tempSet)
            qputenv("TMPDIR", tempBefore);
        else
            qunsetenv("TMPDIR");
        EXPECT_TRUE(r.text.startsWith("Database tidak di-Restore")) << r.text.toStdString();
        EXPECT_TRUE(r.text.contains("folder sementara program")) << r.text.toStdString();
        EXPECT_TRUE(r.text.endsWith("No space left on device")) << r.text.toStdString();
        EXPECT_FALSE(r.text.contains("tidak dapat dibaca")) << r.text.toStdString();
        expectLiveKept(r);
    }
}

// The database's own disk full, the temporary folder with room: the copy beside the database is
// what fails, and the restore is refused with that disk as its cause, in the clerk's words and with
// the system's reason. The live database, its folder and the temporary folder are as they were; once
// the disk has room the same file is restored.
TEST_P(DatabaseFile, ARestoreOntoTheDatabasesFullDiskIsRefusedWithThatCauseAndChangesNothing) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    const QString backup = backupWithOld();
    tk::test::seedRow(*db, "MASTERBARANG", {{"Kode", "B1"}, {"Nama", "Sabun"}, {"Jumlah", "5"}});
    tk::test::seedRow(*db, "KeluarMasuk", {{"Kode", "B1"}, {"Masuk", "5"}, {"Keluar", "0"}});
    tk::test::seedRow(*db, "Kas", {{"Faktur", "J1"}, {"Pemasukan", "1250"}, {"Pengeluaran", "0"}});
    test::FullDisk disk(4096);  // room for the database and its copy
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    disk.makeRoom();
    const QString live = disk.filePath("toko.sqlite");
    backupDatabase(*db, live);
    Db onDisk(QStringLiteral("on-full-disk"));
    onDisk.open(DbTarget::sqlite(live));
    auto kodes = [&] {
        QStringList out;
        for (const Row& r : onDisk.query("SELECT \"Kode\" FROM \"MASTERPELANGGAN\" ORDER BY \"Kode\""))
            out << r.text(0);
        return out;
    };
    ASSERT_EQ(kodes(), QStringList{"LIVE"});
    auto bytesOf = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray held = bytesOf(live);
    const qint64 needs = QFileInfo(backup).size();
    QTemporaryDir temp;  // the program's temporary folder, with room
    const test::ScopedEnv tmpdir("TMPDIR", QFile::encodeName(temp.path()));
    const QDir::Filters everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

    for (const qint64 left : {qint64(0), needs / 4}) {
        SCOPED_TRACE(std::to_string(left) + " bytes free");
        disk.fill(left);
        ASSERT_TRUE(disk.unavailable().isEmpty()) << disk.unavailable().toStdString();
        ASSERT_LT(disk.freeBytes(), needs);
        const QStringList beside = QDir(disk.path()).entryList(everything);
        const RestoreResult r = restoreDatabase(onDisk, backup, kMoment);
        EXPECT_FALSE(r.restored);
        EXPECT_EQ(r.text.toStdString(),
                  ("Database tidak di-Restore, database yang ada tidak diubah:\n"
                   "disk tempat file database penuh, tidak ada ruang tersisa di " + disk.path() +
                   " untuk database yang dipilih, kosongkan ruang disk lalu coba lagi (No space left on device)")
                      .toStdString());
        EXPECT_TRUE(r.keptFile.isEmpty());
        EXPECT_TRUE(onDisk.isOpen());
        EXPECT_EQ(kodes(), QStringList{"LIVE"});
        EXPECT_EQ(bytesOf(live), held);
        EXPECT_EQ(QDir(disk.path()).entryList(everything), beside);
        EXPECT_EQ(QDir(temp.path()).entryList(everything), QStringList());
        tk::test::expectStockMatchesMovements(onDisk, {});
        tk::test::expectBalancesMatchOpenDebts(onDisk);
        EXPECT_EQ(tk::test::cashBookTotal(onDisk), 1250);
        disk.makeRoom();
    }
    const RestoreResult r = restoreDatabase(onDisk, backup, kMoment);
    ASSERT_TRUE(r.restored) << r.text.toStdString();
    EXPECT_EQ(kodes(), (QStringList{"LIVE", "OLD"}));
}

// A FAT medium (a USB stick) holds no shared memory of SQLite's: a backup onto it is made, checked and
// restored, and leaves nothing beside the copy.
TEST_P(DatabaseFile, ABackupOntoAFatMediumIsMadeWholeAndLeavesNothingBesideIt) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    ASSERT_EQ(db->scalar("PRAGMA journal_mode").toString(), "wal");
    test::FatImage stick;
    if (!stick.unavailable().isEmpty())
        GTEST_SKIP() << stick.unavailable().toStdString();
    customer("OLD");
    const QString backup = stick.filePath("2026-03-09-Database.mdb");
    try {
        backupDatabase(*db, backup);
    } catch (const DatabaseFileError& e) {
        FAIL() << e.what();
    }
    EXPECT_EQ(QDir(stick.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{"2026-03-09-Database.mdb"});
    EXPECT_EQ(unusableDatabaseReason(backup), QString());
    // The copy is a file of the rollback journal, which any reader opens without a log beside it.
    QFile header(backup);
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    EXPECT_EQ(header.read(20).mid(18), QByteArray("\x01\x01", 2));
    header.close();
    db->exec("DELETE FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'OLD'");
    const RestoreResult r = restoreDatabase(*db, backup, kMoment);
    ASSERT_TRUE(r.restored) << r.text.toStdString();
    EXPECT_EQ(customers(), (QStringList{"LIVE", "OLD"}));
    EXPECT_EQ(QDir(stick.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{"2026-03-09-Database.mdb"});
}
