/*
 * Gives tests a folder that lies on a real FUSE file system: FuseView shows an existing folder
 * through bindfs, FatImage a freshly formatted FAT image through fusefat. Both constructors check
 * the tools and /dev/fuse first, then mount, then ask the system what is mounted. The first step
 * that fails puts its reason in unavailable_ and ends the constructor.
 */
#include "support/fuseview.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <sys/vfs.h>

namespace tk::test {

namespace {

// True only for a normal exit with code 0 within 20 seconds. The output, error text included, is
// stored in either case, so callers can add it to their reason.
bool run(const QString& program, const QStringList& args, QString* out) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool done = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    *out = QString::fromLocal8Bit(p.readAll()).trimmed();
    return done;
}

// The program's full path, looked up in the system folders too (mkfs.fat lies in /usr/sbin).
QString tool(const char* name) {
    const QString program = QString::fromLatin1(name);
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? QStandardPaths::findExecutable(program, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                           : found;
}

// Why no FUSE file system is mounted at `at`, or an empty text when one is.
QString notFuse(const QString& at, const QString& program) {
    // The system is asked because an exit code of 0 does not prove a mount: without one, the path
    // is still a plain folder and a test would run on the wrong file system unnoticed.
    struct statfs fs {};
    if (::statfs(QFile::encodeName(at).constData(), &fs) != 0 || fs.f_type != 0x65735546)
        return program + QStringLiteral(" mounted no FUSE file system");
    return QString();
}

// Tries each helper that is installed until one succeeds, and falls back on a lazy umount, which
// detaches a busy mount too. The output is dropped, as a destructor has nobody to report to.
void unmount(const QString& at) {
    QString out;
    for (const char* program : {"fusermount3", "fusermount"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!found.isEmpty() && run(found, {QStringLiteral("-u"), at}, &out))
            return;
    }
    run(QStringLiteral("umount"), {QStringLiteral("-l"), at}, &out);
}

}  // namespace

FuseView::FuseView(const QString& folder) {
    const QString bindfs = tool("bindfs");
    if (bindfs.isEmpty()) {
        unavailable_ = QStringLiteral("bindfs is not installed (scripts/setup installs it)");
        return;
    }
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
        unavailable_ = QStringLiteral("/dev/fuse is missing: FUSE cannot run here");
        return;
    }
    QString out;
    if (!run(bindfs, {QStringLiteral("--no-allow-other"), folder, mount_.path()}, &out)) {
        unavailable_ = QStringLiteral("FUSE cannot run here: bindfs: ") + out;
        return;
    }
    // Set before the check, so that the destructor unmounts even when notFuse finds fault; an
    // empty answer from notFuse means that the view can be used.
    mounted_ = true;
    unavailable_ = notFuse(mount_.path(), QStringLiteral("bindfs"));
}

FuseView::~FuseView() {
    if (mounted_)
        unmount(mount_.path());
}

FatImage::FatImage() {
    const QString fusefat = tool("fusefat");
    const QString mkfs = tool("mkfs.fat");
    if (fusefat.isEmpty() || mkfs.isEmpty()) {
        unavailable_ = QStringLiteral("fusefat or mkfs.fat is not installed (scripts/setup installs them)");
        return;
    }
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
        unavailable_ = QStringLiteral("/dev/fuse is missing: FUSE cannot run here");
        return;
    }
    // The image lies in a folder of its own, apart from the mount point, where the mounted file
    // system would hide it.
    const QString image = image_.filePath(QStringLiteral("fat16.img"));
    {
        // The inner block closes the file before mkfs.fat opens it. The size is 32 * 1024 * 1024 =
        // 33554432 bytes, and mkfs.fat is told to use FAT16 rather than choose by size.
        QFile f(image);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(32 * 1024 * 1024)) {
            unavailable_ = QStringLiteral("the FAT image cannot be made: ") + f.errorString();
            return;
        }
    }
    QString out;
    if (!run(mkfs, {QStringLiteral("-F"), QStringLiteral("16"), image}, &out)) {
        unavailable_ = QStringLiteral("mkfs.fat: ") + out;
        return;
    }
    // "rw+" is fusefat's own word for writing; without it the medium is read-only.
    if (!run(fusefat, {QStringLiteral("-o"), QStringLiteral("rw+"), image, mount_.path()}, &out)) {
        unavailable_ = QStringLiteral("FUSE cannot run here: fusefat: ") + out;
        return;
    }
    mounted_ = true;
    unavailable_ = notFuse(mount_.path(), QStringLiteral("fusefat"));
}

// The unmount runs in the destructor's body, thus before the members with the mount point and the
// image are destroyed.
FatImage::~FatImage() {
    if (mounted_)
        unmount(mount_.path());
}

}  // namespace tk::test
