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

    QString socket() const { return socket_; }
    QString folder() const { return root_.path(); }

    static bool run(const QString& program, const QStringList& args, QString* out = nullptr);

private:
    QTemporaryDir root_;
    QProcess cupsd_;
    QString socket_;
    QByteArray oldServer_ = qgetenv("CUPS_SERVER");
    bool hadServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    bool serverSet_ = false;
};

}  // namespace tk::test
