// The profit reports on both engines: the thirteen rows of the profit and loss statement from seeded
// sales, expenses and cash rows, to the unit; the gross profit per sale with its totals; both printouts
// on the recording back end.
#include "reports/profitreports.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/testdb.h"

using namespace tk;
using namespace tk::reports;
using tk::test::seedRow;

namespace {

// The helpers write rows straight into the sales, expense and cash tables instead of posting them,
// so a test can store amounts as text, including unreadable ones, and set a profit that does not
// match the sale.
class ProfitReportsTest : public tk::test::SchemaTest {
protected:
    void sale(const char* faktur, const char* tanggal, const QVariant& grand, const QVariant& hpp, const QVariant& laba,
              const char* terms = "TUNAI") {
        ColumnValues v = {{"Faktur", faktur}, {"Tanggal", tanggal}, {"TunaiKredit", terms}};
        // A null argument leaves its column out of the insert, which is a different case from
        // storing an empty text. The gross profit test relies on this for sales without a cost or
        // a profit.
        if (!grand.isNull()) v.append({"GrandTotal", grand});
        if (!hpp.isNull()) v.append({"HPP", hpp});
        if (!laba.isNull()) v.append({"Laba", laba});
        seedRow(*db, "PenjualanGlobal", v);
    }
    // All expenses share one number, since the tests tell them apart by date and amount alone.
    void expense(const char* tanggal, const char* amount) {
        seedRow(*db, "Biaya", {{"Faktur", "B"}, {"Tanggal", tanggal}, {"Pengeluaran", amount}});
    }
    void cash(const char* tanggal, const char* kategori, const char* inOut, const char* in, const char* out = "0") {
        seedRow(*db, "Kas", {{"Faktur", "K"}, {"Tanggal", tanggal}, {"Kategori", kategori}, {"PemasukanPengeluaran", inOut},
                             {"Pemasukan", in}, {"Pengeluaran", out}});
    }
    // Takes the amount column of each statement row, blank and rule rows included, so an index
    // into the result is also the row's index in rows().
    static QStringList amounts(const ProfitAndLoss& p) {
        QStringList out;
        for (const QStringList& r : p.rows())
            out << r[4];
        return out;
    }
};
TK_BOTH_ENGINES(ProfitReportsTest);

const QDate kFrom(2014, 7, 1);
// The period ends at the midnight that begins this day. A row stamped 2014-07-31 00:00:00 counts,
// while one at 08:00 on the same day does not.
const QDate kTo(2014, 7, 31);

}  // namespace

// The stored profit of each sale is set to 1 to show that the statement ignores it: gross profit
// is sales less cost, 150000.5 - 80000.4 = 70000.1.
TEST_P(ProfitReportsTest, TheStatementsThirteenRowsToTheUnit) {
    sale("J1", "2014-07-01 09:00:00", "100000", "60000.4", "1");        // any time on the first day counts
    sale("J2", "2014-07-15 00:00:00", "50000.5", "20000", "1", "1 Minggu");  // a credit sale counts alike
    sale("J3", "2014-07-31 00:00:00", "abc", "", "1");                    // adds 0
    sale("J4", "2014-07-31 08:00:00", "999999", "1", "1");               // later than the last midnight
    sale("J5", "2014-06-30 00:00:00", "999999", "1", "1");
    expense("2014-07-10 00:00:00", "12500.25");
    expense("2014-07-31 00:00:00", "7500");
    expense("2014-08-01 00:00:00", "999999");
    // Other income is the incoming cash outside the sales category, with both words matched in any
    // case: 3000 + 1500.5 = 4500.5. The two sales rows and the outgoing row must leave that sum
    // unchanged.
    cash("2014-07-05 00:00:00", "Bayar Piutang", "PEMASUKAN", "3000");
    cash("2014-07-06 00:00:00", "Modal", "pemasukan", "1500.5");
    cash("2014-07-07 00:00:00", "PENJUALAN", "Pemasukan", "88888");      // cash sales are in the sales already
    cash("2014-07-07 00:00:00", "Penjualan", "PEMASUKAN", "77777");
    cash("2014-07-08 00:00:00", "Bayar Hutang", "Pengeluaran", "5555", "5555");

    const ProfitAndLoss p = profitAndLoss(*db, kFrom, kTo);
    // Sales 150000.5, cost 80000.4, expenses 20000.25, other income 4500.5.
    const QStringList rp = {"", "Rp", "Rp", "", "Rp", "", "Rp", "", "Rp", "", "Rp", "", "Rp"};
    const QStringList labels = {"",
                                "  Pendapatan dari penjualan",
                                "  Harga pokok penjualan",
                                "",
                                "  Laba kotor",
                                "",
                                "  Pengeluaran Biaya",
                                "",
                                "  Laba Usaha",
                                "",
                                "  Pemasukan (Pendapatan selain penjualan)",
                                "",
                                "  Laba Bersih (*Mengabaikan unsur pajak)"};
    const QVector<QStringList> rows = p.rows();
    ASSERT_EQ(rows.size(), 13);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(rows[i][0], labels[i]) << i;
        EXPECT_EQ(rows[i][1], rp[i]) << i;
        // Joining the three cells checks in one step that all of them are empty; only the label,
        // "Rp" and amount columns carry text.
        EXPECT_EQ(rows[i][2] + rows[i][3] + rows[i][5], "") << i;
    }
    // From the unrounded sums: 150000.5, 80000.4, 70000.1, 20000.25, 49999.85, 4500.5 and 54500.35.
    EXPECT_EQ(amounts(p), (QStringList{"", "150000", "80000", "----------- (-)", "70000", "", "20000", "----------- (-)", "50000",
                                       "", "4500", "----------- (+)", "54500"}));
}

TEST_P(ProfitReportsTest, EachAmountIsRoundedOnItsOwnAndAnEmptyPeriodShowsZeros) {
    sale("J1", "2014-07-02 00:00:00", "2.5", "1.5", "1");
    const ProfitAndLoss p = profitAndLoss(*db, kFrom, kTo);
    // Gross profit is rounded from 2.5 - 1.5 = 1, not worked out from the printed 2 and 2, so the
    // printed lines need not add up.
    EXPECT_EQ(amounts(p).mid(1, 4), (QStringList{"2", "2", "----------- (-)", "1"}));  // half to even, each on its own

    sale("J2", "2014-07-03 00:00:00", "100", "250", "1");
    EXPECT_EQ(amounts(profitAndLoss(*db, kFrom, kTo))[4], "-149");  // costs above sales: 102.5 - 251.5

    // The second pair has its ends swapped. It matches no rows and gives the same zeros as a month
    // without entries.
    for (const auto& [from, to] : {std::pair{QDate(2014, 8, 1), QDate(2014, 8, 31)}, std::pair{kTo, kFrom}}) {
        const QStringList zeros = amounts(profitAndLoss(*db, from, to));
        // These are the rows that hold an amount; the indexes between them are blank lines or
        // rules.
        for (int i : {1, 2, 4, 6, 8, 10, 12})
            EXPECT_EQ(zeros[i], "0") << i;
    }
}

// J3 is stored first so that the order by sale number cannot come from the order of insertion.
TEST_P(ProfitReportsTest, GrossProfitListsTheStoredFiguresOfEverySaleByNumber) {
    sale("J3", "2014-07-03 00:00:00", "10", "abc", QVariant());  // unreadable cost shows 0; no profit leaves its cell empty
    sale("J1", "2014-07-01 00:00:00", "10", " 1500.50", "0.25");
    sale("J2", "2014-07-02 00:00:00", "10", QVariant(), "2.25", "1 Minggu");
    sale("J4", "2014-07-04 00:00:00", "10", "90", "-5.5");     // sold below cost
    sale("J9", "2014-08-01 00:00:00", "10", "1", "1");
    const GrossProfit g = grossProfit(*db, kFrom, kTo);
    ASSERT_EQ(g.rows.size(), 4);
    // cells(1) puts the running number in front of the stored values. The cost " 1500.50" loses
    // its blank and its closing zero.
    EXPECT_EQ(g.rows[0].cells(1), (QStringList{"1", "J1", "01-07-2014", "1500.5", "0.25", ""}));
    // A sale without a stored cost keeps an empty cell, unlike the unreadable cost of J3 below,
    // which shows 0. Neither adds anything to the total.
    EXPECT_EQ(g.rows[1].values, (QStringList{"J2", "02-07-2014", "", "2.25", ""}));
    EXPECT_EQ(g.rows[2].values, (QStringList{"J3", "03-07-2014", "0", "", ""}));
    EXPECT_EQ(g.rows[3].values, (QStringList{"J4", "04-07-2014", "90", "-5.5", ""}));
    EXPECT_EQ(g.hppText(), "1590");  // 1590.5 → 1590
    EXPECT_EQ(g.labaText(), "-3");   // 0.25 + 2.25 - 5.5 = -3

    const GrossProfit two = grossProfit(*db, kFrom, QDate(2014, 7, 2));
    EXPECT_EQ(two.labaText(), "2");  // 2.5 goes to the even 2
    const GrossProfit none = grossProfit(*db, QDate(2015, 1, 1), QDate(2015, 1, 31));
    EXPECT_EQ(none.hppText(), "0");
    EXPECT_EQ(none.labaText(), "0");
}

// ---------------------------------------------------------------------------------------------
// Printouts

TEST(ProfitAndLossPrint, OnePageFromTheEmptyLineToTheStamp) {
    // The sums are set directly, so this test needs no database. Expenses and other income are
    // left alone and print as 0, which carries the gross profit of 150000 - 80000 = 70000
    // unchanged down to the net profit.
    ProfitAndLoss sums;
    sums.penjualan = 150000;
    sums.hpp = 80000;
    ProfitAndLossSnapshot s;
    s.header = test::header({"Toko Air ", "", "0811"});
    s.title = "Laporan Laba Rugi";
    s.tgl1 = "01 July 2014";
    s.tgl2 = "31 July 2014";
    s.rows = sums.rows();
    s.operatorName = "ADM";
    s.clock = [] { return QDateTime(QDate(2014, 8, 1), QTime(7, 30)); };
    test::RecordedPrinter rec(200);
    ASSERT_TRUE(printProfitAndLoss(*rec.printer, s));
    ASSERT_EQ(rec.surface->pageCount(), 1);
    const QString rule(80, '_');
    // Comparing the whole page also catches an extra or missing empty line. The first statement
    // row is blank and accounts for the empty line under the double rule.
    EXPECT_EQ(rec.lines(0), (QStringList{
        "",
        test::at({{5, "Toko Air"}}),
        test::at({{5, "0811"}}),  // run on: the empty second line takes no line of its own
        test::at({{5, "LAPORAN LABA RUGI"}}),
        "",
        test::at({{5, "MULAI TANGGAL"}, {30, "01 July 2014"}}),
        test::at({{5, "S/D TANGGAL"}, {30, "31 July 2014"}}),
        test::at({{5, rule}}),
        test::at({{5, rule}}),
        "",
        test::at({{5, "  Pendapatan dari penjualan"}, {80, "Rp"}, {90, "150000"}}),
        test::at({{5, "  Harga pokok penjualan"}, {80, "Rp"}, {90, "80000"}}),
        test::at({{90, "----------- (-)"}}),
        test::at({{5, "  Laba kotor"}, {80, "Rp"}, {90, "70000"}}),
        "",
        test::at({{5, "  Pengeluaran Biaya"}, {80, "Rp"}, {90, "0"}}),
        test::at({{90, "----------- (-)"}}),
        test::at({{5, "  Laba Usaha"}, {80, "Rp"}, {90, "70000"}}),
        "",
        test::at({{5, "  Pemasukan (Pendapatan selain penjualan)"}, {80, "Rp"}, {90, "0"}}),
        test::at({{90, "----------- (+)"}}),
        test::at({{5, "  Laba Bersih (*Mengabaikan unsur pajak)"}, {80, "Rp"}, {90, "70000"}}),
        test::at({{5, rule}}),
        test::at({{5, "Cetak: 01-08-2014 07:30  Oleh: ADM"}}),
    }));
}

namespace {

// The totals are fixed texts that do not match the rows: 61 costs of 1234567.5 make 75308617.5,
// not 75308621. A printout that summed the rows itself would therefore fail.
GrossProfitSnapshot grossSnapshot(int n) {
    GrossProfitSnapshot s;
    s.header = test::header({"Toko Air", "Jl. Mawar", "0811"});
    s.title = "Laporan Rugi Laba Kotor";
    s.tgl1 = "01 July 2014";
    s.tgl2 = "31 July 2014";
    for (int i = 1; i <= n; ++i)
        s.rows << QStringList{QString("J%1").arg(i, 3, 10, QChar('0')), "01-07-2014", "1234567.5", "2.5", ""};
    s.totalHpp = "75308621";
    s.totalLaba = "-152";
    return s;
}

}  // namespace

TEST(GrossProfitPrint, EveryPageEndsWithTheWholeListsTotalsAndItsNumber) {
    // An empty list succeeds without a page, 60 rows fill one page exactly, and row 61 opens the
    // second.
    for (int n : {0, 60, 61}) {
        test::RecordedPrinter rec(200);
        ASSERT_TRUE(printGrossProfit(*rec.printer, grossSnapshot(n))) << n;
        EXPECT_EQ(rec.surface->pageCount(), n == 0 ? 0 : n == 60 ? 1 : 2) << n;
    }
    test::RecordedPrinter rec(200);
    printGrossProfit(*rec.printer, grossSnapshot(61));
    const QString rule(100, '_');
    const QStringList p1 = rec.lines(0);
    // Eleven lines of page head come before the first row, so the slice of 13 ends with the first
    // two rows. The empty last cell of a row leaves nothing on paper.
    EXPECT_EQ(p1.mid(0, 13), (QStringList{
        "", "",
        test::at({{5, "Toko Air"}}), test::at({{5, "Jl. Mawar"}}), test::at({{5, "0811"}}), "",
        test::at({{5, "LAPORAN RUGI LABA KOTOR"}}),
        test::at({{5, "Periode  :  01 July 2014 - 31 July 2014"}}),
        test::at({{5, rule}}),
        test::at({{5, "No."}, {15, "Faktur"}, {40, "Tanggal"}, {60, "HPP"}, {80, "Laba"}, {100, "Jenis Pel"}}),
        test::at({{5, rule}}),
        test::at({{5, " 1"}, {15, "J001"}, {40, "01-07-2014"}, {60, "1,234,568"}, {80, "2"}}),  // whole numbers, grouped
        test::at({{5, " 2"}, {15, "J002"}, {40, "01-07-2014"}, {60, "1,234,568"}, {80, "2"}}),
    }));
    // The record count and both totals cover the whole list of 61, also on page 1, which holds
    // only 60 rows. The totals arrive as plain digits and are grouped for printing.
    const QStringList closing = {
        test::at({{5, rule}}),
        test::at({{5, "Total HPP---------------61 record---------------"}, {60, "75,308,621"}}),
        test::at({{5, "Total Laba Kotor-----------------------------------"}, {60, "-152"}}),
        test::at({{5, rule}}),
    };
    // Taking the last five lines also shows that nothing follows the page number.
    EXPECT_EQ(p1.mid(p1.size() - 5), closing + QStringList{test::at({{5, "Halaman--1"}})});
    const QStringList p2 = rec.lines(1);
    // Index 11 is the first line after the page head, so row 61 must stand there with its number
    // carried on from page 1.
    EXPECT_EQ(p2[11], test::at({{5, " 61"}, {15, "J061"}, {40, "01-07-2014"}, {60, "1,234,568"}, {80, "2"}}));
    EXPECT_EQ(p2.mid(p2.size() - 5), closing + QStringList{test::at({{5, "Halaman--2"}})});
    // The page number is printed in italics.
    bool italic = false;
    // The flag starts as false, so the check also fails when no page number was printed at all.
    for (const RecordingSurface::Item& item : rec.surface->items())
        if (item.text.startsWith("Halaman--"))
            italic = item.font.italic();
    EXPECT_TRUE(italic);
}
