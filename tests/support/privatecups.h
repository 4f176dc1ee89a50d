#pragma once
// A CUPS scheduler of the test's own, on a socket in a folder of its own, whose queues print into
// files; CUPS_SERVER names it while it runs. Tests skip when cupsd cannot run here.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cups/cups.h>

namespace tk::test {

class PrivateCups {
public:
    PrivateCups() = default;
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;
    ~PrivateCups() {
        if (!started_)
            return;
        if (hadServer_)
            qputenv("CUPS_SERVER", oldServer_);
        else
            qunsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000))
                cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }

    static QString tool(const char* name) { return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/local/sbin"}); }

    static bool run(const QString& program, const QStringList& args, QString* out = nullptr) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        const bool done = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (out)
            *out = QString::fromLocal8Bit(p.readAll());
        return done;
    }

    // Starts the scheduler: empty when it runs, else why it cannot run here.
    QString start() {
        const QString daemon = tool("cupsd");
        if (daemon.isEmpty() || tool("lpadmin").isEmpty())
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
        write("cups-files.conf",
              QStringLiteral("FileDevice Yes\nServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                             "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\n")
                  .arg(root_.path()));
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.start(daemon, {"-f", "-c", root_.filePath("cupsd.conf"), "-s", root_.filePath("cups-files.conf")});
        if (!cupsd_.waitForStarted(10000))
            return QStringLiteral("cupsd does not start here");
        for (int i = 0; i < 100 && !QFileInfo::exists(socket_) && cupsd_.state() == QProcess::Running; ++i)
            QThread::msleep(50);
        if (!QFileInfo::exists(socket_))
            return QStringLiteral("cupsd does not run here: ") + QString::fromLocal8Bit(cupsd_.readAll());
        started_ = true;
        qputenv("CUPS_SERVER", QFile::encodeName(socket_));
        cupsSetServer(nullptr);  // read CUPS_SERVER again
        return QString();
    }

    // Adds a queue that prints into the file of its name in the folder, with a printer description
    // when one is given, and makes it the default: empty when done, else what lpadmin said.
    QString addDefaultQueue(const QString& name, const QByteArray& ppd = {}, const QStringList& options = {}) {
        QStringList args{"-h", socket_, "-p", name, "-E", "-v", "file://" + root_.filePath(name)};
        if (!ppd.isEmpty()) {
            QFile f(root_.filePath(name + ".ppd"));
            if (!f.open(QIODevice::WriteOnly) || f.write(ppd) != ppd.size())
                return QStringLiteral("the printer description cannot be written");
            args << "-P" << f.fileName();
        }
        QString out;
        if (!run(tool("lpadmin"), args + options, &out) || !run(tool("lpadmin"), {"-h", socket_, "-d", name}, &out))
            return out.isEmpty() ? QStringLiteral("lpadmin failed") : out;
        return QString();
    }

    QString socket() const { return socket_; }
    QString filePath(const QString& name) const { return root_.filePath(name); }

private:
    QTemporaryDir root_;
    QProcess cupsd_;
    QString socket_;
    bool started_ = false;
    QByteArray oldServer_ = qgetenv("CUPS_SERVER");
    bool hadServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
};

// A receipt printer's description: its own paper is a roll `widthPt` points wide (an 80 mm roll is
// 227, a 58 mm one 164) with 6 points unprinted on either side; A4 is offered as well.
inline QByteArray rollPrinterPpd(int millimetres, int widthPt) {
    const QByteArray roll = "Roll" + QByteArray::number(millimetres);
    const QByteArray w = QByteArray::number(widthPt);
    QByteArray ppd = "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
                     "*LanguageEncoding: ISOLatin1\n*PCFileName: \"" + roll.toUpper() + ".PPD\"\n*Manufacturer: \"Kasir\"\n"
                     "*Product: \"(" + roll + ")\"\n*ModelName: \"" + roll + "\"\n*ShortNickName: \"" + roll + "\"\n"
                     "*NickName: \"" + roll + "\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n"
                     "*DefaultColorSpace: Gray\n*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n"
                     "*TTRasterizer: Type42\n";
    const QByteArray size = roll + "/" + QByteArray::number(millimetres) + " mm Roll";
    ppd += "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: " + roll + "\n"
           "*PageSize " + size + ": \"<</PageSize[" + w + " 842]>>setpagedevice\"\n"
           "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageSize\n";
    ppd += "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: " + roll + "\n"
           "*PageRegion " + size + ": \"<</PageSize[" + w + " 842]>>setpagedevice\"\n"
           "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageRegion\n";
    ppd += "*DefaultImageableArea: " + roll + "\n*ImageableArea " + size + ": \"6 0 " + QByteArray::number(widthPt - 6) + " 842\"\n"
           "*ImageableArea A4/A4: \"18 36 577 806\"\n";
    ppd += "*DefaultPaperDimension: " + roll + "\n*PaperDimension " + size + ": \"" + w + " 842\"\n"
           "*PaperDimension A4/A4: \"595 842\"\n";
    return ppd;
}

}  // namespace tk::test
