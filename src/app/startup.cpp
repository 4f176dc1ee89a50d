#include "app/startup.h"

#include "db/connection.h"
#include "db/schema.h"
#include "io/secretstore.h"
#include "io/foldermarker.h"
#include "io/settingsstore.h"
#include "io/userfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Set by AturVariabelAplikasi at start.
int TemaRibbon = 0;
QString KodeSetting;
QString KodeSoftware;
QString JudulSoftware;
QString VersiSoftware;
QString MerekSoftware;
int BatalkanTutupUtama = 0;

namespace tk {

namespace {

std::function<void()>& restartHandler() {
    static std::function<void()> handler;
    return handler;
}

std::function<void()>& endHandler() {
    static std::function<void()> handler;
    return handler;
}

const QString kServer = QStringLiteral("SERVER");

QString& settingsRefusal() {
    static QString text;
    return text;
}

}  // namespace

void AturVariabelAplikasi() {
    TemaRibbon = 1;
    KodeSetting = QStringLiteral("TKS-01");
    KodeSoftware = QStringLiteral("TKS-01");
    JudulSoftware = QStringLiteral("TIRTAKAS (TKS-01)");
    VersiSoftware = QStringLiteral("  Versi 18 Juli 2014");
    MerekSoftware = QStringLiteral("velarta");
    JenisDatabase = SettingsStore::GetSetting(KodeSetting, kServer, QStringLiteral("JenisDatabase"), QStringLiteral("access"));
}


void BacaDatabaseIni() {
    // Only a plain file is read; anything else at that name (a folder, a FIFO that no one writes, a
    // device that never ends) counts as no database.ini. It is opened without waiting for a writer,
    // and what was opened is the one checked.
    const int fd = ::open(QFile::encodeName(programFolder() + QStringLiteral("/database.ini")).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    // The file holds one path: one longer than this bound is no database.ini of the program's (a
    // file filled by mistake, a sparse file of gigabytes), and is not read into memory.
    constexpr qint64 kBound = 64 * 1024;
    if (st.st_size > kBound) {
        ::close(fd);
        return;
    }
    QFile ini;
    if (!ini.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return;
    }
    const QByteArray bytes = ini.read(kBound + 1);  // the file may have grown since fstat()
    if (bytes.size() > kBound)
        return;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty())
            LokasiDatabase = line;
    }
}

void SimpanDatabaseIni() {
    // Written whole or not at all: a power cut never leaves half a path behind.
    const QString ini = programFolder() + QStringLiteral("/database.ini");
    if (const QString failed = replaceFile(ini, LokasiDatabase.toUtf8() + '\n'); !failed.isEmpty())
        throw UserFileError(QStringLiteral("Lokasi database tidak dapat disimpan"), ini + QStringLiteral(": ") + failed);
}

void BacaSettingServer() {
    ServerMySQL = SettingsStore::GetSetting(KodeSetting, kServer, QStringLiteral("MySQLSERVER"), QStringLiteral("localhost"));
    PortMySQL = SettingsStore::GetSetting(KodeSetting, kServer, QStringLiteral("MySQLPORT"), QStringLiteral("3306"));
    UserMySQL = SettingsStore::GetSetting(KodeSetting, kServer, QStringLiteral("MySQLUSER"), QStringLiteral("root"));
    PasswordMySQL = readProtectedSetting(KodeSetting, kServer, QStringLiteral("MySQLPASSWORD"), QString());
    DatabaseMySQL = QStringLiteral("NamaDatabase");
}

void SimpanServer() {
    // A value that cannot be stored does not keep the others from being stored; the first failure is
    // told once all were tried.
    std::optional<UserFileError> failed;
    auto store = [&failed](const std::function<void()>& save) {
        try {
            save();
        } catch (const UserFileError& e) {
            if (!failed)
                failed = e;
        }
    };
    for (const auto& entry : {std::pair{QStringLiteral("MySQLSERVER"), &ServerMySQL},
                              std::pair{QStringLiteral("MySQLPORT"), &PortMySQL},
                              std::pair{QStringLiteral("MySQLUSER"), &UserMySQL}})
        store([&entry] { SettingsStore::SaveSetting(KodeSetting, kServer, entry.first, *entry.second); });
    store([] { saveProtectedSetting(KodeSetting, kServer, QStringLiteral("MySQLPASSWORD"), PasswordMySQL); });
    if (failed)
        throw *failed;
}

Road KoneksiAccess() {
    BacaDatabaseIni();
    try {
        // Only a database of this system opens here. A file of 0 bytes (truncated) or one that holds
        // none of the catalogue's tables would become a new empty database whose empty operator table
        // lets anyone in with every right; a new database is made only in the location form.
        const QFileInfo info(LokasiDatabase.trimmed());
        if (info.isFile() && info.size() == 0)
            return Road::DatabaseLocation;
        BukaKoneksi();
        if (!hasCatalogueTables(Db::main())) {
            Db::main().close();
            return Road::DatabaseLocation;
        }
        // A backup's markers that a program which died left behind: beside the database and beside
        // each link on the way to it.
        for (const NameInFolder& way : namesThroughLinks(Db::main().target().path))
            removeLeftFolderMarkers(way.folder);
        return Road::Login;
    } catch (const DbError&) {
        return Road::DatabaseLocation;
    }
}

Road KoneksiMySQL() {
    try {
        Db server(QStringLiteral("tirtakas-server"));
        server.open(currentTarget(false));
        server.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + quoteIdentifier(DatabaseMySQL) +
                    QStringLiteral(" CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci"));
        BukaKoneksi();
    } catch (const DbError&) {
        return Road::ServerLocation;
    }
    // The server answered: a schema that cannot be completed is no reason to ask for another server.
    // The login form runs the pass again and tells why it fails, before anyone logs in.
    try {
        ensureSchema(Db::main());
    } catch (const DbError&) {
    }
    return Road::Login;
}

Road MulaiRoad() {
    settingsRefusal().clear();
    if (const QString unreadable = SettingsStore::unreadableReason(KodeSetting); !unreadable.isEmpty()) {
        settingsRefusal() = unreadable + QStringLiteral("\nJenis database (file atau server) tercatat di file ini, jadi "
                                                        "program tidak membuka database apa pun. Perbaiki file itu, "
                                                        "lalu jalankan program lagi.");
        return Road::SettingsUnreadable;
    }
    if (usesMySql()) {
        BacaSettingServer();
        return KoneksiMySQL();
    }
    return KoneksiAccess();
}

QString SettingsRefusal() { return settingsRefusal(); }

void TesKon(const QString& path) {
    const QFileInfo info(path);
    const bool create = !path.isEmpty() && !info.exists() && info.absoluteDir().exists();
    Db::main().open(DbTarget::sqlite(path, create));
    LokasiDatabase = path;
}

void setRestartHandler(std::function<void()> handler) { restartHandler() = std::move(handler); }
void setEndHandler(std::function<void()> handler) { endHandler() = std::move(handler); }

void endProgram() {
    if (endHandler()) {
        endHandler()();
        return;
    }
    Db::main().close();
    std::_Exit(0);
}

void restartProgram() {
    if (restartHandler()) {
        restartHandler()();
        return;
    }
    Db::main().close();
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    // End at once: no window asks its closing questions.
    std::_Exit(0);
}

}  // namespace tk
