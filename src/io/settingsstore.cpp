#include "io/settingsstore.h"

#include "io/userfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

namespace {

QMutex& rootMutex() {
    static QMutex mutex;
    return mutex;
}

QString& rootFolder() {
    static QString folder;
    return folder;
}

QString defaultRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tirtakas");
}

// A section or key as stored: lower case, and no '/' or '\' that QSettings would read as nesting.
QString storedName(const QString& name) {
    QString out = name.toLower();
    out.replace(QLatin1Char('/'), QLatin1Char('_'));
    out.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return out;
}

// The spelling of `wanted` among `names`, the lower-case one first, else any that matches without
// regard to case (a file edited by hand may carry capitals).
QStringList matching(const QStringList& names, const QString& wanted) {
    QStringList found;
    if (names.contains(wanted))
        found.append(wanted);
    for (const QString& name : names)
        if (name != wanted && storedName(name) == wanted)
            found.append(name);
    return found;
}

// A value written by hand without quotes and with commas reads back as a list: it is the text again.
QString asText(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

const QString kCannotSave = QStringLiteral("Pengaturan tidak dapat disimpan");

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Why the file at `path` cannot be read as it stands, or an empty text when it does not exist (no such
// name) or reads to its end as a plain file. A link that leads nowhere exists, and is unreadable.
QString readProblemAt(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT ? QString() : errorText(errno);
    // Without waiting for a writer (a FIFO) or taking a terminal.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errorText(errno);
    QString problem;
    if (::fstat(fd, &st) != 0) {
        problem = errorText(errno);
    } else if (S_ISDIR(st.st_mode)) {
        problem = errorText(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        problem = QStringLiteral("bukan file biasa");
    } else {
        char block[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, block, sizeof block);
            if (n > 0)
                continue;
            if (n == 0)
                break;
            if (errno != EINTR) {
                problem = errorText(errno);
                break;
            }
        }
    }
    ::close(fd);
    return problem;
}

// The reason a write into the settings folder `folder` did not go through, as the file system gives it
// to a write there (QSettings keeps the reason of its own writes to itself); `otherwise` when such a
// write goes through.
QString refusalIn(const QString& folder, const QString& otherwise) {
    const QString reason = writeRefusal(folder);
    return reason.isEmpty() ? otherwise : reason;
}

// Creates the root folder (owner only). Throws when it cannot be made.
void prepareFolder(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo::exists(folder))
        return;
    if (!QDir().mkpath(folder))
        throw UserFileError(kCannotSave, folder + QStringLiteral(": folder tidak dapat dibuat"));
    ::chmod(QFile::encodeName(folder).constData(), S_IRWXU);
}

// A new empty owner-only file beside `path` ("<path>.XXXXXX"); its name, or empty with the reason.
QString scratchBeside(const QString& path, QString* reason) {
    QByteArray name = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        *reason = errorText(errno);
        return QString();
    }
    ::close(fd);
    return QFile::decodeName(name);
}

// Every key with its value as the store reads them: names without regard to case (QSettings itself
// writes a section "general" as "General"), values as text.
QList<QPair<QString, QString>> asStoreReads(const QMap<QString, QVariant>& keys) {
    QList<QPair<QString, QString>> out;
    out.reserve(keys.size());
    for (auto it = keys.begin(); it != keys.end(); ++it)
        out.append({it.key().toLower(), it.value().isValid() ? u'=' + asText(it.value()) : QString()});
    std::sort(out.begin(), out.end());
    return out;
}

// Changes to one settings file, written together: all of them or none. The file is never written in
// place. Under the file's lock (the one QSettings takes, "<file>.lock"), QSettings writes every key the
// file holds, with the changes, into a scratch copy beside it; the copy is read back under a name no
// QSettings has seen (QSettings would answer from what it meant to write), every key must hold its
// value, and the copy goes to the disk before it takes the file's name. A write that fails anywhere
// leaves the file as it was, byte for byte, and removes the scratch files; the changes never reach
// QSettings' view of the file, so no later reader or writer sees a value that was not saved.
class Edit {
public:
    explicit Edit(const QString& path)
        : path_(path), lock_(path + QStringLiteral(".lock")), folder_(QFileInfo(target()).absolutePath()) {
        if (!lock_.tryLock(10 * 1000)) {
            const QString held = lock_.error() == QLockFile::LockFailedError
                                     ? QStringLiteral("file sedang dipakai program lain (%1)").arg(lock_.fileName())
                                     : refusalIn(QFileInfo(path).absolutePath(),
                                                 QStringLiteral("file kunci %1 tidak dapat dibuat").arg(lock_.fileName()));
            throw UserFileError(kCannotSave, path + QStringLiteral(": ") + held);
        }
        // A file that is there but cannot be read would be written anew without what it holds.
        if (const QString problem = readProblemAt(path); !problem.isEmpty())
            throw UserFileError(kCannotSave, path + QStringLiteral(": ") + problem);
        // Read under the lock, so that a writer before this one is seen.
        current_.emplace(path, QSettings::IniFormat);
    }

    // The file as it is.
    QSettings& current() { return *current_; }

    void set(const QString& group, const QString& key, const QString& value) {
        changes_.append({group + u'/' + key, QVariant(value)});
    }
    void remove(const QString& group, const QString& key) { changes_.append({group + u'/' + key, std::nullopt}); }

    // Writes the changes; throws UserFileError, with the reason, when the file does not hold them
    // afterwards.
    void commit() {
        if (changes_.isEmpty())
            return;
        QMap<QString, QVariant> meant;
        for (const QString& key : current().allKeys())
            meant.insert(key, current().value(key));
        for (const auto& [key, value] : changes_) {
            if (value)
                meant.insert(key, *value);
            else
                meant.remove(key);
        }
        QString written, readBack;
        const QString failed = write(meant, &written, &readBack);
        for (const QString& scratch : {written, readBack})
            if (!scratch.isEmpty())
                for (const QString& file : {scratch, scratch + QStringLiteral(".lock")})
                    QFile::remove(file);
        if (!failed.isEmpty())
            throw UserFileError(kCannotSave, failed);
    }

private:
    // The file a link at the settings' name leads to is the one replaced, as QSettings does.
    QString target() const {
        const QFileInfo info(path_);
        return info.isSymLink() ? info.symLinkTarget() : path_;
    }

    // Writes `meant` whole in place of the file; the refusal ("<file>: <reason>") when that fails, else
    // an empty text. The scratch files it made are named in `written` and `readBack`.
    QString write(const QMap<QString, QVariant>& meant, QString* written, QString* readBack) {
        const QString file = target();
        auto refused = [&file](const QString& reason) { return file + QStringLiteral(": ") + reason; };
        QString reason;
        *written = scratchBeside(file, &reason);
        if (written->isEmpty())
            return refused(reason);
        *readBack = scratchBeside(file, &reason);
        if (readBack->isEmpty())
            return refused(reason);
        {
            QSettings copy(*written, QSettings::IniFormat);
            for (auto it = meant.begin(); it != meant.end(); ++it)
                copy.setValue(it.key(), it.value());
            copy.sync();
            if (copy.status() != QSettings::NoError)
                return refused(refusalIn(folder_, QStringLiteral("file tidak dapat ditulis")));
        }
        if (std::rename(QFile::encodeName(*written).constData(), QFile::encodeName(*readBack).constData()) != 0)
            return refused(errorText(errno));
        {
            QSettings copy(*readBack, QSettings::IniFormat);
            QMap<QString, QVariant> read;
            for (const QString& key : copy.allKeys())
                read.insert(key, copy.value(key));
            const bool whole = asStoreReads(read) == asStoreReads(meant);
            // A short write that QSettings took for done: the disk's own reason for writing there.
            if (!whole)
                return refused(refusalIn(folder_, QStringLiteral("file tidak dapat ditulis utuh")));
        }
        if (const QString flushed = settle(*readBack, file); !flushed.isEmpty())
            return refused(flushed);
        if (std::rename(QFile::encodeName(*readBack).constData(), QFile::encodeName(file).constData()) != 0)
            return refused(errorText(errno));
        readBack->clear();
        // The new name lasts once the folder is on the disk too; the file is in place by now.
        if (const int dir = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return QString();
    }

    // Makes the checked copy at `copy` its owner's only, gives it a modification time later than the
    // file `replaced` has (QSettings takes a file of the size and time, to the millisecond, that it
    // read before as unchanged, and the kernel dates files by a clock of coarse ticks), and flushes it
    // to the disk. The reason on failure.
    static QString settle(const QString& copy, const QString& replaced) {
        const int fd = ::open(QFile::encodeName(copy).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return errorText(errno);
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        struct stat old {};
        if (::stat(QFile::encodeName(replaced).constData(), &old) == 0) {
            struct timespec later = old.st_mtim;
            later.tv_nsec += 1000 * 1000;
            if (later.tv_nsec >= 1000 * 1000 * 1000) {
                later.tv_sec += 1;
                later.tv_nsec -= 1000 * 1000 * 1000;
            }
            if (later.tv_sec > now.tv_sec || (later.tv_sec == now.tv_sec && later.tv_nsec > now.tv_nsec))
                now = later;
        }
        const struct timespec times[2] = {{0, UTIME_OMIT}, now};
        int error = 0;
        if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 || ::futimens(fd, times) != 0)
            error = errno;
        if (!error && ::fsync(fd) != 0 && errno != EINVAL)
            error = errno;
        ::close(fd);
        return error ? errorText(error) : QString();
    }

    QString path_;
    QLockFile lock_;
    QString folder_;
    std::optional<QSettings> current_;
    QList<QPair<QString, std::optional<QVariant>>> changes_;  // in the order made
};

}  // namespace

void SettingsStore::setRoot(const QString& folder) {
    QMutexLocker lock(&rootMutex());
    rootFolder() = folder;
}

QString SettingsStore::root() {
    QMutexLocker lock(&rootMutex());
    if (rootFolder().isEmpty())
        return defaultRoot();
    return rootFolder();
}

QString SettingsStore::filePath(const QString& app) {
    QString name;
    name.reserve(app.size());
    for (QChar c : app.toLower()) {
        const char16_t u = c.unicode();
        const bool keep = (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '_';
        name.append(keep ? c : QLatin1Char('_'));
    }
    if (name.isEmpty())
        name = QStringLiteral("_");
    return QDir(root()).filePath(name + QStringLiteral(".ini"));
}

QString SettingsStore::unreadableReason(const QString& app) {
    const QString path = filePath(app);
    const QString problem = readProblemAt(path);
    return problem.isEmpty() ? QString() : path + QStringLiteral(": ") + problem;
}

QString SettingsStore::GetSetting(const QString& app, const QString& section, const QString& key,
                                  const QString& defaultValue) {
    const QString path = filePath(app);
    // Only a plain file is read: QSettings would wait for ever on a pipe that no one writes.
    if (!QFileInfo(path).isFile())
        return defaultValue;
    QSettings settings(path, QSettings::IniFormat);
    const QStringList groups = matching(settings.childGroups(), storedName(section));
    for (const QString& group : groups) {
        settings.beginGroup(group);
        const QStringList keys = matching(settings.childKeys(), storedName(key));
        if (!keys.isEmpty())
            return asText(settings.value(keys.first()));
        settings.endGroup();
    }
    return defaultValue;
}

void SettingsStore::SaveSetting(const QString& app, const QString& section, const QString& key,
                                const QString& value) {
    SaveSettings(app, section, {{key, value}});
}

void SettingsStore::SaveSettings(const QString& app, const QString& section,
                                 const QList<QPair<QString, QString>>& values) {
    const QString path = filePath(app);
    prepareFolder(path);
    const QString group = storedName(section);
    {
        Edit edit(path);
        QSettings& settings = edit.current();
        for (const auto& [key, value] : values) {
            const QString name = storedName(key);
            // Other spellings of the same names would shadow or duplicate the value: they go.
            for (const QString& g : matching(settings.childGroups(), group)) {
                settings.beginGroup(g);
                const QStringList spellings = matching(settings.childKeys(), name);
                settings.endGroup();
                for (const QString& k : spellings)
                    if (g != group || k != name)
                        edit.remove(g, k);
            }
            edit.set(group, name, value);
        }
        edit.commit();
    }
}

void SettingsStore::DeleteSetting(const QString& app, const QString& section, const QString& key) {
    const QString path = filePath(app);
    if (!QFileInfo::exists(path))
        return;
    {
        Edit edit(path);
        QSettings& settings = edit.current();
        for (const QString& g : matching(settings.childGroups(), storedName(section))) {
            settings.beginGroup(g);
            const QStringList spellings = matching(settings.childKeys(), storedName(key));
            settings.endGroup();
            for (const QString& k : spellings)
                edit.remove(g, k);
        }
        edit.commit();
    }
}

}  // namespace tk
