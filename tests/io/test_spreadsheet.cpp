// Spreadsheet files: what the writer puts in a workbook, read back through the reader, and how the
// reader takes workbooks that other programs write.
#include "io/spreadsheetreader.h"
#include "io/spreadsheetwriter.h"
#include "io/userfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>

using namespace tk;

namespace {

mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

// The font of each cell that has a style: bold and colour, from the sheet and its style sheet.
struct CellFont {
    bool bold = false;
    QString color;
};
QHash<QString, CellFont> cellFonts(const QString& path) {
    QVector<CellFont> fonts;
    QVector<int> xfFont;
    QXmlStreamReader styles(readSpreadsheetPart(path, "xl/styles.xml"));
    QString list;
    while (!styles.atEnd()) {
        styles.readNext();
        if (styles.isStartElement()) {
            const auto name = styles.name();
            if (name == u"fonts" || name == u"cellXfs" || name == u"cellStyleXfs")
                list = name.toString();
            else if (name == u"font" && list == "fonts")
                fonts.append(CellFont{});
            else if (name == u"b" && list == "fonts")
                fonts.last().bold = true;
            else if (name == u"color" && list == "fonts")
                fonts.last().color = styles.attributes().value(QLatin1String("rgb")).toString();
            else if (name == u"xf" && list == "cellXfs")
                xfFont.append(styles.attributes().value(QLatin1String("fontId")).toInt());
        }
    }
    QHash<QString, CellFont> out;
    QXmlStreamReader sheet(readSpreadsheetPart(path, "xl/worksheets/sheet1.xml"));
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (sheet.isStartElement() && sheet.name() == u"c" && sheet.attributes().hasAttribute(QLatin1String("s"))) {
            const int xf = sheet.attributes().value(QLatin1String("s")).toInt();
            out.insert(sheet.attributes().value(QLatin1String("r")).toString(), fonts.value(xfFont.value(xf)));
        }
    }
    return out;
}

// The width of each column set in the sheet, by its number from 1.
QHash<int, double> columnWidths(const QString& path) {
    QHash<int, double> out;
    QXmlStreamReader sheet(readSpreadsheetPart(path, "xl/worksheets/sheet1.xml"));
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (sheet.isStartElement() && sheet.name() == u"col") {
            const auto a = sheet.attributes();
            for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
                out.insert(c, a.value(QLatin1String("width")).toDouble());
        }
    }
    return out;
}

class Spreadsheets : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString documents = tmp.filePath("home/Dokumen");  // not there yet
    QStringList opened;

    void SetUp() override {
        setDocumentsFolder(documents);
        setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    void TearDown() override {
        setDocumentsFolder(QString());
        setFileOpener(nullptr);
    }
    QStringList documentFiles() const { return QDir(documents).entryList(QDir::Files); }
};

TEST_F(Spreadsheets, CellsReadBackAsWrittenAndTextNeverBecomesAFormula) {
    const QStringList texts = {"=1+1", "+62 812 555", "-5", "@SUM(A1)", "=HYPERLINK(\"http://x\")", " padded ",
                               "tab\there\nline two", "Kopi Kapal Api 165g ½ kg", "日本語", "<b>&amp;</b>", "'quoted",
                               "0123", "2.50", "1e3", "_x0041_", QString("bel\x07") };
    Sheet sheet;
    sheet.header = {"Teks", "Angka", "Kosong", "Akhir"};
    for (const QString& t : texts)
        sheet.rows.append({t});
    sheet.rows.append({QVariant(), 2.5, QVariant(), -3});
    sheet.rows.append({QString(), 0.0, "", 1234567.125});
    sheet.rows.append({"short row"});  // the cells after it are missing
    const QString path = tmp.filePath("cells.xlsx");
    writeSpreadsheet(path, sheet);

    EXPECT_EQ(spreadsheetSheetNames(path), QStringList{"Sheet1"});
    const SheetCells cells = readSpreadsheet(path);
    ASSERT_EQ(cells.size(), 1 + texts.size() + 3);
    EXPECT_EQ(cells[0], (QVector<QVariant>{"Teks", "Angka", "Kosong", "Akhir"}));
    for (int i = 0; i < texts.size(); ++i) {
        const QVariant cell = cells[1 + i].value(0);
        EXPECT_EQ(cell.typeId(), QMetaType::QString) << texts[i].toStdString();
        EXPECT_EQ(cell.toString(), texts[i]);
    }
    const auto& numbers = cells[1 + texts.size()];
    ASSERT_EQ(numbers.size(), 4);
    EXPECT_TRUE(numbers[0].isNull());
    EXPECT_EQ(numbers[1].typeId(), QMetaType::Double);
    EXPECT_EQ(numbers[1].toDouble(), 2.5);
    EXPECT_TRUE(numbers[2].isNull());
    EXPECT_EQ(numbers[3].toDouble(), -3.0);
    const auto& second = cells[2 + texts.size()];
    EXPECT_TRUE(second[0].isNull());
    EXPECT_EQ(second[1].toDouble(), 0.0);
    EXPECT_TRUE(second[2].isNull());  // an empty text is an empty cell
    EXPECT_EQ(second[3].toDouble(), 1234567.125);
    EXPECT_EQ(cells.last(), QVector<QVariant>{"short row"});

    // No cell of the sheet carries a formula.
    EXPECT_FALSE(readSpreadsheetPart(path, "xl/worksheets/sheet1.xml").contains("<f>"));
}

TEST_F(Spreadsheets, HeaderRowIsBoldBlueFromAToZAndColumnsFitTheirText) {
    Sheet sheet;
    sheet.header = {"Kode", "Nama", "X"};
    sheet.rows.append({"B1", "Sabun mandi wangi melati", 12});
    sheet.rows.append({"B2", QString(200, u'x'), QVariant()});
    const QString path = tmp.filePath("header.xlsx");
    writeSpreadsheet(path, sheet);

    const auto fonts = cellFonts(path);
    for (const QString ref : {"A1", "B1", "C1", "H1", "Z1"}) {
        ASSERT_TRUE(fonts.contains(ref)) << ref.toStdString();
        EXPECT_TRUE(fonts[ref].bold) << ref.toStdString();
        EXPECT_EQ(fonts[ref].color, "FF0000FF") << ref.toStdString();  // palette index 5, blue
    }
    EXPECT_FALSE(fonts.contains("AA1"));
    EXPECT_FALSE(fonts.value("A2").bold);
    EXPECT_FALSE(fonts.value("B2").bold);

    const auto widths = columnWidths(path);
    // A column is as wide as its longest text, the header's included ("Kode" over "X" and "12"),
    // and a very long text is held to 80 characters (the stored width adds the font's padding).
    EXPECT_GT(widths.value(1), widths.value(3));
    EXPECT_GE(widths.value(3), 3.0);
    EXPECT_GE(widths.value(2), 80.0);
    EXPECT_LT(widths.value(2), 81.0);

    // More header columns than A to Z: the whole header is bold.
    Sheet wide;
    for (int c = 0; c < 30; ++c)
        wide.header << QString("K%1").arg(c);
    writeSpreadsheet(tmp.filePath("wide.xlsx"), wide);
    EXPECT_TRUE(cellFonts(tmp.filePath("wide.xlsx")).value("AD1").bold);
}

TEST_F(Spreadsheets, SavedFilesGetNewNamesInTheDocumentsFolderReadableByTheOwnerOnly) {
    Sheet sheet;
    sheet.header = {"Kode"};
    const QDateTime moment(QDate(2026, 12, 31), QTime(15, 30, 12));
    const QString first = saveSpreadsheet("Barang", sheet, moment);
    EXPECT_EQ(QFileInfo(first).absolutePath(), QFileInfo(documents).absoluteFilePath());  // made when missing
    EXPECT_EQ(QFileInfo(first).fileName(), "Barang-2026-12-31-153012.xlsx");
    EXPECT_EQ(modeOf(first), mode_t(0600));
    EXPECT_EQ(modeOf(documents) & 0700, mode_t(0700));

    // A file of the next name is there already: it stays as it is.
    QFile keep(QDir(documents).filePath("Barang-2026-12-31-153012-2.xlsx"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("keep me");
    keep.close();
    const QString third = saveSpreadsheet("Barang", sheet, moment);
    EXPECT_EQ(QFileInfo(third).fileName(), "Barang-2026-12-31-153012-3.xlsx");
    EXPECT_EQ(modeOf(third), mode_t(0600));
    ASSERT_TRUE(keep.open(QIODevice::ReadOnly));
    EXPECT_EQ(keep.readAll(), "keep me");
    EXPECT_EQ(readSpreadsheet(first), (SheetCells{{"Kode"}}));
    EXPECT_EQ(readSpreadsheet(third), (SheetCells{{"Kode"}}));

    // Writing to a named path never replaces what is there.
    EXPECT_THROW(writeSpreadsheet(keep.fileName(), sheet), UserFileError);
    keep.close();
    ASSERT_TRUE(keep.open(QIODevice::ReadOnly));
    EXPECT_EQ(keep.readAll(), "keep me");

    // Saving opens nothing.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(openWithDefaultProgram(first));
    EXPECT_EQ(opened, QStringList{first});
}

TEST_F(Spreadsheets, WhatCannotBeWrittenIsRefusedWithItsReasonAndLeavesNoFile) {
    Sheet tooLong;
    tooLong.header = {"Deskripsi"};
    tooLong.rows.append({"ok"});
    tooLong.rows.append({QString(32768, u'a')});
    try {
        saveSpreadsheet("Barang", tooLong);
        FAIL() << "a text longer than a cell holds was written";
    } catch (const UserFileError& e) {
        EXPECT_EQ(e.message(), "File Excel tidak dapat disimpan");
        EXPECT_TRUE(e.reason().contains("A3")) << e.text().toStdString();
    }
    EXPECT_EQ(documentFiles(), QStringList());

    // A cell of exactly the most a cell holds is written whole.
    tooLong.rows.last() = {QString(32767, u'a')};
    EXPECT_EQ(readSpreadsheet(saveSpreadsheet("Barang", tooLong)).value(2).value(0).toString().size(), 32767);

    // The documents folder cannot be made: a file stands in its place.
    QFile blocker(tmp.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setDocumentsFolder(tmp.filePath("blocked/Dokumen"));
    EXPECT_THROW(saveSpreadsheet("Barang", tooLong), UserFileError);
}

// A workbook as other spreadsheet programs write it, put together part by part.
void writeZip(const QString& path, const QVector<QPair<QString, QByteArray>>& parts) {
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, bytes] : parts) {
        ASSERT_EQ(zipOpenNewFileInZip64(zip, name.toUtf8().constData(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                        Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

TEST_F(Spreadsheets, ReaderTakesSharedRichAndInlineTextsAndSheetsInWorkbookOrder) {
    const QByteArray workbook = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Data Barang" sheetId="7" r:id="rId3"/><sheet name="Lain" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    const QByteArray rels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/barang.xml"/>
<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="strings.xml"/>
</Relationships>)";
    const QByteArray strings = R"(<?xml version="1.0"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="3" uniqueCount="3">
<si><t xml:space="preserve"> Kode </t></si>
<si><r><rPr><b/></rPr><t>Sabun </t></r><r><t>Mandi</t></r><rPh sb="0" eb="1"><t>phonetic</t></rPh></si>
<si><t>baris_x000D__x000A_baru _x005F_x0041_</t></si>
</sst>)";
    const QByteArray sheet = R"(<?xml version="1.0"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<cols><col min="1" max="3" width="10"/></cols>
<sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" t="s"><v>1</v></c></row>
<row r="3"><c t="inlineStr"><is><t>inline</t></is></c><c><v>2.5</v></c><c t="b"><v>1</v></c><c r="E3" t="str"><f>A3&amp;"x"</f><v>inlinex</v></c><c r="F3" s="1"/></row>
<row><c r="B4" t="s"><v>2</v></c><c r="AA4"><v>-1E-3</v></c></row>
</sheetData><mergeCells count="1"><mergeCell ref="A1:B1"/></mergeCells></worksheet>)";
    const QString path = tmp.filePath("other.xlsx");
    writeZip(path, {{"[Content_Types].xml", "<Types/>"},
                    {"xl/workbook.xml", workbook},
                    {"xl/_rels/workbook.xml.rels", rels},
                    {"xl/strings.xml", strings},
                    {"xl/worksheets/barang.xml", sheet},
                    {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c><v>9</v></c></row></sheetData></worksheet>"}});

    EXPECT_EQ(spreadsheetSheetNames(path), (QStringList{"Data Barang", "Lain"}));
    const SheetCells cells = readSpreadsheet(path);
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[0], (QVector<QVariant>{" Kode ", QVariant(), "Sabun Mandi"}));
    EXPECT_TRUE(cells[1].isEmpty());
    EXPECT_EQ(cells[2], (QVector<QVariant>{"inline", 2.5, true, QVariant(), "inlinex"}));
    ASSERT_EQ(cells[3].size(), 27);
    EXPECT_EQ(cells[3][1], "baris\r\nbaru _x0041_");
    EXPECT_EQ(cells[3][26], -0.001);
    EXPECT_EQ(readSpreadsheet(path, 1), (SheetCells{{9.0}}));
    EXPECT_THROW(readSpreadsheet(path, 2), UserFileError);
}

TEST_F(Spreadsheets, ReaderRefusesWhatIsNoWorkbook) {
    const QString text = tmp.filePath("not.xlsx");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Kode,Nama\nB1,Sabun\n");
    f.close();
    const QString brokenXml = tmp.filePath("broken.xlsx");
    writeZip(brokenXml, {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>"},
                         {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row><c><v>1</v></c>"}});
    const QString badIndex = tmp.filePath("badindex.xlsx");
    writeZip(badIndex, {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>"},
                        {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row><c t=\"s\"><v>4</v></c></row></sheetData></worksheet>"}});
    for (const QString& path : {tmp.filePath("missing.xlsx"), text, brokenXml, badIndex}) {
        try {
            readSpreadsheet(path);
            ADD_FAILURE() << "read " << path.toStdString();
        } catch (const UserFileError& e) {
            EXPECT_EQ(e.message(), "File Excel tidak dapat dibaca");
            EXPECT_TRUE(e.reason().startsWith(path)) << e.text().toStdString();
        }
    }
}

}  // namespace
