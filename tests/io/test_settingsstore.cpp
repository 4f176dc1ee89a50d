/*
 * Runs the settings store against real INI files and checks what it reads back, what lies on disk
 * and what a refused write leaves behind. The store's root folder is state of the whole process,
 * so both fixtures note the old root, set their own and put the old one back. One fixture works in
 * a temporary directory. The other works on a small disk that the tests fill and empty, where a
 * failed write has to throw with the file system's reason and change nothing.
 */
#include "io/settingsstore.h"
#include "io/userfiles.h"
#include "support/fulldisk.h"

#include <QDir>
#include <functional>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using tk::SettingsStore;

// GoogleTest builds a new fixture object for each test, so each test gets its own temporary
// directory and starts with no settings file.
class Settings : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString root;
    QString oldRoot;

    void SetUp() override {
        // Has to come before setRoot(): afterwards root() would name the test's own folder, and
        // TearDown would leave the process pointing at a deleted directory.
        oldRoot = SettingsStore::root();
        root = tmp.filePath(QStringLiteral("config"));  // not there yet: the store makes it
        SettingsStore::setRoot(root);
    }
    void TearDown() override { SettingsStore::setRoot(oldRoot); }

    // Gives the permission bits without the file type: a regular file's 0100600 becomes 0600. If
    // stat fails, the zeroed struct makes the result 0, and the failed EXPECT names the path.
    static mode_t modeOf(const QString& path) {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        return st.st_mode & 07777;
    }
};

TEST_F(Settings, AbsentGivesDefault) {
    // A value can be absent in three ways: no file at all here, then a file without the key, then
    // the key under another section.
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port", "NO"), QStringLiteral("NO"));
    EXPECT_TRUE(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port").isNull());
    EXPECT_FALSE(QFileInfo::exists(root));  // reading creates nothing
    // Creates the file, so the two reads below get past the missing-file case and have to look
    // inside it.
    SettingsStore::SaveSetting("CashDrawer", "CashDrawer", "Kode", "27");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port", "NO"), QStringLiteral("NO"));
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "Other", "Kode", "x"), QStringLiteral("x"));
}

TEST_F(Settings, NamesMatchWithoutRegardToCase) {
    SettingsStore::SaveSetting("CashDrawer", "CashDrawer", "Port", "/dev/usb/lp0");
    EXPECT_EQ(SettingsStore::GetSetting("CASHDRAWER", "cashdrawer", "PORT"), QStringLiteral("/dev/usb/lp0"));
    // Same names with the case changed: this has to overwrite the first entry. A second entry or a
    // second file would show in the checks that follow.
    SettingsStore::SaveSetting("cashdrawer", "CASHDRAWER", "port", "NO");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port"), QStringLiteral("NO"));
    EXPECT_EQ(QDir(root).entryList(QDir::Files), QStringList{QStringLiteral("cashdrawer.ini")});
}

TEST_F(Settings, ValuesRoundTripAsText) {
    // Texts that INI syntax or QSettings could take for something else: commas make a list, "@"
    // opens a typed value, ";" starts a comment, quotes and backslashes are escapes, and spaces at
    // the ends get trimmed.
    const QStringList values = {
        QStringLiteral("27,112,0,25,250"),
        QStringLiteral(" 27, 112 ,0 "),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral("say \"hi\", 'there'"),
        QStringLiteral("semi;colon=equals#hash"),
        QStringLiteral("back\\slash\ttab"),
        QStringLiteral("@Variant(not really)"),
        QStringLiteral("true"),
        QStringLiteral("Rp. 15.000,- ü é 水"),
        QStringLiteral(","),
        QString(),
    };
    // "General" is a special case in QSettings' INI format, which uses that section for keys
    // without a group, so a real section of that name needs its own check.
    for (const QString& section : {QStringLiteral("SERVER"), QStringLiteral("General")}) {
        // All keys are saved before the first is read, so a value that spoils one of its
        // neighbours in the file is noticed.
        for (int i = 0; i < values.size(); ++i)
            SettingsStore::SaveSetting("KodeSetting", section, QStringLiteral("Key%1").arg(i), values[i]);
        // The last value, index 10, is a null string: it has to come back as empty text and not as
        // the default "absent", because the key was saved. Reading "key10" for "Key10" checks the
        // case rule again.
        for (int i = 0; i < values.size(); ++i)
            EXPECT_EQ(SettingsStore::GetSetting("KodeSetting", section, QStringLiteral("key%1").arg(i), "absent"),
                      values[i].isNull() ? QString("") : values[i])
                << section.toStdString() << " " << i;
    }
}

TEST_F(Settings, HandEditedFileIsRead) {
    // QFile does not create folders, and the store has not saved anything yet that would have made
    // this one.
    QDir().mkpath(root);
    QFile f(QDir(root).filePath(QStringLiteral("cashdrawer.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The commas stand unquoted, which QSettings reads as a list of five texts; the store has to
    // give the one text back.
    f.write("[CashDrawer]\nPort=/dev/ttyS0\nKode=27,112,0,25,250\n");
    f.close();
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port"), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Kode"), QStringLiteral("27,112,0,25,250"));
    // Saving replaces the hand-written spelling instead of adding a second entry beside it.
    SettingsStore::SaveSetting("CashDrawer", "CashDrawer", "PORT", "NO");
    EXPECT_EQ(SettingsStore::GetSetting("cashdrawer", "cashdrawer", "port"), QStringLiteral("NO"));
    // Also tests the save above: had it left the hand-written "Port" beside a new entry, one of
    // the two would still answer here instead of "gone".
    SettingsStore::DeleteSetting("CashDrawer", "CashDrawer", "Port");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port", "gone"), QStringLiteral("gone"));
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Kode"), QStringLiteral("27,112,0,25,250"));
}

TEST_F(Settings, DeleteRemovesOnlyThatKey) {
    SettingsStore::SaveSetting("KodeSetting", "SERVER", "MySQLUSER", "root");
    SettingsStore::SaveSetting("KodeSetting", "SERVER", "MySQLPORT", "3306");
    SettingsStore::DeleteSetting("kodesetting", "server", "mysqluser");
    // Removing a key or an application that is not there is no error: an exception from either
    // call would fail the test, and the second must not create a file.
    SettingsStore::DeleteSetting("KodeSetting", "SERVER", "NotThere");
    SettingsStore::DeleteSetting("NoSuchApp", "SERVER", "MySQLPORT");
    EXPECT_EQ(SettingsStore::GetSetting("KodeSetting", "SERVER", "MySQLUSER", "root?"), QStringLiteral("root?"));
    EXPECT_EQ(SettingsStore::GetSetting("KodeSetting", "SERVER", "MySQLPORT"), QStringLiteral("3306"));
    EXPECT_FALSE(QFileInfo::exists(SettingsStore::filePath("NoSuchApp")));
}

TEST_F(Settings, FileAndFolderAreOwnerOnly) {
    const mode_t old = ::umask(0);  // the widest umask: the store must not rely on the user's
    SettingsStore::SaveSetting("KodeSetting", "SERVER", "MySQLPASSWORD", "secret");
    // The first save creates the file and this one writes over it, so both ways of writing have to
    // end with mode 0600.
    SettingsStore::SaveSetting("KodeSetting", "SERVER", "MySQLPASSWORD", "secret2");
    ::umask(old);
    EXPECT_EQ(modeOf(root), mode_t(0700));
    EXPECT_EQ(modeOf(SettingsStore::filePath("KodeSetting")), mode_t(0600));
    // A removal writes the file too and must not loosen its mode.
    SettingsStore::DeleteSetting("KodeSetting", "SERVER", "MySQLPASSWORD");
    EXPECT_EQ(modeOf(SettingsStore::filePath("KodeSetting")), mode_t(0600));
}

// The file is the INI text QSettings itself writes for those keys, and a write waits while another
// program holds the file's lock (the one QSettings takes to write it).
TEST_F(Settings, TheFileIsQSettingsOwnIniAndAWriteWaitsForItsLock) {
    SettingsStore::SaveSettings("CashDrawer", "CashDrawer", {{"Port", "/dev/ttyS0"}, {"Kode", "27,112,0,25,250"}});
    SettingsStore::SaveSetting("CashDrawer", "Catatan", "Laci", "kasir \"A\", ü");
    // Lies beside the root and not in it, so the listing of the root at the end shows just what
    // the store left there.
    const QString plain = tmp.filePath("plain.ini");
    {
        // QSettings writes its changes when it is destroyed, so the block has to close before
        // plain.ini is read. The keys are lower case and in the order of the saves above, because
        // the two files are compared byte for byte.
        QSettings same(plain, QSettings::IniFormat);
        same.setValue("cashdrawer/port", "/dev/ttyS0");
        same.setValue("cashdrawer/kode", "27,112,0,25,250");
        same.setValue("catatan/laci", "kasir \"A\", ü");
    }
    const QString path = SettingsStore::filePath("CashDrawer");
    QFile written(path), expected(plain);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), expected.readAll().toStdString());
    written.close();

    QLockFile other(path + ".lock");
    ASSERT_TRUE(other.tryLock(0));
    // The save needs a thread of its own, since it blocks while this thread holds the lock. With
    // std::launch::async it starts at once; a deferred task would not run until get().
    std::future<void> save = std::async(std::launch::async, [] { SettingsStore::SaveSetting("CashDrawer", "CashDrawer", "Port", "NO"); });
    // Not finished after 300 ms counts as waiting. A fatal check would be wrong here: returning
    // early destroys the future first, and its destructor waits for the save while the lock is
    // still held.
    EXPECT_EQ(save.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    // Reading does not wait for the lock and gives the value from before the pending save.
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port"), "/dev/ttyS0");
    other.unlock();
    // Waits for the thread and rethrows here whatever the save threw.
    save.get();
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port"), "NO");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Kode"), "27,112,0,25,250");
    // Hidden entries are listed as well, so a lock file or temporary file left behind would show.
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"cashdrawer.ini"});
}

// A file that is there but cannot be read (here: a folder, a link that leads nowhere) is never written
// anew without what it held: the write is refused with the reason.
TEST_F(Settings, AWriteOverAFileThatCannotBeReadIsRefused) {
    QDir().mkpath(root);
    ASSERT_TRUE(QDir().mkpath(SettingsStore::filePath("Folder")));
    // Opening a link to nowhere fails with ENOENT, the same error as for a file that does not
    // exist. The store has to tell the two apart: this write is refused, while the one for
    // "Missing" below succeeds.
    ASSERT_EQ(::symlink("/nowhere/tks-01.ini", QFile::encodeName(SettingsStore::filePath("TKS-01")).constData()), 0);
    for (const auto& [app, reason] : {std::pair{"Folder", EISDIR}, std::pair{"TKS-01", ENOENT}}) {
        SCOPED_TRACE(app);
        try {
            SettingsStore::SaveSetting(app, "SERVER", "JenisDatabase", "access");
            // Reached when nothing was thrown. ADD_FAILURE does not return, so the second case
            // still runs.
            ADD_FAILURE() << "told saved";
        } catch (const tk::UserFileError& e) {
            EXPECT_EQ(e.reason(), SettingsStore::filePath(app) + ": " + QString::fromLocal8Bit(std::strerror(reason)));
        }
        // Asking for the reason gives the same text as the refused write, without trying to write.
        EXPECT_EQ(SettingsStore::unreadableReason(app), SettingsStore::filePath(app) + ": " + QString::fromLocal8Bit(std::strerror(reason)));
    }
    EXPECT_TRUE(QFileInfo(SettingsStore::filePath("TKS-01")).isSymLink());
    EXPECT_TRUE(QFileInfo(SettingsStore::filePath("Folder")).isDir());
    // An absent file is not an unreadable one: the reason is empty before the first save and after
    // it.
    EXPECT_EQ(SettingsStore::unreadableReason("Missing"), QString());
    SettingsStore::SaveSetting("Missing", "S", "K", "v");
    EXPECT_EQ(SettingsStore::unreadableReason("Missing"), QString());
}

TEST_F(Settings, HostileApplicationNameStaysInsideRoot) {
    for (const QString& app : {QStringLiteral("../../etc/x"), QStringLiteral("/tmp/abs"), QStringLiteral(".."),
                               QStringLiteral("a\\b"), QString()}) {
        // Each name, the null one included, has to end as a file directly in the root and read
        // back under the same name.
        SettingsStore::SaveSetting(app, "S", "K", "v");
        const QFileInfo file(SettingsStore::filePath(app));
        EXPECT_EQ(file.absolutePath(), QFileInfo(root).absoluteFilePath()) << app.toStdString();
        EXPECT_TRUE(file.exists()) << app.toStdString();
        EXPECT_EQ(SettingsStore::GetSetting(app, "S", "K"), QStringLiteral("v"));
    }
    // Each dot and slash of the name becomes "_": "../" twice gives six, the slash before "x" one
    // more, hence "______etc_x.ini".
    EXPECT_EQ(QFileInfo(SettingsStore::filePath("../../etc/x")).fileName(), QStringLiteral("______etc_x.ini"));
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("etc"))));
}

TEST(SettingsRoot, DefaultsToTheUsersConfigFolder) {
    const QString old = SettingsStore::root();
    // A null root selects the default folder. The check below is not fatal, so the old root is put
    // back even when it fails.
    SettingsStore::setRoot(QString());
    EXPECT_TRUE(SettingsStore::root().endsWith(QStringLiteral("/tirtakas")));
    SettingsStore::setRoot(old);
}

}  // namespace

namespace {

// The settings folder on a small disk of the test's own, full at the start.
class SettingsOnAFullDisk : public ::testing::Test {
protected:
    tk::test::FullDisk disk;
    QString oldRoot;
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so the root stays untouched and oldRoot stays empty;
        // TearDown still runs afterwards.
        if (!disk.unavailable().isEmpty())
            GTEST_SKIP() << disk.unavailable().toStdString();
        oldRoot = SettingsStore::root();
        SettingsStore::setRoot(disk.filePath("tirtakas"));
    }
    void TearDown() override {
        // After a skip oldRoot is empty, and setting an empty root would switch the process to the
        // default folder instead of leaving it alone.
        if (!oldRoot.isEmpty())
            SettingsStore::setRoot(oldRoot);
    }
};

}  // namespace

// On a full disk no setting is told saved that the file does not hold: the store refuses with the
// file system's reason, and the file keeps what it held.
TEST_F(SettingsOnAFullDisk, AWriteTheDiskCannotHoldIsRefusedWithItsReasonAndChangesNothing) {
    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    // True when the write threw UserFileError with the expected message and reason, false when it
    // returned normally. An exception of another type passes through and fails the test.
    auto refused = [&](const std::function<void()>& write) {
        try {
            write();
        } catch (const tk::UserFileError& e) {
            EXPECT_EQ(e.message(), "Pengaturan tidak dapat disimpan");
            EXPECT_TRUE(e.reason().contains(full)) << e.reason().toStdString();
            return true;
        }
        return false;
    };

    // A first setting on a full disk: nothing is kept, not even an empty section.
    EXPECT_TRUE(refused([] { SettingsStore::SaveSetting("CashDrawer", "CashDrawer", "Port", "/dev/usb/lp0"); }));
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port", "NO"), "NO");

    // Stores known values while there is room, then fills the disk again, so the refusals below
    // have something to damage.
    disk.makeRoom();
    SettingsStore::SaveSettings("CashDrawer", "CashDrawer", {{"Port", "/dev/ttyS0"}, {"Kode", "27,112,0,25,250"}});
    disk.fill();
    // Every write of a full disk is refused whole: a save of several keys, one key, a removal.
    EXPECT_TRUE(refused([] {
        SettingsStore::SaveSettings("CashDrawer", "CashDrawer", {{"Port", "/dev/usb/lp0"}, {"Kode", "27,112,0,50,250"}});
    }));
    EXPECT_TRUE(refused([] { SettingsStore::SaveSetting("CashDrawer", "CashDrawer", "Kode", "1"); }));
    EXPECT_TRUE(refused([] { SettingsStore::DeleteSetting("CashDrawer", "CashDrawer", "Port"); }));
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port"), "/dev/ttyS0");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Kode"), "27,112,0,25,250");

    // With room again, a later save writes only its own value, never one that was refused; the
    // refused write goes through when made again.
    disk.makeRoom();
    // A store that kept refused values in memory, as a long-lived QSettings object does, would
    // write them out with this save.
    SettingsStore::SaveSetting("CashDrawer", "CashDrawer", "Catatan", "laci kasir A");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port"), "/dev/ttyS0");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Kode"), "27,112,0,25,250");
    // Looks at the raw text: "lp0" occurs in the refused Port values alone, so finding it would
    // mean that one had reached the file.
    QFile written(SettingsStore::filePath("CashDrawer"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(written.readAll().contains("lp0"));
    SettingsStore::SaveSettings("CashDrawer", "CashDrawer", {{"Port", "/dev/usb/lp0"}, {"Kode", "27,112,0,50,250"}});
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port"), "/dev/usb/lp0");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Kode"), "27,112,0,50,250");
}

namespace {

// A file that cannot be opened gives a marker text, so it compares unequal to the bytes noted
// before.
std::string bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(unreadable)");
}

}  // namespace

// On a disk almost full, with room for the lock's page or two but not for the new file, no write is
// told saved: each is refused with the disk's reason, and every file keeps its bytes and its keys, the
// server shop's database kind included. With room enough the same disk takes the write.
TEST_F(SettingsOnAFullDisk, AtEveryFillEveryWriteIsRefusedWithItsReasonAndEveryFileKeepsItsBytes) {
    disk.makeRoom();
    SettingsStore::SaveSettings("CashDrawer", "CashDrawer", {{"Port", "/dev/ttyS0"}, {"Kode", "27,112,0,25,250"}});
    SettingsStore::SaveSetting("Struk", "Ukuran", "JualA", "KECIL");
    // A file larger than two pages: a cut write leaves part of its keys.
    QList<QPair<QString, QString>> many{{"JenisDatabase", "mysql"}, {"MySQLSERVER", "db.kantor"}};
    // Makes Catatan00 to Catatan80. A line is 9 characters of name, "=", 76 of value and a line
    // break, 87 bytes; 81 of them are 7,047, which the size check below relies on.
    for (int i = 0; i < 81; ++i)
        many.append({QStringLiteral("Catatan%1").arg(i, 2, 10, QLatin1Char('0')), QString(76, QLatin1Char('a' + i % 26))});
    SettingsStore::SaveSettings("TKS-01", "SERVER", many);
    const QStringList files{"cashdrawer.ini", "struk.ini", "tks-01.ini"};
    QMap<QString, std::string> before;
    for (const QString& f : files)
        before[f] = bytesOf(SettingsStore::filePath(QFileInfo(f).baseName()));
    ASSERT_GT(before["tks-01.ini"].size(), 7000);
    const QStringList listing = QDir(SettingsStore::root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    // One write to try: a label for failure output, the file its refusal has to name, and the call
    // itself.
    const struct {
        const char* what;
        const char* file;
        std::function<void()> write;
    } writes[] = {
        {"cash drawer", "cashdrawer.ini",
         [] { SettingsStore::SaveSettings("CashDrawer", "CashDrawer", {{"Port", "/dev/usb/lp0"}, {"Kode", "27,112,0,50,250"}}); }},
        {"receipt size", "struk.ini", [] { SettingsStore::SaveSetting("Struk", "Ukuran", "JualA", "KECIL2BR"); }},
        {"server account", "tks-01.ini", [] { SettingsStore::SaveSetting("TKS-01", "SERVER", "MySQLSERVER", "db.cabang"); }},
        {"removal", "tks-01.ini", [] { SettingsStore::DeleteSetting("TKS-01", "SERVER", "Catatan00"); }},
    };
    for (const qint64 room : {qint64(0), qint64(4096), qint64(8192)}) {
        disk.fill(room);
        // The refusals depend on exactly this much room, so a disk filled differently ends the
        // test here.
        ASSERT_EQ(disk.freeBytes(), room);
        for (const auto& w : writes) {
            SCOPED_TRACE(std::string(w.what) + " with " + std::to_string(room) + " bytes free");
            try {
                w.write();
                ADD_FAILURE() << "told saved";
            } catch (const tk::UserFileError& e) {
                EXPECT_EQ(e.message(), "Pengaturan tidak dapat disimpan");
                // Together with the check of the ending, this pins the reason to the right file's
                // path first and the disk's error last.
                EXPECT_TRUE(e.reason().startsWith(QDir(SettingsStore::root()).filePath(w.file) + ": "))
                    << e.reason().toStdString();
                EXPECT_TRUE(e.reason().endsWith(full)) << e.reason().toStdString();
            }
            for (const QString& f : files)
                EXPECT_EQ(bytesOf(QDir(SettingsStore::root()).filePath(f)), before[f]) << f.toStdString();
            EXPECT_EQ(QDir(SettingsStore::root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), listing);
            EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port"), "/dev/ttyS0");
            EXPECT_EQ(SettingsStore::GetSetting("Struk", "Ukuran", "JualA"), "KECIL");
            EXPECT_EQ(SettingsStore::GetSetting("TKS-01", "SERVER", "JenisDatabase"), "mysql");
            EXPECT_EQ(SettingsStore::GetSetting("TKS-01", "SERVER", "MySQLSERVER"), "db.kantor");
            // Catatan80 was appended last, so a file cut short would lose it first. 80 % 26 is 2,
            // so its value is 76 times "c".
            EXPECT_EQ(SettingsStore::GetSetting("TKS-01", "SERVER", "Catatan80"), QString(76, QLatin1Char('a' + 80 % 26)));
        }
        disk.makeRoom();
    }

    // Almost full, with room for the new file: written, and every other key kept.
    disk.fill(64 * 1024);
    SettingsStore::SaveSetting("TKS-01", "SERVER", "MySQLSERVER", "db.cabang");
    disk.makeRoom();
    EXPECT_EQ(SettingsStore::GetSetting("TKS-01", "SERVER", "MySQLSERVER"), "db.cabang");
    EXPECT_EQ(SettingsStore::GetSetting("TKS-01", "SERVER", "JenisDatabase"), "mysql");
    EXPECT_EQ(SettingsStore::GetSetting("TKS-01", "SERVER", "Catatan80"), QString(76, QLatin1Char('a' + 80 % 26)));
    EXPECT_EQ(QDir(SettingsStore::root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), listing);
}
