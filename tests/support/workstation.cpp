/*
 * Runs one test of this same program in a child process and reports how it went. The parent passes
 * the database on in two environment variables, the child reads them back to open its own
 * connection, and the parent then waits and turns the exit into a test result. Starting does not
 * wait for the end, so both processes can work on the database at the same time.
 */
#include "support/workstation.h"

#include "support/testdb.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace tk::test {

namespace {
constexpr char kEngine[] = "TK_WORKSTATION_ENGINE";
constexpr char kDatabase[] = "TK_WORKSTATION_DATABASE";
}  // namespace

void startWorkstation(QProcess& process, const QString& testName, const DbTarget& target,
                      const QList<QPair<QString, QString>>& extra) {
    const bool mysql = target.engine == Engine::MySql;
    // The child begins with the parent's whole environment, and so has the TK_TEST_MYSQL_*
    // settings too. The extra entries go in last and win over an equal name.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kEngine), mysql ? QStringLiteral("mysql") : QStringLiteral("sqlite"));
    env.insert(QString::fromLatin1(kDatabase), mysql ? target.database : target.path);
    for (const auto& [name, value] : extra)
        env.insert(name, value);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + testName});
}

std::unique_ptr<Db> openWorkstationDb(const QString& connectionName) {
    const QString where = qEnvironmentVariable(kDatabase);
    if (where.isEmpty())
        return nullptr;
    DbTarget target = DbTarget::sqlite(where);
    if (qEnvironmentVariable(kEngine) == QLatin1String("mysql")) {
        target = TestDatabase::mysqlServer();
        target.database = where;
    }
    auto db = std::make_unique<Db>(connectionName);
    db->open(target);
    return db;
}

testing::AssertionResult workstationFinished(QProcess& process, int msecs) {
    if (!process.waitForFinished(msecs))
        return testing::AssertionFailure() << "the workstation did not end within " << msecs << " ms";
    const std::string output = process.readAll().toStdString();
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    if (process.exitStatus() != QProcess::NormalExit)
        return testing::AssertionFailure() << "the workstation crashed\n" << output;
    if (process.exitCode() != 0)
        return testing::AssertionFailure() << "the workstation ended with exit code " << process.exitCode() << "\n" << output;
    return testing::AssertionSuccess();
}

}  // namespace tk::test
