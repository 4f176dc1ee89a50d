/*
 * Gives a test a database of its own: a SQLite file, or a new database on the MariaDB server that
 * the environment describes. The fixture makes the database, connects to it and takes both down
 * again, turning a database error during setup into a test failure.
 */
#include "support/testdb.h"

#include <QAtomicInt>
#include <QCoreApplication>

namespace tk::test {

namespace {
QAtomicInt counter;

// In process 4711 the first call with "conn" gives conn_4711_0. All prefixes share the counter,
// and the process id keeps parallel runs apart.
QString uniqueName(const QString& prefix) {
    return QStringLiteral("%1_%2_%3").arg(prefix).arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
}
}  // namespace

bool TestDatabase::mysqlConfigured() { return !qEnvironmentVariableIsEmpty("TK_TEST_MYSQL_PORT"); }

DbTarget TestDatabase::mysqlServer() {
    DbTarget t;
    t.engine = Engine::MySql;
    t.host = qEnvironmentVariable("TK_TEST_MYSQL_HOST", QStringLiteral("127.0.0.1"));
    t.port = qEnvironmentVariableIntValue("TK_TEST_MYSQL_PORT");
    t.user = qEnvironmentVariable("TK_TEST_MYSQL_USER", QStringLiteral("root"));
    t.password = qEnvironmentVariable("TK_TEST_MYSQL_PASSWORD");
    return t;
}

TestDatabase::TestDatabase(Engine engine) {
    if (engine == Engine::Sqlite) {
        target_ = DbTarget::sqlite(dir_.filePath(QStringLiteral("test.sqlite")), true);
        return;
    }
    if (!mysqlConfigured())
        throw DbError(QStringLiteral("MariaDB test server not started (run scripts/test)"));
    target_ = mysqlServer();
    Db server(uniqueName(QStringLiteral("srv")));
    // Opened while the target names no database, since the new one does not exist until the
    // statement below.
    server.open(target_);
    target_.database = uniqueName(QStringLiteral("tk"));
    server.exec(QStringLiteral("CREATE DATABASE ") + quoteIdentifier(target_.database));
}

TestDatabase::~TestDatabase() {
    if (target_.engine != Engine::MySql || target_.database.isEmpty())
        return;
    // An exception leaving a destructor would end the test program, so a failed drop is passed
    // over.
    try {
        Db server(uniqueName(QStringLiteral("srv")));
        server.open(mysqlServer());
        server.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + quoteIdentifier(target_.database));
    } catch (const DbError&) {
    }
}

std::unique_ptr<Db> TestDatabase::connect() {
    auto db = std::make_unique<Db>(uniqueName(QStringLiteral("conn")));
    db->open(target_);
    return db;
}

std::string engineName(const ::testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::Sqlite ? "SQLite" : "MariaDB";
}

void EngineTest::SetUp() {
    try {
        database = std::make_unique<TestDatabase>(GetParam());
        db = database->connect();
    } catch (const DbError& e) {
        // db stays null after a failure, which a derived SetUp can check.
        FAIL() << e.what();
    }
}

void EngineTest::TearDown() {
    // The connection goes first, so that none is open when its database is removed.
    db.reset();
    database.reset();
}

}  // namespace tk::test
