// The goods list's export on both engines, read back from the written workbook: its columns, the
// rows of the list's filters, and the stored values as they are.
#include "db/schema.h"
#include "io/spreadsheetreader.h"
#include "io/userfiles.h"
#include "masters/goodsexport.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace tk;

namespace {

// Typed like a row from the reader, so whole rows can be compared. Its order also fixes the cell
// positions used below: 0 is the code, 7 the stock.
const QVector<QVariant> kHeader = {"Kode", "Nama", "Deskripsi", "Kategori", "Satuan", "HargaBeli", "HargaJual", "Jumlah"};

class GoodsExport : public tk::test::SchemaTest {
protected:
    QTemporaryDir tmp;
    // Must stay declared after tmp, which it is built from. The folder itself is not created here.
    QString documents = tmp.filePath("Dokumen");

    void SetUp() override {
        SchemaTest::SetUp();
        setDocumentsFolder(documents);
    }
    void TearDown() override {
        // Undoes the setting from SetUp, since tmp is deleted with the fixture and later tests
        // must not be pointed at its folder.
        setDocumentsFolder(QString());
        SchemaTest::TearDown();
    }
    // The name is a QVariant so that a test can store NULL as well as an empty text. Figures are
    // seeded as texts.
    void goods(const QString& kode, const QVariant& nama, const QString& kategori = "Sabun", const QString& satuan = "pcs",
               const QString& barangJasa = "BARANG") {
        tk::test::seedRow(*db, "MASTERBARANG",
                          {{"Kode", kode}, {"Nama", nama}, {"Deskripsi", "isi " + kode}, {"Kategori", kategori},
                           {"Satuan", satuan}, {"HargaBeli", "1000"}, {"HargaJual", "1500"}, {"Jumlah", "3"},
                           {"BarangJasa", barangJasa}});
    }
    SheetCells exported(const GoodsFilter& filter) { return readSpreadsheet(exportGoods(*db, filter)); }
    static QStringList codes(const SheetCells& cells) {
        QStringList out;
        // Starts at 1 to skip the header row, and keeps the order of the sheet so that sorting is
        // checked too.
        for (int r = 1; r < cells.size(); ++r)
            out << cells[r].value(0).toString();
        return out;
    }
};
TK_BOTH_ENGINES(GoodsExport);

}  // namespace

TEST_P(GoodsExport, HoldsTheListsColumnsAndTheGoodsOfItsFiltersByCode) {
    goods("B3", "Sabun Mandi");
    goods("B1", "Sabun Cuci");
    goods("B2", "Teh Botol", "Minuman", "btl");
    goods("B4", "", "Sabun");          // without a name: not listed, not exported
    goods("B5", QVariant(), "Sabun");  // without any name
    goods("B6", "Jasa Antar", "Sabun", "kali", "JASA");

    const QString path = exportGoods(*db, GoodsFilter{});
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(documents).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("Barang-")) << path.toStdString();
    EXPECT_TRUE(path.endsWith(".xlsx"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask drops the file type bits. The owner may read and write; any right for group or
    // others fails the test.
    EXPECT_EQ(st.st_mode & 0777, mode_t(0600));
    EXPECT_EQ(goodsExportMessage(path), "Data barang telah diekspor ke " + path);
    EXPECT_EQ(spreadsheetSheetNames(path), QStringList{"Sheet1"});

    const SheetCells all = readSpreadsheet(path);
    // The header and four goods: B4 and B5 have no name. Asserted, since the rows are indexed
    // right after.
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(all[0], kHeader);
    EXPECT_EQ(codes(all), (QStringList{"B1", "B2", "B3", "B6"}));
    // The figures were seeded as the texts "1000", "1500" and "3" and come back as numbers.
    EXPECT_EQ(all[1], (QVector<QVariant>{"B1", "Sabun Cuci", "isi B1", "Sabun", "pcs", 1000.0, 1500.0, 3.0}));

    struct Case {
        GoodsFilter filter;
        QStringList codes;
    };
    // Filters combine: B2 is in Minuman but its unit is btl, so Minuman with pcs finds nothing.
    // Such an export still writes a workbook, with its header.
    const QVector<Case> cases = {
        {{"Sabun", "SEMUA", "SEMUA"}, {"B1", "B3", "B6"}},
        {{" semua ", "pcs", "SEMUA"}, {"B1", "B3"}},
        {{"Sabun", "kali", "SEMUA"}, {"B6"}},
        {{"SEMUA", "SEMUA", "BARANG"}, {"B1", "B2", "B3"}},
        {{"Minuman", "pcs", "SEMUA"}, {}},
        {{"Rokok", "SEMUA", "SEMUA"}, {}},
    };
    for (const Case& c : cases) {
        const SheetCells cells = exported(c.filter);
        EXPECT_EQ(cells.value(0), kHeader) << c.filter.kategori.toStdString();  // the header row stands alone
        EXPECT_EQ(codes(cells), c.codes) << c.filter.kategori.toStdString() << " / " << c.filter.satuan.toStdString();
    }
}

TEST_P(GoodsExport, CellsHoldTheStoredValuesUnchanged) {
    // Texts a spreadsheet might take for a formula or a number, such as "=HYPERLINK" and "+62
    // 812", must come back as the same texts. The blanks around the name stay as well, unlike in
    // the cells of the on-screen list.
    tk::test::seedRow(*db, "MASTERBARANG",
                      {{"Kode", "007"}, {"Nama", " padded "}, {"Deskripsi", "baris satu\nbaris dua "},
                       {"Kategori", "=HYPERLINK(\"http://x\",\"klik\")"}, {"Satuan", "+62 812"}, {"HargaBeli", "2500.75"},
                       {"HargaJual", "-1.5"}, {"Jumlah", "2.5"}});
    // Figures that a number cell would change: "1.000" would lose its zeros and " 15000" its
    // leading blank, and "abc" is no number at all.
    tk::test::seedRow(*db, "MASTERBARANG",
                      {{"Kode", "008"}, {"Nama", "Teks di angka"}, {"Deskripsi", QVariant()}, {"Kategori", ""},
                       {"HargaBeli", "1.000"}, {"HargaJual", " 15000"}, {"Jumlah", "abc"}});
    // "2.50" stays a text because the number 2.5 would drop the last zero, while the long price
    // keeps all its digits as a number.
    tk::test::seedRow(*db, "MASTERBARANG", {{"Kode", "009"}, {"Nama", "Angka panjang"}, {"HargaBeli", "1234567890.12345"},
                                            {"HargaJual", "0"}, {"Jumlah", "2.50"}});

    const SheetCells cells = exported(GoodsFilter{});
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[1], (QVector<QVariant>{"007", " padded ", "baris satu\nbaris dua ", "=HYPERLINK(\"http://x\",\"klik\")",
                                           "+62 812", 2500.75, -1.5, 2.5}));
    // Texts in figure columns stay texts; missing and empty values leave their cells empty.
    EXPECT_EQ(cells[2], (QVector<QVariant>{"008", "Teks di angka", QVariant(), QVariant(), QVariant(), "1.000", " 15000", "abc"}));
    EXPECT_EQ(cells[3], (QVector<QVariant>{"009", "Angka panjang", QVariant(), QVariant(), QVariant(), 1234567890.12345, 0.0,
                                           "2.50"}));
    // A plain stored figure is a number cell; a code of digits stays text.
    EXPECT_EQ(cells[1][7].typeId(), QMetaType::Double);
    // As a number, the code 007 would turn into 7.
    EXPECT_EQ(cells[1][0].typeId(), QMetaType::QString);
}

TEST_P(GoodsExport, ADescriptionLongerThanACellHoldsLeavesThatCellEmptyAndTheRestIsWritten) {
    goods("B1", "Sabun Cuci");
    // An xlsx cell holds at most 32,767 characters, so 40,000 cannot be written. Jumlah and
    // HargaBeli are left out on purpose; see the expected row below.
    tk::test::seedRow(*db, "MASTERBARANG", {{"Kode", "B2"}, {"Nama", "Buku panjang"}, {"Deskripsi", QString(40000, u'x')},
                                            {"Kategori", "Buku"}, {"Satuan", "pcs"}, {"HargaJual", "5000"}});
    const SheetCells cells = exported(GoodsFilter{});
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[0], kHeader);
    // Looked up by code, so this test does not depend on the order of the rows.
    QHash<QString, QVector<QVariant>> byCode;
    for (int r = 1; r < cells.size(); ++r)
        byCode[cells[r].value(0).toString()] = cells[r];
    EXPECT_EQ(byCode["B1"], (QVector<QVariant>{"B1", "Sabun Cuci", "isi B1", "Sabun", "pcs", 1000.0, 1500.0, 3.0}));
    // Seven values, not eight: the missing HargaBeli lies between filled cells and reads as an
    // empty value, but the missing Jumlah at the end of the row is not returned at all.
    EXPECT_EQ(byCode["B2"], (QVector<QVariant>{"B2", "Buku panjang", QVariant(), "Buku", "pcs", QVariant(), 5000.0}));
}

TEST_P(GoodsExport, GoodsThatCannotBeReadMakeNoFile) {
    goods("B1", "Sabun Cuci");
    // Without the table the query fails, which stands in for any read error during an export.
    db->exec("DROP TABLE " + quotedTable("MASTERBARANG"));
    EXPECT_THROW(exportGoods(*db, GoodsFilter{}), DbError);
    // A failed export must not leave an empty or half-written workbook that could pass for a real
    // one. The list is also empty when the folder was never made.
    EXPECT_EQ(QDir(documents).entryList(QDir::Files), QStringList());
}
