// The connection when the world around it changes: a server session that was dropped, a server
// without strict mode.
#include "db/connection.h"
#include "support/maindb.h"

using namespace tk;

namespace {

class ServerSession : public test::MainDbTest {
protected:
    void SetUp() override {
        MainDbTest::SetUp();
        if (!HasFatalFailure() && GetParam() != Engine::MySql)
            GTEST_SKIP() << "server sessions only";
    }
    int categories() { return db->scalar("SELECT COUNT(*) FROM \"Kategori\"").toInt(); }
    // Ends the main connection's session from another one, as a server restart or the idle timeout does.
    qlonglong dropMainSession() {
        const qlonglong id = Db::main().scalar("SELECT CONNECTION_ID()").toLongLong();
        db->exec("KILL " + QString::number(id));
        return id;
    }
};
TK_BOTH_ENGINES(ServerSession);

}  // namespace

TEST_P(ServerSession, BukaKoneksiReopensASessionTheServerDropped) {
    Db::main().exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('a')");
    const qlonglong old = dropMainSession();
    BukaKoneksi();
    EXPECT_NE(Db::main().scalar("SELECT CONNECTION_ID()").toLongLong(), old);
    // The new session is prepared as the first was: double-quoted names still work.
    Db::main().exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('b')");
    EXPECT_EQ(categories(), 2);
    // A live session is kept.
    const qlonglong live = Db::main().scalar("SELECT CONNECTION_ID()").toLongLong();
    BukaKoneksi();
    EXPECT_EQ(Db::main().scalar("SELECT CONNECTION_ID()").toLongLong(), live);
}

TEST_P(ServerSession, ASessionDroppedInATransactionFailsThePostingAndIsReopenedAfterIt) {
    {
        Db::Transaction t(Db::main());
        Db::main().exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('a')");
        dropMainSession();
        BukaKoneksi();  // not inside the transaction: its work would be lost without a word
        EXPECT_THROW(Db::main().exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('b')"), DbError);
    }
    EXPECT_EQ(categories(), 0);
    BukaKoneksi();
    Db::main().exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('c')");
    EXPECT_EQ(categories(), 1);
}

TEST_P(ServerSession, ATextTooLongIsRefusedOnAServerWithoutStrictMode) {
    const QString global = db->scalar("SELECT @@GLOBAL.sql_mode").toString();
    db->exec("SET GLOBAL sql_mode = ''");
    Db fresh("non-strict-server");
    try {
        fresh.open(Db::main().target());
    } catch (...) {
        db->exec("SET GLOBAL sql_mode = ?", {global});
        throw;
    }
    db->exec("SET GLOBAL sql_mode = ?", {global});
    EXPECT_THROW(fresh.exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\") VALUES ('K1', ?)",
                            {QString(100000, u'x')}),
                 DbError);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"MASTERPELANGGAN\"").toInt(), 0);
    // A text that fits is stored whole.
    fresh.exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\") VALUES ('K1', ?)", {QString(250, u'y')});
    EXPECT_EQ(db->scalar("SELECT \"Nama\" FROM \"MASTERPELANGGAN\"").toString().size(), 250);
}

// ---------------------------------------------------------------------------------------------
// A server of the test's own, stopped and started again (the shared server serves the tests running
// at the same time), and a relay between client and server that cuts a session where a test says.

#include "db/keyedrecords.h"
#include "db/pengaturan.h"
#include "db/posting.h"
#include "db/schema.h"
#include "support/cutrelay.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

class OwnServer {
public:
    OwnServer() { start(); }
    ~OwnServer() { stop(); }
    void start() {
        if (up_)
            return;  // a second server on the same folder would take the first one's pid file
        const int wanted = port_;
        for (int tries = 0; tries < 3 && !up_; ++tries) {
            QProcess p;
            // With a binary log, a commit can be made to take its time (binlog_commit_wait_usec).
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TK_MARIADB_OPTIONS"), QStringLiteral("--log-bin=%1/binlog --server-id=1").arg(dir_.path()));
            p.setProcessEnvironment(env);
            p.start(script(), wanted ? QStringList{dir_.path(), QString::number(wanted)} : QStringList{dir_.path()});
            p.waitForFinished(180000);
            const int port = QString::fromUtf8(p.readAllStandardOutput()).trimmed().toInt();
            log_ = QString::fromUtf8(p.readAllStandardError());
            QFile install(dir_.filePath(QStringLiteral("install.log")));
            if (port == 0 && install.open(QIODevice::ReadOnly))
                log_ += QString::fromUtf8(install.readAll().right(2000));
            up_ = port > 0;
            if (up_)
                port_ = port;
            else if (!wanted)
                QDir(dir_.filePath(QStringLiteral("data"))).removeRecursively();  // an install cut short starts afresh
        }
    }
    // What the start script said on its error output.
    const QString& log() const { return log_; }
    void stop() {
        up_ = false;
        QFile pidFile(dir_.filePath(QStringLiteral("mariadb.pid")));
        if (!pidFile.open(QIODevice::ReadOnly))
            return;
        const pid_t pid = QString::fromUtf8(pidFile.readAll()).trimmed().toInt();
        pidFile.close();
        if (pid > 0)
            ::kill(pid, SIGKILL);  // a crash: nothing is shut down in order
        for (int i = 0; i < 300 && ::kill(pid, 0) == 0; ++i)
            QThread::msleep(50);
        pidFile.remove();
    }
    bool up() const { return up_; }
    int port() const { return port_; }
    DbTarget target(const QString& database, int port = 0) const {
        DbTarget t;
        t.engine = Engine::MySql;
        t.host = QStringLiteral("127.0.0.1");
        t.port = port ? port : port_;
        t.user = QStringLiteral("root");
        t.database = database;
        return t;
    }

private:
    // The project's script that starts a test server, found from this source file or the program.
    static QString script() {
        const QString name = QStringLiteral("scripts/mariadb-test-server");
        for (QDir d : {QFileInfo(QStringLiteral(__FILE__)).absoluteDir(), QDir(QCoreApplication::applicationDirPath())}) {
            for (int up = 0; up < 5; ++up, d.cdUp())
                if (QFileInfo::exists(d.filePath(name)))
                    return d.filePath(name);
        }
        return name;
    }
    QTemporaryDir dir_;
    int port_ = 0;
    bool up_ = false;
    QString log_;
};

class ServerFaults : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (test::TestDatabase::mysqlConfigured())
            server = new OwnServer;
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        if (!server)
            GTEST_SKIP() << "the server road only";
        ASSERT_TRUE(server->up()) << server->log().toStdString();
        static int n = 0;
        name = QStringLiteral("faults%1").arg(++n);
        Db admin(QStringLiteral("faults-admin"));
        admin.open(server->target(QString()));
        admin.exec(QStringLiteral("CREATE DATABASE ") + quoteIdentifier(name));
        Db schema(QStringLiteral("faults-schema"));
        schema.open(server->target(name));
        ensureSchema(schema);
    }
    void TearDown() override {
        Db::setBeforeCommitHook({});
        Db::setServerLimits({});
        if (server && server->up()) {
            Db admin(QStringLiteral("faults-admin"));
            admin.open(server->target(QString()));
            admin.exec(QStringLiteral("SET GLOBAL binlog_commit_wait_count = 0"));
            admin.exec(QStringLiteral("SET GLOBAL binlog_commit_wait_usec = 100000"));
        }
    }
    // Every commit on the server takes `ms` (a group commit that waits for company, as a busy disk).
    void slowCommits(int ms) {
        Db admin(QStringLiteral("faults-admin"));
        admin.open(server->target(QString()));
        admin.exec(QStringLiteral("SET GLOBAL binlog_commit_wait_count = 2"));
        admin.exec(QStringLiteral("SET GLOBAL binlog_commit_wait_usec = ") + QString::number(ms * 1000));
    }
    // Rows of a table, read on a connection of its own.
    int count(const QString& table, const QString& where = QStringLiteral("1=1")) {
        Db look(QStringLiteral("faults-look"));
        look.open(server->target(name));
        return look.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + quotedTable(table) + QStringLiteral(" WHERE ") + where).toInt();
    }
    // Every wait on the server (for an answer, a write, a new session) ends after `seconds`.
    static ServerLimits shortLimits(int seconds) {
        ServerLimits limits;
        limits.readSeconds = limits.writeSeconds = limits.connectSeconds = seconds;
        Db::setServerLimits(limits);
        return limits;
    }
    static void addCategory(Db& db, const QString& name) {
        db.exec(QStringLiteral("INSERT INTO \"Kategori\" (\"Kategori\") VALUES (?)"), {name});
    }
    static OwnServer* server;
    QString name;
};
OwnServer* ServerFaults::server = nullptr;

}  // namespace

TEST_F(ServerFaults, TheFirstActionWhileTheServerIsDownFailsAndTheNextAfterItIsBackWorks) {
    Db db(QStringLiteral("faults-main"));
    db.open(server->target(name));
    addCategory(db, QStringLiteral("a"));
    server->stop();
    EXPECT_THROW(db.reconnectIfDropped() || db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"Kategori\"")).isValid(),
                 DbError);
    EXPECT_THROW(addCategory(db, QStringLiteral("lost")), DbError);
    server->start();
    // No "Database belum terhubung" from the connection the failed reopen closed: it opens again.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"Kategori\"")).toInt(), 1);
    addCategory(db, QStringLiteral("b"));
    EXPECT_EQ(count(QStringLiteral("Kategori")), 2);
}

TEST_F(ServerFaults, AfterARestartUnnoticedAReadRunsOnANewSessionAndAWriteIsNeverRunTwice) {
    Db db(QStringLiteral("faults-main"));
    db.open(server->target(name));
    addCategory(db, QStringLiteral("a"));
    server->stop();
    server->start();
    // A read is answered at once, from a new session.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"Kategori\"")).toInt(), 1);
    server->stop();
    server->start();
    // A write on the dropped session fails, is not run again on its own, and the next one runs.
    EXPECT_THROW(addCategory(db, QStringLiteral("b")), DbError);
    EXPECT_EQ(count(QStringLiteral("Kategori")), 1);
    addCategory(db, QStringLiteral("c"));
    EXPECT_EQ(count(QStringLiteral("Kategori")), 2);
    EXPECT_EQ(count(QStringLiteral("Kategori"), QStringLiteral("\"Kategori\" = 'b'")), 0);
}

TEST_F(ServerFaults, ASessionKilledOnTheServerAnswersTheNextReadAndPosting) {
    Db db(QStringLiteral("faults-main"));
    db.open(server->target(name));
    Db admin(QStringLiteral("faults-admin"));
    admin.open(server->target(name));
    const auto kill = [&] { admin.exec(QStringLiteral("KILL ") + db.scalar(QStringLiteral("SELECT CONNECTION_ID()")).toString()); };
    kill();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"Kategori\"")).toInt(), 0);
    kill();
    // A posting begins on a new session: nothing of it had run on the old one.
    runPosting(db, QStringLiteral("gagal"), [&]() -> PostingOutcome {
        addCategory(db, QStringLiteral("a"));
        return std::nullopt;
    });
    EXPECT_EQ(count(QStringLiteral("Kategori")), 1);
}

namespace {

// A posting that stores a cash row with its attempt key, the way a document's header row does.
PostingOutcome postCash(Db& db, const QString& faktur) {
    return runPosting(db, QStringLiteral("Data KAS gagal disimpan"), QStringLiteral("Kas"), [&]() -> PostingOutcome {
        db.exec(QStringLiteral("INSERT INTO \"Kas\" (\"Faktur\", \"PostingKey\") VALUES (?, ?)"), {faktur, postingKey()});
        return std::nullopt;
    });
}

}  // namespace

TEST_F(ServerFaults, ACommitWhoseAnswerWasCutIsReportedByWhatTheAttemptKeyFinds) {
    test::CutRelay relay(server->port());
    Db db(QStringLiteral("faults-main"));
    db.open(server->target(name, relay.port()));
    // The COMMIT lands and its answer is lost: the posting stands, once.
    Db::setBeforeCommitHook([&](Db&) { relay.cutNext(test::CutRelay::Cut::AfterAnswer); });
    EXPECT_NO_THROW(postCash(db, QStringLiteral("K1")));
    EXPECT_EQ(count(QStringLiteral("Kas"), QStringLiteral("\"Faktur\" = 'K1'")), 1);
    // The COMMIT never reaches the server: the clerk is told that nothing was stored.
    Db::setBeforeCommitHook([&](Db&) { relay.cutNext(test::CutRelay::Cut::BeforeServer); });
    try {
        postCash(db, QStringLiteral("K2"));
        ADD_FAILURE() << "a commit that did not land was reported as stored";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.reason().contains(QStringLiteral("data tidak tersimpan"))) << e.text().toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("Kas"), QStringLiteral("\"Faktur\" = 'K2'")), 0);
    // Each attempt has a key of its own.
    Db::setBeforeCommitHook({});
    postCash(db, QStringLiteral("K3"));
    EXPECT_EQ(count(QStringLiteral("Kas"), QStringLiteral("\"PostingKey\" IS NOT NULL")), 2);
    Db look(QStringLiteral("faults-look"));
    look.open(server->target(name));
    EXPECT_EQ(look.scalar(QStringLiteral("SELECT COUNT(DISTINCT \"PostingKey\") FROM \"Kas\"")).toInt(), 2);
}

TEST_F(ServerFaults, ACommitCutWhileTheServerStaysDownIsNotReportedEitherWay) {
    Db db(QStringLiteral("faults-main"));
    db.open(server->target(name));
    Db::setBeforeCommitHook([&](Db&) { server->stop(); });
    try {
        postCash(db, QStringLiteral("K1"));
        ADD_FAILURE() << "a commit cut with the server was reported as stored";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.reason().contains(QStringLiteral("belum dapat dipastikan"))) << e.text().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("gagal"))) << e.text().toStdString();
    }
    Db::setBeforeCommitHook({});
    server->start();
}

namespace {

// Waits, a few seconds at most, until `flag` reaches `value`.
void waitFor(const std::atomic<int>& flag, int value) {
    for (int i = 0; i < 500 && flag.load() < value; ++i)
        QThread::msleep(10);
}

}  // namespace

TEST_F(ServerFaults, ADeadlockRunsThePostingAgainInsteadOfFailingIt) {
    Db db(QStringLiteral("faults-main"));
    db.open(server->target(name));
    for (const char* kode : {"A", "B"})
        db.exec(QStringLiteral("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\") VALUES (?, '')"), {QString::fromLatin1(kode)});
    const QString update = QStringLiteral("UPDATE \"MASTERPELANGGAN\" SET \"Nama\" = ? WHERE \"Kode\" = ?");
    std::atomic<int> stage{0};
    QString otherFailed;
    // Another workstation locks B, then waits for A, which the posting holds; it has written more, so
    // the server breaks the deadlock by rolling the posting back.
    std::thread other([&] {
        try {
            Db d(QStringLiteral("faults-other"));
            d.open(server->target(name));
            Db::Transaction t(d);
            for (int i = 0; i < 5; ++i)
                d.exec(QStringLiteral("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\") VALUES (?)"), {QStringLiteral("X%1").arg(i)});
            d.exec(update, {QStringLiteral("other"), QStringLiteral("B")});
            stage = 1;
            waitFor(stage, 2);
            d.exec(update, {QStringLiteral("other"), QStringLiteral("A")});
            t.commit();
        } catch (const DbError& e) {
            otherFailed = e.text();
        }
    });
    int runs = 0;
    EXPECT_NO_THROW(runPosting(db, QStringLiteral("gagal"), [&]() -> PostingOutcome {
        ++runs;
        db.exec(update, {QStringLiteral("posting"), QStringLiteral("A")});
        if (runs == 1) {
            waitFor(stage, 1);
            stage = 2;
            QThread::msleep(300);  // the other one now waits for A
        }
        db.exec(update, {QStringLiteral("posting"), QStringLiteral("B")});
        return std::nullopt;
    }));
    other.join();
    EXPECT_TRUE(otherFailed.isEmpty()) << otherFailed.toStdString();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(count(QStringLiteral("MASTERPELANGGAN"), QStringLiteral("\"Nama\" = 'posting'")), 2);
}

namespace {

const QString kUpdateA = QStringLiteral("UPDATE \"MASTERPELANGGAN\" SET \"Nama\" = ? WHERE \"Kode\" = 'A'");

// Opens a session on `db`'s database that waits 1 s for a row, with customer A to wait for.
void waitOneSecondForCustomerA(Db& db, const DbTarget& target) {
    db.open(target);
    db.exec(QStringLiteral("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\") VALUES ('A', '')"));
    // The session waits seconds, not the server's default 50, for a row that another one holds.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT @@SESSION.innodb_lock_wait_timeout")).toInt(), 10);
    db.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
}

// Another workstation that holds customer A, from when `stage` is 1 until `release` says so.
std::thread holdCustomerA(const DbTarget& target, std::atomic<int>& stage, const std::function<void()>& release) {
    return std::thread([&stage, target, release] {
        Db d(QStringLiteral("faults-other"));
        d.open(target);
        Db::Transaction t(d);
        d.exec(kUpdateA, {QStringLiteral("other")});
        stage = 1;
        release();
        t.commit();
    });
}

}  // namespace

TEST_F(ServerFaults, ALockWaitTimeoutRollsBackAndRunsThePostingOnceMore) {
    Db db(QStringLiteral("faults-main"));
    waitOneSecondForCustomerA(db, server->target(name));
    std::atomic<int> stage{0};
    // Longer than the posting waits once, shorter than twice.
    std::thread other = holdCustomerA(server->target(name), stage, [] { QThread::msleep(1500); });
    waitFor(stage, 1);
    int runs = 0;
    EXPECT_NO_THROW(runPosting(db, QStringLiteral("gagal"), [&]() -> PostingOutcome {
        ++runs;
        db.exec(QStringLiteral("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('x')"));
        db.exec(kUpdateA, {QStringLiteral("posting")});
        return std::nullopt;
    }));
    other.join();
    EXPECT_EQ(runs, 2);
    // The first run's row went with its rollback.
    EXPECT_EQ(count(QStringLiteral("Kategori")), 1);
    EXPECT_EQ(count(QStringLiteral("MASTERPELANGGAN"), QStringLiteral("\"Nama\" = 'posting'")), 1);
}

TEST_F(ServerFaults, ACommitStillRunningWhenItsSessionIsCutIsToldStoredAndStoredOnce) {
    test::CutRelay relay(server->port());
    Db db(QStringLiteral("faults-main"));
    db.open(server->target(name, relay.port()));
    slowCommits(1500);
    // The session is cut while the server still writes the commit.
    Db::setBeforeCommitHook([&](Db&) { relay.cutNext(test::CutRelay::Cut::WhileServerWorks); });
    SaveAttempt screen;
    {
        const CarriedAttempt carry(screen, QStringLiteral("K1"));
        EXPECT_NO_THROW(postCash(db, QStringLiteral("K1")));
    }
    EXPECT_FALSE(screen.carried());
    EXPECT_EQ(count(QStringLiteral("Kas"), QStringLiteral("\"Faktur\" = 'K1'")), 1);
}

TEST_F(ServerFaults, ASaveInDoubtMadeAgainFromTheSameScreenIsNeverStoredTwice) {
    test::CutRelay relay(server->port());
    Db db(QStringLiteral("faults-main"));
    db.open(server->target(name, relay.port()));
    slowCommits(3000);
    // The cut session is still committing when the look-up's limit passes: neither stored nor not.
    ServerLimits shortWait;
    shortWait.settleMs = 300;
    Db::setServerLimits(shortWait);
    Db::setBeforeCommitHook([&](Db&) { relay.cutNext(test::CutRelay::Cut::WhileServerWorks); });
    SaveAttempt screen;
    try {
        const CarriedAttempt carry(screen, QStringLiteral("K1 100"));
        postCash(db, QStringLiteral("K1"));
        ADD_FAILURE() << "a commit still running was reported as stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), kInDoubtHeadline);
        EXPECT_FALSE(e.text().contains(QStringLiteral("gagal"))) << e.text().toStdString();
        EXPECT_TRUE(e.reason().contains(QStringLiteral("belum dapat dipastikan"))) << e.text().toStdString();
    }
    Db::setBeforeCommitHook({});
    Db::setServerLimits({});
    slowCommits(0);
    // F8 again, the screen unchanged: told stored, with its number; nothing written a second time.
    for (const QString& content : {QStringLiteral("K1 100"), QStringLiteral("K1 250")}) {
        try {
            const CarriedAttempt carry(screen, content);
            postCash(db, QStringLiteral("K1"));
            ADD_FAILURE() << "a document stored by the cut save was saved again";
        } catch (const AlreadyStored& e) {
            EXPECT_EQ(e.number(), QStringLiteral("K1"));
            EXPECT_TRUE(e.text().contains(QStringLiteral("sudah tersimpan dengan nomor K1"))) << e.text().toStdString();
            // A screen changed since is told that its changes were not stored.
            EXPECT_EQ(e.text().contains(QStringLiteral("tidak disimpan")), content != QStringLiteral("K1 100"))
                << e.text().toStdString();
        }
    }
    EXPECT_EQ(count(QStringLiteral("Kas")), 1);
    // A new document is a new save.
    screen.newDocument();
    {
        const CarriedAttempt carry(screen, QStringLiteral("K2"));
        postCash(db, QStringLiteral("K2"));
    }
    EXPECT_EQ(count(QStringLiteral("Kas")), 2);
}

TEST_F(ServerFaults, ASaveCutBeforeTheServerHadItIsStoredOnceWhenMadeAgain) {
    test::CutRelay relay(server->port());
    Db db(QStringLiteral("faults-main"));
    db.open(server->target(name, relay.port()));
    Db::setBeforeCommitHook([&](Db&) { relay.cutNext(test::CutRelay::Cut::BeforeServer); });
    SaveAttempt screen;
    try {
        const CarriedAttempt carry(screen, QStringLiteral("K1"));
        postCash(db, QStringLiteral("K1"));
        ADD_FAILURE() << "a commit that never reached the server was reported as stored";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.reason().contains(QStringLiteral("data tidak tersimpan"))) << e.text().toStdString();
    }
    EXPECT_TRUE(screen.carried());
    Db::setBeforeCommitHook({});
    {
        const CarriedAttempt carry(screen, QStringLiteral("K1"));
        EXPECT_NO_THROW(postCash(db, QStringLiteral("K1")));
    }
    EXPECT_FALSE(screen.carried());
    EXPECT_EQ(count(QStringLiteral("Kas")), 1);
}

TEST_F(ServerFaults, AServerThatStopsAnsweringFailsTheCommitWithinTheLimitAndLetsItsRowsGo) {
    test::CutRelay relay(server->port());
    {
        Db setup(QStringLiteral("faults-setup"));
        setup.open(server->target(name));
        setup.exec(QStringLiteral("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\") VALUES ('A', '')"));
    }
    ServerLimits limits;
    limits.readSeconds = 2;
    limits.writeSeconds = 2;
    Db::setServerLimits(limits);
    // The network drops everything from the COMMIT on: no reset, no close.
    Db::setBeforeCommitHook([&](Db&) { relay.cutNext(test::CutRelay::Cut::Stall); });
    std::atomic<int> done{0};
    QString told;
    QElapsedTimer waited;
    waited.start();
    std::thread poster([&] {
        try {
            Db db(QStringLiteral("faults-stalled"));
            db.open(server->target(name, relay.port()));
            runPosting(db, QStringLiteral("Data KAS gagal disimpan"), QStringLiteral("Kas"), [&]() -> PostingOutcome {
                db.exec(QStringLiteral("UPDATE \"MASTERPELANGGAN\" SET \"Nama\" = 'posting' WHERE \"Kode\" = 'A'"));
                db.exec(QStringLiteral("INSERT INTO \"Kas\" (\"Faktur\", \"PostingKey\") VALUES ('K1', ?)"), {postingKey()});
                return std::nullopt;
            });
        } catch (const DbError& e) {
            told = e.text();
        }
        done = 1;
    });
    for (int i = 0; i < 3000 && !done; ++i)
        QThread::msleep(10);
    const qint64 took = waited.elapsed();
    relay.setDown(true);  // a window still frozen is let go, so that the test ends
    poster.join();
    Db::setBeforeCommitHook({});
    EXPECT_LT(took, 20000) << "the commit waited on a silent server without a limit";
    EXPECT_TRUE(told.contains(QStringLiteral("data tidak tersimpan"))) << told.toStdString();
    EXPECT_EQ(count(QStringLiteral("Kas")), 0);
    // The row the dead session held is free for the next workstation at once.
    Db other(QStringLiteral("faults-other"));
    other.open(server->target(name));
    other.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
    EXPECT_NO_THROW(other.exec(QStringLiteral("UPDATE \"MASTERPELANGGAN\" SET \"Nama\" = 'other' WHERE \"Kode\" = 'A'")));
}

TEST_F(ServerFaults, ARowHeldLongerThanBothTriesIsToldInIndonesianAfterSeconds) {
    Db db(QStringLiteral("faults-main"));
    waitOneSecondForCustomerA(db, server->target(name));
    std::atomic<int> stage{0};
    std::thread other = holdCustomerA(server->target(name), stage, [&stage] { waitFor(stage, 2); });
    waitFor(stage, 1);
    try {
        runPosting(db, QStringLiteral("Transaksi gagal disimpan"), [&]() -> PostingOutcome {
            db.exec(kUpdateA, {QStringLiteral("posting")});
            return std::nullopt;
        });
        ADD_FAILURE() << "a posting that never got its row was reported as stored";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("sedang dipakai workstation lain"))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QStringLiteral("Tidak ada yang disimpan"))) << e.text().toStdString();
        EXPECT_FALSE(e.text().contains(QStringLiteral("Lock wait"))) << e.text().toStdString();
    }
    stage = 2;
    other.join();
    EXPECT_EQ(count(QStringLiteral("MASTERPELANGGAN"), QStringLiteral("\"Nama\" = 'other'")), 1);
}

TEST_F(ServerFaults, AMasterRecordWhoseCommitWasCutIsToldWhatBecameOfIt) {
    test::CutRelay relay(server->port());
    Db db(QStringLiteral("faults-main"));
    db.open(server->target(name, relay.port()));
    const QString table = QStringLiteral("MASTERPELANGGAN");
    const auto record = [](const char* kode, const char* nama) {
        return ColumnValues{{QStringLiteral("Kode"), QString::fromLatin1(kode)}, {QStringLiteral("Nama"), QString::fromLatin1(nama)}};
    };
    // The commit landed and its answer was lost: the clerk's own row is not "already in the list".
    Db::setBeforeCommitHook([&](Db&) { relay.cutNext(test::CutRelay::Cut::AfterAnswer); });
    EXPECT_EQ(insertKeyedRecord(db, table, record("P1", "Ani")), SaveResult::Saved);
    EXPECT_EQ(updateKeyedRecord(db, table, QStringLiteral("P1"), record("P1", "Budi")), SaveResult::Saved);
    EXPECT_EQ(count(table, QStringLiteral("\"Nama\" = 'Budi'")), 1);
    // The commit never reached the server: told not stored, not a bare lost connection.
    Db::setBeforeCommitHook([&](Db&) { relay.cutNext(test::CutRelay::Cut::BeforeServer); });
    for (const bool adding : {true, false}) {
        try {
            if (adding)
                insertKeyedRecord(db, table, record("P2", "Citra"));
            else
                updateKeyedRecord(db, table, QStringLiteral("P1"), record("P1", "Dewi"));
            ADD_FAILURE() << "a commit that never reached the server was reported as stored";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.reason().contains(QStringLiteral("data tidak tersimpan"))) << e.text().toStdString();
        }
    }
    EXPECT_EQ(count(table), 1);
    // A setting alike.
    Db::setBeforeCommitHook([&](Db&) { relay.cutNext(test::CutRelay::Cut::AfterAnswer); });
    EXPECT_NO_THROW(savePengaturan(db, QStringLiteral("Struk"), {{QStringLiteral("Nilai01"), QStringLiteral("A")}}));
    Db::setBeforeCommitHook([&](Db&) { relay.cutNext(test::CutRelay::Cut::BeforeServer); });
    try {
        savePengaturan(db, QStringLiteral("Struk"), {{QStringLiteral("Nilai01"), QStringLiteral("B")}});
        ADD_FAILURE() << "a setting whose commit never reached the server was reported as stored";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.reason().contains(QStringLiteral("data tidak tersimpan"))) << e.text().toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("Pengaturan"), QStringLiteral("\"Nilai01\" = 'A'")), 1);
    // The server is gone: in doubt, under a headline that does not say the save failed.
    Db::setBeforeCommitHook([&](Db&) { server->stop(); });
    try {
        insertKeyedRecord(db, table, record("P3", "Eka"));
        ADD_FAILURE() << "a commit cut with the server was reported as stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), kInDoubtHeadline);
        EXPECT_TRUE(e.reason().contains(QStringLiteral("belum dapat dipastikan"))) << e.text().toStdString();
    }
    Db::setBeforeCommitHook({});
    server->start();
}

TEST_F(ServerFaults, AWorkstationBackAfterACutEndsItsLostSessionAtOnceAndLetsItsRowsGo) {
    Db other(QStringLiteral("faults-other"));
    waitOneSecondForCustomerA(other, server->target(name));
    test::CutRelay relay(server->port());
    shortLimits(2);
    Db db(QStringLiteral("faults-cut"));
    db.open(server->target(name, relay.port()));
    const qint64 lost = db.session().id;
    // The network drops everything in the middle of a posting that holds a row and a number: the
    // server keeps the session, and what it holds, for as long as it waits for it.
    EXPECT_THROW(runPosting(db, QStringLiteral("Transaksi gagal disimpan"), [&]() -> PostingOutcome {
                     db.exec(kUpdateA, {QStringLiteral("cut")});
                     db.lockForTransaction(QStringLiteral("FakturPenjualan"));
                     relay.cutNext(test::CutRelay::Cut::Stall);
                     db.exec(QStringLiteral("DO 1"));
                     return std::nullopt;
                 }),
                 DbError);
    // A use while the network is still silent fails; the next one, on a network that works again,
    // ends the lost session there and then.
    relay.setSilent(true);
    EXPECT_THROW(db.scalar(QStringLiteral("SELECT 1")), DbError);
    relay.setSilent(false);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    EXPECT_NE(db.session().id, lost);
    for (int i = 0; i < 40 && other.scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ?"),
                                           {lost}).toInt() > 0;
         ++i)
        QThread::msleep(50);
    EXPECT_NO_THROW(other.exec(kUpdateA, {QStringLiteral("other")}));
    Db::Transaction t(other);
    EXPECT_NO_THROW(other.lockForTransaction(QStringLiteral("FakturPenjualan")));
    t.commit();
    EXPECT_EQ(count(QStringLiteral("MASTERPELANGGAN"), QStringLiteral("\"Nama\" = 'other'")), 1);
}

TEST_F(ServerFaults, ASessionTheServerDroppedAfterItsIdleBoundLeavesTheNextPostingToANewSession) {
    ServerLimits limits;
    limits.idleSeconds = 2;
    Db::setServerLimits(limits);
    Db db(QStringLiteral("faults-idle"));
    db.open(server->target(name));
    // The server lets a session go that is silent past the bound, not after its default 8 hours.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT @@SESSION.wait_timeout")).toInt(), 2);
    const qint64 first = db.session().id;
    QThread::sleep(4);
    EXPECT_NO_THROW(runPosting(db, QStringLiteral("Data KAS gagal disimpan"), QStringLiteral("Kas"), [&]() -> PostingOutcome {
        db.exec(QStringLiteral("INSERT INTO \"Kas\" (\"Faktur\", \"PostingKey\") VALUES ('K1', ?)"), {postingKey()});
        return std::nullopt;
    }));
    EXPECT_NE(db.session().id, first);
    EXPECT_EQ(count(QStringLiteral("Kas")), 1);
}

TEST_F(ServerFaults, ASaveOnANetworkThatWentSilentIsAnsweredWithinTheReadAndOneConnectLimit) {
    test::CutRelay relay(server->port());
    const ServerLimits limits = shortLimits(3);
    Db db(QStringLiteral("faults-silent"));
    db.open(server->target(name, relay.port()));
    // From the COMMIT on, nothing the workstation sends is answered, on its session or on new ones.
    Db::setBeforeCommitHook([&](Db& d) {
        if (&d == &db)
            relay.setSilent(true);
    });
    QString told;
    QElapsedTimer waited;
    waited.start();
    try {
        runPosting(db, QStringLiteral("Data KAS gagal disimpan"), QStringLiteral("Kas"), [&]() -> PostingOutcome {
            db.exec(QStringLiteral("INSERT INTO \"Kas\" (\"Faktur\", \"PostingKey\") VALUES ('K1', ?)"), {postingKey()});
            return std::nullopt;
        });
        ADD_FAILURE() << "a save that no server answered was reported as stored";
    } catch (const DbError& e) {
        told = e.text();
    }
    const qint64 took = waited.elapsed();
    Db::setBeforeCommitHook({});
    relay.setDown(true);
    EXPECT_TRUE(told.startsWith(kInDoubtHeadline)) << told.toStdString();
    // The read limit, then one session that never answers: not three of them with pauses between.
    EXPECT_LT(took, (limits.readSeconds + limits.connectSeconds + 4) * 1000) << took;
}
