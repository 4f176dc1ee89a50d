// Cancelling a posted sale on both engines: the worked example, a credit sale, a sale of 501 lines,
// a second cancellation, a line partly returned before, the cash book of sales with returns, a
// receivable with payments, and a failure that changes nothing.
#include "finance/receivables.h"
#include "postedsales.h"
#include "sales/salecancel.h"
#include "sales/salesreturn.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::sales;
using tk::test::rowCount;

namespace {

class SaleCancel : public tk::test::PostedSales {
protected:
    // Passed to every cancellation and also as the posting time of the returns. It lies in August
    // while the documents dated in these tests are from July, so a movement row that took over the
    // sale's day would show.
    const QDateTime cancelled{QDate(2014, 8, 2), QTime(10, 15, 0)};
};
TK_BOTH_ENGINES(SaleCancel);

}  // namespace

TEST_P(SaleCancel, CashSaleGivesTheStockBackNeutralisesTheCashRowAndDeletesTheSale) {
    goods("G1", "13");
    goods("G2", "5.5");
    // Leaves whole stocks behind: 13 - 3 = 10 and 5.5 - 1.5 = 4.
    const QString f = sell({{"G1", 3, 1000}, {"G2", 1.5, 2000}});
    ASSERT_EQ(stock("G1"), "10");
    ASSERT_EQ(stock("G2"), "4");

    const DocumentCancellation c = cancelSale(*db, f, "kasir", cancelled);
    EXPECT_EQ(c.lines, 2);
    EXPECT_TRUE(c.cashRowFound);
    EXPECT_FALSE(c.debtFound);
    EXPECT_EQ(stock("G1"), "13");
    // The new stock is rounded to a whole number, 4 + 1.5 = 5.5 becoming 6, so a cancellation need
    // not restore a fractional stock exactly.
    EXPECT_EQ(stock("G2"), "6");  // 5.5 goes to the even 6
    const Rows moves = db->query("SELECT * FROM \"KeluarMasuk\" WHERE \"Faktur\" = ? AND \"Status\" = 'Masuk' "
                                 "ORDER BY \"Kode\"", {f});
    ASSERT_EQ(moves.size(), 2);
    // Kode, Masuk, Keluar, StokLama, StokBaru. The old stock is the one just before the
    // cancellation, and the new one is the rounded figure that the goods row holds.
    const QStringList expected[] = {{"G1", "3", "0", "10", "13"}, {"G2", "1.5", "0", "4", "6"}};
    for (int i = 0; i < 2; ++i) {
        const Row& m = moves[i];
        EXPECT_EQ(QStringList({m.text("Kode"), m.text("Masuk"), m.text("Keluar"), m.text("StokLama"), m.text("StokBaru")}),
                  expected[i]);
        EXPECT_EQ(m.text("Keterangan"), "Hapus Penjualan (Cancel Transaksi Penjualan)");
        EXPECT_EQ(m.text("Operator"), "kasir");
        EXPECT_EQ(m.date("Tanggal"), QDate(2014, 8, 2));  // the day of the cancellation
    }
    EXPECT_EQ(rowCount(*db, "KeluarMasuk", "\"Faktur\" = ? AND \"Status\" = 'Keluar'", {f}), 2);  // the sale's own stay
    const auto kas = db->first("SELECT * FROM \"Kas\" WHERE \"Faktur\" = ?", {f});
    ASSERT_TRUE(kas);
    // The cash row is kept with both amounts at zero and a new note, whereas the sale and its
    // lines are deleted.
    EXPECT_EQ(kas->text("Pemasukan") + "|" + kas->text("Pengeluaran"), "0|0");
    EXPECT_EQ(kas->text("Keterangan"), "Transaksi dibatalkan (dihapus)");
    EXPECT_EQ(kas->text("Kategori"), "Penjualan");
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal", "\"Faktur\" = ?", {f}), 0);
    EXPECT_EQ(rowCount(*db, "PenjualanDetail", "\"Faktur\" = ?", {f}), 0);
    EXPECT_EQ(cancelMessages().size(), 4);

    // A second cancellation finds no line: no stock moves, no movement row.
    const DocumentCancellation again = cancelSale(*db, f, "kasir", cancelled);
    EXPECT_EQ(again.lines, 0);
    EXPECT_EQ(stock("G1"), "13");
    EXPECT_EQ(rowCount(*db, "KeluarMasuk", "\"Faktur\" = ? AND \"Status\" = 'Masuk'", {f}), 2);
}

TEST_P(SaleCancel, CreditSaleZeroesTheReceivableAndLowersTheBalanceByIt) {
    goods("G1", "10");
    customer("P1", "1000");
    const QString f = sell({{"G1", 2, 2500}}, "1 Minggu", "P1");
    // 1000 owed before plus this sale's 2 x 2500.
    ASSERT_EQ(cell("MASTERPELANGGAN", "SaldoPiutang", "\"Kode\" = 'P1'"), "6000");
    // A return lowered it by 1000.
    db->exec("UPDATE \"Piutang\" SET \"PiutangAwal\" = '4000', \"Piutang\" = '4000' WHERE \"Faktur\" = ?", {f});
    // Receivable and balance are lowered together, as the cancellation takes the receivable's
    // present amount off the balance: 5000 - 4000 leaves the 1000 owed before. Taking off the
    // sale's original 5000 would leave 0.
    db->exec("UPDATE \"MASTERPELANGGAN\" SET \"SaldoPiutang\" = '5000' WHERE \"Kode\" = 'P1'");

    const DocumentCancellation c = cancelSale(*db, f, "kasir", cancelled);
    EXPECT_TRUE(c.debtFound);
    EXPECT_DOUBLE_EQ(c.debtZeroed, 4000);
    const auto p = db->first("SELECT * FROM \"Piutang\" WHERE \"Faktur\" = ?", {f});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text("Piutang"), "0");
    EXPECT_EQ(p->text("Keterangan"), "Transaksi dibatalkan (dihapus)");
    // Only the open amount goes to zero; the opening amount stays as a record.
    EXPECT_EQ(p->text("PiutangAwal"), "4000");
    EXPECT_EQ(p->text("PiutangDibayar"), "");
    EXPECT_EQ(p->text("Status"), "Lunas");  // nothing is owed any more
    EXPECT_EQ(cell("MASTERPELANGGAN", "SaldoPiutang", "\"Kode\" = 'P1'"), "1000");
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = ?", {f}), 0);
    EXPECT_EQ(stock("G1"), "10");

    cancelSale(*db, f, "kasir", cancelled);  // nothing left to zero
    // The receivable already stands at 0, so nothing more comes off. Subtracting the 4000 again
    // would give -3000.
    EXPECT_EQ(cell("MASTERPELANGGAN", "SaldoPiutang", "\"Kode\" = 'P1'"), "1000");
}

TEST_P(SaleCancel, EveryLineOfALongSaleGoesAndReturnedGoodsAreNotGivenBackTwice) {
    goods("G1", "1000");
    goods("G2", "10");
    sales::Sale s;
    s.header.tanggal = QDate(2014, 7, 18);
    // 501 separate lines of one unit each, all for the same goods, so a single line left out would
    // show in the stock of G1.
    for (int i = 0; i < 501; ++i)
        s.lines.append(makeLine({"G1", "Barang G1", "pcs", "", 0, 100}, 1, 0));
    s.lines.append(makeLine({"G2", "Barang G2", "pcs", "", 0, 100}, 5, 0));
    SaleCalculator calc;
    calc.setLines(s.lines);
    // Cash equal to the total makes this a cash sale with no change.
    calc.setTunai(calc.totals().grandTotal);
    s.header.totals = calc.totals();
    s.header.tunai = calc.tunai();
    const QString f = postSale(*db, s, "admin", QDateTime(s.header.tanggal, QTime(9, 0))).faktur;
    ASSERT_EQ(stock("G1"), "499");

    SalesReturn ret{"RTJ0000001", f, QDate(2014, 7, 20), {{"G2", "Barang G2", 2, "pcs", 100, 200, 0}}, 200, 0};
    // The return has to be posted before the cancellation, since the stock figures below depend on
    // it; a refused one stops the test here.
    ASSERT_TRUE(std::holds_alternative<PostedReturn>(postSalesReturn(*db, ret, "admin", cancelled)));
    // 10 - 5 sold + 2 returned.
    ASSERT_EQ(stock("G2"), "7");

    // The count covers sale lines, 501 + 1, including the one that was partly returned.
    EXPECT_EQ(cancelSale(*db, f, "admin", cancelled).lines, 502);
    EXPECT_EQ(rowCount(*db, "PenjualanDetail", "\"Faktur\" = ?", {f}), 0);
    EXPECT_EQ(stock("G1"), "1000");
    // The cancellation gives back what is still out, 5 - 2 = 3, on top of 7. Giving back all 5
    // would end at 12.
    EXPECT_EQ(stock("G2"), "10");  // 3 back; the 2 came back with the return
    EXPECT_EQ(rowCount(*db, "ReturJualGlobal"), 1);
}

TEST_P(SaleCancel, AFailureChangesNothing) {
    goods("G1", "10");
    const QString f = sell({{"G1", 3, 1000}});
    // Makes the deletion of the sale's lines fail, so the cancellation breaks off partway and
    // whatever it wrote before has to be undone.
    tk::test::failWrites(*db, "PenjualanDetail", "DELETE", "disk penuh");
    try {
        cancelSale(*db, f, "kasir", cancelled);
        // Without this a cancellation that raised no error would pass through the try block
        // unnoticed.
        ADD_FAILURE() << "the cancellation went through";
    } catch (const DbError& e) {
        EXPECT_TRUE(QString(e.what()).contains("Transaksi gagal dibatalkan"));
        EXPECT_TRUE(QString(e.what()).contains("disk penuh"));
    }
    // Still the stock after the sale, 10 - 3. With the sale, its cash row and the movements also
    // unchanged, no half-done cancellation remains.
    EXPECT_EQ(stock("G1"), "7");
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal", "\"Faktur\" = ?", {f}), 1);
    EXPECT_EQ(cell("Kas", "Pemasukan", "\"Faktur\" = ?", {f}), "3000");
    EXPECT_EQ(rowCount(*db, "KeluarMasuk", "\"Status\" = 'Masuk'"), 0);
}

TEST_P(SaleCancel, TheCashBookOfASaleWithReturnsAddsUpToTheMoneyThatMoved) {
    goods("G1", "10");
    customer("P1");
    // A cash sale, one unit returned for 1000 in cash; a code without goods still logs its movement.
    const QString cash = sell({{"G1", 3, 1000}, {"X9", 1, 500}});
    const SalesReturn r1{"RTJ0000001", cash, QDate(2014, 7, 20), {{"G1", "Barang G1", 1, "pcs", 1000, 1000, 0}}, 1000, 0};
    ASSERT_TRUE(std::holds_alternative<PostedReturn>(postSalesReturn(*db, r1, "kasir", cancelled)));
    const DocumentCancellation c = cancelSale(*db, cash, "kasir", cancelled);
    EXPECT_TRUE(c.refusal.isEmpty());
    // The return paid out 1000 in a row of its own, so the sale's row keeps 1000 of its 3500 as
    // income. The two then cancel out; with the income at zero the book would show 1000 too
    // little.
    EXPECT_EQ(c.incomeKept, 1000);
    EXPECT_EQ(cell("Kas", "Pemasukan", "\"Faktur\" = ?", {cash}) + "|" + cell("Kas", "Pengeluaran", "\"Faktur\" = ?", {cash}) + "|" +
                  cell("Kas", "Keterangan", "\"Faktur\" = ?", {cash}),
              "1000|0|Transaksi dibatalkan (dihapus)");
    double net = 0;
    for (const Row& k : db->query("SELECT * FROM \"Kas\" WHERE \"Faktur\" IN (?, 'RTJ0000001')", {cash}))
        net += k.number("Pemasukan") - k.number("Pengeluaran");
    EXPECT_EQ(net, 0);
    // 10 - 3 sold + 1 returned + 2 from the cancellation.
    EXPECT_EQ(stock("G1"), "10");
    EXPECT_EQ(rowCount(*db, "KeluarMasuk", "\"Kode\" = 'X9' AND \"Status\" = 'Masuk'"), 1);

    // A credit sale has no cash row of its own; what its return paid out in cash stays in the book.
    const QString credit = sell({{"G1", 2, 2500}}, "1 Minggu", "P1");
    // The returned 2500 is split into 1000 paid out in cash and 1500 taken off the receivable.
    const SalesReturn r2{"RTJ0000002", credit, QDate(2014, 7, 20), {{"G1", "Barang G1", 1, "pcs", 2500, 2500, 0}}, 1000, 1500};
    ASSERT_TRUE(std::holds_alternative<PostedReturn>(postSalesReturn(*db, r2, "kasir", cancelled)));
    const DocumentCancellation k = cancelSale(*db, credit, "kasir", cancelled);
    EXPECT_FALSE(k.cashRowFound);
    EXPECT_EQ(k.incomeKept, 0);
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = ?", {credit}), 0);
    // The return's payout is left as it was, since no income from this sale stands in the book to
    // set against it.
    EXPECT_EQ(cell("Kas", "Pengeluaran", "\"Faktur\" = 'RTJ0000002'"), "1000");
    EXPECT_EQ(cell("Piutang", "Piutang", "\"Faktur\" = ?", {credit}), "0");
}

TEST_P(SaleCancel, ACreditSaleWhoseReceivableWasPaidIsNotCancelled) {
    goods("G1", "10");
    customer("P1");
    const QString f = sell({{"G1", 2, 2500}}, "1 Minggu", "P1");
    // Pays 2000 of the 5000 owed, which leaves 3000 on the receivable and on the customer's
    // balance.
    const auto paid =
        finance::payDebt(*db, finance::DebtKind::Receivable, {.number = "BP-1", .tanggal = QDate(2014, 7, 25), .faktur = f,
                                                              .partyKode = "P1", .partyNama = "Nama P1", .tunai = "2000",
                                                              .operatorName = "kasir"});
    ASSERT_FALSE(paid.refusal);

    const DocumentCancellation c = cancelSale(*db, f, "kasir", cancelled);
    // A refusal comes back in the result and is not thrown, so a caller has to look at it. The
    // text names the payment's number, day and amount, and points to a sales return as the way
    // out.
    EXPECT_TRUE(c.refusal.contains("BP-1 tanggal 25-07-2014 sebesar 2000")) << c.refusal.toStdString();
    EXPECT_TRUE(c.refusal.contains("retur penjualan")) << c.refusal.toStdString();
    // The refusal leaves everything as the payment left it: stock at 10 - 2 = 8, the sale and its
    // line in place, 3000 owed and no incoming movement.
    EXPECT_EQ(c.lines, 0);
    EXPECT_EQ(stock("G1"), "8");
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal", "\"Faktur\" = ?", {f}), 1);
    EXPECT_EQ(rowCount(*db, "PenjualanDetail", "\"Faktur\" = ?", {f}), 1);
    EXPECT_EQ(cell("Piutang", "Piutang", "\"Faktur\" = ?", {f}), "3000");
    EXPECT_EQ(cell("MASTERPELANGGAN", "SaldoPiutang", "\"Kode\" = 'P1'"), "3000");
    EXPECT_EQ(rowCount(*db, "KeluarMasuk", "\"Status\" = 'Masuk'"), 0);

    // The goods come back by a return instead.
    const SalesReturn r{"RTJ0000001", f, QDate(2014, 7, 26), {{"G1", "Barang G1", 2, "pcs", 2500, 5000, 0}}, 2000, 3000};
    EXPECT_TRUE(std::holds_alternative<PostedReturn>(postSalesReturn(*db, r, "kasir", cancelled)));
    EXPECT_EQ(stock("G1"), "10");
}
