#include "io/settingsstore.h"
#include "io/userfiles.h"
#include "support/fulldisk.h"

#include <QDir>
#include <functional>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

using tk::SettingsStore;

class Settings : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString root;
    QString oldRoot;

    void SetUp() override {
        oldRoot = SettingsStore::root();
        root = tmp.filePath(QStringLiteral("config"));  // not there yet: the store makes it
        SettingsStore::setRoot(root);
    }
    void TearDown() override { SettingsStore::setRoot(oldRoot); }

    static mode_t modeOf(const QString& path) {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        return st.st_mode & 07777;
    }
};

TEST_F(Settings, AbsentGivesDefault) {
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port", "NO"), QStringLiteral("NO"));
    EXPECT_TRUE(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port").isNull());
    EXPECT_FALSE(QFileInfo::exists(root));  // reading creates nothing
    SettingsStore::SaveSetting("CashDrawer", "CashDrawer", "Kode", "27");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port", "NO"), QStringLiteral("NO"));
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "Other", "Kode", "x"), QStringLiteral("x"));
}

TEST_F(Settings, NamesMatchWithoutRegardToCase) {
    SettingsStore::SaveSetting("CashDrawer", "CashDrawer", "Port", "/dev/usb/lp0");
    EXPECT_EQ(SettingsStore::GetSetting("CASHDRAWER", "cashdrawer", "PORT"), QStringLiteral("/dev/usb/lp0"));
    SettingsStore::SaveSetting("cashdrawer", "CASHDRAWER", "port", "NO");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port"), QStringLiteral("NO"));
    EXPECT_EQ(QDir(root).entryList(QDir::Files), QStringList{QStringLiteral("cashdrawer.ini")});
}

TEST_F(Settings, ValuesRoundTripAsText) {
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
    for (const QString& section : {QStringLiteral("SERVER"), QStringLiteral("General")}) {
        for (int i = 0; i < values.size(); ++i)
            SettingsStore::SaveSetting("KodeSetting", section, QStringLiteral("Key%1").arg(i), values[i]);
        for (int i = 0; i < values.size(); ++i)
            EXPECT_EQ(SettingsStore::GetSetting("KodeSetting", section, QStringLiteral("key%1").arg(i), "absent"),
                      values[i].isNull() ? QString("") : values[i])
                << section.toStdString() << " " << i;
    }
}

TEST_F(Settings, HandEditedFileIsRead) {
    QDir().mkpath(root);
    QFile f(QDir(root).filePath(QStringLiteral("cashdrawer.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[CashDrawer]\nPort=/dev/ttyS0\nKode=27,112,0,25,250\n");
    f.close();
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port"), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Kode"), QStringLiteral("27,112,0,25,250"));
    // Saving replaces the hand-written spelling instead of adding a second entry beside it.
    SettingsStore::SaveSetting("CashDrawer", "CashDrawer", "PORT", "NO");
    EXPECT_EQ(SettingsStore::GetSetting("cashdrawer", "cashdrawer", "port"), QStringLiteral("NO"));
    SettingsStore::DeleteSetting("CashDrawer", "CashDrawer", "Port");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port", "gone"), QStringLiteral("gone"));
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Kode"), QStringLiteral("27,112,0,25,250"));
}

TEST_F(Settings, DeleteRemovesOnlyThatKey) {
    SettingsStore::SaveSetting("KodeSetting", "SERVER", "MySQLUSER", "root");
    SettingsStore::SaveSetting("KodeSetting", "SERVER", "MySQLPORT", "3306");
    SettingsStore::DeleteSetting("kodesetting", "server", "mysqluser");
    SettingsStore::DeleteSetting("KodeSetting", "SERVER", "NotThere");
    SettingsStore::DeleteSetting("NoSuchApp", "SERVER", "MySQLPORT");
    EXPECT_EQ(SettingsStore::GetSetting("KodeSetting", "SERVER", "MySQLUSER", "root?"), QStringLiteral("root?"));
    EXPECT_EQ(SettingsStore::GetSetting("KodeSetting", "SERVER", "MySQLPORT"), QStringLiteral("3306"));
    EXPECT_FALSE(QFileInfo::exists(SettingsStore::filePath("NoSuchApp")));
}

TEST_F(Settings, FileAndFolderAreOwnerOnly) {
    const mode_t old = ::umask(0);  // the widest umask: the store must not rely on the user's
    SettingsStore::SaveSetting("KodeSetting", "SERVER", "MySQLPASSWORD", "secret");
    SettingsStore::SaveSetting("KodeSetting", "SERVER", "MySQLPASSWORD", "secret2");
    ::umask(old);
    EXPECT_EQ(modeOf(root), mode_t(0700));
    EXPECT_EQ(modeOf(SettingsStore::filePath("KodeSetting")), mode_t(0600));
    SettingsStore::DeleteSetting("KodeSetting", "SERVER", "MySQLPASSWORD");
    EXPECT_EQ(modeOf(SettingsStore::filePath("KodeSetting")), mode_t(0600));
}

TEST_F(Settings, HostileApplicationNameStaysInsideRoot) {
    for (const QString& app : {QStringLiteral("../../etc/x"), QStringLiteral("/tmp/abs"), QStringLiteral(".."),
                               QStringLiteral("a\\b"), QString()}) {
        SettingsStore::SaveSetting(app, "S", "K", "v");
        const QFileInfo file(SettingsStore::filePath(app));
        EXPECT_EQ(file.absolutePath(), QFileInfo(root).absoluteFilePath()) << app.toStdString();
        EXPECT_TRUE(file.exists()) << app.toStdString();
        EXPECT_EQ(SettingsStore::GetSetting(app, "S", "K"), QStringLiteral("v"));
    }
    EXPECT_EQ(QFileInfo(SettingsStore::filePath("../../etc/x")).fileName(), QStringLiteral("______etc_x.ini"));
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("etc"))));
}

TEST(SettingsRoot, DefaultsToTheUsersConfigFolder) {
    const QString old = SettingsStore::root();
    SettingsStore::setRoot(QString());
    EXPECT_TRUE(SettingsStore::root().endsWith(QStringLiteral("/tirtakas")));
    SettingsStore::setRoot(old);
}

}  // namespace

// On a full disk no setting is told saved that the file does not hold: the store refuses with the
// file system's reason, and the file keeps what it held.
TEST(SettingsOnAFullDisk, AWriteTheDiskCannotHoldIsRefusedWithItsReasonAndChangesNothing) {
    tk::test::FullDisk disk;
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    const QString oldRoot = SettingsStore::root();
    SettingsStore::setRoot(disk.filePath("tirtakas"));
    struct Restore {
        QString root;
        ~Restore() { SettingsStore::setRoot(root); }
    } restore{oldRoot};
    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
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
    SettingsStore::SaveSetting("CashDrawer", "CashDrawer", "Catatan", "laci kasir A");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port"), "/dev/ttyS0");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Kode"), "27,112,0,25,250");
    QFile written(SettingsStore::filePath("CashDrawer"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(written.readAll().contains("lp0"));
    SettingsStore::SaveSettings("CashDrawer", "CashDrawer", {{"Port", "/dev/usb/lp0"}, {"Kode", "27,112,0,50,250"}});
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port"), "/dev/usb/lp0");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Kode"), "27,112,0,50,250");
}
