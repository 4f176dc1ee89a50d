// A window's database work after the server dropped the session while the window stood idle.
#include "support/maindb.h"
#include "ui/messages.h"
#include "ui/withdb.h"

using namespace tk;

namespace {
class WindowWork : public test::MainDbTest {};
TK_BOTH_ENGINES(WindowWork);
}  // namespace

TEST_P(WindowWork, RunsOnASessionOpenedAgainAfterTheServerDroppedIt) {
    if (GetParam() != Engine::MySql)
        GTEST_SKIP() << "server sessions only";
    // The id is read through Db::main(), so it is that session which the server drops.
    db->exec("KILL " + Db::main().scalar("SELECT CONNECTION_ID()").toString());
    Msg::Script script;
    // Starts at -1 to tell work that never ran from an empty table.
    int n = -1;
    EXPECT_TRUE(withDb(nullptr, [&](Db& d) {
        d.exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('a')");
        n = d.scalar("SELECT COUNT(*) FROM \"Kategori\"").toInt();
    }));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(script.shown().isEmpty());
}

// withDb returns false and shows one message for each failure, whether the work throws it itself
// or a statement fails. The two parts of a Failure are joined by an empty line.
TEST_P(WindowWork, AFailureOfTheWorkIsShownWithItsReason) {
    Msg::Script script;
    EXPECT_FALSE(withDb(nullptr, [](Db&) { throw Failure("File Excel tidak dapat disimpan", "No space left on device"); }));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, "File Excel tidak dapat disimpan\n\nNo space left on device");
    EXPECT_FALSE(withDb(nullptr, [](Db& d) { d.exec("SELECT * FROM \"TidakAda\""); }));
    EXPECT_EQ(script.shown().size(), 2);
}
