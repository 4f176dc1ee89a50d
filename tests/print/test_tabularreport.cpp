// The tabular report on the recording back end: heads and rule on every page, rows shared out,
// the total row once under the last row, the closing lines on every page.
#include "print/tabularreport.h"
#include "support/recordedprinter.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {
// The total row and totals are fixed texts, so they agree only with sample(3), where 100 + 200 +
// 300 = 600.
TabularReport sample(int rows) {
    TabularReport r;
    r.ruleWidth = 10;
    r.header = {"PT AIR"};
    r.title = "LAPORAN";
    r.filters = {{"DARI", "01-03-2024"}};
    r.filterValueColumn = 10;
    r.columns = {{2, "No."}, {6, "Kode"}, {14, "Total"}};
    // Two cells for three columns: the report itself fills the "No." column with the running
    // number.
    for (int i = 1; i <= rows; ++i)
        r.rows.append({QString("K%1").arg(i), QString::number(i * 100)});
    r.totalRow = QStringList{"JUMLAH", "600"};
    r.totals = {"Total: 600"};
    r.rowsPerPage = 2;
    r.operatorName = "ADM";
    // A fixed clock keeps the "Cetak" line the same on every run.
    r.clock = [] { return QDateTime(QDate(2024, 3, 31), QTime(14, 5)); };
    return r;
}
}  // namespace

TEST(TabularReport, EveryPageRepeatsItsHeadAndCloseAndTheTotalRowEndsTheLastPage) {
    test::RecordedPrinter p;
    ASSERT_TRUE(printTabularReport(*p.printer, sample(3)));
    ASSERT_EQ(p.surface->pageCount(), 2);
    // The filter value starts at column 10: one blank, DARI in columns 2 to 5, four blanks.
    const QStringList head{"", " PT AIR", "", " LAPORAN", "", " DARI    01-03-2024", " __________",
                           " No. Kode    Total", " __________"};
    QStringList first = head;
    first << "  1  K1      100" << "  2  K2      200" << " __________" << " Total: 600" << " Cetak: 31-03-2024 14:05  Oleh: ADM";
    EXPECT_EQ(p.lines(0), first);
    QStringList last = head;
    // Numbering carries on from the previous page, and the total row's cells skip the number
    // column, so JUMLAH starts at column 6.
    last << "  3  K3      300" << "     JUMLAH  600" << " __________" << " Total: 600" << " Cetak: 31-03-2024 14:05  Oleh: ADM";
    EXPECT_EQ(p.lines(1), last);
}

TEST(TabularReport, AnEmptyReportPrintsNothingUnlessAskedAndUnnumberedColumnsTakeEveryCell) {
    test::RecordedPrinter nothing;
    // Having no rows counts as success, even though the device is never begun.
    EXPECT_TRUE(printTabularReport(*nothing.printer, sample(0)));
    EXPECT_FALSE(nothing.surface->begun());

    test::RecordedPrinter heads;
    TabularReport r = sample(0);
    r.printWhenEmpty = true;
    r.totalRow.reset();
    // Without numbering the first cell goes to the first column: B1 at 2, Sabun at 8.
    r.numbered = false;
    r.columns = {{2, "Kode"}, {8, "Nama"}};
    r.rows = {{"B1", "Sabun"}};
    EXPECT_TRUE(printTabularReport(*heads.printer, r));
    EXPECT_TRUE(heads.lines(0).contains(" B1    Sabun"));

    test::RecordedPrinter empty;
    // printWhenEmpty is still set, so the column heads alone make one page.
    r.rows.clear();
    EXPECT_TRUE(printTabularReport(*empty.printer, r));
    EXPECT_EQ(empty.surface->pageCount(), 1);
    EXPECT_TRUE(empty.lines(0).contains(" Kode  Nama"));
}
