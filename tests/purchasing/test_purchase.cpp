// The purchase arithmetic: the cost dialog's average and price proposal with its margins, the line
// and invoice totals with the discount bound, the terms, the display states and the checks.
#include "purchasing/purchase.h"
#include "core/formats.h"
#include "support/recordedprinter.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::purchasing;

// Runs the purchase arithmetic on hand-built values, without a database, and compares the results
// with figures worked out by hand. The figures of a goods state and a purchase go into a line
// through makeLine, stateBefore reads the finished lines back as the start for the next line of
// the same code, and the line totals add up to the invoice totals. Costs round a half to the even
// neighbour while the grouped totals round it away from zero, so the two roundings are not
// interchangeable.
TEST(CostDialog, AverageCostProposedPriceAndMargins) {
    // The new cost is the average weighted by quantity, (10 × 100 + 10 × 120) / 20 = 110, and the
    // selling price moves in the same ratio, 150 × 110 / 100 = 165. Old stock of zero or less has
    // no weight: −10 plus 10 leaves a stock of 0, by which no average could be divided, so the
    // cost is the 120 paid.
    struct Case {
        const char* what;
        GoodsState goods;
        double q, h;
        double stokBaru, hpp, jual;
    } cases[] = {
        {"stock 10 at 100, price 150, buying 10 at 120", {10, 100, 150}, 10, 120, 20, 110, 165},
        {"no stock: the price paid", {0, 100, 150}, 5, 120, 5, 120, 180},
        {"stock below zero: the price paid", {-5, 100, 150}, 10, 120, 5, 120, 180},
        {"stock that the purchase only brings to zero", {-10, 100, 150}, 10, 120, 0, 120, 180},
        {"unknown code: cost and price follow the price paid", {0, 0, 0}, 3, 50, 3, 50, 50},
        {"no selling price: the proposal is 0", {10, 100, 0}, 10, 120, 20, 110, 0},
        {"bought for nothing", {10, 100, 150}, 10, 0, 20, 50, 75},
        {"a half goes to the even neighbour: 12.5", {1, 10, 10}, 1, 15, 2, 12, 12},
        {"13.5", {1, 12, 12}, 1, 15, 2, 14, 14},
    };
    // The figures are compared exactly, without a tolerance, so a change in the rounding shows up
    // in the 12.5 and 13.5 cases.
    for (const Case& c : cases) {
        const CostFigures f = costFigures(c.goods, c.q, c.h);
        EXPECT_EQ(f.stokBaru, c.stokBaru) << c.what;
        EXPECT_EQ(f.hargaBeliBaru, c.hpp) << c.what;
        EXPECT_EQ(f.hargaJualBaru, c.jual) << c.what;
        EXPECT_EQ(f.totalHargaBeli, c.q * c.h) << c.what;
    }

    // Margins: empty without a selling price, 0 without a cost; red below 0, blue above 100.
    struct M {
        // The percentage is the gain over the cost, kept to two decimals: (221 − 110) / 110 gives
        // 100.91. Both flags exclude their bound, so 220 on 110 is exactly 100 and not yet high.
        double cost, price;
        std::optional<double> percent;
        bool loss, high;
    } margins[] = {
        {100, 150, 50, false, false}, {110, 165, 50, false, false}, {110, 100, -9.09, true, false},
        {110, 221, 100.91, false, true}, {110, 220, 100, false, false}, {0, 50, 0, false, false},
        {100, 0, std::nullopt, false, false},
    };
    for (const M& m : margins) {
        const Margin got = margin(m.cost, m.price);
        EXPECT_EQ(got.percent, m.percent) << m.cost << " " << m.price;
        EXPECT_EQ(got.loss, m.loss) << m.cost << " " << m.price;
        EXPECT_EQ(got.high, m.high) << m.cost << " " << m.price;
    }
}

TEST(CostDialog, ASecondLineOfOneCodeStartsFromTheFirst) {
    const GoodsState stored{10, 100, 150};
    const CostFigures first = costFigures(stored, 10, 120);
    // The two lines have different codes, so the lookup below has to pick the right one and pass
    // over the other. The goods' name is trimmed on its way into the line, the code is not.
    const QVector<PurchaseLine> lines = {makeLine(" B01 ", " Sabun ", "pcs", 10, 120, first, 165),
                                         makeLine("B02", "Gula", "kg", 1, 5, costFigures({}, 1, 5), 5)};
    EXPECT_EQ(lines[0].kode, " B01 ");  // the goods' code as stored
    EXPECT_EQ(lines[0].nama, "Sabun");
    EXPECT_EQ(lines[0].hppBaru, 110);
    EXPECT_EQ(lines[0].total, 1200);
    // The earlier line's results replace the stored state: stock 10 + 10, its new cost 110 and the
    // price chosen on it, 165.
    const GoodsState before = stateBefore(stored, lines, " B01 ");
    EXPECT_EQ(before.stock, 20);
    EXPECT_EQ(before.cost, 110);
    EXPECT_EQ(before.price, 165);
    // 110 × 20 + 120 × 10 over 30 is 113.33.
    EXPECT_EQ(costFigures(before, 10, 120).hargaBeliBaru, 113);
    // With no earlier line of that code the stored state comes back unchanged.
    EXPECT_EQ(stateBefore(stored, lines, "B03").stock, 10);
    EXPECT_EQ(stateBefore(stored, lines, "B01").stock, 10);  // the code of another stored row
}

TEST(PurchaseTotals, SubtotalDiscountGrandTotalAndChange) {
    // Builds lines of quantity 1 whose amounts are all the given total, so only the number of
    // lines and their totals matter here.
    const auto lines = [](std::initializer_list<double> totals) {
        QVector<PurchaseLine> l;
        for (double t : totals)
            l.append({"B", "x", 1, "", t, t, t, t});
        return l;
    };
    // A percentage above 100 is first rounded half to even and then reduced to its last two
    // digits: 250.5 becomes 250 and then 50, 251.5 becomes 252 and then 52, and 200 becomes 0.
    // Exactly 100, a negative one and the huge 1e12 pass unchanged. The change is the cash minus
    // the grand total, so it is negative while cash is short.
    struct Case {
        QVector<PurchaseLine> lines;
        double percent, tunai;
        double bounded, sub, diskon, grand, kembali;
    } cases[] = {
        {lines({100000, 50000}), 10, 200000, 10, 150000, 15000, 135000, 65000},
        {lines({100000, 50000}), 10, 100000, 10, 150000, 15000, 135000, -35000},
        {lines({15}), 10, 0, 10, 15, 1.5, 13.5, -13.5},
        {lines({1000}), 150, 0, 50, 1000, 500, 500, -500},
        {lines({1000}), 200, 0, 0, 1000, 0, 1000, -1000},
        {lines({1000}), 250.5, 0, 50, 1000, 500, 500, -500},
        {lines({1000}), 251.5, 0, 52, 1000, 520, 480, -480},
        {lines({1000}), 100, 0, 100, 1000, 1000, 0, 0},
        {lines({100}), -10, 0, -10, 100, -10, 110, -110},
        {lines({100}), 1e12, 0, 1e12, 100, 1e12, 100 - 1e12, 1e12 - 100},
    };
    for (const Case& c : cases) {
        const PurchaseTotals t = purchaseTotals(c.lines, c.percent, c.tunai);
        EXPECT_FALSE(t.empty);
        EXPECT_EQ(t.diskonPersen, c.bounded) << c.percent;
        EXPECT_EQ(t.subTotal, c.sub) << c.percent;
        EXPECT_EQ(t.diskonRp, c.diskon) << c.percent;
        EXPECT_EQ(t.grandTotal, c.grand) << c.percent;
        EXPECT_EQ(t.kembali, c.kembali) << c.percent;
    }
    // Without lines the result is flagged empty, even when a discount and cash have been entered.
    EXPECT_TRUE(purchaseTotals({}, 10, 5000).empty);
    EXPECT_EQ(groupedTotalHalfAway(13.5), "14");
    EXPECT_EQ(groupedTotalHalfAway(200000), "200,000");
    EXPECT_EQ(groupedTotalHalfAway(-35000), "-35,000");
    // Half to even would give 2 here, so this is the value that tells the two roundings apart.
    EXPECT_EQ(groupedTotalHalfAway(2.5), "3");

    // The entry row's amount needs a quantity above 0 and a name.
    EXPECT_EQ(entryTotal(2.5, "Sabun", 10), 25.0);
    // The missing value keeps "nothing to show yet" apart from an amount that is really 0.
    EXPECT_EQ(entryTotal(0, "Sabun", 10), std::nullopt);
    EXPECT_EQ(entryTotal(2, "", 10), std::nullopt);
}

TEST(PurchaseTerms, DaysDueDateAndDisplay) {
    // A week counts 7 days and a month 30, whatever the calendar says, and letter case does not
    // matter.
    EXPECT_EQ(termDays("2 minggu"), 14);
    EXPECT_EQ(termDays("1 Bulan"), 30);
    EXPECT_EQ(termDays("Custom"), std::nullopt);
    EXPECT_EQ(termDays(" TUNAI"), std::nullopt);
    EXPECT_TRUE(isCash("tunai"));
    // Letter case is ignored but blanks are not: terms with a leading blank are not cash, and the
    // checks further down then ask for a supplier.
    EXPECT_FALSE(isCash(" TUNAI"));
    EXPECT_EQ(dueDate(QDate(2014, 7, 18), "7"), QDate(2014, 7, 25));
    // A day count that is not a number adds no days, so the invoice falls due on its own date.
    EXPECT_EQ(dueDate(QDate(2014, 7, 18), "abc"), QDate(2014, 7, 18));

    // The fields after the line count are grand total, cash, change and days of credit. While
    // entry is open, the figure is the total until cash is entered and then the cash; once posted,
    // it is the change if the cash covered the total. A credit purchase counts as stored only with
    // days above 0.
    struct Case {
        const char* what;
        int lines;
        double g, t, k, h;
        bool open;
        DisplayFigure figure;
        double value;
        bool cukup, tersimpan;
    } cases[] = {
        {"empty list", 0, 0, 0, 0, 0, true, DisplayFigure::Empty, 0, false, false},
        {"entering, no cash", 2, 135000, 0, -135000, 0, true, DisplayFigure::Total, 135000, false, false},
        {"entering, cash short", 2, 135000, 100000, -35000, 0, true, DisplayFigure::Tunai, 100000, false, false},
        {"entering, cash covers", 2, 135000, 200000, 65000, 0, true, DisplayFigure::Tunai, 200000, true, false},
        {"posted cash", 2, 135000, 200000, 65000, 0, false, DisplayFigure::Kembali, 65000, false, true},
        {"posted credit, 7 days", 2, 500, 0, -500, 7, false, DisplayFigure::Keep, 0, false, true},
        {"posted credit, 0 days", 2, 500, 0, -500, 0, false, DisplayFigure::Keep, 0, false, false},
        {"grand total 0", 1, 0, 50, 50, 0, true, DisplayFigure::Keep, 0, false, false},
    };
    for (const Case& c : cases) {
        const DisplayState d = displayState(c.lines, c.g, c.t, c.k, c.h, c.open);
        EXPECT_EQ(d.figure, c.figure) << c.what;
        // Keep leaves the figure as it was, so its value means nothing and is not compared.
        if (c.figure != DisplayFigure::Keep) {
            EXPECT_EQ(d.value, c.value) << c.what;
        }
        EXPECT_EQ(d.cukup, c.cukup) << c.what;
        EXPECT_EQ(d.tersimpan, c.tersimpan) << c.what;
    }
}

TEST(PurchaseChecks, RefusedInTheirOrder) {
    // The optional lines cost 500 each, so with one line a cash amount of 499 is one short and 500
    // is just enough.
    const auto purchase = [](const QString& faktur, const QString& terms, const QString& nama, double tunai, int lines) {
        Purchase p;
        p.header.faktur = faktur;
        p.header.tunaiKredit = terms;
        p.header.suplier.nama = nama;
        p.header.tunai = tunai;
        for (int i = 0; i < lines; ++i)
            p.lines.append({"B01", "Sabun", 1, "pcs", 500, 500, 500, 600});
        return p;
    };
    // An input with several faults shows the order: the first case lacks both lines and a number,
    // and the empty list is what gets reported. A supplier name of one letter does not identify a
    // supplier on credit. The 250-letter limit applies after trimming, so 250 letters between
    // blanks pass.
    struct Case {
        Purchase p;
        std::optional<PurchaseField> focus;
        QString message, title;
    } cases[] = {
        {purchase("", "TUNAI", "", 0, 0), PurchaseField::Kode,
         "    Daftar Belanja Masih Kosong, Silakan Dilengkapi Dengan Isian Anda     ", ""},
        {purchase("   ", "TUNAI", "", 500, 1), PurchaseField::Faktur, "    Isikan Nomor Faktur Pembelian dari Suplier    ", ""},
        {purchase("F1", "1 Minggu", "A", 0, 1), PurchaseField::SuplierKode,
         "    Untuk pembelian kredit, identitas suplier harus diisi        ", ""},
        {purchase("F1", " TUNAI", "", 500, 1), PurchaseField::SuplierKode,
         "    Untuk pembelian kredit, identitas suplier harus diisi        ", ""},
        {purchase("F1", "TUNAI", "", 499, 1), PurchaseField::Tunai, "    Jumlah Tunai Belum Cukup     ", "PEMBELIAN TUNAI"},
        {purchase("F1", "tunai", "", 500, 1), std::nullopt, "", ""},
        {purchase("F1", "1 Minggu", "Toko", 0, 1), std::nullopt, "", ""},
        {purchase(QString(251, 'F'), "TUNAI", "", 500, 1), PurchaseField::Faktur, "NO. FAKTUR paling panjang 250 huruf ", ""},
        {purchase(" " + QString(250, 'F') + " ", "TUNAI", "", 500, 1), std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        const auto r = checkPurchase(c.p);
        // This must hold before either optional is read below; a case without a focus is one that
        // has to be accepted.
        ASSERT_EQ(r.has_value(), c.focus.has_value()) << c.message.toStdString();
        if (!r)
            continue;
        EXPECT_EQ(r->focus, *c.focus);
        EXPECT_EQ(r->message, c.message);
        EXPECT_EQ(r->title, c.title);
    }
    // The supplier code has its own length limit, which applies to a cash purchase too, although
    // that needs no supplier.
    Purchase longCode = purchase("F1", "TUNAI", "", 500, 1);
    longCode.header.suplierKode = QString(300, 'S');
    ASSERT_TRUE(checkPurchase(longCode));
    EXPECT_EQ(checkPurchase(longCode)->message, "KODE SUPLIER paling panjang 250 huruf ");
    EXPECT_EQ(checkPurchase(longCode)->focus, PurchaseField::SuplierKode);
}
