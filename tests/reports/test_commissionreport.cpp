// The commission report on both engines: the invoices of each customer kind in the period, their
// cells and profit sums; the ten amounts as a table of profits; and both printouts on the recording
// back end: the split under one head whatever the length, the summary in pages of 60.
#include "reports/commissionreport.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/testdb.h"

using namespace tk;
using namespace tk::reports;
using tk::test::seedRow;

namespace {

// Seeds nine invoices around the edges of July 2014. Five must be listed, U1 and U2 as UMUM and R1
// to R3 as RS. The other four, U3, L1, N1 and U0, each carry a profit of 100, so one slipping in
// would upset the sums as well as the lists.
class CommissionReportTest : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // The seeding below dereferences db, so it must stop here when the base class has set up
        // no database.
        if (!db)
            return;
        // U2 goes in before U1 and R3 before R1, so the ascending order the tests expect cannot
        // come from the order of insertion.
        sale("U2", "2014-07-02 00:00:00", "UMUM", "1000.50", "10.25");
        sale("U1", "2014-07-01 08:30:00", "UMUM", "2000", "5.75");   // the start day, whatever its time
        sale("R3", "2014-07-31 00:00:00", "RS", "abc", "7");         // a cost that is no number counts 0
        sale("R1", "2014-07-15 00:00:00", "RS", "300", "-2");
        sale("R2", "2014-07-15 00:00:00", "rs", "", "x");            // the kind compares without case
        // The end date counts as its midnight: R3 at 00:00 on 31 July is still listed, while this
        // sale ten hours later is not.
        sale("U3", "2014-07-31 10:00:00", "UMUM", "1", "100");        // later than the end bound
        sale("L1", "2014-07-10 00:00:00", "LAIN", "1", "100");        // another kind: never listed
        sale("N1", "2014-07-10 00:00:00", "", "1", "100");            // no kind at all
        sale("U0", "2014-06-30 00:00:00", "UMUM", "1", "100");        // before the period
    }
    void sale(const char* faktur, const char* tanggal, const char* jenis, const char* hpp, const char* laba) {
        ColumnValues v = {{"Faktur", faktur}, {"Tanggal", tanggal}, {"HPP", hpp}, {"Laba", laba}};
        // An empty kind leaves the column out of the row altogether, so N1 stands for a sale
        // without a kind, not for one with an empty text.
        if (*jenis)
            v.append(qMakePair(QString("PelangganJenis"), QVariant(jenis)));
        seedRow(*db, "PenjualanGlobal", v);
    }
};
TK_BOTH_ENGINES(CommissionReportTest);

// Reduces the rows to their invoice numbers, so that one comparison covers which rows are listed
// and in what order.
QStringList fakturs(const QVector<CommissionRow>& rows) {
    QStringList out;
    for (const CommissionRow& r : rows)
        out << r.faktur;
    return out;
}

}  // namespace

TEST_P(CommissionReportTest, ListsEachKindByInvoiceAndSumsItsProfit) {
    const CommissionReport r = commissionReport(*db, QDate(2014, 7, 1), QDate(2014, 7, 31));
    EXPECT_EQ(fakturs(r.umum), (QStringList{"U1", "U2"}));
    EXPECT_EQ(fakturs(r.rs), (QStringList{"R1", "R2", "R3"}));
    // The cost as a plain number, the profit as stored, the kind as stored.
    EXPECT_EQ(r.umum[1].cells(2), (QStringList{"2", "U2", "02-07-2014", "1000.5", "10.25", "UMUM"}));
    // The argument of cells() becomes the first cell, the row number. R2 shows how the cells
    // differ: its empty cost turns into "0", its profit "x" stays as stored though it adds 0 to
    // the sum, and "rs" keeps its lower case though it was matched as RS.
    EXPECT_EQ(r.rs[1].cells(2), (QStringList{"2", "R2", "15-07-2014", "0", "x", "rs"}));
    EXPECT_EQ(r.rs[2].hpp, "0");
    EXPECT_DOUBLE_EQ(r.labaUmum, 16);  // 10.25 + 5.75
    EXPECT_DOUBLE_EQ(r.labaRs, 5);     // 7 − 2 + 0
    // With a sum of 16 each UMUM share equals its percentage before rounding: 3.5 gives 4, 2 stays
    // 2, 3.29 gives 3 and 0.5 gives 0. The RS sum of 5 is halved to 2.5, which rounds to the even
    // 2 in both places.
    EXPECT_EQ(r.labelTexts(), (QStringList{"16", "4", "2", "4", "1", "3", "0", "5", "2", "2"}));

    // A period whose start lies after its end is no error: both lists come back empty and the ten
    // texts read "0" instead of being blank.
    const CommissionReport none = commissionReport(*db, QDate(2014, 7, 31), QDate(2014, 7, 1));
    EXPECT_TRUE(none.umum.isEmpty() && none.rs.isEmpty());
    EXPECT_EQ(none.labelTexts(), QStringList(10, "0"));
}

// Ties go to the even neighbour: 3.5 becomes 4, but 2.5 becomes 2. For 80 the shares are five
// times the percentages, so 17.5 gives 18 and 2.5 gives 2. For 23.6 a 1% share taken from the
// rounded 24 would be 1.5 and print 2, so the expected 1 proves that the unrounded sum is used.
TEST(CommissionAmounts, SharesComeFromTheUnroundedSumAndRoundHalfToEven) {
    struct Case {
        double umum, staff;
        QStringList texts;  // TotalLabaUMUM, Dokter, RS, Ruangan, NonMedis, Farmasi, DirekturRS, TotalLabaRS, RS2, Farmasi2
    } cases[] = {
        {16, 7, {"16", "4", "2", "4", "1", "3", "0", "7", "4", "4"}},
        {80, 0, {"80", "18", "10", "18", "5", "16", "2", "0", "0", "0"}},
        {23.6, 5, {"24", "5", "3", "5", "1", "5", "1", "5", "2", "2"}},  // 1.475 from 23.6 gives 1
        {-32, -12500, {"-32", "-7", "-4", "-7", "-2", "-7", "-1", "-12500", "-6250", "-6250"}},
    };
    for (const Case& c : cases) {
        // Only the two sums are set and the row lists stay empty, so the texts must be worked out
        // from the sums alone.
        CommissionReport r;
        r.labaUmum = c.umum;
        r.labaRs = c.staff;
        EXPECT_EQ(r.labelTexts(), c.texts) << c.umum << " / " << c.staff;
    }
}

// ---------------------------------------------------------------------------------------------
// Printouts

namespace {

// Rows of both kinds go into one list, UMUM first, which is why the printouts can number them
// straight through. The blanks around the header name and the mixed case of the title are there to
// be trimmed and raised to capitals by the printing.
CommissionSnapshot snapshot(int umum, int rs) {
    CommissionSnapshot s;
    s.header = test::header({" Apotek RS ", "", "0811"});
    s.title = "Laporan Komisi-Komisi";
    s.tgl1 = "01 July 2014";
    s.tgl2 = "31 July 2014";
    for (int i = 1; i <= umum; ++i)
        s.rows << QStringList{QString("U%1").arg(i), "01-07-2014", "1000", "10.25", "UMUM"};
    for (int i = 1; i <= rs; ++i)
        s.rows << QStringList{QString("R%1").arg(i), "02-07-2014", "500", "3", "RS"};
    // TotalLabaUMUM, Dokter, RS, Ruangan, NonMedis, Farmasi, DirekturRS, TotalLabaRS, RS2, Farmasi2
    s.amounts = {"1234567", "--", "1250", "0", "-12500", "0", "7", "9", "500", "0"};
    s.totalHpp = "--";
    s.operatorName = "ADM";
    // A fixed clock keeps the print stamp the same on each run; this one prints as 01-08-2014
    // 07:05.
    s.clock = [] { return QDateTime(QDate(2014, 8, 1), QTime(7, 5)); };
    return s;
}

}  // namespace

TEST(CommissionPrint, TheSplitPrintsTheAmountsOnceAndNumbersEveryRowStraightThrough) {
    test::RecordedPrinter rec(400);
    ASSERT_TRUE(printCommissionSplit(*rec.printer, snapshot(3, 2)));
    ASSERT_EQ(rec.surface->pageCount(), 1);
    const QString rule(119, '_');
    // Each amount line shares three columns: the label at 3, the colon at 47 and the value at 50.
    auto amount = [](const char* label, const QString& value) { return test::at({{3, label}, {47, ":"}, {50, value}}); };
    // The amounts are taken by position. KomisiRS joins the third and the ninth, 1250 and 500,
    // into 1,750; Kywn Farmasi joins the sixth and the tenth. Row numbers stand at column 6
    // because a blank precedes them at column 5.
    EXPECT_EQ(rec.lines(0), (QStringList{
        "", "",
        test::at({{3, "Apotek RS"}}), "", test::at({{3, "0811"}}),  // an empty header value keeps its line
        "",
        test::at({{3, "LAPORAN KOMISI-KOMISI"}}),
        amount("Periode", "01 July 2014 - 31 July 2014"),
        amount("Total Laba dari Pelanggan UMUM (16%)", "Rp. 1,234,567"),
        amount("Total Laba dari Krywn RS (5%)", "Rp. 9"),
        "",
        amount("KomisiRS (2%Umum + 2.5%RS)", "1,250+500 = Rp. 1,750"),
        amount("Kywn Farmasi (3.29%Umum + 2.5%RS)", "0+0 = Rp. 0"),
        amount("KomisiDokter (3.5%Umum)", "Rp. 0"),  // "--" counts 0
        amount("KomisiRuangan (3.5%Umum)", "Rp. 0"),
        amount("KomisiKaryawanNonMedis (1%Umum)", "Rp. -12,500"),
        amount("KomisiDirekturRS (0.5%Umum)", "Rp. 7"),
        "",
        test::at({{5, rule}}),
        test::at({{5, "No."}, {15, "Faktur"}, {40, "Tanggal"}, {60, "HPP"}, {80, "Laba"}, {100, "Jenis Pel"}}),
        test::at({{5, rule}}),
        test::at({{6, "1"}, {15, "U1"}, {40, "01-07-2014"}, {60, "1000"}, {80, "10.25"}, {100, "UMUM"}}),
        test::at({{6, "2"}, {15, "U2"}, {40, "01-07-2014"}, {60, "1000"}, {80, "10.25"}, {100, "UMUM"}}),
        test::at({{6, "3"}, {15, "U3"}, {40, "01-07-2014"}, {60, "1000"}, {80, "10.25"}, {100, "UMUM"}}),
        test::at({{6, "4"}, {15, "R1"}, {40, "02-07-2014"}, {60, "500"}, {80, "3"}, {100, "RS"}}),
        test::at({{6, "5"}, {15, "R2"}, {40, "02-07-2014"}, {60, "500"}, {80, "3"}, {100, "RS"}}),
        test::at({{5, rule}})}));
    // The amounts print in 10 points bold, the list in 6 points.
    for (const RecordingSurface::Item& item : rec.surface->items()) {
        // The text lines carry no font, so size and weight are read from the single recorded
        // items.
        if (item.text.startsWith("KomisiRS")) {
            EXPECT_TRUE(item.font.bold() && item.font.pointSizeF() == 10);
        }
        if (item.text == "U1") {
            EXPECT_TRUE(!item.font.bold() && item.font.pointSizeF() == 6);
        }
    }

    // A long list runs on over the pages under its one head; an empty one prints nothing at all.
    test::RecordedPrinter longList(66);
    // 1500 UMUM rows and 500 RS rows make 2000, so the last row is R500 with the number 2000.
    printCommissionSplit(*longList.printer, snapshot(1500, 500));
    const QStringList all = longList.surface->allLines();
    EXPECT_GT(longList.surface->pageCount(), 2);
    EXPECT_EQ(all.count(test::at({{5, "No."}, {15, "Faktur"}, {40, "Tanggal"}, {60, "HPP"}, {80, "Laba"}, {100, "Jenis Pel"}})), 1);
    EXPECT_EQ(all.filter("Periode").size(), 1);
    EXPECT_TRUE(all.contains(test::at({{5, " 2000"}, {15, "R500"}, {40, "02-07-2014"}, {60, "500"}, {80, "3"}, {100, "RS"}})));
    test::RecordedPrinter empty;
    // Having nothing to print counts as success, hence true together with zero pages.
    EXPECT_TRUE(printCommissionSplit(*empty.printer, snapshot(0, 0)));
    EXPECT_EQ(empty.surface->pageCount(), 0);
}

// The counts cover an empty list, a page not quite full, two exactly full pages, which must not
// bring an empty third one, and a remainder: 125 is 60 + 60 + 5.
TEST(CommissionPrint, TheSummaryPrintsPagesOfSixtyWithHeadAndFoot) {
    struct Case {
        int rows;
        QList<int> perPage;
    } cases[] = {{0, {}}, {59, {59}}, {120, {60, 60}}, {125, {60, 60, 5}}};
    const QString rule(119, '_');
    for (const Case& c : cases) {
        test::RecordedPrinter rec(400);
        ASSERT_TRUE(printCommissionSummary(*rec.printer, snapshot(c.rows, 0))) << c.rows;
        // The loop below reads each expected page by its index, so a wrong page count has to end
        // the test here.
        ASSERT_EQ(rec.surface->pageCount(), c.perPage.size()) << c.rows;
        for (int p = 0; p < c.perPage.size(); ++p) {
            const QStringList lines = rec.lines(p);
            // Rows are told by their date. The foot writes the period as "01 July 2014" and the
            // stamp as 01-08-2014, so neither is counted as a row.
            EXPECT_EQ(lines.filter("01-07-2014").size(), c.perPage[p]) << c.rows << " page " << p;
            // The head takes eleven lines, the empty header value keeping its own, so the first
            // row of a page has index 11.
            EXPECT_EQ(lines.mid(0, 11), (QStringList{
                "", "", "",
                test::at({{5, "Apotek RS"}}), "", test::at({{5, "0811"}}),
                "",
                test::at({{5, "LAPORAN KOMISI-KOMISI"}}),
                test::at({{5, rule}}),
                test::at({{5, "No."}, {15, "Faktur"}, {35, "Tanggal"}, {55, "Tunai/Kredit"}, {75, "Jth. Tempo"}, {95, "Modal"},
                          {110, "GrandTotal"}, {130, "Laba"}, {145, "Operator"}}),
                test::at({{5, rule}})}))
                << c.rows << " page " << p;
            // The foot is compared from the end of the page, because its position depends on the
            // number of rows. The last entry is the empty line after the stamp.
            EXPECT_EQ(lines.mid(lines.size() - 7), (QStringList{
                test::at({{5, rule}}),
                test::at({{5, "MULAI TANGGAL"}, {30, "01 July 2014"}, {100, "Total Modal"}}),
                test::at({{5, "S/D TANGGAL"}, {30, "31 July 2014"}, {100, "Total GrandTotal"}}),
                test::at({{5, "Operator"}, {100, "Total Laba"}, {120, "--"}}),
                test::at({{5, rule}}),
                test::at({{5, "Cetak: 01-08-2014 07:05  Oleh: ADM"}}),
                ""}))
                << c.rows << " page " << p;
        }
    }
    // The list's five columns stand under the first five heads, the numbers run on over the pages.
    test::RecordedPrinter rec(400);
    printCommissionSummary(*rec.printer, snapshot(125, 0));
    // Two full pages hold 120 rows, so the third one opens with number 121.
    EXPECT_EQ(rec.lines(2)[11], test::at({{6, "121"}, {15, "U121"}, {35, "01-07-2014"}, {55, "1000"}, {75, "10.25"}, {95, "UMUM"}}));
}
