// The spreadsheet import on both engines: every member from the same sheets as an .xls and as an
// .xlsx file, the rows stored and refused with their reasons and counts, the number rule, and
// damaged files.
#include "backoffice/import.h"
#include "db/catalogue.h"
#include "importsheets.h"
#include "io/userfiles.h"
#include "support/blankcodedmasters.h"
#include "support/fixtures.h"
#include "support/workbookparts.h"

#include <QFile>
#include <QTemporaryDir>

#include <random>

using namespace tk;
using tk::test::fixtureFile;
using tk::test::importFixture;
using tk::test::importSheet;
using tk::test::importSheets;
using tk::test::rowCount;
using tk::test::seedRow;
using tk::test::xlsxOf;

namespace {

class Import : public tk::test::SchemaTest {
protected:
    QTemporaryDir tmp;

    // The list rows of a sheet of the .xls fixture, or of the same sheet written as an .xlsx.
    QVector<QStringList> listOf(ImportKind kind, const QString& sheet, bool xlsx) {
        if (!xlsx)
            return importListRows(kind, readImportSheet(importFixture(), sheet));
        const QString path = xlsxOf(importSheet(sheet), tmp.filePath(sheet + QString::number(++files_) + ".xlsx"));
        return importListRows(kind, readImportSheet(path, "Sheet1"));
    }
    QString stored(const QString& table, const QString& kode, const QString& column) {
        return db->scalar("SELECT " + quoteIdentifier(column) + " FROM " + quotedTable(table) + " WHERE \"Kode\" = ?", {kode})
            .toString();
    }
    void empty(const QString& table) { db->exec("DELETE FROM " + quotedTable(table)); }

private:
    int files_ = 0;
};
TK_BOTH_ENGINES(Import);

struct Stored {
    QString kode;
    QVector<QPair<QString, QString>> columns;
};

struct MemberCase {
    ImportKind kind;
    QString sheet;
    int stored;
    QVector<QPair<int, QString>> refused;  // list row, reason
    QVector<Stored> rows;
};

const QVector<MemberCase>& memberCases() {
    static const QVector<MemberCase> cases = [] {
        const QVector<Stored> partyRows = {
            {"S1",
             {{"Nama", " Toko Maju "}, {"Alamat", "Jl. Merdeka 1"}, {"Telpon", ""}, {"Email", "maju@contoh.id"},
              {"Kontak", "Budi"}, {"Rekening", "123-456"}, {"Keterangan", "langganan"}, {"SaldoHutang", ""}}},
            {"S2", {{"Nama", "Sumber Air"}, {"Kontak", "Sari"}, {"Keterangan", "baru"}}},
        };
        const QVector<QPair<int, QString>> partyRefused = {{2, "Kode sudah ada"}, {4, "Kode kosong"}};
        return QVector<MemberCase>{
            {ImportKind::Barang,
             "Barang",
             3,
             {{3, "Kode sudah ada"}, {4, "Kode kosong"}, {5, "Nama lebih dari 250 huruf"}},
             {{"B01",
               {{"Nama", "Beras"}, {"Deskripsi", ""}, {"Kategori", "Sembako"}, {"Satuan", "kg"}, {"HargaBeli", "10000"},
                {"HargaJual", "0"}, {"Jumlah", "12"}, {"SuplierKode", ""}, {"PoinYaTidak", ""}}},
              {"B02", {{"Nama", "Gula"}, {"HargaBeli", "15"}, {"HargaJual", "1500"}, {"Jumlah", "2.5"}}},
              {"1001", {{"Nama", "Sabun"}, {"HargaBeli", "2500.5"}, {"HargaJual", "3000"}, {"Jumlah", "7"}}}}},
            {ImportKind::Suplier, "Suplier", 2, partyRefused, partyRows},
            {ImportKind::Dokter, "Suplier", 2, partyRefused, partyRows},
            {ImportKind::Sales, "Suplier", 2, partyRefused, partyRows},
            {ImportKind::Pelanggan,
             "Pelanggan",
             3,
             {{4, "Kode sudah ada"}},
             // The codes are stored without their outer blanks, the other texts as the sheet holds them.
             {{"P001",
               {{"Nama", "Ani"}, {"Alamat", "Jl. Mawar 3"}, {"Telpon", "0812"}, {"DiskonPerUnit", "1000"},
                {"DiskonPerFaktur", "5%"}, {"Keterangan", "baru"}, {"RatingTransaksi", "3"}, {"RatingAkumulasi", "150000"},
                {"Golongan", ""}, {"GolonganNama", ""}, {"Meter", ""}}},
              {"P002", {{"Nama", ""}, {"RatingTransaksi", "0"}, {"RatingAkumulasi", "1.5"}}},
              {"P003", {{"Nama", "Budi"}, {"RatingTransaksi", "20"}, {"RatingAkumulasi", "0"}}}}},
            {ImportKind::Etiket, "Etiket", 2, {{3, "Kode sudah ada"}},
             {{"E1", {{"Nama", "3 x sehari 1 tablet"}}}, {"E2", {{"Nama", "Sesudah makan"}}}}},
        };
    }();
    return cases;
}

}  // namespace

TEST(ImportFiles, TheXlsFixtureAndAnXlsxOfTheSameSheetsReadAlike) {
    QTemporaryDir tmp;
    QStringList names;
    for (const auto& s : importSheets())
        names << s.name;
    ASSERT_EQ(spreadsheetSheetNames(importFixture()), names);
    for (int i = 0; i < importSheets().size(); ++i) {
        const auto& s = importSheets()[i];
        EXPECT_EQ(readSpreadsheet(importFixture(), i), s.cells) << s.name.toStdString();
        EXPECT_EQ(readImportSheet(xlsxOf(s.cells, tmp.filePath(s.name + ".xlsx")), "Sheet1"), s.cells)
            << s.name.toStdString();
    }
    // Sheets are chosen by the names the file itself lists.
    EXPECT_EQ(readImportSheet(importFixture(), "Etiket"), importSheet("Etiket"));
    for (const QString& name : {QString("Etiket$"), QString("etiket"), QString("Barang] ; DROP TABLE x")}) {
        try {
            readImportSheet(importFixture(), name);
            ADD_FAILURE() << name.toStdString();
        } catch (const UserFileError& e) {
            EXPECT_EQ(e.message(), "File Excel tidak dapat dibaca");
        }
    }
}

TEST_P(Import, EveryMemberStoresItsGoodRowsAndRefusesTheOthersFromXlsAndXlsx) {
    for (const bool xlsx : {false, true}) {
        for (const MemberCase& c : memberCases()) {
            const ImportDesign& d = importDesign(c.kind);
            SCOPED_TRACE(d.form.toStdString() + (xlsx ? " xlsx" : " xls"));
            empty(d.table);
            const auto rows = listOf(c.kind, c.sheet, xlsx);
            const ImportOutcome outcome = importRows(*db, c.kind, rows);
            EXPECT_EQ(outcome.stored, c.stored);
            QVector<QPair<int, QString>> refused;
            for (const RefusedRow& r : outcome.refused)
                refused.append({r.number, r.reason});
            EXPECT_EQ(refused, c.refused);
            EXPECT_EQ(rowCount(*db, d.table), c.stored);
            for (const Stored& s : c.rows)
                for (const auto& [column, value] : s.columns)
                    EXPECT_EQ(stored(d.table, s.kode, column), value) << s.kode.toStdString() << " " << column.toStdString();

            // The same list once more stores nothing again: every code is there already.
            const ImportOutcome again = importRows(*db, c.kind, rows);
            EXPECT_EQ(again.stored, 0);
            EXPECT_EQ(again.refused.size(), rows.size());
            EXPECT_EQ(rowCount(*db, d.table), c.stored);
        }
    }
}

TEST_P(Import, AStoredRecordKeepsItsValuesAndTheMessageGivesTheCounts) {
    seedRow(*db, "MASTERPELANGGAN",
            {{"Kode", "P003"}, {"Nama", "Budi Lama"}, {"Golongan", "R1"}, {"GolonganNama", "Rumah"}, {"Meter", "120"}});
    const auto rows = importListRows(ImportKind::Pelanggan, readImportSheet(importFixture(), "Pelanggan"));
    const ImportOutcome outcome = importRows(*db, ImportKind::Pelanggan, rows);
    EXPECT_EQ(outcome.stored, 2);
    EXPECT_EQ(stored("MASTERPELANGGAN", "P003", "Nama"), "Budi Lama");
    EXPECT_EQ(stored("MASTERPELANGGAN", "P003", "Golongan"), "R1");
    EXPECT_EQ(stored("MASTERPELANGGAN", "P003", "Meter"), "120");
    EXPECT_EQ(importEndMessage(ImportKind::Pelanggan, outcome),
              "Imported     \n\nTersimpan: 2 baris\nDitolak: 2 baris\n"
              "Baris ke-3 (kode \"P003\"): Kode sudah ada\nBaris ke-4 (kode \"P002\"): Kode sudah ada");
    EXPECT_EQ(importEndMessage(ImportKind::Barang, {}), "Imported    \n\nTersimpan: 0 baris\nDitolak: 0 baris");
    EXPECT_EQ(importEndMessage(ImportKind::Etiket, {}), "Imported  \n\nTersimpan: 0 baris\nDitolak: 0 baris");
}

TEST_P(Import, ARowTheDatabaseRefusesCarriesItsReasonAndTheRowsAfterItAreStored) {
    if (db->isMySql())
        db->exec("CREATE TRIGGER tolak_s2 BEFORE INSERT ON \"MASTERSALES\" FOR EACH ROW BEGIN "
                 "IF NEW.\"Kode\" = 'S1' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'disk penuh'; END IF; END");
    else
        db->exec("CREATE TRIGGER tolak_s2 BEFORE INSERT ON \"MASTERSALES\" WHEN NEW.\"Kode\" = 'S1' "
                 "BEGIN SELECT RAISE(ABORT, 'disk penuh'); END");
    const auto rows = importListRows(ImportKind::Sales, readImportSheet(importFixture(), "Suplier"));
    const ImportOutcome outcome = importRows(*db, ImportKind::Sales, rows);
    EXPECT_EQ(outcome.stored, 1);
    ASSERT_EQ(outcome.refused.size(), 3);
    EXPECT_TRUE(outcome.refused[0].reason.contains("disk penuh")) << outcome.refused[0].reason.toStdString();
    EXPECT_EQ(outcome.refused[0].kode, "S1");
    EXPECT_EQ(stored("MASTERSALES", "S2", "Nama"), "Sumber Air");
}

// tests/fixtures/formulas.xls and long.xls (made by make_xls.py): formulas with their stored
// results, truth values and dates import as the sheet shows them; a cell that cannot be taken (an
// error value among them) refuses its row with the reason, and the rows after it are stored.
TEST_P(Import, CellsThatCannotBeTakenRefuseTheirRowAndFormulasStoreTheirResults) {
    const ImportList list = importList(ImportKind::Barang, readImportSheet(fixtureFile("formulas.xls"), "Barang"));
    const ImportOutcome outcome = importRows(*db, ImportKind::Barang, list);
    QVector<QPair<int, QString>> refused;
    for (const RefusedRow& r : outcome.refused)
        refused.append({r.number, r.reason});
    EXPECT_EQ(refused, (QVector<QPair<int, QString>>{{4, "Nama: teks berisi karakter NUL"},
                                                     {5, "HargaBeli: rumus tanpa nilai tersimpan"},
                                                     {6, "Deskripsi: berisi kesalahan rumus #DIV/0!"}}));
    EXPECT_EQ(outcome.stored, 4);
    const QVector<Stored> rows = {
        {"F1", {{"HargaBeli", "3.3"}, {"HargaJual", "4500"}, {"Jumlah", "12"}, {"Deskripsi", "Gula Pasir"}, {"Kategori", ""}}},
        {"F2", {{"Deskripsi", "True"}, {"Kategori", "False"}}},
        {"F3", {{"Jumlah", "3"}, {"Deskripsi", "2026-12-31"}, {"Kategori", "2026-12-31 12:00:00"}}},
    };
    for (const Stored& s : rows)
        for (const auto& [column, value] : s.columns)
            EXPECT_EQ(stored("MASTERBARANG", s.kode, column), value) << s.kode.toStdString() << " " << column.toStdString();
    EXPECT_EQ(rowCount(*db, "MASTERBARANG", "\"Kode\" IN ('F4', 'F6', 'F7')"), 0);
    EXPECT_TRUE(importEndMessage(ImportKind::Barang, outcome)
                    .endsWith("Tersimpan: 4 baris\nDitolak: 3 baris\nBaris ke-4 (kode \"F4\"): Nama: teks berisi karakter NUL\n"
                              "Baris ke-5 (kode \"F6\"): HargaBeli: rumus tanpa nilai tersimpan\n"
                              "Baris ke-6 (kode \"F7\"): Deskripsi: berisi kesalahan rumus #DIV/0!"));

    // A text of the most a cell holds is stored whole; one more character refuses the row.
    empty("MASTERBARANG");
    const ImportOutcome longTexts =
        importRows(*db, ImportKind::Barang, importList(ImportKind::Barang, readImportSheet(fixtureFile("long.xls"), "Barang")));
    EXPECT_EQ(longTexts.stored, 1);
    ASSERT_EQ(longTexts.refused.size(), 1);
    EXPECT_EQ(longTexts.refused[0].kode, "L2");
    EXPECT_EQ(longTexts.refused[0].reason, "Deskripsi: teks lebih dari 32767 huruf");
    EXPECT_EQ(stored("MASTERBARANG", "L1", "Deskripsi"), QString(32767, u'y'));
}

// An .xlsx row whose code is an error value ("#N/A", a formula's or one typed) is refused naming the
// column and the error, never stored as the code "#N/A"; the row after it is stored.
TEST_P(Import, AnErrorValueInAnXlsxRowRefusesItNamingTheColumnAndTheError) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath("galat.xlsx");
    tk::test::writeOneSheetWorkbook(path, R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t>Kode</t></is></c><c r="B1" t="inlineStr"><is><t>Nama</t></is></c></row>
<row r="2"><c r="A2" t="e"><f>VLOOKUP(C2,X!A:B,2,0)</f><v>#N/A</v></c><c r="B2" t="b"><v>0</v></c></row>
<row r="3"><c r="A3" t="inlineStr"><is><t>B3</t></is></c><c r="B3" t="e"><v>#DIV/0!</v></c></row>
<row r="4"><c r="A4" t="inlineStr"><is><t>B4</t></is></c><c r="B4" t="inlineStr"><is><t>Sabun</t></is></c></row>
</sheetData></worksheet>)");
    const ImportOutcome outcome = importRows(*db, ImportKind::Barang, readImportList(ImportKind::Barang, path, "Sheet1"));
    EXPECT_EQ(outcome.stored, 1);
    ASSERT_EQ(outcome.refused.size(), 2);
    EXPECT_EQ(outcome.refused[0].reason, "Kode: berisi kesalahan rumus #N/A");
    EXPECT_EQ(outcome.refused[1].reason, "Nama: berisi kesalahan rumus #DIV/0!");
    EXPECT_EQ(rowCount(*db, "MASTERBARANG"), 1);
    EXPECT_EQ(stored("MASTERBARANG", "B4", "Nama"), "Sabun");
}

// tests/fixtures/ended.xls declares 1,001 rows and holds 301, as when its last records were lost.
// Rows given as texts: one whose field holds a NUL is refused as a sheet's cell holding one is.
TEST_P(Import, AGivenRowWithANulIsRefusedWithItsReason) {
    const ImportOutcome outcome = importRows(*db, ImportKind::Etiket, {{"E1", QString("a") + QChar(u'\0') + "b"}, {"E2", "Dua"}});
    EXPECT_EQ(outcome.stored, 1);
    ASSERT_EQ(outcome.refused.size(), 1);
    EXPECT_EQ(outcome.refused[0].kode, "E1");
    EXPECT_EQ(outcome.refused[0].reason, "Nama: teks berisi karakter NUL");
    EXPECT_EQ(stored("MASTERETIKET", "E2", "Nama"), "Dua");
}

TEST_P(Import, TheEndMessageSaysHowManyRowsTheSheetDeclaredAndHowManyWereRead) {
    int declared = 0;
    const SheetCells cells = readImportSheet(fixtureFile("ended.xls"), "Barang", &declared);
    const ImportOutcome outcome = importRows(*db, ImportKind::Barang, importList(ImportKind::Barang, cells, declared));
    EXPECT_EQ(outcome.stored, 300);
    EXPECT_EQ(importEndMessage(ImportKind::Barang, outcome),
              "Imported    \n\nTersimpan: 300 baris\nDitolak: 0 baris\n"
              "Lembar menyatakan 1001 baris, yang terbaca 301 baris (judul kolom termasuk): file mungkin rusak");

    // A sheet read to its last declared row says nothing of it.
    empty("MASTERBARANG");
    const SheetCells whole = readImportSheet(fixtureFile("long.xls"), "Barang", &declared);
    EXPECT_EQ(declared, 3);
    const ImportOutcome all = importRows(*db, ImportKind::Barang, importList(ImportKind::Barang, whole, declared));
    EXPECT_FALSE(importEndMessage(ImportKind::Barang, all).contains("Lembar")) << importEndMessage(ImportKind::Barang, all).toStdString();

    // tests/fixtures/filled.xls: a template filled down to its tenth row with formulas that give an
    // empty text and a formatted blank cell holds the rows it declares, on the whole-sheet road and
    // the row-by-row road alike; its two goods are stored.
    int recorded = 0;
    const SheetCells filled = readImportSheet(fixtureFile("filled.xls"), "Barang", &declared, &recorded);
    EXPECT_EQ(declared, 10);
    EXPECT_EQ(recorded, 10);
    const ImportList streamed = readImportList(ImportKind::Barang, fixtureFile("filled.xls"), "Barang");
    EXPECT_EQ(streamed.declaredRows, 10);
    EXPECT_EQ(streamed.sheetRows, 10);
    for (const ImportList& list : {importList(ImportKind::Barang, filled, declared, recorded), streamed}) {
        empty("MASTERBARANG");
        const ImportOutcome sound = importRows(*db, ImportKind::Barang, list);
        EXPECT_EQ(importEndMessage(ImportKind::Barang, sound), "Imported    \n\nTersimpan: 2 baris\nDitolak: 0 baris");
    }
}

TEST(ImportValues, NumbersIgnoreBlanksAndStopAtTheFirstOtherCharacter) {
    const QVector<QPair<QString, double>> cases = {
        {"150000", 150000}, {"1.500.000", 1.5}, {"Rp 15000", 0}, {"1 500", 1500}, {" 2\t5\n0 ", 250},
        {"", 0},            {"-3.5e2", -350},   {"12,5", 12},    {"5%", 5},       {"abc12", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_DOUBLE_EQ(importedNumber(text), number) << text.toStdString();
    EXPECT_EQ(cellText(QVariant(1001.0)), "1001");
    EXPECT_EQ(cellText(QVariant(2500.5)), "2500.5");
    EXPECT_EQ(cellText(QVariant(true)), "True");
    EXPECT_EQ(cellText(QVariant()), "");
    EXPECT_EQ(cellText(QVariant(QString(" 007 "))), " 007 ");
}

// A list keeps every field as it was given: short and long texts, one long text in many rows, a text
// that begins with the character the list marks its kept texts with, and empty fields.
TEST(ImportValues, ListRowsGiveBackEveryFieldAsItWasGiven) {
    const QString longText(kMaxCellText, u'n');
    const QVector<QStringList> given = {
        {"K1", longText, QString(QChar(0xFFFF)) + "0", ""},
        {"K2", longText, "", QString(300, u'd')},
        {"", "", "", ""},
        {"K4 ", QString(QChar(0xFFFF)), longText.left(kLongText), "Ä 😀"},
    };
    ImportRows rows;
    for (const QStringList& row : given)
        rows.append(row);
    ASSERT_EQ(rows.size(), given.size());
    EXPECT_EQ(rows.toList(), given);
    for (int r = 0; r < given.size(); ++r)
        for (int f = 0; f < 5; ++f)
            EXPECT_EQ(rows.cell(r, f), given[r].value(f)) << r << " " << f;
}

TEST(ImportValues, ListRowsFindTheirColumnsByNameAndLeaveOutRowsWithoutValues) {
    const SheetCells cells = {
        {QString("lain"), QString(" nama "), QString("KODE")},
        {QString("x"), QString("Satu"), QString("K1")},
        {},
        {QVariant(), QString(""), QVariant()},
        {QString("y")},
    };
    EXPECT_EQ(importListRows(ImportKind::Etiket, cells),
              (QVector<QStringList>{{"K1", "Satu"}, {"", ""}}));
    EXPECT_TRUE(importListRows(ImportKind::Etiket, {}).isEmpty());
    EXPECT_TRUE(importListRows(ImportKind::Etiket, importSheet("Lain")).isEmpty());
}

TEST(ImportValues, EveryMemberWritesColumnsItsTableHas) {
    for (ImportKind kind : importKinds()) {
        const ImportDesign& d = importDesign(kind);
        const TableDef* table = findTable(d.table);
        ASSERT_TRUE(table) << d.table.toStdString();
        EXPECT_EQ(d.fields.first().column, "Kode");
        for (const ImportField& f : d.fields)
            EXPECT_TRUE(table->column(f.column)) << d.table.toStdString() << "." << f.column.toStdString();
        EXPECT_EQ(importTemplate(kind).header.size(), d.fields.size());
    }
}

// Damaged copies of the fixture and of an .xlsx: each read either fails with the file error or
// gives a sheet (a change the format cannot notice); the process never goes down. Files cut short,
// with a damaged signature or of random bytes are always refused.
TEST(ImportFiles, DamagedFilesGiveTheFileErrorAndNeverCrash) {
    QTemporaryDir tmp;
    QFile xls(importFixture());
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    const QByteArray xlsBytes = xls.readAll();
    QFile xlsxFile(xlsxOf(importSheet("Barang"), tmp.filePath("good.xlsx")));
    ASSERT_TRUE(xlsxFile.open(QIODevice::ReadOnly));
    const QByteArray xlsxBytes = xlsxFile.readAll();

    std::mt19937 random(20261231);
    auto below = [&](qsizetype n) { return qsizetype(std::uniform_int_distribution<qint64>(0, n - 1)(random)); };
    int refused = 0;
    int mustRefuse = 0;
    for (int i = 0; i < 1000; ++i) {
        QByteArray bytes = i % 2 ? xlsxBytes : xlsBytes;
        const int how = i / 2 % 5;
        bool broken = false;
        if (how == 0) {
            for (int k = 0, n = 1 + int(below(20)); k < n; ++k)
                bytes[below(bytes.size())] = char(below(256));
        } else if (how == 1) {
            const qsizetype at = below(bytes.size());
            for (qsizetype k = at, end = std::min(bytes.size(), at + 1 + below(600)); k < end; ++k)
                bytes[k] = char(below(256));
        } else if (how == 2) {
            bytes.truncate(below(bytes.size() - 1) + 1);
            broken = true;
        } else if (how == 3) {
            // The signature an .xls begins with, or the end record of an .xlsx's zip directory.
            const qsizetype at = (i % 2 ? bytes.lastIndexOf(QByteArray("PK\x05\x06", 4)) : 0) + below(4);
            bytes[at] = char(bytes[at] ^ char(1 + below(255)));
            broken = true;
        } else {
            for (char& c : bytes)
                c = char(below(256));
            broken = true;
        }
        const QString path = tmp.filePath(QString("rusak%1.%2").arg(i).arg(i % 2 ? "xlsx" : "xls"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        mustRefuse += broken;
        try {
            for (const QString& sheet : spreadsheetSheetNames(path))
                importListRows(ImportKind::Barang, readImportSheet(path, sheet));
            EXPECT_FALSE(broken) << path.toStdString();
        } catch (const UserFileError& e) {
            EXPECT_EQ(e.message(), "File Excel tidak dapat dibaca");
            ++refused;
        }
    }
    EXPECT_GE(refused, mustRefuse);
    std::printf("%d of 1000 damaged files refused\n", refused);
}

// A figure that no posting could use is refused with the postings' own figure message, whatever its
// text's length; the largest figure a posting takes is stored.
TEST_P(Import, AFigureNoPostingCouldUseIsRefusedAsThePostingsRefuseIt) {
    const auto goods = [](const QString& kode, const QString& beli, const QString& jual, const QString& jumlah) {
        return QStringList{kode, "Barang", "", "", "pcs", beli, jual, jumlah};
    };
    const ImportOutcome outcome =
        importRows(*db, ImportKind::Barang,
                   {goods("N1", "1", "1e308", "1"), goods("N2", "1", "1", "1000000000000000"),
                    goods("N3", "-1e15", "1", "1"), goods("N4", "999999999999999", "-999999999999999", "1")});
    QVector<QPair<QString, QString>> refused;
    for (const RefusedRow& r : outcome.refused)
        refused.append({r.kode, r.reason});
    const QString tail = " tidak wajar, harus di bawah 1.000.000.000.000.000     ";
    EXPECT_EQ(refused, (QVector<QPair<QString, QString>>{
                           {"N1", "Angka HargaJual" + tail}, {"N2", "Angka Jumlah" + tail}, {"N3", "Angka HargaBeli" + tail}}));
    EXPECT_EQ(outcome.stored, 1);
    EXPECT_EQ(stored("MASTERBARANG", "N4", "HargaBeli"), "999999999999999");
    EXPECT_EQ(stored("MASTERBARANG", "N4", "HargaJual"), "-999999999999999");
    EXPECT_EQ(rowCount(*db, "MASTERBARANG"), 1);
}

// A code the key already holds is refused; the line names the stored code only when it is not the
// sheet's own (the server's key takes "CAFE" and "CAFÉ" as one, the file's does not).
TEST_P(Import, ACodeTheKeyHoldsNamesTheStoredCodeWhenItIsNotTheSheets) {
    seedRow(*db, "MASTERBARANG", {{"Kode", "CAFÉ"}, {"Nama", "Kopi"}});
    const auto goods = [](const QString& kode) { return QStringList{kode, "Baru", "", "", "pcs", "1", "2", "3"}; };
    const ImportOutcome outcome = importRows(*db, ImportKind::Barang, {goods("CAFÉ"), goods("cafÉ"), goods("CAFE")});
    QVector<QPair<QString, QString>> refused;
    for (const RefusedRow& r : outcome.refused)
        refused.append({r.kode, r.reason});
    QVector<QPair<QString, QString>> expected{{"CAFÉ", "Kode sudah ada"}, {"cafÉ", "Kode sudah ada"}};
    if (db->isMySql())
        expected.append(QPair<QString, QString>("CAFE", "Kode sudah ada: CAFÉ"));
    EXPECT_EQ(refused, expected);
    EXPECT_EQ(outcome.stored, db->isMySql() ? 0 : 1);
    EXPECT_EQ(stored("MASTERBARANG", "CAFÉ", "Nama"), "Kopi");
    if (db->isMySql()) {
        EXPECT_TRUE(importEndMessage(ImportKind::Barang, outcome).endsWith("Baris ke-3 (kode \"CAFE\"): Kode sudah ada: CAFÉ"));
    }
}

// A sheet imported again over customers, suppliers and goods that a file of an earlier version stored
// with outer blanks ("0031 ", " 0032"): its rows of those codes are refused naming the stored codes, on
// both engines, and its new code is stored; each stored row keeps its balance, points, stock and bills.
TEST_P(Import, ASheetOverCodesStoredWithBlanksRefusesThemNamingTheStoredCodesAndStoresItsNewCode) {
    tk::test::seedBlankCodedMasters(*db);
    const ImportKind kinds[] = {ImportKind::Pelanggan, ImportKind::Suplier, ImportKind::Barang};
    for (const ImportKind kind : kinds) {
        SCOPED_TRACE(importDesign(kind).table.toStdString());
        const ImportOutcome outcome = importRows(*db, kind, {{"0031", "Baru"}, {"0032", "Baru"}, {"0033", "Baru"}});
        QVector<QPair<QString, QString>> refused;
        for (const RefusedRow& r : outcome.refused)
            refused.append({r.kode, r.reason});
        EXPECT_EQ(refused, (QVector<QPair<QString, QString>>{{"0031", "Kode sudah ada: 0031 "}, {"0032", "Kode sudah ada:  0032"}}));
        EXPECT_EQ(outcome.stored, 1);
        EXPECT_EQ(stored(importDesign(kind).table, "0033", "Nama"), "Baru");
        EXPECT_EQ(rowCount(*db, importDesign(kind).table), 3);
        EXPECT_TRUE(importEndMessage(kind, outcome).contains("\nBaris ke-2 (kode \"0032\"): Kode sudah ada:  0032"));
    }
    tk::test::expectBlankCodedMastersKept(*db);
}
