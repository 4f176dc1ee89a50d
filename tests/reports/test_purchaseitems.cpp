// The purchase item reports on both engines: the quantity bought tallied from the counter rows that
// real purchase postings write (its own scratch table, the sales tally left alone), the purchases of
// one item with their two totals and their export read back, and both printouts on the recording
// back end with their page breaks.
#include "db/catalogue.h"
#include "io/spreadsheetreader.h"
#include "io/userfiles.h"
#include "purchasing/purchaseposting.h"
#include "reports/itemsales.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/testdb.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

using namespace tk;
using namespace tk::reports;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

// Both end days belong to the period: the purchases on 1 and 31 May count, those on 30 April and 1
// June do not.
const QDate kFrom(2024, 5, 1);
const QDate kTo(2024, 5, 31);

// Stock and counter rows come from real postings through buy(), so the expected figures depend on
// the goods seeded in SetUp and on each purchase a test has made before.
class PurchaseItemsTest : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // The base class supplies the database; when it has none, the seeding below would
        // dereference an empty pointer.
        if (!db)
            return;
        goods("B01", "Sabun", "RUMAH", "S01", "10");
        // The empty stock counts as 0 in later postings: 0 + 2.5 + 100 gives the 102.5 expected in
        // the tally test.
        goods("B02", "Gula", "DAPUR", "S02", "");
        goods("B03", "Teh", "DAPUR", "S01", "4");  // never bought
        // S02 gets no supplier row, yet the tally shows "Suplier S02" for B02, so that name is
        // taken from the goods row.
        seedRow(*db, "MASTERSUPLIER", {{"Kode", "S01"}, {"Nama", "Toko Maju"}});
    }
    void goods(const char* kode, const char* nama, const char* kategori, const char* suplier, const char* jumlah) {
        seedRow(*db, "MASTERBARANG", {{"Kode", kode}, {"Nama", nama}, {"Kategori", kategori}, {"SuplierKode", suplier},
                                      {"SuplierNama", QString("Suplier ") + suplier}, {"Satuan", "pcs"}, {"HargaBeli", "100"},
                                      {"HargaJual", "150"}, {"Jumlah", jumlah}});
    }
    // A cash purchase of the day, posted as the purchase form posts it.
    void buy(const QString& faktur, const QDate& day, const QVector<std::pair<QString, double>>& lines) {
        using namespace tk::purchasing;
        Purchase p;
        p.header.faktur = faktur;
        p.header.tanggal = day;
        double total = 0;
        for (const auto& [kode, q] : lines) {
            // The item is read again for each line, so the cost figures start from the stock and
            // prices that earlier postings left behind.
            const auto g = findGoodsItem(*db, kode);
            ASSERT_TRUE(g) << kode.toStdString();
            const CostFigures f = costFigures(g->state, q, 100);
            PurchaseLine l = makeLine(kode, g->nama, g->satuan, q, 100, f, f.hargaJualBaru);
            p.lines << l;
            total += l.total;
        }
        // The cash paid equals the sum of the lines, which leaves nothing owing.
        p.header.tunai = total;
        // A fatal check can only be used in a function returning void, and it leaves just this
        // helper, not the calling test.
        ASSERT_FALSE(postPurchase(*db, p, "gudang", QDateTime(day, QTime(10, 0))).refusal);
    }
    // Gives access by code whatever the order of the rows. If a code came twice, the later row
    // would win.
    static std::map<QString, TallyRow> byCode(const QVector<TallyRow>& rows) {
        std::map<QString, TallyRow> m;
        for (const TallyRow& r : rows)
            m[r.kode] = r;
        return m;
    }
};
TK_BOTH_ENGINES(PurchaseItemsTest);

}  // namespace

TEST_P(PurchaseItemsTest, TheQuantityBoughtCountsThePurchasesOfEveryItemInThePeriod) {
    buy("INV-1", kFrom, {{"B01", 6}, {"B02", 2.5}});
    buy("INV-2", kTo, {{"B01", 4}});
    buy("INV-3", kFrom.addDays(-1), {{"B01", 100}});  // a day before
    buy("INV-4", kTo.addDays(1), {{"B02", 100}});     // a day after
    // A sale's counter row never counts as bought.
    seedRow(*db, "RatingBarang", {{"Kode", "B03"}, {"Nama", "Teh"}, {"Tanggal", "2024-05-10 00:00:00"}, {"Rating1", "1"}, {"Rating2", "7"}});

    // The result holds two lists: stored has a row for each goods item, and listed is what remains
    // after the category and supplier filters, in ranked order.
    const ItemTally t = runItemTally(*db, TallyKind::QuantityBought, kFrom, kTo, "SEMUA", "SEMUA");
    ASSERT_EQ(t.stored.size(), 3);  // every goods item, bought or not
    const auto rows = byCode(t.stored);
    struct Case {
        const char* kode;
        const char* purchases;
        const char* units;
        const char* stock;  // after every posting above
    } cases[] = {{"B01", "2", "10", "120"}, {"B02", "1", "2.5", "102.5"}, {"B03", "0", "0", "4"}};
    // The period limits the purchases and units but not the stock. B01 has 6 + 4 = 10 units in
    // May, while its stock is 10 + 6 + 4 + 100 = 120, with the purchase of 30 April included.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kode);
        const TallyRow& r = rows.at(c.kode);
        EXPECT_EQ(r.rating1, c.purchases);
        EXPECT_EQ(r.rating2, c.units);
        EXPECT_EQ(r.stokAkhir, c.stock);
    }
    EXPECT_EQ(rows.at("B01").suplierKode, "S01");
    // Ranked by units, most first; the list shows whole numbers, a half to the even neighbour.
    QStringList order;
    for (const TallyRow& r : t.listed)
        order << r.kode;
    EXPECT_EQ(order, (QStringList{"B01", "B02", "B03"}));
    // Rounding happens only when the cells are made: the stored row keeps 2.5 and 102.5, and the
    // cells show 2 and 102.
    EXPECT_EQ(rows.at("B02").cells(TallyKind::QuantityBought),
              (QStringList{"B02", "Gula", "DAPUR", "S02", "Suplier S02", "1", "2", "102"}));

    // The run rebuilt the purchase scratch table alone.
    EXPECT_EQ(rowCount(*db, "RatingBeliBarang_Temp"), 3);
    EXPECT_EQ(rowCount(*db, "RatingBarang_Temp"), 0);
    // Both filters ignore case and outer blanks. Of the two DAPUR items only B03 comes from S01,
    // so one row is listed, although the scratch table is again filled with all three.
    EXPECT_EQ(runItemTally(*db, TallyKind::QuantityBought, kFrom, kTo, " dapur ", "s01").listed.size(), 1);
    EXPECT_EQ(rowCount(*db, "RatingBeliBarang_Temp"), 3);  // not piled up
    // A reversed period matches no purchase. The list is ranked by units, so a first row with 0
    // means that no item has more.
    EXPECT_EQ(runItemTally(*db, TallyKind::QuantityBought, kTo, kFrom, "SEMUA", "SEMUA").listed.front().rating2, "0");
}

TEST_P(PurchaseItemsTest, ThePurchasesOfOneItemAndTheirTwoTotals) {
    buy("INV-1", kFrom, {{"B01", 1500}, {"B02", 2}});
    buy("INV-2", kTo, {{"B01", 0.5}});
    buy("INV-3", kTo.addDays(1), {{"B01", 9}});
    // The code is matched without regard to case or outer blanks, and "Semua" takes in every item:
    // 1500 + 2 + 0.5 = 1502.5. When no line is found the totals are empty texts, not zeros.
    struct Case {
        const char* kode;
        QDate from, to;
        int rows;
        QStringList totals;
    } cases[] = {
        {"B01", kFrom, kTo, 2, {"1,500", "0"}},  // 1500.5 to the even neighbour; no TotalISI kept
        {" Semua ", kFrom, kTo, 3, {"1,502", "0"}},  // 1502.5 to the even neighbour
        {"b01 ", kFrom, kTo, 2, {"1,500", "0"}},
        {"", kFrom, kTo, 0, {"", ""}},  // the item box as the window opens it
        {"B01", kTo, kFrom, 0, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kode);
        const ItemPurchaseReport r = itemPurchaseReport(*db, {c.from, c.to, c.kode});
        EXPECT_EQ(r.rows.size(), c.rows);
        EXPECT_EQ(r.totalTexts(), c.totals);
    }
    // A period of one day is valid. The cell shows the quantity ungrouped as 1500, while the total
    // text groups it as 1,500.
    const ItemPurchaseReport one = itemPurchaseReport(*db, {kFrom, kFrom, "B01"});
    ASSERT_EQ(one.rows.size(), 1);
    EXPECT_EQ(one.rows[0].cells(1), (QStringList{"1", "INV-1", "5/1/2024", "B01", "Sabun", "1500", ""}));

    // The export: every column of the chosen lines, from A1, figures as numbers.
    QTemporaryDir dir;
    // Exports are redirected into the temporary directory just for this save. The directory lives
    // until the test ends, so the file can still be read after the folder is set back.
    setDocumentsFolder(dir.path());
    const QString path = saveSpreadsheet("PembelianPerBarang", itemPurchaseSheet(*db, {kFrom, kTo, "B01"}));
    setDocumentsFolder(QString());
    const SheetCells cells = readSpreadsheet(path);
    // Two rows for two purchases, each checked below to begin with an invoice number, mean that
    // the sheet has no heading row.
    ASSERT_EQ(cells.size(), 2);
    // Cell positions come from the table's own column list, so the checks follow the catalogue if
    // a column moves.
    const QStringList columns = findTable("PembelianDetail")->columnNames();
    for (const QVector<QVariant>& row : cells) {
        EXPECT_TRUE(row.value(0).toString().startsWith("INV-"));
        EXPECT_EQ(row.value(columns.indexOf("Kode")).toString(), "B01");
        EXPECT_EQ(row.value(columns.indexOf("Jumlah")).typeId(), QMetaType::Double);
        EXPECT_TRUE(row.value(columns.indexOf("Tanggal")).toString().startsWith("2024-05-"));
    }
}

// ---------------------------------------------------------------------------------------------
// Printouts

TEST(PurchaseItemPrintouts, TheQuantityBoughtPrintsEightyRowsAPage) {
    // 80 rows must fit on one page and row 81 must open a second, each page with its full head and
    // foot.
    for (const int n : {80, 81}) {
        SCOPED_TRACE(n);
        TallySnapshot s;
        s.kind = TallyKind::QuantityBought;
        s.header = test::header({"Toko Sehat", "", ""});
        s.title = "Laporan Jumlah Obat Dibeli";
        s.tgl1 = "01 May 2024";
        s.tgl2 = "31 May 2024";
        for (int i = 1; i <= n; ++i)
            s.rows << QStringList{QString("K%1").arg(i), "Nama", "Kategori", "S01", "Suplier", "2", "5", "7"};
        s.operatorName = "ADM";
        s.clock = [] { return QDateTime(QDate(2026, 1, 5), QTime(14, 7)); };
        test::RecordedPrinter r(200);
        EXPECT_TRUE(printItemTally(*r.printer, s));
        ASSERT_EQ(r.surface->pageCount(), n == 80 ? 1 : 2);
        EXPECT_TRUE(r.surface->a4Requested());
        for (int p = 0; p < r.surface->pageCount(); ++p) {
            const QStringList lines = r.lines(p);
            EXPECT_TRUE(lines.contains(test::at({{5, "LAPORAN JUMLAH OBAT DIBELI"}})));
            EXPECT_TRUE(lines.contains(test::at({{5, "No."}, {15, "Kode"}, {40, "Nama"}, {80, "Kategori"}, {100, "Kode Suplier"},
                                                 {120, "Nama Suplier"}, {145, "n-Trs"}, {155, "n-Dibeli"}, {170, "StokAkhir"}})));
            EXPECT_TRUE(lines.contains(test::at({{5, "Cetak: 05-01-2026 14:07  Oleh: ADM"}})));
        }
        if (n == 81) {
            // Only data rows start with five blanks, a number and another blank; the title, heads
            // and foot start with letters.
            EXPECT_EQ(r.lines(1).filter(QRegularExpression("^ {5}\\d+ ")).size(), 1);  // row 81 alone
        }
    }
}

TEST(PurchaseItemPrintouts, ThePurchasesOfOneItemPrintSixtyRowsAPageWithTheirTotals) {
    for (const int n : {60, 61}) {
        SCOPED_TRACE(n);
        ItemSalesSnapshot s;
        s.title = "Laporan Pembelian Per-Obat";
        s.tgl1 = "01 May 2024";
        s.tgl2 = "31 May 2024";
        s.kode = "B01";
        s.nama = "Sabun";
        s.kategori = "RUMAH";
        // The totals are handed over as finished texts. They do not match n rows of 1500, so the
        // printout has to show them as given.
        s.totals = {"1,500", "0"};
        // The texts are longer than their paper columns allow: code and name are cut to 15
        // characters, giving "KODE-YANG-PANJA", and the last cell to 6, giving "ISI-YA".
        for (int i = 1; i <= n; ++i)
            s.rows << QStringList{"INV-" + QString::number(i), "5/1/2024", "KODE-YANG-PANJANG-SEKALI", "Sabun mandi wangi sekali",
                                  "1500", "ISI-YANG-PANJANG"};
        test::RecordedPrinter r(200);
        EXPECT_TRUE(printItemPurchases(*r.printer, s));
        ASSERT_EQ(r.surface->pageCount(), n == 60 ? 1 : 2);
        EXPECT_TRUE(r.surface->a4Requested());
        for (int p = 0; p < r.surface->pageCount(); ++p) {
            SCOPED_TRACE(p);
            const QStringList lines = r.lines(p);
            EXPECT_TRUE(lines.contains(test::at({{5, "Halaman--" + QString::number(p + 1)}})));
            // The label and its dashes take 32 + 51 = 83 characters from column 5 and end at
            // column 87, so the total still fits at column 90 on the same line.
            EXPECT_TRUE(lines.contains(test::at({{5, "Total Unit Jumlah Barang Terbeli" + QString(51, '-')}, {90, "1,500"}})));
            // The count of the whole list on every page; its total goes onto the next line past column 90.
            const QString count = "Total Isi" + QString(35, '-') + QString::number(n) + " record" + QString(33, '-');
            // This text is 9 + 35 + 2 + 7 + 33 = 86 characters long. From column 5 it fills column
            // 90 as well, which is why the total cannot share its line.
            const int at = lines.indexOf(test::at({{5, count}}));
            ASSERT_GE(at, 0) << lines.join("\n").toStdString();
            // value() gives an empty string past the end of the list, so a missing line fails the
            // comparison instead of reading out of range.
            EXPECT_EQ(lines.value(at + 1), test::at({{90, "0"}}));
            EXPECT_TRUE(lines.contains(test::at({{5, "Nama"}, {24, ":"}, {26, "Sabun"}})));
            EXPECT_TRUE(lines.contains(test::at({{5, QString(90, '_')}})));
        }
        // Codes and names cut on paper, the quantity grouped, TotalIsi cut to six characters.
        EXPECT_TRUE(r.lines(0).contains(test::at({{6, "1"}, {13, "INV-1"}, {37, "5/1/2024"}, {53, "KODE-YANG-PANJA"},
                                                  {70, "Sabun mandi wan"}, {90, "1,500"}, {100, "ISI-YA"}})))
            << r.lines(0).join("\n").toStdString();
    }
    // A snapshot without rows counts as success, but the print job is never begun.
    test::RecordedPrinter r;
    EXPECT_TRUE(printItemPurchases(*r.printer, ItemSalesSnapshot{}));
    EXPECT_FALSE(r.surface->begun());
}
