#pragma once
// A print system of the test's own: a CUPS scheduler on a socket in a folder of its own, with a queue
// "Kasir" that prints into a file and is the default printer, reached by everything the test process
// prints; and a home folder of the test's own, whose documents folder receives the PDF of a printout
// that the print system refused.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tk::test {

// An environment value set while this lives and put back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// HOME and XDG_CONFIG_HOME in a fresh folder while this lives.
class PrivateHome {
public:
    PrivateHome();
    QString documents() const;  // the documents folder under it
    QString path() const { return home_.path(); }

private:
    QTemporaryDir home_;
    ScopedEnv h_;
    ScopedEnv c_;
};

// The PDF that a message about a printout kept in a file names on its last line; empty when it names none.
QString pdfNamedIn(const QString& message);

class PrivateCups {
public:
    PrivateCups() = default;
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Starts the scheduler and makes the queue; an empty text when the print system is up, else why
    // it cannot run here (the test skips with it).
    QString start();
    // Runs a CUPS administration program (lpadmin, cupsreject …) on this scheduler; false with its
    // output in `out` when it fails.
    bool admin(const QString& program, QStringList args, QString* out = nullptr) const;
    // The queue stops accepting jobs, as `cupsreject` leaves it.
    bool rejectJobs(const QString& queue = QStringLiteral("Kasir"), QString* out = nullptr) const;
    // Adds a queue that prints into the file of its name in the folder, with a printer description
    // when one is given, and makes it the default: empty when done, else what lpadmin said.
    QString addDefaultQueue(const QString& name, const QByteArray& ppd = {}, const QStringList& options = {}) const;

    QString socket() const { return socket_; }
    QString folder() const { return root_.path(); }
    QString filePath(const QString& name) const { return root_.filePath(name); }

    static bool run(const QString& program, const QStringList& args, QString* out = nullptr);

private:
    QTemporaryDir root_;
    QProcess cupsd_;
    QString socket_;
    QByteArray oldServer_ = qgetenv("CUPS_SERVER");
    bool hadServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    bool serverSet_ = false;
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
