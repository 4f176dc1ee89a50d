// The arithmetic of a sale: line figures, invoice discount, rounding to the shop's unit, change, the
// large display, the terms and the checks before posting.
#include "sales/sale.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::sales;

TEST(SaleArithmetic, LineFigures) {
    const struct {
        double price, cost, percent, qty;
        double diskon, laba, bersih, total;
    } cases[] = {
        {125, 100, 7.5, 1, 9.38, 15.62, 116, 116},  // whole(937.5) = 938, then / 100
        {5, 1, 50, 3, 2.5, 1.5, 2, 6},               // net whole(2.5) = 2, not 3
        {1500, 1000, 0, 2, 0, 500, 1500, 3000},
        {1000, 800, 10, 2.5, 100, 100, 900, 2250},
        {333, 0, 0, 1.5, 0, 333, 333, 500},          // whole(499.5) = 500 (half to even: 500)
    };
    for (const auto& c : cases) {
        const LineFigures f = lineFigures(c.price, c.cost, c.percent, c.qty);
        EXPECT_DOUBLE_EQ(f.diskon, c.diskon) << c.price << " " << c.percent;
        EXPECT_NEAR(f.labaPerUnit, c.laba, 1e-9) << c.price;
        EXPECT_DOUBLE_EQ(f.hargaBersih, c.bersih) << c.price;
        EXPECT_DOUBLE_EQ(f.total, c.total) << c.price;
    }
    // A line keeps the whole line's cost and profit and the unit profit, and the goods' code as the
    // goods row stores it, outer blanks included: the row its posting changes.
    const SaleLine l = makeLine({" B01 ", " Sabun ", " pcs ", "wangi", 1000, 1500}, 2, 0);
    EXPECT_EQ(l.kode, " B01 ");
    EXPECT_EQ(l.nama, "Sabun");
    EXPECT_DOUBLE_EQ(l.hargaBeli, 2000);
    EXPECT_DOUBLE_EQ(l.total, 3000);
    EXPECT_DOUBLE_EQ(l.laba, 1000);
    EXPECT_DOUBLE_EQ(l.labaPerUnit, 500);
}

TEST(SaleArithmetic, RoundingToTheUnit) {
    const struct {
        double amount, unit, rounding;
    } cases[] = {
        {12345, 100, 55}, {11111, 100, 89}, {12400, 100, 0}, {12345, 0, 0}, {12345, 0.4, 0},
        {12345, 1e12, 0}, {-150, 100, 0},   {99.5, 100, 0},  {100.5, 100, 0}, {150, 99.6, 50},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(roundingFor(c.amount, c.unit), c.rounding) << c.amount << " " << c.unit;
    EXPECT_DOUBLE_EQ(invoiceDiscount(10, 12345), 1234);  // whole(1234.5)
}

TEST(SaleArithmetic, CalculatorTotalsDiscountRoundingAndChange) {
    auto line = [](double total, double cost, double laba) {
        SaleLine l;
        l.total = total;
        l.hargaBeli = cost;
        l.laba = laba;
        return l;
    };
    SaleCalculator calc;
    calc.setRoundingUnit(100);
    calc.setDiskonPersen(10);
    calc.setLines({line(12000, 9000, 3000), line(345, 200, 145)});
    SaleTotals t = calc.totals();
    EXPECT_DOUBLE_EQ(t.subTotal, 12345);
    EXPECT_DOUBLE_EQ(t.totalHargaBeli, 9200);
    EXPECT_DOUBLE_EQ(t.totalLaba, 3145);
    EXPECT_DOUBLE_EQ(t.diskonRp, 1234);
    EXPECT_DOUBLE_EQ(t.pembulatan, 89);
    EXPECT_DOUBLE_EQ(t.grandTotal, 11200);
    EXPECT_DOUBLE_EQ(t.kembali, -11200);
    calc.setTunai(20000);
    EXPECT_DOUBLE_EQ(calc.totals().kembali, 8800);

    // A rounding typed with F5 stays while nothing else changes, and gives way when the subtotal does.
    calc.typePembulatan(0);
    EXPECT_DOUBLE_EQ(calc.totals().grandTotal, 11111);
    calc.setTunai(11111);
    EXPECT_DOUBLE_EQ(calc.totals().pembulatan, 0);
    calc.setLines({line(12000, 9000, 3000), line(400, 200, 200)});
    EXPECT_DOUBLE_EQ(calc.totals().diskonRp, 1240);
    EXPECT_DOUBLE_EQ(calc.totals().pembulatan, 40);  // 11160 rounded up to 11200
    EXPECT_DOUBLE_EQ(calc.totals().grandTotal, 11200);

    // A customer chosen after the lines: the invoice discount and the rounding follow at once.
    calc.setDiskonPersen(0);
    EXPECT_DOUBLE_EQ(calc.totals().diskonRp, 0);
    EXPECT_DOUBLE_EQ(calc.totals().grandTotal, 12400);
    // A typed invoice discount stays until the subtotal or the percent changes; the rounding follows it.
    calc.typeDiskonRp(450);
    EXPECT_DOUBLE_EQ(calc.totals().pembulatan, 50);
    EXPECT_DOUBLE_EQ(calc.totals().grandTotal, 12000);
    calc.setTunai(12000);
    EXPECT_DOUBLE_EQ(calc.totals().diskonRp, 450);
    calc.setDiskonPersen(5);
    EXPECT_DOUBLE_EQ(calc.totals().diskonRp, 620);

    // No unit: no rounding. No lines: every total empty.
    calc.setRoundingUnit(0);
    EXPECT_DOUBLE_EQ(calc.totals().pembulatan, 0);
    calc.setLines({});
    EXPECT_DOUBLE_EQ(calc.totals().grandTotal, 0);
    EXPECT_FALSE(calc.hasLines());
}

TEST(SaleArithmetic, DisplayStatesAndHints) {
    const struct {
        int lines;
        double g, t, k, h;
        bool open;
        DisplayFigure figure;
        double value;
        const char* word;
        bool cukup, tersimpan;
    } cases[] = {
        {0, 0, 0, 0, 0, true, DisplayFigure::Empty, 0, "", false, false},
        {2, 5000, 0, -5000, 0, true, DisplayFigure::Total, 5000, "   Total", false, false},
        {2, 5000, 3000, -2000, 0, true, DisplayFigure::Tunai, 3000, "   Tunai", false, false},
        {2, 5000, 5000, 0, 0, true, DisplayFigure::Tunai, 5000, "   Tunai", true, false},
        {2, 5000, 7000, 2000, 0, false, DisplayFigure::Kembali, 2000, "   Kembali", false, true},
        // A posted credit sale keeps its red total and shows the saved notice.
        {2, 5000, 0, -5000, 7, false, DisplayFigure::Keep, 0, "", false, true},
    };
    for (const auto& c : cases) {
        const DisplayState d = displayState(c.lines, c.g, c.t, c.k, c.h, c.open);
        EXPECT_EQ(d.figure, c.figure) << c.lines << " " << c.t;
        EXPECT_DOUBLE_EQ(d.value, c.value);
        EXPECT_EQ(d.word, c.word);
        EXPECT_EQ(d.cukup, c.cukup) << c.t;
        EXPECT_EQ(d.tersimpan, c.tersimpan) << c.t;
    }
}

// The worked example of the two-box screen: a customer with 3 % per unit and 10 % per invoice,
// rounding unit 100.
TEST(SaleArithmetic, WorkedExampleOfScreenB) {
    const SaleLine a = makeLine({"A", "Satu", "pcs", "", 200, 250}, 2, 3);
    const SaleLine b = makeLine({"B", "Dua", "pcs", "", 90, 120}, 2, 3);
    EXPECT_DOUBLE_EQ(a.diskon, 7.5);
    EXPECT_DOUBLE_EQ(a.hargaBersih, 242);
    EXPECT_DOUBLE_EQ(b.diskon, 3.6);
    EXPECT_NEAR(b.labaPerUnit, 26.4, 1e-9);
    SaleCalculator calc;
    calc.setRoundingUnit(100);
    calc.setDiskonPersen(10);
    calc.setLines({a, b});
    const SaleTotals& t = calc.totals();
    EXPECT_DOUBLE_EQ(t.totalHargaBeli, 580);
    EXPECT_NEAR(t.totalLaba, 137.8, 1e-9);
    EXPECT_DOUBLE_EQ(t.subTotal, 716);
    EXPECT_DOUBLE_EQ(t.diskonRp, 72);
    EXPECT_DOUBLE_EQ(t.pembulatan, 56);
    EXPECT_DOUBLE_EQ(t.grandTotal, 700);
    EXPECT_DOUBLE_EQ(t.kembali, -700);

    // What the large display shows on the way: no cash, 500, 800, saved; saved on 7 days' credit.
    const struct {
        double tunai;
        bool open;
        double hari;
        DisplayFigure figure;
        double value;
        bool cukup, tersimpan;
    } steps[] = {
        {0, true, 0, DisplayFigure::Total, 700, false, false},
        {500, true, 0, DisplayFigure::Tunai, 500, false, false},
        {800, true, 0, DisplayFigure::Tunai, 800, true, false},
        {800, false, 0, DisplayFigure::Kembali, 100, false, true},
        {0, false, 7, DisplayFigure::Keep, 0, false, true},
    };
    for (const auto& s : steps) {
        calc.setTunai(s.tunai);
        const DisplayState d = displayState(calc.lineCount(), t.grandTotal, calc.tunai(), t.kembali, s.hari, s.open);
        EXPECT_EQ(d.figure, s.figure) << s.tunai << " " << s.open;
        EXPECT_DOUBLE_EQ(d.value, s.value) << s.tunai;
        EXPECT_EQ(d.cukup, s.cukup) << s.tunai;
        EXPECT_EQ(d.tersimpan, s.tersimpan) << s.tunai;
    }
    calc.setTunai(800);
    EXPECT_DOUBLE_EQ(t.kembali, 100);
}

TEST(SaleArithmetic, RewardPointsRule) {
    for (const char* yes : {"YA", " ya ", "Y", "True", "1", "-1"})
        EXPECT_TRUE(earnsPoints(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"", "TIDAK", "0", "False", "N"})
        EXPECT_FALSE(earnsPoints(QString::fromLatin1(no))) << no;
    const struct {
        double nominal, conversion, points;
    } cases[] = {{25000, 10000, 2}, {9999, 10000, 0}, {10000, 10000, 1}, {25000, 0, 0}, {25000, -5, 0}, {-20000, 10000, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(pointsFor(c.nominal, c.conversion), c.points) << c.nominal << " " << c.conversion;
}

TEST(SaleArithmetic, TermsAndDueDates) {
    EXPECT_TRUE(isCash("tunai"));
    EXPECT_FALSE(isCash(" TUNAI"));
    EXPECT_EQ(termDays("2 MINGGU"), 14);
    EXPECT_EQ(termDays("1 Bulan"), 30);
    EXPECT_EQ(termDays("Custom"), std::nullopt);
    EXPECT_EQ(termDays("dua bulan"), std::nullopt);
    EXPECT_EQ(dueDate(QDate(2014, 3, 1), "14"), QDate(2014, 3, 15));
    EXPECT_EQ(dueDate(QDate(2014, 7, 18), "7"), QDate(2014, 7, 25));
    EXPECT_EQ(dueDate(QDate(2014, 7, 18), "x"), QDate(2014, 7, 18));
}

TEST(SaleArithmetic, ChecksBeforePosting) {
    Sale sale;
    EXPECT_EQ(checkSale(sale, "Sabun")->message, "Isikan jumlah beli lalu tekan Enter di keyboard !");
    EXPECT_EQ(checkSale(sale, "S")->message, "Daftar belanja masih kosong, silakan isikan item yang dibeli !");
    EXPECT_EQ(checkSale(sale, "")->focus, SaleField::Kode);
    sale.lines.append(SaleLine());
    sale.header.tunaiKredit = "1 Minggu";
    auto r = checkSale(sale, "");
    EXPECT_EQ(r->message, "    Untuk Penjualan kredit, identitas Pelanggan harus diisi        ");
    EXPECT_EQ(r->focus, SaleField::PelangganKode);
    sale.header.pelanggan.nama = "Budi";
    EXPECT_FALSE(checkSale(sale, ""));  // credit posts whatever cash is tendered
    sale.header.tunaiKredit = "tunai";
    sale.header.totals.kembali = -1;
    r = checkSale(sale, "");
    EXPECT_EQ(r->message, "    Jumlah Tunai Belum Cukup     ");
    EXPECT_EQ(r->title, "PENJUALAN TUNAI");
    EXPECT_EQ(r->focus, SaleField::Tunai);
    sale.header.totals.kembali = 0;
    EXPECT_FALSE(checkSale(sale, ""));
    sale.header.pelanggan.kode = QString(251, 'P');
    r = checkSale(sale, "");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, "PELANGGAN paling panjang 250 huruf ");
    EXPECT_EQ(r->focus, SaleField::PelangganKode);
}
