// Postings on both engines: commit, refusal, failure with the database's reason, and composition;
// and record maps checked against the catalogue.
#include "db/keyedrecords.h"
#include "db/posting.h"
#include "db/records.h"
#include "support/fixtures.h"
#include "support/fulldisk.h"
#include "support/testdb.h"

#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>

using namespace tk;
using tk::test::SchemaTest;
using tk::test::rowCount;

class Posting : public SchemaTest {
protected:
    void add(const QString& kategori) { db->exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES (?)", {kategori}); }
    int count() { return rowCount(*db, "Kategori"); }
};

TEST_P(Posting, CommitsRefusesOrFailsAsOne) {
    EXPECT_FALSE(runPosting(*db, "Data gagal disimpan", [&]() -> PostingOutcome {
        add("a");
        return std::nullopt;
    }));
    EXPECT_EQ(count(), 1);

    // A refusal gives its text exactly and keeps nothing it wrote before refusing.
    const PostingOutcome refused = runPosting(*db, "Data gagal disimpan", [&]() -> PostingOutcome {
        add("b");
        return Refusal{"  Stok tidak cukup  "};
    });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "  Stok tidak cukup  ");
    EXPECT_EQ(count(), 1);

    // A failure becomes the posting's message with the database's reason.
    test::failWrites(*db, "Kategori", "INSERT", "disk penuh");
    try {
        runPosting(*db, "Data gagal disimpan", [&]() -> PostingOutcome {
            add("c");
            return std::nullopt;
        });
        FAIL() << "the failure was not reported";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), "Data gagal disimpan");
        EXPECT_TRUE(e.reason().contains("disk penuh")) << e.what();
    }
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(count(), 1);
}

TEST_P(Posting, APartThatRefusesOrFailsKeepsTheWholeFromCommitting) {
    // Nested postings join the outer one and commit with it.
    runPosting(*db, "Luar gagal", [&]() -> PostingOutcome {
        add("a");
        runPosting(*db, "Dalam gagal", [&]() -> PostingOutcome {
            add("b");
            return std::nullopt;
        });
        return std::nullopt;
    });
    EXPECT_EQ(count(), 2);

    // An outer posting that ignores its part's refusal cannot commit what either wrote.
    EXPECT_THROW(runPosting(*db, "Luar gagal", [&]() -> PostingOutcome {
                     add("c");
                     runPosting(*db, "Dalam gagal", [&]() -> PostingOutcome {
                         add("d");
                         return Refusal{"ditolak"};
                     });
                     return std::nullopt;
                 }),
                 DbError);
    EXPECT_EQ(count(), 2);

    // Nor one that carries on past a failed part; the next posting starts afresh.
    EXPECT_THROW(runPosting(*db, "Luar gagal", [&]() -> PostingOutcome {
                     add("e");
                     try {
                         runPosting(*db, "Dalam gagal", [&]() -> PostingOutcome {
                             db->exec("INSERT INTO \"NoSuchTable\" VALUES (1)");
                             return std::nullopt;
                         });
                     } catch (const DbError&) {
                     }
                     return std::nullopt;
                 }),
                 DbError);
    EXPECT_EQ(count(), 2);
    EXPECT_FALSE(runPosting(*db, "Data gagal", [&]() -> PostingOutcome {
        add("f");
        return std::nullopt;
    }));
    EXPECT_EQ(count(), 3);
}

TEST_P(Posting, WritersAskForATransaction) {
    EXPECT_THROW(requireTransaction(*db, "kas"), DbError);
    Db::Transaction t(*db);
    EXPECT_NO_THROW(requireTransaction(*db, "kas"));
}

TK_BOTH_ENGINES(Posting);

namespace {
struct Goods {
    QString kode, nama;
    double jumlah = 0;
    QDateTime expired;
};
}  // namespace

TEST(RecordMaps, TheCatalogueCatchesAMisspeltOrMistypedColumn) {
    const RecordMap<Goods> sound("MASTERBARANG", {textField("Kode", &Goods::kode), textField("Nama", &Goods::nama),
                                                  numberField("Jumlah", &Goods::jumlah), dateTimeField("Expired", &Goods::expired)});
    EXPECT_TRUE(sound.catalogueProblems().isEmpty()) << sound.catalogueProblems().join("; ").toStdString();
    EXPECT_TRUE(recordMaps().contains(&sound));

    const RecordMap<Goods> misspelt("MASTERBARANG", {textField("Kode", &Goods::kode), numberField("Jumalh", &Goods::jumlah)});
    EXPECT_EQ(misspelt.catalogueProblems(), QStringList{"MASTERBARANG.Jumalh: no such column"});
    const RecordMap<Goods> mistyped("MASTERBARANG", {dateTimeField("Nama", &Goods::expired), textField("expired", &Goods::nama)});
    EXPECT_EQ(mistyped.catalogueProblems().size(), 3);  // a date on text, text on a date, a spelling that differs
    const RecordMap<Goods> noTable("MASTERBARANGX", {textField("Kode", &Goods::kode)});
    EXPECT_FALSE(noTable.catalogueProblems().isEmpty());
}

TEST(RecordMaps, ReadWriteAndSelectFollowTheMap) {
    const RecordMap<Goods> map("MASTERBARANG", {textField("Kode", &Goods::kode, [](const QString& k) { return k.trimmed(); }),
                                                numberField("Jumlah", &Goods::jumlah), dateTimeField("Expired", &Goods::expired)});
    EXPECT_EQ(map.selectSql(), "SELECT \"Kode\", \"Jumlah\", \"Expired\" FROM \"MASTERBARANG\"");
    const Goods g{" B1 ", "Sabun", 2.5, QDateTime()};
    const ColumnValues v = map.values(g);
    ASSERT_EQ(v.size(), 3);
    EXPECT_EQ(v[0].second.toString(), "B1");
    EXPECT_EQ(v[1].second.toString(), "2.5");
    EXPECT_TRUE(v[2].second.isNull());  // an empty date is NULL
    EXPECT_EQ(map.values(g, {"jumlah"}).size(), 2);
    EXPECT_EQ(map.valuesOf(g, {"Jumlah"}).size(), 1);
    EXPECT_EQ(insertSql("MASTERBARANG", map.valuesOf(g, {"Kode", "Jumlah"})),
              "INSERT INTO \"MASTERBARANG\" (\"Kode\", \"Jumlah\") VALUES (?, ?)");
}

// SQLite: a posting that finds the database file held by a workstation stopped inside its own posting
// (a suspended laptop, a hung program), or its disk full, is told what happened; nothing is stored.
TEST_P(Posting, AFileHeldElsewhereIsToldAsSuchAndNothingIsStored) {
    if (GetParam() != Engine::Sqlite)
        GTEST_SKIP() << "the database file of the embedded road";
    auto other = database->connect();
    Db::Transaction held(*other);
    other->exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('lain')");
    // The wait for the file is the connection's own; here it is short.
    db->exec("PRAGMA busy_timeout = 200");
    try {
        runPosting(*db, "Transaksi gagal disimpan", [&]() -> PostingOutcome {
            add("a");
            return std::nullopt;
        });
        FAIL() << "the posting was told stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), "Transaksi gagal disimpan");
        EXPECT_EQ(e.reason(), "File database sedang dipakai workstation lain. Tidak ada yang disimpan, silakan coba lagi");
    }
    held.abandon();
    EXPECT_EQ(count(), 0);
}

TEST(PostingOnAFullDisk, IsToldTheDiskIsFullAndStoresNothing) {
    test::FullDisk disk;
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    disk.makeRoom();
    Db db(QStringLiteral("posting-full-disk"));
    db.open(DbTarget::sqlite(disk.filePath("toko.db"), true));
    db.exec("CREATE TABLE \"Kategori\" (\"Kategori\" TEXT)");
    disk.fill();
    const QString big(64 * 1024, u'x');
    try {
        runPosting(db, "Transaksi gagal disimpan", [&]() -> PostingOutcome {
            for (int i = 0; i < 8; ++i)
                db.exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES (?)", {big});
            return std::nullopt;
        });
        FAIL() << "the posting was told stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), "Transaksi gagal disimpan");
        EXPECT_TRUE(e.reason().startsWith("Disk tempat file database penuh. Tidak ada yang disimpan")) << e.what();
    }
    disk.makeRoom();
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM \"Kategori\"").toInt(), 0);
    db.close();
}

// A master record's save runs its own transaction, outside a posting: a database file held by another
// workstation is told to the clerk as a posting tells it, and nothing is stored.
TEST_P(Posting, AMasterRecordSaveOnAFileHeldElsewhereIsToldAsAPostingTellsIt) {
    if (GetParam() != Engine::Sqlite)
        GTEST_SKIP() << "the database file of the embedded road";
    db->exec("INSERT INTO \"MASTERSUPLIER\" (\"Kode\", \"Nama\") VALUES ('S0', 'Lama')");
    auto other = database->connect();
    Db::Transaction held(*other);
    other->exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('lain')");
    db->exec("PRAGMA busy_timeout = 200");
    const QString inUse = "File database sedang dipakai workstation lain. Tidak ada yang disimpan, silakan coba lagi";
    const std::function<void()> saves[] = {
        [&] { insertKeyedRecord(*db, "MASTERSUPLIER", {{"Kode", "S1"}, {"Nama", "Baru"}}); },
        [&] { updateKeyedRecord(*db, "MASTERSUPLIER", "S0", {{"Kode", "S0"}, {"Nama", "Ganti"}}); },
    };
    for (const auto& save : saves) {
        try {
            save();
            ADD_FAILURE() << "the record was told saved";
        } catch (const DbError& e) {
            EXPECT_EQ(e.reason(), inUse);
        }
    }
    held.abandon();
    EXPECT_EQ(rowCount(*db, "MASTERSUPLIER"), 1);
    EXPECT_EQ(db->scalar("SELECT \"Nama\" FROM \"MASTERSUPLIER\"").toString(), "Lama");
}

// On the server road: a table the server cannot grow (error 1114, its disk full) is told in the
// clerk's words with the server's text after it, and a deadlock that outlasts its reruns as rows
// another workstation uses.
TEST_P(Posting, TheServersFullTableAndADeadlockPastItsRerunsAreToldInTheClerksWords) {
    if (GetParam() != Engine::MySql)
        GTEST_SKIP() << "the server road";
    // A table of the server's memory, bounded small, is full as a table on a full disk is.
    db->exec("SET SESSION max_heap_table_size = 16384");
    db->exec("CREATE TABLE \"Penuh\" (\"x\" VARCHAR(250)) ENGINE=MEMORY");
    try {
        runPosting(*db, "Transaksi gagal disimpan", [&]() -> PostingOutcome {
            for (int i = 0; i < 2000; ++i)
                db->exec("INSERT INTO \"Penuh\" (\"x\") VALUES (?)", {QString(200, u'x')});
            return std::nullopt;
        });
        ADD_FAILURE() << "the posting was told stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), "Transaksi gagal disimpan");
        EXPECT_TRUE(e.reason().startsWith("Server database tidak dapat menyimpan data lagi di tabel ini, paling sering "
                                          "karena disk server penuh. Tidak ada yang disimpan (The table"))
            << e.reason().toStdString();
        EXPECT_TRUE(e.reason().contains("is full")) << e.reason().toStdString();
    }
    db->exec("DROP TABLE \"Penuh\"");

    int runs = 0;
    try {
        runPosting(*db, "Transaksi gagal disimpan", [&]() -> PostingOutcome {
            ++runs;
            add("a");
            throw DbError("Perintah database gagal", "Deadlock found when trying to get lock; try restarting transaction", 1213);
        });
        ADD_FAILURE() << "the posting was told stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.reason(), "Barang, saldo atau hutang/piutang yang sama sedang dipakai workstation lain. Tidak ada "
                              "yang disimpan, silakan coba lagi");
    }
    EXPECT_EQ(runs, 4);  // the first run and its three reruns
    EXPECT_EQ(count(), 0);
}

// A master record's save on a full disk is told the disk is full; where SQLite says only "disk I/O
// error" while the folder of the file has no room, the file system's reason for that folder is told.
TEST(PostingOnAFullDisk, AMasterRecordSaveAndADiskIoErrorAreToldTheDiskIsFull) {
    test::FullDisk disk;
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    disk.makeRoom();
    Db db(QStringLiteral("keyed-full-disk"));
    db.open(DbTarget::sqlite(disk.filePath("toko.db"), true));
    db.exec("CREATE TABLE \"MASTERSUPLIER\" (\"Kode\" TEXT COLLATE NOCASE, \"Nama\" TEXT)");
    disk.fill();
    const QString full = "Disk tempat file database penuh. Tidak ada yang disimpan, kosongkan ruang disk lalu coba lagi";
    try {
        insertKeyedRecord(db, "MASTERSUPLIER", {{"Kode", "S1"}, {"Nama", QString(200 * 1024, u'n')}});
        ADD_FAILURE() << "the record was told saved";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.reason().startsWith(full)) << e.reason().toStdString();
    }
    const DbError ioError("Perintah database gagal", "disk I/O error Unable to fetch row", 10);
    EXPECT_EQ(postingReason(db, ioError), full + " (" + disk.path() + ": " + QString::fromLocal8Bit(std::strerror(ENOSPC)) + ")");
    disk.makeRoom();
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM \"MASTERSUPLIER\"").toInt(), 0);
    db.close();
    // A folder with room keeps SQLite's own words: the disk is not full.
    QTemporaryDir roomy;
    Db spacious(QStringLiteral("keyed-roomy-disk"));
    spacious.open(DbTarget::sqlite(roomy.filePath("toko.db"), true));
    EXPECT_EQ(postingReason(spacious, ioError), "disk I/O error Unable to fetch row");
    spacious.close();
}
