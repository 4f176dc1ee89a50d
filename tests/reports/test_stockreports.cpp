// The expiry and stock-per-supplier reports on both engines: their boxes as tables of cases, the
// cells and totals, the chosen supplier's labels; both printouts on the recording back end with their
// page breaks.
#include "reports/expiryreport.h"
#include "reports/chosenparty.h"
#include "reports/supplierstockreport.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/testdb.h"

#include <algorithm>

using namespace tk;
using namespace tk::reports;
using tk::test::seedRow;

namespace {

// Gives the report tests ten goods and two suppliers on each engine. Each goods row stands for one
// edge of the filters or totals, so a changed row or quantity shifts the expected lists and sums
// in several case tables at once.
class StockReportsTest : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // The seeding below dereferences db, so it must stop here when the base class could not
        // provide a database.
        if (!db)
            return;
        // The dates are set against the period 18 July to 1 August 2014 that the expiry test asks
        // for. G7 at 09:00 on the first day is listed, but G3 at 10:00 on the last day is not: the
        // period ends at midnight at the start of its last day.
        good("G1", "2014-07-18 00:00:00", "OBAT", "S1", "12.5");   // the first day
        good("G2", "2014-08-01 00:00:00", "OBAT", "S2", "3");      // the last day
        good("G3", "2014-08-01 10:00:00", "OBAT", "S2", "1");      // later on the last day
        good("G4", nullptr, "OBAT", "S1", "1");                    // no expiry date
        // The quantity is text that is no number. The reports still list the goods and count it as
        // 0, so S1's goods in the period total 12.5 + 0.
        good("G5", "2014-07-20 00:00:00", "SUSU", "S1", "abc");
        good("G6", "2014-07-17 23:00:00", "OBAT", "S1", "1");      // before the first day
        good("G7", "2014-07-18 09:00:00", "OBAT", "S2", nullptr);  // later on the first day; no stock stored
        good("G8", "2014-07-19 00:00:00", "SUSU", "", "2");        // an empty supplier code
        good("G9", "2014-07-19 00:00:00", "SUSU", nullptr, "4");   // no supplier code stored
        good("GX", nullptr, "SUSU", "S9", "5");                    // a code that no supplier has
        // The blanks around the name and address are there to be trimmed by chosenParty, and the
        // absent telephone has to come out as an empty text.
        seedRow(*db, "MASTERSUPLIER", {{"Kode", "S1"}, {"Nama", " Sumber Satu "}, {"Alamat", "Jl. B "}});
        seedRow(*db, "MASTERSUPLIER", {{"Kode", "S2"}, {"Nama", "Dua"}, {"Alamat", "Jl. C"}, {"Telpon", "0813"}});
    }
    // A null argument leaves its column out of the insert, which is not the same as passing "": G8
    // gets an empty supplier code and G9 none, and the empty supplier box finds G8 alone. Every
    // row has the supplier name "Sup", so a filter that looked at the name would show up at once.
    void good(const char* kode, const char* expired, const char* kategori, const char* suplier, const char* jumlah) {
        ColumnValues v = {{"Kode", kode}, {"Nama", QString("Nama ") + kode}, {"Kategori", kategori}, {"Satuan", "pcs"},
                          {"SuplierNama", "Sup"}};
        if (expired)
            v.append(qMakePair(QString("Expired"), QVariant(expired)));
        if (suplier)
            v.append(qMakePair(QString("SuplierKode"), QVariant(suplier)));
        if (jumlah)
            v.append(qMakePair(QString("Jumlah"), QVariant(jumlah)));
        seedRow(*db, "MASTERBARANG", v);
    }
    // Works for both report types because each has rows whose first value is the goods code. The
    // codes are sorted, so the case tables check which goods are listed and not their order; an
    // empty report gives "".
    template <class Report>
    static QString kodes(const Report& r) {
        QStringList out;
        for (const auto& row : r.rows)
            out << row.values[0];
        out.sort();
        return out.join(' ');
    }
};
TK_BOTH_ENGINES(StockReportsTest);

}  // namespace

// Checks both boxes against one fixed period. The word SEMUA lifts a filter whatever its case or
// surrounding blanks, while other text must match the whole code or category.
TEST_P(StockReportsTest, ExpiryListsThePeriodByCategoryAndSupplierCode) {
    struct Case {
        const char* kategori;
        const char* suplier;
        const char* listed;
        const char* total;
    } cases[] = {
        {"SEMUA", "SEMUA", "G1 G2 G5 G7 G8 G9", "22"},  // 12.5 + 3 + 0 + 0 + 2 + 4 = 21.5, half to even
        {" semua ", "Semua", "G1 G2 G5 G7 G8 G9", "22"},
        {" OBAT ", "SEMUA", "G1 G2 G7", "16"},
        {"SEMUA", "S1", "G1 G5", "12"},      // 12.5, half to even
        {"OBAT", "S2", "G2 G7", "3"},
        {"OB", "SEMUA", "", "0"},       // a part-typed box lists nothing
        {"SEMUA", "Sup", "", "0"},      // the supplier box is the code, not the name
        {"SEMUA", "", "G8", "2"},       // an empty box asks for an empty code
    };
    for (const Case& c : cases) {
        const ExpiryReport r = expiryReport(*db, QDate(2014, 7, 18), QDate(2014, 8, 1), c.kategori, c.suplier);
        EXPECT_EQ(kodes(r), QString(c.listed)) << c.kategori << "/" << c.suplier;
        // The total is rounded to a whole number after adding: OBAT gives 12.5 + 3 + 0 = 15.5,
        // shown as 16. Of these cases only the 12.5 of S1, shown as 12, tells half to even from
        // half up.
        EXPECT_EQ(r.totalText(), QString(c.total)) << c.kategori << "/" << c.suplier;
    }
    // With both ends on 18 July the midnight row G1 still counts, and G6, an hour before that day,
    // does not. Exactly one row is left, so rows[0] is known without relying on the sort order.
    const ExpiryReport g1 = expiryReport(*db, QDate(2014, 7, 18), QDate(2014, 7, 18), "SEMUA", "S1");
    ASSERT_EQ(g1.rows.size(), 1);
    // The argument of cells is the row number put in front of the values. The date loses its time
    // of day, and the quantity keeps its decimals although the total is rounded.
    EXPECT_EQ(g1.rows[0].cells(1), (QStringList{"1", "G1", "Nama G1", "OBAT", "S1", "Sup", "18-Jul-2014", "12.5", "pcs"}));
    // A period whose end lies before its start gives an empty list; the two dates are not swapped.
    EXPECT_TRUE(expiryReport(*db, QDate(2014, 8, 1), QDate(2014, 7, 18), "SEMUA", "SEMUA").rows.isEmpty());
}

// This report has no period and no category, so the undated G4 and GX and the out-of-period G3 and
// G6 are listed too.
TEST_P(StockReportsTest, StockPerSupplierListsTheCodesGoodsAndShowsTheSupplier) {
    struct Case {
        const char* box;
        const char* listed;
        const char* total;
    } cases[] = {
        {"SEMUA", "G1 G2 G3 G4 G5 G6 G7 G8 G9 GX", "30"},  // goods without a supplier code too; 29.5
        {" Semua ", "G1 G2 G3 G4 G5 G6 G7 G8 G9 GX", "30"},
        {"", "G8", "2"},                   // as the window opens: the goods stored with an empty code
        {" S1 ", "G1 G4 G5 G6", "14"},      // 12.5 + 1 + 0 + 1 = 14.5, half to even
        {"S9", "GX", "5"},                  // no such supplier, its goods all the same
        {"S", "", ""},                      // a part-typed code: nothing, and no total
    };
    for (const Case& c : cases) {
        const SupplierStock r = supplierStock(*db, c.box);
        EXPECT_EQ(kodes(r), QString(c.listed)) << c.box;
        // Without rows this total is an empty text, whereas the expiry report shows "0" for an
        // empty list.
        EXPECT_EQ(r.totalText(), QString(c.total)) << c.box;
    }
    // GX is the only goods row of S9. Its 5 is part of the SEMUA sum of 29.5, so this update has
    // to come after the table above.
    db->exec("UPDATE \"MASTERBARANG\" SET \"Jumlah\" = 'nol' WHERE \"SuplierKode\" = 'S9'");
    EXPECT_EQ(supplierStock(*db, "S9").totalText(), "0");  // rows that all read 0 total 0, not empty
    const SupplierStock s2 = supplierStock(*db, "S2");
    // S2 has three goods, G2, G3 and G7, and their order is not assumed: the expected code, name
    // and stock are built from whichever row comes first. The assertion guards the access to
    // rows[0].
    ASSERT_FALSE(s2.rows.isEmpty());
    EXPECT_EQ(s2.rows[0].cells(1).mid(0, 2), (QStringList{"1", s2.rows[0].values[0]}));
    EXPECT_EQ(s2.rows[0].values.mid(1), (QStringList{"Nama " + s2.rows[0].values[0], "OBAT",
                                                     s2.rows[0].values[3], "pcs"}));

    // Pairs a supplier box with the four labels expected for it. A found code is shown without the
    // blanks typed around it, and a box that names no supplier keeps its text with the other three
    // labels empty.
    struct Party {
        const char* box;
        ChosenParty shown;
    } parties[] = {
        {" S1 ", {"S1", "Sumber Satu", "Jl. B", ""}},  // trimmed; a missing telephone is empty
        {"S2", {"S2", "Dua", "Jl. C", "0813"}},
        {" Semua ", {" Semua ", "", "", ""}},           // the box's text as typed
        {"S9", {"S9", "", "", ""}},
        {"", {"", "", "", ""}},
    };
    for (const Party& p : parties) {
        const ChosenParty c = chosenParty(*db, "MASTERSUPLIER", p.box);
        // Comparing the four fields as one list makes a failure print the whole block at once.
        EXPECT_EQ(QStringList({c.kode, c.nama, c.alamat, c.telpon}),
                  QStringList({p.shown.kode, p.shown.nama, p.shown.alamat, p.shown.telpon}))
            << p.box;
    }
}

// ---------------------------------------------------------------------------------------------
// Printouts

namespace {

// A fixed moment handed to the snapshots as their clock; with the real time the "Cetak" line would
// differ on every run.
QDateTime printedAt() { return QDateTime(QDate(2014, 7, 18), QTime(14, 5)); }

// Builds a printable list without a database. The total and the period are plain texts unrelated
// to the rows, so finding them on paper shows that printing takes them as given and does not work
// them out. The rows carry no number, since the printout adds it, and 0 rows gives an empty list.
ExpirySnapshot expiry(int rows) {
    ExpirySnapshot s;
    s.header = test::header({" Toko Air ", "Jl. Mawar", "0811"});
    s.title = "Laporan Barang Expired";
    s.tgl1 = "19 July 2011";
    s.tgl2 = "18 July 2014";
    s.total = "1,235";
    for (int i = 1; i <= rows; ++i)
        s.rows << QStringList{QString("K%1").arg(i), "Nama yang panjangnya lebih dari 25", "KATEGORIPANJANG", "SUP0123456789",
                              "Sumber Air Jaya", "18-Jul-2014", "12", "pcs"};
    s.operatorName = "ADM";
    s.clock = printedAt;
    return s;
}

// The telephone is left unset so that its label prints without a value, and the code keeps its
// leading blank. The name, category and unit are longer than their columns: 40, 25 and 16
// characters are cut to 36, 20 and 10.
SupplierStockSnapshot supplierSnapshot(int rows) {
    SupplierStockSnapshot s;
    s.header = test::header({" Toko Air ", "", "0811"});
    s.title = "Laporan Stok Per Suplier";
    s.suplierKode = " S1";
    s.nama = "Sumber";
    s.alamat = "Jl. B";
    for (int i = 1; i <= rows; ++i)
        s.rows << QStringList{QString("K%1").arg(i), QString(40, 'n'), QString(25, 'k'), "12.5", "botol besar kaca"};
    s.operatorName = "ADM";
    s.clock = printedAt;
    return s;
}

// Counts the lines that contain the text, not its occurrences: a line holding it twice counts
// once.
int count(const QStringList& lines, const QString& part) {
    return int(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(part); }));
}

}  // namespace

// A page takes 60 rows. 61 rows must open a second page for the last one, and 120 must fill two
// pages without starting an empty third.
TEST(StockReportsPrint, ExpiryPagesCarryTheFullHeadingAndClosingBlock) {
    struct Case {
        int rows;
        QList<int> perPage;
    } cases[] = {{60, {60}}, {61, {60, 1}}, {120, {60, 60}}, {49, {49}}};
    for (const Case& c : cases) {
        test::RecordedPrinter rec(200);
        ASSERT_TRUE(printExpiryReport(*rec.printer, expiry(c.rows))) << c.rows;
        // Stops the test on a wrong page count, because the loop below reads the pages by index.
        ASSERT_EQ(rec.surface->pageCount(), c.perPage.size()) << c.rows;
        for (int p = 0; p < c.perPage.size(); ++p) {
            const QStringList lines = rec.lines(p);
            // The date in this spelling appears in the rows alone; the period is written "18 July
            // 2014" and the print stamp "18-07-2014", so the count equals the rows on the page.
            EXPECT_EQ(count(lines, "18-Jul-2014"), c.perPage[p]) << c.rows << " page " << p;
            EXPECT_EQ(count(lines, "LAPORAN BARANG EXPIRED"), 1) << c.rows << " page " << p;
            // Every page's closing block has the whole list's period and total.
            EXPECT_TRUE(lines.contains(test::at({{5, "S/D TANGGAL"}, {30, "18 July 2014"}, {100, "Total Jumlah"},
                                                 {120, "1,235"}})))
                << c.rows << " page " << p;
            EXPECT_EQ(lines.last(), test::at({{5, "Cetak: 18-07-2014 14:05  Oleh: ADM"}})) << c.rows << " page " << p;
        }
    }
    test::RecordedPrinter rec(200);
    // With 61 rows the second page holds a single row, so the whole page can be compared line by
    // line, including the repeated heading and the running number.
    printExpiryReport(*rec.printer, expiry(61));
    EXPECT_FALSE(rec.surface->a4Requested());  // the paper stays as the printer has it
    const QString rule(175, '-');
    const QStringList second = rec.lines(1);
    EXPECT_EQ(second, (QStringList{
        "", "",
        test::at({{5, "Toko Air"}}), test::at({{5, "Jl. Mawar"}}), test::at({{5, "0811"}}),
        test::at({{5, "LAPORAN BARANG EXPIRED"}}),
        test::at({{5, rule}}),
        test::at({{5, "No."}, {15, "Kode"}, {35, "Nama"}, {65, "Kategori"}, {80, "SuplierKode"}, {95, "SuplierNama"},
                  {110, "Expired"}, {130, "Jumlah"}, {140, "Satuan"}}),
        test::at({{5, rule}}),
        // The row number runs on; name, category and the supplier's code and name are cut.
        test::at({{6, "61"}, {15, "K61"}, {35, "Nama yang panjangnya lebi"}, {65, "KATEGORI"}, {80, "SUP0123456"},
                  {95, "Sumber Air"}, {110, "18-Jul-2014"}, {130, "12"}, {140, "pcs"}}),
        test::at({{5, rule}}),
        test::at({{5, "MULAI TANGGAL"}, {30, "19 July 2011"}}),
        test::at({{5, "S/D TANGGAL"}, {30, "18 July 2014"}, {100, "Total Jumlah"}, {120, "1,235"}}),
        test::at({{5, rule}}),
        test::at({{5, "Cetak: 18-07-2014 14:05  Oleh: ADM"}}),
    }));
    // Empty header values: an empty first or second value takes no line of its own, an empty third one
    // leaves a blank line; no 'Header' row leaves three blank lines.
    struct Header {
        QStringList values;
        QStringList top;
    } headers[] = {
        {{"", "Jl. Mawar", ""}, {"", "", test::at({{5, "Jl. Mawar"}}), "", test::at({{5, "LAPORAN BARANG EXPIRED"}})}},
        {{"Toko", "", "0811"}, {"", "", test::at({{5, "Toko"}}), test::at({{5, "0811"}}),
                               test::at({{5, "LAPORAN BARANG EXPIRED"}})}},
    };
    // Only the top of the page is compared, down to the title. Where the title lands shows whether
    // an empty header value took up a line.
    for (const Header& h : headers) {
        ExpirySnapshot s = expiry(1);
        s.header = test::header(h.values);
        test::RecordedPrinter one(200);
        printExpiryReport(*one.printer, s);
        EXPECT_EQ(one.lines(0).mid(0, h.top.size()), h.top) << h.values.join('|').toStdString();
    }
    ExpirySnapshot bare = expiry(1);
    bare.header = HeaderLines();
    test::RecordedPrinter none(200);
    printExpiryReport(*none.printer, bare);
    EXPECT_EQ(none.lines(0).mid(0, 4), (QStringList{"", "", "", test::at({{5, "LAPORAN BARANG EXPIRED"}})}));
    // An empty list prints nothing at all.
    test::RecordedPrinter empty(200);
    // True here means that nothing failed, not that paper came out: the print job is not even
    // begun.
    EXPECT_TRUE(printExpiryReport(*empty.printer, expiry(0)));
    EXPECT_FALSE(empty.surface->begun());
}

// Here a page takes 80 rows, and the supplier block is repeated on each page along with the column
// headings.
TEST(StockReportsPrint, SupplierStockPagesOfEightyWithTheSupplierBlock) {
    struct Case {
        int rows;
        QList<int> perPage;
    } cases[] = {{80, {80}}, {81, {80, 1}}, {160, {80, 80}}, {49, {49}}};
    for (const Case& c : cases) {
        test::RecordedPrinter rec(200);
        ASSERT_TRUE(printSupplierStock(*rec.printer, supplierSnapshot(c.rows))) << c.rows;
        ASSERT_EQ(rec.surface->pageCount(), c.perPage.size()) << c.rows;
        for (int p = 0; p < c.perPage.size(); ++p) {
            const QStringList lines = rec.lines(p);
            EXPECT_EQ(count(lines, "botol besa"), c.perPage[p]) << c.rows << " page " << p;
            EXPECT_EQ(count(lines, "Kode Suplier"), 1) << c.rows << " page " << p;
            // The stamp is counted and not looked up as the last line, because on this report a
            // blank line follows it.
            EXPECT_EQ(count(lines, "Cetak: 18-07-2014 14:05  Oleh: ADM"), 1) << c.rows << " page " << p;
        }
    }
    test::RecordedPrinter rec(200);
    printSupplierStock(*rec.printer, supplierSnapshot(81));
    // Unlike the expiry report, this one asks the printer for A4.
    EXPECT_TRUE(rec.surface->a4Requested());
    const QString rule(107, '_');
    EXPECT_EQ(rec.lines(1), (QStringList{
        "", "",
        test::at({{5, "Toko Air"}}), "", test::at({{5, "0811"}}),  // an empty value still takes its line
        "",
        test::at({{5, "LAPORAN STOK PER SUPLIER"}}),
        test::at({{5, "Kode Suplier"}, {24, ":"}, {26, " S1"}}),  // the box's text, as typed
        test::at({{5, "Nama Suplier"}, {24, ":"}, {26, "Sumber"}}),
        test::at({{5, "Alamat Suplier"}, {24, ":"}, {26, "Jl. B"}}),
        test::at({{5, "Telp. Suplier"}, {24, ":"}}),
        test::at({{5, rule}}),
        test::at({{5, "No."}, {15, "Kode"}, {40, "Nama"}, {80, "Kategori"}, {110, "Stok"}, {125, "Satuan"}}),
        test::at({{5, rule}}),
        test::at({{6, "81"}, {15, "K81"}, {40, QString(36, 'n')}, {80, QString(20, 'k')}, {110, "12.5"},
                  {125, "botol besa"}}),
        test::at({{5, rule}}),
        test::at({{5, "Cetak: 18-07-2014 14:05  Oleh: ADM"}}),
        "",
    }));
    SupplierStockSnapshot bare = supplierSnapshot(1);
    bare.header = HeaderLines();
    test::RecordedPrinter none(200);
    printSupplierStock(*none.printer, bare);
    // Without header values their three lines disappear altogether. The two blank lines at the top
    // and the one before the title remain.
    EXPECT_EQ(none.lines(0).mid(0, 4), (QStringList{"", "", "", test::at({{5, "LAPORAN STOK PER SUPLIER"}})}));
    test::RecordedPrinter empty(200);
    EXPECT_TRUE(printSupplierStock(*empty.printer, supplierSnapshot(0)));
    EXPECT_FALSE(empty.surface->begun());
}
