// The stock in/out report on both engines: the period's bounds, the three boxes as a table of cases, the
// cells and totals, the goods labels; its three printouts with their page breaks on the recording back end.
#include "reports/stockmovements.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/testdb.h"

using namespace tk;
using namespace tk::reports;
using tk::test::seedRow;

namespace {

// The movements seeded here cover both directions, two operators and three goods codes. The goods
// table matches them only in part: K1 is in both, K2 and K9 have movements but no goods row, and
// K3 has a goods row but no movement.
class StockMovementsTest : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // move() and seedRow() need a database, so the seeding is skipped when the base class has
        // none.
        if (!db)
            return;
        // The fraction stays visible in the cell, "1.25", but the total of this movement alone
        // shows "1".
        move("B1", "2014-07-18 00:00:00", "K1", "Masuk", "ADM", "1.25", "0", "Pembelian");
        // The direction is stored in capitals here and mixed in B1; a filter on either spelling
        // has to find both.
        move("B2", "2014-07-18 00:00:00", "K2", "MASUK", "Kasir", "2", "0", "Pembelian");
        move("J1", "2014-07-19 00:00:00", "K1", "Keluar", "Kasir", "0", "3", "Penjualan");
        move("J2", "2014-07-19 10:30:00", "K1", "Keluar", "Kasir", "0", "5", "Penjualan");  // after the last midnight
        move("J0", "2014-07-17 23:59:00", "K1", "Keluar", "ADM", "0", "7", "Penjualan");    // the day before
        // A quantity that is no number adds 0 to the total, and the movement is listed all the
        // same.
        move("X1", "2014-07-18 08:00:00", "K9", "Masuk", "ADM", "abc", "0", "StokOpname");   // no such goods
        // The blanks around name and category are there to be trimmed by goodsLabels().
        seedRow(*db, "MASTERBARANG", {{"Kode", "K1"}, {"Nama", " Air Galon "}, {"Kategori", "Minuman "}});
        seedRow(*db, "MASTERBARANG", {{"Kode", "K3"}, {"Nama", "Tutup"}, {"Kategori", "Lain"}});
    }
    // Seeds one movement. Its own goods name, "Nama K1", differs from the "Air Galon" of the goods
    // table, so the cells show which of the two the report uses. The old stock "10.50" is there to
    // lose its last zero.
    void move(const char* faktur, const char* tanggal, const char* kode, const char* status, const char* op,
              const char* masuk, const char* keluar, const char* note) {
        seedRow(*db, "KeluarMasuk", {{"Faktur", faktur}, {"Tanggal", tanggal}, {"Kode", kode}, {"Nama", QString("Nama ") + kode},
                                     {"StokLama", "10.50"}, {"Masuk", masuk}, {"Keluar", keluar}, {"StokBaru", "12"},
                                     {"Operator", op}, {"Status", status}, {"Keterangan", note}});
    }
    // Returns a list, not a joined text, because these numbers have two characters. It is sorted,
    // so the checks do not depend on the row order, and the expected lists must be in alphabetical
    // order.
    QStringList fakturs(const StockMovements& m) {
        QStringList out;
        for (const StockMovementRow& r : m.rows)
            out << r.values[0];
        out.sort();
        return out;
    }
};
TK_BOTH_ENGINES(StockMovementsTest);

}  // namespace

TEST_P(StockMovementsTest, DirectionOperatorAndGoodsNarrowThePeriod) {
    // Three boxes that narrow the period together, the sorted list they leave, and both totals. A
    // total is "0" when rows are listed without a quantity in that direction, and empty when no
    // row is listed.
    struct Case {
        const char* direction;
        const char* op;
        const char* kode;
        QStringList listed;
        const char* masuk;
        const char* keluar;
    } cases[] = {
        {"SEMUA", "SEMUA", "SEMUA", {"B1", "B2", "J1", "X1"}, "3", "3"},
        {" semua ", "Semua", "semua", {"B1", "B2", "J1", "X1"}, "3", "3"},
        {"MASUK", "SEMUA", "SEMUA", {"B1", "B2", "X1"}, "3", "0"},  // 1.25 + 2 + 0: the half goes to the even 3
        {"KELUAR", "SEMUA", "SEMUA", {"J1"}, "0", "3"},
        {"MAS", "SEMUA", "SEMUA", {}, "", ""},                      // no such direction: nothing, empty totals
        {"SEMUA", " Kasir ", "SEMUA", {"B2", "J1"}, "2", "3"},
        {"SEMUA", "SEMUA", "K1", {"B1", "J1"}, "1", "3"},
        {"SEMUA", "SEMUA", "K9", {"X1"}, "0", "0"},                 // listed though no goods has the code
        {"SEMUA", "SEMUA", "", {}, "", ""},                         // an empty box is a text like any other
        {"masuk", "ADM", "K1", {"B1"}, "1", "0"},
    };
    // The filter starts afresh in each round. J2 and J0 turn up in no case: one lies after the
    // midnight of the last day, the other before the first.
    for (const Case& c : cases) {
        StockMovementFilter f;
        f.from = QDate(2014, 7, 18);
        f.to = QDate(2014, 7, 19);
        f.keluarMasuk = c.direction;
        f.operatorName = c.op;
        f.barangKode = c.kode;
        const StockMovements m = stockMovements(*db, f);
        EXPECT_EQ(fakturs(m), c.listed) << c.direction << "/" << c.op << "/" << c.kode;
        // Totals are whole numbers: B1 and B2 bring in 1.25 + 2 = 3.25, shown as "3", and X1 adds
        // nothing to it.
        EXPECT_EQ(m.masukText(), QString(c.masuk)) << c.direction << "/" << c.op << "/" << c.kode;
        EXPECT_EQ(m.keluarText(), QString(c.keluar)) << c.direction << "/" << c.op << "/" << c.kode;
    }
    // Direction and operator keep their defaults, which must not shut B1 out.
    StockMovementFilter b1;
    b1.from = b1.to = QDate(2014, 7, 18);
    b1.barangKode = "K1";
    const StockMovements one = stockMovements(*db, b1);
    // The next check reads rows[0], so it needs exactly this one row.
    ASSERT_EQ(one.rows.size(), 1);
    // The cells hold the quantities unrounded with surplus zeros dropped, 10.50 as "10.5", and the
    // name stored with the movement. The running number passed in comes first.
    EXPECT_EQ(one.rows[0].cells(1), (QStringList{"1", "B1", "18-07-2014", "K1", "Nama K1", "10.5", "1.25", "0", "12", "ADM",
                                                 "Masuk", "Pembelian"}));
    StockMovementFilter backwards;
    // A start after the end gives an empty list.
    backwards.from = QDate(2014, 7, 19);
    backwards.to = QDate(2014, 7, 18);
    EXPECT_TRUE(stockMovements(*db, backwards).rows.isEmpty());
}

TEST_P(StockMovementsTest, GoodsLabelsTitlesAndGroupedTotals) {
    // The code is trimmed before the search, and the trimmed code is what comes back together with
    // the labels.
    const GoodsLabels k1 = goodsLabels(*db, " K1 ");
    EXPECT_EQ(QStringList({k1.kode, k1.nama, k1.kategori}), QStringList({"K1", "Air Galon", "Minuman"}));
    // The word for all goods has no labels, not even a code, so the labels beside the box stay
    // empty.
    const GoodsLabels all = goodsLabels(*db, "SEMUA");
    EXPECT_EQ(QStringList({all.kode, all.nama, all.kategori}), QStringList({"", "", ""}));
    EXPECT_EQ(goodsLabels(*db, "K3").nama, "Tutup");  // goods without movements still show

    // Title and layout are chosen from the same direction text, so both must ignore blanks and
    // letter case. A text that is no direction, such as "KEL", gives an empty title and the layout
    // Other.
    struct Title {
        const char* direction;
        const char* title;
        StockPrint print;
    } titles[] = {{"SEMUA", "LAPORAN BARANG KELUAR-MASUK", StockPrint::All},
                  {" masuk ", "LAPORAN BARANG MASUK", StockPrint::In},
                  {"KELUAR", "LAPORAN BARANG KELUAR", StockPrint::Out},
                  {"KEL", "", StockPrint::Other}};
    for (const Title& t : titles) {
        EXPECT_EQ(stockMovementTitle(t.direction), QString(t.title)) << t.direction;
        EXPECT_EQ(stockPrintFor(t.direction), t.print) << t.direction;
    }

    // Two more movements on a day the seeded ones do not touch, so that a total above 999 can be
    // checked: 1000 + 234 must show with its separator.
    move("B5", "2014-07-20 00:00:00", "K1", "Masuk", "ADM", "1000", "0", "Pembelian");
    move("B6", "2014-07-20 00:00:00", "K1", "Masuk", "ADM", "234", "0", "Pembelian");
    StockMovementFilter f;
    f.from = f.to = QDate(2014, 7, 20);
    EXPECT_EQ(stockMovements(*db, f).masukText(), "1,234");
}

// ---------------------------------------------------------------------------------------------
// Printouts

namespace {

// A snapshot for n rows with texts longer than their columns: a name of 27 characters, a new stock
// of 12 and a note of 15, to show where each layout cuts. Name and category of the goods stay
// unset, as with "SEMUA" in the goods box.
StockMovementSnapshot snapshot(int n) {
    StockMovementSnapshot s;
    s.header = test::header({" Toko Air ", "Jl. Mawar", "0811"});
    s.title = "Laporan Barang Keluar-Masuk";
    s.tgl1 = "18 July 2014";
    s.tgl2 = "19 July 2014";
    s.barangKode = "SEMUA";
    s.operatorFilter = "SEMUA";
    for (int i = 1; i <= n; ++i)
        s.rows << QStringList{QString("F%1").arg(i), "18-07-2014", "K1", "Air Mineral Galon Besar 19L", "10", "2", "0",
                              "12.123456789", "ADM", "Masuk", "Pembelian Tunai"};
    // Fixed texts that do not follow from the rows, so the printout must copy them.
    s.totalMasuk = "1,234";
    s.totalKeluar = "0";
    s.operatorName = "ADM";
    // A fixed clock makes the print time in the foot predictable.
    s.clock = [] { return QDateTime(QDate(2014, 7, 20), QTime(9, 5)); };
    return s;
}

}  // namespace

TEST(StockMovementsPrint, ThreeLayoutsWithTheirPageBreaks) {
    // The layout decides how many rows a page takes: 80 for All, 60 for In and Out. The closing
    // lines are on every page and never need one of their own, so 60 rows stay on one page. No
    // rows mean no page.
    struct Case {
        StockPrint which;
        int rows;
        QList<int> perPage;
    } cases[] = {
        {StockPrint::All, 0, {}},       {StockPrint::All, 80, {80}},  {StockPrint::All, 81, {80, 1}},
        {StockPrint::In, 60, {60}},     {StockPrint::In, 61, {60, 1}}, {StockPrint::Out, 49, {49}},
        {StockPrint::Out, 121, {60, 60, 1}},
    };
    for (const Case& c : cases) {
        test::RecordedPrinter rec(400);
        ASSERT_TRUE(printStockMovements(*rec.printer, snapshot(c.rows), c.which)) << c.rows;
        // Stops a wrong page count before the loop reads the pages.
        ASSERT_EQ(rec.surface->pageCount(), c.perPage.size()) << c.rows;
        for (int p = 0; p < c.perPage.size(); ++p) {
            const QStringList lines = rec.lines(p);
            EXPECT_EQ(test::linesWith(lines, "18-07-2014"), c.perPage[p]) << c.rows << " page " << p;
            // The head, the closing lines with the whole list's count and the foot on every page.
            EXPECT_EQ(test::linesWith(lines, "LAPORAN BARANG KELUAR-MASUK"), 1) << c.rows << " page " << p;
            // The layout All closes with two total lines, one for each direction, and both carry
            // the record count; the other two layouts have one.
            EXPECT_EQ(test::linesWith(lines, QString::number(c.rows) + " record"), c.which == StockPrint::All ? 2 : 1) << c.rows;
            EXPECT_EQ(test::linesWith(lines, "Cetak: 20-07-2014 09:05  Oleh: ADM"), 1) << c.rows << " page " << p;
        }
    }
}

TEST(StockMovementsPrint, HeadRowsAndClosingLinesOfEachLayout) {
    test::RecordedPrinter all(400);
    // With 81 rows the second page holds a single row, so it can be compared as a whole.
    printStockMovements(*all.printer, snapshot(81), StockPrint::All);
    const QStringList p2 = all.lines(1);
    const QString rule145(145, '_');
    // The first nineteen lines, down to the total of incoming goods.
    EXPECT_EQ(p2.mid(0, 19), (QStringList{
        "", "", "",
        test::at({{5, "Toko Air"}}), test::at({{5, "Jl. Mawar"}}), test::at({{5, "0811"}}), "",
        test::at({{5, "LAPORAN BARANG KELUAR-MASUK"}}),
        test::at({{5, "Periode"}, {24, ":"}, {26, "18 July 2014 - 19 July 2014"}}),
        test::at({{5, "Kode Barang"}, {24, ":"}, {26, "SEMUA"}}),
        test::at({{5, "Nama Barang"}, {24, ":"}}),  // nothing after the colon with "SEMUA" in the goods box
        test::at({{5, "Kategori"}, {24, ":"}}),
        test::at({{5, "Operator"}, {24, ":"}, {26, "SEMUA"}}),
        test::at({{5, rule145}}),
        test::at({{5, "No."}, {15, "Faktur"}, {40, "Tanggal"}, {55, "Kode"}, {75, "Nama"}, {105, "StokLama"}, {120, "Masuk"},
                  {135, "Keluar"}, {150, "StokBaru"}, {165, "Operator"}, {180, "Status"}, {195, "Keterangan"}}),
        test::at({{5, rule145}}),
        // The running number goes on from the first page; the name is cut to 20, the new stock and the note to 10.
        test::at({{5, " 81"}, {15, "F81"}, {40, "18-07-2014"}, {55, "K1"}, {75, "Air Mineral Galon Be"}, {105, "10"},
                  {120, "2"}, {135, "0"}, {150, "12.1234567"}, {165, "ADM"}, {180, "Masuk"}, {195, "Pembelian "}}),
        test::at({{5, rule145}}),
        test::at({{5, "Total Masuk" + QString(34, '-') + "81 record" + QString(33, '-')}, {105, "1,234"}}),
    }));
    // The rest of the page to its end, so nothing more may follow the foot than one empty line.
    EXPECT_EQ(p2.mid(19), (QStringList{test::at({{5, "Total Keluar" + QString(34, '-') + "81 record" + QString(33, '-')}, {105, "0"}}),
                                       test::at({{5, rule145}}), test::at({{5, "Cetak: 20-07-2014 09:05  Oleh: ADM"}}), ""}));

    test::RecordedPrinter in(400);
    // A named article this time: the printout takes name and category from the snapshot, where the
    // page above left them blank.
    StockMovementSnapshot s = snapshot(2);
    s.title = "LAPORAN BARANG MASUK";
    s.barangKode = "K1";
    s.barangNama = "Air Galon";
    s.barangKategori = "Minuman";
    printStockMovements(*in.printer, s, StockPrint::In);
    const QStringList lines = in.lines(0);
    const QString rule120(120, '_');
    EXPECT_TRUE(lines.contains(test::at({{5, "Nama Barang"}, {24, ":"}, {26, "Air Galon"}})));
    // The single-direction layout drops the stock, operator and status columns and moves the note
    // up to 120, which gives it room for its full text.
    EXPECT_TRUE(lines.contains(test::at({{5, "No."}, {15, "Faktur"}, {40, "Tanggal"}, {55, "Kode"}, {75, "Nama"}, {105, "Masuk"},
                                         {120, "Keterangan"}})));
    EXPECT_TRUE(lines.contains(test::at({{5, " 2"}, {15, "F2"}, {40, "18-07-2014"}, {55, "K1"}, {75, "Air Mineral Galon Be"},
                                         {105, "2"}, {120, "Pembelian Tunai"}})));  // the whole note
    // The dashes are one longer on both sides than in the layout All: 35 and 34 instead of 34 and
    // 33.
    EXPECT_TRUE(lines.contains(test::at({{5, "Total Masuk" + QString(35, '-') + "2 record" + QString(34, '-')}, {105, "1,234"}})));
    EXPECT_EQ(test::linesWith(lines, "Total Keluar"), 0);
    // Two rules enclose the column heads, one follows the rows and one the total.
    EXPECT_EQ(test::linesWith(lines, rule120), 4);

    test::RecordedPrinter out(400);
    // The same rows as before, but the column at 105 now takes the outgoing quantity.
    printStockMovements(*out.printer, snapshot(1), StockPrint::Out);
    // The single total line is that of the outgoing goods, the snapshot's "0".
    EXPECT_TRUE(out.lines(0).contains(test::at({{5, "Total Keluar" + QString(35, '-') + "1 record" + QString(34, '-')}, {105, "0"}})));
    EXPECT_TRUE(out.lines(0).contains(test::at({{5, " 1"}, {15, "F1"}, {40, "18-07-2014"}, {55, "K1"}, {75, "Air Mineral Galon Be"},
                                                {105, "0"}, {120, "Pembelian Tunai"}})));
}
