// The purchase reports and the price-change report on both engines: the period bounds bound as dates,
// the cash / credit, operator, supplier and kind boxes as tables of cases, the totals, titles and
// cells, the supplier panel, the export without a header row, and the printouts on the recording back
// end with their page breaks.
#include "db/catalogue.h"
#include "io/spreadsheetreader.h"
#include "reports/pricechangereport.h"
#include "reports/purchasereport.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/testdb.h"

#include <QTemporaryDir>

#include <algorithm>

using namespace tk;
using namespace tk::reports;
using tk::test::seedRow;

namespace {

// Seeds nine one-letter purchases and one supplier for the tests on both engines. Under the
// default period, 18 to 19 July 2014, both bounds count as midnight: G at 15:00 on the 18th is
// inside, while F at 23:59 on the 17th and E at 10:00 on the 19th fall outside. That leaves
// ABCDGHI as the unfiltered list.
class PurchaseReportsTest : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // The base set-up can leave db null, and seeding dereferences it, so the fixture stops
        // here.
        if (!db)
            return;
        // The amounts decide the expected totals: 1000 + 2500.5 + 0 + 300 + 10 + 5 + 7 = 3822.5
        // for the seven purchases in the period. Changing one amount, or adding a purchase inside
        // the period, shifts several rows of the case table below.
        purchase("A", "2014-07-18 00:00:00", "TUNAI", "S1", "Sumber Jaya", "1000", "admin");
        purchase("B", "2014-07-18 00:00:00", "1 Minggu", "S1", "Sumber Jaya", "2500.5", "kasir");
        purchase("C", "2014-07-19 00:00:00", "Custom", "S2", "Ab", "abc", "admin");
        purchase("D", "2014-07-19 00:00:00", "TUNAI", nullptr, nullptr, "300", "kasir");  // no supplier at all
        purchase("E", "2014-07-19 10:00:00", "TUNAI", "S1", "Sumber Jaya", "99", "admin");  // after the last midnight
        purchase("F", "2014-07-17 23:59:00", "TUNAI", "S1", "Sumber Jaya", "98", "admin");  // the day before
        purchase("G", "2014-07-18 15:00:00", "2 Minggu", "S2", "Ab", "10", "admin");        // later on the first day
        purchase("H", "2014-07-18 00:00:00", nullptr, "S2", "Ab", "5", "admin");            // no terms at all
        purchase("I", "2014-07-18 00:00:00", "TUNAI", "", "", "7", "kasir");                 // an empty supplier code
        // S1 alone gets a supplier record. The blanks around its name and address are there for
        // the supplier panel to trim.
        seedRow(*db, "MASTERSUPLIER", {{"Kode", "S1"}, {"Nama", " Sumber Jaya "}, {"Alamat", " Jl. A "}, {"Telpon", "0812"}});
    }
    void purchase(const char* faktur, const char* tanggal, const char* terms, const char* kode, const char* nama,
                  const char* grand, const char* op) {
        // The due date repeats the purchase date, so a listed row shows the same day in both date
        // cells.
        ColumnValues v = {{"Faktur", faktur}, {"Tanggal", tanggal}, {"JatuhTempo", tanggal}, {"GrandTotal", grand}, {"Operator", op}};
        if (terms)
            v.append(qMakePair(QString("TunaiKredit"), QVariant(terms)));
        if (kode)
            v.append(qMakePair(QString("SuplierKode"), QVariant(kode)));
        if (nama)
            v.append(qMakePair(QString("SuplierNama"), QVariant(nama)));
        seedRow(*db, "PembelianGlobal", v);
    }
    // Without a supplier argument the filter stays nullopt and every supplier passes. An empty
    // QString is a real choice, which asks for the purchases that have no supplier.
    PurchaseReport report(const char* terms, const char* op, std::optional<QString> supplier = std::nullopt,
                          QDate from = QDate(2014, 7, 18), QDate to = QDate(2014, 7, 19)) {
        PurchaseReportFilter f;
        f.from = from;
        f.to = to;
        f.tunaiKredit = terms;
        f.operatorName = op;
        f.suplierKode = supplier;
        return purchaseReport(*db, f);
    }
    // Joins the invoice letters into one string, so a case can state its whole expected list as a
    // word such as "ABCDGHI". Expected strings must therefore be in alphabetical order.
    static QString fakturs(const QVector<ReportRow>& rows) {
        QStringList out;
        for (const ReportRow& r : rows)
            out << r.values[0];
        std::sort(out.begin(), out.end());  // the purchase reports keep the database's order
        return out.join("");
    }
};
TK_BOTH_ENGINES(PurchaseReportsTest);

}  // namespace

// Runs each combination of boxes through the same report and compares both the set of invoices and
// the total. KREDIT takes B, C and G, whose terms are "1 Minggu", "Custom" and "2 Minggu"; H has
// no terms, so it shows under SEMUA but under neither TUNAI nor KREDIT.
TEST_P(PurchaseReportsTest, ThePeriodAndTheBoxesNarrowThePurchases) {
    struct Case {
        const char* terms;
        const char* op;
        std::optional<QString> supplier;
        const char* listed;
        // The total is empty when nothing is listed, but "0" when the listed amounts add up to
        // nothing, as with C alone, whose amount is "abc". Halves go to the even neighbour in both
        // directions: kasir's 2500.5 + 300 + 7 = 2807.5 gives 2,808, and S1's 3500.5 gives 3,500.
        const char* total;
    } cases[] = {
        {"SEMUA", "SEMUA", std::nullopt, "ABCDGHI", "3,822"},  // 3822.5: "abc" counts 0, the half goes to even
        {"tunai ", " Semua ", std::nullopt, "ADI", "1,307"},
        {"KREDIT", "SEMUA", std::nullopt, "BCG", "2,510"},       // every term; a purchase without one is no credit
        {"Custom", "SEMUA", std::nullopt, "C", "0"},              // any other word: exactly that word
        {"SEMUA", "kasir", std::nullopt, "BDI", "2,808"},
        {"Kredit", "kasir", std::nullopt, "B", "2,500"},
        {"SEMUA", "nobody", std::nullopt, "", ""},
        {"SEMUA", "SEMUA", QString("S1"), "AB", "3,500"},
        {"SEMUA", "SEMUA", QString(" s1 "), "AB", "3,500"},
        {"SEMUA", "SEMUA", QString(""), "DI", "307"},            // the purchases saved without a supplier
        {"SEMUA", "SEMUA", QString(" semua"), "ABCDGHI", "3,822"},
        {"KREDIT", "SEMUA", QString("S2"), "CG", "10"},
        {"SEMUA", "SEMUA", QString("S9"), "", ""},
    };
    for (const Case& c : cases) {
        const PurchaseReport r = report(c.terms, c.op, c.supplier);
        // The failure message shows a missing supplier filter as "-", which keeps it apart from
        // the empty supplier code.
        EXPECT_EQ(fakturs(r.rows), c.listed) << c.terms << "/" << c.op << "/" << c.supplier.value_or("-").toStdString();
        EXPECT_EQ(r.totalText(), c.total) << c.terms << "/" << c.op;
    }
    // A period whose start lies after its end lists nothing; the bounds are not swapped.
    EXPECT_TRUE(report("SEMUA", "SEMUA", std::nullopt, QDate(2014, 7, 19), QDate(2014, 7, 18)).rows.isEmpty());
    const PurchaseReport b = report("SEMUA", "kasir");
    // B is searched for by its invoice letter because the report promises no row order, so a fixed
    // index could hit another purchase.
    const auto row = std::find_if(b.rows.begin(), b.rows.end(), [](const ReportRow& r) { return r.values[0] == "B"; });
    // Must be an assertion that stops the test, since the next check dereferences the iterator.
    ASSERT_NE(row, b.rows.end());
    // The dates are reformatted to day-month-year, but the amount stays as stored: 2500.5 is
    // rounded only in the total.
    EXPECT_EQ(row->values, (QStringList{"B", "18-07-2014", "1 Minggu", "18-07-2014", "S1", "Sumber Jaya", "2500.5", "kasir"}));
}

// The title functions ignore case and outer blanks in the box. They know just SEMUA, TUNAI and
// KREDIT: "Custom" gets an empty title although the report itself accepts it as a filter.
TEST_P(PurchaseReportsTest, TitlesAndTheSupplierPanel) {
    struct Title {
        const char* box;
        const char* purchases;
        const char* perSupplier;
    } titles[] = {{" semua", "LAPORAN PEMBELIAN", "LAPORAN PEMBELIAN PERSUPLIER"},
                  {"tunai", "LAPORAN PEMBELIAN TUNAI", "LAPORAN PEMBELIAN PERSUPLIER TUNAI"},
                  {"KREDIT", "LAPORAN PEMBELIAN KREDIT", "LAPORAN PEMBELIAN PERSUPLIER KREDIT"},
                  {"Custom", "", ""}};
    for (const Title& t : titles) {
        EXPECT_EQ(purchaseReportTitle(t.box), t.purchases) << t.box;
        EXPECT_EQ(supplierPurchaseReportTitle(t.box), t.perSupplier) << t.box;
    }
    struct Panel {
        const char* box;
        QStringList shown;
    } panels[] = {{" s1 ", {"S1", "Sumber Jaya", "Jl. A", "0812"}},
                  {" SEMUA", {" SEMUA", "", "", ""}},  // no supplier bears that code: the box's text as it stands
                  {"", {"", "", "", ""}},
                  {"S9 ", {"S9 ", "", "", ""}}};
    for (const Panel& p : panels) {
        // " s1 " finds the record S1 and shows the stored code with trimmed details. Without a
        // match the code field keeps the box's text, blanks included, and the other three stay
        // empty.
        const SupplierDetails d = supplierDetails(*db, p.box);
        EXPECT_EQ((QStringList{d.kode, d.nama, d.alamat, d.telpon}), p.shown) << p.box;
    }
}

namespace {

// Builds the print input by hand, without a database. Odd rows belong to S1 and even rows to S2,
// so a page shows both a supplier name that gets cut and one that is short enough to print whole.
PurchaseReportSnapshot purchaseSnapshot(int n) {
    PurchaseReportSnapshot s;
    s.header = test::header({"Toko Air", "Jl. Mawar", "0811"});
    s.title = "LAPORAN PEMBELIAN";
    s.tgl1 = "18 July 2014";
    s.tgl2 = "19 July 2014";
    s.operatorFilter = "SEMUA";
    s.supplier = {"S1", "Sumber Jaya", "Jl. A", "0812"};
    for (int i = 1; i <= n; ++i)
        s.rows << QStringList{QString("F%1").arg(i), "18-07-2014", "TUNAI", "18-07-2014", i % 2 ? "S1" : "S2",
                              i % 2 ? "Sumber Jaya" : "Ab", "1500", "admin"};
    // 61 rows of 1500 make 91500, so this fixed text matches the rows only for n = 61, the count
    // both page-break tests use.
    s.total = "91,500";
    s.operatorName = "ADM";
    // A fixed clock makes the "Cetak:" line predictable; with the real time the closing lines
    // could not be compared.
    s.clock = [] { return QDateTime(QDate(2014, 7, 20), QTime(9, 5)); };
    return s;
}

// Counts purchase rows by their date text. This works because the period is written "18 July 2014"
// and the print stamp reads 20-07-2014, so no heading or closing line matches. A row holds the
// date twice but is one line.
int rowsOn(const QStringList& lines) { return test::linesWith(lines, "18-07-2014"); }

}  // namespace

// With 60 rows to a page, 61 purchases are the smallest list that forces a second page, and the
// single row left over shows that a nearly empty page gets the full heading and closing too.
TEST(PurchaseReportPrint, EveryPageClosesWithThePeriodTheWholeTotalAndTheOperator) {
    test::RecordedPrinter rec(400);
    ASSERT_TRUE(printPurchaseReport(*rec.printer, purchaseSnapshot(61)));
    ASSERT_EQ(rec.surface->pageCount(), 2);
    EXPECT_EQ(rec.surface->a4Requested(), false);
    const QString rule = test::at({{5, QString(119, '_')}});
    // The same block is expected on both pages, so the total is that of the whole list and not a
    // subtotal of the page.
    const QStringList closing = {
        rule,
        test::at({{5, "MULAI TANGGAL"}, {30, "18 July 2014"}}),
        test::at({{5, "S/D TANGGAL"}, {30, "19 July 2014"}, {95, "Total GrandTotal"}, {120, "91,500"}}),
        test::at({{5, "Operator"}, {30, "SEMUA"}}),
        rule,
        test::at({{5, "Cetak: 20-07-2014 09:05  Oleh: ADM"}}),
        ""};
    const QStringList page1 = rec.lines(0);
    const QStringList page2 = rec.lines(1);
    EXPECT_EQ(rowsOn(page1), 60);
    EXPECT_EQ(rowsOn(page2), 1);
    // The heading takes eleven lines: three blank, three for the shop, one blank, the title, a
    // rule, the column names and a rule. The first purchase is therefore at index 11.
    EXPECT_EQ(page1.mid(0, 11), (QStringList{
        "", "", "",
        test::at({{5, "Toko Air"}}), test::at({{5, "Jl. Mawar"}}), test::at({{5, "0811"}}),
        "",
        test::at({{5, "LAPORAN PEMBELIAN"}}),
        rule,
        test::at({{5, "No."}, {15, "Faktur"}, {35, "Tanggal"}, {55, "Tunai/Kredit"}, {75, "Jth. Tempo"}, {95, "Suplier"},
                  {125, "GrandTotal"}, {145, "Operator"}}),
        rule}));
    // The supplier cell joins the code and the first four letters of the name: S1 and "Sumber
    // Jaya" give "S1/Sumb". The row number starts one column to the right of its "No." heading.
    EXPECT_EQ(page1[11], test::at({{6, "1"}, {15, "F1"}, {35, "18-07-2014"}, {55, "TUNAI"}, {75, "18-07-2014"},
                                   {95, "S1/Sumb"}, {125, "1500"}, {145, "admin"}}));
    EXPECT_EQ(page1[12], test::at({{6, "2"}, {15, "F2"}, {35, "18-07-2014"}, {55, "TUNAI"}, {75, "18-07-2014"},
                                   {95, "S2/Ab"}, {125, "1500"}, {145, "admin"}}));  // a short name prints whole
    EXPECT_EQ(page1.mid(page1.size() - closing.size()), closing);
    // Numbering runs on across pages, so the first row of page two is 61, not 1.
    EXPECT_EQ(page2[11], test::at({{6, "61"}, {15, "F61"}, {35, "18-07-2014"}, {55, "TUNAI"}, {75, "18-07-2014"},
                                   {95, "S1/Sumb"}, {125, "1500"}, {145, "admin"}}));
    // Eleven heading lines and one row come before index 12, so the closing follows the last row
    // directly, with no padding to the foot of the page.
    EXPECT_EQ(page2.mid(12), closing);
    // An empty list prints no page.
    test::RecordedPrinter none;
    // Nothing to print still counts as success: the call returns true although the surface was
    // never begun.
    EXPECT_TRUE(printPurchaseReport(*none.printer, purchaseSnapshot(0)));
    EXPECT_FALSE(none.surface->begun());
}

// Uses the same 61 rows as the test above but the other layout: the period and supplier move into
// the heading, the closing carries the record count, and A4 is requested.
TEST(PurchaseReportPrint, PerSupplierPagesCarryTheSupplierAndTheWholeCount) {
    PurchaseReportSnapshot s = purchaseSnapshot(61);
    s.title = "LAPORAN PEMBELIAN PERSUPLIER";
    s.supplier.kode = " s1";  // the box's text as it stands
    test::RecordedPrinter rec(400);
    ASSERT_TRUE(printSupplierPurchaseReport(*rec.printer, s));
    ASSERT_EQ(rec.surface->pageCount(), 2);
    EXPECT_EQ(rec.surface->a4Requested(), true);
    const QString rule = test::at({{5, QString(119, '_')}});
    const QString hyphens(39, '-');
    // Both pages show the full count of 61 and the full total, although the second page holds a
    // single row.
    const QStringList closing = {
        rule,
        test::at({{5, "Total GrandTotal" + hyphens + "61 record" + hyphens}, {125, "91,500"}}),
        rule,
        test::at({{5, "Cetak: 20-07-2014 09:05  Oleh: ADM"}}),
        ""};
    for (int p = 0; p < 2; ++p) {
        const QStringList lines = rec.lines(p);
        // Fifteen heading lines, the same on each page: two blank, three for the shop, a blank,
        // the title, five for the period and supplier, then the column names between two rules.
        EXPECT_EQ(lines.mid(0, 15), (QStringList{
            "", "",
            test::at({{5, "Toko Air"}}), test::at({{5, "Jl. Mawar"}}), test::at({{5, "0811"}}),
            "",
            test::at({{5, "LAPORAN PEMBELIAN PERSUPLIER"}}),
            test::at({{5, "Periode"}, {24, ":"}, {26, "18 July 2014 - 19 July 2014"}}),
            test::at({{5, "Kode Suplier"}, {24, ":"}, {26, " s1"}}),
            test::at({{5, "Nama Suplier"}, {24, ":"}, {26, "Sumber Jaya"}}),
            test::at({{5, "Alamat Suplier"}, {24, ":"}, {26, "Jl. A"}}),
            test::at({{5, "Telp. Suplier"}, {24, ":"}, {26, "0812"}}),
            rule,
            test::at({{5, "No."}, {15, "Faktur"}, {35, "Tanggal"}, {55, "Tunai/Kredit"}, {75, "Jth. Tempo"}, {95, "Suplier"},
                      {125, "GrandTotal"}, {145, "Operator"}}),
            rule}))
            << p;
        EXPECT_EQ(lines.mid(lines.size() - closing.size()), closing) << p;
        EXPECT_EQ(rowsOn(lines), p == 0 ? 60 : 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Price changes

namespace {

// Inherits the purchase fixture, so the purchases are seeded here as well. They do not disturb
// these tests, which read the price changes from PerubahanHarga.
class PriceChangeTest : public PurchaseReportsTest {
protected:
    void SetUp() override {
        PurchaseReportsTest::SetUp();
        // The check is needed again: the early return in the parent's SetUp leaves only that
        // function, and control comes back here with db still null.
        if (!db)
            return;
        // P3 goes in first and P1 has the later date, so neither insertion order nor date order
        // gives P1P2P3. Getting that order shows the report sorts by invoice number.
        change("P3", "2014-07-18 00:00:00", "NAIK", "12500.5", "12501.5", "abc", nullptr);
        change("P1", "2014-07-19 00:00:00", "TURUN", "2000", "1500", "2500", "2000");
        change("P2", "2014-07-18 00:00:00", "TETAP", "100", "100", "150", "150");
        change("P0", "2014-07-20 00:00:00", "NAIK", "1", "2", "3", "4");  // after the period
    }
    // A null jualBaru leaves the new selling price out of the row. HargaJualLama2 is "9" in every
    // row; the listed cells do not show it, but the export must.
    void change(const char* faktur, const char* tanggal, const char* kind, const char* beliLama, const char* beliBaru,
                const char* jualLama, const char* jualBaru) {
        ColumnValues v = {{"Faktur", faktur},          {"Tanggal", tanggal},         {"Waktu", tanggal},
                          {"Kode", QString("K") + faktur}, {"Nama", "Sabun"},         {"NaikTurun", kind},
                          {"HargaBeliLama", beliLama}, {"HargaBeliBaru", beliBaru}, {"HargaJualLama", jualLama},
                          {"HargaJualLama2", "9"},     {"Operator", "admin"}};
        if (jualBaru)
            v.append(qMakePair(QString("HargaJualBaru"), QVariant(jualBaru)));
        seedRow(*db, "PerubahanHarga", v);
    }
    QVector<ReportRow> changes(const QString& kind) { return priceChangeReport(*db, QDate(2014, 7, 18), QDate(2014, 7, 19), kind); }
};
TK_BOTH_ENGINES(PriceChangeTest);

// Unlike fakturs() above it does not sort, because here the order of the rows is part of what is
// tested.
QString inOrder(const QVector<ReportRow>& rows) {
    QString out;
    for (const ReportRow& r : rows)
        out += r.values[0];
    return out;
}

}  // namespace

TEST_P(PriceChangeTest, KindsTitlesAndRoundedPrices) {
    struct Case {
        const char* kind;
        const char* listed;  // by invoice number
        const char* title;
    } cases[] = {
        {"SEMUA", "P1P2P3", "LAPORAN PERUBAHAN HARGA"},
        {" semua ", "P1P2P3", "LAPORAN PERUBAHAN HARGA"},
        {"TURUN", "P1", "LAPORAN HARGA TURUN"},
        {"naik", "P3", "LAPORAN HARGA NAIK"},
        {" NAIK", "", "LAPORAN HARGA NAIK"},  // the title trims the box, the filter takes it as it stands
        {"Tetap", "P2", "LAPORAN HARGA TETAP"},
        {"NAIK TURUN", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inOrder(changes(c.kind)), c.listed) << c.kind;
        EXPECT_EQ(priceChangeTitle(c.kind), c.title) << c.kind;
    }
    const QVector<ReportRow> naik = changes("NAIK");
    // Guards the index in the next check, which would run past the end of an empty list.
    ASSERT_EQ(naik.size(), 1);
    // 12500.5 and 12501.5 round to the even neighbours; a text without a number shows 0, a missing price nothing.
    EXPECT_EQ(naik[0].cells(1), (QStringList{"1", "P3", "18-07-2014", "KP3", "Sabun", "NAIK", "12500", "12502", "0", "", "admin"}));
    EXPECT_TRUE(priceChangeReport(*db, QDate(2014, 7, 19), QDate(2014, 7, 18), "SEMUA").isEmpty());
}

// Writes the sheet to a real file and reads it back, so the row count and the cells are checked as
// a reader of the spreadsheet gets them.
TEST_P(PriceChangeTest, TheExportHoldsEveryColumnAndNoHeaderRow) {
    const Sheet sheet = priceChangeSheet(*db, QDate(2014, 7, 18), QDate(2014, 7, 19), "SEMUA");
    ASSERT_EQ(sheet.rows.size(), 3);
    QTemporaryDir documents;
    const QString path = documents.filePath("PerubahanHarga.xlsx");
    writeSpreadsheet(path, sheet);
    const SheetCells cells = readSpreadsheet(path);
    ASSERT_EQ(cells.size(), 3);
    QStringList columns;
    // Column names come from the catalogue in table order, and the cells below are found through
    // them, so no position is written into the test.
    for (const ColumnDef& c : findTable("PerubahanHarga")->columns)
        columns << c.name;
    EXPECT_EQ(sheet.rows[0].size(), columns.size());  // every column of the table, the unlisted ones included
    auto cell = [&](int row, const QString& column) { return cells[row].value(columns.indexOf(column)).toString(); };
    // P1 is dated the 19th and still comes before P2 and P3 of the 18th: the export is ordered by
    // invoice number, like the report.
    EXPECT_EQ(cell(0, "Faktur"), "P1");  // the first row is the first change, not a header
    EXPECT_EQ(cell(0, "Tanggal"), "2014-07-19 00:00:00");
    // Row 2 is P3. The report shows this price as 12500, the export keeps the half.
    EXPECT_EQ(cell(2, "HargaBeliLama"), "12500.5");  // as stored
    EXPECT_EQ(cell(2, "HargaJualLama2"), "9");
    EXPECT_TRUE(cells[2].value(columns.indexOf("HargaJualBaru")).isNull());  // a missing price leaves its cell empty
    // One kind only.
    EXPECT_EQ(priceChangeSheet(*db, QDate(2014, 7, 18), QDate(2014, 7, 19), "TETAP").rows.size(), 1);
}

TEST(PriceChangePrint, SixtyChangesAPageWithThePeriodUnderEach) {
    PriceChangeSnapshot s;
    s.header = test::header({"Toko Air", "", "0811"});
    // Given in mixed case on purpose: the page below shows it in capitals.
    s.title = "Laporan Harga Naik";
    s.tgl1 = "18 June 2014";
    s.tgl2 = "18 July 2014";
    // 61 changes again leave exactly one row for page two, which is then compared whole, from its
    // blank top lines to the print stamp. Its closing holds the period but no total.
    for (int i = 1; i <= 61; ++i)
        s.rows << QStringList{QString("P%1").arg(i), "18-07-2014", "K1", "Sabun", "NAIK", "100", "120"};
    s.operatorName = "ADM";
    s.clock = [] { return QDateTime(QDate(2014, 7, 20), QTime(9, 5)); };
    test::RecordedPrinter rec(400);
    ASSERT_TRUE(printPriceChangeReport(*rec.printer, s));
    ASSERT_EQ(rec.surface->pageCount(), 2);
    const QString rule = test::at({{5, QString(200, '-')}});
    const QStringList page2 = rec.lines(1);
    EXPECT_EQ(page2, (QStringList{
        "", "",
        test::at({{5, "Toko Air"}}), test::at({{5, "0811"}}),  // the empty line runs on
        test::at({{5, "LAPORAN HARGA NAIK"}}),
        rule,
        test::at({{5, "No."}, {15, "Faktur"}, {50, "Tanggal"}, {67, "Kode"}, {87, "Nama"}, {130, "Naik/Turun"}, {145, "HPP Lama"},
                  {160, "HPP Baru"}}),
        rule,
        test::at({{6, "61"}, {15, "P61"}, {50, "18-07-2014"}, {67, "K1"}, {87, "Sabun"}, {130, "NAIK"}, {145, "100"}, {160, "120"}}),
        rule,
        test::at({{5, "MULAI TANGGAL"}, {30, "18 June 2014"}}),
        test::at({{5, "S/D TANGGAL"}, {30, "18 July 2014"}}),
        rule,
        test::at({{5, "Cetak: 20-07-2014 09:05  Oleh: ADM"}})}));
}
