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
