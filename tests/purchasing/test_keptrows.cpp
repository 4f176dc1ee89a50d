// A file written before cancellations marked the rows they keep: once the program has started on it,
// a purchase entered again under a cancelled number is paid, returned and cancelled on its own rows,
// whether the file lacked the mark's column or already had it empty.
#include "core/numbers.h"
#include "finance/debtlists.h"
#include "finance/payablepayment.h"
#include "purchasing/purchasecancel.h"
#include "purchasing/purchaseposting.h"
#include "purchasing/purchasereturn.h"
#include "postedpurchase.h"
#include "support/fixtures.h"
#include "support/olderfile.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::purchasing;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

class KeptRowsOfOlderFiles : public test::OlderFileTest {
protected:
    void SetUp() override {
        OlderFileTest::SetUp();
        seedRow(*db, "MASTERBARANG", {{"Kode", "B01"}, {"Nama", "Barang B01"}, {"Satuan", "pcs"}, {"HargaBeli", "1000"},
                                      {"HargaJual", "1500"}, {"Jumlah", "10"}});
        seedRow(*db, "MASTERSUPLIER", {{"Kode", "S01"}, {"Nama", "Toko Maju"}, {"SaldoHutang", "0"}});
    }
    // A purchase of `jumlah` units of B01 at 1,000, posted as the purchase form posts it.
    void buy(const QString& faktur, const QString& terms, double jumlah) {
        const PostedPurchase posted = postPurchase(*db, test::purchaseOf(*db, faktur, terms, {{"B01", jumlah, 1000}}), "admin",
                                                   QDateTime(QDate(2014, 7, 18), QTime(9, 0)));
        ASSERT_FALSE(posted.refusal) << posted.refusal->message.toStdString();
    }
    void cancel(const QString& faktur) {
        const PurchaseCancellation c = cancelPurchase(*db, faktur, "admin", QDateTime(QDate(2014, 7, 19), QTime(8, 0)));
        ASSERT_TRUE(c.refusal.isEmpty()) << c.refusal.toStdString();
        ASSERT_EQ(c.headersDeleted, 1);
    }
    QStringList payables(const QString& faktur) { return debtRows("Hutang", faktur); }
    double saldo() { return db->scalar("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\" WHERE \"Kode\" = 'S01'").toDouble(); }
    double listed() { return finance::openDebts(*db, finance::DebtKind::Payable, {QDate(2014, 7, 1), QDate(2014, 7, 31)}).totalSisa; }
};
TK_OLDER_FILES(KeptRowsOfOlderFiles);

}  // namespace

TEST_P(KeptRowsOfOlderFiles, APurchaseEnteredAgainIsPaidReturnedAndCancelledOnItsOwnRows) {
    // Under the older version: three purchases cancelled, one of them entered again at once.
    buy("INV-K", "1 Minggu", 3);
    buy("INV-L", "1 Minggu", 3);
    buy("INV-C", "TUNAI", 2);
    for (const char* f : {"INV-K", "INV-L", "INV-C"})
        cancel(f);
    buy("INV-K", "1 Minggu", 3);
    makeOlder();
    // The rows that cancellation kept, as it keeps them.
    EXPECT_EQ(db->scalar("SELECT \"Keterangan\" FROM \"Kas\" WHERE \"Faktur\" = 'INV-C'").toString(), "Transaksi dibatalkan (dihapus)");
    EXPECT_EQ(cashOf("INV-C"), 0);
    EXPECT_EQ(payables("INV-K"), (QStringList{"3000|0|Lunas", "3000|3000|Belum lunas"}));

    restart();
    // The other two entered again under this version.
    buy("INV-L", "1 Minggu", 3);
    buy("INV-C", "TUNAI", 2);
    EXPECT_EQ(saldo(), 6000);
    EXPECT_EQ(listed(), 6000);

    // The payment dialog and the return window read the live payable.
    const auto shown = finance::findDebt(*db, finance::DebtKind::Payable, "INV-K", QString("S01"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->sisa, 3000);
    EXPECT_EQ(shown->status, "Belum lunas");
    const auto bought = loadBoughtInvoice(*db, "INV-K");
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->hutangSisa, 3000);

    // A return of 1 unit is taken off that payable, not paid out in cash.
    PurchaseReturn r{"RTB0000001", false, "INV-K", QDate(2014, 7, 20), {returnLineOf("B01", bought->lines[0], 1)}, 0, 0};
    valuePurchaseReturnLines(*bought, r.lines);
    const PurchaseSplit split = presetSplit(*bought, purchaseReturnValue(r.lines));
    EXPECT_EQ(split.tunai + "|" + split.hutang, "0|1000");
    r.tunai = leadingNumber(split.tunai);
    r.hutang = leadingNumber(split.hutang);
    const auto returned = postPurchaseReturn(*db, r, "kasir", QDateTime(QDate(2014, 7, 20), QTime(10, 0)));
    ASSERT_TRUE(std::holds_alternative<PostedPurchaseReturn>(returned)) << std::get<ReturnRefusal>(returned).message.toStdString();
    EXPECT_EQ(cashOf("RTB0000001"), 0);

    // A payment of 1,000 lowers the live payable, as the list and the balance show.
    const auto paid = finance::payDebt(*db, finance::DebtKind::Payable,
                                       {.number = "BH-INV-K-1", .tanggal = QDate(2014, 7, 21), .faktur = "INV-K",
                                        .partyKode = "S01", .partyNama = "Toko Maju", .tunai = "1000", .operatorName = "kasir",
                                        .sisaShown = 2000});
    ASSERT_FALSE(paid.refusal) << paid.refusal->text.toStdString();
    EXPECT_EQ(payables("INV-K"), (QStringList{"2000|1000|Belum lunas", "3000|0|Lunas"}));
    EXPECT_EQ(saldo(), 4000);
    EXPECT_EQ(listed(), 4000);

    // Cancelling the credit purchase entered again zeroes its own payable and takes it off the balance.
    cancel("INV-L");
    EXPECT_EQ(payables("INV-L"), (QStringList{"3000|0|Lunas", "3000|0|Lunas"}));
    EXPECT_EQ(saldo(), 1000);
    EXPECT_EQ(listed(), 1000);
    // Cancelling the cash purchase entered again takes its own expense out of the cash book.
    EXPECT_EQ(cashOf("INV-C"), -2000);
    cancel("INV-C");
    EXPECT_EQ(cashOf("INV-C"), 0);
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = 'INV-C' AND \"CancelledAt\" IS NOT NULL"), 2);
    EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'B01'").toString(), "12");
}
