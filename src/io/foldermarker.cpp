/*
 * Makes uniquely named marker files, looks for them through other folder paths, and clears those
 * left behind. The constructor and removeLeftFolderMarkers() share one name pattern, prefix, host,
 * process number and unique part, so a change to one must be made in the other.
 * namesThroughLinks() stands apart and lists the names met along a chain of links.
 */
#include "io/foldermarker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QUuid>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

namespace {

// The computer's name as it may stand in a file name.
QString hostPart() {
    // Dashes must go because they separate the parts of a marker's name: "pc-kasir.local" becomes
    // "pc_kasir_local".
    QString host = QSysInfo::machineHostName();
    for (QChar& c : host)
        if (!c.isLetterOrNumber())
            c = u'_';
    return host.isEmpty() ? QStringLiteral("host") : host;
}

bool opensByName(const QString& path) {
    // O_NOFOLLOW makes a symbolic link standing at this name count as not found.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

}  // namespace

FolderMarker::FolderMarker(const QString& folder) {
    // "<prefix><host>-<pid>-<unique>": the next start on this computer knows a dead program's marker.
    const QString name = QString::fromLatin1(kFolderMarkerPrefix) + hostPart() + u'-' + QString::number(::getpid()) +
                         u'-' + QUuid::createUuid().toString(QUuid::Id128).left(16);
    const QString path = QDir(folder).filePath(name);
    // O_EXCL fails on a name that already exists, so a marker is always a file made here. It stays
    // empty; only its name matters.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    ::close(fd);
    // Set only once the file exists, so after a failure made() is false and the destructor removes
    // nothing.
    path_ = path;
    name_ = name;
}

FolderMarker::~FolderMarker() {
    if (!path_.isEmpty())
        ::unlink(QFile::encodeName(path_).constData());
}

bool FolderMarker::seenThrough(const QString& otherFolder) const {
    // made() has to come first: with an empty name the path would be the folder itself, which
    // opens.
    return made() && opensByName(QDir(otherFolder).filePath(name_));
}

bool FolderMarker::caseBlindThrough(const QString& otherFolder) const {
    return made() && opensByName(QDir(otherFolder).filePath(name_.toUpper()));
}

QVector<NameInFolder> namesThroughLinks(const QString& path) {
    QVector<NameInFolder> names;
    QString next = QFileInfo(path).absoluteFilePath();
    // As many links as the system itself follows.
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(next);
        // Only the folder is made canonical; doing so for the whole path would skip the very links
        // to be listed. If /a/x links to ../b/y, the result is x in /a, then y in /b.
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        names.push_back({folder.isEmpty() ? info.absolutePath() : folder, info.fileName()});
        const QString at = names.last().folder + u'/' + info.fileName();
        QByteArray target(4096, '\0');
        const ssize_t n = ::readlink(QFile::encodeName(at).constData(), target.data(), size_t(target.size()));
        // readlink() fails on what is not a link, which ends the chain. A target that fills the
        // whole buffer may be cut short, so it is not followed.
        if (n <= 0 || n >= target.size())
            break;
        target.truncate(n);
        const QString linked = QFile::decodeName(target);
        // A relative link is read from the link's own folder.
        next = QDir::isAbsolutePath(linked) ? linked : names.last().folder + u'/' + linked;
    }
    return names;
}

int removeLeftFolderMarkers(const QString& folder) {
    const QString host = hostPart();
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    int removed = 0;
    // The prefix begins with a dot, so without QDir::Hidden no marker would be listed.
    const QFileInfoList found = QDir(folder).entryInfoList({QString::fromLatin1(kFolderMarkerPrefix) + u'*'},
                                                          QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : found) {
        // <host>-<pid>-<unique>, the host's name without dashes.
        const QStringList parts = info.fileName().mid(int(qstrlen(kFolderMarkerPrefix))).split(u'-');
        // Age alone decides for markers of other computers, whose process numbers mean nothing
        // here.
        bool left = info.lastModified() < hourAgo;
        if (!left && parts.size() == 3 && parts[0] == host) {
            bool ok = false;
            const qint64 pid = parts[1].toLongLong(&ok);
            // Signal 0 sends nothing and only asks whether the process exists. Any error but
            // ESRCH, such as EPERM for another user's process, keeps the marker. Zero and negative
            // numbers would address process groups.
            left = ok && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
        }
        if (left && QFile::remove(info.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

}  // namespace tk
