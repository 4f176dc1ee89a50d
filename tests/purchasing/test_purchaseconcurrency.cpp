// Two workstations, each its own process, post purchases and sales of the same goods at the same time:
// the stock ends at the first stock plus every movement (a lost update would leave it short), and each
// movement row's new stock is its old stock plus what it moved.
#include "purchasing/purchaseposting.h"
#include "sales/saleposting.h"
#include "support/fixtures.h"
#include "support/workstation.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace tk;

namespace {

constexpr int kPostings = 25;

class TwoWorkstations : public tk::test::SchemaTest {};
TK_BOTH_ENGINES(TwoWorkstations);

}  // namespace

// One workstation's program, run as its own process by the test below: posts purchases (2 at a time)
// or sales (1 at a time) of B01 on the parent test's database.
TEST(ShopWorkstation, Process) {
    const std::unique_ptr<Db> workstation = test::openWorkstationDb();
    if (!workstation)
        GTEST_SKIP() << "runs only as a workstation process of the test below";
    Db& db = *workstation;
    const QDateTime now(QDate(2014, 7, 20), QTime(10, 0));
    const bool buys = qEnvironmentVariable("TK_SHOP_ROLE") == "beli";
    for (int i = 0; i < kPostings; ++i) {
        if (buys) {
            purchasing::Purchase p;
            p.header.faktur = "INV-" + QString::number(i);
            p.header.tanggal = now.date();
            p.header.tunai = 240;
            p.lines = {{"B01", "Sabun", 2, "pcs", 120, 110, 240, 165}};
            ASSERT_FALSE(purchasing::postPurchase(db, p, "gudang", now).refusal);
        } else {
            sales::Sale s;
            s.header.tanggal = now.date();
            s.lines = {sales::makeLine({"B01", "Sabun", "pcs", "", 100, 150}, 1, 0)};
            sales::postSale(db, s, "kasir", now);
        }
    }
}

TEST_P(TwoWorkstations, APurchaseAndSalesOfOneGoodsPostedAtOnceKeepEveryMovement) {
    test::seedRow(*db, "MASTERBARANG", {{"Kode", "B01"}, {"Nama", "Sabun"}, {"HargaBeli", "100"}, {"HargaJual", "150"},
                                        {"Jumlah", "100"}});
    QProcess workstations[2];
    for (int n = 0; n < 2; ++n) {
        test::startWorkstation(workstations[n], "ShopWorkstation.Process", database->target(),
                               {{"TK_SHOP_ROLE", n == 0 ? "beli" : "jual"}});
    }
    for (QProcess& p : workstations) {
        ASSERT_TRUE(test::workstationFinished(p, 120000));
    }

    const Rows moves = db->query("SELECT * FROM \"KeluarMasuk\" WHERE \"Kode\" = 'B01'");
    ASSERT_EQ(moves.size(), 2 * kPostings);
    double net = 0;
    for (const Row& m : moves) {
        const double change = m.number("Masuk") - m.number("Keluar");
        net += change;
        EXPECT_EQ(m.number("StokBaru"), m.number("StokLama") + change);
    }
    EXPECT_EQ(net, kPostings * 2 - kPostings);
    EXPECT_EQ(db->first("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'B01'")->number("Jumlah"), 100 + net);
    EXPECT_EQ(tk::test::rowCount(*db, "PembelianGlobal"), kPostings);
    EXPECT_EQ(tk::test::rowCount(*db, "PenjualanGlobal"), kPostings);
}
