// The sales-per-customer report on both engines: its boxes as a table of cases, the cells as stored,
// the seven totals, a sale header that carries the PPN and discount columns; and its seven printouts
// on the recording back end with their page breaks.
#include "reports/salespercustomer.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/testdb.h"

#include <algorithm>

using namespace tk;
using namespace tk::reports;
using tk::test::seedRow;

namespace {

// The fixture gives the tests of this suite one small table of sales in which every sale tells one
// rule of the report by its presence or absence. The sale numbers are single letters, so a list of
// sales can be written as one short text such as "ABCDG".
class SalesPerCustomerTest : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // The base class may leave db null, and sale() dereferences it; without this return the
        // seeding would run on a null pointer.
        if (!db)
            return;
        // The comma in the cost matters: the cell shows "2,500" as stored, but the number is read
        // only up to the comma, so A adds 2 to the total and the 700 of B brings it to 702.
        sale("A", "2014-07-18 00:00:00", "TUNAI", "P1", "2,500", "1000000");
        // The due date carries a time of day, which the cell then shows, while a date at midnight
        // shows the day alone.
        sale("B", "2014-07-18 00:00:00", "1 Minggu", "P1", "700", "234567.6", "2014-07-25 10:30:00");
        sale("C", "2014-07-19 00:00:00", "Custom", "O'Neil", "10", "20");
        sale("D", "2014-07-18 00:00:00", "TUNAI", "", "1", "2");         // no customer
        sale("E", "2014-07-19 10:00:00", "TUNAI", "P1", "1", "2");       // after midnight of the last day
        sale("F", "2014-07-17 00:00:00", "TUNAI", "P1", "1", "2");       // before the period
        // G covers what cannot be read or is missing: "abc" counts as 0 in the cost total, and
        // -1500 gives "-1,500" as the grand total of P2.
        sale("G", "2014-07-18 00:00:00", nullptr, "P2", "abc", "-1500");  // no terms stored
    }
    // Seeds one sale header. Laba is 300 for all of them, so a profit total is 300 times the
    // number of listed sales: 600 for the two of P1, 300 for the one of P2. Without jatuhTempo the
    // due date equals the sale date.
    void sale(const char* faktur, const char* tanggal, const char* terms, const char* pelanggan, const char* hpp,
              const char* grand, const char* jatuhTempo = nullptr) {
        ColumnValues v = {{"Faktur", faktur},   {"Tanggal", tanggal},       {"JatuhTempo", jatuhTempo ? jatuhTempo : tanggal},
                          {"HPP", hpp},         {"Laba", "300"},            {"GrandTotal", grand},
                          {"Operator", "admin"}, {"PelangganKode", pelanggan}};
        // Null terms leave the column out of the row instead of storing an empty text. The sale
        // then appears under "SEMUA" but under neither "tunai" nor "KREDIT", and empty terms do
        // not find it either.
        if (terms)
            v.append(qMakePair(QString("TunaiKredit"), QVariant(terms)));
        seedRow(*db, "PenjualanGlobal", v);
    }
    // Joins the sale numbers of the report and sorts the letters, so the comparison does not
    // depend on the row order. It works because a number is one letter; with longer ones the sort
    // would mix their characters. A sale listed twice would still show, as "AAB".
    static QString fakturs(const SalesPerCustomer& r) {
        QString out;
        for (const SalesPerCustomerRow& row : r.rows)
            out += row.values[0];
        std::sort(out.begin(), out.end());
        return out;
    }
    // Runs the report for 18 and 19 July. The last day counts up to its midnight: C, stored at
    // 00:00 on the 19th, is inside, and E at 10:00 the same day is not.
    SalesPerCustomer report(const QString& terms, const QString& customer) {
        return salesPerCustomer(*db, QDate(2014, 7, 18), QDate(2014, 7, 19), terms, customer);
    }
};
TK_BOTH_ENGINES(SalesPerCustomerTest);

}  // namespace

TEST_P(SalesPerCustomerTest, TheBoxesNarrowThePeriodsSales) {
    // One setting of the two boxes with the sales it must list, in alphabetical order, and the
    // title it must give. The title follows from the terms alone, which is why "1 Minggu" has an
    // empty title whether it finds B or, for P2, nothing.
    struct Case {
        const char* terms;
        const char* customer;
        const char* listed;
        const char* title;
    } cases[] = {
        {"SEMUA", "SEMUA", "ABCDG", "LAPORAN PENJUALAN PER-PELANGGAN"},  // both days, every customer, no customer too
        {"SEMUA", "", "D", "LAPORAN PENJUALAN PER-PELANGGAN"},           // the box as the window opens
        {" semua ", " Semua ", "ABCDG", "LAPORAN PENJUALAN PER-PELANGGAN"},
        {"tunai", "SEMUA", "AD", "LAPORAN PENJUALAN TUNAI PER-PELANGGAN"},
        {"KREDIT", "SEMUA", "BC", "LAPORAN PENJUALAN KREDIT PER-PELANGGAN"},  // a sale without terms is not credit
        {"Kredit", "P1", "B", "LAPORAN PENJUALAN KREDIT PER-PELANGGAN"},
        {"1 Minggu", "SEMUA", "B", ""},
        {"1 Minggu", "P2", "", ""},
        {"", "SEMUA", "", ""},                     // empty terms ask for empty terms
        {"SEMUA", " P1 ", "AB", "LAPORAN PENJUALAN PER-PELANGGAN"},
        {"SEMUA", "O'Neil", "C", "LAPORAN PENJUALAN PER-PELANGGAN"},  // an apostrophe is text like any other
        {"SEMUA", "P9", "", "LAPORAN PENJUALAN PER-PELANGGAN"},
    };
    // Report and title get the same terms text, so blanks and letter case have to be treated alike
    // by both: " semua " lists everything and also gives the general title. Credit means terms
    // that are stored and are not cash, here "1 Minggu" and "Custom".
    for (const Case& c : cases) {
        EXPECT_EQ(fakturs(report(c.terms, c.customer)), QString(c.listed)) << c.terms << "/" << c.customer;
        EXPECT_EQ(salesPerCustomerTitle(c.terms), QString(c.title)) << c.terms;
    }
    // A period that starts after it ends lists nothing, even with both boxes wide open.
    EXPECT_TRUE(salesPerCustomer(*db, QDate(2014, 7, 19), QDate(2014, 7, 18), "SEMUA", "SEMUA").rows.isEmpty());
}

TEST_P(SalesPerCustomerTest, CellsAsStoredAndTheSevenTotals) {
    // P1 has A and B in the period; E and F belong to the same customer but fall outside it.
    const SalesPerCustomer p1 = report("SEMUA", "P1");
    // This has to stop the test on failure, because the next lines index both rows.
    ASSERT_EQ(p1.rows.size(), 2);
    // A and B have the same date, so the test does not rely on which comes first and picks them by
    // their number.
    const SalesPerCustomerRow& a = p1.rows[0].values[0] == "A" ? p1.rows[0] : p1.rows[1];
    const SalesPerCustomerRow& b = p1.rows[0].values[0] == "A" ? p1.rows[1] : p1.rows[0];
    // The columns that no posting writes stay empty; the dates as the workstation writes them.
    EXPECT_EQ(a.cells(1), (QStringList{"1", "A", "7/18/2014", "TUNAI", "7/18/2014", "2,500", "", "300", "", "", "",
                                       "1000000", "admin"}));
    // Index 3 of values is the due date. In cells() the same column is one further on, because the
    // running number is put in front.
    EXPECT_EQ(b.values[3], "7/25/2014 10:30:00 AM");
    // 2,500 reads 2; 1000000 + 234567.6 shows 1,234,568; the empty columns total 0 while rows are listed.
    EXPECT_EQ(p1.totalTexts(), (QStringList{"702", "0", "600", "0", "0", "0", "1,234,568"}));
    // A text without a number adds 0; a negative sum keeps its sign.
    EXPECT_EQ(report("SEMUA", "P2").totalTexts(), (QStringList{"0", "0", "300", "0", "0", "0", "-1,500"}));
    // A list without rows gives seven empty texts, not zeros, so an empty report can be told from
    // one whose amounts add up to 0.
    EXPECT_EQ(report("SEMUA", "P9").totalTexts(), QStringList(7, QString()));
}

// The seeded sales have empty cells for these four amounts. Here the columns are added to the
// table first, and the report must then pick their values up by itself, in the cells as well as in
// the totals.
TEST_P(SalesPerCustomerTest, ASaleHeaderWithThePpnAndDiscountColumnsShowsThem) {
    for (const char* column : {"PPN", "DiskonItem", "DiskonFaktur", "BiayaResep"})
        db->exec(QString("ALTER TABLE \"PenjualanGlobal\" ADD \"%1\" VARCHAR(250)").arg(column));
    // Only A gets values; the other sales keep the new columns unset.
    db->exec("UPDATE \"PenjualanGlobal\" SET \"PPN\" = '110', \"DiskonItem\" = '5', \"DiskonFaktur\" = '7.5', "
             "\"BiayaResep\" = '1,000' WHERE \"Faktur\" = 'A'");
    // Cash sales of P1 leave A alone: B has credit terms, D has no customer, and E and F lie
    // outside the period.
    const SalesPerCustomer r = report("TUNAI", "P1");
    ASSERT_EQ(r.rows.size(), 1);
    // Seven values from index 4 are the amounts in the order HPP, PPN, Laba, DiskonItem,
    // DiskonFaktur, BiayaResep, GrandTotal, the same order as the totals. The cells keep the
    // stored text.
    EXPECT_EQ(r.rows[0].values.mid(4, 7), (QStringList{"2,500", "110", "300", "5", "7.5", "1,000", "1000000"}));
    // The totals read and round the texts: "2,500" gives 2, "1,000" gives 1, and 7.5 shows as 8,
    // while 1000000 gets its thousands separators.
    EXPECT_EQ(r.totalTexts(), (QStringList{"2", "110", "300", "5", "8", "1", "1,000,000"}));
}

// ---------------------------------------------------------------------------------------------
// Printouts

namespace {

// Builds the input of a printout without a database. The totals are fixed texts that do not follow
// from the rows, so a printed total proves that the printout copies it rather than adding up. The
// cells mix a fraction, an empty text, a word and a negative number to show how an amount is
// formatted.
SalesPerCustomerSnapshot snapshot(int rows) {
    SalesPerCustomerSnapshot s;
    s.header = test::header({" Toko Air ", "Jl. Mawar", "0811"});
    s.title = "Laporan Penjualan Per-Pelanggan";
    s.tgl1 = "18 July 2014";
    s.tgl2 = "19 July 2014";
    s.tunaiKredit = "SEMUA";
    s.pelangganKode = "P1";
    s.nama = "Budi";
    s.alamat = "Jl. A";
    s.telpon = "0812";
    for (int i = 1; i <= rows; ++i)
        s.rows << QStringList{QString("F%1").arg(i), "7/18/2014", "TUNAI", "7/18/2014", "1234567.6", "", "abc", "-1500",
                              "0", "5", "10"};
    s.totals = {"1,000", "0", "200", "-1,500", "0", "5", "10"};
    return s;
}

// Counts lines, not occurrences. A printed row has "7/18/2014" twice, as sale date and as due
// date, and must still count once; the period line spells the month out and does not match.
int count(const QStringList& lines, const QString& part) {
    return int(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(part); }));
}

}  // namespace

TEST(SalesPerCustomerPrint, PagesOfSixtyAndTheTotalsOnceAfterTheRows) {
    // The cases sit on the edges of the page break. A page takes 60 rows, and the totals follow on
    // the same page after 49 rows but go to a page of their own after 50. With 61 rows the second
    // page has one row, so the totals fit below it.
    struct Case {
        int rows;
        QList<int> perPage;  // rows on each page; -1: the page holds the totals alone, without a heading
    } cases[] = {{0, {-1}}, {49, {49}}, {50, {50, -1}}, {60, {60, -1}}, {61, {60, 1}}, {120, {60, 60, -1}}};
    for (const Case& c : cases) {
        // The full and the single-amount printout must break their pages in the same places, so
        // both run through the same cases.
        for (bool full : {true, false}) {
            test::RecordedPrinter rec(200);
            const SalesPerCustomerSnapshot s = snapshot(c.rows);
            // The Laba printout stands for the single-amount layouts here; the texts that differ
            // between the amounts are checked in the next test.
            ASSERT_TRUE(full ? printSalesPerCustomer(*rec.printer, s)
                             : printSalesPerCustomerAmount(*rec.printer, s, SalesAmount::Laba))
                << c.rows;
            // The loop below reads a page for every entry of perPage, so a wrong page count has to
            // end the test first.
            ASSERT_EQ(rec.surface->pageCount(), c.perPage.size()) << c.rows;
            // A text found once in the totals block of the layout. The comparison is
            // case-sensitive, so the "TOTAL LABA" in the title of the single-amount page is not
            // counted.
            const QString totals = full ? "Total HPP" : "Total---";
            for (int p = 0; p < c.perPage.size(); ++p) {
                const QStringList lines = rec.lines(p);
                const bool totalsOnly = c.perPage[p] == -1;
                EXPECT_EQ(count(lines, "7/18/2014"), totalsOnly ? 0 : c.perPage[p]) << c.rows << " page " << p;
                // The customer line stands for the whole heading: it is there once on a page with
                // rows and missing on a page that holds the totals alone.
                EXPECT_EQ(count(lines, "Kode Pelanggan"), totalsOnly ? 0 : 1) << c.rows << " page " << p;
                // The totals belong to the last page only; for 120 rows the first two pages have
                // none.
                EXPECT_EQ(count(lines, totals), p + 1 == c.perPage.size() ? 1 : 0) << c.rows << " page " << p;
                // The record count is the whole list's.
                if (p + 1 == c.perPage.size()) {
                    // The dashes on both sides tie the match to the whole number: "-1 record-"
                    // would not be found in "-61 record-".
                    EXPECT_EQ(count(lines, QString("-%1 record-").arg(c.rows)), 1) << c.rows;
                }
            }
        }
    }
}

// Compares a complete page, blank lines included, so a moved column or an extra line fails here.
// The other amounts are then checked by the four lines in which they differ.
TEST(SalesPerCustomerPrint, TheSingleAmountPrintoutLaysOutItsPage) {
    test::RecordedPrinter rec(200);
    ASSERT_TRUE(printSalesPerCustomerAmount(*rec.printer, snapshot(2), SalesAmount::Hpp));
    EXPECT_TRUE(rec.surface->a4Requested());
    const QString rule(119, '_');
    const QString dash(34, '-');
    // The snapshot's " Toko Air " comes out without its blanks, the title in capitals with the
    // amount's suffix, and 1234567.6 as "1,234,568". The total is the snapshot's "1,000", although
    // the two rows add up to far more.
    EXPECT_EQ(rec.lines(0), (QStringList{
        "", "", "",
        test::at({{5, "Toko Air"}}), test::at({{5, "Jl. Mawar"}}), test::at({{5, "0811"}}),
        "",
        test::at({{5, "LAPORAN PENJUALAN PER-PELANGGAN- TOTAL HPP"}}),
        test::at({{5, "Periode"}, {24, ":"}, {26, "18 July 2014 - 19 July 2014"}}),
        test::at({{5, "TunaiKredit"}, {24, ":"}, {26, "SEMUA"}}),
        test::at({{5, "Kode Pelanggan"}, {24, ":"}, {26, "P1"}}),
        test::at({{5, "Nama Pelanggan"}, {24, ":"}, {26, "Budi"}}),
        test::at({{5, "Alamat Pelanggan"}, {24, ":"}, {26, "Jl. A"}}),
        test::at({{5, "Telp. Pelanggan"}, {24, ":"}, {26, "0812"}}),
        test::at({{5, rule}}),
        test::at({{5, "No."}, {13, "Faktur"}, {37, "Tanggal"}, {53, "Tunai/Kredit"}, {70, "JatuhTempo"}, {90, "HPP"}}),
        test::at({{5, rule}}),
        test::at({{6, "1"}, {13, "F1"}, {37, "7/18/2014"}, {53, "TUNAI"}, {70, "7/18/2014"}, {90, "1,234,568"}}),
        test::at({{6, "2"}, {13, "F2"}, {37, "7/18/2014"}, {53, "TUNAI"}, {70, "7/18/2014"}, {90, "1,234,568"}}),
        test::at({{5, rule}}),
        "",
        test::at({{5, "Total" + dash + "2 record" + dash}, {90, "1,000"}}),
        test::at({{5, rule}}),
    }));
    // Each of the other amounts: its suffix, its head and its column, its own total.
    struct Case {
        // The amount picks four things at once: the suffix of the title, the head at column 90,
        // the cell below it and the entry of the totals. Laba shows that the last two are
        // independent, with a cell of 0 over a total of 200.
        SalesAmount amount;
        const char* suffix;
        const char* head;
        const char* cell;
        const char* total;
    } cases[] = {
        {SalesAmount::Ppn, "- TOTAL PPN", "PPN", "0", "0"},             // an empty cell prints 0
        {SalesAmount::Laba, "- TOTAL LABA", "Laba", "0", "200"},        // as does one without a number
        {SalesAmount::DiskonItem, "- TOTAL DISKON ITEM", "Disk Item", "-1,500", "-1,500"},
        {SalesAmount::DiskonFaktur, "- TOTAL DISKON FAKTUR", "DiskonFaktur", "0", "0"},
        {SalesAmount::BiayaResep, "- TOTAL BIAYA RESEP", "Biaya Resep", "5", "5"},
    };
    for (const Case& c : cases) {
        // A fresh snapshot and recorder for each amount keep the cleared title and the recorded
        // page from reaching the next case.
        SalesPerCustomerSnapshot s = snapshot(1);
        s.title.clear();  // an empty title leaves the bare suffix
        test::RecordedPrinter one(200);
        printSalesPerCustomerAmount(*one.printer, s, c.amount);
        const QStringList lines = one.lines(0);
        // The title is the eighth line: three blank ones, three header lines and another blank one
        // come before it.
        EXPECT_EQ(lines[7], test::at({{5, c.suffix}})) << c.suffix;
        EXPECT_TRUE(lines.contains(test::at({{5, "No."}, {13, "Faktur"}, {37, "Tanggal"}, {53, "Tunai/Kredit"},
                                             {70, "JatuhTempo"}, {90, c.head}})))
            << c.suffix;
        EXPECT_TRUE(lines.contains(test::at({{6, "1"}, {13, "F1"}, {37, "7/18/2014"}, {53, "TUNAI"}, {70, "7/18/2014"},
                                             {90, c.cell}})))
            << c.suffix;
        EXPECT_TRUE(lines.contains(test::at({{5, "Total" + dash + "1 record" + dash}, {90, c.total}}))) << c.suffix;
    }
}

TEST(SalesPerCustomerPrint, TheFullPrintoutHasEveryAmountAndSevenTotalLines) {
    SalesPerCustomerSnapshot s = snapshot(1);
    // Without the three header lines the title moves up from index 7 to index 4, and the indexes
    // used below follow from that.
    s.header = HeaderLines();  // no 'Header' row: no header lines at all
    s.pelangganKode = "SEMUA";
    s.nama = s.alamat = s.telpon = "";
    test::RecordedPrinter rec(200);
    ASSERT_TRUE(printSalesPerCustomer(*rec.printer, s));
    const QStringList lines = rec.lines(0);
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"", "", "", "", test::at({{5, "LAPORAN PENJUALAN PER-PELANGGAN"}})}));
    EXPECT_EQ(lines[7], test::at({{5, "Kode Pelanggan"}, {24, ":"}, {26, "SEMUA"}}));
    // An empty name keeps its label and colon, so the heading has the same number of lines with or
    // without a customer.
    EXPECT_EQ(lines[8], test::at({{5, "Nama Pelanggan"}, {24, ":"}}));
    // The seven amounts stand ten columns apart, from 90 to 150.
    EXPECT_EQ(lines[12], test::at({{5, "No."}, {13, "Faktur"}, {37, "Tanggal"}, {53, "Tunai/Kredit"}, {70, "JatuhTempo"},
                                   {90, "HPP"}, {100, "PPN"}, {110, "Laba"}, {120, "DiskItem"}, {130, "DiskF"},
                                   {140, "BiayaRsp"}, {150, "GrandT"}}));
    // The empty PPN and the "abc" of Laba both print 0, and the amounts are shown as whole
    // numbers.
    EXPECT_EQ(lines[14], test::at({{6, "1"}, {13, "F1"}, {37, "7/18/2014"}, {53, "TUNAI"}, {70, "7/18/2014"},
                                   {90, "1,234,568"}, {100, "0"}, {110, "0"}, {120, "-1,500"}, {130, "0"}, {140, "5"},
                                   {150, "10"}}));
    // The totals block: seven texts at 5, each with its label's caption at 90 (under the HPP column).
    QVector<QPair<int, QString>> block;
    // The flag stays set once the first totals text is met, so everything printed after it must be
    // in the expected list, up to the closing rule. The single items are compared because texts
    // overlap: "Total PPN" with its 77 dashes is 86 characters from column 5 and reaches column
    // 90, where the amount starts.
    bool inBlock = false;
    for (const RecordingSurface::Item& item : rec.surface->items()) {
        inBlock = inBlock || item.text.startsWith("Total HPP");
        if (inBlock)
            block.append({item.column, item.text});
    }
    EXPECT_EQ(block, (QVector<QPair<int, QString>>{
        {5, "Total HPP" + QString(34, '-') + "1 record" + QString(33, '-')}, {90, "1,000"},
        {5, "Total PPN" + QString(77, '-')}, {90, "0"},
        {5, "Total Laba" + QString(76, '-')}, {90, "200"},
        {5, "Total Disk Item" + QString(71, '-')}, {90, "-1,500"},
        {5, "Total Disk Faktur" + QString(69, '-')}, {90, "0"},
        {5, "Total Biaya Resep" + QString(68, '-')}, {90, "5"},
        {5, "Total GrandTotal" + QString(69, '-')}, {90, "10"},
        {5, QString(119, '_')},
    }));
    // An empty list: one page with the totals block alone, nothing at 90.
    SalesPerCustomerSnapshot none = snapshot(0);
    // Seven empty texts are what the report returns for a list without rows, so this is the real
    // input of an empty printout.
    none.totals = QStringList(7, QString());
    test::RecordedPrinter empty(200);
    ASSERT_TRUE(printSalesPerCustomerAmount(*empty.printer, none, SalesAmount::Ppn));
    // The page has two lines in all: the total line with "0 record" and the rule, without header,
    // title or column heads.
    EXPECT_EQ(empty.lines(0), (QStringList{test::at({{5, "Total" + QString(34, '-') + "0 record" + QString(34, '-')}}),
                                           test::at({{5, QString(119, '_')}})}));
}
