// Sales returns: the line value and profit rounding, the quantity limits, the checks of the split,
// the posting on both engines for cash, "KREDIT" and term sales, two returns on one sale, a
// failure rolled back, the return number, the return receipt in three sizes and the return list.
#include "postedsales.h"
#include "trade/returnreceipt.h"
#include "sales/salesreturn.h"
#include "finance/receivables.h"
#include "support/recordedprinter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace tk;
using namespace tk::sales;
using tk::test::rowCount;

namespace {

// Builds a return line worth quantity times price, before any invoice discount or rounding is
// shared out. Where a sale has such terms, valuing against the invoice gives another figure.
ReturnLine line(const QString& kode, double jumlah, double harga, double labaPerUnit = 0) {
    return {kode, "Barang " + kode, jumlah, "pcs", harga, returnLineValue(jumlah, harga), labaPerUnit};
}

}  // namespace

TEST(SalesReturnFigures, LineValuesAndTheProfitRoundHalfToEven) {
    // 3 × 833.5 = 2500.5 goes down to the even 2500 and 3 × 834.5 = 2503.5 up to the even 2504.
    // Rounding halves up would fail on the first of these and on 0.5.
    struct Case {
        double jumlah, harga, value;
    } cases[] = {{2.5, 1000, 2500}, {3, 833.5, 2500}, {3, 834.5, 2504}, {1, 0.5, 0}, {1, 1.5, 2}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(returnLineValue(c.jumlah, c.harga), c.value) << c.jumlah << " x " << c.harga;
    // 300.5 rounds to 300, then 300 + 0.5 again to 300: the running sum is rounded at every row.
    EXPECT_DOUBLE_EQ(returnProfit({line("A", 2, 0, 150.25), line("B", 1, 0, 0.5)}), 300);
    EXPECT_DOUBLE_EQ(returnValue({line("A", 1, 1500), line("B", 1, 2500)}), 4000);

    // Two kinds of nothing are told apart: an optional holding an empty text presets the box as
    // empty, while nullopt means there is no preset. Terms such as "1 MINGGU" get no preset
    // because the split is open there.
    struct SplitCase {
        const char* kind;
        std::optional<QString> tunai, piutang;
    } splits[] = {{"TUNAI", QString("4000"), QString()},
                  {" kredit ", QString("0"), QString("4000")},
                  {"1 MINGGU", std::nullopt, std::nullopt},
                  {"", std::nullopt, std::nullopt}};
    // The kind is compared without regard to case or surrounding blanks, as " kredit " shows.
    for (const SplitCase& s : splits) {
        const Split got = presetSplit(s.kind, 4000);
        EXPECT_EQ(got.tunai, s.tunai) << s.kind;
        EXPECT_EQ(got.piutang, s.piutang) << s.kind;
    }
}

TEST(SalesReturnFigures, QuantitiesCountEveryListedLineOfTheCode) {
    ReturnInvoice inv;
    inv.tunaiKredit = "TUNAI";
    // The 3 is what can still be returned and the 2 what came back before; the 2 must not be taken
    // off a second time, which is why 3 is expected below.
    inv.lines = {{"G1", "Barang G1", 3, 2, "pcs", "1000", "5000", 100}};
    EXPECT_EQ(inv.lines[0].cells(1)[3], "3  (retur: 2)");
    EXPECT_DOUBLE_EQ(remainingQuantity(inv, {}, " g1 "), 3);
    // Lines already listed for the return use up the quantity: 3 − 1 − 1 leaves 1.
    EXPECT_DOUBLE_EQ(remainingQuantity(inv, {line("G1", 1, 1000), line("G1", 1, 1000)}, "G1"), 1);
    // A code the sale does not have counts as nothing left, not as an error.
    EXPECT_DOUBLE_EQ(remainingQuantity(inv, {}, "G9"), 0);
    EXPECT_EQ(exceedsMessage(3, "pcs"), "Jumlah melebihi          \r\njumlah = 3 pcs");

    SalesReturn ret{"RTJ1", "F1", QDate(2014, 7, 20), {line("G1", 3, 1000)}, 3000, 0};
    // An empty result means the return is accepted; otherwise it holds the refusal with its
    // message.
    EXPECT_FALSE(checkReturn(ret, inv));  // the whole remaining quantity
    ret.lines = {line("G1", 4, 1000)};
    // The money is moved along with the quantity so that the split adds up and the quantity is the
    // one thing wrong.
    ret.tunai = 4000;
    EXPECT_EQ(checkReturn(ret, inv)->message, exceedsMessage(3, "pcs"));
    ret.lines = {line("G1", 1, 1000), line("G1", 1, 1000), line("G1", 2, 1000)};
    // Two lines of 1 pass and leave 1, so the third line with 2 is refused. The message names what
    // is left at that line, not the 3 the sale started with.
    EXPECT_EQ(checkReturn(ret, inv)->message, exceedsMessage(1, "pcs"));
    ret.lines = {line("G9", 1, 1000)};
    ret.tunai = 1000;
    EXPECT_TRUE(checkReturn(ret, inv)->message.contains("G9"));
    ret.lines = {line("G1", 0, 1000)};
    ret.tunai = 0;
    EXPECT_TRUE(checkReturn(ret, inv)->message.contains("lebih dari 0"));

    // The window's four checks, the first that fails.
    EXPECT_EQ(checkReturnForm("", "", false, false)->message, "   Isikan nomor faktur retur     ");
    // A field holding blanks counts as empty. The refusal also names the field that should get the
    // focus.
    EXPECT_EQ(checkReturnForm("RTJ1", " ", false, false)->focus, ReturnField::Faktur);
    EXPECT_EQ(checkReturnForm("RTJ1", "F1", false, true)->message,
              "   daftar transaksi tidak ditemukan untuk nomor faktur yang anda isikan    ");
    EXPECT_EQ(checkReturnForm("RTJ1", "F1", true, false)->focus, ReturnField::Kode);
    // A typed return number longer than its column is refused before anything else is looked at.
    const auto tooLong = checkReturnForm(QString(251, 'R'), "F1", true, true);
    ASSERT_TRUE(tooLong);
    EXPECT_EQ(tooLong->message, "NO. RETUR paling panjang 250 huruf ");
    EXPECT_EQ(tooLong->focus, ReturnField::NoRetur);
    // With 250 letters, exactly the limit, the number passes; 251 is the first length refused.
    EXPECT_FALSE(checkReturnForm(QString(250, 'R'), "F1", true, true));
}

TEST(SalesReturnFigures, TheSplitAddsUpToTheValueWithinWhatIsOwed) {
    ReturnInvoice cash, kredit, term;
    cash.tunaiKredit = "TUNAI";
    kredit.tunaiKredit = "KREDIT";
    term.tunaiKredit = "1 Minggu";
    // All three sales have five units at 1000, and each case returns four of them, so a valid
    // split must come to 4000.
    for (ReturnInvoice* inv : {&cash, &kredit, &term})
        inv->lines = {{"G1", "Barang G1", 5, 0, "pcs", "1000", "5000", 0}};
    kredit.piutangSisa = term.piutangSisa = 3500;
    // For the credit sales 3500 is still owed. 500 + 3500 sits exactly on that limit and passes.
    // −500 + 4500 also sums to 4000 but is refused, so a matching sum alone is not enough. A term
    // sale may be paid back wholly in cash.
    struct Case {
        const ReturnInvoice* invoice;
        double tunai, piutang;
        bool ok;
    } cases[] = {
        {&cash, 4000, 0, true},     {&cash, 3000, 1000, false},  // a cash sale is paid back in cash
        {&kredit, 0, 3500, false},  // does not add up
        {&kredit, 500, 3500, true}, {&kredit, 0, 4000, false},  // more than is still owed
        {&term, 0, 0, false},       // the term sale that would post nothing
        {&term, 1000, 3000, true},  {&term, -500, 4500, false}, {&term, 4000, 0, true},
    };
    for (const Case& c : cases) {
        const SalesReturn ret{"RTJ1", "F1", QDate(2014, 7, 20), {line("G1", 4, 1000)}, c.tunai, c.piutang};
        // checkReturn gives a refusal or nothing, so its negation is true for an accepted return
        // and can be compared with ok.
        EXPECT_EQ(!checkReturn(ret, *c.invoice), c.ok) << c.invoice->tunaiKredit.toStdString() << " " << c.tunai << "/" << c.piutang;
    }
}

namespace {

// Fixture for the returns: two goods with a stock of 20 and a customer who owes nothing, so
// balances seen in the tests come from their own sales and returns.
class SalesReturnPosting : public tk::test::PostedSales {
protected:
    void SetUp() override {
        PostedSales::SetUp();
        if (!db)
            return;
        goods("G1", "20");
        goods("G2", "20");
        customer("P1", "0");
    }
    // Posts a return that is expected to succeed. A refusal is recorded as a test failure and an
    // empty result goes back; FAIL cannot be used here because it returns without a value, and the
    // helper must return one.
    PostedReturn post(const SalesReturn& ret) {
        const auto r = postSalesReturn(*db, ret, "kasir", now);
        // Refusals arrive as one side of the variant, whereas a database failure is thrown and
        // passes through this helper.
        if (const auto* refused = std::get_if<ReturnRefusal>(&r)) {
            ADD_FAILURE() << refused->message.toStdString();
            return {};
        }
        return std::get<PostedReturn>(r);
    }
    const QDateTime now{QDate(2014, 7, 20), QTime(11, 0)};
};
TK_BOTH_ENGINES(SalesReturnPosting);

}  // namespace

TEST_P(SalesReturnPosting, CashReturnChangesStockSaleReturnTablesAndCashOnly) {
    const QString f = sell({{"G1", 5, 1500, 1000}, {"G2", 2, 2500, 2000}}, "TUNAI", "P1");
    ASSERT_EQ(stock("G1"), "15");
    const PostedReturn p = post({"RTJ0000001", " " + f, QDate(2014, 7, 20),
                                 {line("G1", 2, 1500, 500), line("G2", 1, 2500, 500)}, 5500, 0});
    EXPECT_DOUBLE_EQ(p.value, 5500);
    // Two units of G1 and one of G2 with 500 profit per unit: 2 × 500 + 500 = 1500, which is the
    // profit the sale loses.
    EXPECT_DOUBLE_EQ(p.profit, 1500);
    EXPECT_EQ(stock("G1"), "17");
    EXPECT_EQ(stock("G2"), "19");
    // The movement carries the number of the sale, not that of the return, so the remark is needed
    // to tell it from the movement the sale wrote.
    const auto m = db->first("SELECT * FROM \"KeluarMasuk\" WHERE \"Keterangan\" = 'Retur Penjualan' AND \"Kode\" = 'G1'");
    ASSERT_TRUE(m);
    EXPECT_EQ(QStringList({m->text("Faktur"), m->text("Masuk"), m->text("Keluar"), m->text("StokLama"), m->text("StokBaru"),
                           m->text("Status")}),
              QStringList({f, "2", "0", "15", "17", "Masuk"}));
    EXPECT_EQ(cell("PenjualanGlobal", "ReturRp", "\"Faktur\" = ?", {f}), "5500");
    EXPECT_EQ(cell("PenjualanGlobal", "ReturLaba", "\"Faktur\" = ?", {f}), "1500");
    // Returned goods are taken off the sale line, 5 − 2 = 3, and counted in JumlahRetur beside it,
    // so Jumlah is directly what can still come back.
    EXPECT_EQ(cell("PenjualanDetail", "Jumlah", "\"Faktur\" = ? AND \"Kode\" = 'G1'", {f}), "3");
    EXPECT_EQ(cell("PenjualanDetail", "JumlahRetur", "\"Faktur\" = ? AND \"Kode\" = 'G1'", {f}), "2");
    const auto h = db->first("SELECT * FROM \"ReturJualGlobal\"");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->text("NoRetur"), "RTJ0000001");
    EXPECT_EQ(h->text("Faktur"), f);  // the sale's number as stored, whatever blanks were typed around it
    EXPECT_EQ(h->text("PelangganKode"), "P1");
    // For a cash sale the column of the receivable holds the words "non piutang" instead of a
    // figure, and code that sums it must cope with text.
    EXPECT_EQ(h->text("TotalNilaiRetur") + "|" + h->text("TotalDibayar") + "|" + h->text("TotalMengurangiPiutang"),
              "5500|5500|non piutang");
    EXPECT_EQ(rowCount(*db, "ReturJualDetail", "\"Faktur\" = ?", {f}), 2);
    // The cash book row is filed under the return number, while the movement and the return tables
    // can be found by the sale number.
    const auto kas = db->first("SELECT * FROM \"Kas\" WHERE \"Faktur\" = 'RTJ0000001'");
    ASSERT_TRUE(kas);
    EXPECT_EQ(kas->text("Pengeluaran") + "|" + kas->text("Pemasukan") + "|" + kas->text("Kategori"), "5500|0|Retur Penjualan");
    EXPECT_EQ(kas->text("Keterangan"), "Retur dari penjualan: " + f + " #No Retur=RTJ0000001");
    EXPECT_EQ(kas->text("PemasukanPengeluaran"), "pengeluaran");
    EXPECT_EQ(cell("MASTERPELANGGAN", "SaldoPiutang", "\"Kode\" = 'P1'"), "0");
}

TEST_P(SalesReturnPosting, CreditReturnsSplitAccumulateAndAreLimitedByWhatRemains) {
    const QString f = sell({{"G1", 5, 1000, 800}}, "1 Minggu", "P1");
    ASSERT_EQ(cell("MASTERPELANGGAN", "SaldoPiutang", "\"Kode\" = 'P1'"), "5000");
    post({"RTJ0000001", f, QDate(2014, 7, 20), {line("G1", 2, 1000, 200)}, 500, 1500});
    // The return is worth 2000: 500 is paid out in cash and 1500 comes off the receivable.
    EXPECT_EQ(cell("Kas", "Pengeluaran", "\"Faktur\" = 'RTJ0000001'"), "500");
    // The starting amount of the receivable is lowered along with the open one, 5000 − 1500 = 3500
    // in both.
    EXPECT_EQ(cell("Piutang", "PiutangAwal", "\"Faktur\" = ?", {f}), "3500");
    EXPECT_EQ(cell("Piutang", "Piutang", "\"Faktur\" = ?", {f}), "3500");
    EXPECT_EQ(cell("MASTERPELANGGAN", "SaldoPiutang", "\"Kode\" = 'P1'"), "3500");
    EXPECT_EQ(cell("ReturJualGlobal", "TotalMengurangiPiutang", "\"NoRetur\" = 'RTJ0000001'"), "1500");

    // What remains on the line bounds the next return, also when two lines of the code are listed.
    const auto refused = postSalesReturn(
        *db, {"RTJ0000002", f, QDate(2014, 7, 21), {line("G1", 2, 1000), line("G1", 2, 1000)}, 0, 3500}, "kasir", now);
    ASSERT_TRUE(std::holds_alternative<ReturnRefusal>(refused));
    // Three are left; the first line takes 2, so the second finds 1. The split given, 3500 for
    // goods of 4000, does not add up either, so this message also shows that quantities are
    // checked before the money.
    EXPECT_EQ(std::get<ReturnRefusal>(refused).message, exceedsMessage(1, "pcs"));

    // Quantity 2.5: the stock and the returned count are whole, the rest exact; no cash row for 0.
    post({"RTJ0000002", f, QDate(2014, 7, 21), {line("G1", 2.5, 1000, 200)}, 0, 2500});
    EXPECT_EQ(stock("G1"), "20");  // 15 + 2 = 17, then 19.5 to the even 20
    EXPECT_EQ(cell("PenjualanDetail", "JumlahRetur", "\"Faktur\" = ?", {f}), "4");  // 2 + 2.5 = 4.5 to 4
    // The sale line keeps the exact rest, 5 − 2 − 2.5 = 0.5, although the returned count next to
    // it is whole. The two columns therefore need not add up to the quantity sold.
    EXPECT_EQ(cell("PenjualanDetail", "Jumlah", "\"Faktur\" = ?", {f}), "0.5");
    EXPECT_EQ(cell("PenjualanGlobal", "ReturRp", "\"Faktur\" = ?", {f}), "4500");
    // Profit given back adds up over the returns: 2 × 200 + 2.5 × 200 = 900.
    EXPECT_EQ(cell("PenjualanGlobal", "ReturLaba", "\"Faktur\" = ?", {f}), "900");
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = 'RTJ0000002'"), 0);
    EXPECT_EQ(cell("Piutang", "Piutang", "\"Faktur\" = ?", {f}), "1000");
    EXPECT_EQ(cell("MASTERPELANGGAN", "SaldoPiutang", "\"Kode\" = 'P1'"), "1000");
    // Each return appends its own note, so the remark keeps the earlier ones together with the
    // invoice number at the front.
    EXPECT_EQ(cell("Piutang", "Keterangan", "\"Faktur\" = ?", {f}),
              f + " # Terjadi Retur=RTJ0000001; nilai retur=2000; dibayar=500; mengurangi piutang=1500"
                  " # Terjadi Retur=RTJ0000002; nilai retur=2500; dibayar=0; mengurangi piutang=2500");
    // The stock went from 17 to 20, but the movement keeps the 2.5 that was really returned.
    EXPECT_EQ(cell("KeluarMasuk", "Masuk", "\"Keterangan\" = 'Retur Penjualan' AND \"StokLama\" = '17'"), "2.5");
}

TEST_P(SalesReturnPosting, AReturnPaysBackWhatTheCustomerPaidAndTheSaleNoMore) {
    // Cash sales with an invoice discount or a rounding, returned in steps; each return is worth its
    // lines' share of the grand total, the last one what is left of it.
    struct Case {
        const char* what;
        // Applied to the calculator of the sale through invoiceTerms, so the posted invoice gets
        // its discount or rounding the way a sale at the counter does.
        std::function<void(SaleCalculator&)> terms;
        std::vector<tk::test::SoldItem> items;
        QString earlierReturns;  // ReturRp of returns posted before the rule, or empty
        // The outer list has one entry per return, the inner one its lines as code and quantity;
        // values below has one figure for each return in the same order.
        std::vector<std::vector<std::pair<const char*, double>>> returns;
        std::vector<double> values;
    } cases[] = {
        // 39,500 less 5 % is 37,525, rounded up to 37,600: 3,500 of it is worth 3,331.65.
        {"5 % and rounding to 100",
         [](SaleCalculator& c) {
             c.setRoundingUnit(100);
             c.setDiskonPersen(5);
         },
         {{"G1", 1, 3500}, {"G2", 4, 9000}}, "", {{{"G1", 1}}, {{"G2", 4}}}, {3332, 34268}},
        // A discount typed in money leaves DiskonPersen 0; three thirds of 2,000 give 667 + 667 + 666.
        {"discount typed in money", [](SaleCalculator& c) { c.typeDiskonRp(1000); }, {{"G1", 3, 1000}}, "",
         {{{"G1", 1}}, {{"G1", 1}}, {{"G1", 1}}}, {667, 667, 666}},
        {"rounding up only", [](SaleCalculator& c) { c.setRoundingUnit(100); }, {{"G1", 3, 1650}}, "",
         {{{"G1", 2}}, {{"G1", 1}}}, {3333, 1667}},
        {"one return of the whole sale in two lines",
         [](SaleCalculator& c) {
             // Returned in one go, the two lines must come to the grand total exactly, 37600, with
             // no rest lost to rounding the lines one by one.
             c.setRoundingUnit(100);
             c.setDiskonPersen(5);
         },
         {{"G1", 1, 3500}, {"G2", 4, 9000}}, "", {{{"G2", 4}, {"G1", 1}}}, {37600}},
        // Returns posted before the rule gave back 37,000 of 37,600: 600 is all that is left.
        {"earlier returns leave little",
         [](SaleCalculator& c) {
             // By its share G1 would be worth 3332, but it is capped at the 600 left. The goods
             // returned after it are then worth 0 and are still accepted.
             c.setRoundingUnit(100);
             c.setDiskonPersen(5);
         },
         {{"G1", 1, 3500}, {"G2", 4, 9000}}, "37000", {{{"G1", 1}}, {{"G2", 1}}}, {600, 0}},
    };
    // In the case with rounding alone, 3 × 1650 = 4950 is raised to 5000. Two units are worth 3300
    // / 4950 of that, 3333, and the last one gets the remaining 1667.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The terms hold for sales made while they are set, so they are cleared right after the
        // sale and cannot leak into the next one.
        invoiceTerms = c.terms;
        const QString f = c.items.size() == 1 ? sell({c.items[0]}) : sell({c.items[0], c.items[1]});
        invoiceTerms = nullptr;
        // Only the money already returned is written here; the line quantities stay whole, so the
        // goods can still be returned while little of the money is left.
        if (!c.earlierReturns.isEmpty())
            db->exec("UPDATE \"PenjualanGlobal\" SET \"ReturRp\" = ? WHERE \"Faktur\" = ?", {c.earlierReturns, f});
        double paidBack = c.earlierReturns.toDouble();
        for (size_t i = 0; i < c.returns.size(); ++i) {
            // The cash part is the expected value, so a wrong valuation is refused as a split that
            // does not add up. The invoice number and the index keep the return numbers apart.
            SalesReturn ret{"RTJ-" + f + "-" + QString::number(i), f, QDate(2014, 7, 20), {}, c.values[i], 0};
            for (const auto& [kode, jumlah] : c.returns[i]) {
                const tk::test::SoldItem* sold = &c.items[0];
                for (const auto& item : c.items)
                    if (kode == QString(item.kode))
                        sold = &item;
                ret.lines.append(line(kode, jumlah, sold->harga));  // valued as the sale's price list has it
            }
            // The line went in at list price, 3500 for G1 in the first case; posting must replace
            // that by the share of what was paid, 3332.
            EXPECT_DOUBLE_EQ(post(ret).value, c.values[i]) << "return " << i + 1;
            EXPECT_EQ(cell("ReturJualGlobal", "TotalNilaiRetur", "\"NoRetur\" = ?", {ret.noRetur}), plainNumber(c.values[i]));
            // A return worth 0 is not looked up in the cash book, since no row is written for an
            // amount of 0.
            if (c.values[i] > 0) {
                EXPECT_EQ(cell("Kas", "Pengeluaran", "\"Faktur\" = ?", {ret.noRetur}), plainNumber(c.values[i]));
            }
            paidBack += c.values[i];
        }
        // The sale's returned money includes what stood there before: 37000 + 600 + 0 = 37600 in
        // the last case, never above the grand total.
        EXPECT_EQ(cell("PenjualanGlobal", "ReturRp", "\"Faktur\" = ?", {f}), plainNumber(paidBack));
    }

    // The window's figures: the line list shows each line's share, and the return that empties the sale
    // the rest of its grand total.
    invoiceTerms = [](SaleCalculator& c) { c.typeDiskonRp(1000); };
    const QString f = sell({{"G1", 3, 1000}});
    invoiceTerms = nullptr;
    const std::optional<ReturnInvoice> inv = loadReturnInvoice(*db, f);
    ASSERT_TRUE(inv);
    EXPECT_DOUBLE_EQ(inv->paid.subTotal, 3000);
    EXPECT_DOUBLE_EQ(inv->paid.grandTotal, 2000);
    QVector<ReturnLine> lines = {line("G1", 1, 1000), line("G1", 1, 1000)};
    // Two of three units do not empty the sale, so each gets its rounded share: 1000 × 2000 / 3000
    // = 666.67, shown as 667.
    valueReturnLines(*inv, lines);
    EXPECT_EQ(lines[0].cells()[5] + "|" + lines[1].cells()[5], "667|667");
    lines.append(line("G1", 1, 1000));
    // The whole list is valued again after a line is added. The third unit empties the sale and
    // takes the rest, 2000 − 667 − 667 = 666, where a plain share would give 667 and overshoot by
    // 1.
    valueReturnLines(*inv, lines);
    EXPECT_EQ(lines[2].cells()[5], "666");
    EXPECT_DOUBLE_EQ(returnValue(lines), 2000);
    // A sale with no sub-total gives nothing back.
    EXPECT_DOUBLE_EQ(paidValue({0, 500, 0}, 1000), 0);
}

TEST_P(SalesReturnPosting, ACreditSaleReturnedWhollyIsSettled) {
    invoiceTerms = [](SaleCalculator& c) {
        c.setRoundingUnit(100);
        c.setDiskonPersen(5);
    };
    const QString f = sell({{"G1", 1, 3500}, {"G2", 4, 9000}}, "1 Minggu", "P1");
    invoiceTerms = nullptr;
    // 39500 less 5 % is 37525, raised to the next hundred: the customer owes 37600, not the list
    // value of the goods.
    ASSERT_EQ(cell("Piutang", "Piutang", "\"Faktur\" = ?", {f}), "37600");
    const finance::DebtFilter period{QDate(2014, 7, 1), QDate(2014, 7, 31)};
    ASSERT_EQ(finance::openDebts(*db, finance::DebtKind::Receivable, period).rows.size(), 1);

    // 3,332 of the receivable first; the rest of it, 34,268, with the last goods.
    post({"RTJ0000001", f, QDate(2014, 7, 20), {line("G1", 1, 3500)}, 0, 3332});
    EXPECT_EQ(cell("Piutang", "Piutang", "\"Faktur\" = ?", {f}) + "|" + cell("Piutang", "Status", "\"Faktur\" = ?", {f}),
              "34268|Belum lunas");
    const auto tooMuch = postSalesReturn(*db, {"RTJ0000002", f, QDate(2014, 7, 20), {line("G2", 4, 9000)}, 0, 36000}, "kasir", now);
    ASSERT_TRUE(std::holds_alternative<ReturnRefusal>(tooMuch));
    // 36000 is the list price of the four G2, but 34268 is all that is still owed; the message
    // names that figure so the user can correct the split.
    EXPECT_TRUE(std::get<ReturnRefusal>(tooMuch).message.contains("(34268)")) << std::get<ReturnRefusal>(tooMuch).message.toStdString();
    post({"RTJ0000002", f, QDate(2014, 7, 20), {line("G2", 4, 9000)}, 0, 34268});
    // Reaching 0 through returns alone changes the status too, without a payment being entered.
    EXPECT_EQ(cell("Piutang", "Piutang", "\"Faktur\" = ?", {f}) + "|" + cell("Piutang", "Status", "\"Faktur\" = ?", {f}),
              "0|Lunas");
    EXPECT_EQ(cell("MASTERPELANGGAN", "SaldoPiutang", "\"Kode\" = 'P1'"), "0");
    // The sale now has to leave the list of open debts and show up in the report of settled ones;
    // a status left at "Belum lunas" would keep it out of that report.
    EXPECT_TRUE(finance::openDebts(*db, finance::DebtKind::Receivable, period).rows.isEmpty());
    const finance::DebtReport settled = finance::debtReport(*db, finance::DebtKind::Receivable, period.from, period.to, "LUNAS");
    ASSERT_EQ(settled.rows.size(), 1);
    EXPECT_EQ(finance::debtReportTitle(finance::DebtKind::Receivable, "LUNAS"), "LAPORAN PIUTANG LUNAS");
}

TEST_P(SalesReturnPosting, AFailureRollsEverythingBackAndNumbersAreDrawnApart) {
    const QString f = sell({{"G1", 5, 1000}}, "TUNAI");
    // The block is on the cash book, so the checks below show whether the stock, sale line and
    // return rows are undone along with it.
    tk::test::failWrites(*db, "Kas", "INSERT", "disk penuh");
    try {
        postSalesReturn(*db, {"RTJ0000001", f, QDate(2014, 7, 20), {line("G1", 2, 1000)}, 2000, 0}, "kasir", now);
        ADD_FAILURE() << "the return went through";
    } catch (const DbError& e) {
        EXPECT_TRUE(QString(e.what()).contains("disk penuh"));
    }
    EXPECT_EQ(stock("G1"), "15");
    EXPECT_EQ(cell("PenjualanDetail", "Jumlah", "\"Faktur\" = ?", {f}), "5");
    EXPECT_EQ(rowCount(*db, "ReturJualGlobal"), 0);
    // The sale wrote its own movement with the status for goods going out, so counting the
    // incoming ones looks at the return alone.
    EXPECT_EQ(rowCount(*db, "KeluarMasuk", "\"Status\" = 'Masuk'"), 0);
    // A return against no saved invoice is refused, nothing written.
    const auto none = postSalesReturn(*db, {"RTJ1", "PJL-X", QDate(2014, 7, 20), {line("G1", 1, 1000)}, 1000, 0}, "kasir", now);
    // Inserts into the cash book are still blocked at this point, yet a refusal comes back and
    // nothing is thrown: the sale is looked up before anything reaches that table.
    ASSERT_TRUE(std::holds_alternative<ReturnRefusal>(none));
    EXPECT_EQ(std::get<ReturnRefusal>(none).focus, ReturnField::Faktur);

    EXPECT_EQ(drawSalesReturnNumber(*db), "RTJ0000001");
    // Drawing a number uses it up even though no return was saved under the first one. The failed
    // posting above brought its own number and did not move the counter.
    EXPECT_EQ(drawSalesReturnNumber(*db), "RTJ0000002");
}

TEST_P(SalesReturnPosting, TheReturnListTotalsItsThreeColumns) {
    const QString cashSale = sell({{"G1", 5, 1000}}, "TUNAI");
    const QString creditSale = sell({{"G2", 5, 1000}}, "1 Bulan", "P1");
    post({"RTJ0000001", cashSale, QDate(2014, 7, 1), {line("G1", 2, 1000)}, 2000, 0});
    post({"RTJ0000002", creditSale, QDate(2014, 7, 20), {line("G2", 3, 1000)}, 1000, 2000});
    post({"RTJ0000003", creditSale, QDate(2014, 8, 1), {line("G2", 1, 1000)}, 0, 1000});

    const ReturnList july = returnList(*db, QDate(2014, 7, 1), QDate(2014, 7, 20));  // both ends included
    ASSERT_EQ(july.rows.size(), 2);
    // 2000 + 3000; the third return is dated 1 August and falls outside the period.
    EXPECT_DOUBLE_EQ(july.nilaiRetur, 5000);
    EXPECT_DOUBLE_EQ(july.dibayar, 3000);
    EXPECT_DOUBLE_EQ(july.mengurangiPiutang, 2000);  // "non piutang" adds 0
    const QStringList cells = july.rows[0].cells(1);
    // The list shows the date as month/day/year without leading zeros, and the two customer cells
    // stay empty for a sale without a customer.
    EXPECT_EQ(cells, QStringList({"1", "RTJ0000001", cashSale, "7/1/2014", "", "", "2000", "2000", "non piutang", "kasir"}));
    // An empty search text finds all returns instead of none.
    EXPECT_EQ(searchReturns(*db, "").rows.size(), 3);
    // The text matches the customer's name without regard to case, which gives the two returns on
    // the credit sale: 2000 + 1000 taken off the receivable.
    const ReturnList found = searchReturns(*db, "nama p1");
    EXPECT_EQ(found.rows.size(), 2);
    EXPECT_DOUBLE_EQ(found.mengurangiPiutang, 3000);
    // A period whose start lies after its end gives an empty list, not an error and not the two
    // dates swapped.
    EXPECT_TRUE(returnList(*db, QDate(2014, 9, 1), QDate(2014, 8, 1)).rows.isEmpty());
}

TEST(SalesReturnReceipt, OneLayoutInThreeSizes) {
    ReturnReceipt r;
    r.header = QStringList({"TOKO MAJU", "", "Jl. Pasar 1"});
    r.partyKode = "P1";
    r.partyNama = "Budi";
    r.partyAlamat = "Jl. Mawar";
    // Figures go in as plain number texts; the receipt adds the separators, so 1500000 is printed
    // as 1,500,000 while the quantity 1.5 stays as it is.
    r.lines = {{"Sabun", "2", "1500000", "3000000"}, {"Gula", "1.5", "1000", "1500"}};
    r.subTotal = "3001500";
    r.tunai = "1500";
    r.debtReduction = "3000000";
    // The size name is matched without regard to case, but blanks around it are not dropped: "
    // BESAR" falls to the smallest size, as does any name not known.
    struct Case {
        const char* box;
        double points;
    } sizes[] = {{"BESAR", 12}, {"besar", 12}, {"Sedang", 8}, {"KECIL", 6}, {" BESAR", 6}, {"MICRO", 6}, {"", 6}};
    for (const Case& c : sizes)
        EXPECT_EQ(receiptPointSize(c.box), c.points) << c.box;

    for (double points : {6.0, 8.0, 12.0}) {
        // A new recorder for each size, so that the texts of one print do not mix with those of
        // the next.
        tk::test::RecordedPrinter rec;
        ASSERT_TRUE(printReturnReceipt(*rec.printer, r, points));
        const QString rule(45, '_');
        // The same rows are expected at all three sizes, since the size changes the font and not
        // the layout. The item count is the number of lines, 2, not the sum of the quantities.
        const QStringList expected = {
            "TOKO MAJU",
            "Jl. Pasar 1",  // an empty header line takes no line
            "",
            "RETUR PENJUALAN",
            "Pelanggan:",
            "P1",
            "Budi",
            "Jl. Mawar",
            rule,
            "Nama                         qty     Harga     Total",
            rule,
            "Sabun                        2       1,500,000 3,000,000",
            "Gula                         1.5     1,000     1,500",
            rule,
            "Total--- 2 ---item(s).            Rp.  3,001,500,-",
            "Bayar Tunai                       Rp.  1,500,-",
            "Mengurangi Piutang                Rp.  3,000,000,-",
            rule};
        EXPECT_EQ(rec.lines().join("\n").toStdString(), expected.join("\n").toStdString()) << points;
        for (const auto& item : rec.surface->items()) {
            EXPECT_EQ(item.font.pointSizeF(), points);
            EXPECT_EQ(item.font.family(), "Verdana");
        }
    }

    // A cash return: the hidden receivable box prints nothing; no header row, no customer.
    ReturnReceipt cash;
    cash.lines = {{"Sabun", "1", "1500", "1500"}};
    cash.subTotal = "1500";
    cash.tunai = "1500";
    cash.debtReduction = "500";
    // The amount is set to 500 on purpose: whether the row is printed depends on this flag and not
    // on the amount being empty.
    cash.debtReductionVisible = false;
    tk::test::RecordedPrinter rec;
    ASSERT_TRUE(printReturnReceipt(*rec.printer, cash, 6));
    const QStringList lines = rec.lines();
    // The blank row under the shop's header is printed even when there is no header, so the title
    // stands on the second row.
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "RETUR PENJUALAN");
    EXPECT_EQ(lines[2], "Pelanggan:");
    // The rule follows the customer heading at once, because empty customer fields take no row.
    EXPECT_EQ(lines[3], QString(45, '_'));
    EXPECT_FALSE(lines.join("\n").contains("Mengurangi Piutang"));
    EXPECT_TRUE(lines.join("\n").contains("Bayar Tunai"));
}

TEST_P(SalesReturnPosting, ACodeOnTwoSaleLinesIsReturnedFromTheFirstThenTheNextAtTheirOwnPrices) {
    // The cashier scanned AIR-N twice: 2 and 3 at 1,000, 5,000 in all.
    goods("AIR-N", "20");
    // Each case sells anew and returns by code alone; which of the two sale lines is reduced is
    // for the posting to decide, first line first.
    struct Case {
        const char* terms;
        QVector<double> returns;    // one return each, of the code alone
        QVector<double> values;     // what each return is worth
        const char* lines;          // Jumlah/JumlahRetur of the two sale lines after them
        int detailRows;             // ReturJualDetail rows in all
        const char* piutang;        // what the credit sale's receivable holds after them
    } cases[] = {
        {"TUNAI", {2, 3}, {2000, 3000}, "0/2 0/3", 2, ""},
        {"TUNAI", {4}, {4000}, "0/2 1/2", 2, ""},          // one entry drawing on both lines: a row for each
        {"TUNAI", {1, 4}, {1000, 4000}, "0/2 0/3", 3, ""},
        {"1 Minggu", {2}, {2000}, "0/2 3/0", 1, "3000"},
        {"1 Minggu", {2, 3}, {2000, 3000}, "0/2 0/3", 2, "0"},
    };
    // Counts on across the cases, so that no return number is used twice in the same database.
    int n = 0;
    for (const Case& c : cases) {
        const QString f = sell({{"AIR-N", 2, 1000}, {"AIR-N", 3, 1000}}, c.terms, "P1");
        const bool cash = QString(c.terms) == "TUNAI";
        for (int i = 0; i < c.returns.size(); ++i) {
            const double value = c.values[i];
            const PostedReturn p = post({QString("RTJ%1").arg(++n), f, QDate(2014, 7, 20), {line("AIR-N", c.returns[i], 1000)},
                                         cash ? value : 0, cash ? 0 : value});
            EXPECT_DOUBLE_EQ(p.value, value) << c.terms << " return " << i;
        }
        QStringList lines;
        // JumlahRetur is empty until something is returned on the line; it is read as 0 here to
        // match the expected texts.
        for (const Row& r : db->query("SELECT \"Jumlah\", \"JumlahRetur\" FROM \"PenjualanDetail\" WHERE \"Faktur\" = ?", {f}))
            lines << r.text(0) + "/" + (r.text(1).isEmpty() ? "0" : r.text(1));
        // For a return of 4, the first line gives its 2 and becomes 0/2, and the second gives the
        // other 2 and becomes 1/2.
        EXPECT_EQ(lines.join(' '), c.lines) << c.terms;
        // Returns of 1 and then 4 write three rows: 1 from the first line, then its last 1 and the
        // 3 of the second.
        EXPECT_EQ(rowCount(*db, "ReturJualDetail", "\"Faktur\" = ?", {f}), c.detailRows) << c.terms;
        double detailed = 0;
        for (const Row& r : db->query("SELECT \"Jumlah\" FROM \"ReturJualDetail\" WHERE \"Faktur\" = ?", {f}))
            detailed += r.number(0);
        double returned = 0;
        for (double q : c.returns)
            returned += q;
        // However an entry is divided over the sale lines, the detail rows must add up to the
        // quantity entered.
        EXPECT_DOUBLE_EQ(detailed, returned) << c.terms;
        if (!cash) {
            EXPECT_EQ(cell("Piutang", "Piutang", "\"Faktur\" = ?", {f}), c.piutang);
            EXPECT_EQ(cell("Piutang", "Status", "\"Faktur\" = ?", {f}), QString(c.piutang) == "0" ? "Lunas" : "Belum lunas");
        }
        // Nothing of the code is left to return.
        const auto more = postSalesReturn(*db, {"RTJX", f, QDate(2014, 7, 21), {line("AIR-N", 5 - returned + 1, 1000)}, 1000, 0},
                                          "kasir", now);
        ASSERT_TRUE(std::holds_alternative<ReturnRefusal>(more));
        // The attempt asks for one more than is left. After a return of 4 that is 2 against 1, and
        // when all 5 are back it is 1 against 0.
        EXPECT_EQ(std::get<ReturnRefusal>(more).message, exceedsMessage(5 - returned, "pcs")) << c.terms;
    }
}

TEST_P(SalesReturnPosting, AnEntryDrawnFromTwoSaleLinesMovesTheStockOnceByWhatWasEntered) {
    // 1.5 kg and 2.5 kg of one goods on two lines: the stock goes 10 → 8 → 6.
    goods("B", "10");
    const QString f = sell({{"B", 1.5, 1000}, {"B", 2.5, 1000}}, "TUNAI", "P1");
    ASSERT_EQ(stock("B"), "6");
    // 3 kg, listed as 1.5 from each line, then the last 1 kg: everything sold is back on the shelf.
    const struct {
        double jumlah;
        // 3 kg takes all 1.5 of the first sale line and 1.5 of the second, hence two rows; the
        // last 1 kg comes from the second line alone.
        int rows;  // as the window lists the entry
        const char* stock;
    } returns[] = {{3, 2, "9"}, {1, 1, "10"}};
    int n = 0;
    for (const auto& r : returns) {
        // Loaded afresh for every return, because the one before has lowered what the sale lines
        // still hold.
        const auto inv = loadReturnInvoice(*db, f);
        ASSERT_TRUE(inv);
        QVector<ReturnLine> lines = {line("B", r.jumlah, 1000)};
        // Splitting comes first: a value belongs to a single sale line, so the entry has to be
        // divided before the parts can be valued and summed for the cash part.
        splitReturnLines(*inv, lines);
        valueReturnLines(*inv, lines);
        ASSERT_EQ(lines.size(), r.rows) << r.jumlah;
        post({QString("RTJ%1").arg(++n), f, QDate(2014, 7, 20), lines, returnValue(lines), 0});
        // Moved once, the stock goes 6 + 3 = 9. Moving it for each row would round twice, 7.5 to 8
        // and then 9.5 to 10, and put a kilo on the shelf that nobody returned.
        EXPECT_EQ(stock("B"), r.stock) << r.jumlah;
    }
    QStringList moves;
    // Sorted by the old stock, so the expected order of the two movements does not depend on how
    // an engine happens to return the rows.
    for (const Row& m : db->query("SELECT \"Masuk\", \"StokLama\", \"StokBaru\" FROM \"KeluarMasuk\" WHERE \"Keterangan\" = "
                                  "'Retur Penjualan' AND \"Kode\" = 'B' ORDER BY \"StokLama\""))
        moves << m.text(0) + ":" + m.text(1) + "->" + m.text(2);
    EXPECT_EQ(moves.join(' '), "3:6->9 1:9->10");
    // The return lines, the money and the sale lines stay one per line drawn.
    QStringList detail;
    for (const Row& d : db->query("SELECT \"Jumlah\" FROM \"ReturJualDetail\" WHERE \"Faktur\" = ?", {f}))
        detail << d.text(0);
    EXPECT_EQ(detail.join(' '), "1.5 1.5 1");
    EXPECT_EQ(cell("PenjualanGlobal", "ReturRp", "\"Faktur\" = ?", {f}), "4000");
    // Both sale lines end at exactly 0, with no fraction left over from dividing the entry.
    EXPECT_EQ(rowCount(*db, "PenjualanDetail", "\"Faktur\" = ? AND \"Jumlah\" = '0'", {f}), 2);
}
