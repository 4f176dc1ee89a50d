// The page frame of the period report printouts on the recording back end: what a page holds, in
// which order, where pages break (also with 80 rows a page), the two styles of the shop's header
// lines, a missing header row, a foot line of its own, and the paper asked for.
#include "reports/periodreport.h"
#include "support/recordedprinter.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::reports;

namespace {

// Builds a complete print job that a test can adjust before printing. The blanks around the shop
// name and the lower-case title are deliberate: the expected pages show the name trimmed and the
// title in capitals.
PeriodPrint sample(int rows, const PeriodPrintLayout& layout) {
    PeriodPrint p;
    p.layout = layout;
    p.header = test::header({" Toko Air ", "Jl. Mawar", "0811"});
    p.title = "laporan uji";
    p.headLines = [](ColumnPrinter& c) { labelLine(c, "MULAI TANGGAL", 30, "18 July 2014"); };
    p.heads = {{5, "No."}, {12, "Kode"}, {20, "Nama"}};
    // A row carries two cells for three heads, because the number under "No." is added while
    // printing.
    for (int i = 1; i <= rows; ++i)
        p.rows << QStringList{QString("K%1").arg(i), "Barang"};
    // The rule is copied into the callback, so it stays valid after sample() returns, even if the
    // layout passed in was a temporary.
    p.closing = [rule = layout.rule](ColumnPrinter& c, int) {
        c.print(5, rule);
        c.print(5, "TOTAL");
        c.print(5, rule);
    };
    p.operatorName = "ADM";
    // A fixed clock keeps the foot line the same on every run: 20-07-2014 09:05.
    p.clock = [] { return QDateTime(QDate(2014, 7, 20), QTime(9, 5)); };
    return p;
}

// Both layouts are filled by position, so their values must follow the member order of
// PeriodPrintLayout. This one opens a page with two empty lines and asks for A4; kRunOn opens with
// one and does not.
const PeriodPrintLayout kOwnLines{7, true, QString(20, '_'), 60, 2, HeaderStyle::OwnLines, 2};
const PeriodPrintLayout kRunOn{6, false, QString(20, '-'), 60, 1, HeaderStyle::RunOn, 0};

// Works as a row count because sample() puts "Barang" into each row and into no other line.
int rowsOn(const QStringList& lines) { return test::linesWith(lines, "Barang"); }

}  // namespace

TEST(PeriodReportPrint, APageHoldsHeaderTitleHeadsRowsClosingAndFoot) {
    test::RecordedPrinter rec(200);
    ASSERT_TRUE(printPeriodReport(*rec.printer, sample(2, kOwnLines)));
    EXPECT_EQ(rec.surface->a4Requested(), true);
    const QString rule = test::at({{5, QString(20, '_')}});
    EXPECT_EQ(rec.lines(0), (QStringList{
        "", "",
        test::at({{5, "Toko Air"}}), test::at({{5, "Jl. Mawar"}}), test::at({{5, "0811"}}),
        "",
        test::at({{5, "LAPORAN UJI"}}),
        test::at({{5, "MULAI TANGGAL"}, {30, "18 July 2014"}}),
        rule,
        test::at({{5, "No."}, {12, "Kode"}, {20, "Nama"}}),
        rule,
        test::at({{6, "1"}, {12, "K1"}, {20, "Barang"}}),
        test::at({{6, "2"}, {12, "K2"}, {20, "Barang"}}),
        rule,
        test::at({{5, "TOTAL"}}),
        rule,
        test::at({{5, "Cetak: 20-07-2014 09:05  Oleh: ADM"}}),
        ""}));
}

// Without rows the call still succeeds but prints no page. A list that fills its last page
// exactly, such as 120 rows at 60 a page, must not start a third one.
TEST(PeriodReportPrint, PagesBreakAfterAFullPageAndNeverLeaveABlankOne) {
    struct Case {
        int rowsPerPage, rows;
        QList<int> perPage;
    } cases[] = {{60, 0, {}},        {60, 55, {55}},           {60, 60, {60}},     {60, 61, {60, 1}},
                 {60, 110, {60, 50}}, {60, 120, {60, 60}},     {80, 80, {80}},     {80, 81, {80, 1}},
                 {80, 130, {80, 50}}};
    for (const Case& c : cases) {
        PeriodPrintLayout layout = kOwnLines;
        layout.rowsPerPage = c.rowsPerPage;
        test::RecordedPrinter rec(400);
        ASSERT_TRUE(printPeriodReport(*rec.printer, sample(c.rows, layout))) << c.rows;
        // Stops here on a wrong page count, before the loop below asks for pages that were not
        // printed.
        ASSERT_EQ(rec.surface->pageCount(), c.perPage.size()) << c.rowsPerPage << "/" << c.rows;
        for (int p = 0; p < c.perPage.size(); ++p) {
            const QStringList lines = rec.lines(p);
            EXPECT_EQ(rowsOn(lines), c.perPage[p]) << c.rows << " page " << p;
            // Every page carries the full head, the closing lines and the foot.
            EXPECT_TRUE(lines.contains(test::at({{5, "LAPORAN UJI"}}))) << c.rows << " page " << p;
            EXPECT_TRUE(lines.contains(test::at({{5, "TOTAL"}}))) << c.rows << " page " << p;
            EXPECT_TRUE(lines.contains(test::at({{5, "Cetak: 20-07-2014 09:05  Oleh: ADM"}}))) << c.rows << " page " << p;
        }
        if (c.perPage.size() > 1) {  // the running numbers are list positions
            // With 60 rows a page, the second page must open its numbering at 61 beside K61;
            // numbering that restarted on each page would fail here.
            EXPECT_TRUE(rec.lines(1).contains(test::at({{6, QString::number(c.rowsPerPage + 1)}, {12, QString("K%1").arg(c.rowsPerPage + 1)},
                                                        {20, "Barang"}})));
        }
    }
}

TEST(PeriodReportPrint, HeaderLinesRunOnOrStandAloneAndAMissingRowLeavesThemOut) {
    struct Case {
        PeriodPrintLayout layout;
        bool headerRow;
        QStringList top;  // the lines before the title
    } cases[] = {
        // An empty value takes no line of its own when the lines run on, and no empty line follows.
        {kRunOn, true, {"", test::at({{5, "Toko Air"}}), test::at({{5, "0811"}})}},
        // Standing alone, the empty value leaves an empty line, and one empty line follows the three.
        {kOwnLines, true, {"", "", test::at({{5, "Toko Air"}}), "", test::at({{5, "0811"}}), ""}},
        {kOwnLines, false, {"", "", ""}},
    };
    for (const Case& c : cases) {
        PeriodPrint p = sample(1, c.layout);
        // The middle value is blanks only and must count as empty. A default HeaderLines stands
        // for the missing row.
        p.header = c.headerRow ? test::header({"Toko Air", "   ", "0811"}) : HeaderLines();
        test::RecordedPrinter rec(200);
        ASSERT_TRUE(printPeriodReport(*rec.printer, p));
        const QStringList lines = rec.lines(0);
        // indexOf gives -1 when the title is absent, and mid(0, -1) would then return the whole
        // page, so the next check has to come before the comparison.
        const int title = lines.indexOf(test::at({{5, "LAPORAN UJI"}}));
        ASSERT_GE(title, 0);
        EXPECT_EQ(lines.mid(0, title), c.top) << int(c.layout.headerStyle) << c.headerRow;
    }
    // With no blanks after it, the foot is the page's last line.
    test::RecordedPrinter rec(200);
    printPeriodReport(*rec.printer, sample(1, kRunOn));
    EXPECT_EQ(rec.lines(0).last(), test::at({{5, "Cetak: 20-07-2014 09:05  Oleh: ADM"}}));
    EXPECT_EQ(rec.surface->a4Requested(), false);
}

TEST(PeriodReportPrint, AReportMayPrintItsOwnFootLine) {
    // 61 rows at 60 a page force a second page, which shows that the foot callback gets page
    // numbers counted from 1.
    PeriodPrint p = sample(61, kOwnLines);
    p.foot = [](int page) { return QString("Halaman %1").arg(page); };
    test::RecordedPrinter rec(400);
    ASSERT_TRUE(printPeriodReport(*rec.printer, p));
    ASSERT_EQ(rec.surface->pageCount(), 2);
    EXPECT_TRUE(rec.lines(0).contains(test::at({{5, "Halaman 1"}})));
    EXPECT_TRUE(rec.lines(1).contains(test::at({{5, "Halaman 2"}})));
    // The report's own foot replaces the standard line instead of being added to it.
    EXPECT_FALSE(rec.lines(1).join("\n").contains("Cetak:"));
}

// The box text is matched without regard to case or outer blanks. "SEMUA" adds nothing to the
// title, while a text that is none of the three choices, or an empty one, gives an empty title.
TEST(PeriodReportCells, CashCreditTitlesAndWholeNumbers) {
    struct Title {
        const char* box;
        const char* title;
    } titles[] = {{"SEMUA", "LAPORAN X"}, {" semua ", "LAPORAN X"}, {"tunai", "LAPORAN X TUNAI"},
                  {" Kredit", "LAPORAN X KREDIT"}, {"1 Minggu", ""}, {"", ""}};
    for (const Title& t : titles)
        EXPECT_EQ(cashCreditTitle("LAPORAN X", t.box), t.title) << t.box;
    // Halves go to the even neighbour: 12500.5 becomes 12500 but 12501.5 becomes 12502. Unreadable
    // text shows 0, whereas a null or empty value keeps its cell empty.
    struct Whole {
        QVariant stored;
        const char* cell;
    } wholes[] = {{"12500.5", "12500"}, {"12501.5", "12502"}, {"-2.5", "-2"}, {"abc", "0"}, {" 15000", "15000"},
                  {QVariant(), ""},     {"", ""}};
    for (const Whole& w : wholes)
        EXPECT_EQ(wholeCell(w.stored), w.cell) << w.stored.toString().toStdString();
    // Grouped totals follow the same rule for halves: 1234567.5 rises to the even 1,234,568 and
    // 3822.5 falls to the even 3,822.
    EXPECT_EQ(groupedTotal(1234567.5), "1,234,568");
    EXPECT_EQ(groupedTotal(3822.5), "3,822");
    // The day may arrive as stored text or as a date value; both give the same cell, without the
    // time.
    EXPECT_EQ(dayCell(QVariant("2014-07-09 00:00:00")), "09-07-2014");
    EXPECT_EQ(dayCell(QDateTime(QDate(2014, 7, 9), QTime(10, 0))), "09-07-2014");
    EXPECT_EQ(dayCell(QVariant()), "");
}
