// Spreadsheet files: what the writer puts in a workbook, read back through the reader, and how the
// reader takes workbooks that other programs write.
#include "io/spreadsheetreader.h"
#include "io/spreadsheetwriter.h"
#include "io/xlsrecords.h"
#include "io/userfiles.h"
#include "support/fulldisk.h"
#include "support/workbookparts.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <zip.h>

using namespace tk;

namespace {

// Keeps the permission bits and drops the file type. The zeroed struct gives 0 if stat fails,
// which the EXPECT reports.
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
// Works in two passes. The style sheet gives the fonts in order and, for each cell format, the
// number of its font; the sheet then leads from a cell's "s" to that format and on to the font.
// Cells without "s" are left out, so contains() tells whether a cell has a style.
QHash<QString, CellFont> cellFonts(const QString& path) {
    QVector<CellFont> fonts;
    QVector<int> xfFont;
    QXmlStreamReader styles(readSpreadsheetPart(path, "xl/styles.xml"));
    // Name of the list element opened last. An xf element occurs under both cellStyleXfs and
    // cellXfs, and a cell's "s" counts those of cellXfs alone.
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
            // value() gives a default for an index out of range, so a wrong style number reads as
            // a font that is not bold instead of crashing the test.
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
            // One col element covers the columns min to max, so min 1 and max 3 give three entries
            // of the same width.
            for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
                out.insert(c, a.value(QLatin1String("width")).toDouble());
        }
    }
    return out;
}

class Spreadsheets : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    // The initializer uses tmp, so tmp has to stay declared above it: members are initialized in
    // the order of their declaration.
    QString documents = tmp.filePath("home/Dokumen");  // not there yet
    QStringList opened;

    void SetUp() override {
        setDocumentsFolder(documents);
        // Replaces the real program start by a note of the path. The function holds this fixture's
        // address, so TearDown has to clear it before the object is gone.
        setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    void TearDown() override {
        setDocumentsFolder(QString());
        setFileOpener(nullptr);
    }
    // A folder that was not made also lists as empty, so an empty result means no file either way.
    QStringList documentFiles() const { return QDir(documents).entryList(QDir::Files); }
};

TEST_F(Spreadsheets, CellsReadBackAsWrittenAndTextNeverBecomesAFormula) {
    // Texts that could be taken for something else: openings that look like formulas, digits that
    // look like numbers, markup, and "_x0041_", which the format itself reads as an escaped "A".
    // The last one holds a control character that XML 1.0 does not allow, so it has to be stored
    // escaped.
    const QStringList texts = {"=1+1", "+62 812 555", "-5", "@SUM(A1)", "=HYPERLINK(\"http://x\")", " padded ",
                               "tab\there\nline two", "Kopi Kapal Api 165g ½ kg", "日本語", "<b>&amp;</b>", "'quoted",
                               "0123", "2.50", "1e3", "_x0041_", QString("bel\x07") };
    Sheet sheet;
    sheet.header = {"Teks", "Angka", "Kosong", "Akhir"};
    for (const QString& t : texts)
        sheet.rows.append({t});
    // Empty cells between values have to keep their place, so -3 stays in the fourth column. It is
    // written as an integer and comes back as a double.
    sheet.rows.append({QVariant(), 2.5, QVariant(), -3});
    // Zero is a value and must not be taken for an empty cell, unlike the two empty texts beside
    // it.
    sheet.rows.append({QString(), 0.0, "", 1234567.125});
    sheet.rows.append({"short row"});  // the cells after it are missing
    const QString path = tmp.filePath("cells.xlsx");
    writeSpreadsheet(path, sheet);

    EXPECT_EQ(spreadsheetSheetNames(path), QStringList{"Sheet1"});
    const SheetCells cells = readSpreadsheet(path);
    // One header row, 16 texts and the three rows after them: 20 rows. The check is fatal because
    // the indexes below rely on it.
    ASSERT_EQ(cells.size(), 1 + texts.size() + 3);
    EXPECT_EQ(cells[0], (QVector<QVariant>{"Teks", "Angka", "Kosong", "Akhir"}));
    for (int i = 0; i < texts.size(); ++i) {
        const QVariant cell = cells[1 + i].value(0);
        // The type has to be checked besides the text: "-5" stored as a number would still print
        // as "-5".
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
    // The row keeps its single cell and is not filled up to the header's four columns.
    EXPECT_EQ(cells.last(), QVector<QVariant>{"short row"});

    // No cell of the sheet carries a formula.
    EXPECT_FALSE(readSpreadsheetPart(path, "xl/worksheets/sheet1.xml").contains("<f>"));
}

TEST_F(Spreadsheets, HeaderRowIsBoldBlueFromAToZAndColumnsFitTheirText) {
    Sheet sheet;
    sheet.header = {"Kode", "Nama", "X"};
    sheet.rows.append({"B1", "Sabun mandi wangi melati", 12});
    // 200 characters test the upper limit on the column width, and the null value leaves C3 empty.
    sheet.rows.append({"B2", QString(200, u'x'), QVariant()});
    const QString path = tmp.filePath("header.xlsx");
    writeSpreadsheet(path, sheet);

    const auto fonts = cellFonts(path);
    // The header has just three columns, so H1 and Z1 are cells without text that carry the
    // header's font all the same.
    for (const QString ref : {"A1", "B1", "C1", "H1", "Z1"}) {
        ASSERT_TRUE(fonts.contains(ref)) << ref.toStdString();
        EXPECT_TRUE(fonts[ref].bold) << ref.toStdString();
        // The colour is written as alpha, red, green, blue: FF, 00, 00, FF is opaque blue.
        EXPECT_EQ(fonts[ref].color, "FF0000FF") << ref.toStdString();  // palette index 5, blue
    }
    // AA is column 27, the first one past Z, and gets no style.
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
    // Column 30 is AD: 26 columns up to Z, then AA, AB, AC and AD.
    for (int c = 0; c < 30; ++c)
        wide.header << QString("K%1").arg(c);
    writeSpreadsheet(tmp.filePath("wide.xlsx"), wide);
    EXPECT_TRUE(cellFonts(tmp.filePath("wide.xlsx")).value("AD1").bold);
}

TEST_F(Spreadsheets, SavedFilesGetNewNamesInTheDocumentsFolderReadableByTheOwnerOnly) {
    Sheet sheet;
    sheet.header = {"Kode"};
    // The file name is made from this moment, so saving twice with the same one forces a clash of
    // names.
    const QDateTime moment(QDate(2026, 12, 31), QTime(15, 30, 12));
    const QString first = saveSpreadsheet("Barang", sheet, moment);
    EXPECT_EQ(QFileInfo(first).absolutePath(), QFileInfo(documents).absoluteFilePath());  // made when missing
    EXPECT_EQ(QFileInfo(first).fileName(), "Barang-2026-12-31-153012.xlsx");
    EXPECT_EQ(modeOf(first), mode_t(0600));
    // Only the owner's bits are compared; what group and others may do with the folder is left
    // open.
    EXPECT_EQ(modeOf(documents) & 0700, mode_t(0700));

    // A file of the next name is there already: it stays as it is.
    QFile keep(QDir(documents).filePath("Barang-2026-12-31-153012-2.xlsx"));
    // Takes the name with "-2", which the next save would otherwise use, so that save has to go on
    // to "-3".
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
    // The earlier readAll left the file position at the end; reopening starts at the first byte
    // and reads what the refused write left there.
    keep.close();
    ASSERT_TRUE(keep.open(QIODevice::ReadOnly));
    EXPECT_EQ(keep.readAll(), "keep me");

    // Saving opens nothing.
    EXPECT_TRUE(opened.isEmpty());
    // Goes through the function that SetUp installed, which notes the path and reports success.
    EXPECT_TRUE(openWithDefaultProgram(first));
    EXPECT_EQ(opened, QStringList{first});
}

TEST_F(Spreadsheets, WhatCannotBeWrittenIsRefusedWithItsReasonAndLeavesNoFile) {
    Sheet tooLong;
    tooLong.header = {"Deskripsi"};
    tooLong.rows.append({"ok"});
    // One character more than the 32,767 a cell holds. The header is row 1 and "ok" row 2, so the
    // reason has to name A3.
    tooLong.rows.append({QString(32768, u'a')});
    try {
        saveSpreadsheet("Barang", tooLong);
        FAIL() << "a text longer than a cell holds was written";
    } catch (const UserFileError& e) {
        EXPECT_EQ(e.message(), "File Excel tidak dapat disimpan");
        EXPECT_TRUE(e.reason().contains("A3")) << e.text().toStdString();
    }
    // The good rows before A3 must not leave a partly written file either.
    EXPECT_EQ(documentFiles(), QStringList());

    // A cell of exactly the most a cell holds is written whole.
    tooLong.rows.last() = {QString(32767, u'a')};
    EXPECT_EQ(readSpreadsheet(saveSpreadsheet("Barang", tooLong)).value(2).value(0).toString().size(), 32767);

    // The documents folder cannot be made: a file stands in its place.
    QFile blocker(tmp.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A regular file cannot hold a folder, so making this path fails whatever the user's rights
    // are.
    setDocumentsFolder(tmp.filePath("blocked/Dokumen"));
    // The text was cut to a length that fits above, so the folder is the one cause left for this
    // refusal.
    EXPECT_THROW(saveSpreadsheet("Barang", tooLong), UserFileError);
}

using tk::test::writeZip;

TEST_F(Spreadsheets, ReaderTakesSharedRichAndInlineTextsAndSheetsInWorkbookOrder) {
    // The order of the sheet elements decides, not sheetId or the part's file name: "Data Barang"
    // comes first although it has sheetId 7 and relationship rId3.
    const QByteArray workbook = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Data Barang" sheetId="7" r:id="rId3"/><sheet name="Lain" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    // Targets come in both forms: relative ones are resolved against xl/, while
    // "/xl/worksheets/barang.xml" starts at the package root. The shared strings are in
    // strings.xml, which can be found through its relationship alone.
    const QByteArray rels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/barang.xml"/>
<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="strings.xml"/>
</Relationships>)";
    // The second text is joined from its runs, and the phonetic hint is left out: "Sabun Mandi".
    // In the third, _x000D_ and _x000A_ give a carriage return and line feed, while _x005F_ is an
    // escaped underscore, so "_x0041_" stays as text.
    const QByteArray strings = R"(<?xml version="1.0"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="3" uniqueCount="3">
<si><t xml:space="preserve"> Kode </t></si>
<si><r><rPr><b/></rPr><t>Sabun </t></r><r><t>Mandi</t></r><rPh sb="0" eb="1"><t>phonetic</t></rPh></si>
<si><t>baris_x000D__x000A_baru _x005F_x0041_</t></si>
</sst>)";
    // Cells without "r" follow the one before: row 3 fills A3, B3 and C3, then E3 names its place
    // and leaves D3 empty. F3 has a style and no value, so the row ends at E3. The last row has no
    // number and becomes row 4.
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
    // Row 2 is not in the file; an empty row stands in for it, so that an index plus one remains
    // the row number.
    EXPECT_TRUE(cells[1].isEmpty());
    EXPECT_EQ(cells[2], (QVector<QVariant>{"inline", 2.5, true, QVariant(), "inlinex"}));
    // AA is column 27, so the row is filled with empty cells from A up to its second value.
    ASSERT_EQ(cells[3].size(), 27);
    EXPECT_EQ(cells[3][1], "baris\r\nbaru _x0041_");
    EXPECT_EQ(cells[3][26], -0.001);
    // Sheets are counted from 0 in workbook order. There are two, so index 2 below is refused and
    // does not fall back to another sheet.
    EXPECT_EQ(readSpreadsheet(path, 1), (SheetCells{{9.0}}));
    EXPECT_THROW(readSpreadsheet(path, 2), UserFileError);
}

// A cell whose text is an entity the part names without its text in the file (an external one): the
// file is refused with a message, never read with the cell left empty.
TEST_F(Spreadsheets, ACellNamingAnExternalEntityRefusesTheFile) {
    // The entity is declared as an external file and its text is not in the part, so the parser
    // has nothing to put in its place.
    const QByteArray doctype = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE worksheet [<!ENTITY luar SYSTEM "file:///etc/hostname">]>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t>Kode</t></is></c></row>
)";
    const QByteArray end = "</sheetData></worksheet>";
    // In the second case text stands before the entity. Dropping the entity would give "BRG", a
    // value that looks right and is not.
    const QVector<QPair<const char*, QByteArray>> cells = {
        {"a value", R"(<row r="2"><c r="A2" t="str"><v>&luar;</v></c></row>)"},
        {"an inline text", R"(<row r="2"><c r="A2" t="inlineStr"><is><t>BRG&luar;</t></is></c></row>)"},
    };
    for (const auto& [what, row] : cells) {
        SCOPED_TRACE(what);
        // The label becomes the file name, "a value" giving a-value.xlsx, so each case has its own
        // file.
        const QString path = tmp.filePath(QString::fromLatin1(what).replace(' ', '-') + ".xlsx");
        tk::test::writeOneSheetWorkbook(path, doctype + row + end);
        try {
            readSpreadsheet(path);
            ADD_FAILURE() << "the file was read";
        } catch (const UserFileError& e) {
            EXPECT_TRUE(e.text().contains("entitas XML \"luar\"")) << e.text().toStdString();
        }
    }
}

TEST_F(Spreadsheets, ReaderRefusesWhatIsNoWorkbook) {
    const QString text = tmp.filePath("not.xlsx");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Kode,Nama\nB1,Sabun\n");
    f.close();
    const QString brokenXml = tmp.filePath("broken.xlsx");
    // The sheet breaks off after its first cell with its elements still open. The workbook has no
    // relationships part, which is no fault in itself: other tests here read such files.
    writeZip(brokenXml, {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>"},
                         {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row><c><v>1</v></c>"}});
    const QString badIndex = tmp.filePath("badindex.xlsx");
    // The cell asks for shared text 4 and the workbook has no shared strings at all.
    writeZip(badIndex, {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>"},
                        {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row><c t=\"s\"><v>4</v></c></row></sheetData></worksheet>"}});
    for (const QString& path : {tmp.filePath("missing.xlsx"), text, brokenXml, badIndex}) {
        try {
            readSpreadsheet(path);
            ADD_FAILURE() << "read " << path.toStdString();
        } catch (const UserFileError& e) {
            EXPECT_EQ(e.message(), "File Excel tidak dapat dibaca");
            // The reason opens with the path, so the user can tell which file was refused.
            EXPECT_TRUE(e.reason().startsWith(path)) << e.text().toStdString();
        }
    }
}

// Starts from this source file's path, so the fixtures do not depend on a copy in the build
// folder. cleanPath removes the "..", which also keeps the path readable in the reasons compared
// below.
QString fixture(const QString& name) {
    return QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath("../fixtures/" + name));
}

TEST_F(Spreadsheets, ASheetWhoseRowsGoBackOrComeAgainIsRefusedWhole) {
    const QByteArray workbook = "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>";
    // Builds one cell with its text inline, so these sheets need no shared strings part.
    auto cell = [](const char* ref, const char* text) {
        return QByteArray("<c r=\"") + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
    };
    // Cases that leave out reason expect the default, the message for rows out of order; the cases
    // with a doubled cell place give their own.
    struct Case {
        const char* what;
        QByteArray rows;
        const char* reason = "urutan baris rusak";
    };
    const char* twice = "xl/worksheets/sheet1.xml rusak: sel A2 tertulis dua kali";
    // In the last case the middle cell has no reference and so takes the place after A2, which is
    // B2. The cell that names B2 then comes second, and that is the place the message has to give.
    const Case cases[] = {
        {"a row that goes back", "<row r=\"3\">" + cell("A3", "B3") + "</row><row r=\"2\">" + cell("A2", "B2") + "</row>"},
        {"a row number twice", "<row r=\"2\">" + cell("A2", "B2") + "</row><row r=\"2\">" + cell("A2", "B2b") + "</row>"},
        {"a row number twice with other columns",
         "<row r=\"2\">" + cell("A2", "B2") + "</row><row r=\"2\">" + cell("B2", "Sabun") + "</row>"},
        // One place given twice in a row: which of the two values the cell holds cannot be told.
        {"a cell place twice", "<row r=\"2\">" + cell("A2", "X1") + cell("A2", "X2") + "</row>", twice},
        {"a cell place twice, apart", "<row r=\"2\">" + cell("A2", "X1") + cell("B2", "Sabun") + cell("A2", "X2") + "</row>",
         twice},
        {"a cell place twice, once without its reference",
         "<row r=\"2\">" + cell("A2", "X1") + "<c t=\"inlineStr\"><is><t>Sabun</t></is></c>" + cell("B2", "X2") + "</row>",
         "xl/worksheets/sheet1.xml rusak: sel B2 tertulis dua kali"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = tmp.filePath("rows.xlsx");
        // The cases share one path, so the workbook of the case before is removed first.
        QFile::remove(path);
        writeZip(path, {{"xl/workbook.xml", workbook},
                        {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + c.rows + "</sheetData></worksheet>"}});
        try {
            readSpreadsheet(path);
            ADD_FAILURE() << "the sheet was read";
        } catch (const UserFileError& e) {
            EXPECT_EQ(e.message(), "File Excel tidak dapat dibaca");
            // The whole reason is compared, so naming the wrong cell or part fails as well.
            EXPECT_EQ(e.reason(), path + ": " + c.reason);
        }
    }
    // tests/fixtures/twice.xls: two cell records for the place A2.
    try {
        readSpreadsheet(fixture("twice.xls"));
        ADD_FAILURE() << "the .xls sheet was read";
    } catch (const UserFileError& e) {
        EXPECT_EQ(e.reason(), fixture("twice.xls") + ": sel A2 tertulis dua kali");
    }
    // Rows in order, one of them without its number, read whole.
    const QString path = tmp.filePath("rows.xlsx");
    QFile::remove(path);
    writeZip(path, {{"xl/workbook.xml", workbook},
                    {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\">" + cell("A1", "Kode") +
                                                     "</row><row><c t=\"inlineStr\"><is><t>B2</t></is></c></row><row r=\"4\">" +
                                                     cell("A4", "B4") + "</row></sheetData></worksheet>"}});
    // The row without a number follows row 1 and becomes row 2. Row 3 is missing and reads as an
    // empty row, so "B4" lands at index 3.
    EXPECT_EQ(readSpreadsheet(path), (SheetCells{{"Kode"}, {"B2"}, {}, {"B4"}}));
}

// A single cell that cannot be read comes back as a CellFault holding the reason, and the rest of
// the sheet is still read. This builds the expected one.
QVariant fault(const char* reason) { return QVariant::fromValue(CellFault{QString::fromUtf8(reason)}); }

// The sheet of tests/fixtures/formulas.xls (tests/fixtures/make_xls.py) as every reader gives it.
const SheetCells& formulaSheet() {
    // Built once, on the first call, and shared by later calls; the returned reference stays valid
    // until the program ends.
    static const SheetCells cells = [] {
        const QVariant N;
        auto t = [](const char* s) { return QVariant(QString::fromUtf8(s)); };
        // 1.1 * 3 is calculated in doubles on purpose: it gives 3.3000000000000003, the result
        // stored in the file, and not 3.3. Rows end at their last value, so the row of "Rumus" has
        // six cells, and the empty braces are row 6, which the sheet does not have.
        return SheetCells{
            {t("Kode"), t("Nama"), t("HargaBeli"), t("HargaJual"), t("Jumlah"), t("Deskripsi"), t("Kategori")},
            {t("F1"), t("Rumus"), 1.1 * 3, 4500.0, 12.0, t("Gula Pasir")},  // an empty text result holds no value
            {t("F2"), t("Kebenaran"), N, N, N, true, false},
            {t("F3"), t("Tanggal"), N, N, 3.0, t("2026-12-31"), t("2026-12-31 12:00:00")},
            {t("F4"), fault("teks berisi karakter NUL")},
            {},
            {t("F6"), t("Tanpa nilai"), fault("rumus tanpa nilai tersimpan")},
            {t("F7"), t("Galat"), N, N, N, fault("berisi kesalahan rumus #DIV/0!"), fault("berisi kesalahan rumus #N/A")},
            {t("F8"), t("Bawaan"), t("2026-12-31"), t("2026-12-31 06:00:00"), t("18:00:00")},
        };
    }();
    return cells;
}

// The same sheet as a spreadsheet program saves it as an .xlsx: formulas with their results, the
// dates under the same number formats.
void writeFormulaXlsx(const QString& path) {
    const QByteArray workbook = R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><workbookPr/><sheets><sheet name="Barang"/></sheets></workbook>)";
    // A cell's "s" counts the xf elements of cellXfs from 0: 1 is a date, 2 a date with time, and
    // 3 a plain number, since the letters of "hari" stand in quotes. Formats 4 to 6 use the
    // numbers 14, 22 and 18, which are built in and have no code here.
    const QByteArray styles = R"(<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="3"><numFmt numFmtId="164" formatCode="YYYY\-MM\-DD"/><numFmt numFmtId="165" formatCode="[$-421]DD/MM/YYYY\ HH:MM"/>
<numFmt numFmtId="166" formatCode="0.00&quot; hari&quot;"/></numFmts>
<cellStyleXfs count="1"><xf numFmtId="164"/></cellStyleXfs>
<cellXfs count="7"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="166"/><xf numFmtId="14"/><xf numFmtId="22"/><xf numFmtId="18"/></cellXfs>
</styleSheet>)";
    // The last text, index 7, holds an escaped NUL character. Cell B5 names it and has to read as
    // a fault.
    const QByteArray strings = R"(<?xml version="1.0"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<si><t>Kode</t></si><si><t>Nama</t></si><si><t>HargaBeli</t></si><si><t>HargaJual</t></si><si><t>Jumlah</t></si>
<si><t>Deskripsi</t></si><si><t>Kategori</t></si><si><t>Gula_x0000_Pasir</t></si>
</sst>)";
    // Dates are day counts with the time as a fraction: 46387 is 2026-12-31, .5 is noon, .25 is
    // 06:00 and 0.75 alone is 18:00. C7 has a formula without a stored result, which is a fault
    // and not an empty cell. Row 6 is left out.
    const QByteArray sheet = R"(<?xml version="1.0"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c><c r="E1" t="s"><v>4</v></c><c r="F1" t="s"><v>5</v></c><c r="G1" t="s"><v>6</v></c></row>
<row r="2"><c r="A2" t="inlineStr"><is><t>F1</t></is></c><c r="B2" t="inlineStr"><is><t>Rumus</t></is></c><c r="C2"><f>1.1*3</f><v>3.3000000000000003</v></c><c r="D2"><f>4500</f><v>4500</v></c><c r="E2"><v>12</v></c><c r="F2" t="str"><f>"Gula"&amp;" Pasir"</f><v>Gula Pasir</v></c><c r="G2" t="str"><f>""</f><v></v></c></row>
<row r="3"><c r="A3" t="inlineStr"><is><t>F2</t></is></c><c r="B3" t="inlineStr"><is><t>Kebenaran</t></is></c><c r="F3" t="b"><v>1</v></c><c r="G3" t="b"><f>1=2</f><v>0</v></c></row>
<row r="4"><c r="A4" t="inlineStr"><is><t>F3</t></is></c><c r="B4" t="inlineStr"><is><t>Tanggal</t></is></c><c r="E4" s="3"><v>3</v></c><c r="F4" s="1"><v>46387</v></c><c r="G4" s="2"><v>46387.5</v></c></row>
<row r="5"><c r="A5" t="inlineStr"><is><t>F4</t></is></c><c r="B5" t="s"><v>7</v></c></row>
<row r="7"><c r="A7" t="inlineStr"><is><t>F6</t></is></c><c r="B7" t="inlineStr"><is><t>Tanpa nilai</t></is></c><c r="C7" t="str"><f>"1"&amp;"0"</f></c></row>
<row r="8"><c r="A8" t="inlineStr"><is><t>F7</t></is></c><c r="B8" t="inlineStr"><is><t>Galat</t></is></c><c r="F8" t="e"><v>#DIV/0!</v></c><c r="G8" t="e"><f>NA()</f><v>#N/A</v></c></row>
<row r="9"><c r="A9" t="inlineStr"><is><t>F8</t></is></c><c r="B9" t="inlineStr"><is><t>Bawaan</t></is></c><c r="C9" s="4"><v>46387</v></c><c r="D9" s="5"><v>46387.25</v></c><c r="E9" s="6"><v>0.75</v></c></row>
</sheetData></worksheet>)";
    writeZip(path, {{"xl/workbook.xml", workbook},
                    {"xl/styles.xml", styles},
                    {"xl/sharedStrings.xml", strings},
                    {"xl/worksheets/sheet1.xml", sheet}});
}

TEST_F(Spreadsheets, FormulasTruthValuesErrorsAndDatesReadAsTheirStoredResultsFromXlsAndXlsxAlike) {
    const QString xlsx = tmp.filePath("formulas.xlsx");
    writeFormulaXlsx(xlsx);
    for (const QString& path : {fixture("formulas.xls"), xlsx}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(spreadsheetSheetNames(path), QStringList{"Barang"});
        const SheetCells cells = readSpreadsheet(path);
        // Fatal, because the loop below indexes the expected rows with the numbers of the rows
        // read.
        ASSERT_EQ(cells.size(), formulaSheet().size());
        // Columns run to the longer of the two rows, and value() gives an empty cell past a row's
        // end. A missing cell or one too many is thus reported with its row and column.
        for (int r = 0; r < cells.size(); ++r)
            for (int c = 0; c < std::max(cells[r].size(), formulaSheet()[r].size()); ++c)
                EXPECT_EQ(cells[r].value(c), formulaSheet()[r].value(c))
                    << "row " << r + 1 << " column " << c + 1 << ": " << cells[r].value(c).toString().toStdString()
                    << cellFault(cells[r].value(c)).toStdString();
    }
}

TEST(NumberFormats, DatesAndTimesAreToldByTheirFormatAndGiveTheirIsoText) {
    // Built-in numbers come with an empty code, so the number alone decides; from 164 on the code
    // does. Letters in quotes or in a currency bracket do not make a date, "[h]" counts as a time,
    // and of several sections the first decides, so "[Red]0.00;yyyy" is a number.
    const QVector<std::tuple<int, QString, NumberShape>> shapes = {
        {0, "", NumberShape::Number},        {14, "", NumberShape::Date},           {22, "", NumberShape::DateTime},
        {20, "", NumberShape::Time},         {164, "General", NumberShape::Number}, {164, "#,##0.00", NumberShape::Number},
        {164, "[$Rp-421]#,##0", NumberShape::Number}, {164, "0\\ \"dd\"", NumberShape::Number},
        {164, "dd/mm/yyyy", NumberShape::Date}, {164, "mmm-yy", NumberShape::Date},  {164, "h:mm AM/PM", NumberShape::Time},
        {164, "[h]:mm", NumberShape::Time},  {164, "yyyy-mm-dd hh:mm", NumberShape::DateTime},
        {164, "[Red]0.00;yyyy", NumberShape::Number},
    };
    for (const auto& [id, code, shape] : shapes)
        EXPECT_EQ(numberShapeOf(id, code), shape) << id << " " << code.toStdString();
    EXPECT_EQ(shapedNumber(46387, NumberShape::Date, false), "2026-12-31");
    // Day 1 is 1900-01-01, yet day 61 is 1900-03-01 and not March 2: the format counts a February
    // 29 that 1900 did not have. In the 1904 system, chosen by the last argument, day 0 is
    // 1904-01-01.
    EXPECT_EQ(shapedNumber(1, NumberShape::Date, false), "1900-01-01");
    EXPECT_EQ(shapedNumber(61, NumberShape::Date, false), "1900-03-01");
    EXPECT_EQ(shapedNumber(0, NumberShape::Date, true), "1904-01-01");
    // 0.999999 of a day is 86,399.91 seconds. Rounded to whole seconds that is a full day, so the
    // date has to move on as well.
    EXPECT_EQ(shapedNumber(46387.999999, NumberShape::DateTime, false), "2027-01-01 00:00:00");
    // A number that cannot be a date, negative or far too large, comes back unchanged as a number.
    EXPECT_EQ(shapedNumber(-1, NumberShape::Date, false), -1.0);
    EXPECT_EQ(shapedNumber(3e9, NumberShape::Date, false), 3e9);
    EXPECT_EQ(shapedNumber(46387, NumberShape::Number, false), 46387.0);
}

// Texts of 32,767 characters and one more (tests/fixtures/long.xls, and the same as an .xlsx).
TEST_F(Spreadsheets, ATextLongerThanACellHoldsIsAFaultAndTheLongestThatFitsIsReadWhole) {
    Sheet sheet;
    sheet.header = {"Kode", "Nama", "Deskripsi"};
    sheet.rows.append({"L1", "Batas", QString(32767, u'y')});
    sheet.rows.append({"L2", "Panjang", QString(32767, u'x')});
    const QString xlsx = tmp.filePath("long.xlsx");
    writeSpreadsheet(xlsx, sheet);
    // The writer refuses a text longer than a cell holds: make the second one longer in the file.
    QByteArray strings = readSpreadsheetPart(xlsx, "xl/sharedStrings.xml");
    // Makes sure the text is stored in this form; otherwise the replacement below would change
    // nothing and the test would check a good file.
    ASSERT_TRUE(strings.contains(QByteArray(32767, 'x')));
    strings.replace(QByteArray(32767, 'x'), QByteArray(32768, 'x'));
    const QString edited = tmp.filePath("long2.xlsx");
    // Just three parts are copied. The reader finds the shared strings and the sheet under their
    // usual names, without a relationships part.
    writeZip(edited, {{"xl/workbook.xml", readSpreadsheetPart(xlsx, "xl/workbook.xml")},
                      {"xl/sharedStrings.xml", strings},
                      {"xl/worksheets/sheet1.xml", readSpreadsheetPart(xlsx, "xl/worksheets/sheet1.xml")}});
    for (const QString& path : {fixture("long.xls"), edited}) {
        SCOPED_TRACE(path.toStdString());
        const SheetCells cells = readSpreadsheet(path);
        ASSERT_EQ(cells.size(), 3);
        EXPECT_EQ(cells[1].value(2), QString(32767, u'y'));
        // The fault belongs to the one cell; the code in the same row is still read.
        EXPECT_EQ(cells[2].value(0), "L2");
        EXPECT_EQ(cellFault(cells[2].value(2)), "teks lebih dari 32767 huruf");
    }
}

// A part that unpacks to more than 64 MB is refused before it is read, whatever the file's size.
TEST_F(Spreadsheets, AWorkbookPartThatUnpacksPastItsBoundIsRefusedWhole) {
    const QByteArray workbook = "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>";
    const QByteArray sheet = "<worksheet><sheetData><row><c t=\"s\"><v>0</v></c></row></sheetData></worksheet>";
    QByteArray strings = "<sst><si><t>";
    // The text alone fills the bound, and the tags around it push the part just past it.
    strings.append(QByteArray(qsizetype(kMaxWorkbookPartBytes), 'a'));
    strings.append("</t></si></sst>");
    const QString path = tmp.filePath("bomb.xlsx");
    writeZip(path, {{"xl/workbook.xml", workbook}, {"xl/sharedStrings.xml", strings}, {"xl/worksheets/sheet1.xml", sheet}});
    // Frees the large buffer before the reader runs.
    strings.clear();
    // One repeated letter compresses to less than 1 MiB, so the size of the file gives no hint of
    // what it unpacks to.
    EXPECT_LT(QFileInfo(path).size(), 1 << 20);
    try {
        readSpreadsheet(path);
        FAIL() << "a shared strings part of more than 64 MB was read";
    } catch (const UserFileError& e) {
        EXPECT_EQ(e.message(), "File Excel tidak dapat dibaca");
        EXPECT_TRUE(e.reason().contains("xl/sharedStrings.xml terlalu besar")) << e.text().toStdString();
    }
}

// The sheet is streamed: its XML may unpack past the bound of the parts held whole as long as its
// rows hold values, and a sheet of empty cells past that bound is refused, as any other part.
TEST_F(Spreadsheets, AStreamedSheetIsBoundedByWhatReadingItKeepsNotByItsUnpackedSize) {
    const QByteArray workbook = "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>";
    // Four MiB more than the bound, so the sheet is clearly past it and not just at its edge.
    const qsizetype past = qsizetype(kMaxWorkbookPartBytes) + (4 << 20);
    QByteArray rows;
    int written = 0;
    // The number makes each row's text different, BRG0000001 and so on, so the last row read can
    // be told from the others.
    while (rows.size() < past) {
        rows += "<row><c t=\"inlineStr\"><is><t>BRG" + QByteArray::number(++written).rightJustified(7, '0') +
                " Sabun mandi wangi ukuran besar dari gudang</t></is></c><c><v>1500</v></c></row>";
    }
    const QString real = tmp.filePath("real.xlsx");
    writeZip(real, {{"xl/workbook.xml", workbook},
                    {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + rows + "</sheetData></worksheet>"}});
    rows.clear();
    int read = 0;
    QVariant last;
    // Rows are handed over one at a time and only the last text is kept, so the test does not hold
    // the whole sheet either.
    readSpreadsheetRows(real, 0, [&](const ReadRow& row) {
        ++read;
        last = row.value(0);
    });
    EXPECT_EQ(read, written);
    EXPECT_EQ(last, "BRG" + QString::number(written).rightJustified(7, '0') + " Sabun mandi wangi ukuran besar dari gudang");

    // Rows of formatted empty cells, within the bounds on rows and columns, then one value.
    const QByteArray emptyRow = "<row>" + QByteArray("<c s=\"1\"/>").repeated(16000) + "</row>";
    // The division rounds down, and the extra row brings the total past the size wanted.
    QByteArray empty = "<worksheet><sheetData>" + emptyRow.repeated(past / emptyRow.size() + 1);
    empty += "<row><c t=\"inlineStr\"><is><t>x</t></is></c></row></sheetData></worksheet>";
    const QString bomb = tmp.filePath("empty.xlsx");
    writeZip(bomb, {{"xl/workbook.xml", workbook}, {"xl/worksheets/sheet1.xml", empty}});
    empty.clear();
    EXPECT_LT(QFileInfo(bomb).size(), 1 << 20);
    try {
        // The callback ignores the rows, so a refusal can come from the reader's own count alone.
        readSpreadsheetRows(bomb, 0, [](const ReadRow&) {});
        ADD_FAILURE() << "a sheet of empty cells past the bound was read";
    } catch (const UserFileError& e) {
        EXPECT_TRUE(e.reason().contains("xl/worksheets/sheet1.xml terlalu besar untuk isinya")) << e.text().toStdString();
    }
}

// One attribute longer than any text a cell holds (a sheet name of 30 MB, an attribute of 60 MB on a
// cell) refuses the file, naming the part that is damaged or too large.
TEST_F(Spreadsheets, AnAttributeLongerThanAnyTextRefusesTheFileNamingItsPart) {
    const QByteArray sheet = "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>Kode</t></is></c></row></sheetData></worksheet>";
    // Both attributes, 30 and 60 MB, leave their part below the 64 MB bound, so the refusal has to
    // come from the limit on a single text or attribute. The field part names the part that the
    // message has to blame.
    const struct {
        const char* what;
        QByteArray workbook, sheet;
        const char* part;
    } cases[] = {
        {"a sheet name of 30 MB",
         "<workbook><sheets><sheet name=\"" + QByteArray(30 << 20, 'S') + "\"/><sheet name=\"T\"/></sheets></workbook>", sheet,
         "xl/workbook.xml"},
        {"an attribute of 60 MB on a cell", "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>",
         "<worksheet><sheetData><row><c r=\"A1\" x=\"" + QByteArray(60 << 20, 'x') +
             "\" t=\"inlineStr\"><is><t>Kode</t></is></c></row></sheetData></worksheet>",
         "xl/worksheets/sheet1.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = tmp.filePath("attribute.xlsx");
        QFile::remove(path);
        writeZip(path, {{"xl/workbook.xml", c.workbook}, {"xl/worksheets/sheet1.xml", c.sheet}});
        try {
            readSpreadsheet(path);
            ADD_FAILURE() << "the file was read";
        } catch (const UserFileError& e) {
            EXPECT_EQ(e.message(), "File Excel tidak dapat dibaca");
            // The whole reason is compared, so blaming the other part of the workbook fails too.
            EXPECT_EQ(e.reason(), path + ": " + c.part +
                                      " rusak atau terlalu besar: satu teks atau atribut di dalamnya lebih dari 1 MB");
        }
    }
}

// tests/fixtures/rows.xls holds 1,000 goods after its headings; ended.xls declares 1,001 rows and
// holds 301, as when the records of its last rows were lost.
TEST(LegacyWorkbooks, ADamagedXlsIsRefusedWholeOrReadWholeNeverInPart) {
    QTemporaryDir tmp;
    int declared = 0;
    const SheetCells whole = readSpreadsheet(fixture("rows.xls"), 0, &declared);
    // One row of headings and 1,000 goods; the number of rows that the file declares has to agree.
    ASSERT_EQ(whole.size(), 1001);
    EXPECT_EQ(declared, 1001);
    EXPECT_EQ(whole[1000], (QVector<QVariant>{"B1000", "Barang 1000", 2000.0, 4000.0}));

    QFile f(fixture("rows.xls"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    QRandomGenerator random(20261231);
    int refused = 0;
    for (int i = 0; i < 150; ++i) {
        // Starts from the undamaged bytes each time, so damage does not add up from copy to copy.
        QByteArray damaged = bytes;
        // 20 bytes changed where the sheet's records lie (past the globals, within the stream).
        for (int k = 0; k < 20; ++k)
            damaged[512 + 4096 + qsizetype(random.bounded(int(bytes.size() - 512 - 4096 - 2048)))] = char(random.bounded(256));
        // Each copy has its own number in the name, and a failed check prints that name.
        const QString path = tmp.filePath(QString("rusak%1.xls").arg(i));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(damaged);
        out.close();
        try {
            // A change the format cannot notice leaves every row there.
            EXPECT_EQ(readSpreadsheet(path).size(), whole.size()) << path.toStdString();
        } catch (const UserFileError& e) {
            EXPECT_EQ(e.message(), "File Excel tidak dapat dibaca");
            ++refused;
        }
    }
    // Without a single refusal the damage would have missed everything the reader checks, and the
    // loop would prove nothing.
    EXPECT_GT(refused, 0);
    std::printf("%d of 150 damaged copies refused\n", refused);

    // A sheet that ends where it should not cannot be told from one that ends there: the rows it
    // declares and the rows read are both told.
    const SheetCells ended = readSpreadsheet(fixture("ended.xls"), 0, &declared);
    EXPECT_EQ(ended.size(), 301);
    EXPECT_EQ(declared, 1001);
}

}  // namespace

// A documents folder on a full disk: the export is refused with the file system's reason, and leaves
// no file.
TEST_F(Spreadsheets, AFullDiskIsToldAsTheReasonAndLeavesNoFile) {
    tk::test::FullDisk disk;
    // Without such a disk the test is skipped with the reason and does not fail.
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    // TearDown sets the folder back, so later tests do not write to a disk that is gone.
    setDocumentsFolder(disk.filePath("Dokumen"));
    Sheet sheet;
    sheet.header = {"Kode"};
    sheet.rows.append({"BRG1"});
    try {
        saveSpreadsheet("Barang", sheet);
        FAIL() << "saved on a full disk";
    } catch (const UserFileError& e) {
        EXPECT_EQ(e.message(), "File Excel tidak dapat disimpan");
        EXPECT_TRUE(e.reason().contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << e.reason().toStdString();
    }
    // The name is free again after a refusal: not even an empty file may stay.
    EXPECT_EQ(QDir(disk.filePath("Dokumen")).entryList(QDir::Files), QStringList());
}

// Cell formats take their number format's shape, a workbook's own code for a built-in number format
// included (the last code given for a number wins); shared texts keep every character, and the
// cells that name one text read it alike; the rows of a sheet reach its last cell, a formatted blank
// or an empty formula result included.
TEST_F(Spreadsheets, NumberFormatsSharedTextsAndTheLastCellAreTakenAsTheWorkbookGivesThem) {
    // By position, format 0 is a plain number; 1 is a date by the later code of 164; 2 is a
    // number, because the workbook gives 14 the code "0.0"; 3 is the built-in date with time; 4 is
    // a time; 5 is a number by the later code of 166.
    const QByteArray styles = R"(<?xml version="1.0"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts count="4">
<numFmt numFmtId="164" formatCode="0.00"/><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/>
<numFmt numFmtId="14" formatCode="0.0"/><numFmt numFmtId="165" formatCode="hh:mm"/><numFmt numFmtId="166" formatCode="yyyy"/><numFmt numFmtId="166" formatCode="#,##0"/>
</numFmts><cellStyleXfs><xf numFmtId="14"/></cellStyleXfs>
<cellXfs><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="14"/><xf numFmtId="22"/><xf numFmtId="165"/><xf numFmtId="166"/></cellXfs></styleSheet>)";
    // The empty si element still counts as index 1, so "K1" stays at index 2. Skipping it would
    // shift each text after it.
    const QByteArray strings = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<si><t>Kopi Ä 日本 😀</t></si><si/><si><t>K1</t></si></sst>)";
    QByteArray sheet = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1">)";
    // Runs one past the six formats: style 6 does not exist, and its cell reads as a plain number.
    for (int s = 0; s < 7; ++s)
        sheet += "<c s=\"" + QByteArray::number(s) + "\"><v>46387.5</v></c>";
    sheet += R"(</row><row r="2"><c t="s"><v>0</v></c><c t="s"><v>2</v></c><c t="s"><v>0</v></c><c t="s"><v>1</v></c></row>
<row r="7"><c r="B7" t="str"><f>""</f><v></v></c></row><row r="9"><c r="C9" s="2"/></row></sheetData></worksheet>)";
    auto parts = tk::test::oneSheetWorkbookParts(sheet, strings);
    parts.append({"xl/styles.xml", styles});
    const QString path = tmp.filePath("formats.xlsx");
    writeZip(path, parts);
    int declared = 0;
    int recorded = 0;
    const SheetCells cells = readSpreadsheet(path, 0, &declared, &recorded);
    // Rows 7 and 9 hold no value, so the rows given end at row 2. The last sheet row that has a
    // cell, 9, is told through recorded.
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0], (QVector<QVariant>{46387.5, "2026-12-31", 46387.5, "2026-12-31 12:00:00", "12:00:00", 46387.5, 46387.5}));
    // The fourth cell names the empty shared text and is dropped from the end of the row.
    EXPECT_EQ(cells[1], (QVector<QVariant>{"Kopi Ä 日本 😀", "K1", "Kopi Ä 日本 😀"}));
    EXPECT_EQ(recorded, 9);
    // The sheet has no dimension element, so there is no declared size to give.
    EXPECT_EQ(declared, -1);
}

// An .xls workbook naming more worksheets than the most it may is refused by the bound; one naming
// that many is listed.
TEST(XlsRecords, AWorkbookOfMoreWorksheetsThanTheBoundIsRefusedByTheBound) {
    // The bound itself and one more, so a limit that is off by one fails in one of the two rounds.
    for (const int sheets : {65535, 65536}) {
        SCOPED_TRACE(sheets);
        QByteArray stream;
        // Appends one record: its type, the length of its data, then the data. Type and length are
        // 16 bits with the low byte first, so type 0x0809 is written as 09 08 and length 16 as 10
        // 00.
        auto record = [&](quint16 type, const QByteArray& data) {
            stream.append(char(type & 0xFF)).append(char(type >> 8));
            stream.append(char(data.size() & 0xFF)).append(char(data.size() >> 8)).append(data);
        };
        // The length is passed along because the data begins with a zero byte, at which a plain C
        // string would end.
        record(0x0809, QByteArray("\x00\x06\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16));
        for (int i = 0; i < sheets; ++i)
            record(0x0085, QByteArray("\x00\x00\x00\x00\x00\x00\x01\x00S", 9));  // offset, visible worksheet, "S"
        // An end record without data closes the list of sheets.
        record(0x000A, QByteArray());
        try {
            EXPECT_EQ(biff8SheetNames(stream).size(), sheets);
            // Each way out checks which round it belongs to: a list may come back for 65,535
            // sheets alone, and the exception below for 65,536 alone.
            EXPECT_EQ(sheets, 65535);
        } catch (const XlsDamage& d) {
            EXPECT_EQ(sheets, 65536);
            EXPECT_EQ(d.reason, "terlalu banyak lembar (paling banyak 65535)");
        }
    }
}
