#include "support/fuseview.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <sys/vfs.h>

namespace tk::test {

namespace {

bool run(const QString& program, const QStringList& args, QString* out) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool done = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    *out = QString::fromLocal8Bit(p.readAll()).trimmed();
    return done;
}

}  // namespace

FuseView::FuseView(const QString& folder) {
    const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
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
    mounted_ = true;
    struct statfs fs {};
    if (::statfs(QFile::encodeName(mount_.path()).constData(), &fs) != 0 || fs.f_type != 0x65735546)
        unavailable_ = QStringLiteral("bindfs mounted no FUSE file system");
}

FuseView::~FuseView() {
    if (!mounted_)
        return;
    QString out;
    for (const char* unmount : {"fusermount3", "fusermount"}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(unmount));
        if (!program.isEmpty() && run(program, {QStringLiteral("-u"), mount_.path()}, &out))
            return;
    }
    run(QStringLiteral("umount"), {QStringLiteral("-l"), mount_.path()}, &out);
}

}  // namespace tk::test
