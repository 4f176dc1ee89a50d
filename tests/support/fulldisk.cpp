/*
 * Mounts a small tmpfs on a temporary folder and writes one filler file until the system reports
 * no space. A step that fails leaves its reason in unavailable_ instead of throwing, so a test has
 * to look there before it relies on the disk.
 */
#include "support/fulldisk.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tk::test {

namespace {

const char* const kFiller = "isi-penuh";

}  // namespace

FullDisk::FullDisk(int kibibytes) {
    const QByteArray at = QFile::encodeName(mount_.path());
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0700";
    if (::mount("tmpfs", at.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        unavailable_ = QStringLiteral("a small tmpfs cannot be mounted here (%1): the full-disk case needs root")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
    fill();
}

void FullDisk::fill(qint64 leaveFree) {
    // Appending lets a second call go on from the filler already there and take only what is still
    // free.
    const int fd = ::open(QFile::encodeName(filePath(QString::fromLatin1(kFiller))).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        unavailable_ = QStringLiteral("the tmpfs takes no file");
        return;
    }
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    // Saved at once, because the calls below may overwrite errno; it tells a full disk from
    // another failure.
    const int error = errno;
    struct stat st {};
    // A tmpfs gives back whole pages: with pages of 4096 bytes, a leaveFree of 5000 frees one
    // page, not two.
    if (leaveFree > 0 && (::fstat(fd, &st) != 0 || ::ftruncate(fd, std::max<off_t>(0, st.st_size - leaveFree)) != 0))
        unavailable_ = QStringLiteral("the tmpfs did not give room back");
    ::close(fd);
    if (error != ENOSPC)
        unavailable_ = QStringLiteral("the tmpfs did not fill: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
}

qint64 FullDisk::freeBytes() const {
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(mount_.path()).constData(), &fs) != 0)
        return -1;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

FullDisk::~FullDisk() {
    // Detaching works even while a file there is still open, and it comes before mount_ removes
    // its folder.
    if (mounted_)
        ::umount2(QFile::encodeName(mount_.path()).constData(), MNT_DETACH);
}

void FullDisk::makeRoom() { QFile::remove(filePath(QString::fromLatin1(kFiller))); }

}  // namespace tk::test
