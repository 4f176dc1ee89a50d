#include "io/userfiles.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

QString writeRefusal(const QString& folder, qint64 bytes) {
    QByteArray scratch = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".tirtakas-XXXXXX")));
    const int fd = ::mkostemp(scratch.data(), O_CLOEXEC);
    if (fd < 0)
        return errorText(errno);
    const QByteArray block(4096, '\0');
    int error = 0;
    for (qint64 left = bytes; left > 0 && !error;) {
        const ssize_t n = ::write(fd, block.constData(), size_t(std::min<qint64>(left, block.size())));
        if (n > 0)
            left -= n;
        else if (n == 0)
            error = EIO;
        else if (errno != EINTR)
            error = errno;
    }
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    ::unlink(scratch.constData());
    return error ? errorText(error) : QString();
}

QString replaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    // The buffer is flushed before the commit: a commit that has to write it itself takes a write
    // that failed there (a full disk) for done and puts the short file in place of the old one.
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush() && out.commit())
        return QString();
    return out.errorString();
}

bool openWithDefaultProgram(const QString& path) {
    if (opener())
        return opener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setFileOpener(FileOpener f) { opener() = std::move(f); }

QString cannotOpenMessage(const QString& path) {
    return QStringLiteral("File tidak dapat dibuka dengan program bawaan, silakan buka sendiri:\n") + path;
}

}  // namespace tk
