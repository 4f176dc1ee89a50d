// The item sales reports on both engines: the per-item tally as a table of cases, the ranking order
// and the boxes, a failed emptying, the sales of one item with its six totals, both spreadsheets read
// back, and the three printouts on the recording back end with their page breaks.
#include "io/spreadsheetreader.h"
#include "db/catalogue.h"
#include "io/userfiles.h"
#include "reports/itemsales.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/testdb.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

using namespace tk;
using namespace tk::reports;
using tk::test::seedRow;

namespace {

// Both days belong to the period. Passing them in reverse order gives a period that holds no day
// at all.
const QDate kFrom(2024, 5, 1);
const QDate kTo(2024, 5, 31);

// Seeds the goods catalogue that the tallies count against and offers the helpers that add sales
// and pick results apart. OneItemTest derives from it, so the same four goods stand under its
// tests too.
class ItemSalesTest : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // The base set-up can leave db null, and the seeding below dereferences it, so this has to
        // come first.
        if (!db)
            return;
        // The stock texts cover a fraction, an empty text, a whole number and a number with
        // trailing words; the tally is expected to read them as 12.5, 0, 7 and 3. The apostrophes
        // in O'X and S'1 would break a statement that pasted codes in without quoting them.
        goods("G1", "Paracetamol", "OBAT", "S1", "12.5");
        goods("G2", "Sabun", "RUMAH", "S2", "");
        goods("O'X", "Obat Batuk", "OBAT", "S'1", "7");
        goods("G9", "", "OBAT", "S1", "3 pcs");  // no name, never sold
    }
    // The supplier name is built from the code, so S1 becomes "Suplier S1", which is the text the
    // tally test expects back.
    void goods(const char* kode, const char* nama, const char* kategori, const char* suplier, const char* jumlah) {
        seedRow(*db, "MASTERBARANG", {{"Kode", kode}, {"Nama", nama}, {"Kategori", kategori}, {"SuplierKode", suplier},
                                      {"SuplierNama", QString("Suplier ") + suplier}, {"Jumlah", jumlah}});
    }
    // Rating1 is "1" on each sale, so its sum equals the number of sale lines. The name "x"
    // matches no goods name, so a tally that took names from the sales would show up at once.
    void sold(const char* kode, const char* tanggal, const char* rating2) {
        seedRow(*db, "RatingBarang", {{"Kode", kode}, {"Nama", "x"}, {"Tanggal", tanggal}, {"Rating1", "1"}, {"Rating2", rating2}});
    }
    // Keys are compared with regard to case, unlike codes in the database, and a repeated code
    // would overwrite the earlier row. The tests therefore check the number of rows separately.
    static std::map<QString, TallyRow> byCode(const QVector<TallyRow>& rows) {
        std::map<QString, TallyRow> m;
        for (const TallyRow& r : rows)
            m[r.kode] = r;
        return m;
    }
    // Keeps the order of the rows, so comparing the result checks the sorting as well as the
    // selection.
    static QStringList codes(const QVector<TallyRow>& rows) {
        QStringList c;
        for (const TallyRow& r : rows)
            c << r.kode;
        return c;
    }
};
TK_BOTH_ENGINES(ItemSalesTest);

}  // namespace

TEST_P(ItemSalesTest, TheTallyCountsTheLinesAndUnitsOfEveryGoodsItemInThePeriod) {
    sold("G1", "2024-05-01 00:00:00", "2.5");   // the first day
    sold("G1", "2024-05-31 00:00:00", "1");     // the last day
    sold("G1", "2024-04-30 00:00:00", "100");   // a day before
    sold("G1", "2024-06-01 00:00:00", "100");   // a day after
    sold("g1", "2024-05-10 00:00:00", "3 pcs"); // the database compares codes without regard to case
    sold("G2", "2024-05-10 00:00:00", "");
    sold("G2", "2024-05-11 00:00:00", "abc");
    sold("O'X", "2024-05-12 00:00:00", "4");
    sold("GONE", "2024-05-12 00:00:00", "9");   // no longer a goods item

    // G1 has three lines inside the period, 2.5 + 1 + 3 = 6.5 units; either line of 100 would show
    // at once if a boundary were off by a day. G2 has two lines whose texts hold no number, so
    // they count as lines but add 0 units.
    struct Case {
        const char* kode;
        const char* rating1;
        const char* rating2;
        const char* stok;  // quantity sold
    } cases[] = {
        {"G1", "3", "6.5", "12.5"},
        {"G2", "2", "0", "0"},
        {"O'X", "1", "4", "7"},
        {"G9", "0", "0", "3"},
    };
    // Both kinds write to the same scratch table, one after the other. The second run must replace
    // the rows of the first, or the table would hold eight rows instead of four.
    for (TallyKind kind : {TallyKind::QuantitySold, TallyKind::Ranking}) {
        const ItemTally t = runItemTally(*db, kind, kFrom, kTo, "SEMUA", "SEMUA");
        // One row for each goods item: G9 is there without a sale, and the sale of GONE adds none.
        ASSERT_EQ(t.stored.size(), 4);
        const auto rows = byCode(t.stored);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.kode);
            ASSERT_TRUE(rows.count(c.kode));
            const TallyRow& r = rows.at(c.kode);
            EXPECT_EQ(r.rating1, c.rating1);
            EXPECT_EQ(r.rating2, c.rating2);
            // Only the quantity tally fills in the closing stock; the ranking leaves it empty.
            EXPECT_EQ(r.stokAkhir, kind == TallyKind::QuantitySold ? QString(c.stok) : QString());
        }
        EXPECT_EQ(rows.at("G1").suplierNama, "Suplier S1");
        EXPECT_EQ(rows.at("G9").nama, "");
        // The scratch table holds exactly this tally.
        EXPECT_EQ(test::rowCount(*db, "RatingBarang_Temp"), 4);
        EXPECT_EQ(db->scalar("SELECT \"Rating2\" FROM \"RatingBarang_Temp\" WHERE \"Kode\" = 'G1'").toString(), "6.5");
    }

    // A first day after the last: every item counts nothing.
    const ItemTally empty = runItemTally(*db, TallyKind::Ranking, kTo, kFrom, "SEMUA", "SEMUA");
    for (const TallyRow& r : empty.stored)
        EXPECT_EQ(r.rating1 + "/" + r.rating2, "0/0") << r.kode.toStdString();

    // No goods at all: an empty scratch table.
    db->exec("DELETE FROM \"MASTERBARANG\"");
    // The runs above left four rows in the scratch table, so a tally over no goods still has to
    // empty it.
    EXPECT_TRUE(runItemTally(*db, TallyKind::QuantitySold, kFrom, kTo, "SEMUA", "SEMUA").stored.isEmpty());
    EXPECT_EQ(test::rowCount(*db, "RatingBarang_Temp"), 0);
}

TEST_P(ItemSalesTest, CountsSoldUnderAnotherCaseOfTheCodeStayUnderTheGoodsRowsOwnCode) {
    sold("g2", "2024-05-02 00:00:00", "4");   // the goods code only in another case
    sold("g2", "2024-05-03 00:00:00", "1");
    sold("o'x", "2024-05-02 00:00:00", "2");  // both cases of one code
    sold("O'X", "2024-05-03 00:00:00", "1");
    sold("g9", "2024-05-04 00:00:00", "7");
    sold("gone", "2024-05-04 00:00:00", "9"); // no goods code in any case
    for (TallyKind kind : {TallyKind::Ranking, TallyKind::QuantitySold}) {
        const ItemTally t = runItemTally(*db, kind, kFrom, kTo, "SEMUA", "SEMUA");
        // Units decide the order: G9 has 7, G2 has 4 + 1 = 5 from two lines, O'X has 2 + 1 = 3
        // from one line in each case, and G1 has none. The codes must appear as the goods rows
        // spell them, not as the sales do.
        QStringList counted;
        for (const TallyRow& r : t.listed)
            counted << r.kode + " " + r.rating1 + "/" + r.rating2;
        EXPECT_EQ(counted, (QStringList{"G9 1/7", "G2 2/5", "O'X 2/3", "G1 0/0"}));
        EXPECT_EQ(test::rowCount(*db, "RatingBarang_Temp"), 4);
        // A comparison that ignores case would also find a row stored as g2. The binary collation,
        // named differently by each engine, matches only the exact spelling of the goods row.
        EXPECT_EQ(db->scalar("SELECT \"Rating1\" FROM \"RatingBarang_Temp\" WHERE \"Kode\" = 'G2' COLLATE " +
                             QString(db->isMySql() ? "utf8mb4_bin" : "BINARY"))
                      .toString(),
                  "2");
    }
}

TEST_P(ItemSalesTest, TheRankingListsMostUnitsFirstAndTheBoxesNarrowIt) {
    sold("G1", "2024-05-02 00:00:00", "9");
    sold("G2", "2024-05-02 00:00:00", "10");  // 10 above 9, as numbers
    sold("O'X", "2024-05-02 00:00:00", "9");  // a tie with G1: by code
    // The boxes are trimmed, and SEMUA in any case means no narrowing. An item without sales stays
    // listed, at the end. The quantity list needs both boxes to match: G2 is in RUMAH but comes
    // from S2, so RUMAH with S1 lists nothing.
    struct Case {
        TallyKind kind;
        const char* kategori;
        const char* suplier;
        QStringList listed;
    } cases[] = {
        {TallyKind::Ranking, "SEMUA", "SEMUA", {"G2", "G1", "O'X", "G9"}},
        {TallyKind::Ranking, " semua ", "S2", {"G2", "G1", "O'X", "G9"}},  // the ranking never narrows by supplier
        {TallyKind::Ranking, "obat", "SEMUA", {"G1", "O'X", "G9"}},        // compared as the database compares text
        {TallyKind::Ranking, "TIDAK ADA", "SEMUA", {}},
        {TallyKind::QuantitySold, "SEMUA", "S'1", {"O'X"}},
        {TallyKind::QuantitySold, "OBAT", "S1", {"G1", "G9"}},
        {TallyKind::QuantitySold, "RUMAH", "S1", {}},
    };
    for (const Case& c : cases) {
        const ItemTally t = runItemTally(*db, c.kind, kFrom, kTo, c.kategori, c.suplier);
        EXPECT_EQ(codes(t.listed), c.listed) << c.kategori << " / " << c.suplier;
        // The boxes narrow what is listed, never what is stored, so the scratch table and the
        // sheet made from it do not depend on them.
        EXPECT_EQ(t.stored.size(), 4);
    }
}

// Fractions such as 0.1 and 0.2 have no exact binary form, and a plain sum of doubles can end in
// stray digits. The text must still read 2.5, and the sum must equal the other two, or the tie
// would not fall back to the code order.
TEST_P(ItemSalesTest, SumsOfFractionsKeepTheirPlainTextAndEqualSumsTieByCode) {
    sold("G1", "2024-05-02 10:15:00", "0.1");  // a time of day on a day of the period
    sold("G1", "2024-05-03 00:00:00", "0.2");
    sold("G1", "2024-05-04 00:00:00", "2.2");
    sold("O'X", "2024-05-02 00:00:00", "2.5");  // the same units as G1
    sold("G2", "2024-05-02 00:00:00", "1.5");
    sold("G2", "2024-05-03 00:00:00", "1");
    const ItemTally t = runItemTally(*db, TallyKind::QuantitySold, kFrom, kTo, "SEMUA", "SEMUA");
    const auto rows = byCode(t.stored);
    EXPECT_EQ(rows.at("G1").rating2, "2.5");
    EXPECT_EQ(rows.at("G2").rating2, "2.5");
    EXPECT_EQ(db->scalar("SELECT \"Rating2\" FROM \"RatingBarang_Temp\" WHERE \"Kode\" = 'G1'").toString(), "2.5");
    // G1, G2 and O'X all have 2.5 units and so follow their codes; G9 has none and comes last.
    EXPECT_EQ(codes(t.listed), (QStringList{"G1", "G2", "O'X", "G9"}));
    // A half rounds to the even neighbour in the quantity lists, the stock too.
    EXPECT_EQ(t.listed[0].cells(TallyKind::QuantitySold).mid(5), (QStringList{"3", "2", "12"}));
    // From index 5 the cells are lines, units and stock. O'X has one line, 2.5 units shown as 2,
    // and a stock of 7.
    EXPECT_EQ(t.listed[2].cells(TallyKind::QuantitySold).mid(5), (QStringList{"1", "2", "7"}));
}

TEST_P(ItemSalesTest, TheScratchTableHoldsEveryGoodsTextAsItIs) {
    // Quotes, a backslash, a tab, brackets, a comma and characters of three and four UTF-8 bytes:
    // text that changes or fails if it is escaped wrongly on its way or kept in a three-byte
    // character set.
    const QString nama = QString::fromUtf8("Kopi \"Luwak\" \\ 1\t2 \xe2\x98\x95 \xf0\x9f\x98\x80 [x], {y}");
    // The category is a real null here, which the scratch table must keep as null rather than turn
    // into an empty text.
    seedRow(*db, "MASTERBARANG", {{"Kode", "Q1"}, {"Nama", nama}, {"Kategori", QVariant()}, {"Jumlah", "1"}});
    sold("Q1", "2024-05-02 00:00:00", "2");
    const ItemTally t = runItemTally(*db, TallyKind::QuantitySold, kFrom, kTo, "SEMUA", "SEMUA");
    EXPECT_EQ(byCode(t.stored).at("Q1").nama, nama);
    EXPECT_EQ(db->scalar("SELECT \"Nama\" FROM \"RatingBarang_Temp\" WHERE \"Kode\" = 'Q1'").toString(), nama);
    EXPECT_TRUE(db->scalar("SELECT \"Kategori\" FROM \"RatingBarang_Temp\" WHERE \"Kode\" = 'Q1'").isNull());
    EXPECT_EQ(db->scalar("SELECT \"Rating2\" FROM \"RatingBarang_Temp\" WHERE \"Kode\" = 'Q1'").toString(), "2");
    EXPECT_EQ(test::rowCount(*db, "RatingBarang_Temp"), 5);
}

TEST_P(ItemSalesTest, ACatalogueOfManyStatementsFillsEveryRowWithPlainInsertsOnAnyServer) {
    // More goods than one statement of the fill writes, the last statement part full.
    {
        // One transaction around the loop spares a commit for each of the 1203 inserts.
        Db::Transaction tx(*db);
        // Codes are padded to four digits, K0000 to K1202, so their text order is their number
        // order. The stock is the remainder by 7: for 1202 that is 1202 - 171 * 7 = 5, the value
        // checked further down.
        for (int i = 0; i < 1203; ++i)
            db->exec("INSERT INTO \"MASTERBARANG\" (\"Kode\", \"Nama\", \"Kategori\", \"Jumlah\") VALUES (?, ?, ?, ?)",
                     {QString("K%1").arg(i, 4, 10, QChar('0')), QString("Barang %1").arg(i), i % 2 ? "OBAT" : "RUMAH",
                      QString::number(i % 7)});
        tx.commit();
    }
    sold("K0700", "2024-05-02 00:00:00", "5");
    sold("K1202", "2024-05-03 00:00:00", "9");
    // MariaDB: the statements this session sends are read back from the server's general log.
    QVariant logWas, outputWas;
    if (db->isMySql()) {
        // These settings belong to the whole server and outlive this session, so the values found
        // here are put back after the tally.
        logWas = db->scalar("SELECT @@GLOBAL.general_log");
        outputWas = db->scalar("SELECT @@GLOBAL.log_output");
        // The target is set before the log is switched on, so that the first logged statements
        // already go to the table that is queried below.
        db->exec("SET GLOBAL log_output = 'TABLE'");
        db->exec("SET GLOBAL general_log = 1");
    }
    const ItemTally t = runItemTally(*db, TallyKind::QuantitySold, kFrom, kTo, "SEMUA", "SEMUA");
    if (db->isMySql()) {
        // The log goes back to its old state before it is searched. If it was off, the searches
        // themselves, which carry the word looked for, are not logged and cannot be counted.
        db->exec("SET GLOBAL general_log = " + logWas.toString());
        db->exec("SET GLOBAL log_output = '" + outputWas.toString() + "'");
        // The connection id leaves out statements that other sessions sent while the log was on.
        const QString mine = "SELECT COUNT(*) FROM mysql.general_log WHERE thread_id = CONNECTION_ID() AND "
                             "CONVERT(argument USING utf8mb4) LIKE ?";
        // Without this check the zero expected next would prove nothing, since an empty log holds
        // no JSON either.
        EXPECT_GT(db->scalar(mine, {"INSERT INTO%RatingBarang_Temp%"}).toInt(), 0);  // the log saw the fill
        EXPECT_EQ(db->scalar(mine, {"%JSON%"}).toInt(), 0);
    }
    // The 1203 goods added here and the four from the fixture.
    ASSERT_EQ(t.stored.size(), 1207);
    EXPECT_EQ(test::rowCount(*db, "RatingBarang_Temp"), 1207);
    // A quantity tally gives each row a stock, so a null would point to rows that were written
    // incompletely.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"RatingBarang_Temp\" WHERE \"StokAkhir\" IS NULL").toInt(), 0);
    const auto rows = byCode(t.stored);
    EXPECT_EQ(rows.at("K1202").nama, "Barang 1202");
    EXPECT_EQ(rows.at("K1202").stokAkhir, "5");
    EXPECT_EQ(db->scalar("SELECT \"Rating2\" FROM \"RatingBarang_Temp\" WHERE \"Kode\" = 'K1202'").toString(), "9");
    EXPECT_EQ(db->scalar("SELECT \"Nama\" FROM \"RatingBarang_Temp\" WHERE \"Kode\" = 'K0000'").toString(), "Barang 0");
    // Most units first, then by code: every row of the catalogue listed.
    ASSERT_EQ(t.listed.size(), 1207);
    // K1202 sold 9 and K0700 sold 5. All others have 0 units and follow by code, so G1 and G2 come
    // next and O'X, after the K codes, is last.
    EXPECT_EQ(codes(t.listed.mid(0, 4)), (QStringList{"K1202", "K0700", "G1", "G2"}));
    EXPECT_EQ(t.listed.last().kode, "O'X");
}

// The ranking shows the units as stored, 2.5, while the quantity list rounds a half to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4. Empty or unreadable numbers show as 0 there.
TEST_P(ItemSalesTest, ListCellsShowTheCountsAsEachWindowShowsThem) {
    const TallyRow r{"K", "N", "C", "S", "SN", "3", "2.5", "3.5"};
    EXPECT_EQ(r.cells(TallyKind::Ranking), (QStringList{"K", "N", "C", "3", "2.5"}));
    EXPECT_EQ(r.cells(TallyKind::QuantitySold), (QStringList{"K", "N", "C", "S", "SN", "3", "2", "4"}));
    const TallyRow blank{"K", "", "", "", "", "", "abc", ""};
    EXPECT_EQ(blank.cells(TallyKind::QuantitySold).mid(5), (QStringList{"0", "0", "0"}));
}

TEST_P(ItemSalesTest, AFailedEmptyingStopsTheTallyAndKeepsTheTableAsItWas) {
    sold("G1", "2024-05-02 00:00:00", "2");
    // This first run leaves four rows without a stock. If the quantity tally that fails next had
    // written anything, some row would have a stock, and that is how the old rows are told from
    // new ones.
    runItemTally(*db, TallyKind::Ranking, kFrom, kTo, "SEMUA", "SEMUA");
    test::failWrites(*db, "RatingBarang_Temp", "DELETE");
    try {
        runItemTally(*db, TallyKind::QuantitySold, kFrom, kTo, "SEMUA", "SEMUA");
        FAIL() << "the tally went on";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), "Data rating barang sementara tidak dapat dikosongkan");
    }
    // The block on deleting is lifted before the next step, so that there the emptying succeeds
    // and the append is what fails.
    test::dropFailure(*db, "RatingBarang_Temp", "DELETE");
    EXPECT_EQ(test::rowCount(*db, "RatingBarang_Temp"), 4);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"RatingBarang_Temp\" WHERE \"StokAkhir\" IS NOT NULL").toInt(), 0);

    // A failing append rolls the emptying back too.
    test::failWrites(*db, "RatingBarang_Temp", "INSERT");
    // The emptying has already run when the insert fails. Four rows afterwards show that both
    // steps share one transaction.
    EXPECT_THROW(runItemTally(*db, TallyKind::QuantitySold, kFrom, kTo, "SEMUA", "SEMUA"), DbError);
    test::dropFailure(*db, "RatingBarang_Temp", "INSERT");
    EXPECT_EQ(test::rowCount(*db, "RatingBarang_Temp"), 4);
}

TEST_P(ItemSalesTest, TheTallySheetHoldsEveryScratchColumnFromA1) {
    sold("G1", "2024-05-02 00:00:00", "2.5");
    // The category box narrows the list to the three OBAT items, yet the sheet is written from the
    // stored rows and so keeps all four.
    const ItemTally t = runItemTally(*db, TallyKind::QuantitySold, kFrom, kTo, "OBAT", "SEMUA");
    QTemporaryDir dir;
    const QString path = dir.filePath("rating.xlsx");
    writeSpreadsheet(path, tallySheet(t.stored));
    // The saved file must not be readable by the group or by others.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    const SheetCells cells = readSpreadsheet(path);
    ASSERT_EQ(cells.size(), 4);  // every stored row, whatever the boxes listed; no head row
    // The order of the stored rows is not part of what is tested, so the row is looked up by its
    // code.
    int g1 = -1;
    for (int r = 0; r < cells.size(); ++r)
        if (cells[r].value(0).toString() == "G1")
            g1 = r;
    ASSERT_GE(g1, 0);
    const QVector<QVariant>& row = cells[g1];
    EXPECT_EQ(row.value(1).toString(), "Paracetamol");
    EXPECT_EQ(row.value(3).toString(), "S1");
    EXPECT_TRUE(row.value(5).isNull());  // Tanggal
    // Compared as variants, so the cells must hold numbers; a cell with the text "1" would not be
    // equal.
    EXPECT_EQ(row.value(6), QVariant(1.0));
    EXPECT_EQ(row.value(7), QVariant(2.5));
    EXPECT_EQ(row.value(8), QVariant(12.5));
}

// ---------------------------------------------------------------------------------------------

namespace {

// Adds invoice lines to the goods of the base fixture, for the report that lists the sales of one
// item instead of tallying the catalogue.
class OneItemTest : public ItemSalesTest {
protected:
    void SetUp() override {
        ItemSalesTest::SetUp();
        if (!db)
            return;
        // F1 and F2 fall on the first and the last day of the period. F3 has texts that are empty
        // or only begin with a number, and F5 has a code without a goods row.
        line("F1", "2024-05-01 00:00:00", "G1", "2", "3000", "1000", "0", "5000");
        line("F2", "2024-05-31 00:00:00", "G1", "3", "4500", "1500.5", "250", "7250");
        line("F3", "2024-05-15 00:00:00", "G2", "12abc", "", "x", "", "100");
        line("F4", "2024-06-01 00:00:00", "G1", "9", "9", "9", "9", "9");  // after the period
        line("F5", "2024-05-20 00:00:00", "NOGOODS", "1", "1", "1", "1", "1");
    }
    void line(const char* faktur, const char* tanggal, const char* kode, const char* jumlah, const char* hargaBeli,
              const char* laba, const char* diskon, const char* total) {
        seedRow(*db, "PenjualanDetail", {{"Faktur", faktur}, {"Tanggal", tanggal}, {"Kode", kode}, {"Nama", "Nama " + QString(kode)},
                                         {"Jumlah", jumlah}, {"Satuan", "PCS"}, {"HargaBeli", hargaBeli}, {"Laba", laba},
                                         {"Diskon", diskon}, {"Total", total}, {"Operator", "ADM"}});
    }
    // Sorted, so that the tests compare which invoices were chosen without relying on the order of
    // the report.
    static QString fakturs(const ItemSalesReport& r) {
        QStringList f;
        for (const ItemSalesRow& row : r.rows)
            f << row.values[0];
        f.sort();
        return f.join(",");
    }
};
TK_BOTH_ENGINES(OneItemTest);

}  // namespace

TEST_P(OneItemTest, TheItemBoxChoosesTheLinesAndTheSixTotalsAddThem) {
    // For all items the quantity is 2 + 3 + 12 + 1 = 18, as "12abc" counts as 12, and the fourth
    // total is 1000 + 1500.5 + 0 + 1 = 2501.5, shown as 2,502. No seeded line sets a value for the
    // third total, so it stays 0. When no line is chosen the totals are empty texts, not zeros.
    struct Case {
        const char* kode;
        QDate from, to;
        const char* listed;
        QStringList totals;
    } cases[] = {
        {"G1", kFrom, kTo, "F1,F2", {"5", "7,500", "0", "2,500", "250", "12,250"}},  // 2500.5 rounds to even
        {" semua ", kFrom, kTo, "F1,F2,F3,F5", {"18", "7,501", "0", "2,502", "251", "12,351"}},
        {"g1", kFrom, kTo, "F1,F2", {"5", "7,500", "0", "2,500", "250", "12,250"}},
        {"NOGOODS", kFrom, kTo, "F5", {"1", "1", "0", "1", "1", "1"}},
        {"NONE", kFrom, kTo, "", {"", "", "", "", "", ""}},
        {"", kFrom, kTo, "", {"", "", "", "", "", ""}},  // the box as it opens
        {"SEMUA", kTo, kFrom, "", {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        const ItemSalesReport r = itemSalesReport(*db, {c.from, c.to, c.kode});
        EXPECT_EQ(fakturs(r), c.listed) << c.kode;
        EXPECT_EQ(r.totalTexts(), c.totals) << c.kode;
    }
    const ItemSalesReport g1 = itemSalesReport(*db, {kFrom, kTo, "G1"});
    ASSERT_EQ(g1.rows.size(), 2);
    // Either row may come first, so F2 is picked by its invoice number.
    const ItemSalesRow& f2 = g1.rows[0].values[0] == "F2" ? g1.rows[0] : g1.rows[1];
    // The argument becomes the running number in the first cell. Amounts appear as stored, without
    // the grouping and rounding of the totals, and the columns that were not seeded are empty.
    EXPECT_EQ(f2.cells(2), (QStringList{"2", "F2", "5/31/2024", "G1", "Nama G1", "3", "PCS", "4500", "", "1500.5", "250", "", "7250"}));
}

// The code is trimmed before the lookup. NOGOODS has a sale line with a name, yet its details stay
// blank because only the goods table is asked; SEMUA is no item and gives three empty texts too.
TEST_P(OneItemTest, TheItemDetailsComeFromTheGoodsRow) {
    EXPECT_EQ(itemDetails(*db, " O'X "), (QStringList{"O'X", "Obat Batuk", "OBAT"}));
    EXPECT_EQ(itemDetails(*db, "SEMUA"), (QStringList{"", "", ""}));
    EXPECT_EQ(itemDetails(*db, "NOGOODS"), (QStringList{"", "", ""}));
}

TEST_P(OneItemTest, TheExportHoldsEveryColumnOfTheChosenLinesFromA1) {
    QTemporaryDir dir;
    // Sends the export into the temporary folder. The setting outlasts this call, so it is cleared
    // as soon as the file is written.
    setDocumentsFolder(dir.path());
    const QString one = saveSpreadsheet("PenjualanPerBarang", itemSalesSheet(*db, {kFrom, kTo, "G1"}));
    setDocumentsFolder(QString());
    const SheetCells cells = readSpreadsheet(one);
    ASSERT_EQ(cells.size(), 2);
    // The sheet has no head row and follows the column order of the table definition, so positions
    // are looked up there by name.
    const QStringList columns = findTable("PenjualanDetail")->columnNames();
    const int jumlah = columns.indexOf("Jumlah"), operatorColumn = columns.indexOf("Operator"), tanggal = columns.indexOf("Tanggal");
    for (const QVector<QVariant>& row : cells) {
        EXPECT_TRUE(row.value(0).toString().startsWith("F"));  // column A: the invoice
        EXPECT_EQ(row.value(3).toString(), "G1");
        EXPECT_EQ(row.value(operatorColumn).toString(), "ADM");
        // Quantities must arrive as numbers that a spreadsheet can add up, while the date stays
        // text in its stored form.
        EXPECT_EQ(row.value(jumlah).typeId(), QMetaType::Double);
        EXPECT_TRUE(row.value(tanggal).toString().startsWith("2024-05-"));
    }
    // F1, F2, F3 and F5; F4 lies after the period.
    for (const char* all : {"SEMUA", " Semua "})
        EXPECT_EQ(itemSalesSheet(*db, {kFrom, kTo, all}).rows.size(), 4) << all;
}

// ---------------------------------------------------------------------------------------------
// Printouts

namespace {

// Makes rows with a code, a name longer than thirty characters, and the row number in each
// remaining cell, so that a printed row can be recognised by its number.
QVector<QStringList> tallyRows(int n, int cells) {
    QVector<QStringList> rows;
    for (int i = 1; i <= n; ++i) {
        QStringList r;
        r << QString("K%1").arg(i) << QString("Nama barang yang panjang sekali sampai lewat tiga puluh %1").arg(i);
        while (r.size() < cells)
            r << QString::number(i);
        rows << r;
    }
    return rows;
}

// Counts pages, not occurrences: a page with the text twice still adds one. This is how a head or
// foot is shown to repeat on each page.
int pagesWith(const RecordingSurface& s, const QString& text) {
    int n = 0;
    for (int p = 0; p < s.pageCount(); ++p)
        n += s.lines(p).join("\n").contains(text);
    return n;
}

}  // namespace

TEST(ItemSalesPrintouts, TallyPagesBreakAtSixtyAndEightyRowsAndRepeatHeadAndFoot) {
    // Each kind is tried with a page exactly full and with one row more. secondPageFirst is the
    // row number expected on page two, and 0 stands for no second page.
    struct Case {
        TallyKind kind;
        int rows, pages, secondPageFirst;
    } cases[] = {
        {TallyKind::Ranking, 60, 1, 0},
        {TallyKind::Ranking, 61, 2, 61},
        {TallyKind::QuantitySold, 80, 1, 0},
        {TallyKind::QuantitySold, 81, 2, 81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        TallySnapshot s;
        s.kind = c.kind;
        // The blanks around the name must be gone in print, where it starts exactly at column 5.
        s.header = test::header({" Apotek Sehat ", "Jl. Mawar 1", ""});
        s.title = "Laporan Rating Barang";
        s.tgl1 = "01 May 2024";
        s.tgl2 = "31 May 2024";
        // The widths match what TallyRow::cells returns for each kind: 5 cells for the ranking, 8
        // for the quantity list.
        s.rows = tallyRows(c.rows, c.kind == TallyKind::Ranking ? 5 : 8);
        s.operatorName = "ADM";
        // A fixed clock makes the printed time stamp predictable.
        s.clock = [] { return QDateTime(QDate(2026, 1, 5), QTime(14, 7)); };
        test::RecordedPrinter r(200);
        EXPECT_TRUE(printItemTally(*r.printer, s));
        ASSERT_EQ(r.surface->pageCount(), c.pages);
        EXPECT_EQ(r.surface->a4Requested(), c.kind != TallyKind::Ranking);  // the ranking keeps the printer's paper
        const QString stamp = test::at({{5, "Cetak: 05-01-2026 14:07  Oleh: ADM"}});
        EXPECT_EQ(pagesWith(*r.surface, stamp), c.pages);
        EXPECT_EQ(pagesWith(*r.surface, "LAPORAN RATING BARANG"), c.pages);
        const QStringList first = r.lines(0);
        EXPECT_EQ(first.mid(0, 6), (QStringList{"", "", "", test::at({{5, "Apotek Sehat"}}), test::at({{5, "Jl. Mawar 1"}}), ""}));
        if (c.kind == TallyKind::Ranking) {
            EXPECT_EQ(pagesWith(*r.surface, test::at({{5, "MULAI TANGGAL"}, {30, "01 May 2024"}})), c.pages);
            // A whole name pushes the rest of its row onto the next line.
            const QString row1 = test::at({{6, "1"}, {15, "K1"}, {40, s.rows[0][1]}});
            EXPECT_TRUE(first.contains(row1)) << first.join("\n").toStdString();
            // The name starts at column 40 and is 57 characters long, so it runs past column 80,
            // where the next cell belongs.
            EXPECT_TRUE(first.contains(test::at({{80, "1"}, {100, "1"}, {120, "1"}})));
        } else {
            EXPECT_TRUE(first.contains(test::at({{5, "Periode"}, {24, ":"}, {26, "01 May 2024 - 31 May 2024"}})));
            // Cut to 30 characters, the name ends before column 80 and the whole row fits on one
            // line.
            EXPECT_TRUE(first.contains(test::at({{6, "1"}, {15, "K1"}, {40, s.rows[0][1].left(30)}, {80, "1"}, {100, "1"},
                                                 {120, "1"}, {145, "1"}, {155, "1"}, {170, "1"}})))
                << first.join("\n").toStdString();
        }
        if (c.secondPageFirst) {
            const QStringList second = r.lines(1);
            // Row numbers start at column 6, after five blanks. Exactly one such line means that a
            // single row moved to the second page and none was printed again.
            EXPECT_EQ(second.filter(QRegularExpression("^ {5}\\d+ ")).size(), 1);
            EXPECT_TRUE(second.join("\n").contains(test::at({{6, QString::number(c.secondPageFirst)}, {15, "K"}})));
        }
    }
    // An empty list prints nothing.
    test::RecordedPrinter r;
    // Having nothing to print counts as success, though the print job is never begun.
    EXPECT_TRUE(printItemTally(*r.printer, TallySnapshot{}));
    EXPECT_FALSE(r.surface->begun());
}

TEST(ItemSalesPrintouts, OneItemPagesCarryTheTotalsAndTheirNumber) {
    struct Case {
        int rows, pages;
    } cases[] = {{55, 1}, {60, 1}, {61, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        ItemSalesSnapshot s;
        s.title = "Laporan Penjualan Per-Obat";
        s.tgl1 = "01 May 2024";
        s.tgl2 = "31 May 2024";
        s.kode = "SEMUA";
        // The totals are handed over ready-made and do not match the rows below, so the printout
        // has to show them as given instead of adding up the rows.
        s.totals = {"5", "7,500", "0", "2,500", "250", "12,250"};
        for (int i = 1; i <= c.rows; ++i)
            s.rows << QStringList{"PJL-" + QString::number(i), "5/1/2024", "KODE-YANG-PANJANG-SEKALI", "Nama sampai dua puluh",
                                  "12.4", "LUSINAN", "", "", "1500.5", "7abc", "", "-1234.5"};
        test::RecordedPrinter r(200);
        EXPECT_TRUE(printItemSales(*r.printer, s));
        ASSERT_EQ(r.surface->pageCount(), c.pages);
        EXPECT_TRUE(r.surface->a4Requested());
        for (int p = 0; p < c.pages; ++p) {
            const QStringList lines = r.lines(p);
            EXPECT_TRUE(lines.contains(test::at({{5, "Halaman--" + QString::number(p + 1)}})));
            // The record count is that of the whole list, so both pages of the 61-row case say 61.
            EXPECT_TRUE(lines.contains(test::at({{5, "Total HPP" + QString(34, '-') + QString::number(c.rows) +
                                                          " record--------------------------------"},
                                                 {90, "7,500"}})));
            EXPECT_TRUE(lines.contains(test::at({{5, "Kode"}, {24, ":"}, {26, "SEMUA"}})));
            // Without the header row: four empty lines, then the title.
            EXPECT_EQ(lines.mid(0, 5), (QStringList{"", "", "", "", test::at({{5, "LAPORAN PENJUALAN PER-OBAT"}})}));
        }
        // Codes and names are cut to 15 characters and the unit to 6. Numbers are rounded and
        // grouped: 12.4 gives 12, 1500.5 gives 1,500, "7abc" gives 7, -1234.5 gives -1,234, and
        // empty texts give 0. The eleventh cell has no column in this line.
        EXPECT_TRUE(r.lines(0).contains(test::at({{6, "1"}, {13, "PJL-1"}, {37, "5/1/2024"}, {53, "KODE-YANG-PANJA"},
                                                  {70, "Nama sampai dua"}, {90, "12"}, {100, "LUSINA"}, {110, "0"}, {120, "0"},
                                                  {130, "1,500"}, {140, "7"}, {150, "-1,234"}})))
            << r.lines(0).join("\n").toStdString();
        if (c.pages == 2) {
            EXPECT_TRUE(r.lines(1).join("\n").contains(test::at({{6, "61"}, {13, "PJL-61"}})));
        }
    }
    ItemSalesSnapshot one;
    // A row with one cell instead of twelve must print as well, with the missing cells treated as
    // absent rather than read past the end.
    one.rows << QStringList{"F"};
    test::RecordedPrinter r(200);
    printItemSales(*r.printer, one);
    // Starts as false, so the test also fails if no page number was printed at all.
    bool italic = false;
    for (const auto& item : r.surface->items())
        if (item.text.startsWith("Halaman--"))
            italic = item.font.italic();
    EXPECT_TRUE(italic);
}
