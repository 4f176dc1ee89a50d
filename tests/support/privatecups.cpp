/*
 * Runs a CUPS scheduler on a socket in a temporary folder and points the process at it through
 * CUPS_SERVER; smaller helpers swap environment values and the home folder. start() has to succeed
 * before queues are added or changed, because the administration calls pass on the socket path it
 * sets. Environment values belong to the whole process, so a change here reaches all its code
 * until the destructors restore the old state.
 */
#include "support/privatecups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

namespace tk::test {

// had_ tells an unset variable from an empty one, so that either can be restored. Only the pointer
// to the name is kept, so the name must outlive the object, as a literal does.
ScopedEnv::ScopedEnv(const char* name, const QByteArray& value)
    : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
}

ScopedEnv::~ScopedEnv() {
    if (had_)
        qputenv(name_, old_);
    else
        qunsetenv(name_);
}

// Members are built in declaration order, so the folder exists before the variables name it; they
// go in reverse, so the variables are restored before the folder is removed.
PrivateHome::PrivateHome()
    : h_("HOME", QFile::encodeName(home_.path())), c_("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(".config"))) {}

QString PrivateHome::documents() const {
    return QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath();
}

// Section -1 is the text after the last CRLF, or the whole message when there is none; it counts
// only as an absolute path ending in .pdf.
QString pdfNamedIn(const QString& message) {
    const QString last = message.section(QStringLiteral("\r\n"), -1);
    return last.startsWith('/') && last.endsWith(QStringLiteral(".pdf")) ? last : QString();
}

namespace {

QString sbin(const char* program) {
    // Given a list of folders, findExecutable searches those alone and not PATH, which often lacks
    // the sbin folders for ordinary users.
    return QStandardPaths::findExecutable(QString::fromLatin1(program), {"/usr/sbin", "/usr/local/sbin", "/usr/bin"});
}

}  // namespace

bool PrivateCups::run(const QString& program, const QStringList& args, QString* out) {
    QProcess p;
    // Errors share the channel with normal output, so `out` also holds what the program complained
    // about.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool done = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (out)
        *out = QString::fromLocal8Bit(p.readAll());
    return done;
}

QString PrivateCups::start() {
    const QString daemon = sbin("cupsd");
    const QString lpadmin = sbin("lpadmin");
    if (daemon.isEmpty() || lpadmin.isEmpty())
        return QStringLiteral("cupsd or lpadmin is not installed");
    for (const char* dir : {"spool", "cache", "state", "log", "tmp"})
        QDir().mkpath(root_.filePath(dir));
    socket_ = root_.filePath("cups.sock");
    auto write = [&](const char* name, const QString& text) {
        QFile f(root_.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(text.toUtf8());
    };
    write("cupsd.conf", QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                       "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                       "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                            .arg(socket_));
    // FileDevice lets the scheduler accept the file: addresses that the queues print to.
    write("cups-files.conf",
          QStringLiteral("FileDevice Yes\nServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                         "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                         "PageLog %1/log/page_log\n")
              .arg(root_.path()));
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground as a child of this QProcess, so the destructor can stop it.
    cupsd_.start(daemon, {"-f", "-c", root_.filePath("cupsd.conf"), "-s", root_.filePath("cups-files.conf")});
    if (!cupsd_.waitForStarted(10000))
        return QStringLiteral("cupsd does not start here");
    // A started process is not yet listening; the socket shows that it is. This waits about 5
    // seconds at most (100 times 50 ms) and stops early when cupsd exits.
    for (int i = 0; i < 100 && !QFileInfo::exists(socket_) && cupsd_.state() == QProcess::Running; ++i)
        QThread::msleep(50);
    if (!QFileInfo::exists(socket_))
        return QStringLiteral("cupsd does not run here: ") + QString::fromLocal8Bit(cupsd_.readAll());
    qputenv("CUPS_SERVER", QFile::encodeName(socket_));
    // From here the destructor has the variable to restore, even when making the queue fails
    // below.
    serverSet_ = true;
    cupsSetServer(nullptr);  // read CUPS_SERVER again
    QString out;
    // After -p, -E enables the queue and lets it accept jobs. With abort-job a failing job is
    // dropped and the queue goes on.
    if (!admin(lpadmin, {"-p", "Kasir", "-E", "-v", "file://" + root_.filePath("printed"), "-o",
                         "printer-error-policy=abort-job"},
               &out) ||
        !admin(lpadmin, {"-d", "Kasir"}, &out))
        return QStringLiteral("no queue can be made on the private cupsd: ") + out;
    return QString();
}

bool PrivateCups::admin(const QString& program, QStringList args, QString* out) const {
    const QString path = program.contains('/') ? program : sbin(program.toLatin1().constData());
    if (path.isEmpty()) {
        if (out)
            *out = program + QStringLiteral(" is not installed");
        return false;
    }
    // Prepending runs backwards: "-d Kasir" becomes "-h socket -d Kasir", the server ahead of the
    // caller's options.
    args.prepend(socket_);
    args.prepend(QStringLiteral("-h"));
    return run(path, args, out);
}

bool PrivateCups::rejectJobs(const QString& queue, QString* out) const {
    return admin(QStringLiteral("cupsreject"), {queue}, out);
}

QString PrivateCups::addDefaultQueue(const QString& name, const QByteArray& ppd, const QStringList& options) const {
    QStringList args{"-p", name, "-E", "-v", "file://" + root_.filePath(name)};
    if (!ppd.isEmpty()) {
        // The file closes at the end of this block, so its buffered bytes are written before
        // lpadmin reads it.
        QFile f(root_.filePath(name + ".ppd"));
        if (!f.open(QIODevice::WriteOnly) || f.write(ppd) != ppd.size())
            return QStringLiteral("the printer description cannot be written");
        args << "-P" << f.fileName();
    }
    QString out;
    if (!admin(QStringLiteral("lpadmin"), args + options, &out) || !admin(QStringLiteral("lpadmin"), {"-d", name}, &out))
        return out.isEmpty() ? QStringLiteral("lpadmin failed") : out;
    return QString();
}

PrivateCups::~PrivateCups() {
    if (serverSet_) {
        if (hadServer_)
            qputenv("CUPS_SERVER", oldServer_);
        else
            qunsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }
    // cupsd gets 10 seconds to quit before it is killed. It should be gone before root_ removes
    // the folder it writes to, which happens after this body.
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000))
            cupsd_.kill();
        cupsd_.waitForFinished(5000);
    }
}

}  // namespace tk::test
