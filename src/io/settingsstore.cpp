#include "io/settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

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

// Creates the root folder (owner only) and the application's file (owner only) before QSettings
// writes it, so the text never lies in a file that others can read.
void prepareFile(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        ::chmod(QFile::encodeName(folder).constData(), S_IRWXU);
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY,
                          S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
    restrictFile(path);
}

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
    const QString path = filePath(app);
    prepareFile(path);
    const QString group = storedName(section);
    const QString name = storedName(key);
    {
        QSettings settings(path, QSettings::IniFormat);
        // Other spellings of the same names would shadow or duplicate the value: they go.
        for (const QString& g : matching(settings.childGroups(), group)) {
            settings.beginGroup(g);
            for (const QString& k : matching(settings.childKeys(), name))
                if (g != group || k != name)
                    settings.remove(k);
            settings.endGroup();
        }
        settings.beginGroup(group);
        settings.setValue(name, value);
        settings.endGroup();
        settings.sync();
    }
    restrictFile(path);
}

void SettingsStore::DeleteSetting(const QString& app, const QString& section, const QString& key) {
    const QString path = filePath(app);
    if (!QFileInfo::exists(path))
        return;
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const QString& g : matching(settings.childGroups(), storedName(section))) {
            settings.beginGroup(g);
            for (const QString& k : matching(settings.childKeys(), storedName(key)))
                settings.remove(k);
            settings.endGroup();
        }
        settings.sync();
    }
    restrictFile(path);
}

}  // namespace tk
