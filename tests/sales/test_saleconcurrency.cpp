// Two workstations posting sales at once on one database: each is its own process (this program run
// again with the workstation's environment), both cashiers named alike and posting at the same
// moment, so that only the day's counter tells their invoice numbers apart.
#include "db/schema.h"
#include "sales/saleposting.h"
#include "support/fixtures.h"
#include "support/testdb.h"
#include "support/workstation.h"

#include <QCoreApplication>
#include <QSet>

#include <map>

using namespace tk;
using namespace tk::sales;
using tk::test::TestDatabase;

namespace {

constexpr int kSalesEach = 500;
constexpr double kStartStock = 100000;
const QString kCashier = QStringLiteral("KASIR");
const QDateTime kMoment(QDate(2024, 6, 3), QTime(9, 30, 0));
const SaleParty kCustomer{QStringLiteral("PLG0001"), QStringLiteral("Toko Melati"), QStringLiteral("Jl. Kenanga 4"),
                          QStringLiteral("0812")};

LineGoods goods(int n) {
    return {QStringLiteral("BRG%1").arg(n, 4, 10, QLatin1Char('0')), QStringLiteral("Barang %1").arg(n),
            QStringLiteral("PCS"), QString(), 1000.0 + 100 * n, 1500.0 + 125 * n};
}
constexpr int kGoods = 4;

// The sale of one workstation ("a" or "b") as number i: one or two lines, every fifth on credit to the
// customer.
Sale saleOf(const QString& who, int i) {
    const int w = who == u'a' ? 0 : 1;
    Sale s;
    s.header.tanggal = kMoment.date();
    s.lines << makeLine(goods((i + w) % kGoods), 1 + i % 3, 0);
    if (i % 2)
        s.lines << makeLine(goods((i + w + 1) % kGoods), 2, 0);
    SaleCalculator calc;
    calc.setLines(s.lines);
    s.header.totals = calc.totals();
    if (i % 5 == 0) {
        s.header.tunaiKredit = QStringLiteral("1 Minggu");
        s.header.nHari = QStringLiteral("7");
        s.header.pelanggan = kCustomer;
    } else {
        s.header.tunai = s.header.totals.grandTotal;
    }
    return s;
}

}  // namespace

// One workstation's program, run as its own process by the test below: posts its 500 sales.
TEST(SaleWorkstation, PostingProcess) {
    const QString who = qEnvironmentVariable("TK_SALE_WHO");
    const std::unique_ptr<Db> workstation = test::openWorkstationDb(QStringLiteral("workstation-") + who);
    if (!workstation)
        GTEST_SKIP() << "runs only as a workstation process of the test below";
    Db& db = *workstation;
    for (int i = 0; i < kSalesEach; ++i) {
        try {
            postSale(db, saleOf(who, i), kCashier, kMoment);
        } catch (const DbError& e) {
            FAIL() << "sale " << i << " of " << who.toStdString() << ": " << e.what();
        }
    }
}

class TwoWorkstations : public ::testing::TestWithParam<Engine> {};

TEST_P(TwoWorkstations, PostingAtOnceKeepEverySaleNumberAndBalance) {
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<Db> db;
    try {
        database = std::make_unique<TestDatabase>(GetParam());
        db = database->connect();
        ensureSchema(*db);
        for (int n = 0; n < kGoods; ++n) {
            const LineGoods g = goods(n);
            test::seedRow(*db, "MASTERBARANG", {{"Kode", g.kode}, {"Nama", g.nama}, {"Satuan", g.satuan},
                                                {"HargaBeli", plainNumber(g.hargaBeli)}, {"HargaJual", plainNumber(g.hargaJual)},
                                                {"Jumlah", plainNumber(kStartStock)}});
        }
        test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", kCustomer.kode}, {"Nama", kCustomer.nama},
                                               {"SaldoPiutang", "0"}, {"RatingTransaksi", "0"}, {"RatingAkumulasi", "0"}});
    } catch (const DbError& e) {
        FAIL() << e.what();
    }
    const DbTarget& target = database->target();

    QProcess workstations[2];
    for (int n = 0; n < 2; ++n) {
        test::startWorkstation(workstations[n], "SaleWorkstation.PostingProcess", target,
                               {{"TK_SALE_WHO", n == 0 ? "a" : "b"}});
    }
    for (QProcess& p : workstations) {
        ASSERT_TRUE(test::workstationFinished(p, 120000));
    }

    // What the 1,000 sales should have done.
    std::map<QString, double> sold;
    int cashSales = 0, creditSales = 0, lines = 0;
    double cashIn = 0, credit = 0;
    for (const char* who : {"a", "b"}) {
        for (int i = 0; i < kSalesEach; ++i) {
            const Sale s = saleOf(who, i);
            for (const SaleLine& l : s.lines)
                sold[l.kode] += l.jumlah;
            lines += int(s.lines.size());
            if (isCash(s.header.tunaiKredit)) {
                ++cashSales;
                cashIn += s.header.totals.grandTotal;
            } else {
                ++creditSales;
                credit += s.header.totals.grandTotal;
            }
        }
    }

    // Every sale has its own invoice number, the counter stands at the last one.
    const Rows fakturs = db->query("SELECT \"Faktur\" FROM \"PenjualanGlobal\"");
    QSet<QString> distinct;
    for (const Row& r : fakturs)
        distinct.insert(r.text("Faktur"));
    EXPECT_EQ(fakturs.size(), 2 * kSalesEach);
    EXPECT_EQ(distinct.size(), 2 * kSalesEach);
    EXPECT_TRUE(distinct.contains("PJL20240603-1000-KAS-093000"));
    EXPECT_EQ(db->scalar("SELECT \"Nilai\" FROM \"FakturPenjualan\"").toString().toStdString(), "1000");
    EXPECT_EQ(test::rowCount(*db, "PenjualanDetail"), lines);

    // Each goods' stock fell by every quantity sold, and its movements follow one another.
    for (int n = 0; n < kGoods; ++n) {
        const QString kode = goods(n).kode;
        EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ?", {kode}).toString().toStdString(),
                  plainNumber(kStartStock - sold[kode]).toStdString())
            << kode.toStdString();
        const Rows moves = db->query("SELECT \"StokLama\", \"StokBaru\" FROM \"KeluarMasuk\" WHERE \"Kode\" = ?", {kode});
        QSet<QString> before;
        for (const Row& r : moves)
            before.insert(r.text("StokLama"));
        EXPECT_EQ(before.size(), moves.size()) << kode.toStdString() << ": two movements started from one stock";
    }
    EXPECT_EQ(test::rowCount(*db, "KeluarMasuk"), lines);
    EXPECT_EQ(test::rowCount(*db, "RatingBarang"), lines);

    // One cash-book row per cash sale, one receivable per credit sale; the customer's balance and
    // rating count every credit sale.
    EXPECT_EQ(test::rowCount(*db, "Kas"), cashSales);
    EXPECT_EQ(db->scalar("SELECT COUNT(DISTINCT \"Faktur\") FROM \"Kas\"").toInt(), cashSales);
    double booked = 0;
    for (const Row& r : db->query("SELECT \"Pemasukan\" FROM \"Kas\""))
        booked += r.number("Pemasukan");
    EXPECT_DOUBLE_EQ(booked, cashIn);
    EXPECT_EQ(test::rowCount(*db, "Piutang"), creditSales);
    const auto customer = db->first("SELECT \"SaldoPiutang\", \"RatingTransaksi\", \"RatingAkumulasi\" FROM "
                                    "\"MASTERPELANGGAN\" WHERE \"Kode\" = ?",
                                    {kCustomer.kode});
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer->text("SaldoPiutang").toStdString(), plainNumber(credit).toStdString());
    EXPECT_EQ(customer->text("RatingTransaksi").toStdString(), std::to_string(creditSales));
    EXPECT_EQ(customer->text("RatingAkumulasi").toStdString(), plainNumber(credit).toStdString());
}

TK_BOTH_ENGINES(TwoWorkstations);
