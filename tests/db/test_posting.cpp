// Postings on both engines: commit, refusal, failure with the database's reason, and composition;
// and record maps checked against the catalogue.
#include "db/posting.h"
#include "db/records.h"
#include "support/fixtures.h"
#include "support/fulldisk.h"
#include "support/testdb.h"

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
