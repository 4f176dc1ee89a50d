/*
 * Decides where the program keeps its files, and creates, replaces and opens them through the
 * system's own calls, so that a failure can be told in the system's words. The two folder lookups
 * and the opener first consult a process-wide override that the matching setter fills, and
 * otherwise ask Qt. New files come from one exclusive-create helper, which makes the test for a
 * taken name and the creation a single step. Content goes through raw descriptors: replaceFile()
 * has writeWhole() fill a scratch file and then renames it into place, while writeRefusal() fills
 * a throwaway file to learn whether the disk takes the bytes.
 */
#include "io/userfiles.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

namespace {

// Built on first use and handed out by reference, so the setter and the reader share one string;
// empty means no override.
QString& folderOverride() {
    static QString folder;
    return folder;
}

QString& programFolderOverride() {
    static QString folder;
    return folder;
}

FileOpener& opener() {
    static FileOpener f;
    return f;
}

// Makes the new file at mode 0600; 0, or the error number. O_EXCL refuses an existing name, a link
// to elsewhere included.
int createExclusive(const QString& path) {
    // The umask can take bits away from the mode given here, so the fchmod below sets exactly 0600
    // whatever the umask is.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    ::fchmod(fd, 0600);
    ::close(fd);
    return 0;
}

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

QString documentsFolder() {
    if (!folderOverride().isEmpty())
        return folderOverride();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

void setDocumentsFolder(const QString& folder) { folderOverride() = folder; }

QString programFolder() {
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    const QString exeDir = QCoreApplication::applicationDirPath();
    // An installed program often sits in a folder its user may not write to; the config folder is
    // then used and made on the way.
    if (QFileInfo(exeDir).isWritable())
        return exeDir;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tirtakas");
    QDir().mkpath(config);
    return config;
}

void setProgramFolder(const QString& folder) { programFolderOverride() = folder; }

bool createOwnerOnlyFile(const QString& path, QString* reason) {
    const int error = createExclusive(path);
    if (error && reason)
        *reason = errorText(error);
    return error == 0;
}

QString newUserFile(const QString& stem, const QString& extension, const QDateTime& moment) {
    const QString folder = documentsFolder();
    if (!QDir().mkpath(folder))
        throw UserFileError(QStringLiteral("Folder dokumen tidak dapat dibuat"), folder);
    const QDateTime at = moment.isValid() ? moment : QDateTime::currentDateTime();
    const QString base = stem + at.toString(QStringLiteral("-yyyy-MM-dd-HHmmss"));
    int error = 0;
    // A taken name moves on to the next number; another error would meet the next name as well, so
    // it ends the search. With 1000 names taken, the loop runs out and the last EEXIST becomes the
    // reason thrown.
    for (int n = 1; n <= 1000; ++n) {
        const QString name = (n == 1 ? base : base + u'-' + QString::number(n)) + u'.' + extension;
        const QString path = QDir(folder).filePath(name);
        error = createExclusive(path);
        if (error == 0)
            return path;
        if (error != EEXIST)
            break;
    }
    throw UserFileError(QStringLiteral("File tidak dapat dibuat di ") + folder, errorText(error));
}

namespace {

// The error number of the file system's refusal to write `bytes` into a new file in `folder`, or 0.
int refusalNumber(const QString& folder, qint64 bytes) {
    // mkostemp overwrites the X's in this buffer with the name it chose, which the unlink at the
    // end relies on.
    QByteArray scratch = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".tirtakas-XXXXXX")));
    const int fd = ::mkostemp(scratch.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    const QByteArray block(4096, '\0');
    int error = 0;
    // Writes at most one block a turn and counts down by what was really taken, so a short write
    // just goes on. The default 65,536 bytes need 16 full blocks; an interrupted write is tried
    // again.
    for (qint64 left = bytes; left > 0 && !error;) {
        const ssize_t n = ::write(fd, block.constData(), size_t(std::min<qint64>(left, block.size())));
        if (n > 0)
            left -= n;
        else if (n == 0)
            error = EIO;
        else if (errno != EINTR)
            error = errno;
    }
    // A file system may accept writes into memory and find the disk or quota full only when
    // flushing. EINVAL means that the file cannot be synced at all, which is no refusal of the
    // bytes.
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    // Closing can also bring a late write error; an earlier error is kept, being nearer to the
    // cause.
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    ::unlink(scratch.constData());
    return error;
}

}  // namespace

QString writeRefusal(const QString& folder, qint64 bytes, int* error) {
    const int refused = refusalNumber(folder, bytes);
    if (error)
        *error = refused;
    return refused ? errorText(refused) : QString();
}

QString writeWhole(int fd, const char* data, qint64 size) {
    while (size > 0) {
        // At most 1 MiB goes into one call; data and size move by the count written, so a partial
        // write resumes at the first byte not yet taken.
        const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(size, 1 << 20)));
        if (n > 0) {
            data += n;
            size -= n;
        } else if (n == 0) {
            return errorText(EIO);
        } else if (errno != EINTR) {
            return errorText(errno);
        }
    }
    return QString();
}

QString replaceFile(const QString& given, const QByteArray& bytes) {
    // A link goes on naming the file it names: that file is replaced.
    const QFileInfo link(given);
    // The canonical path is empty for a link whose target is missing; the given path is then used,
    // and the rename replaces the link itself.
    const QString path = link.isSymLink() && !link.canonicalFilePath().isEmpty() ? link.canonicalFilePath() : given;
    // A scratch copy beside the file, written by the system's own calls so that a failing write gives
    // its own reason (a buffered file device can lose it), on disk before it takes the file's name.
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    // The scratch file lies in the target's own folder because rename works only within one file
    // system, where it swaps the name in one step.
    QByteArray scratch = QFile::encodeName(info.absoluteDir().filePath(u'.' + info.fileName() + QStringLiteral("-XXXXXX")));
    const int fd = ::mkostemp(scratch.data(), O_CLOEXEC);
    if (fd < 0)
        return errorText(errno);
    // The replaced file's mode; a new file's as the process makes files (its umask read, not changed).
    mode_t mode = 0;
    struct stat old {};
    // mkostemp creates the scratch file at 0600, so without this the replaced file would lose its
    // permissions.
    if (::stat(QFile::encodeName(path).constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        QFile status(QStringLiteral("/proc/self/status"));
        // Stands when the status file cannot be opened or has no such line. The mask is octal:
        // 0022 turns 0666 into 0644.
        mode_t mask = 022;
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("Umask:"))
                    mask = mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
        mode = 0666 & ~mask;
    }
    QString reason = writeWhole(fd, bytes.constData(), bytes.size());
    // Each step from here to the rename runs its work only while no reason is set, apart from the
    // close, which must happen anyway. The first failure is thus the one reported, and the old
    // file stays untouched until the rename.
    if (reason.isEmpty() && ::fchmod(fd, mode) != 0)
        reason = errorText(errno);
    if (reason.isEmpty() && ::fsync(fd) != 0)
        reason = errorText(errno);
    if (::close(fd) != 0 && reason.isEmpty() && errno != EINTR)
        reason = errorText(errno);
    if (reason.isEmpty() && ::rename(scratch.constData(), QFile::encodeName(path).constData()) != 0)
        reason = errorText(errno);
    if (!reason.isEmpty()) {
        ::unlink(scratch.constData());
        return reason;
    }
    // The new name on disk too.
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return QString();
}

bool openWithDefaultProgram(const QString& path) {
    // The replacement's answer is returned as it is, and the desktop is not asked.
    if (opener())
        return opener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setFileOpener(FileOpener f) { opener() = std::move(f); }

QString cannotOpenMessage(const QString& path) {
    return QStringLiteral("File tidak dapat dibuka dengan program bawaan, silakan buka sendiri:\n") + path;
}

}  // namespace tk
