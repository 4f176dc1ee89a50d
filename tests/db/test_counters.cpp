// Counters of document numbers and automatic codes, drawn inside transactions.
#include "core/docnumbers.h"
#include "db/counters.h"
#include "db/schema.h"
#include "support/fixtures.h"
#include "support/testdb.h"

#include <QSet>
#include <QThread>

#include <atomic>

using namespace tk;

// Draws numbers and codes on each engine and reads the counter tables back to see what was stored.
// A draw needs an open transaction, so most draws here go through inTransaction, which opens a
// guard, runs the draw and commits before handing the value back. The stored counter row is what
// ties one draw to the next, and some tests overwrite it to start from a chosen value. The last
// test has two threads draw for the same day at once, each on its own connection.
class Counters : public tk::test::SchemaTest {
protected:
    template <typename F>
    auto inTransaction(F draw) {
        // If draw() throws, commit() is not reached and the guard undoes the draw, so a value is
        // handed out only once its counter is kept.
        Db::Transaction t(*db);
        auto value = draw();
        t.commit();
        return value;
    }
};
TK_BOTH_ENGINES(Counters);

TEST_P(Counters, SaleNumbersCountPerDay) {
    const QDateTime morning(QDate(2015, 3, 2), QTime(9, 30, 5));
    EXPECT_EQ(inTransaction([&] { return drawSaleInvoiceNumber(*db, morning, "admin"); }), "PJL20150302-0001-ADM-093005");
    EXPECT_EQ(inTransaction([&] { return drawSaleInvoiceNumber(*db, morning, "admin"); }), "PJL20150302-0002-ADM-093005");
    // The day's row keeps the bare count, here 2 after two draws, not the whole invoice number.
    const Row day = *db->first("SELECT * FROM \"FakturPenjualan\"");
    EXPECT_EQ(day.text("Nilai"), "2");
    EXPECT_EQ(day.date("Tanggal"), QDate(2015, 3, 2));
    // The next day starts again at 1, in a row of its own.
    EXPECT_EQ(inTransaction([&] { return drawSaleCount(*db, QDate(2015, 3, 3)); }), 1);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"FakturPenjualan\"").toInt(), 2);
}

TEST_P(Counters, ARolledBackPostingGivesItsNumberBack) {
    {
        Db::Transaction t(*db);
        EXPECT_EQ(drawSaleCount(*db, QDate(2015, 3, 2)), 1);
        EXPECT_EQ(drawReturnNumber(*db, ReturnKind::Sales), "RTJ0000001");
    }  // no commit
    // Getting 1 again shows the count was written inside the transaction; a counter kept outside
    // it would now give 2.
    EXPECT_EQ(inTransaction([&] { return drawSaleCount(*db, QDate(2015, 3, 2)); }), 1);
    EXPECT_EQ(inTransaction([&] { return drawReturnNumber(*db, ReturnKind::Sales); }), "RTJ0000001");
}

TEST_P(Counters, DrawsOutsideATransactionAreRefused) {
    EXPECT_THROW(drawSaleCount(*db, QDate(2015, 3, 2)), DbError);
    EXPECT_THROW(drawGoodsCode(*db), DbError);
    // The refusal comes before anything is written: the day has no row.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"FakturPenjualan\"").toInt(), 0);
}

TEST_P(Counters, ReturnNumbers) {
    EXPECT_EQ(inTransaction([&] { return drawReturnNumber(*db, ReturnKind::Sales); }), "RTJ0000001");
    EXPECT_EQ(inTransaction([&] { return drawReturnNumber(*db, ReturnKind::Purchase); }), "RTB0000001");
    // Each kind of return has its own table, and its row keeps the complete last number rather
    // than a bare count.
    EXPECT_EQ(db->first("SELECT * FROM \"FakturReturJual\"")->text("Jenis"), "FakturReturJual");
    EXPECT_EQ(db->first("SELECT * FROM \"FakturReturBeli\"")->text("Nilai"), "RTB0000001");

    db->exec("UPDATE \"FakturReturJual\" SET \"Nilai\" = 'RTJ0000099'");
    EXPECT_EQ(inTransaction([&] { return drawReturnNumber(*db, ReturnKind::Sales); }), "RTJ0000100");
    EXPECT_EQ(db->first("SELECT * FROM \"FakturReturJual\"")->text("Nilai"), "RTJ0000100");
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"FakturReturJual\"").toInt(), 1);
}

TEST_P(Counters, GoodsCodes) {
    EXPECT_EQ(inTransaction([&] { return drawGoodsCode(*db); }), "BRG0001");
    EXPECT_EQ(db->first("SELECT * FROM \"KodeAuto\" WHERE \"Jenis\" = 'KodeBarang'")->text("Nilai"), "BRG0001");
    EXPECT_EQ(inTransaction([&] { return drawGoodsCode(*db); }), "BRG0002");
    // The goods table is not consulted: a code typed by hand is proposed all the same (its save is
    // refused then).
    db->exec("INSERT INTO \"MASTERBARANG\" (\"Kode\") VALUES ('brg0003')");
    EXPECT_EQ(inTransaction([&] { return drawGoodsCode(*db); }), "BRG0003");
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"KodeAuto\"").toInt(), 1);
    // The number behind the letters counts on, past four digits too.
    db->exec("UPDATE \"KodeAuto\" SET \"Nilai\" = 'BRG0099'");
    EXPECT_EQ(inTransaction([&] { return drawGoodsCode(*db); }), "BRG0100");
    db->exec("UPDATE \"KodeAuto\" SET \"Nilai\" = 'BRG9999'");
    // Four digits are a minimum width, not a limit: 9999 + 1 is written out as 10000.
    EXPECT_EQ(inTransaction([&] { return drawGoodsCode(*db); }), "BRG10000");
    EXPECT_EQ(db->first("SELECT * FROM \"KodeAuto\"")->text("Nilai"), "BRG10000");
}

TEST_P(Counters, CustomerCodesShareOneCounterAndNeverRepeat) {
    // A cashier screen's last code makes the water dialog continue after it, and the other way round.
    db->exec("INSERT INTO \"KodeAuto\" (\"Jenis\", \"Nilai\") VALUES ('KodePelanggan', 'PLG0041')");
    EXPECT_EQ(inTransaction([&] { return drawCustomerCode(*db, CustomerCodeStyle::Plain); }), "0042");
    EXPECT_EQ(inTransaction([&] { return drawCustomerCode(*db, CustomerCodeStyle::Plain); }), "0043");
    // The style only decides how the number is written; the count runs on from 43 to 44.
    EXPECT_EQ(inTransaction([&] { return drawCustomerCode(*db, CustomerCodeStyle::Prefixed); }), "PLG0044");
    // A prefixless value is read whole: 0123 continues at 0124, not at 0004.
    db->exec("UPDATE \"KodeAuto\" SET \"Nilai\" = '0123' WHERE \"Jenis\" = 'KodePelanggan'");
    db->exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\") VALUES ('0124')");
    // Customer codes, unlike goods codes, are checked against the master table: 0123 + 1 gives
    // 0124, which the row just added has taken, so the draw moves on to 0125.
    EXPECT_EQ(inTransaction([&] { return drawCustomerCode(*db, CustomerCodeStyle::Plain); }), "0125");
    // Past 9999 the number simply grows.
    db->exec("UPDATE \"KodeAuto\" SET \"Nilai\" = 'PLG9999' WHERE \"Jenis\" = 'KodePelanggan'");
    EXPECT_EQ(inTransaction([&] { return drawCustomerCode(*db, CustomerCodeStyle::Prefixed); }), "PLG10000");

    QSet<QString> seen;
    for (int i = 0; i < 30; ++i) {
        const QString code = inTransaction([&] {
            return drawCustomerCode(*db, i % 2 ? CustomerCodeStyle::Plain : CustomerCodeStyle::Prefixed);
        });
        // Codes are compared by number, so 10001 and PLG10001 would count as a repeat.
        EXPECT_FALSE(seen.contains(numberAfterPrefix(code) ? QString::number(numberAfterPrefix(code)) : code));
        seen.insert(QString::number(numberAfterPrefix(code)));
    }
}

// Two workstations drawing sale numbers at the same moment never get the same number.
TEST_P(Counters, TwoConnectionsDrawingAtOnceGetDifferentNumbers) {
    constexpr int kDraws = 200;
    const QDateTime now(QDate(2015, 3, 2), QTime(9, 30, 5));
    // Each thread writes only its own slot and the slots are read after wait(), so no lock is
    // needed.
    QStringList numbers[2];
    QString errors[2];
    std::atomic<int> ready{0};
    auto worker = [&](int w) {
        // w is copied because the thread runs after worker() has returned; the locals of the test
        // are captured by reference and outlive both waits.
        return QThread::create([&, w] {
            try {
                auto conn = database->connect();
                ++ready;
                // Neither thread draws before both are connected, so that their draws overlap.
                while (ready.load() < 2)
                    QThread::yieldCurrentThread();
                for (int i = 0; i < kDraws; ++i) {
                    for (int attempt = 0;; ++attempt) {
                        try {
                            // A new guard for each attempt: a refused draw rolls back with the old
                            // one, and the retry starts from the committed counter.
                            Db::Transaction t(*conn);
                            const QString n = drawSaleInvoiceNumber(*conn, now, w ? "budi" : "admin");
                            t.commit();
                            // Noted only after the commit, since the number of a failed attempt
                            // may be drawn again.
                            numbers[w] << n;
                            break;
                        } catch (const DbError&) {
                            // A busy database on one engine may refuse a draw; the caller retries.
                            if (attempt > 20)
                                throw;
                        }
                    }
                }
            } catch (const DbError& e) {
                errors[w] = e.text();
            }
        });
    };
    std::unique_ptr<QThread> a(worker(0)), b(worker(1));
    a->start();
    b->start();
    a->wait();
    b->wait();
    ASSERT_TRUE(errors[0].isEmpty()) << errors[0].toStdString();
    ASSERT_TRUE(errors[1].isEmpty()) << errors[1].toStdString();
    QSet<QString> counts;
    for (const QStringList& list : numbers)
        for (const QString& n : list)
            counts.insert(n.mid(12, 4));  // the day's count: PJL20150302-NNNN-...
    EXPECT_EQ(numbers[0].size() + numbers[1].size(), 2 * kDraws);
    // The set drops repeats, so 400 entries from 2 * 200 draws mean that no count was given twice.
    EXPECT_EQ(counts.size(), 2 * kDraws);
    // Ending at 400 also shows that refused attempts used up no number.
    EXPECT_EQ(db->first("SELECT \"Nilai\" FROM \"FakturPenjualan\"")->text("Nilai"), QString::number(2 * kDraws));
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"FakturPenjualan\"").toInt(), 1);
}
