// The goods master on both engines: what the list, its filters and its search show, what a save
// stores, the margin, and the unit and category pick lists.
#include "masters/goods.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace tk;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

// Rows go in through seedRow and come back through plain SQL, so a failing list, search or save is
// not hidden by a matching mistake in another goods function.
class GoodsTest : public tk::test::SchemaTest {
protected:
    // Seeds a row without the checks of addGoods, so a test can store an empty name or a figure
    // that is no number. Columns beyond the first four, such as BarangJasa or Jumlah, go in more.
    void goods(const QString& kode, const QString& nama, const QString& kategori = QString(),
               const QString& satuan = QString(), const ColumnValues& more = {}) {
        ColumnValues v{{"Kode", kode}, {"Nama", nama}, {"Kategori", kategori}, {"Satuan", satuan}};
        v += more;
        seedRow(*db, "MASTERBARANG", v);
    }
    // Keeps the order of the rows, so a comparison with the result also checks the sorting unless
    // the test sorts it first.
    QStringList codes(const Rows& rows) {
        QStringList k;
        for (const Row& r : rows)
            k << r.text("Kode");
        return k;
    }
    // The column name is quoted into the statement because a name cannot be bound; the code is
    // bound. toString() gives "" for NULL as well as for an empty text, so a test cannot tell the
    // two apart here.
    QString stored(const QString& kode, const QString& column) {
        return db->scalar("SELECT " + quoteIdentifier(column) + " FROM \"MASTERBARANG\" WHERE \"Kode\" = ?", {kode})
            .toString();
    }
};
TK_BOTH_ENGINES(GoodsTest);

}  // namespace

TEST_P(GoodsTest, ListShowsNamedGoodsByCodeThroughTheFilters) {
    // Seeded out of code order, so that A1, B2, C3, F6 below proves the list sorts by code.
    goods("C3", "Sabun", "Mandi", "pcs");
    goods("A1", "Beras", "Sembako", "kg");
    goods("B2", "Gula", "Sembako", "kg", {{"BarangJasa", "BARANG"}});
    goods("D4", "", "Sembako", "kg");  // no name: never listed
    // E5 leaves the name column out, while D4 stores an empty text. Neither may be listed.
    seedRow(*db, "MASTERBARANG", {{"Kode", "E5"}, {"Kategori", "Sembako"}});
    goods("F6", "Jasa pasang", "", "jam", {{"BarangJasa", "JASA"}});

    // The filter fields must all match, and "semua" in any letters, with or without outer blanks,
    // switches its field off. With Sembako, kg and BARANG, A1 fits the first two but has no
    // BarangJasa stored, so B2 alone is left.
    const struct {
        GoodsFilter filter;
        QStringList expected;
    } cases[] = {
        {{}, {"A1", "B2", "C3", "F6"}},
        {{" semua ", "Semua", "sEmUa"}, {"A1", "B2", "C3", "F6"}},
        {{"Sembako", "SEMUA", "SEMUA"}, {"A1", "B2"}},
        {{"Sembako", "kg", "BARANG"}, {"B2"}},
        {{"SEMUA", "SEMUA", "JASA"}, {"F6"}},
        // An empty filter box means goods without a category, not every category.
        {{"", "SEMUA", "SEMUA"}, {"F6"}},
        {{"Tidak ada", "SEMUA", "SEMUA"}, {}},
        // A quote in a filter text is an ordinary character.
        {{"Mandi' OR '1'='1", "SEMUA", "SEMUA"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codes(listGoods(*db, c.filter)), c.expected) << c.filter.kategori.toStdString();

    EXPECT_EQ(goodsCategoriesInUse(*db).size(), 3);  // Mandi, Sembako and the empty one
    EXPECT_TRUE(goodsCategoriesInUse(*db).contains(""));
    EXPECT_EQ(goodsUnitsInUse(*db).size(), 3);      // pcs, kg, jam; the missing unit of E5 adds none
}

TEST_P(GoodsTest, SearchFindsTheKeywordAnywhereInTheJoinedColumns) {
    // Location and supplier name are filled here because the search covers them too: "rak 3" and
    // "wangi" are found in those columns, whatever the case of the letters.
    goods("BRG0001", "Sabun Mandi", "Kebersihan", "pcs", {{"Lokasi", "Rak 3"}, {"SuplierNama", "PT Wangi"}});
    goods("BRG0002", "Kopi 50% Robusta", "Minuman", "pak");
    goods("X'9", "", "", "");  // no name, still found by the search

    // Code and name are joined with nothing between them, which is why "0001Sabun" matches. "_"
    // stands for any one character, so "BRG000_" finds both codes.
    const struct {
        QString keyword;
        QStringList expected;
    } cases[] = {
        {"0001Sabun", {"BRG0001"}},  // across the border of code and name
        {"rak 3", {"BRG0001"}},
        {"wangi", {"BRG0001"}},
        {"50%", {"BRG0002"}},
        {"BRG000_", {"BRG0001", "BRG0002"}},
        {"X'9", {"X'9"}},
        {"Cari...", {}},
    };
    for (const auto& c : cases) {
        QStringList found = codes(searchGoods(*db, c.keyword));
        // The expected codes are in sorted order; the order in which the search returns its rows
        // is not checked.
        found.sort();
        EXPECT_EQ(found, c.expected) << c.keyword.toStdString();
    }
    EXPECT_EQ(searchGoods(*db, "").size(), 3);
}

TEST_P(GoodsTest, ListCellsShowFiguresAsWholeNumbers) {
    // Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4 and -1.5 gives -2. A text
    // counts by its leading number, so "12kg" gives 12 and "abc" gives 0, while a missing stock
    // leaves the cell blank instead of showing 0.
    const struct {
        QVariant stock;
        QString cell;
    } cases[] = {
        {"2.5", "2"}, {"3.5", "4"}, {"-1.5", "-2"}, {"abc", "0"}, {"", "0"}, {"12kg", "12"}, {QVariant(), ""},
    };
    int i = 0;
    for (const auto& c : cases) {
        // A new code for every case, K1 to K7, so findGoods below picks exactly the row just
        // seeded.
        const QString kode = QString("K%1").arg(++i);
        goods(kode, " Nama ", " Kat ", "pcs", {{"Jumlah", c.stock}, {"HargaBeli", "12500.75"}});
        const QStringList cells = goodsCells(*findGoods(*db, kode));
        ASSERT_EQ(cells.size(), 8);
        EXPECT_EQ(cells[4], c.cell) << c.stock.toString().toStdString();
        // The row was seeded with blanks around name and category; trimming happens when the cells
        // are made.
        EXPECT_EQ(cells[1], "Nama");
        EXPECT_EQ(cells[3], "Kat");
        EXPECT_EQ(cells[6], "12501");
        EXPECT_EQ(cells[7], "");  // no selling price stored
    }
}

TEST_P(GoodsTest, SavesStoreTrimmedTextsAndPlainFiguresAndRefuseATakenCode) {
    // The dot is read as a decimal point and reading stops at a comma, so "12.500" is stored as
    // 12.5 and "1,500" as 1. An empty figure becomes 0. The description is the one text here that
    // keeps its outer blanks.
    Goods g = goodsFromColumns({{"Kode", "  BRG0001 "}, {"Nama", " Beras "}, {"Deskripsi", "  pulen  "},
                                {"Kategori", " Sembako"}, {"Satuan", "kg "}, {"HargaBeli", "12.500"},
                                {"HargaJual", "1,500"}, {"Jumlah", ""}});
    EXPECT_EQ(addGoods(*db, g), SaveResult::Saved);
    EXPECT_EQ(stored("BRG0001", "Nama"), "Beras");
    EXPECT_EQ(stored("BRG0001", "Deskripsi"), "  pulen  ");
    EXPECT_EQ(stored("BRG0001", "Kategori"), "Sembako");
    EXPECT_EQ(stored("BRG0001", "HargaBeli"), "12.5");
    EXPECT_EQ(stored("BRG0001", "HargaJual"), "1");
    EXPECT_EQ(stored("BRG0001", "Jumlah"), "0");

    // The same code again, in other letters: refused, nothing written.
    g.kode = "brg0001";
    g.nama = "Lain";
    EXPECT_EQ(addGoods(*db, g), SaveResult::Duplicate);
    EXPECT_EQ(rowCount(*db, "MASTERBARANG"), 1);

    // An edit rewrites the eight columns, may rename, and leaves the supplier columns as they were.
    db->exec("UPDATE \"MASTERBARANG\" SET \"SuplierKode\" = 'S1', \"StokMin\" = '5'");
    // Seeded after the UPDATE above, which has no WHERE, so the supplier values reach BRG0001
    // alone.
    goods("BRG0002", "Gula");
    g = goodsFromColumns({{"Kode", "BRG0001"}, {"Nama", "Beras Pandan"}, {"HargaBeli", "11000"},
                          {"HargaJual", "13000"}, {"Jumlah", "2.5"}});
    // The check for a taken code must leave out the row being edited, or no edit could keep its
    // code.
    EXPECT_EQ(updateGoods(*db, "BRG0001", g), SaveResult::Saved);  // keeping its code
    EXPECT_EQ(stored("BRG0001", "Nama"), "Beras Pandan");
    EXPECT_EQ(stored("BRG0001", "Jumlah"), "2.5");
    EXPECT_EQ(stored("BRG0001", "SuplierKode"), "S1");
    EXPECT_EQ(stored("BRG0001", "StokMin"), "5");
    g.kode = "BRG0002";
    EXPECT_EQ(updateGoods(*db, "BRG0001", g), SaveResult::Duplicate);  // into another row's code
    EXPECT_EQ(stored("BRG0002", "Nama"), "Gula");
    g.kode = "BRG0009";
    EXPECT_EQ(updateGoods(*db, "BRG0001", g), SaveResult::Saved);
    EXPECT_FALSE(findGoods(*db, "BRG0001"));
    // The supplier code moved along with the rename, though g never held it.
    EXPECT_EQ(stored("BRG0009", "SuplierKode"), "S1");
    // BRG0009 is taken by now, yet the answer is Missing: a vanished row is reported ahead of a
    // taken code.
    EXPECT_EQ(updateGoods(*db, "BRG0001", g), SaveResult::Missing);

    // Deleting ignores the case of the code and returns the number of rows removed, so a second
    // try gives 0.
    EXPECT_EQ(deleteGoods(*db, "brg0009"), 1);
    EXPECT_EQ(deleteGoods(*db, "BRG0009"), 0);
}

TEST_P(GoodsTest, AutomaticCodeCountsOnFromTheCounterRow) {
    // No goods are seeded in this test, so the number comes from the counter row and not from the
    // highest code in use.
    EXPECT_EQ(nextGoodsCode(*db), "BRG0001");
    EXPECT_EQ(nextGoodsCode(*db), "BRG0002");  // recorded at once: never handed out twice
    db->exec("UPDATE \"KodeAuto\" SET \"Nilai\" = 'BRG0007' WHERE \"Jenis\" = 'KodeBarang'");
    EXPECT_EQ(nextGoodsCode(*db), "BRG0008");
    EXPECT_EQ(db->scalar("SELECT \"Nilai\" FROM \"KodeAuto\" WHERE \"Jenis\" = 'KodeBarang'").toString(), "BRG0008");
}

TEST(GoodsMargin, MarginAndItsColourLevel) {
    // The margin is (price - cost) / cost * 100, rounded to two decimals: (4 - 3) / 3 gives 33.33.
    // A cost of 0 gives 0 instead of a division by zero. Below zero is Loss; 100 is still Normal,
    // and 200 is High.
    const struct {
        double cost, price, margin;
        MarginLevel level;
    } cases[] = {
        {10000, 12500, 25, MarginLevel::Normal}, {10000, 5000, -50, MarginLevel::Loss},
        {10000, 30000, 200, MarginLevel::High},  {10000, 20000, 100, MarginLevel::Normal},
        {3, 4, 33.33, MarginLevel::Normal},      {0, 500, 0, MarginLevel::Normal},
        {8, 9, 12.5, MarginLevel::Normal},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(marginPercent(c.cost, c.price), c.margin) << c.cost << " " << c.price;
        EXPECT_EQ(marginLevel(marginPercent(c.cost, c.price)), c.level) << c.cost << " " << c.price;
    }
}

TEST_P(GoodsTest, PickListsKeepDuplicatesAndDeleteOneRowAtATime) {
    // The rows of the first round stay in the database, so the exact values expected in the second
    // also show that the two lists are kept apart.
    for (PickList list : {PickList::Satuan, PickList::Kategori}) {
        const bool units = list == PickList::Satuan;
        // addPickValue returns a message when it refuses a value and nothing when it stores it, so
        // EXPECT_FALSE below means saved. The blank after "satuan" is part of the message.
        EXPECT_EQ(addPickValue(*db, list, "   ")->text, units ? "Masukkan satuan " : "Masukkan kategori");
        EXPECT_TRUE(addPickValue(*db, list, QString(251, 'x')).has_value());
        EXPECT_FALSE(addPickValue(*db, list, "  Dus  "));
        EXPECT_FALSE(addPickValue(*db, list, "Dus"));
        EXPECT_FALSE(addPickValue(*db, list, "dus"));
        EXPECT_FALSE(addPickValue(*db, list, "Kilo'an"));
        QStringList values = pickValues(*db, list);
        // This sort puts capitals before small letters, hence "dus" after "Kilo'an".
        values.sort();
        EXPECT_EQ(values, (QStringList{"Dus", "Dus", "Kilo'an", "dus"}));

        // One confirmed delete takes one row, of exactly the letters chosen.
        EXPECT_EQ(deletePickValue(*db, list, "dus"), 1);
        // Two rows read "Dus"; one goes and the other must still be there below.
        EXPECT_EQ(deletePickValue(*db, list, "Dus"), 1);
        EXPECT_EQ(deletePickValue(*db, list, "Kilo'an"), 1);
        EXPECT_EQ(pickValues(*db, list), QStringList{"Dus"});
        EXPECT_EQ(deletePickValue(*db, list, "Botol"), 0);
    }
}
