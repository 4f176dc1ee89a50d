// The stock ledger writers on both engines, against the rows that sales, purchases, cancellations
// and counts write: the goods' stock with its movement row, the goods rating and the reward points.
#include "db/posting.h"
#include "stock/stockledger.h"
#include "support/fixtures.h"
#include "support/testdb.h"

using namespace tk;
using namespace tk::stock;
using tk::test::SchemaTest;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

// Midnight, because the movement's day is compared as a date and time without a clock part.
const QDateTime kSaleDay(QDate(2024, 3, 1), QTime(0, 0));

// Leaves the goods code and both stock figures unset: changeStock takes the code from the change
// and the old and new stock from the goods row, so a caller cannot log figures that differ from
// the stored ones.
Movement movement(const QString& faktur, double masuk, double keluar, const QString& status, const QString& keterangan) {
    Movement m;
    m.faktur = faktur;
    m.tanggal = kSaleDay;
    m.waktu = QDateTime(QDate(2024, 3, 1), QTime(9, 30, 5));
    m.nama = QStringLiteral("Sabun");
    m.masuk = masuk;
    m.keluar = keluar;
    m.operatorName = QStringLiteral("ADM");
    m.status = status;
    m.keterangan = keterangan;
    return m;
}

// A sale line: the stock falls by the quantity, rounded half to even, with an outgoing movement.
StockChange saleLine(const QString& kode, double quantity) {
    // The change carries the quantity as negative while the movement's outgoing column holds it as
    // positive. The true asks for the new stock to be rounded to a whole number.
    return {kode, StockOperation::Add, -quantity, true,
            movement(QStringLiteral("PJL-1"), 0, quantity, QStringLiteral("Keluar"), QStringLiteral("Penjualan"))};
}

}  // namespace

class StockLedger : public SchemaTest {
protected:
    // The stock is passed as text so that a test can store an empty or a fractional figure
    // exactly.
    void addGoods(const QString& kode, const QString& jumlah) {
        seedRow(*db, "MASTERBARANG", {{"Kode", kode}, {"Nama", "Sabun"}, {"Jumlah", jumlah}});
    }
    // Returns the stored text, so a check sees the written form, "8" and not "8.0". An unknown
    // code gives an empty text.
    QString stockOf(const QString& kode) {
        return db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ?", {kode}).toString();
    }
    Rows movements() { return db->query(movementRecord().selectSql()); }  // in the order written
    // Runs the body inside a transaction, which the ledger writers insist on; they throw DbError
    // without one.
    void inPosting(const std::function<void()>& body) { test::inPosting(*db, body); }
};

// Rounding applies to the new stock and not to the quantity: 10 - 2.5 = 7.5 is stored as 8, and
// 4.5 - 2 = 2.5 as 2. A sale may take the stock below zero; nothing stops it at 0.
TEST_P(StockLedger, SaleLinesLowerTheStockAndLogOneMovementEach) {
    struct Case {
        const char* name;
        QString stored;
        double quantity;
        QString stock;     // stored after the line
        double stokLama;
    } cases[] = {
        {"whole quantity", "10", 3, "7", 10},
        {"a half rounds to even, up", "10", 2.5, "8", 10},
        {"a half rounds to even, down", "4.5", 2, "2", 4.5},
        {"below zero", "1", 3, "-2", 1},
        {"an empty stock counts as 0", "", 2, "-2", 0},
    };
    for (const Case& c : cases) {
        // Both tables are emptied for each case, since the checks below expect a single movement
        // and one B1.
        db->exec("DELETE FROM \"MASTERBARANG\"");
        db->exec("DELETE FROM \"KeluarMasuk\"");
        addGoods("B1", c.stored);
        StockResult r;
        inPosting([&] { r = changeStock(*db, saleLine("B1", c.quantity)); });
        EXPECT_TRUE(r.goodsFound) << c.name;
        EXPECT_EQ(stockOf("B1"), c.stock) << c.name;
        const Rows m = movements();
        ASSERT_EQ(m.size(), 1) << c.name;
        const Movement row = movementRecord().read(m[0]);
        EXPECT_EQ(row.faktur, "PJL-1");
        EXPECT_EQ(row.kode, "B1");
        EXPECT_EQ(row.nama, "Sabun");
        EXPECT_EQ(row.tanggal, kSaleDay);
        EXPECT_EQ(row.masuk, 0);
        // The movement keeps the quantity as sold, 2.5, beside a rounded new stock of 8. Old stock
        // minus outgoing therefore need not equal the new stock in a row.
        EXPECT_EQ(row.keluar, c.quantity) << c.name;
        EXPECT_EQ(row.stokLama, c.stokLama) << c.name;
        // Compared with the same text as the goods row, so the log and the stock cannot drift
        // apart.
        EXPECT_EQ(m[0].text("StokBaru"), c.stock) << c.name;
        EXPECT_EQ(row.status, "Keluar");
        EXPECT_EQ(row.keterangan, "Penjualan");
        EXPECT_EQ(row.operatorName, "ADM");
    }
}

TEST_P(StockLedger, TwoLinesOfOneGoodsStartFromWhatTheFirstWrote) {
    addGoods("B1", "10");
    // Both lines run in one posting, so the second has to read the 8 that the first wrote but has
    // not yet committed: 10 - 2 = 8, then 8 - 3 = 5. Reading the stock once for the whole sale
    // would lose the first line.
    inPosting([&] {
        changeStock(*db, saleLine("B1", 2));
        changeStock(*db, saleLine("B1", 3));
    });
    EXPECT_EQ(stockOf("B1"), "5");
    const Rows m = movements();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].text("StokLama"), "10");
    EXPECT_EQ(m[0].text("StokBaru"), "8");
    EXPECT_EQ(m[1].text("StokLama"), "8");
    EXPECT_EQ(m[1].text("StokBaru"), "5");
}

TEST_P(StockLedger, UnknownGoodsChangeNoStockButStillLogTheLine) {
    // Unknown goods are reported through goodsFound and not by an exception, so the posting
    // carries on and the movement is still written, starting from 0.
    inPosting([&] { EXPECT_FALSE(changeStock(*db, saleLine("NOPE", 2)).goodsFound); });
    EXPECT_EQ(rowCount(*db, "MASTERBARANG"), 0);  // no goods row is made
    const Rows m = movements();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].text("Kode"), "NOPE");
    EXPECT_EQ(m[0].text("StokLama"), "0");
}

TEST_P(StockLedger, PurchasesCancellationsAndCountsUseTheirOwnRows) {
    addGoods("B1", "10");
    addGoods("B2", "10");
    addGoods("B3", "10");
    inPosting([&] {
        // A purchase adds the quantity as it stands.
        changeStock(*db, {"B1", StockOperation::Add, 2.5, false,
                          movement("PBL-1", 2.5, 0, "Masuk", "Pembelian")});
        // A cancelled sale gives the quantity back, as a whole number.
        changeStock(*db, {"B2", StockOperation::Add, 1.5, true,
                          movement("PJL-1", 1.5, 0, "Masuk", "Hapus Penjualan (Cancel Transaksi Penjualan)")});
        // A count sets the stock to the counted figure, rounded half to even.
        changeStock(*db, {"B3", StockOperation::Set, 6.5, true, movement("20240301-093005SO", 0, 3.5, "Keluar", "StokOpname")});
    });
    // B1 adds 2.5 without rounding and becomes 12.5. B2 reaches 11.5 and is rounded to 12. B3 is
    // set to 6.5 and rounded to 6, whatever its stock was before.
    EXPECT_EQ(stockOf("B1"), "12.5");
    EXPECT_EQ(stockOf("B2"), "12");
    EXPECT_EQ(stockOf("B3"), "6");
    const Rows count = db->query("SELECT * FROM \"KeluarMasuk\" WHERE \"Kode\" = 'B3'");
    ASSERT_EQ(count.size(), 1);
    // The old stock comes from the goods row also when the stock is set outright, so the log shows
    // what the count replaced.
    EXPECT_EQ(count[0].text("StokLama"), "10");
    EXPECT_EQ(count[0].text("StokBaru"), "6");
    EXPECT_EQ(count[0].text("Keterangan"), "StokOpname");

    // A change without a movement row writes only the stock.
    inPosting([&] { changeStock(*db, {"B1", StockOperation::Add, -0.5, false, std::nullopt}); });
    EXPECT_EQ(stockOf("B1"), "12");
    // Still the three movements from before: passing std::nullopt changes the stock without a log
    // row.
    EXPECT_EQ(rowCount(*db, "KeluarMasuk"), 3);
}

TEST_P(StockLedger, RatingRowsKeepTheQuantityTextAndPointsMoveFromTheStoredBalance) {
    seedRow(*db, "MASTERPELANGGAN", {{"Kode", "PLG0001"}, {"Nama", "Budi"}, {"SaldoPoin", "10"}});
    // Sari has no stored balance, which must count as 0.
    seedRow(*db, "MASTERPELANGGAN", {{"Kode", "PLG0002"}, {"Nama", "Sari"}});
    PointsMovement sale;
    sale.faktur = "PJL-1";
    sale.tanggal = kSaleDay;
    sale.waktu = QDateTime(QDate(2024, 3, 1), QTime(9, 30));
    sale.pelangganKode = " PLG0001";  // as the box holds it
    sale.pelangganNama = "Budi";
    sale.keterangan = "PJL-1 Poin Penjualan";
    sale.operatorName = "ADM";
    // Declared outside the posting so that the results can be checked after it has ended.
    PointsResult earned, none, redeemed, nobody;
    inPosting([&] {
        // The last two values land in Rating1 and Rating2, the second as text, so "2.50" keeps its
        // zero. The rows go to RatingBarang unless another table is named, as the next line does
        // for purchases.
        addGoodsRating(*db, {"B1", "Sabun", kSaleDay, 1, "2.50"});
        addGoodsRating(*db, {"B1", "Sabun", kSaleDay, 1, "3"}, RatingTable::Purchases);
        earned = changePoints(*db, {"PLG0001", 3, sale});
        none = changePoints(*db, {"PLG0002", 0, std::nullopt});  // a sale of no points writes no movement
        // A copy with a number of its own; the sale's movement is needed unchanged for the call
        // after it.
        PointsMovement exchange = sale;
        exchange.faktur = "TKR-1";
        // Starts from the 13 that the first change wrote within this posting, so 13 - 13 leaves
        // exactly 0.
        redeemed = changePoints(*db, {"PLG0001", -13, exchange});
        // An empty code matches no customer: no balance changes, yet the movement given is still
        // logged, just as stock changes log unknown goods.
        nobody = changePoints(*db, {"", 2, sale});
    });
    const Rows rating = db->query("SELECT * FROM \"RatingBarang\"");
    ASSERT_EQ(rating.size(), 1);
    EXPECT_EQ(rating[0].text("Rating1"), "1");
    EXPECT_EQ(rating[0].text("Rating2"), "2.50");
    EXPECT_EQ(rating[0].date("Tanggal"), QDate(2024, 3, 1));
    EXPECT_EQ(rowCount(*db, "RatingBeliBarang"), 1);

    EXPECT_TRUE(earned.customerFound);
    EXPECT_EQ(earned.before, 10);
    EXPECT_EQ(earned.after, 13);
    EXPECT_EQ(none.after, 0);
    // Even a change of 0 points writes the balance, turning the missing one into "0".
    EXPECT_EQ(db->scalar("SELECT \"SaldoPoin\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'PLG0002'").toString(), "0");
    EXPECT_EQ(db->scalar("SELECT \"SaldoPoin\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'PLG0001'").toString(), "0");
    EXPECT_FALSE(nobody.customerFound);

    // Two movements carry the number PJL-1. The descending start balance puts the one from 10
    // before the one from 0, and TKR-1 comes last.
    const Rows m = db->query(pointsMovementRecord().selectSql() + " ORDER BY \"Faktur\", \"SaldoPoinAwal\" DESC");
    ASSERT_EQ(m.size(), 3);
    // The movement keeps the customer code exactly as given, leading blank included. The balance
    // was found through the separate code of the change, "PLG0001".
    EXPECT_EQ(m[0].text("PelangganKode"), " PLG0001");
    EXPECT_EQ(m[0].text("PoinKonversi"), "3");
    EXPECT_EQ(m[0].text("SaldoPoinAwal"), "10");
    EXPECT_EQ(m[0].text("SaldoPoinAkhir"), "13");
    EXPECT_EQ(m[0].text("Keterangan"), "PJL-1 Poin Penjualan");
    EXPECT_EQ(m[1].text("SaldoPoinAwal"), "0");  // no customer: the movement starts from 0
    EXPECT_EQ(m[1].text("SaldoPoinAkhir"), "2");
    EXPECT_EQ(m[2].text("Faktur"), "TKR-1");
    EXPECT_EQ(m[2].text("PoinKonversi"), "-13");
    EXPECT_EQ(m[2].text("SaldoPoinAwal"), "13");
    EXPECT_EQ(m[2].text("SaldoPoinAkhir"), "0");
}

// Stock, rating and points belong to the same posting as the sale they come from. Outside a
// transaction a failure halfway would leave part of them behind, so each writer must throw before
// it writes anything, and the checks at the end look for traces.
TEST_P(StockLedger, WritersRefuseToRunOutsideATransaction) {
    addGoods("B1", "10");
    seedRow(*db, "MASTERPELANGGAN", {{"Kode", "PLG0001"}, {"SaldoPoin", "10"}});
    EXPECT_THROW(changeStock(*db, saleLine("B1", 3)), DbError);
    EXPECT_THROW(addGoodsRating(*db, {"B1", "Sabun", kSaleDay, 1, "3"}), DbError);
    EXPECT_THROW(changePoints(*db, {"PLG0001", 5, std::nullopt}), DbError);
    EXPECT_EQ(stockOf("B1"), "10");
    EXPECT_EQ(rowCount(*db, "KeluarMasuk") + rowCount(*db, "RatingBarang"), 0);
    EXPECT_EQ(db->scalar("SELECT \"SaldoPoin\" FROM \"MASTERPELANGGAN\"").toString(), "10");
}

TEST_P(StockLedger, AFailingMovementTakesTheStockChangeBackWithIt) {
    addGoods("B1", "10");
    addGoods("B2", "10");
    // Makes inserts into the movement table fail, so the error comes in the middle of a posting
    // that has already changed a stock.
    test::failWrites(*db, "KeluarMasuk", "INSERT");
    EXPECT_THROW(inPosting([&] {
                     // Has no movement row and therefore succeeds by itself; it is the finished
                     // change that must be undone when the line after it fails.
                     changeStock(*db, {"B1", StockOperation::Add, -1, true, std::nullopt});
                     changeStock(*db, saleLine("B2", 1));
                 }),
                 DbError);
    // B1 had been changed without error and must still return to 10: the whole posting is rolled
    // back, not just the line that failed.
    EXPECT_EQ(stockOf("B1"), "10");
    EXPECT_EQ(stockOf("B2"), "10");
}

TK_BOTH_ENGINES(StockLedger);
