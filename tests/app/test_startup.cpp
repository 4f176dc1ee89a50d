// The start-up roads: database.ini, the server account, which window comes next.
#include "app/startup.h"
#include "app/appfixture.h"
#include "db/connection.h"
#include "db/schema.h"
#include "io/foldermarker.h"
#include "io/secretstore.h"
#include "io/settingsstore.h"
#include "io/userfiles.h"
#include "support/fulldisk.h"
#include "support/olderfile.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tk;

namespace {

class Startup : public test::AppTest {
protected:
    void writeIni(const QByteArray& content) {
        QFile f(dir.filePath("database.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
};

}  // namespace

TEST_F(Startup, GlobalsAndDatabaseKind) {
    EXPECT_EQ(JudulSoftware, "TIRTAKAS (TKS-01)");
    EXPECT_EQ(VersiSoftware, "  Versi 18 Juli 2014");
    EXPECT_EQ(KodeSetting, "TKS-01");
    EXPECT_EQ(TemaRibbon, 1);
    EXPECT_EQ(JenisDatabase, "access");
    SettingsStore::SaveSetting("TKS-01", "server", "jenisdatabase", "MySQL");
    AturVariabelAplikasi();
    EXPECT_TRUE(usesMySql());
}

TEST_F(Startup, DatabaseFileRoad) {
    // No database.ini: the location form.
    EXPECT_EQ(KoneksiAccess(), Road::DatabaseLocation);

    // database.ini naming a missing file: the location form, and no new empty database.
    const QString missing = dir.filePath("hilang.sqlite");
    writeIni(missing.toUtf8() + "\n");
    EXPECT_EQ(KoneksiAccess(), Road::DatabaseLocation);
    EXPECT_FALSE(QFileInfo::exists(missing));

    // A file of 0 bytes (a truncated database) and an SQLite file without any table of the system:
    // the location form, the files left as they were, no database made.
    const QString truncated = dir.filePath("kosong.sqlite");
    {
        QFile f(truncated);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString foreign = dir.filePath("lain.sqlite");
    {
        Db other("foreign");
        other.open(DbTarget::sqlite(foreign, true));
        other.exec("CREATE TABLE catatan (x TEXT)");
    }
    for (const QString& wrong : {truncated, foreign}) {
        SCOPED_TRACE(wrong.toStdString());
        writeIni(wrong.toUtf8() + "\n");
        EXPECT_EQ(KoneksiAccess(), Road::DatabaseLocation);
        EXPECT_FALSE(Db::main().isOpen());
    }
    EXPECT_EQ(QFileInfo(truncated).size(), 0);
    {
        Db check("foreign-check");
        check.open(DbTarget::sqlite(foreign));
        EXPECT_EQ(check.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").toInt(), 1);
    }

    // An existing database file, its line trimmed and a blank last line ignored.
    const QString path = dir.filePath("kantor air.sqlite");
    {
        Db create("create");
        create.open(DbTarget::sqlite(path, true));
        ensureSchema(create);
    }
    writeIni("  " + path.toUtf8() + "  \n\n");
    EXPECT_EQ(KoneksiAccess(), Road::Login);
    EXPECT_EQ(LokasiDatabase, path);
    EXPECT_TRUE(Db::main().isOpen());

    // Written back as one line.
    LokasiDatabase = dir.filePath("lain.sqlite");
    SimpanDatabaseIni();
    QFile f(dir.filePath("database.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), LokasiDatabase.toUtf8() + "\n");
}

TEST_F(Startup, ADatabaseIniThatIsNoPlainFileIsTakenAsMissing) {
    // A good database, named by a plain database.ini first, so that a later look at the wrong kinds
    // of database.ini cannot pass by finding nothing at all.
    const QString path = dir.filePath("air.sqlite");
    {
        Db create("create");
        create.open(DbTarget::sqlite(path, true));
        ensureSchema(create);
    }
    const QString ini = dir.filePath("database.ini");
    struct Case {
        const char* what;
        std::function<bool()> make;
    };
    const Case cases[] = {
        {"a folder", [&] { return QDir().mkdir(ini); }},
        {"a FIFO no program writes", [&] { return ::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0; }},
        {"a device that never ends", [&] { return QFile::link("/dev/zero", ini); }},
        // The good path as its last line, after more than 64 KiB of blanks: a file this long is no
        // database.ini of the program's, whatever it holds.
        {"a file over 64 KiB", [&] {
             QFile f(ini);
             return f.open(QIODevice::WriteOnly) && f.write(QByteArray(64 * 1024, ' ') + "\n" + path.toUtf8() + "\n") > 0;
         }},
        {"a sparse file of 4 GB", [&] {
             QFile f(ini);
             return f.open(QIODevice::WriteOnly) && f.resize(qint64(4) << 30);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(ini);
        QDir().rmdir(ini);
        ASSERT_TRUE(c.make());
        LokasiDatabase.clear();
        Db::main().close();
        // Started apart, so that a start that hangs fails the test instead of stopping it.
        auto road = std::async(std::launch::async, [] { return KoneksiAccess(); });
        if (road.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the start hangs on database.ini";
            // A writer that comes and goes lets a reader of the FIFO go on.
            const int fd = ::open(QFile::encodeName(ini).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            if (road.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
                std::abort();  // a device read without end: nothing else can stop it
        }
        EXPECT_EQ(road.get(), Road::DatabaseLocation);
        EXPECT_TRUE(LokasiDatabase.isEmpty()) << LokasiDatabase.toStdString();
        EXPECT_FALSE(Db::main().isOpen());
    }
    // A plain file again: the database opens, also when the path ends a file of just 64 KiB.
    QFile::remove(ini);
    writeIni(path.toUtf8() + "\n");
    EXPECT_EQ(KoneksiAccess(), Road::Login);
    QFile::remove(ini);
    const QByteArray line = path.toUtf8() + "\r\n";
    writeIni(QByteArray(64 * 1024 - line.size(), '\n') + line);
    LokasiDatabase.clear();
    Db::main().close();
    EXPECT_EQ(KoneksiAccess(), Road::Login);
    EXPECT_EQ(LokasiDatabase, path);
}

// A program of this computer that makes a backup's marker beside the database named by
// TK_MARKER_FOLDER and dies before it removes it; run as its own process by the test below.
TEST(LeftMarker, ProgramThatDies) {
    const QString folder = qEnvironmentVariable("TK_MARKER_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the dying program of the test below";
    auto* marker = new FolderMarker(folder);
    if (!marker->made())
        std::_Exit(3);
    std::_Exit(0);  // dies: the marker is never removed
}

// By the database's own name, and by a link to it in another folder: a backup marks the file's
// folder and the link's.
TEST_F(Startup, AMarkerADeadProgramLeftBesideTheDatabaseIsRemovedAtTheNextStart) {
    const QString path = dir.filePath("air.sqlite");
    {
        Db create("create");
        create.open(DbTarget::sqlite(path, true));
        ensureSchema(create);
    }
    const QString linkFolder = dir.filePath("lewat");
    ASSERT_TRUE(QDir().mkpath(linkFolder));
    const QString link = linkFolder + "/toko.sqlite";
    ASSERT_EQ(::symlink("../air.sqlite", QFile::encodeName(link).constData()), 0);
    const QStringList markers{QString::fromLatin1(kFolderMarkerPrefix) + "*"};
    auto markersIn = [&](const QString& folder) { return QDir(folder).entryList(markers, QDir::Files | QDir::Hidden); };
    for (const QString& named : {path, link}) {
        SCOPED_TRACE(named.toStdString());
        for (const QString& folder : {dir.path(), linkFolder}) {
            QProcess dying;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("TK_MARKER_FOLDER", folder);
            dying.setProcessEnvironment(env);
            dying.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LeftMarker.ProgramThatDies"});
            ASSERT_TRUE(dying.waitForFinished(60000));
            ASSERT_EQ(dying.exitCode(), 0) << dying.readAll().toStdString();
            ASSERT_EQ(markersIn(folder).size(), 1);
        }
        // A backup running now in this program keeps its own.
        const FolderMarker running(dir.path());
        ASSERT_TRUE(running.made());
        writeIni(named.toUtf8() + "\n");
        EXPECT_EQ(KoneksiAccess(), Road::Login);
        EXPECT_EQ(markersIn(dir.path()), QStringList{QFileInfo(running.path()).fileName()});
        // Beside a link the start did not open by, a dead program's marker waits for its hour.
        EXPECT_EQ(markersIn(linkFolder).size(), named == path ? 1 : 0);
        for (const QString& left : markersIn(linkFolder))
            QFile::remove(linkFolder + "/" + left);
        Db::main().close();
    }
}

TEST_F(Startup, LocationTestCreatesANewFileOnlyInAnExistingFolder) {
    const QString fresh = dir.filePath("baru.sqlite");
    TesKon(fresh);
    EXPECT_TRUE(QFileInfo::exists(fresh));
    EXPECT_EQ(LokasiDatabase, fresh);
    ensureSchema(Db::main());
    EXPECT_EQ(Db::main().scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").toInt(), 48);

    Db::main().close();
    EXPECT_THROW(TesKon(dir.filePath("tidak/ada/baru.sqlite")), DbError);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("tidak")));
    EXPECT_THROW(TesKon(""), DbError);
}

TEST_F(Startup, ServerAccountIsKeptInTheSettingsStore) {
    BacaSettingServer();
    EXPECT_EQ(ServerMySQL, "localhost");
    EXPECT_EQ(PortMySQL, "3306");
    EXPECT_EQ(UserMySQL, "root");
    EXPECT_EQ(PasswordMySQL, "");
    EXPECT_EQ(DatabaseMySQL, "NamaDatabase");

    ServerMySQL = "db.kantor";
    PortMySQL = "3307";
    UserMySQL = " kasir ";
    PasswordMySQL = "p@ss, 'word'";
    SimpanServer();
    ServerMySQL = PortMySQL = UserMySQL = PasswordMySQL = "";
    BacaSettingServer();
    EXPECT_EQ(ServerMySQL, "db.kantor");
    EXPECT_EQ(PortMySQL, "3307");
    EXPECT_EQ(UserMySQL, " kasir ");
    EXPECT_EQ(PasswordMySQL, "p@ss, 'word'");
    // Only the owner can read the file that holds it.
    EXPECT_EQ(QFileInfo(SettingsStore::filePath("TKS-01")).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
}

// On a full disk the database location and the server account are refused with the reason, and what
// the files held before is what the next start reads.
TEST_F(Startup, TheLocationAndTheServerAccountOnAFullDiskAreRefusedAndTheOldOnesStay) {
    test::FullDisk disk;
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    disk.makeRoom();
    setProgramFolder(disk.path());
    SettingsStore::setRoot(disk.filePath("config"));
    LokasiDatabase = "/data/toko.sqlite";
    SimpanDatabaseIni();
    ServerMySQL = "db.kantor";
    PortMySQL = "3307";
    UserMySQL = "kasir";
    PasswordMySQL = "rahasia";
    SimpanServer();
    disk.fill();

    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const struct {
        const char* what;
        std::function<void()> save;
        const char* message;
    } cases[] = {
        {"location", [] { LokasiDatabase = "/data/baru.sqlite"; SimpanDatabaseIni(); }, "Lokasi database tidak dapat disimpan"},
        {"account", [] { ServerMySQL = "db.cabang"; PasswordMySQL = "baru"; SimpanServer(); }, "Pengaturan tidak dapat disimpan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.save();
            ADD_FAILURE() << "told saved on a full disk";
        } catch (const UserFileError& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_TRUE(e.reason().contains(full)) << e.reason().toStdString();
        }
    }
    BacaDatabaseIni();
    EXPECT_EQ(LokasiDatabase, "/data/toko.sqlite");
    // With a page or two left, a location longer than that is refused with the failing write's own
    // reason, and the old one stays; one that fits is saved whole.
    for (const qint64 left : {4096, 8192}) {
        SCOPED_TRACE(left);
        disk.fill(left);
        ASSERT_TRUE(disk.unavailable().isEmpty()) << disk.unavailable().toStdString();
        LokasiDatabase = "/data/" + QString(3 * 4096, u'p') + ".sqlite";
        try {
            SimpanDatabaseIni();
            ADD_FAILURE() << "told saved on a disk without room for it";
        } catch (const UserFileError& e) {
            EXPECT_EQ(e.message(), "Lokasi database tidak dapat disimpan");
            EXPECT_TRUE(e.reason().endsWith(full)) << e.reason().toStdString();
        }
        BacaDatabaseIni();
        EXPECT_EQ(LokasiDatabase, "/data/toko.sqlite");
        EXPECT_EQ(QDir(disk.path()).entryList({".database.ini*"}, QDir::Files | QDir::Hidden), QStringList());
    }
    LokasiDatabase = "/data/dekat.sqlite";
    SimpanDatabaseIni();
    BacaDatabaseIni();
    EXPECT_EQ(LokasiDatabase, "/data/dekat.sqlite");
    BacaSettingServer();
    EXPECT_EQ(ServerMySQL, "db.kantor");
    EXPECT_EQ(PasswordMySQL, "rahasia");
    setProgramFolder(dir.path());
    SettingsStore::setRoot(dir.filePath("config"));
}

// A server shop's account on a disk full or almost full (room for a page or two, not for the new
// file): refused with the reason, and its settings file keeps every byte, the database kind included,
// so that the next start takes the server road with the old account.
TEST_F(Startup, TheServerAccountOnAnAlmostFullDiskIsRefusedAndItsFileKeepsTheServerRoad) {
    test::FullDisk disk;
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    disk.makeRoom();
    SettingsStore::setRoot(disk.filePath("config"));
    SettingsStore::SaveSetting("TKS-01", "SERVER", "JenisDatabase", "mysql");
    ServerMySQL = "db.kantor";
    PortMySQL = "3307";
    UserMySQL = "kasir";
    PasswordMySQL = "rahasia";
    SimpanServer();
    const QString path = SettingsStore::filePath("TKS-01");
    auto bytes = [&path] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray held = bytes();
    ASSERT_TRUE(held.contains("rahasia"));

    for (const qint64 room : {qint64(0), qint64(4096), qint64(8192)}) {
        SCOPED_TRACE(std::to_string(room) + " bytes free");
        disk.fill(room);
        ServerMySQL = "db.cabang";
        PortMySQL = "3308";
        PasswordMySQL = "baru";
        try {
            SimpanServer();
            ADD_FAILURE() << "told saved";
        } catch (const UserFileError& e) {
            EXPECT_EQ(e.message(), "Pengaturan tidak dapat disimpan");
            EXPECT_EQ(e.reason(), path + ": " + QString::fromLocal8Bit(std::strerror(ENOSPC)));
        }
        disk.makeRoom();
        EXPECT_EQ(bytes(), held);
        AturVariabelAplikasi();
        EXPECT_TRUE(usesMySql());
        BacaSettingServer();
        EXPECT_EQ(ServerMySQL, "db.kantor");
        EXPECT_EQ(PortMySQL, "3307");
        EXPECT_EQ(PasswordMySQL, "rahasia");
    }
    SettingsStore::setRoot(dir.filePath("config"));
}

// The settings file that holds the database kind is looked at before either road: one that is there
// but cannot be read would read as the database file's road, so no database is opened and the operator
// is told the file and the reason. A file that is not there, or one QSettings reads with a warning (a
// byte-order mark, a "#" line), starts as before.
TEST_F(Startup, AnUnreadableSettingsFileEndsTheStartBeforeEitherRoad) {
    const QString path = dir.filePath("air.sqlite");
    {
        Db create("create");
        create.open(DbTarget::sqlite(path, true));
        ensureSchema(create);
    }
    writeIni(path.toUtf8() + "\n");
    const QString config = dir.filePath("config");
    ASSERT_TRUE(QDir().mkpath(config));
    const QString settings = SettingsStore::filePath("TKS-01");
    const QString notes = QString::fromUtf8(
        "\nJenis database (file atau server) tercatat di file ini, jadi program tidak membuka database apa pun. "
        "Perbaiki file itu, lalu jalankan program lagi.");
    auto reason = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    const struct {
        const char* what;
        std::function<void()> make;
        QString file;
        QString reason;
    } cases[] = {
        {"a folder", [&] { QDir().mkpath(settings); }, settings, reason(EISDIR)},
        {"a link that leads nowhere", [&] { QFile::link(dir.filePath("hilang/tks-01.ini"), settings); }, settings, reason(ENOENT)},
        {"a pipe", [&] { ::mkfifo(QFile::encodeName(settings).constData(), 0600); }, settings, "bukan file biasa"},
        {"a settings folder that is a file", [&] {
             QDir(config).removeRecursively();
             QFile f(config);
             f.open(QIODevice::WriteOnly);
         }, settings, reason(ENOTDIR)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(config);
        QDir(config).removeRecursively();
        QDir().mkpath(config);
        c.make();
        AturVariabelAplikasi();
        EXPECT_EQ(MulaiRoad(), Road::SettingsUnreadable);
        EXPECT_EQ(SettingsRefusal(), c.file + ": " + c.reason + notes);
        EXPECT_FALSE(Db::main().isOpen());
    }

    QFile::remove(config);
    QDir(config).removeRecursively();
    AturVariabelAplikasi();
    EXPECT_EQ(MulaiRoad(), Road::Login);  // no settings file at all
    Db::main().close();
    QDir().mkpath(config);
    QFile warned(settings);
    ASSERT_TRUE(warned.open(QIODevice::WriteOnly));
    warned.write("\xEF\xBB\xBF# disimpan tangan\n[SERVER]\nJenisDatabase=access\n");
    warned.close();
    AturVariabelAplikasi();
    EXPECT_EQ(MulaiRoad(), Road::Login);
    EXPECT_TRUE(Db::main().isOpen());
}

class ServerRoad : public Startup {
protected:
    void SetUp() override {
        Startup::SetUp();
        ASSERT_TRUE(test::TestDatabase::mysqlConfigured()) << "MariaDB test server not started (run scripts/test)";
        const DbTarget server = test::TestDatabase::mysqlServer();
        JenisDatabase = "mysql";
        ServerMySQL = server.host;
        PortMySQL = QString::number(server.port);
        UserMySQL = server.user;
        PasswordMySQL = server.password;
        DatabaseMySQL = QStringLiteral("tk_road_%1").arg(QCoreApplication::applicationPid());
    }
    void TearDown() override {
        Db::main().close();
        Db admin("road-admin");
        admin.open(test::TestDatabase::mysqlServer());
        admin.exec("DROP DATABASE IF EXISTS " + quoteIdentifier(DatabaseMySQL));
        admin.exec("DROP USER IF EXISTS 'tk_limited'@'%'");
        Startup::TearDown();
    }
};

TEST_F(ServerRoad, CreatesTheDatabaseAndItsTablesThenLogin) {
    EXPECT_EQ(KoneksiMySQL(), Road::Login);
    EXPECT_TRUE(Db::main().isMySql());
    // The catalogue's tables, and the one of the rows postings lock to draw their numbers.
    EXPECT_EQ(Db::main().scalar("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()").toInt(), 49);
    EXPECT_TRUE(Db::main().first("SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?",
                                 {kPostingLockTable}));
    // A second run changes nothing and still leads to the login.
    Db::main().close();
    EXPECT_EQ(KoneksiMySQL(), Road::Login);
}

// A database that an older version wrote, whose cancellation left its payable unmarked: the server
// road marks it, on a database without the mark's column as on one with it empty.
TEST_F(ServerRoad, MarksTheRowsAnOlderVersionsCancellationsKept) {
    for (const test::OlderFile kind : {test::OlderFile::WithoutMarkColumn, test::OlderFile::MarkColumnUnfilled}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ASSERT_EQ(KoneksiMySQL(), Road::Login);
        Db& d = Db::main();
        d.exec("DELETE FROM \"Hutang\"");
        d.exec("INSERT INTO \"Hutang\" (\"Faktur\", \"HutangAwal\", \"Hutang\", \"Status\", \"Keterangan\") VALUES "
               "('INV-1', '3000', '0', 'Lunas', 'Transaksi dibatalkan (dihapus)'), ('INV-1', '3000', '3000', 'Belum lunas', '')");
        test::makeOlderFile(d, kind);
        d.close();
        EXPECT_EQ(KoneksiMySQL(), Road::Login);
        EXPECT_EQ(Db::main().scalar("SELECT \"Hutang\" FROM \"Hutang\" WHERE \"Faktur\" = 'INV-1' AND \"CancelledAt\" IS NULL")
                      .toString(),
                  "3000");
        EXPECT_EQ(Db::main().scalar("SELECT COUNT(*) FROM \"Hutang\" WHERE \"CancelledAt\" IS NULL").toInt(), 1);
        Db::main().close();
    }
}

TEST_F(ServerRoad, RefusedAccountOrUnusableDatabaseLeadsToTheServerForm) {
    PasswordMySQL = "salah sekali";
    UserMySQL = "tidak_ada";
    EXPECT_EQ(KoneksiMySQL(), Road::ServerLocation);
    EXPECT_FALSE(Db::main().isOpen());

    // The server takes the account, but the database cannot be made or opened.
    Db admin("road-admin2");
    admin.open(test::TestDatabase::mysqlServer());
    admin.exec("CREATE USER 'tk_limited'@'%' IDENTIFIED BY 'rahasia'");
    UserMySQL = "tk_limited";
    PasswordMySQL = "rahasia";
    EXPECT_EQ(KoneksiMySQL(), Road::ServerLocation);
}
