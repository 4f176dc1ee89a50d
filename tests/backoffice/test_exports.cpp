// The back office's ten exports on both engines, read back from the written workbooks: the goods sheet
// with its header and chosen columns, and nine whole tables without header, every column in the
// catalogue's order, every stored text as it is.
#include "backoffice/tableexport.h"
#include "db/catalogue.h"
#include "io/spreadsheetreader.h"
#include "io/userfiles.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tk;
using namespace tk::backoffice;

namespace {

class Exports : public tk::test::SchemaTest {
protected:
    QTemporaryDir tmp;
    void SetUp() override {
        SchemaTest::SetUp();
        setDocumentsFolder(tmp.filePath("Dokumen"));
    }
    void TearDown() override {
        setDocumentsFolder(QString());
        SchemaTest::TearDown();
    }
    SheetCells exported(const QString& entryName) {
        const ExportEntry* e = exportEntry(entryName);
        EXPECT_NE(e, nullptr);
        const QString path = exportEntryFile(*db, *e);
        EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup), 0);
        EXPECT_TRUE(path.startsWith(tmp.filePath("Dokumen")));
        return readSpreadsheet(path);
    }
};
TK_BOTH_ENGINES(Exports);

}  // namespace

TEST_P(Exports, TheGoodsSheetHoldsItsEightColumnsUnderTheHeaderAndEveryGoodsRow) {
    tk::test::seedRow(*db, "MASTERBARANG", {{"Kode", "B1"}, {"Nama", "Sabun"}, {"Deskripsi", "tidak dieksport"},
                                            {"Kategori", "Rumah"}, {"Satuan", "pcs"}, {"HargaBeli", "1000"},
                                            {"HargaJual", "1500.5"}, {"Jumlah", "3"}, {"PoinYaTidak", "YA"}});
    // Unnamed goods are exported too; a figure that is no plain number stays text; "=1+1" stays text.
    tk::test::seedRow(*db, "MASTERBARANG", {{"Kode", "B2"}, {"Nama", "=1+1"}, {"HargaBeli", "1.000"}, {"Jumlah", " 2"}});
    tk::test::seedRow(*db, "MASTERBARANG", {{"Kode", "B3"}});

    const SheetCells cells = exported("A11");
    const QVector<QVariant> header = {"Kode", "Nama", "Kategori", "Satuan", "HargaBeli", "HargaJual", "Jumlah", "PoinYaTidak"};
    ASSERT_EQ(cells.size(), 4);  // the header and three goods; the row after them stays empty
    EXPECT_EQ(cells[0], header);
    QHash<QString, QVector<QVariant>> byCode;
    for (int r = 1; r < cells.size(); ++r)
        byCode[cells[r].value(0).toString()] = cells[r];
    EXPECT_EQ(byCode["B1"], (QVector<QVariant>{"B1", "Sabun", "Rumah", "pcs", 1000.0, 1500.5, 3.0, "YA"}));
    EXPECT_EQ(byCode["B2"].value(1), QVariant("=1+1"));
    EXPECT_EQ(byCode["B2"].value(4), QVariant("1.000"));
    EXPECT_EQ(byCode["B2"].value(6), QVariant(" 2"));
    EXPECT_EQ(byCode["B3"].size(), 1);  // only the code: the other cells are empty
}

TEST_P(Exports, AGoodsCellLongerThanASpreadsheetCellHoldsStaysEmptyAndTheRestIsWritten) {
    tk::test::seedRow(*db, "MASTERBARANG", {{"Kode", "B1"}, {"Nama", "Sabun"}, {"HargaJual", "1500"}});
    try {
        tk::test::seedRow(*db, "MASTERBARANG", {{"Kode", "B2"}, {"Nama", QString(40000, u'x')}, {"Satuan", "pcs"}});
    } catch (const DbError& e) {
        GTEST_SKIP() << "the goods name of this engine holds no such text: " << e.what();
    }
    const SheetCells cells = exported("A11");
    ASSERT_EQ(cells.size(), 3);
    QHash<QString, QVector<QVariant>> byCode;
    for (int r = 1; r < cells.size(); ++r)
        byCode[cells[r].value(0).toString()] = cells[r];
    EXPECT_EQ(byCode["B1"], (QVector<QVariant>{"B1", "Sabun", QVariant(), QVariant(), QVariant(), 1500.0}));
    EXPECT_EQ(byCode["B2"], (QVector<QVariant>{"B2", QVariant(), QVariant(), "pcs"}));
}

TEST_P(Exports, AnEmptyGoodsTableGivesTheHeaderAloneAndAnEmptyWholeTableAnEmptySheet) {
    EXPECT_EQ(exported("A11").size(), 1);
    EXPECT_TRUE(exported("A12").isEmpty());
}

// Each whole-table entry with two rows: the first and the last column of the catalogue, a date
// column where the table has one, and texts that look like numbers or formulas, all read back as stored.
TEST_P(Exports, EachWholeTableComesBackRowForRowInTheCataloguesColumnOrder) {
    for (const ExportEntry& e : exportEntries()) {
        if (e.kind == ExportKind::Goods)
            continue;
        SCOPED_TRACE(e.name.toStdString() + " " + e.table.toStdString());
        const TableDef* def = findTable(e.table);
        ASSERT_NE(def, nullptr);
        // The table's own columns: a posting's attempt key and a cancellation's mark stay out of the sheet.
        QStringList columns = def->columnNames();
        columns.removeAll("PostingKey");
        columns.removeAll("CancelledAt");
        const QString first = columns.first(), last = columns.last();
        QString dateColumn;
        for (const ColumnDef& c : def->columns)
            if (c.type == ColumnType::Date && c.name != first && c.name != last) {
                dateColumn = c.name;
                break;
            }
        for (const QString& kode : {QStringLiteral("0012"), QStringLiteral("=SUM(A1)")}) {
            ColumnValues values = {{first, kode}, {last, "ujung " + kode}};
            if (!dateColumn.isEmpty())
                values.append({dateColumn, "2026-03-09 08:30:00"});
            tk::test::seedRow(*db, e.table, values);
        }
        const SheetCells cells = exported(e.name);
        ASSERT_EQ(cells.size(), 2);  // no header row
        QStringList firsts;
        for (const auto& row : cells) {
            firsts << row.value(0).toString();
            EXPECT_EQ(row.value(columns.size() - 1), QVariant("ujung " + row.value(0).toString()));
            if (!dateColumn.isEmpty()) {
                EXPECT_EQ(row.value(columns.indexOf(dateColumn)), QVariant("2026-03-09 08:30:00"));
            }
            EXPECT_LE(row.size(), columns.size());
        }
        firsts.sort();
        EXPECT_EQ(firsts, (QStringList{"0012", "=SUM(A1)"}));
    }
}

TEST_P(Exports, AReadFailureMakesNoFile) {
    db->exec("DROP TABLE " + quotedTable("Hutang"));
    EXPECT_THROW(exported("A14"), DbError);
    EXPECT_TRUE(QDir(tmp.filePath("Dokumen")).entryList(QDir::Files).isEmpty());
}
