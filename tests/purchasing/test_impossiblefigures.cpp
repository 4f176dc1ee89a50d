// Figures no stored text can keep (not finite, or 10^15 and more in size) are refused by every posting
// that would store them, on both engines, and nothing of the posting is written; a figure just below
// the bound still posts.
#include "core/numbers.h"
#include "finance/cashbook.h"
#include "finance/expenses.h"
#include "finance/payablepayment.h"
#include "finance/receivables.h"
#include "purchasing/purchaseposting.h"
#include "purchasing/purchasereturn.h"
#include "sales/saleposting.h"
#include "sales/salesreturn.h"
#include "stock/stocktaking.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace tk;

namespace {

// Each refused case builds a posting document with one figure out of range, runs it against a
// seeded database, and compares the refusal text with the one figureProblem gives for the named
// figure. The helpers below build documents that are consistent apart from the figure a case
// spoils, and reduce thrown errors and returned refusals alike to one string, empty on success.
// The fixture first posts a real sale and a real purchase, because the return builders load those
// invoices. A snapshot of row counts and balances, taken once before the refused postings start,
// must still match after each of them. The second test posts figures under the bound and reads the
// stored text back.
const QDate kDay(2024, 6, 3);
const QDateTime kNow(kDay, QTime(10, 0));
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// The prices 100 and 150 match the HargaBeli and HargaJual that SetUp seeds for B01.
const sales::LineGoods kSabun{"B01", "Sabun", "pcs", "", 100, 150};

// A negative tunai means "pay the exact total", so an explicit 0 is still a payment of nothing.
// With cashSale(1, 1e15) the total is 150 and only the cash reaches the bound.
sales::Sale cashSale(double jumlah, double tunai = -1) {
    sales::Sale s;
    s.header.tanggal = kDay;
    s.lines = {sales::makeLine(kSabun, jumlah, 0)};
    sales::SaleCalculator calc;
    calc.setLines(s.lines);
    // The totals come from the lines as they are now. A case that alters a line afterwards leaves
    // these totals finite, so the line's own figure is the only bad one.
    s.header.totals = calc.totals();
    s.header.tunai = tunai < 0 ? s.header.totals.grandTotal : tunai;
    s.header.totals.kembali = s.header.tunai - s.header.totals.grandTotal;
    return s;
}

// harga fills both price fields and the line value, so an infinite price makes the value infinite
// too. For 1e306 units at 100 the value is 1e308, still a finite double, so the size bound is what
// has to catch it.
purchasing::Purchase cashPurchase(const QString& faktur, double jumlah, double harga = 100) {
    purchasing::Purchase p;
    p.header.faktur = faktur;
    p.header.tanggal = kDay;
    p.lines = {{"B01", "Sabun", jumlah, "pcs", harga, harga, jumlah * harga, 150}};
    // Has to follow the assignment of the lines, since the cash paid is taken from their total.
    p.header.tunai = p.totals().grandTotal;
    return p;
}

class ImpossibleFigures : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // The base SetUp can leave db unset; everything below dereferences it.
        if (!db)
            return;
        test::seedRow(*db, "MASTERBARANG", {{"Kode", "B01"}, {"Nama", "Sabun"}, {"Satuan", "pcs"}, {"HargaBeli", "100"},
                                            {"HargaJual", "150"}, {"Jumlah", "100"}});
        test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "SUP01"}, {"Nama", "Sumber"}, {"SaldoHutang", "5000"}});
        test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "PLG01"}, {"Nama", "Budi"}, {"SaldoPiutang", "5000"}});
        test::seedRow(*db, "Hutang", {{"Faktur", "HUT-1"}, {"SuplierKode", "SUP01"}, {"SuplierNama", "Sumber"},
                                      {"HutangAwal", "5000"}, {"Hutang", "5000"}, {"Status", "Belum lunas"}});
        test::seedRow(*db, "Piutang", {{"Faktur", "PIU-1"}, {"PelangganKode", "PLG01"}, {"PelangganNama", "Budi"},
                                       {"PiutangAwal", "5000"}, {"Piutang", "5000"}, {"Status", "Belum lunas"}});
        // A sale and a purchase to return from.
        sale = sales::postSale(*db, cashSale(4), "KASIR", kNow).faktur;
        // A fatal failure here keeps the test body from running, so purchaseReturn can count on
        // INV-1 being there. Stock of B01 is now 100 - 4 + 6 = 102, a number the cases near the
        // bound depend on.
        ASSERT_FALSE(purchasing::postPurchase(*db, cashPurchase("INV-1", 6), "GUDANG", kNow).refusal);
    }
    // What every posting may change, as it stands.
    QStringList books() {
        // Row counts reveal an added document, and the balances below reveal a changed master or
        // debt row even when no row was added. Each scalar query has no WHERE clause, so it relies
        // on its table holding a single row of interest.
        QStringList out;
        for (const char* t : {"PenjualanGlobal", "PenjualanDetail", "PendingPenjualanGlobal", "PembelianGlobal", "ReturJualGlobal",
                              "ReturBeliGlobal", "KeluarMasuk", "StokOpname", "Kas", "Biaya", "BayarHutang", "BayarPiutang"})
            out << QString::number(test::rowCount(*db, t));
        for (const char* q : {"SELECT \"Jumlah\" FROM \"MASTERBARANG\"", "SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\"",
                              "SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\"", "SELECT \"Hutang\" FROM \"Hutang\"",
                              "SELECT \"Piutang\" FROM \"Piutang\""})
            out << db->scalar(q).toString();
        return out;
    }
    // Invoice number that postSale gave to the sale in SetUp, handed to each case for the sales
    // returns.
    QString sale;
};
TK_BOTH_ENGINES(ImpossibleFigures);

// The refusal text of a posting, the reason of its failure, or empty when it posted.
using Posting = std::function<QString(Db&, const QString& sale)>;

// Only DbError becomes text. Another exception passes through to the loop in the test, which
// records it as a failure of that case.
QString thrown(const std::function<void()>& post) {
    try {
        post();
    } catch (const DbError& e) {
        return e.reason();
    }
    return QString();
}

// get_if yields null when the variant holds a PostedReturn, so a return that posted gives an empty
// string.
QString returned(const std::variant<sales::ReturnRefusal, sales::PostedReturn>& out) {
    const auto* r = std::get_if<sales::ReturnRefusal>(&out);
    return r ? r->message : QString();
}

// Takes name, unit, net price and profit from the stored invoice, so the quantity or the cash is
// the only odd figure. The invoice must exist and have a line, as neither is checked here. A
// negative tunai pays out exactly the value of the returned lines.
sales::SalesReturn salesReturn(Db& db, const QString& faktur, double jumlah, double tunai = -1) {
    const auto invoice = sales::loadReturnInvoice(db, faktur);
    const sales::SoldLine& l = invoice->lines.first();
    const double hb = leadingNumber(l.hargaBersih);
    sales::SalesReturn r{"RJ-1", faktur, kDay, {{l.kode, l.nama, jumlah, l.satuan, hb, sales::returnLineValue(jumlah, hb), l.labaPerUnit}}};
    r.tunai = tunai < 0 ? sales::returnValue(r.lines) : tunai;
    return r;
}

// Built from the first line of INV-1, which SetUp must have posted. With a NaN quantity the
// default cash is computed from that same line, yet the case expects the quantity to be the figure
// named.
purchasing::PurchaseReturn purchaseReturn(Db& db, double jumlah, double tunai = -1) {
    const auto invoice = purchasing::loadBoughtInvoice(db, "INV-1");
    purchasing::PurchaseReturn r;
    r.noRetur = "RB-1";
    r.faktur = "INV-1";
    r.tanggal = kDay;
    r.lines = {purchasing::returnLineOf("B01", invoice->lines.first(), jumlah)};
    r.tunai = tunai < 0 ? purchasing::purchaseReturnValue(r.lines) : tunai;
    return r;
}

stock::StockCount count(double nyata, double harga = 100) {
    stock::StockCount c;
    c.kode = "B01";
    c.nama = "Sabun";
    c.satuan = "pcs";
    c.hargaBeli = harga;
    // The posting does not work from this 100: the last expectation in this file only adds up with
    // the 102 really in stock.
    c.stokKomputer = 100;
    c.stokNyata = nyata;
    c.tanggal = kDay;
    c.moment = kNow;
    return c;
}

// Amounts are passed as text, so "1e15" also goes through the posting's own number parsing. An
// empty pemasukan makes the entry a "Pengeluaran".
finance::CashEntryInput cashEntry(const QString& pemasukan, const QString& pengeluaran) {
    return {kDay, "KAS-1", pemasukan.isEmpty() ? "Pengeluaran" : "Pemasukan", "Modal", "setoran", pemasukan, pengeluaran};
}

}  // namespace

TEST_P(ImpossibleFigures, EveryPostingRefusesThemAndWritesNothing) {
    // The lambdas run only when the loop calls them, so building this table posts nothing before
    // the snapshot is taken. Several cases keep every typed figure under the bound and let a
    // derived one cross it: 7e12 units at 150 make a total of 1.05e15.
    const struct Case {
        const char* name;
        const char* figure;  // the name the refusal gives
        Posting post;
    } cases[] = {
        {"a sale of 10^306 units", "Jumlah",
         [](Db& db, const QString&) { return thrown([&] { sales::postSale(db, cashSale(1e306), "KASIR", kNow); }); }},
        {"a sale of 10^15 units", "Jumlah",
         [](Db& db, const QString&) { return thrown([&] { sales::postSale(db, cashSale(1e15), "KASIR", kNow); }); }},
        {"a sale whose total reaches 10^15", "Total",
         [](Db& db, const QString&) { return thrown([&] { sales::postSale(db, cashSale(7e12), "KASIR", kNow); }); }},
        {"a sale paid with 10^15 in cash", "Tunai",
         [](Db& db, const QString&) { return thrown([&] { sales::postSale(db, cashSale(1, 1e15), "KASIR", kNow); }); }},
        {"a sale of a price that is not a number", "Harga",
         [](Db& db, const QString&) {
             sales::Sale s = cashSale(1);
             // Set after cashSale has worked out the totals, so they stay at 150 and the price
             // alone is not a number.
             s.lines[0].hargaJual = kNaN;
             return thrown([&] { sales::postSale(db, s, "KASIR", kNow); });
         }},
        {"a held sale of 10^306 units", "Jumlah",
         [](Db& db, const QString&) { return thrown([&] { sales::holdSale(db, cashSale(1e306), "KASIR", kNow); }); }},
        {"a purchase of 10^306 units", "Jumlah",
         [](Db& db, const QString&) {
             const auto out = purchasing::postPurchase(db, cashPurchase("INV-2", 1e306), "GUDANG", kNow);
             return out.refusal ? out.refusal->message : QString();
         }},
        {"a purchase at an infinite price", "Harga Beli",
         [](Db& db, const QString&) {
             const auto out = purchasing::postPurchase(db, cashPurchase("INV-2", 1, kInf), "GUDANG", kNow);
             return out.refusal ? out.refusal->message : QString();
         }},
        {"a purchase that lifts the stock to 10^15", "Jumlah",
         [](Db& db, const QString&) {
             // Quantity and value (about 5e14 at 0.5) are both under the bound, but 102 + 1e15 -
             // 100 = 1e15 + 2 in stock is not. Here the refusal arrives as a DbError, unlike the
             // purchase cases above that return one.
             return thrown([&] { purchasing::postPurchase(db, cashPurchase("INV-2", 1e15 - 100, 0.5), "GUDANG", kNow); });
         }},
        {"a sales return of 10^306 units", "Jumlah",
         [](Db& db, const QString& sale) { return returned(sales::postSalesReturn(db, salesReturn(db, sale, 1e306), "KASIR", kNow)); }},
        {"a sales return paying out 10^15", "Tunai",
         [](Db& db, const QString& sale) { return returned(sales::postSalesReturn(db, salesReturn(db, sale, 1, 1e15), "KASIR", kNow)); }},
        {"a purchase return of units that are not a number", "Jumlah",
         [](Db& db, const QString&) {
             const auto out = purchasing::postPurchaseReturn(db, purchaseReturn(db, kNaN), "GUDANG", kNow);
             const auto* r = std::get_if<sales::ReturnRefusal>(&out);
             return r ? r->message : QString();
         }},
        {"a purchase return taking back 10^15 in cash", "Tunai",
         [](Db& db, const QString&) {
             const auto out = purchasing::postPurchaseReturn(db, purchaseReturn(db, 1, 1e15), "GUDANG", kNow);
             const auto* r = std::get_if<sales::ReturnRefusal>(&out);
             return r ? r->message : QString();
         }},
        {"a payable paid with 10^15", "Tunai",
         [](Db& db, const QString&) {
             // sisaShown equals the 5000 seeded as still owed. The amount is also far more than
             // the debt, so the expected text requires the figure to be reported ahead of any
             // overpayment.
             const auto out = finance::payDebt(db, finance::DebtKind::Payable, {.number = "BH-1", .tanggal = kDay,
                                                                                .faktur = "HUT-1", .partyKode = "SUP01",
                                                                                .partyNama = "Sumber", .tunai = "1e15",
                                                                                .operatorName = "KASIR", .sisaShown = 5000.0});
             return out.refusal ? out.refusal->text : QString();
         }},
        {"a receivable paid with 1e306", "Tunai",
         [](Db& db, const QString&) {
             const auto out =
                 finance::payDebt(db, finance::DebtKind::Receivable, {.number = "BP-1", .tanggal = kDay, .faktur = "PIU-1",
                                                                      .partyKode = "PLG01", .partyNama = "Budi", .tunai = "1e306",
                                                                      .operatorName = "KASIR", .sisaShown = 5000.0});
             return out.refusal ? out.refusal->text : QString();
         }},
        {"a cash-book income of 1e15", "Pemasukan",
         [](Db& db, const QString&) {
             const auto out = finance::saveCashEntry(db, cashEntry("1e15", ""), "ADM");
             return out ? out->text : QString();
         }},
        {"an expense of 1e306", "Pengeluaran",
         [](Db& db, const QString&) {
             const auto out = finance::saveExpense(db, cashEntry("", "1e306"), "ADM");
             return out ? out->text : QString();
         }},
        {"a count of 10^306 units", "Stok Nyata",
         [](Db& db, const QString&) {
             const auto out = stock::postStockCount(db, count(1e306), {});
             return out.refusal ? out.refusal->text : QString();
         }},
        {"a count whose difference is worth 10^15", "Total Selisih",
         [](Db& db, const QString&) {
             // The count itself is fine, but (1e13 + 1000 - 102) * 100 = 1e15 + 89800 crosses the
             // bound.
             const auto out = stock::postStockCount(db, count(1e13 + 1000, 100), {});
             return out.refusal ? out.refusal->text : QString();
         }},
    };
    // Taken once for all cases, so anything a case writes also shows up as a mismatch in the cases
    // after it.
    const QStringList before = books();
    for (const Case& c : cases) {
        QString refused;
        try {
            refused = c.post(*db, sale);
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
            continue;
        }
        // The NaN only serves to make figureProblem produce its text; cases with 1e15 expect the
        // same wording, so it depends on the figure's name and not its value. A posting that went
        // through gives an empty string and fails here.
        EXPECT_EQ(refused.toStdString(), figureProblem({{c.figure, kNaN}}).toStdString()) << c.name;
        EXPECT_EQ(books(), before) << c.name;
    }
}

TEST_P(ImpossibleFigures, FiguresJustBelowTheBoundStillPost) {
    EXPECT_FALSE(finance::saveCashEntry(*db, cashEntry("999999999999999", ""), "ADM"));
    // 10^15 - 1 has to come back digit for digit, without an exponent or rounding.
    EXPECT_EQ(db->scalar("SELECT \"Pemasukan\" FROM \"Kas\" WHERE \"Faktur\" = 'KAS-1'").toString(), "999999999999999");
    const auto out = stock::postStockCount(*db, count(9999999999999, 99), {});
    ASSERT_FALSE(out.refusal);
    EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\"").toString(), "9999999999999");
    // The difference is taken from the 102 in stock: 9999999999999 - 102 = 9999999999897, times 99
    // is 989999999989803. Changing the quantities posted in SetUp changes this number.
    EXPECT_EQ(db->scalar("SELECT \"TotalSelisih\" FROM \"StokOpname\"").toString(), "989999999989803");
}
