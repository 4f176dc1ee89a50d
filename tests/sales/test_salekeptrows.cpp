// A file written before cancellations marked the rows they keep, holding a sale number twice (typed
// by hand or restored with its counter): once the program has started on it, the sale under the
// number is paid, returned and cancelled on its own rows.
#include "finance/debtpayment.h"
#include "finance/receivables.h"
#include "sales/salecancel.h"
#include "sales/saleposting.h"
#include "sales/salesreturn.h"
#include "support/books.h"
#include "support/fixtures.h"
#include "support/olderfile.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::sales;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

class SaleKeptRowsOfOlderFiles : public test::OlderFileTest {
protected:
    void SetUp() override {
        OlderFileTest::SetUp();
        seedRow(*db, "MASTERBARANG", {{"Kode", "G1"}, {"Nama", "Barang G1"}, {"Satuan", "pcs"}, {"Jumlah", "20"}});
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", "P1"}, {"Nama", "Toko Melati"}, {"SaldoPiutang", "0"}});
    }
    // A sale of `jumlah` units of G1 at 1,000 made at `at`, as the cashier screen posts it.
    QString sell(const QString& terms, double jumlah, const QTime& at) {
        Sale s;
        s.header.tanggal = QDate(2014, 7, 18);
        s.header.tunaiKredit = terms;
        s.header.nHari = "7";
        if (!isCash(terms))
            s.header.pelanggan = {"P1", "Toko Melati", "", ""};
        s.lines = {makeLine({"G1", "Barang G1", "pcs", "", 600, 1000}, jumlah, 0)};
        SaleCalculator calc;
        calc.setLines(s.lines);
        calc.setTunai(isCash(terms) ? calc.totals().grandTotal : 0);
        s.header.totals = calc.totals();
        s.header.tunai = calc.tunai();
        return postSale(*db, s, "admin", QDateTime(s.header.tanggal, at)).faktur;
    }
    // A return RTJ0000001 of one unit of G1 from the sale `faktur`, made on `day` at 10:00, its value
    // paid out in cash or taken off the receivable.
    std::variant<ReturnRefusal, PostedReturn> returnOne(const QString& faktur, bool paidOut, const QDate& day) {
        const auto sold = loadReturnInvoice(*db, faktur);
        if (!sold)
            return ReturnRefusal{"no sale " + faktur, {}};
        QVector<ReturnLine> lines = {returnLineOf("G1", sold->lines[0], 1)};
        valueReturnLines(*sold, lines);
        const double value = returnValue(lines);
        return postSalesReturn(*db, {"RTJ0000001", faktur, day, lines, paidOut ? value : 0, paidOut ? 0 : value}, "kasir",
                               QDateTime(day, QTime(10, 0)));
    }
    void cancel(const QString& faktur) {
        const DocumentCancellation c = cancelSale(*db, faktur, "admin", QDateTime(QDate(2014, 7, 18), QTime(12, 0)));
        ASSERT_TRUE(c.refusal.isEmpty()) << c.refusal.toStdString();
        ASSERT_EQ(c.headersDeleted, 1);
    }
    QStringList receivables(const QString& faktur) { return debtRows("Piutang", faktur); }
    double saldo() { return db->scalar("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'P1'").toDouble(); }
    double listed() { return finance::openDebts(*db, finance::DebtKind::Receivable, {QDate(2014, 7, 1), QDate(2014, 7, 31)}).totalSisa; }
};
TK_OLDER_FILES(SaleKeptRowsOfOlderFiles);

}  // namespace

TEST_P(SaleKeptRowsOfOlderFiles, ASaleNumberStoredAgainIsPaidReturnedAndCancelledOnItsOwnRows) {
    // Under the older version: three sales cancelled; the day's counter then restored to before them.
    const QString k = sell("1 Minggu", 3, QTime(9, 0));
    const QString l = sell("1 Minggu", 3, QTime(9, 1));
    const QString c = sell("TUNAI", 2, QTime(9, 2));
    for (const QString& f : {k, l, c})
        cancel(f);
    db->exec("DELETE FROM \"FakturPenjualan\"");
    ASSERT_EQ(sell("1 Minggu", 3, QTime(9, 0)), k);
    makeOlder();
    EXPECT_EQ(receivables(k), (QStringList{"3000|0|Lunas", "3000|3000|Belum lunas"}));

    restart();
    ASSERT_EQ(sell("1 Minggu", 3, QTime(9, 1)), l);
    ASSERT_EQ(sell("TUNAI", 2, QTime(9, 2)), c);
    EXPECT_EQ(saldo(), 6000);
    EXPECT_EQ(listed(), 6000);

    // The payment form and the return window read the live receivable.
    finance::DebtRow shownLine;
    shownLine.kind = finance::DebtKind::Receivable;
    shownLine.faktur = k;
    const auto shown = finance::findShownDebt(*db, shownLine);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->sisa, 3000);
    const auto sold = loadReturnInvoice(*db, k);
    ASSERT_TRUE(sold);
    EXPECT_EQ(sold->piutangSisa, 3000);

    // A return of 1 unit taken off that receivable.
    const auto returned = returnOne(k, false, QDate(2014, 7, 20));
    ASSERT_TRUE(std::holds_alternative<PostedReturn>(returned)) << std::get<ReturnRefusal>(returned).message.toStdString();

    // A payment of 1,000 lowers the live receivable, as the list and the balance show.
    const auto paid = finance::payDebt(*db, finance::DebtKind::Receivable,
                                       {.number = "BP-1", .tanggal = QDate(2014, 7, 21), .faktur = k, .partyKode = "P1",
                                        .partyNama = "Toko Melati", .tunai = "1000", .operatorName = "kasir", .sisaShown = 2000});
    ASSERT_FALSE(paid.refusal) << paid.refusal->text.toStdString();
    EXPECT_EQ(receivables(k), (QStringList{"2000|1000|Belum lunas", "3000|0|Lunas"}));
    EXPECT_EQ(saldo(), 4000);
    EXPECT_EQ(listed(), 4000);

    // Cancelling the credit sale stored again zeroes its own receivable and takes it off the balance.
    cancel(l);
    EXPECT_EQ(receivables(l), (QStringList{"3000|0|Lunas", "3000|0|Lunas"}));
    EXPECT_EQ(saldo(), 1000);
    EXPECT_EQ(listed(), 1000);
    // Cancelling the cash sale stored again takes its own income out of the cash book.
    EXPECT_EQ(cashOf(c), 2000);
    cancel(c);
    EXPECT_EQ(cashOf(c), 0);
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = ? AND \"CancelledAt\" IS NOT NULL", {c}), 2);
    EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'G1'").toString(), "18");
}

TEST_P(SaleKeptRowsOfOlderFiles, ACashSaleCancelledWithItsReturnsPayoutKeptGoesWithItsReturns) {
    // Under the version that kept the returns' payout: a cash sale of 3, a return of 1 paid out in
    // cash, the sale cancelled.
    const QString c = sell("TUNAI", 3, QTime(9, 0));
    ASSERT_TRUE(loadReturnInvoice(*db, c));
    const auto returned = returnOne(c, true, QDate(2014, 7, 18));
    ASSERT_TRUE(std::holds_alternative<PostedReturn>(returned));
    cancel(c);
    makeOlder();
    EXPECT_EQ(cashOf(c), 1000);
    EXPECT_EQ(db->scalar("SELECT \"Keterangan\" FROM \"Kas\" WHERE \"Faktur\" = ?", {c}).toString(),
              "Transaksi dibatalkan (dihapus)");

    // The start marks the row and the returns that go with it.
    restart();
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = ? AND \"CancelledAt\" IS NOT NULL", {c}), 1);
    EXPECT_EQ(rowCount(*db, "ReturJualGlobal", "\"CancelledAt\" IS NOT NULL"), 1);

    // The number stored again: its cancellation takes its own income out and counts no return of the
    // older sale; the older row keeps what its return paid out.
    db->exec("DELETE FROM \"FakturPenjualan\"");
    ASSERT_EQ(sell("TUNAI", 3, QTime(9, 0)), c);
    EXPECT_EQ(cashOf(c), 4000);
    cancel(c);
    EXPECT_EQ(cashOf(c), 1000);
    EXPECT_EQ(tk::test::cashBookTotal(*db), 0);
    EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'G1'").toString(), "20");
}

TEST_P(SaleKeptRowsOfOlderFiles, TwoLiveReceivablesOfOneNumberArePaidByTheLineShownOrRefusedByName) {
    // Under the older version: a credit sale cancelled, its kept receivable edited by a clerk (so the
    // start no longer takes it for a kept row), and the number entered again.
    const QString k = sell("1 Minggu", 3, QTime(9, 0));
    cancel(k);
    makeOlder();
    db->exec("UPDATE \"Piutang\" SET \"Keterangan\" = 'Dibatalkan, dicek kasir' WHERE \"Faktur\" = ?", {k});
    restart();
    db->exec("DELETE FROM \"FakturPenjualan\"");
    ASSERT_EQ(sell("1 Minggu", 3, QTime(9, 0)), k);
    EXPECT_EQ(receivables(k), (QStringList{"3000|0|Lunas", "3000|3000|Belum lunas"}));

    // What cannot tell the two rows apart refuses, naming the number.
    const auto shared = [&](const QString& refused) {
        return finance::sharedDebtText(finance::DebtKind::Receivable, k, 2, refused);
    };
    EXPECT_TRUE(shared(kReturnRefused).contains(k));
    ASSERT_TRUE(loadReturnInvoice(*db, k));
    const auto returned = returnOne(k, false, QDate(2014, 7, 20));
    ASSERT_TRUE(std::holds_alternative<ReturnRefusal>(returned));
    EXPECT_EQ(std::get<ReturnRefusal>(returned).message, shared(kReturnRefused));
    EXPECT_EQ(cancelSale(*db, k, "admin", QDateTime(QDate(2014, 7, 20), QTime(11, 0))).refusal,
              shared("transaksi ini tidak dapat dibatalkan"));
    const finance::DebtPayment blind{.number = "BP-1", .tanggal = QDate(2014, 7, 21), .faktur = k, .partyKode = "P1",
                                     .partyNama = "Toko Melati", .tunai = "1000", .operatorName = "kasir", .sisaShown = 3000};
    EXPECT_EQ(finance::payDebt(*db, finance::DebtKind::Receivable, blind).refusal->text,
              shared("pembayaran ini tidak disimpan"));
    EXPECT_EQ(receivables(k), (QStringList{"3000|0|Lunas", "3000|3000|Belum lunas"}));

    // The payment opened from the open list's line pays that line's row.
    const finance::DebtList open =
        finance::openDebts(*db, finance::DebtKind::Receivable, {QDate(2014, 7, 1), QDate(2014, 7, 31)});
    ASSERT_EQ(open.rows.size(), 1);
    const auto shown = finance::findShownDebt(*db, open.rows[0]);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->sisa, 3000);
    finance::DebtPayment p = blind;
    p.shownRow = finance::shownDebt(*shown);
    const finance::PostedDebtPayment paid = finance::payDebt(*db, finance::DebtKind::Receivable, p);
    ASSERT_FALSE(paid.refusal) << paid.refusal->text.toStdString();
    EXPECT_EQ(receivables(k), (QStringList{"3000|0|Lunas", "3000|2000|Belum lunas"}));
    EXPECT_EQ(saldo(), 2000);
    EXPECT_EQ(listed(), 2000);
    EXPECT_EQ(cashOf("BP-1"), 1000);
}

TEST_P(SaleKeptRowsOfOlderFiles, TheStartMarksTheReturnsOfAGoneSaleTypedInAnotherCaseAndWithABlank) {
    // Under the older version: a credit sale, a return whose number was typed in lower case with a
    // blank before it (and stored so), the sale cancelled.
    const QString k = sell("1 Minggu", 3, QTime(9, 0));
    ASSERT_TRUE(loadReturnInvoice(*db, k));
    const auto returned = returnOne(k, false, QDate(2014, 7, 18));
    ASSERT_TRUE(std::holds_alternative<PostedReturn>(returned));
    db->exec("UPDATE \"ReturJualGlobal\" SET \"Faktur\" = ?", {" " + k.toLower()});
    cancel(k);
    makeOlder();

    restart();
    EXPECT_EQ(rowCount(*db, "ReturJualGlobal", "\"CancelledAt\" IS NOT NULL"), 1);
    // The number stored again, then cancelled: the older sale's return is not counted as its own.
    db->exec("DELETE FROM \"FakturPenjualan\"");
    ASSERT_EQ(sell("1 Minggu", 3, QTime(9, 0)), k);
    ASSERT_EQ(loadReturnInvoice(*db, k)->piutangSisa, 3000);
    cancel(k);
    EXPECT_EQ(saldo(), 0);
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'G1'").toString(), "20");
}
