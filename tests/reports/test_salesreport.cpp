// The sales reports on both engines: the filters of both windows as tables of cases, the cells and the
// eight totals before and after returns, and both printouts on the recording back end.
#include "reports/salesreport.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/testdb.h"

#include <map>

using namespace tk;
using namespace tk::reports;
using tk::test::seedRow;

namespace {

// The sales of this fixture have amounts ending in .5 on both odd and even numbers, so the cells
// and totals show which way a half is rounded. One sale has a return, which lets the totals before
// and after returns differ.
class SalesReportTest : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // Without a database there is nothing to seed, and sale() would dereference a null db.
        if (!db)
            return;
        // 1500.5 must show as 1500 while the 1501.5 of the next sale shows as 1502: a half goes to
        // the even neighbour.
        sale("A", "2014-07-18 00:00:00", "TUNAI", "P1", "admin", "S1", "1500.5", "300", "", "");
        // The only sale with a return: 500 of the amount and 100 of the profit are taken off in
        // the last two totals.
        sale("B", "2014-07-18 00:00:00", "1 Minggu", "P1", "kasir", "", "1501.5", "200.5", "500", "100");
        sale("C", "2014-07-19 00:00:00", "Custom", "P2", "admin", "", "2000", "-50", "", "");
        // The terms are in small letters, yet the filter "TUNAI" must find the sale. Its 2.5 and
        // 3.5 show as 2 and 4.
        sale("D", "2014-07-18 00:00:00", "tunai", "", "kasir", "", "2.5", "3.5", "", "");
        sale("E", "2014-07-19 10:00:00", "TUNAI", "P1", "admin", "", "10", "1", "", "");  // later than midnight
        sale("F", "2014-07-18 00:00:00", "", "P2", "admin", "", "7", "1", "", "");        // no terms at all
    }
    // Seeds one sale header. Rounding and discount are the same for all, 12.5 and 100, so four
    // listed sales give 48, from four times the shown 12, and 400.
    void sale(const char* faktur, const char* tanggal, const char* terms, const char* pelanggan, const char* op,
              const char* salesKode, const char* grand, const char* laba, const char* returRp, const char* returLaba) {
        ColumnValues v = {{"Faktur", faktur},       {"Tanggal", tanggal},   {"TunaiKredit", terms},
                          {"JatuhTempo", tanggal},   {"GrandTotal", grand},  {"Laba", laba},
                          {"PelangganKode", pelanggan}, {"PelangganNama", QString("Nama ") + pelanggan},
                          {"Operator", op},          {"SalesKode", salesKode}, {"Pembulatan", "12.5"},
                          {"DiskonRp", "100"},       {"Keterangan", "catatan"}};
        // An empty text stands for no return at all: the column is left out of the row rather than
        // filled with "" or 0.
        if (*returRp)
            v.append(qMakePair(QString("ReturRp"), QVariant(returRp)));
        if (*returLaba)
            v.append(qMakePair(QString("ReturLaba"), QVariant(returLaba)));
        // Missing terms are removed again after the list is built, so that the column is absent
        // from the row and not stored as an empty text.
        if (!*terms)
            v.removeIf([](const auto& p) { return p.first == "TunaiKredit"; });
        seedRow(*db, "PenjualanGlobal", v);
    }
    // A template because both reports hold their rows in the same row type. The letters come in
    // the order of the report and are not sorted, so a caller that compares them directly also
    // checks the order.
    template <class Report>
    static QString fakturs(const Report& r) {
        QString out;
        for (const SalesReportRow& row : r.rows)
            out += row.values[0];
        return out;
    }
};
TK_BOTH_ENGINES(SalesReportTest);

}  // namespace

TEST_P(SalesReportTest, FiltersTitlesAndTheEightTotals) {
    // One filter field and the text put into it; the other fields keep their defaults. The first
    // case names no field and so shows what the period alone lists: E is missing because it lies
    // after the midnight that starts the last day.
    struct Case {
        const char* box;
        const char* text;
        const char* listed;
        const char* title;
    } cases[] = {
        {"", "", "ABCDF", "LAPORAN PENJUALAN"},
        {"tunaiKredit", "TUNAI", "AD", "LAPORAN PENJUALAN TUNAI"},
        {"tunaiKredit", " semua ", "ABCDF", "LAPORAN PENJUALAN"},
        {"tunaiKredit", "KREDIT", "BC", "LAPORAN PENJUALAN KREDIT"},  // every term; a sale without one is no credit sale
        {"tunaiKredit", "apa", "BC", ""},                              // any other word filters as credit
        {"operatorName", "kasir", "BD", "LAPORAN PENJUALAN"},
        {"salesKode", "S1", "A", "LAPORAN PENJUALAN"},
        {"pelangganKode", "P2", "CF", "LAPORAN PENJUALAN"},
        {"pelangganKode", "P9", "", "LAPORAN PENJUALAN"},
    };
    for (const Case& c : cases) {
        // A new filter for each case, so that no text of the case before is left in another field.
        sales::SaleListFilter f;
        f.from = QDate(2014, 7, 18);
        f.to = QDate(2014, 7, 19);
        const QString box = c.box;
        // The name in the table selects the field to fill; the four tests exclude each other, and
        // an empty name fills none.
        if (box == "tunaiKredit") f.tunaiKredit = c.text;
        if (box == "operatorName") f.operatorName = c.text;
        if (box == "salesKode") f.salesKode = c.text;
        if (box == "pelangganKode") f.pelangganKode = c.text;
        const SalesReport r = salesReport(*db, f);
        // The order counts here: C, sold on the 19th, is expected between B and D of the 18th.
        EXPECT_EQ(fakturs(r), QString(c.listed)) << c.box << "=" << c.text;
        // The title looks at the terms alone, so a filter on operator, sales code or customer
        // leaves it at "LAPORAN PENJUALAN".
        EXPECT_EQ(salesReportTitle(f.tunaiKredit), QString(c.title)) << c.text;
    }

    // One day, with the word for "all" in two boxes and in two spellings; neither may narrow the
    // list. C drops out by its date. Of the eight totals, the last two are the first two less the
    // returns: 3011 - 500 = 2,511 and 505 - 100 = 405.
    sales::SaleListFilter ab;
    ab.from = ab.to = QDate(2014, 7, 18);
    ab.operatorName = "SEMUA";
    ab.dokterKode = "semua";
    const SalesReport r = salesReport(*db, ab);
    // The checks below index the first three rows and take A, B and D to be there in this order,
    // so a different list must stop the test.
    ASSERT_EQ(fakturs(r), "ABDF");
    // Whole numbers, half to even; an empty return leaves its cells empty.
    EXPECT_EQ(r.rows[0].cells(1), (QStringList{"1", "A", "18-07-2014", "TUNAI", "18-07-2014", "1500", "300", "", "", "12",
                                              "100", "admin", "  =>", "S1    ", "P1  Nama P1    ", "catatan"}));
    // Four values from index 4 are amount, profit, returned amount and returned profit. 200.5
    // becomes 200, the even neighbour.
    EXPECT_EQ(r.rows[1].values.mid(4, 4), (QStringList{"1502", "200", "500", "100"}));
    EXPECT_EQ(r.rows[2].values.mid(4, 2), (QStringList{"2", "4"}));
    // The totals add the shown whole numbers: 1500 + 1502 + 2 + 7, profits 300 + 200 + 4 + 1.
    EXPECT_EQ(r.totalTexts(), (QStringList{"3,011", "505", "500", "100", "48", "400", "2,511", "405"}));

    sales::SaleListFilter none;
    none.from = QDate(2014, 7, 19);
    none.to = QDate(2014, 7, 18);  // start after the end
    // With no rows all eight totals are empty texts instead of zeros.
    EXPECT_EQ(salesReport(*db, none).totalTexts(), QStringList(8, QString()));
}

// The report per customer reads the same sales, but treats terms differently from the report
// above: a word other than the known ones matches itself only. "Custom" lists C alone, where the
// other report takes any such word as credit and lists B and C.
TEST_P(SalesReportTest, CustomerReportFiltersByTermsAndCustomer) {
    // Terms and customer narrow the list together: "KREDIT" finds B and C, and with P1 only B is
    // left. The title again depends on the terms alone, and it names the customer grouping only
    // when all terms are asked for.
    struct Case {
        const char* terms;
        const char* customer;
        const char* listed;
        const char* title;
    } cases[] = {
        {"SEMUA", "SEMUA", "ABCDF", "LAPORAN PENJUALAN PER PELANGGAN"},
        {" Semua ", "semua", "ABCDF", "LAPORAN PENJUALAN PER PELANGGAN"},
        {"tunai", "SEMUA", "AD", "LAPORAN PENJUALAN TUNAI"},
        {"KREDIT", "SEMUA", "BC", "LAPORAN PENJUALAN KREDIT"},
        {"KREDIT", "P1", "B", "LAPORAN PENJUALAN KREDIT"},
        {"SEMUA", " P1 ", "AB", "LAPORAN PENJUALAN PER PELANGGAN"},
        {"Custom", "SEMUA", "C", ""},  // another word: that word only, for every customer
        {"Custom", "P1", "", ""},
        {"SEMUA", "P9", "", "LAPORAN PENJUALAN PER PELANGGAN"},
    };
    for (const Case& c : cases) {
        const CustomerSalesReport r = customerSalesReport(*db, QDate(2014, 7, 18), QDate(2014, 7, 19), c.terms, c.customer);
        QString listed = fakturs(r);
        // The order of this report is not part of the check, so the letters are sorted before they
        // are compared with the alphabetical list.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, QString(c.listed)) << c.terms << "/" << c.customer;
        EXPECT_EQ(customerSalesReportTitle(c.terms), QString(c.title)) << c.terms;
    }
    // Cash sales of one day are A and D; the totals add the rounded cells, not the stored 1500.5
    // and 2.5.
    const CustomerSalesReport ad = customerSalesReport(*db, QDate(2014, 7, 18), QDate(2014, 7, 18), "TUNAI", "SEMUA");
    EXPECT_EQ(ad.totalTexts(), (QStringList{"1,502", "304"}));  // 1500 + 2, 300 + 4
    // P9 has no sales, and both totals are then empty.
    const CustomerSalesReport empty = customerSalesReport(*db, QDate(2014, 7, 18), QDate(2014, 7, 18), "SEMUA", "P9");
    EXPECT_EQ(empty.totalTexts(), (QStringList{"", ""}));
    // Looks for A instead of assuming its place, as the row order is left open here.
    for (const SalesReportRow& row : ad.rows) {
        if (row.values[0] == "A") {
            // The first six values are laid out as in the other report; customer code and name
            // follow directly.
            EXPECT_EQ(row.values, (QStringList{"A", "18-07-2014", "TUNAI", "18-07-2014", "1500", "300", "P1", "Nama P1"}));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Printouts

namespace {

// Rows as the printout takes them, without the running number, which the printout adds itself. The
// empty profit has to come out as 0.
QVector<QStringList> salesRows(int n) {
    QVector<QStringList> rows;
    for (int i = 1; i <= n; ++i)
        rows << QStringList{QString("F%1").arg(i), "18-07-2014", "TUNAI", "18-07-2014", "1234567", "", "0", "0", "0", "0"};
    return rows;
}

// A ready snapshot for n rows, independent of any database. The total texts are fixed and in the
// order of the eight totals, all different, so that a swapped pair would show in the printed
// block.
SalesReportSnapshot salesSnapshot(int n) {
    SalesReportSnapshot s;
    s.header = test::header({" Toko Air ", "Jl. Mawar", "0811"});
    s.tgl1 = "18 July 2014";
    s.tgl2 = "19 July 2014";
    s.operatorFilter = "SEMUA";
    // Code and three further texts, here empty; the printout joins the four with " - " all the
    // same.
    s.sales = {"SEMUA", "", "", ""};
    s.pelanggan = {"P1", "Budi", "Jl. A", "0812"};
    s.title = "Laporan Penjualan Tunai";
    s.rows = salesRows(n);
    s.totals = {"1,000", "200", "50", "10", "5", "7", "950", "190"};
    s.operatorName = "ADM";
    // The print time comes from this function, so the "Cetak" line can be compared as a fixed
    // text.
    s.clock = [] { return QDateTime(QDate(2014, 7, 20), QTime(9, 5)); };
    return s;
}

int rowsOn(const QStringList& lines, const QString& text) { return test::linesWith(lines, text); }

}  // namespace

TEST(SalesReportPrint, PagesRowsAndTheTotalsBlock) {
    // The break is tested around its limits: 49 rows leave room for the totals, 50 do not, and a
    // page ends after 60. With 110 rows the second page is left with 50, so the totals need a
    // third.
    struct Case {
        int rows;
        QList<int> perPage;  // rows on each page; the last entry -1: that page holds the totals alone
    } cases[] = {{0, {-1}}, {49, {49}}, {50, {50, -1}}, {60, {60, -1}}, {61, {60, 1}}, {110, {60, 50, -1}}};
    for (const Case& c : cases) {
        test::RecordedPrinter rec(400);
        ASSERT_TRUE(printSalesReport(*rec.printer, salesSnapshot(c.rows))) << c.rows;
        // The page loop relies on this count, so a mismatch ends the test.
        ASSERT_EQ(rec.surface->pageCount(), c.perPage.size()) << c.rows;
        for (int p = 0; p < c.perPage.size(); ++p) {
            const QStringList lines = rec.lines(p);
            const bool totalsOnly = c.perPage[p] == -1;
            EXPECT_EQ(rowsOn(lines, "18-07-2014"), totalsOnly ? 0 : c.perPage[p]) << c.rows << " page " << p;
            // A whole line is compared, not a part of one: the title "LAPORAN PENJUALAN TUNAI"
            // further down the page cannot stand in for the heading at column 55.
            EXPECT_EQ(lines.contains(test::at({{55, "LAPORAN PENJUALAN"}})), !totalsOnly) << c.rows << " page " << p;
            EXPECT_EQ(rowsOn(lines, "Sebelum Retur"), p + 1 == c.perPage.size() ? 1 : 0) << c.rows << " page " << p;
        }
    }
    // 61 rows give a second page that has a heading, one row and the totals, enough to check all
    // parts of the layout.
    test::RecordedPrinter rec(400);
    printSalesReport(*rec.printer, salesSnapshot(61));
    const QStringList page1 = rec.lines(0);
    const QStringList page2 = rec.lines(1);
    // This heading starts on the first line, without blank lines before it. The sales line would
    // end in a blank after its last dash because the final text is empty, so the expected line is
    // trimmed.
    EXPECT_EQ(page1.mid(0, 12), (QStringList{
        test::at({{55, "LAPORAN PENJUALAN"}}),
        "Toko Air", "Jl. Mawar", "0811",
        test::at({{1, "MULAI TANGGAL"}, {25, "18 July 2014"}}),
        test::at({{1, "S/D TANGGAL"}, {25, "19 July 2014"}}),
        test::at({{1, "Operator"}, {25, "SEMUA"}}),
        test::at({{1, "Sales"}, {25, "SEMUA -  -  - "}}).trimmed(),
        test::at({{1, "Pelanggan"}, {25, "P1 - Budi - Jl. A - 0812"}}),
        "Cetak: 20-07-2014 09:05  Oleh: ADM",
        QString(183, '-'),
        "LAPORAN PENJUALAN TUNAI"}));
    // Heads and cells do not share all their columns: the terms have their head at 48 and their
    // cell at 50, the due date its head at 65 and its cell at 63.
    EXPECT_EQ(page1[13], test::at({{1, "No."}, {10, "Faktur"}, {32, "Tanggal"}, {48, "Tunai/Kredit"}, {65, "Jth.Tempo"},
                                   {80, "GrandTotal"}, {95, "Laba"}, {110, "ReturRp."}, {125, "ReturLaba"},
                                   {140, "Pembulatan"}, {155, "DiskonRp"}}));
    // Row amounts are grouped with dots, 1234567 as "1.234.567", while the totals below keep the
    // commas of the snapshot's texts.
    EXPECT_EQ(page1[15], test::at({{2, "1"}, {10, "F1"}, {32, "18-07-2014"}, {50, "TUNAI"}, {63, "18-07-2014"},
                                   {80, "1.234.567"}, {95, "0"}, {110, "0"}, {125, "0"}, {140, "0"}, {155, "0"}}));
    EXPECT_TRUE(page2[15].startsWith(test::at({{1, " 61"}, {10, "F61"}})));  // the numbers run on
    // The last five lines of the last page are the totals block. It puts the eight texts in four
    // columns: before returns, the returns, after returns, and rounding with discount.
    EXPECT_EQ(page2.mid(page2.size() - 5), (QStringList{
        test::at({{1, "Sebelum Retur"}, {35, "Retur"}, {70, "Setelah Retur"}, {105, "Pembulatan & Diskon"}}),
        QString(183, '-'),
        test::at({{1, "GrandTotal:  1,000"}, {35, "Total Retur Rp:  50"}, {70, "GrandTotal:  950"}, {105, "Pembulatan:  5"}}),
        test::at({{1, "Laba:         200"}, {35, "Laba Retur:    10"}, {70, "Laba:        190"}, {105, "DiskonRp:        7"}}),
        QString(183, '-')}));
}

namespace {

// The input of the customer printout. Each row has the customer's code and name at its end, and
// the amounts are already whole numbers.
CustomerSalesSnapshot customerSnapshot(int n) {
    CustomerSalesSnapshot s;
    s.header = test::header({"Toko Air", "Jl. Mawar", "0811"});
    s.title = "LAPORAN PENJUALAN PER PELANGGAN";
    s.tgl1 = "18 July 2014";
    s.tgl2 = "19 July 2014";
    s.pelangganKode = "SEMUA";
    for (int i = 1; i <= n; ++i)
        s.rows << QStringList{QString("F%1").arg(i), "18-07-2014", "TUNAI", "18-07-2014", "1500", "300", "P1", "Budi"};
    // The two totals fit a list of 61 rows, 61 x 1500 = 91,500 and 61 x 300 = 18,300, and stay the
    // same for any other n.
    s.totalGrandTotal = "91,500";
    s.totalLaba = "18,300";
    s.operatorName = "ADM";
    s.clock = [] { return QDateTime(QDate(2014, 7, 20), QTime(9, 5)); };
    return s;
}

}  // namespace

TEST(CustomerSalesReportPrint, EveryPageCarriesHeaderAndFooter) {
    // No case needs a page for the totals alone, since they are in the footer of each page: 60
    // rows stay on one page. An empty list prints no page at all, and the call still has to return
    // true.
    struct Case {
        int rows;
        QList<int> perPage;
    } cases[] = {{0, {}}, {49, {49}}, {60, {60}}, {61, {60, 1}}, {110, {60, 50}}};
    for (const Case& c : cases) {
        test::RecordedPrinter rec(400);
        ASSERT_TRUE(printCustomerSalesReport(*rec.printer, customerSnapshot(c.rows))) << c.rows;
        ASSERT_EQ(rec.surface->pageCount(), c.perPage.size()) << c.rows;
        for (int p = 0; p < c.perPage.size(); ++p) {
            const QStringList lines = rec.lines(p);
            // The footer writes the period as "18 July 2014", so only the rows match the date in
            // figures.
            EXPECT_EQ(rowsOn(lines, "18-07-2014"), c.perPage[p]) << c.rows;
            EXPECT_EQ(rowsOn(lines, "Total GrandTotal"), 1) << c.rows;  // the whole list's totals on every page
        }
    }
    test::RecordedPrinter rec(400);
    printCustomerSalesReport(*rec.printer, customerSnapshot(61));
    const QStringList page2 = rec.lines(1);
    // The second page repeats the complete heading, eleven lines from the three blank ones to the
    // rule under the column heads.
    EXPECT_EQ(page2.mid(0, 11), (QStringList{
        "", "", "",
        test::at({{5, "Toko Air"}}), test::at({{5, "Jl. Mawar"}}), test::at({{5, "0811"}}),
        "",
        test::at({{5, "LAPORAN PENJUALAN PER PELANGGAN"}}),
        test::at({{5, QString(137, '_')}}),
        test::at({{5, "No."}, {15, "Faktur"}, {35, "Tanggal"}, {55, "Tunai/Kredit"}, {75, "Jth. Tempo"}, {95, "GrandTotal"},
                  {110, "Laba"}, {130, "Kode Pel"}, {145, "Nama Pel"}}),
        test::at({{5, QString(137, '_')}})}));
    // Everything after the heading, up to the end of the page, so a surplus line would fail too.
    // The running number goes on with 61, the amounts print as "1500" without grouping, and the
    // two totals share their lines with the end date and the customer code.
    EXPECT_EQ(page2.mid(11), (QStringList{
        test::at({{6, "61"}, {15, "F61"}, {35, "18-07-2014"}, {55, "TUNAI"}, {75, "18-07-2014"}, {95, "1500"}, {110, "300"},
                  {130, "P1"}, {145, "Budi"}}),
        test::at({{5, QString(137, '_')}}),
        test::at({{5, "MULAI TANGGAL"}, {30, "18 July 2014"}}),
        test::at({{5, "S/D TANGGAL"}, {30, "19 July 2014"}, {100, "Total GrandTotal"}, {120, "91,500"}}),
        test::at({{5, "PelangganKode"}, {30, "SEMUA"}, {100, "Total Laba"}, {120, "18,300"}}),
        test::at({{5, QString(137, '_')}}),
        test::at({{5, "Cetak: 20-07-2014 09:05  Oleh: ADM"}}),
        ""}));
}
