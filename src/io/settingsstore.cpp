#include "io/settingsstore.h"

#include "io/userfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <optional>

#include <cerrno>
#include <cstring>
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

void restrictFile(const QString& path) {
    ::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR);
}

const QString kCannotSave = QStringLiteral("Pengaturan tidak dapat disimpan");

// The reason a write into the settings file `path` did not go through, as the file system gives it.
QString refusalAt(const QString& path) {
    const QString reason = writeRefusal(QFileInfo(path).absolutePath());
    return path + QStringLiteral(": ") + (reason.isEmpty() ? QStringLiteral("file tidak dapat ditulis") : reason);
}

// Creates the root folder (owner only) and the application's file (owner only) before QSettings
// writes it, so the text never lies in a file that others can read. Throws when either cannot be made.
void prepareFile(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            throw UserFileError(kCannotSave, folder + QStringLiteral(": folder tidak dapat dibuat"));
        ::chmod(QFile::encodeName(folder).constData(), S_IRWXU);
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY,
                          S_IRUSR | S_IWUSR);
    if (fd < 0)
        throw UserFileError(kCannotSave, path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    restrictFile(path);
}

// Changes to one settings file, written together. QSettings keeps the changes of a write that did not
// go through in its cache of the file, shows them to every later reader and writes them with the next
// save that goes through: a write that fails puts back what the file held, so that nothing unsaved is
// ever read or written later.
class Edit {
public:
    explicit Edit(const QString& path) : path_(path), settings_(path, QSettings::IniFormat) {}
    QSettings& settings() { return settings_; }

    void set(const QString& group, const QString& key, const QString& value) {
        remember(group + u'/' + key);
        settings_.setValue(group + u'/' + key, value);
    }
    void remove(const QString& group, const QString& key) {
        remember(group + u'/' + key);
        settings_.remove(group + u'/' + key);
    }

    // Writes the changes; throws when the file does not hold them afterwards.
    void commit() {
        settings_.sync();
        if (settings_.status() == QSettings::NoError)
            return;
        for (const auto& [key, value] : held_) {
            if (value)
                settings_.setValue(key, *value);
            else
                settings_.remove(key);
        }
        throw UserFileError(kCannotSave, refusalAt(path_));
    }

private:
    void remember(const QString& key) {
        for (const auto& held : held_)
            if (held.first == key)
                return;
        held_.append({key, settings_.contains(key) ? std::optional<QVariant>(settings_.value(key)) : std::nullopt});
    }

    QString path_;
    QSettings settings_;
    QList<QPair<QString, std::optional<QVariant>>> held_;  // what each changed key held before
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

QString SettingsStore::GetSetting(const QString& app, const QString& section, const QString& key,
                                  const QString& defaultValue) {
    const QString path = filePath(app);
    if (!QFileInfo::exists(path))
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
    prepareFile(path);
    const QString group = storedName(section);
    {
        Edit edit(path);
        QSettings& settings = edit.settings();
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
    restrictFile(path);
}

void SettingsStore::DeleteSetting(const QString& app, const QString& section, const QString& key) {
    const QString path = filePath(app);
    if (!QFileInfo::exists(path))
        return;
    {
        Edit edit(path);
        QSettings& settings = edit.settings();
        for (const QString& g : matching(settings.childGroups(), storedName(section))) {
            settings.beginGroup(g);
            const QStringList spellings = matching(settings.childKeys(), storedName(key));
            settings.endGroup();
            for (const QString& k : spellings)
                edit.remove(g, k);
        }
        edit.commit();
    }
    restrictFile(path);
}

}  // namespace tk
