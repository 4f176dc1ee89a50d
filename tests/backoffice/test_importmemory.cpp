// What an import costs in memory: it grows with the cells that hold a value, never with empty cells,
// long runs of them, a flood of empty shared texts, sheets, relationships, cell formats or number
// formats, a deep nesting, one huge text or one text that many cells name. Each file is read as the
// wizard reads it (its sheet names, then the list of one sheet, and for some an import into an SQLite
// file) by a process of its own (this program, run again), whose peak resident memory is the measure.
#include "backoffice/import.h"
#include "db/schema.h"
#include "importsheets.h"
#include "io/userfiles.h"
#include "support/workbookparts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

#include <sys/resource.h>

using namespace tk;

namespace {

// The most a hostile file may make the reading process take, its own program included.
constexpr long kBoundKb = 300L * 1024;

struct Reading {
    long peakKb = 0;
    QString said;  // "rows N", "rows N stored S", or the refusal
};

// Reads the goods import list of the sheet `sheet` of `path` in a process of its own, and imports
// it into a new SQLite file when `import`.
Reading readApart(const QString& path, const QString& sheet = QStringLiteral("Sheet1"), bool import = false) {
    // An SQLite file where writing it costs the least, so that a long import ends soon.
    QTemporaryDir dbDir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/tk-import-XXXXXX") : QString());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TK_IMPORT_FILE", path);
    env.insert("TK_IMPORT_SHEET", sheet);
    if (import)
        env.insert("TK_IMPORT_DB", dbDir.filePath("import.sqlite"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ImportMemory.ReadingProcess"});
    Reading r;
    if (!child.waitForFinished(900000)) {
        child.kill();
        child.waitForFinished();
        r.said = "the reading did not end";
        return r;
    }
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("peak-kb "))
            r.peakKb = line.mid(8).toLong();
        else if (line.startsWith("said "))
            r.said = line.mid(5);
    }
    return r;
}

const QByteArray kSheetStart = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t>Kode</t></is></c><c r="B1" t="inlineStr"><is><t>Nama</t></is></c></row>
)";
const QByteArray kSheetEnd = "</sheetData></worksheet>";
const QByteArray kOneRow = kSheetStart + R"(<row r="2"><c r="A2" t="inlineStr"><is><t>BRG1</t></is></c></row>)" + kSheetEnd;
const QByteArray kWorkbookStart = R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)";
const QByteArray kWorkbookEnd = "</sheets></workbook>";
const QByteArray kMain = R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";

// The most bytes a part may unpack to, less room for its end.
constexpr qsizetype kPartRoom = (64 << 20) - 64;

// `head`, then `item(i)` for i from 0 as long as the part stays within its bound, then `tail`.
template <typename Item>
QByteArray filled(const QByteArray& head, Item item, const QByteArray& tail) {
    QByteArray out = head;
    for (int i = 0;; ++i) {
        const QByteArray next = item(i);
        if (out.size() + next.size() + tail.size() > kPartRoom)
            break;
        out += next;
    }
    return out + tail;
}

using Parts = QVector<QPair<QString, QByteArray>>;

Parts withPart(Parts parts, const QString& name, const QByteArray& bytes) {
    for (auto& part : parts)
        if (part.first == name) {
            part.second = bytes;
            return parts;
        }
    parts.append({name, bytes});
    return parts;
}

}  // namespace

// The reading process of the tests below: reads the file TK_IMPORT_FILE names as the wizard does,
// imports it when TK_IMPORT_DB names an SQLite file, and tells its peak.
TEST(ImportMemory, ReadingProcess) {
    const QString path = qEnvironmentVariable("TK_IMPORT_FILE");
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as the reading process of the tests below";
    QString said;
    try {
        // The sheet box holds the file's sheets while its list is read and imported.
        const QStringList sheets = spreadsheetSheetNames(path);
        const ImportList list = readImportList(ImportKind::Barang, path, qEnvironmentVariable("TK_IMPORT_SHEET"));
        said = QStringLiteral("rows %1").arg(list.rows.size());
        if (const QString file = qEnvironmentVariable("TK_IMPORT_DB"); !file.isEmpty()) {
            Db db(QStringLiteral("import"));
            db.open(DbTarget::sqlite(file, true));
            ensureSchema(db);
            said += QStringLiteral(" stored %1").arg(importRows(db, ImportKind::Barang, list).stored);
        }
        said += QStringLiteral(" of %1 sheets").arg(sheets.size());
    } catch (const UserFileError& e) {
        said = e.text();
    } catch (const DbError& e) {
        said = e.text();
    }
    // The peak of this program's own memory: getrusage() would also count the test program's peak
    // before it started this one (the maximum survives the exec on Linux), VmHWM does not.
    long peak = 0;
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                peak = line.mid(6).trimmed().split(' ').value(0).toLong();
    if (peak == 0) {
        struct rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        peak = usage.ru_maxrss;
    }
    std::printf("peak-kb %ld\nsaid %s\n", peak, said.simplified().toUtf8().constData());
    std::fflush(stdout);
}

TEST(ImportMemory, HostileFilesStayWithinTheirBoundAndSayWhatTheyAre) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        Parts parts;    // an .xlsx workbook; none for an .xls fixture
        QString xls;    // the fixture's name
        const char* said;  // the start of what the reading tells
    };
    QVector<Case> cases;
    {
        // Rows whose only value stands in the last column, among runs of empty cells and empty texts.
        QByteArray rows;
        for (int r = 2; r < 4000; ++r) {
            const QByteArray n = QByteArray::number(r);
            rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"inlineStr\"><is/></c>";
            for (int e = 0; e < 20; ++e)
                rows += "<c t=\"str\"><v></v></c><c/>";
            rows += "<c r=\"XFD" + n + "\" t=\"inlineStr\"><is><t>x</t></is></c></row>\n";
        }
        cases.append({"empty cells and a value in the last column", tk::test::oneSheetWorkbookParts(kSheetStart + rows + kSheetEnd),
                      {}, "rows 3998"});
    }
    const QByteArray sstStart = "<sst" + kMain + ">";
    for (const int empty : {3700000, 13400000}) {
        // Millions of empty shared texts, one of them used.
        const QByteArray strings = sstStart + QByteArray("<si/>").repeated(empty) + "<si><t>BRG1</t></si></sst>";
        cases.append({empty < 10000000 ? "millions of empty shared texts" : "a part full of empty shared texts",
                      tk::test::oneSheetWorkbookParts(
                          kSheetStart + "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>" + QByteArray::number(empty) + "</v></c></row>" + kSheetEnd,
                          strings),
                      {}, "rows 1"});
    }
    cases.append({"a part full of one-letter shared texts",
                  tk::test::oneSheetWorkbookParts(kSheetStart + "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>7</v></c></row>" + kSheetEnd,
                                                  filled(sstStart, [](int) { return QByteArray("<si><t>a</t></si>"); }, "</sst>")),
                  {}, "rows 1"});
    {
        QByteArray strings = sstStart + "<si>";
        strings += QByteArray("<r>").repeated(2000000) + "<t>x</t>";
        strings += QByteArray("</r>").repeated(2000000) + "</si></sst>";
        cases.append({"two million nested runs", tk::test::oneSheetWorkbookParts(kSheetStart + kSheetEnd, strings), {},
                      "File Excel tidak dapat dibaca"});
    }
    {
        QByteArray strings = sstStart + "<si><t>";
        strings += QByteArray(63 << 20, 'A') + "</t></si></sst>";
        cases.append({"one text of 63 MB",
                      tk::test::oneSheetWorkbookParts(kSheetStart + "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c></row>" + kSheetEnd,
                                                      strings),
                      {}, "rows 1"});
    }
    const Parts oneRow = tk::test::oneSheetWorkbookParts(kOneRow);
    cases.append({"a part full of empty sheets",
                  withPart(oneRow, "xl/workbook.xml",
                           filled(kWorkbookStart + R"(<sheet name="Sheet1" r:id="rId1"/>)", [](int) { return QByteArray("<sheet/>"); },
                                  kWorkbookEnd)),
                  {}, "File Excel tidak dapat dibaca"});
    cases.append({"a million named sheets",
                  withPart(oneRow, "xl/workbook.xml",
                           filled(kWorkbookStart + R"(<sheet name="Sheet1" r:id="rId1"/>)",
                                  [](int i) {
                                      return "<sheet name=\"S" + QByteArray::number(i) + "\" sheetId=\"" + QByteArray::number(i + 2) +
                                             "\" r:id=\"rId" + QByteArray::number(i + 9) + "\"/>";
                                  },
                                  kWorkbookEnd)),
                  {}, "File Excel tidak dapat dibaca"});
    cases.append({"a part full of relationships",
                  withPart(oneRow, "xl/_rels/workbook.xml.rels",
                           filled(R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                                  R"(<Relationship Id="rId1" Type="w/worksheet" Target="worksheets/sheet1.xml"/>)",
                                  [](int i) {
                                      return "<Relationship Id=\"r" + QByteArray::number(i) + "\" Type=\"w/worksheet\" Target=\"s\"/>";
                                  },
                                  "</Relationships>")),
                  {}, "rows 1"});
    cases.append({"a part full of cell formats",
                  withPart(oneRow, "xl/styles.xml",
                           filled("<styleSheet" + kMain + "><cellXfs>", [](int) { return QByteArray("<xf/>"); },
                                  "</cellXfs></styleSheet>")),
                  {}, "rows 1"});
    cases.append({"a part full of number formats",
                  withPart(oneRow, "xl/styles.xml",
                           filled("<styleSheet" + kMain + "><numFmts>",
                                  [](int i) {
                                      return "<numFmt numFmtId=\"" + QByteArray::number(164 + i) + "\" formatCode=\"d\"/>";
                                  },
                                  "</numFmts><cellXfs><xf numFmtId=\"164\"/></cellXfs></styleSheet>")),
                  {}, "rows 1"});
    cases.append({"an .xls whose 10,000 names are one text of 32,767 letters", {}, "shared.xls", "rows 10000"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString path;
        if (c.xls.isEmpty()) {
            path = dir.filePath(QString::fromLatin1(c.what).replace(' ', '-') + ".xlsx");
            tk::test::writeZip(path, c.parts);
        } else {
            path = tk::test::fixtureFile(c.xls);
        }
        const Reading r = readApart(path, c.xls.isEmpty() ? QStringLiteral("Sheet1") : QStringLiteral("Barang"));
        EXPECT_TRUE(r.said.startsWith(c.said)) << r.said.toStdString();
        EXPECT_GT(r.peakKb, 0);
        EXPECT_LT(r.peakKb, kBoundKb) << "peak " << r.peakKb / 1024 << " MB";
        std::printf("  %s: peak %ld MB, %s\n", c.what, r.peakKb / 1024, r.said.left(140).toUtf8().constData());
    }
}

// A workbook naming more sheets than the most an .xls holds is refused, and the refusal names the bound.
TEST(ImportMemory, AWorkbookOfMoreSheetsThanTheBoundIsRefusedByTheBound) {
    QTemporaryDir dir;
    for (const int sheets : {65535, 65536}) {
        SCOPED_TRACE(sheets);
        QByteArray workbook = kWorkbookStart + R"(<sheet name="Sheet1" r:id="rId1"/>)";
        for (int i = 1; i < sheets; ++i)
            workbook += "<sheet name=\"S" + QByteArray::number(i) + "\"/>";
        const QString path = dir.filePath(QStringLiteral("%1.xlsx").arg(sheets));
        tk::test::writeZip(path, withPart(tk::test::oneSheetWorkbookParts(kOneRow), "xl/workbook.xml", workbook + kWorkbookEnd));
        if (sheets == 65535) {
            EXPECT_EQ(spreadsheetSheetNames(path).size(), 65535);
            EXPECT_EQ(readImportList(ImportKind::Barang, path, "Sheet1").rows.size(), 1);
            continue;
        }
        try {
            spreadsheetSheetNames(path);
            ADD_FAILURE() << "a workbook of 65,536 sheets was listed";
        } catch (const UserFileError& e) {
            EXPECT_TRUE(e.text().contains("terlalu banyak lembar (paling banyak 65535)")) << e.text().toStdString();
        }
    }
}

// A real goods sheet of eight columns and 300,000 rows, whose XML unpacks past the bound of the parts
// held whole (64 MB): the sheet is streamed, so it is listed and imported whole, each within the bound.
TEST(ImportMemory, AGoodsSheetPastThePartBoundIsListedAndImportedWithinTheBound) {
    QTemporaryDir dir;
    QByteArray sheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c><c r="E1" t="s"><v>4</v></c><c r="F1" t="s"><v>5</v></c><c r="G1" t="s"><v>6</v></c><c r="H1" t="s"><v>7</v></c></row>
)";
    QByteArray strings = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Kode</t></si><si><t>Nama</t></si><si><t>Deskripsi</t></si><si><t>Kategori</t></si><si><t>satuan</t></si><si><t>HargaBeli</t></si><si><t>HargaJual</t></si><si><t>Jumlah</t></si>)";
    int r = 2;
    constexpr int kRows = 300000;
    int texts = 8;
    while (r <= kRows + 1) {
        const QByteArray n = QByteArray::number(r);
        const QByteArray row = "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"inlineStr\"><is><t>BRG" + n.rightJustified(7, '0') +
                               "</t></is></c><c r=\"B" + n + "\" t=\"inlineStr\"><is><t>Sabun mandi wangi ukuran " + n +
                               "</t></is></c><c r=\"C" + n + "\" t=\"inlineStr\"><is><t>Barang nomor " + n +
                               " dari gudang</t></is></c><c r=\"D" + n + "\" t=\"s\"><v>" + QByteArray::number(8 + r % 20) +
                               "</v></c><c r=\"E" + n + "\" t=\"inlineStr\"><is><t>pcs</t></is></c><c r=\"F" + n + "\"><v>" +
                               QByteArray::number(1000 + r % 977) + "</v></c><c r=\"G" + n + "\"><v>" +
                               QByteArray::number(1500 + r % 977) + "</v></c><c r=\"H" + n + "\"><v>" +
                               QByteArray::number(r % 50) + "</v></c></row>\n";
        sheet += row;
        ++r;
    }
    for (; texts < 28; ++texts)
        strings += "<si><t>Kategori " + QByteArray::number(texts) + "</t></si>";
    strings += "</sst>";
    sheet += "</sheetData></worksheet>";
    const QString path = dir.filePath("barang.xlsx");
    tk::test::writeOneSheetWorkbook(path, sheet, strings);
    EXPECT_GT(sheet.size(), qsizetype(kMaxWorkbookPartBytes));
    const Reading listed = readApart(path);
    EXPECT_EQ(listed.said, QStringLiteral("rows %1 of 1 sheets").arg(kRows));
    const Reading imported = readApart(path, QStringLiteral("Sheet1"), true);
    EXPECT_EQ(imported.said, QStringLiteral("rows %1 stored %1 of 1 sheets").arg(kRows));
    for (const Reading* reading : {&listed, &imported})
        EXPECT_LT(reading->peakKb, kBoundKb) << "peak " << reading->peakKb / 1024 << " MB";
    std::printf("  a goods sheet of %lld bytes, %d rows: peak %ld MB listed, %ld MB imported\n",
                static_cast<long long>(sheet.size()), kRows, listed.peakKb / 1024, imported.peakKb / 1024);
    RecordProperty("listed_kb", std::to_string(listed.peakKb));
    RecordProperty("imported_kb", std::to_string(imported.peakKb));
}

// Sheets of as many rows as a sheet holds, listed and imported: their peaks are told, not bound.
TEST(ImportMemory, SheetsAtTheRowBoundAreMeasured) {
    QTemporaryDir dir;
    constexpr int kRows = 1048575;  // after the headings
    struct Case {
        const char* what;
        QByteArray headings;
        QByteArray (*row)(int);
        int stored;
        long listedBoundMb;  // peaks the wizard reached before the list was kept in one block
        long importedBoundMb;
    };
    const QVector<Case> cases = {
        {"rows of three numbers",
         "<c t=\"inlineStr\"><is><t>Kode</t></is></c><c t=\"inlineStr\"><is><t>HargaBeli</t></is></c>"
         "<c t=\"inlineStr\"><is><t>HargaJual</t></is></c>",
         [](int) { return QByteArray("<row><c><v>1</v></c><c><v>2</v></c><c><v>3</v></c></row>"); }, 1, 529, 603},
        {"rows of unique codes", "<c t=\"inlineStr\"><is><t>Kode</t></is></c>",
         [](int i) { return "<row><c t=\"inlineStr\"><is><t>K" + QByteArray::number(i).rightJustified(7, '0') + "</t></is></c></row>"; },
         kRows, 490, 490},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray sheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row>)" + c.headings + "</row>";
        for (int i = 1; i <= kRows; ++i)
            sheet += c.row(i);
        sheet += kSheetEnd;
        const QString path = dir.filePath(QString::fromLatin1(c.what).replace(' ', '-') + ".xlsx");
        tk::test::writeOneSheetWorkbook(path, sheet);
        const Reading listed = readApart(path);
        EXPECT_EQ(listed.said, QStringLiteral("rows %1 of 1 sheets").arg(kRows));
        const Reading imported = readApart(path, QStringLiteral("Sheet1"), true);
        EXPECT_EQ(imported.said, QStringLiteral("rows %1 stored %2 of 1 sheets").arg(kRows).arg(c.stored));
        EXPECT_LT(listed.peakKb, c.listedBoundMb * 1024);
        EXPECT_LT(imported.peakKb, c.importedBoundMb * 1024);
        std::printf("  %s, %lld bytes: peak %ld MB listed, %ld MB imported\n", c.what, static_cast<long long>(sheet.size()),
                    listed.peakKb / 1024, imported.peakKb / 1024);
        RecordProperty(std::string(c.what) + " listed_kb", std::to_string(listed.peakKb));
        RecordProperty(std::string(c.what) + " imported_kb", std::to_string(imported.peakKb));
    }
}
