// The connection layer: bound values, dates, row fields, transactions, ensure-open.
#include "db/connection.h"
#include "db/history.h"
#include "db/pengaturan.h"
#include "db/schema.h"
#include "support/fixtures.h"
#include "support/testdb.h"
#include "support/workstation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <thread>
#include <tuple>

using namespace tk;

// Drives Db directly, on both engines and on SQLite files of its own, and checks what reaches the
// database and what comes back. Values go in as bound parameters and return as rows, whose fields
// are read by name or position and fall back to empty. Other workstations are played by further
// connections to the same target, in this thread, in another thread or in a separate process. The
// network tests replace a process-wide file system probe before they open the file, and reset it
// at their end.
class Connection : public tk::test::SchemaTest {};
TK_BOTH_ENGINES(Connection);

TEST_P(Connection, HostileTextIsStoredAndFoundLiterally) {
    // Each value would upset a statement put together from strings: a quote ends the literal,
    // MySQL takes a backslash as an escape, and _ and % are wildcards in LIKE. Bound to a ? they
    // are plain data.
    const QStringList values = {"O'Brien", "50% \"off\"", "x'); DROP TABLE \"Kategori\"; --", "\\", "a_b%"};
    for (const QString& v : values)
        db->exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES (?)", {v});
    for (const QString& v : values) {
        EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"Kategori\" WHERE \"Kategori\" = ?", {v}).toInt(), 1) << v.toStdString();
    }
    // A LIKE search binds its pattern; a NULL column counts as empty text.
    db->exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\") VALUES ('P1', NULL)");
    // Without COALESCE the NULL name would make the whole joined text NULL and the row would be
    // missed. MySQL reads || as OR unless its SQL mode has PIPES_AS_CONCAT, so the search also
    // depends on the session's mode. The small p in the pattern must find the capital P of the
    // code.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"MASTERPELANGGAN\" WHERE COALESCE(\"Kode\",'') || COALESCE(\"Nama\",'') LIKE ?",
                         {"%p1%"}).toInt(), 1);
    // The table still exists and holds just the five values, so the DROP TABLE text was stored and
    // not run.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"Kategori\"").toInt(), values.size());
}

TEST_P(Connection, DatesAreBoundAndReadTheSameWayOnBothEngines) {
    const QDateTime moment(QDate(2015, 3, 2), QTime(9, 30, 5));
    CatatHistory(*db, moment.date(), moment, "admin", "Buka", "Membuka jendela laporan stok limit");
    ASSERT_EQ(db->scalar("SELECT COUNT(*) FROM \"HistoryProgram\"").toInt(), 1);
    const Row r = *db->first("SELECT * FROM \"HistoryProgram\"");
    // A bare day is kept with midnight as its time, so both columns read as text in one form,
    // whichever engine gave them.
    EXPECT_EQ(r.text("Tanggal"), "2015-03-02 00:00:00");
    EXPECT_EQ(r.text("Waktu"), "2015-03-02 09:30:05");
    EXPECT_EQ(r.dateTime("Waktu"), moment);
    EXPECT_EQ(r.date("Tanggal"), QDate(2015, 3, 2));
    EXPECT_EQ(r.text("Operator"), "admin");
    EXPECT_EQ(r.text("Aksi"), "Buka");
    EXPECT_EQ(r.text("Keterangan"), "Membuka jendela laporan stok limit");

    // Ranges select by the bound dates; an empty date is stored as NULL and reads as empty.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"HistoryProgram\" WHERE \"Tanggal\" BETWEEN ? AND ?",
                         {QDate(2015, 3, 1), QDate(2015, 3, 2)}).toInt(), 1);
    // The bound lies five seconds before the stored 09:30:05, so nothing may match. Where dates
    // are kept as text, a bound written with a T in place of the blank would sort after the stored
    // value and match wrongly.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"HistoryProgram\" WHERE \"Waktu\" < ?",
                         {QDateTime(QDate(2015, 3, 2), QTime(9, 30, 0))}).toInt(), 0);
    db->exec("INSERT INTO \"HistoryProgram\" (\"Tanggal\", \"Aksi\") VALUES (?, 'x')", {QDate()});
    EXPECT_EQ(db->first("SELECT * FROM \"HistoryProgram\" WHERE \"Aksi\" = 'x'")->text("Tanggal"), "");
}

TEST(StoredDates, EveryFormADateColumnMayHoldReadsAsItsDayAndTime) {
    // 29 February exists in 2024 but not in 2023, so one day and month serve for both a real and
    // an impossible date.
    const QDate day(2024, 2, 29);
    const QDateTime midnight(day, QTime(0, 0));
    struct Case {
        // A QVariant, since a column may give text, NULL or a typed date, and the reading has to
        // cope with each.
        QVariant stored;
        QDateTime dateTime;  // invalid: unreadable
    } cases[] = {
        {"2024-02-29 13:45:07", QDateTime(day, QTime(13, 45, 7))},
        {"2024-02-29 00:00:00", midnight},
        {"2024-02-29T13:45:07", QDateTime(day, QTime(13, 45, 7))},  // ISO with "T"
        {"2024-02-29T13:45:07.250", QDateTime(day, QTime(13, 45, 7, 250))},
        {"2024-02-29", midnight},                                  // a day without a time
        {"  2024-02-29 13:45:07 ", QDateTime(day, QTime(13, 45, 7))},
        {"2024-02-29 25:61:00", midnight},                         // an impossible time: the day
        {"2024-02-29 kemarin", midnight},
        {"2023-02-29 10:00:00", QDateTime()},                      // an impossible day
        {"29-02-2024", QDateTime()},
        {"", QDateTime()},
        {QVariant(), QDateTime()},
        {QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(8, 0))},  // a typed value (MySQL)
        {day, midnight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        // The row is built from values without a database, so forms that neither engine would
        // write itself can be tried too.
        const Row r = Row::fromValues({{"Tanggal", c.stored}});
        EXPECT_EQ(r.dateTime("Tanggal"), c.dateTime);
        // The day must agree with the full reading; for unreadable values both sides are the
        // invalid QDate.
        EXPECT_EQ(r.date("Tanggal"), c.dateTime.date());
        EXPECT_EQ(Row::dateOf(c.stored), c.dateTime.date());
    }
}

TEST_P(Connection, RowFieldsByNameWithoutCaseAndMissingColumnsReadEmpty) {
    db->exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\", \"Meter1\") VALUES ('R1', 'Rumah', '10abc')");
    const Row r = *db->first("SELECT * FROM \"MASTERGOLONGAN\"");
    EXPECT_EQ(r.text("nama"), "Rumah");
    EXPECT_EQ(r.text("NAMA"), "Rumah");
    // Only the leading digits of "10abc" count, so the text gives 10 rather than an error or 0.
    EXPECT_EQ(r.number("meter1"), 10);
    EXPECT_EQ(r.number("Harga3"), 0);     // NULL
    // has() is the way to tell a missing column from an empty one, as text() and number() give ""
    // and 0 for both.
    EXPECT_FALSE(r.has("NoSuchColumn"));
    EXPECT_EQ(r.text("NoSuchColumn"), "");
    EXPECT_EQ(r.number("NoSuchColumn"), 0);
}

TEST_P(Connection, ColumnsByPositionFoundOncePerQueryAndMissingOnesReadEmpty) {
    db->exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\", \"Meter1\") VALUES ('R1', 'Rumah', '10abc')");
    db->exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\", \"Meter1\") VALUES ('R2', 'Niaga', '-25')");
    // Positions come back in the order of these names: c[0] is nama, c[1] is METER1 and c[2] is
    // the column that neither query has.
    ColumnPositions at({"nama", "METER1", "NoSuchColumn"});
    // Two queries with their columns in other orders: the positions follow each query.
    const Rows first = db->query("SELECT \"Kode\", \"Nama\", \"Meter1\" FROM \"MASTERGOLONGAN\" ORDER BY \"Kode\"");
    const Rows second = db->query("SELECT \"Meter1\", \"Nama\" FROM \"MASTERGOLONGAN\" ORDER BY \"Kode\"");
    ASSERT_EQ(first.size(), 2);
    ASSERT_EQ(second.size(), 2);
    for (const Rows* rows : {&first, &second}) {
        // For the first query c is {1, 2, -1}, for the second {1, 0, -1}. Positions carried over
        // from the first query would look for Meter1 at 2, past the end of the second one's two
        // columns.
        const QVector<int>& c = at.of(rows->at(1));
        EXPECT_EQ(rows->at(1).text(c[0]), "Niaga");
        EXPECT_EQ(rows->at(1).number(c[1]), -25);
        EXPECT_EQ(at.of(rows->at(0)), c);
        EXPECT_EQ(rows->at(0).number(c[1]), 10);
        // A column that the query lacks gets -1, and the readers below take that as an empty
        // field, so a caller can pass the position on unchecked.
        EXPECT_EQ(c[2], -1);
        EXPECT_EQ(rows->at(0).text(c[2]), "");
        EXPECT_EQ(rows->at(0).number(c[2]), 0);
        EXPECT_FALSE(rows->at(0).dateTime(c[2]).isValid());
    }
    EXPECT_EQ(first.at(0).text(7), "");  // past the last column
}

TEST_P(Connection, AWalkOverRowsSeesWhatAReadKeepsAndAWalkCutShortLeavesTheStatementWorking) {
    for (const char* kode : {"R2", "R1", "R3"})
        db->exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\", \"Meter1\") VALUES (?, ?, ?)",
                 {kode, QString("Nama ") + kode, QString(kode).mid(1) + "5.5"});
    // The rows go in as R2, R1, R3, so their order in the result comes from ORDER BY. No row has
    // the code X; the condition is there to send a bound value through the walk. Harga3 is left
    // NULL to show how it reads.
    const QString sql = "SELECT \"Kode\", \"Meter1\", \"Harga3\" FROM \"MASTERGOLONGAN\" WHERE \"Kode\" <> ? ORDER BY \"Kode\"";
    QStringList walked;
    // R1 stores "1" + "5.5", so its entry becomes R1=15.5/ with nothing behind the slash for the
    // NULL price. The loop further down builds the same text from a kept result, for comparison.
    db->forEachRow(sql, {"X"}, [&](const Row& r) {
        walked << r.text("kode") + "=" + QString::number(r.number(1)) + "/" + r.text(2);
    });
    QStringList kept;
    for (const Row& r : db->query(sql, {"X"}))
        kept << r.text("kode") + "=" + QString::number(r.number(1)) + "/" + r.text(2);
    EXPECT_EQ(walked, (QStringList{"R1=15.5/", "R2=25.5/", "R3=35.5/"}));
    EXPECT_EQ(walked, kept);
    // A visit that fails ends the walk and lets the read go: what another workstation saves next is
    // seen, and the connection writes on.
    int seen = 0;
    // The visit throws at the second of three rows, while the statement still has one to give. The
    // error must come through to the caller and the third row must not be visited.
    EXPECT_THROW(db->forEachRow(sql, {"X"}, [&](const Row&) {
        if (++seen == 2)
            throw DbError(QStringLiteral("berhenti"));
    }), DbError);
    EXPECT_EQ(seen, 2);
    auto other = database->connect();
    // In SQLite's WAL mode a read left open would hold db to its old snapshot: the last walk would
    // miss R4, and the delete below could be refused as busy.
    other->exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\") VALUES (?, ?)", {"R4", "Lain"});
    {
        Db::Transaction t(*db);
        db->exec("DELETE FROM \"MASTERGOLONGAN\" WHERE \"Kode\" = ?", {"R2"});
        t.commit();
    }
    walked.clear();
    db->forEachRow(sql, {"X"}, [&](const Row& r) { walked << r.text(0); });
    EXPECT_EQ(walked, (QStringList{"R1", "R3", "R4"}));
}

TEST_P(Connection, KeptStatementsGoWithTheConnectionThatPreparedThem) {
    // One SQL text is used for the whole test, so that each later run could meet a statement kept
    // from an earlier one.
    const QString sql = "SELECT \"Nama\" FROM \"MASTERGOLONGAN\" WHERE \"Kode\" = ?";
    db->exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\") VALUES (?, ?)", {"R1", "Pertama"});
    EXPECT_EQ(db->scalar(sql, {"R1"}).toString(), "Pertama");
    EXPECT_EQ(db->scalar(sql, {"R1"}).toString(), "Pertama");  // the kept statement again

    // Another target: the same SQL reads the other database.
    test::TestDatabase second(GetParam());
    // Opening another target replaces the connection, and a statement prepared on the old one must
    // not be used on the new one.
    db->open(second.target());
    ensureSchema(*db);
    // R1 exists in both databases under different names, so the name that comes back tells which
    // database was read.
    db->exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\") VALUES (?, ?)", {"R1", "Kedua"});
    EXPECT_EQ(db->scalar(sql, {"R1"}).toString(), "Kedua");

    // Closed and opened again on the first: it still works and reads the first.
    db->close();
    db->open(database->target());
    EXPECT_EQ(db->scalar(sql, {"R1"}).toString(), "Pertama");
    // A statement that fails leaves the next run of it working.
    EXPECT_THROW(db->exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\") VALUES (?, ?)", {"R1", "Lagi"}), DbError);
    // The insert above failed on the repeated code R1. The same SQL with R3 must go through, with
    // nothing of the failure left in the statement.
    db->exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\") VALUES (?, ?)", {"R3", "Ketiga"});
    EXPECT_EQ(db->scalar(sql, {"R3"}).toString(), "Ketiga");
}

// A newer program on another workstation adds a column while this one runs: the same reads go on
// working, and a whole-row read shows the new column.
TEST_P(Connection, ReadsGoOnAfterAnotherWorkstationAddsAColumn) {
    db->exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\") VALUES (?, ?)", {"R1", "Pertama"});
    const QString whole = "SELECT * FROM \"MASTERGOLONGAN\" WHERE \"Kode\" = ?";
    const QString named = "SELECT \"Nama\" FROM \"MASTERGOLONGAN\" WHERE \"Kode\" = ?";
    const QString namedRow = "SELECT \"Kode\", \"Nama\", \"Meter1\" FROM \"MASTERGOLONGAN\" WHERE \"Kode\" = ?";
    // The three reads run once before the table changes, so any statement that db keeps was
    // prepared against the old columns.
    ASSERT_TRUE(db->first(whole, {"R1"}));
    EXPECT_EQ(db->scalar(named, {"R1"}).toString(), "Pertama");
    EXPECT_EQ(db->first(namedRow, {"R1"})->text("Nama"), "Pertama");

    // A connection with a name of its own, so that the change to the table comes from outside db.
    Db other("other-workstation");
    other.open(database->target());
    other.exec("ALTER TABLE \"MASTERGOLONGAN\" ADD COLUMN \"Tambahan\" " +
               QString(GetParam() == Engine::MySql ? "VARCHAR(250)" : "TEXT"));
    other.exec("UPDATE \"MASTERGOLONGAN\" SET \"Tambahan\" = ? WHERE \"Kode\" = ?", {"baru", "R1"});
    other.exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\", \"Meter1\", \"Tambahan\") VALUES (?, ?, ?, ?)",
               {"R2", "Kedua", "15", "lain"});
    other.close();

    // A read by named columns, run first: its row by name as before, and the other's new row.
    for (const auto& [kode, nama, meter] : {std::tuple{"R1", "Pertama", ""}, std::tuple{"R2", "Kedua", "15"}}) {
        // R1 was added without a meter value and reads "", while R2, added after the change, reads
        // 15. Both must come through the statement that ran before the new column existed.
        const auto kept = db->first(namedRow, {kode});
        ASSERT_TRUE(kept) << kode;
        // The SELECT names three columns, so the row keeps three fields however many the table
        // gains.
        EXPECT_EQ(kept->size(), 3);
        EXPECT_EQ(kept->text("Kode"), kode);
        EXPECT_EQ(kept->text("Nama"), nama);
        EXPECT_EQ(kept->text("Meter1"), meter);
        EXPECT_FALSE(kept->has("Tambahan"));
    }
    // SELECT * stands for the columns at the time it is prepared, so the kept statement has to be
    // prepared again to show Tambahan.
    const auto row = db->first(whole, {"R1"});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("Nama"), "Pertama");
    EXPECT_EQ(row->text("Tambahan"), "baru");
    EXPECT_EQ(db->scalar(named, {"R1"}).toString(), "Pertama");
    // The same on this connection's own change of the table.
    db->exec("ALTER TABLE \"MASTERGOLONGAN\" ADD COLUMN \"Lagi\" " +
             QString(GetParam() == Engine::MySql ? "VARCHAR(250)" : "TEXT"));
    EXPECT_TRUE(db->first(whole, {"R1"})->has("Lagi"));
    EXPECT_EQ(db->scalar(named, {"R1"}).toString(), "Pertama");
}

TEST_P(Connection, TransactionCommitsOrRollsBackAsOne) {
    {
        Db::Transaction t(*db);
        db->exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('a')");
        db->exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('b')");
        t.commit();
    }
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"Kategori\"").toInt(), 2);

    // A failure half-way leaves nothing behind, also through a joined inner guard.
    try {
        Db::Transaction t(*db);
        db->exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('c')");
        {
            // A guard opened inside another joins it. inner.commit() makes nothing final by
            // itself; the outer guard decides, so d has to vanish together with c.
            Db::Transaction inner(*db);
            db->exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('d')");
            inner.commit();
        }
        // This statement throws, so the outer commit and FAIL() are skipped and the guard rolls
        // back while the error travels to the catch.
        db->exec("INSERT INTO \"NoSuchTable\" VALUES (1)");
        t.commit();
        FAIL() << "the failing statement did not throw";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.reason().isEmpty());
    }
    EXPECT_FALSE(db->inTransaction());
    // Still the rows a and b from the first block.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"Kategori\"").toInt(), 2);

    // Another connection does not see uncommitted rows.
    auto other = database->connect();
    Db::Transaction t(*db);
    db->exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('e')");
    // The insert is pending in db, and the other connection is answered from the committed state:
    // 2 rows now and 3 after the commit.
    EXPECT_EQ(other->scalar("SELECT COUNT(*) FROM \"Kategori\"").toInt(), 2);
    t.commit();
    EXPECT_EQ(other->scalar("SELECT COUNT(*) FROM \"Kategori\"").toInt(), 3);
}

TEST_P(Connection, OpenOnTheSameTargetKeepsTheConnection) {
    // A temporary table lives only as long as its connection.
    db->exec("CREATE TEMPORARY TABLE keepme (x INTEGER)");
    // Nothing may happen here. A reconnect would drop keepme, and the insert below would fail.
    db->open(database->target());
    EXPECT_NO_THROW(db->exec("INSERT INTO keepme VALUES (1)"));

    // Another target reopens.
    test::TestDatabase second(GetParam());
    db->open(second.target());
    // The failure is the proof of the new connection: keepme went with the old one.
    EXPECT_THROW(db->exec("INSERT INTO keepme VALUES (1)"), DbError);
}

TEST(SqliteFile, OnlyAnExistingDatabaseFileOpensUnlessCreationIsAsked) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kantor.sqlite");
    Db db("missing-file");
    // SQLite creates a missing file by default, which would turn a mistyped path into a new empty
    // database. Here the open fails and leaves no file behind.
    EXPECT_THROW(db.open(DbTarget::sqlite(path)), DbError);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(db.isOpen());

    QFile junk(dir.filePath("junk.sqlite"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // 4096 bytes without SQLite's file header. SQLite does not look at the content until the first
    // access, so open() itself has to read from the file for the error to come this early.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_THROW(db.open(DbTarget::sqlite(junk.fileName())), DbError);
    EXPECT_EQ(QFileInfo(junk.fileName()).size(), 4096);  // never overwritten

    EXPECT_THROW(db.open(DbTarget::sqlite(dir.path())), DbError);  // a folder

    // The second argument asks for creation. The same Db is used after three failed openings, so a
    // failure must leave it fit for another try.
    db.open(DbTarget::sqlite(path, true));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(db.scalar("PRAGMA journal_mode").toString().toLower(), "wal");
    EXPECT_EQ(db.scalar("PRAGMA synchronous").toInt(), 2);  // FULL
    db.close();
    db.open(DbTarget::sqlite(path));  // exists now
    EXPECT_TRUE(db.isOpen());
}

TEST(SqliteFile, OnANetworkFileSystemTheRollbackJournalServesTwoWorkstations) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bersama.sqlite");
    {
        // The block closes this connection before the others open: SQLite can leave WAL only when
        // no other connection has the file open.
        Db create("network-create");
        create.open(DbTarget::sqlite(path, true));
        EXPECT_EQ(create.scalar("PRAGMA journal_mode").toString().toLower(), "wal");  // a local disk
        ensureSchema(create);
    }
    // The folder reports an NFS export (sshfs and SMB mounts are told the same way).
    setFileSystemProbe([](const QString&) { return 0x6969L; });
    EXPECT_TRUE(onNetworkFileSystem(path));
    Db a("network-a"), b("network-b");
    a.open(DbTarget::sqlite(path));
    b.open(DbTarget::sqlite(path));
    // WAL shares its index through memory mapped by the connections, which does not work between
    // machines on a network file system. Opening the file there must therefore turn its journal
    // back to the rollback kind.
    EXPECT_EQ(a.scalar("PRAGMA journal_mode").toString().toLower(), "delete");
    EXPECT_EQ(b.scalar("PRAGMA journal_mode").toString().toLower(), "delete");
    EXPECT_EQ(a.scalar("PRAGMA synchronous").toInt(), 2);  // FULL
    a.close();
    b.close();

    // Two workstations post at the same time, each with its own connection: every posting is kept.
    QString errors[2];
    // Each call opens a Db of its own inside its thread and reports through its own error slot,
    // which is read only after join().
    const auto post = [&](const QString& who, QString* error) {
        try {
            Db w("network-" + who);
            w.open(DbTarget::sqlite(path));
            for (int i = 0; i < 40; ++i) {
                // One transaction per row makes the two threads compete for the file's lock on
                // every posting. There is no retry here, so a lock held by the other has to be
                // waited out; a DbError would end the loop and show in errors.
                Db::Transaction t(w);
                w.exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES (?)", {who + QString::number(i)});
                t.commit();
            }
        } catch (const DbError& e) {
            *error = e.text();
        }
    };
    std::thread first([&] { post("a", &errors[0]); });
    std::thread second([&] { post("b", &errors[1]); });
    first.join();
    second.join();
    EXPECT_EQ(errors[0], "");
    EXPECT_EQ(errors[1], "");
    Db check("network-check");
    check.open(DbTarget::sqlite(path));
    // 40 rows from each of the two threads.
    EXPECT_EQ(check.scalar("SELECT COUNT(*) FROM \"Kategori\"").toInt(), 80);
    EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
    check.close();
    // The probe holds for the whole process and would otherwise make later tests treat their files
    // as lying on a network.
    setFileSystemProbe({});
}

// One workstation's program, run as its own process by the test below: posts 40 rows on the file
// that the test below shares, its folder reporting an NFS export.
TEST(SqliteFile, NetworkWorkstationProcess) {
    // A probe set in the parent does not reach this process, so it is set here, before the file is
    // opened.
    setFileSystemProbe([](const QString&) { return 0x6969L; });
    const std::unique_ptr<Db> workstation = test::openWorkstationDb(QStringLiteral("network-process"));
    // In an ordinary run of the tests there is no workstation to play and the pointer is null; the
    // probe is reset before the skip.
    if (!workstation) {
        setFileSystemProbe({});
        GTEST_SKIP() << "runs only as a workstation process of the test below";
    }
    Db& w = *workstation;
    ASSERT_EQ(w.scalar("PRAGMA journal_mode").toString().toLower(), "delete");
    // The starting test passes a or b, so the rows are a0 to a39 and b0 to b39 and tell their
    // writer.
    const QString who = qEnvironmentVariable("TK_NETWORK_WHO");
    for (int i = 0; i < 40; ++i) {
        Db::Transaction t(w);
        w.exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES (?)", {who + QString::number(i)});
        t.commit();
    }
}

TEST(SqliteFile, OnANetworkFileSystemTwoWorkstationProcessesKeepEveryPosting) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bersama.sqlite");
    {
        // Created before any probe is set, so the workstation processes find the file as a local
        // disk leaves it and have to change its journal themselves.
        Db create("network-create");
        create.open(DbTarget::sqlite(path, true));
        ensureSchema(create);
    }
    QProcess workstations[2];
    for (int n = 0; n < 2; ++n) {
        // Separate processes meet only through locks on the file, whereas SQLite settles part of
        // the locking between threads of one process in memory.
        test::startWorkstation(workstations[n], "SqliteFile.NetworkWorkstationProcess", DbTarget::sqlite(path),
                               {{"TK_NETWORK_WHO", n == 0 ? "a" : "b"}});
    }
    // Both processes are started before either is waited for, so their postings overlap.
    for (QProcess& p : workstations) {
        ASSERT_TRUE(test::workstationFinished(p, 60000));
    }
    EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
    setFileSystemProbe([](const QString&) { return 0x6969L; });
    Db check("network-check");
    check.open(DbTarget::sqlite(path));
    EXPECT_EQ(check.scalar("SELECT COUNT(*) FROM \"Kategori\"").toInt(), 80);
    check.close();
    setFileSystemProbe({});
}

TEST(BukaKoneksi, OpensTheDatabaseTheGlobalsName) {
    QTemporaryDir dir;
    const QString path = dir.filePath("db.sqlite");
    {
        Db create("create");
        create.open(DbTarget::sqlite(path, true));
    }
    JenisDatabase = "access";
    // The blanks around the path must be dropped before opening, or the file would not be found.
    LokasiDatabase = "  " + path + "  ";
    BukaKoneksi();
    EXPECT_TRUE(Db::main().isOpen());
    EXPECT_EQ(Db::main().engine(), Engine::Sqlite);
    EXPECT_EQ(QFileInfo(Db::main().target().path).absoluteFilePath(), QFileInfo(path).absoluteFilePath());

    // The database kind is compared without regard to case.
    for (const char* kind : {"MySQL", "MYSQL", "mysql"}) {
        JenisDatabase = kind;
        EXPECT_TRUE(usesMySql());
        // The target is only asked for and not opened, so this part needs no MySQL server.
        EXPECT_EQ(currentTarget().database, "NamaDatabase");
    }
    JenisDatabase = "";
    EXPECT_FALSE(usesMySql());
    JenisDatabase = "access";
    // Db::main() is shared by the whole process; it is closed here, before the temporary folder
    // goes.
    Db::main().close();
}

TEST_P(Connection, TitleBarRule) {
    EXPECT_FALSE(titleBarText(*db, "TIRTAKAS (TKS-01)").has_value());  // no row: caption unchanged
    db->exec("INSERT INTO \"Pengaturan\" (\"Jenis\", \"Nilai01\") VALUES ('TitleBar', ?)", {"PDAM"});
    // PDAM has four characters, too few for a title, so the caption is used although the row
    // exists.
    EXPECT_EQ(*titleBarText(*db, "TIRTAKAS (TKS-01)"), "TIRTAKAS (TKS-01)");
    // The key is written in small letters on purpose: it must find the TitleBar row without regard
    // to case.
    db->exec("UPDATE \"Pengaturan\" SET \"Nilai01\" = ? WHERE \"Jenis\" = 'titlebar'", {"  Tirta  "});
    EXPECT_EQ(*titleBarText(*db, "TIRTAKAS (TKS-01)"), "  Tirta  ");
    db->exec("UPDATE \"Pengaturan\" SET \"Nilai01\" = NULL");
    // A NULL title counts as too short, but since there is a row the result still holds a value:
    // the caption.
    EXPECT_EQ(*titleBarText(*db, "TIRTAKAS (TKS-01)"), "TIRTAKAS (TKS-01)");
}
