// The goods list and the stock-limit list on both engines (their filters as tables of cases, the cells
// and totals of a seeded shop), and the five printouts on the recording back end with their page
// breaks.
#include "reports/goodsreport.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/testdb.h"


using namespace tk;
using namespace tk::reports;
using tk::test::at;
using tk::test::seedRow;

namespace {

// Starts with an empty goods table; each test seeds the goods it needs through goods(), and the
// two codes() overloads boil a result down to short texts to compare.
class GoodsReportTest : public tk::test::SchemaTest {
protected:
    // Codes rise in the order of seeding, so both engines return the rows in that order.
    void goods(const char* kode, ColumnValues values) {
        // The code goes in front of the other values, so a test writes it once as the key of the
        // row.
        values.prepend({"Kode", kode});
        seedRow(*db, "MASTERBARANG", values);
    }
    static QStringList codes(const QVector<GoodsListRow>& rows) {
        QStringList out;
        for (const GoodsListRow& r : rows)
            out << r.values[0];
        return out;
    }
    static QStringList codes(const QVector<StockLimitRow>& rows) {
        QStringList out;
        // Puts the read position before the code, as in "2:B02", so that a wrong number fails the
        // test as well as a wrong row.
        for (const StockLimitRow& r : rows)
            out << QString::number(r.readPosition) + ":" + r.values[0];
        return out;
    }
};
TK_BOTH_ENGINES(GoodsReportTest);

// Stands in for the clock of the snapshots, so that the stamp prints as 18-07-2014 14:05 on each
// run.
QDateTime fixedClock() { return QDateTime(QDate(2014, 7, 18), QTime(14, 5)); }

// n goods rows as the goods list shows them: Kode, Nama, Kategori, Jumlah, Satuan, HargaBeli, HargaJual.
QVector<QStringList> listRows(int n) {
    QVector<QStringList> rows;
    for (int i = 1; i <= n; ++i)
        rows << QStringList{QString("B%1").arg(i, 3, 10, QChar('0')), QString("Barang %1").arg(i), "Obat", "5", "pcs", "100", "150"};
    return rows;
}

}  // namespace

TEST_P(GoodsReportTest, TheGoodsListShowsEachRowsNumbersAndValuesAndTheTwoTotals) {
    // Blanks around the name and the unit are trimmed in the cells. The quantity 2.5 times the
    // prices gives 3750 and 5000.
    goods("B1", {{"Nama", " Paracetamol "}, {"Kategori", "Obat"}, {"Jumlah", "2.5"}, {"Satuan", " pcs"},
                 {"HargaBeli", "1500"}, {"HargaJual", "2000"}, {"SuplierKode", "S1"}});
    // Only the leading number of a text counts: "12 pcs" is 12, and "1,500" ends at the comma and
    // is 1, so the buying value is 12. No selling price is given, which must not be taken for a
    // price of 0.
    goods("B2", {{"Nama", ""}, {"Kategori", "Obat"}, {"Jumlah", "12 pcs"}, {"HargaBeli", "1,500"}, {"SuplierKode", "S2"}});
    goods("B3", {{"Kategori", ""}, {"Jumlah", "abc"}, {"HargaBeli", "100"}, {"HargaJual", "100"}});
    // The negative selling price outweighs the other goods and pushes the selling total below
    // zero.
    goods("B4", {{"Kategori", "Alat"}, {"Jumlah", "1"}, {"HargaBeli", "1000000"}, {"HargaJual", "-2000000"}});
    // Twice 117283.8 is 234567.6, a fraction that the cell keeps and the total rounds away.
    goods("B5", {{"Kategori", "Alat"}, {"Jumlah", "2"}, {"HargaBeli", "117283.8"}, {"HargaJual", "5"}});

    const GoodsList all = goodsList(*db, "SEMUA", "SEMUA");
    ASSERT_EQ(all.rows.size(), 5);
    EXPECT_EQ(all.rows[0].values, QStringList({"B1", "Paracetamol", "Obat", "2.5", "pcs", "1500", "2000", "3750", "5000"}));
    // A missing price leaves its cell and its product empty; the other product stands.
    EXPECT_EQ(all.rows[1].values, QStringList({"B2", "", "Obat", "12", "", "1", "", "12", ""}));
    // The quantity "abc" counts as 0, so both products are 0 rather than empty, since both prices
    // are there.
    EXPECT_EQ(all.rows[2].values, QStringList({"B3", "", "", "0", "", "100", "100", "0", "0"}));
    EXPECT_EQ(all.rows[4].values.mid(7), QStringList({"234567.6", "10"}));
    // 3750 + 12 + 0 + 1000000 + 234567.6, rounded; the selling values sum below zero.
    EXPECT_EQ(all.totalNilaiBeli, "Total Nilai Beli : 1,238,330");
    // 5000 + 0 − 2000000 + 10; B2 has no selling value and adds nothing.
    EXPECT_EQ(all.totalNilaiJual, "Total Nilai Jual : -1,994,990");

    // The word for everything is recognised with blanks around it and in either case; other texts
    // have to match the stored category or supplier code. With both boxes set a row must satisfy
    // both, so Obat with S1 leaves B1 alone.
    struct Case {
        const char* kategori;
        const char* suplier;
        QStringList listed;
    } cases[] = {
        {" Semua ", "semua", {"B1", "B2", "B3", "B4", "B5"}},
        {"Obat", "SEMUA", {"B1", "B2"}},              // compared as the database compares text
        {"SEMUA", "S2", {"B2"}},
        {"Obat", "S1", {"B1"}},
        {"", "SEMUA", {"B3"}},                         // the empty category, not the missing one
        {"SEMUA", "Nama S1", {}},                     // the supplier box holds a code, never a name
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes(goodsList(*db, c.kategori, c.suplier).rows), c.listed) << c.kategori << " / " << c.suplier;

    // With no row listed the totals are empty texts, not a total of 0.
    const GoodsList none = goodsList(*db, "Tidak ada", "SEMUA");
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_TRUE(none.totalNilaiBeli.isEmpty());
    EXPECT_TRUE(none.totalNilaiJual.isEmpty());
}

// An apostrophe put straight into the SQL text would end the string early. B2 has the category
// "Jamu", the part before the apostrophes, and must not be listed in place of B1.
TEST_P(GoodsReportTest, AFilterValueWithAnApostropheIsBound) {
    goods("B1", {{"Kategori", "Jamu 'Nyonya'"}, {"SuplierKode", "S'1"}, {"StokMin", "5"}, {"Jumlah", "1"}});
    goods("B2", {{"Kategori", "Jamu"}, {"StokMin", "5"}, {"Jumlah", "1"}});
    EXPECT_EQ(codes(goodsList(*db, "Jamu 'Nyonya'", "S'1").rows), QStringList({"B1"}));
    EXPECT_EQ(codes(stockLimitList(*db, "SEMUA", "S'1")), QStringList({"1:B1"}));
}

// A row is listed when its stock is below its minimum, both read as leading numbers: "1,5" is 1
// and lies below 2, "abc" is 0 and lies below 1. Equal numbers are not below, so B01 stays out. An
// empty minimum counts as 0, which lists B04 with −3 but not B03 with 0. If either value is
// missing the row is listed, even B08 with 5 in stock.
TEST_P(GoodsReportTest, TheStockLimitListHoldsTheGoodsBelowTheirMinimumNumberedWhereTheyStood) {
    struct Case {
        const char* kode;
        QVariant stokMin, jumlah;
        bool listed;
    } cases[] = {
        {"B01", "10", "10", false},  {"B02", "10", "9.5", true},  {"B03", "", "0", false},
        {"B04", "", "-3", true},     {"B05", "5 pcs", "4", true}, {"B06", "2", "1,5", true},
        {"B07", "1", "abc", true},   {"B08", QVariant(), "5", true}, {"B09", "5", QVariant(), true},
        {"B10", "3", "7", false},
    };
    QStringList expected;
    int n = 0;
    for (const Case& c : cases) {
        // Counts the rows left out as well, because the number shown is the place among all goods
        // read: the first listed row is "2:B02".
        ++n;
        goods(c.kode, {{"Nama", "N"}, {"Kategori", "Obat"}, {"SuplierKode", "S1"}, {"SuplierNama", "Satu"},
                       {"StokMin", c.stokMin}, {"Jumlah", c.jumlah}});
        if (c.listed)
            expected << QString::number(n) + ":" + c.kode;
    }
    const QVector<StockLimitRow> rows = stockLimitList(*db, "SEMUA", "SEMUA");
    EXPECT_EQ(codes(rows), expected);
    // The cells as stored; a missing minimum leaves its cell empty.
    EXPECT_EQ(rows[1].values, QStringList({"B04", "N", "Obat", "S1", "Satu", "", "-3"}));
    // B08 is the sixth listed row but the eighth read. Its first cell is that 8, not the 0 handed
    // to cells().
    EXPECT_EQ(rows[5].cells(0), QStringList({"8", "B08", "N", "Obat", "S1", "Satu", "", "5"}));

    // All the seeded goods share this category and supplier, so narrowing by both must keep the
    // whole list.
    EXPECT_EQ(stockLimitList(*db, "Obat", "S1").size(), expected.size());
    EXPECT_TRUE(stockLimitList(*db, "SEMUA", "Satu").isEmpty());  // a supplier's name is no code
}

// ---------------------------------------------------------------------------------------------
// Printouts

namespace {

// The header name has blanks around it, to be trimmed. The title is used by the goods list alone;
// the other sheets print a heading of their own.
GoodsSheetSnapshot sheetOf(int rows) {
    GoodsSheetSnapshot s;
    s.header = test::header({"  TOKO SEHAT  ", "Jl. Merdeka 1", "0361-123"});
    s.title = "Laporan Data Barang";
    s.rows = listRows(rows);
    s.operatorName = "ADM";
    s.clock = fixedClock;
    return s;
}

}  // namespace

// Each sheet has its own page length: 80 rows for the goods list and the catalogue, 50 for the
// stock taking and 25 for the ruled one. A full page and one row more test the break from both
// sides, and 160 catalogue rows must not open a third page.
TEST(GoodsSheets, EveryPageCarriesItsHeadingBlockRowsRuleAndStamp) {
    const QString stamp = "Cetak: 18-07-2014 14:05  Oleh: ADM";
    struct Case {
        GoodsSheet sheet;
        int rows, pages, lastPageRows;
    } cases[] = {
        {GoodsSheet::GoodsList, 80, 1, 80},       {GoodsSheet::GoodsList, 81, 2, 1},
        {GoodsSheet::StockTaking, 50, 1, 50},     {GoodsSheet::StockTaking, 51, 2, 1},
        {GoodsSheet::RuledStockTaking, 25, 1, 25}, {GoodsSheet::RuledStockTaking, 26, 2, 1},
        {GoodsSheet::PriceCatalogue, 160, 2, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.sheet) << " with " << c.rows << " rows");
        test::RecordedPrinter p(400);
        ASSERT_TRUE(printGoodsSheet(*p.printer, c.sheet, sheetOf(c.rows)));
        ASSERT_EQ(p.surface->pageCount(), c.pages);
        const QStringList last = p.lines(c.pages - 1);
        const bool listOrCatalogue = c.sheet == GoodsSheet::GoodsList || c.sheet == GoodsSheet::PriceCatalogue;
        // The left margin: the list and the catalogue start at column 5, the stock-taking sheets
        // at column 1.
        const int L = listOrCatalogue ? 5 : 1;
        const int top = listOrCatalogue ? 2 : 0;  // two lines with a blank first
        const bool ruled = c.sheet == GoodsSheet::RuledStockTaking;
        // The first row is read at index top + 8, so the page needs at least top + 9 lines.
        ASSERT_GE(last.size(), top + 9);
        EXPECT_EQ(last.mid(top, 3), QStringList({at({{L, "TOKO SEHAT"}}), at({{L, "Jl. Merdeka 1"}}), at({{L, "0361-123"}})}));
        EXPECT_EQ(last[top + 3], "");
        const QString title = c.sheet == GoodsSheet::GoodsList ? "LAPORAN DATA BARANG"
                              : c.sheet == GoodsSheet::PriceCatalogue ? "KATALOG HARGA" : "STOK OPNAME";
        EXPECT_EQ(last[top + 4], at({{L, title}}));
        // The last page's rows continue the numbering, one line each (two on the ruled sheet).
        const int firstRow = top + 8;
        // The first number on the last page: 81 rows with one on the last page give 81, and 160
        // rows with 80 there give 81 too.
        const int number = c.rows - c.lastPageRows + 1;
        EXPECT_TRUE(last[firstRow].startsWith(at({{L, " " + QString::number(number)}}))) << last[firstRow].toStdString();
        // On the ruled sheet a line of dashes follows each row, so a row takes two lines.
        const int rowLines = c.lastPageRows * (ruled ? 2 : 1);
        if (ruled) {
            EXPECT_EQ(last[firstRow + 1], QString(200, '-'));
        }
        // One line stands between the last row and the stamp. For 26 ruled rows the last page has
        // its row at index 8, the dashes at 9, the stamp at 11 and 12 lines in all.
        EXPECT_EQ(last[firstRow + rowLines + 1], at({{L, stamp}}));
        EXPECT_EQ(last.size(), firstRow + rowLines + 2);
        // Every other page closes with its own stamp as well.
        for (int page = 0; page + 1 < c.pages; ++page)
            EXPECT_TRUE(p.lines(page).contains(at({{L, stamp}}))) << page;
    }
}

// The sheets pick their columns from the same seven values. The stock-taking sheet leaves out
// category and prices and prints empty brackets for the real stock and the difference. Cells need
// not stand exactly under their heads: the stock is at 70 below a head at 65.
TEST(GoodsSheets, TheColumnsOfEachSheet) {
    GoodsSheetSnapshot s = sheetOf(0);
    s.rows = {{"B1", "Paracetamol", "Obat", "2.5", "pcs", "1500", "2000"}};
    struct Case {
        GoodsSheet sheet;
        // Index of the line with the column heads; a rule follows it, so the row stands two lines
        // further down.
        int headLine;
        QString heads, row;
    } cases[] = {
        {GoodsSheet::GoodsList, 8,
         at({{5, "No."}, {15, "Kode"}, {35, "Nama"}, {75, "Kategori"}, {95, "Jumlah"}, {104, "Satuan"}, {115, "HargaBeli"}, {130, "Harga JUAL"}}),
         at({{5, " 1"}, {15, "B1"}, {35, "Paracetamol"}, {75, "Obat"}, {95, "2.5"}, {103, "pcs"}, {115, "1500"}, {130, "2000"}})},
        {GoodsSheet::StockTaking, 6,
         at({{1, "No."}, {10, "Kode"}, {30, "Nama"}, {65, "Stok Komputer"}, {85, "Stok Nyata"}, {100, "Selisih"}, {115, "Satuan"}}),
         at({{1, " 1"}, {10, "B1"}, {30, "Paracetamol"}, {70, "2.5"}, {85, "(             )"}, {100, "(        )"}, {115, "pcs"}})},
        {GoodsSheet::PriceCatalogue, 8,
         at({{5, "No."}, {15, "Kode"}, {35, "Nama"}, {75, "Kategori"}, {100, "Hrga Jual"}}),
         at({{5, " 1"}, {15, "B1"}, {35, "Paracetamol"}, {75, "Obat"}, {100, "2000"}})},
    };
    for (const Case& c : cases) {
        test::RecordedPrinter p(200);
        printGoodsSheet(*p.printer, c.sheet, s);
        const QStringList lines = p.lines(0);
        // The row is read at headLine + 2, so the page must reach at least that far.
        ASSERT_GT(lines.size(), c.headLine + 2);
        EXPECT_EQ(lines[c.headLine], c.heads);
        EXPECT_EQ(lines[c.headLine + 2], c.row);
    }
}

TEST(GoodsSheets, HeaderLinesEmptyOrMissingMoveTheLinesUpAndLongCellsPushTheRowOn) {
    GoodsSheetSnapshot s = sheetOf(0);
    s.header = test::header({"TOKO", "", "0361"});
    // 45 letters from column 30 end at column 74, covering the place of the stock at 70.
    s.rows = {{"B1", QString(45, 'N'), "Obat", "1", "pcs", "10", "20"}};
    test::RecordedPrinter p(200);
    printGoodsSheet(*p.printer, GoodsSheet::StockTaking, s);
    QStringList lines = p.lines(0);
    // The empty value takes no line, so the title moves up from the fifth line to the fourth and
    // the row below it from index 8 to 7.
    EXPECT_EQ(lines.mid(0, 4), QStringList({"TOKO", "0361", "", "STOK OPNAME"}));
    // The name reaches past column 70: the stock and the rest go to the next line, at their columns.
    EXPECT_EQ(lines[7], at({{1, " 1"}, {10, "B1"}, {30, QString(45, 'N')}}));
    EXPECT_EQ(lines[8], at({{70, "1"}, {85, "(             )"}, {100, "(        )"}, {115, "pcs"}}));

    s.header = HeaderLines();  // no 'Header' row
    test::RecordedPrinter q(200);
    printGoodsSheet(*q.printer, GoodsSheet::GoodsList, s);
    lines = q.lines(0);
    // Without a header row the title stands on the fifth line, after four empty ones, instead of
    // the seventh.
    EXPECT_EQ(lines.mid(0, 5), QStringList({"", "", "", "", at({{5, "LAPORAN DATA BARANG"}})}));

    test::RecordedPrinter empty(200);
    // The call reports success although the printer is not even started.
    EXPECT_TRUE(printGoodsSheet(*empty.printer, GoodsSheet::GoodsList, sheetOf(0)));
    EXPECT_FALSE(empty.surface->begun());  // an empty list prints nothing
}

TEST(StockLimitSheet, PagesOfEightyRowsNumberedAcrossPagesInVerdanaOnA4) {
    StockLimitSnapshot s;
    s.header = test::header({"TOKO", "", "0361"});
    s.title = "LAPORAN BARANG DI BAWAH STOK MINIMUM";
    s.operatorName = "ADM";
    s.clock = fixedClock;
    // The texts are longer than their columns allow, because this sheet cuts them instead of
    // moving the rest to the next line: the name to 35 characters, category and supplier to 15.
    // The minimum "9" has no column; only the stock "3" is printed.
    for (int i = 1; i <= 160; ++i)
        s.rows << QStringList{QString("B%1").arg(i), QString(40, 'N'), QString(20, 'K'), QString(20, 'S'), QString(20, 'T'), "9", "3"};
    const QString stamp = at({{5, "Cetak: 18-07-2014 14:05  Oleh: ADM"}});
    // A full page, one row more, and two full pages that must not bring a third.
    for (int rows : {80, 81, 160}) {
        SCOPED_TRACE(rows);
        StockLimitSnapshot part = s;
        part.rows = s.rows.mid(0, rows);
        test::RecordedPrinter p(400);
        ASSERT_TRUE(printStockLimit(*p.printer, part));
        EXPECT_TRUE(p.surface->a4Requested());
        ASSERT_EQ(p.surface->pageCount(), rows > 80 ? 2 : 1);
        const QStringList last = p.lines(p.surface->pageCount() - 1);
        // Three blank lines, the header lines each on a line of its own (the empty one an empty line),
        // a blank line, the title, the heads between two rules.
        EXPECT_EQ(last.mid(0, 8), QStringList({"", "", "", at({{5, "TOKO"}}), "", at({{5, "0361"}}), "",
                                                at({{5, "LAPORAN BARANG DI BAWAH STOK MINIMUM"}})}));
        EXPECT_EQ(last[8], at({{5, QString(139, '_')}}));
        EXPECT_EQ(last[9], at({{5, "No."}, {15, "Kode"}, {40, "Nama"}, {80, "Kategori"}, {100, "Kode Suplier"},
                                {120, "Nama Suplier"}, {160, "Jumlah"}}));
        // Holds for at most two pages: 81 rows leave 1 for the last page and 160 leave 80, and
        // both start it with number 81.
        const int pageRows = rows > 80 ? rows - 80 : rows;
        const int first = rows - pageRows + 1;
        EXPECT_EQ(last[11], at({{5, " " + QString::number(first)}, {15, QString("B%1").arg(first)}, {40, QString(35, 'N')},
                                 {80, QString(15, 'K')}, {100, QString(15, 'S')}, {120, QString(15, 'T')}, {160, "3"}}));
        // One line separates the rows from the stamp. With 81 rows the second page has its row at
        // index 11, the stamp at 13 and 15 lines in all.
        EXPECT_EQ(last[11 + pageRows + 1], stamp);
        EXPECT_EQ(last.size(), 11 + pageRows + 3);  // and a line holding a blank
        if (rows > 80) {
            EXPECT_TRUE(p.lines(0).contains(stamp));
        }
    }
}
