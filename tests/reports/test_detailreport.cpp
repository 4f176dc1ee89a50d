// The detailed sales report on both engines: a month of sales posted through the sale posting, listed
// line by line with their sales person and customer, narrowed by every box; and its printout on the
// recording back end: pages of 60 rows, the break after 50, the header lines and the foot.
#include "reports/detailreport.h"
#include "core/numbers.h"
#include "sales/saleposting.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/testdb.h"

#include <QRegularExpression>

using namespace tk;
using namespace tk::reports;
using tk::test::seedRow;

namespace {

// Posts five sales of two lines each and remembers their invoice numbers. The tests then name a
// sale by its place in that list, 0 to 4, whatever number the posting gave it.
class DetailReportTest : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // Both the seeding and the posting dereference db, so nothing may run without it.
        if (!db)
            return;
        // The five sales together take 15 of B01 and 12.5 of B02, well within the stock of 100
        // each.
        seedRow(*db, "MASTERBARANG", {{"Kode", "B01"}, {"Nama", "Sabun"}, {"Satuan", "pcs"}, {"HargaBeli", "1000"},
                                      {"HargaJual", "1500"}, {"Jumlah", "100"}});
        seedRow(*db, "MASTERBARANG", {{"Kode", "B02"}, {"Nama", "Gula"}, {"Satuan", "kg"}, {"HargaBeli", "12000"},
                                      {"HargaJual", "14000"}, {"Jumlah", "100"}});
        // A month of sales: day, terms, customer, sales person, doctor, operator.
        post(1, "TUNAI", {"P1", "Budi", "Jl. Mawar", "0812"}, {"S1", "Ani", "Jl. Melati", "0813"}, {}, "admin");
        // Terms other than TUNAI make this a credit sale. It is the one sale with a doctor, so the
        // doctor filter can match nothing else.
        post(5, "1 Minggu", {"P2", "Sari", "Jl. Kenanga", "0814"}, {"S1", "Ani", "Jl. Melati", "0813"}, {"D1", "dr. Tono", "", ""}, "kasir");
        post(12, "TUNAI", {"P2", "Sari", "Jl. Kenanga", "0814"}, {"S2", "Bayu", "", "0815"}, {}, "kasir");
        // A sale with no sales person, customer or doctor, to show that such a sale is still
        // listed and with what cells.
        post(30, "2 Minggu", {}, {}, {}, "admin");
        post(31, "TUNAI", {"P1", "Budi", "Jl. Mawar", "0812"}, {}, {}, "admin");  // the next month
    }
    // Goes through the real posting instead of seeding rows, so the report reads what a sale
    // actually leaves in the tables. The calculator gets the lines and the cash first; its totals
    // are then copied into the header, which must be complete before postSale.
    void post(int day, const QString& terms, const sales::SaleParty& pelanggan, const sales::SaleParty& salesPerson,
              const sales::SaleParty& dokter, const QString& op) {
        sales::Sale s;
        // Day 1 is 1 July, so day 31 gives 31 July, one day past the end that july() sets.
        s.header.tanggal = QDate(2014, 7, 1).addDays(day - 1);
        s.header.tunaiKredit = terms;
        s.header.nHari = "7";
        s.header.pelanggan = pelanggan;
        s.header.sales = salesPerson;
        s.header.dokter = dokter;
        s.lines = {sales::makeLine({"B01", "Sabun", "pcs", "", 1000, 1500}, 3, 0),
                   sales::makeLine({"B02", "Gula", "kg", "", 12000, 14000}, 2.5, 0)};
        sales::SaleCalculator calc;
        calc.setLines(s.lines);
        // A cash sale pays 100000, more than the 39500 of its lines (3 × 1500 + 2.5 × 14000); a
        // credit sale pays nothing now.
        calc.setTunai(isCash(terms) ? 100000 : 0);
        s.header.totals = calc.totals();
        s.header.tunai = calc.tunai();
        // The invoice number is known only once the sale is posted, so it is collected here; the
        // order of the calls in SetUp fixes each sale's place.
        fakturs << sales::postSale(*db, s, op, QDateTime(s.header.tanggal, QTime(9, 0))).faktur;
    }
    // The invoices listed, by their place in `fakturs` (one digit per line).
    QString listed(const sales::SaleListFilter& f) {
        // Each row adds one digit, so "0022" means both lines of the first sale followed by both
        // lines of the third. This reads clearly only while there are at most ten sales; an
        // invoice missing from fakturs would add "-1".
        QString out;
        for (const SalesReportRow& r : detailSalesReport(*db, f))
            out += QString::number(fakturs.indexOf(r.values[0]));
        return out;
    }
    // The period ends on 30 July and so leaves out the fifth sale. The other boxes keep their
    // defaults, which narrow nothing.
    static sales::SaleListFilter july() {
        sales::SaleListFilter f;
        f.from = QDate(2014, 7, 1);
        f.to = QDate(2014, 7, 30);
        return f;
    }
    QStringList fakturs;
};
TK_BOTH_ENGINES(DetailReportTest);

}  // namespace

TEST_P(DetailReportTest, ListsEverySoldLineWithItsPartiesUnderEveryBox) {
    const QVector<SalesReportRow> rows = detailSalesReport(*db, july());
    // Rows up to index 6 are read below, so a wrong count ends the test here.
    ASSERT_EQ(rows.size(), 8);  // two lines of each of the four sales of the month
    // The first sale's first line: the stored line, "  =>", then its sales person and customer.
    const QStringList first = rows[0].cells(1);
    EXPECT_EQ(first.mid(0, 2), (QStringList{"1", fakturs[0]}));
    EXPECT_EQ(first.mid(2, 3), (QStringList{"01-07-2014", "B01", "Sabun"}));
    EXPECT_EQ(first[5], "3");
    EXPECT_EQ(first[6], "pcs");
    // Price and total are compared as numbers, so the check does not hang on how many decimals the
    // stored text carries.
    EXPECT_EQ(leadingNumber(first[7]), 1500);
    EXPECT_EQ(leadingNumber(first[8]), 4500);
    // The sales person gives code, name and phone, without the address Jl. Melati, whereas the
    // customer gives all four values.
    EXPECT_EQ(first.mid(9), (QStringList{"  =>", "S1", "Ani", "0813", "P1", "Budi", "Jl. Mawar", "0812"}));
    // A sale without parties leaves their cells empty, the arrow stays.
    const QStringList bare = rows[6].cells(7);
    // Three sales of two lines fill indexes 0 to 5, so index 6, shown as number 7, is the first
    // line of the fourth sale.
    EXPECT_EQ(bare[1], fakturs[3]);
    EXPECT_EQ(bare.mid(9), (QStringList{"  =>", "", "", "", "", "", "", ""}));

    struct Case {
        const char* box;
        const char* text;
        const char* lines;  // the sales listed, one digit per line
    } cases[] = {
        {"", "", "00112233"},
        {"tunaiKredit", "TUNAI", "0022"},
        {"tunaiKredit", " tunai ", ""},  // compared as typed, blanks included
        {"tunaiKredit", "KREDIT", "1133"},
        {"tunaiKredit", "KRE", "1133"},  // any other text: the credit sales
        {"operatorName", "kasir", "1122"},
        {"operatorName", " SEMUA ", "00112233"},
        {"salesKode", "S1", "0011"},
        {"salesKode", "S2", "22"},
        {"pelangganKode", "P2", "1122"},
        {"pelangganKode", "P9", ""},
        {"dokterKode", "D1", "11"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh filter, so just one box is narrowed at a time and the
        // expected digits belong to that box.
        sales::SaleListFilter f = july();
        const QString box = c.box;
        // The empty box name of the first case matches none of these and leaves the filter as
        // july() made it.
        if (box == "tunaiKredit") f.tunaiKredit = c.text;
        if (box == "operatorName") f.operatorName = c.text;
        if (box == "salesKode") f.salesKode = c.text;
        if (box == "pelangganKode") f.pelangganKode = c.text;
        if (box == "dokterKode") f.dokterKode = c.text;
        EXPECT_EQ(listed(f), QString(c.lines)) << c.box << "=" << c.text;
    }

    // The period: both bounds included, a start after the end lists nothing.
    sales::SaleListFilter oneDay = july();
    // Start and end on the same date still cover that day, here the third sale on 12 July.
    oneDay.from = oneDay.to = QDate(2014, 7, 12);
    EXPECT_EQ(listed(oneDay), "22");
    sales::SaleListFilter reversed = july();
    std::swap(reversed.from, reversed.to);
    EXPECT_EQ(listed(reversed), "");
}

// Blanks and case are ignored here. A text that is none of the three known terms gives an empty
// title, although the list takes "KRE" as credit.
TEST(DetailReportTitle, FollowsTheTermsBox) {
    const QPair<const char*, const char*> cases[] = {{"SEMUA", "LAPORAN PENJUALAN DETAIL"},
                                                     {" semua ", "LAPORAN PENJUALAN DETAIL"},
                                                     {" Tunai ", "LAPORAN PENJUALAN DETAIL TUNAI"},
                                                     {"kredit", "LAPORAN PENJUALAN DETAIL KREDIT"},
                                                     {"KRE", ""}};
    for (const auto& [box, title] : cases)
        EXPECT_EQ(detailSalesReportTitle(box), QString(title)) << box;
}

// ---------------------------------------------------------------------------------------------
// Printout

namespace {

// The rows hold eight values without a number, which the printing adds. Customer P1 has all four
// values while the sales person and the doctor have only SEMUA, so the foot shows both a full and
// a mostly empty party.
DetailSalesSnapshot snapshot(int rows) {
    DetailSalesSnapshot s;
    s.header = test::header({" Toko Air ", "Jl. Mawar", "0811"});
    s.title = "Laporan Penjualan Detail Tunai";
    s.tgl1 = "01 July 2014";
    s.tgl2 = "31 July 2014";
    s.operatorFilter = "SEMUA";
    s.sales = {"SEMUA", "", "", ""};
    s.pelanggan = {"P1", "Budi", "Jl. Mawar", "0812"};
    s.dokter = {"SEMUA", "", "", ""};
    for (int i = 1; i <= rows; ++i)
        s.rows << QStringList{QString("F%1").arg(i), "01-07-2014", "B01", "Sabun", "3", "pcs", "1500", "4500"};
    s.operatorName = "ADM";
    s.clock = [] { return QDateTime(QDate(2014, 8, 1), QTime(14, 5)); };
    return s;
}

// Counts rows by their date text, which neither the period ("01 July 2014") nor the stamp
// (01-08-2014) contains.
int rowLines(const QStringList& lines) {
    return int(std::count_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("01-07-2014"); }));
}

}  // namespace

// The counts lie on both sides of 50 and of 60: 55 rows still share one page, 61 start a second
// one, and 120 fill two pages without opening an empty third.
TEST(DetailReportPrint, PagesOfSixtyRowsEachWithHeadAndFoot) {
    struct Case {
        int rows;
        QList<int> perPage;
    } cases[] = {{0, {}}, {49, {49}}, {55, {55}}, {60, {60}}, {61, {60, 1}}, {120, {60, 60}}, {121, {60, 60, 1}}};
    for (const Case& c : cases) {
        test::RecordedPrinter rec(400);
        ASSERT_TRUE(printDetailSalesReport(*rec.printer, snapshot(c.rows))) << c.rows;
        ASSERT_EQ(rec.surface->pageCount(), c.perPage.size()) << c.rows;
        for (int p = 0; p < c.perPage.size(); ++p) {
            const QStringList lines = rec.lines(p);
            EXPECT_EQ(rowLines(lines), c.perPage[p]) << c.rows << " page " << p;
            // Four blanks put a text at column 5, because columns count from 1.
            EXPECT_EQ(lines.count("    LAPORAN PENJUALAN DETAIL TUNAI"), 1) << c.rows << " page " << p;
            EXPECT_EQ(lines.count("    Cetak: 01-08-2014 14:05  Oleh: ADM"), 1) << c.rows << " page " << p;
        }
    }

    test::RecordedPrinter rec(400);
    // 61 is the smallest count that gives a second page, which then holds a single row between the
    // same head and foot.
    printDetailSalesReport(*rec.printer, snapshot(61));
    const QString rule(185, '-');
    const QStringList head = {
        "",
        "",
        test::at({{5, "Toko Air"}}),
        test::at({{5, "Jl. Mawar"}}),
        test::at({{5, "0811"}}),
        test::at({{5, "LAPORAN PENJUALAN DETAIL TUNAI"}}),
        test::at({{5, rule}}),
        test::at({{5, "No."}, {15, "Faktur"}, {37, "Tanggal"}, {55, "Kode"}, {75, "Nama"}, {120, "Jumlah"}, {130, "Satuan"},
                  {140, "HargaBersih"}, {155, "Total"}}),
        test::at({{5, rule}})};
    // The Operator line shows the operator the list was narrowed to, while "Oleh" names the one
    // who prints. A party's four values are joined with " - " even when empty, so SEMUA keeps its
    // three separators.
    const QStringList foot = {
        test::at({{5, rule}}),
        test::at({{5, "MULAI TANGGAL"}, {30, "01 July 2014"}}),
        test::at({{5, "S/D TANGGAL"}, {30, "31 July 2014"}}),
        test::at({{5, "Operator"}, {30, "SEMUA"}}),
        test::at({{5, "Sales"}, {30, "SEMUA -  -  - "}}),
        test::at({{5, "Pelanggan"}, {30, "P1 - Budi - Jl. Mawar - 0812"}}),
        test::at({{5, "Dokter"}, {30, "SEMUA -  -  - "}}),
        test::at({{5, rule}}),
        test::at({{5, "Cetak: 01-08-2014 14:05  Oleh: ADM"}})};
    for (int p = 0; p < 2; ++p) {
        const QStringList lines = rec.lines(p);
        EXPECT_EQ(lines.mid(0, head.size()), head) << p;
        // Taken from the end, because the foot stands after 60 rows on the first page and after
        // one on the second.
        EXPECT_EQ(lines.mid(lines.size() - foot.size()), foot) << p;
    }
    EXPECT_EQ(rec.lines(0)[head.size()], test::at({{6, "1"}, {15, "F1"}, {37, "01-07-2014"}, {55, "B01"}, {75, "Sabun"},
                                                   {120, "3"}, {130, "pcs"}, {140, "1500"}, {155, "4500"}}));
    EXPECT_TRUE(rec.lines(1)[head.size()].startsWith(test::at({{6, "61"}, {15, "F61"}})));  // the numbers run on
}

// An empty value between two filled ones is dropped and the next line moves up. When no value is
// left at all, or there is no header row, one empty line stands in its place, giving three above
// the title instead of two.
TEST(DetailReportPrint, EmptyHeaderValuesTakeNoLineAndALongNameWraps) {
    struct Case {
        QStringList header;  // empty: no 'Header' row
        QStringList top;     // the lines above the title, the title included
    } cases[] = {
        {{"A", "", "C"}, {"", "", test::at({{5, "A"}}), test::at({{5, "C"}}), test::at({{5, "TITEL"}})}},
        {{"", "", ""}, {"", "", "", test::at({{5, "TITEL"}})}},
        {{}, {"", "", "", test::at({{5, "TITEL"}})}},
    };
    for (const Case& c : cases) {
        DetailSalesSnapshot s = snapshot(1);
        s.header = c.header.isEmpty() ? HeaderLines() : test::header(c.header);
        s.title = "titel";
        test::RecordedPrinter rec(400);
        printDetailSalesReport(*rec.printer, s);
        EXPECT_EQ(rec.lines(0).mid(0, c.top.size()), c.top) << c.header.join("|").toStdString();
    }

    DetailSalesSnapshot s = snapshot(1);
    // The name starts at column 75, so 50 letters end at column 124 and cover the place of the
    // quantity at 120.
    s.rows[0][3] = QString(50, 'N');  // reaches past column 120
    test::RecordedPrinter rec(400);
    printDetailSalesReport(*rec.printer, s);
    const QStringList lines = rec.lines(0);
    // Finds the line that begins with the row number 1 and ends with the name, which shows that
    // nothing was printed after the name on that line.
    const int at = int(lines.indexOf(QRegularExpression("^ +1 .*N+$")));
    ASSERT_GE(at, 0);
    // The remaining cells move to the next line but keep their own columns.
    EXPECT_EQ(lines[at + 1], test::at({{120, "3"}, {130, "pcs"}, {140, "1500"}, {155, "4500"}}));
}
