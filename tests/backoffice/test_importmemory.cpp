// What an import costs in memory: it grows with the cells that hold a value, never with empty cells,
// long runs of them, a flood of empty shared texts, a deep nesting or one huge text. Each file is
// read by a process of its own (this program, run again), whose peak resident memory is the measure.
#include "backoffice/import.h"
#include "io/userfiles.h"
#include "support/workbookparts.h"

#include <QCoreApplication>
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
    QString said;  // "rows N", or the refusal
};

// Reads the goods import list of `path` in a process of its own.
Reading readApart(const QString& path) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TK_IMPORT_FILE", path);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ImportMemory.ReadingProcess"});
    Reading r;
    if (!child.waitForFinished(300000)) {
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

}  // namespace

// The reading process of the tests below: reads the file TK_IMPORT_FILE names and tells its peak.
TEST(ImportMemory, ReadingProcess) {
    const QString path = qEnvironmentVariable("TK_IMPORT_FILE");
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as the reading process of the tests below";
    QString said;
    try {
        const ImportList list = readImportList(ImportKind::Barang, path, "Sheet1");
        said = QStringLiteral("rows %1").arg(list.rows.size());
    } catch (const UserFileError& e) {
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
        QByteArray sheet;
        QByteArray strings;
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
        cases.append({"empty cells and a value in the last column", kSheetStart + rows + kSheetEnd, {}, "rows 3998"});
    }
    {
        // 3.7 million empty shared texts, one of them used.
        QByteArray strings = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
        strings += QByteArray("<si/>").repeated(3700000);
        strings += "<si><t>BRG1</t></si></sst>";
        cases.append({"millions of shared texts",
                      kSheetStart + "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>3700000</v></c></row>" + kSheetEnd, strings,
                      "rows 1"});
    }
    {
        QByteArray strings = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si>";
        strings += QByteArray("<r>").repeated(2000000) + "<t>x</t>";
        strings += QByteArray("</r>").repeated(2000000) + "</si></sst>";
        cases.append({"two million nested runs", kSheetStart + kSheetEnd, strings, "File Excel tidak dapat dibaca"});
    }
    {
        QByteArray strings = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>";
        strings += QByteArray(63 << 20, 'A') + "</t></si></sst>";
        cases.append({"one text of 63 MB",
                      kSheetStart + "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c></row>" + kSheetEnd, strings, "rows 1"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QString::fromLatin1(c.what).replace(' ', '-') + ".xlsx");
        tk::test::writeOneSheetWorkbook(path, c.sheet, c.strings);
        const Reading r = readApart(path);
        EXPECT_TRUE(r.said.startsWith(c.said)) << r.said.toStdString();
        EXPECT_GT(r.peakKb, 0);
        EXPECT_LT(r.peakKb, kBoundKb) << "peak " << r.peakKb / 1024 << " MB";
        std::printf("  %s: peak %ld MB, %s\n", c.what, r.peakKb / 1024, r.said.left(100).toUtf8().constData());
    }
}

// A real goods sheet of 64 MB, the most a sheet may unpack to: its peak is told, not bound.
TEST(ImportMemory, ARealSheetAtTheBoundIsMeasured) {
    QTemporaryDir dir;
    QByteArray sheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c><c r="E1" t="s"><v>4</v></c><c r="F1" t="s"><v>5</v></c><c r="G1" t="s"><v>6</v></c><c r="H1" t="s"><v>7</v></c></row>
)";
    QByteArray strings = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Kode</t></si><si><t>Nama</t></si><si><t>Deskripsi</t></si><si><t>Kategori</t></si><si><t>satuan</t></si><si><t>HargaBeli</t></si><si><t>HargaJual</t></si><si><t>Jumlah</t></si>)";
    int r = 2;
    const qsizetype bound = (64 << 20) - 200;
    int texts = 8;
    while (true) {
        const QByteArray n = QByteArray::number(r);
        const QByteArray row = "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"inlineStr\"><is><t>BRG" + n.rightJustified(7, '0') +
                               "</t></is></c><c r=\"B" + n + "\" t=\"inlineStr\"><is><t>Sabun mandi wangi ukuran " + n +
                               "</t></is></c><c r=\"C" + n + "\" t=\"inlineStr\"><is><t>Barang nomor " + n +
                               " dari gudang</t></is></c><c r=\"D" + n + "\" t=\"s\"><v>" + QByteArray::number(8 + r % 20) +
                               "</v></c><c r=\"E" + n + "\" t=\"inlineStr\"><is><t>pcs</t></is></c><c r=\"F" + n + "\"><v>" +
                               QByteArray::number(1000 + r % 977) + "</v></c><c r=\"G" + n + "\"><v>" +
                               QByteArray::number(1500 + r % 977) + "</v></c><c r=\"H" + n + "\"><v>" +
                               QByteArray::number(r % 50) + "</v></c></row>\n";
        if (sheet.size() + row.size() + qsizetype(sizeof "</sheetData></worksheet>") > bound)
            break;
        sheet += row;
        ++r;
    }
    for (; texts < 28; ++texts)
        strings += "<si><t>Kategori " + QByteArray::number(texts) + "</t></si>";
    strings += "</sst>";
    sheet += "</sheetData></worksheet>";
    const QString path = dir.filePath("barang.xlsx");
    tk::test::writeOneSheetWorkbook(path, sheet, strings);
    const Reading reading = readApart(path);
    EXPECT_EQ(reading.said, QStringLiteral("rows %1").arg(r - 2));
    std::printf("  a goods sheet of %lld bytes, %d rows: peak %ld MB\n", static_cast<long long>(sheet.size()), r - 2,
                reading.peakKb / 1024);
    RecordProperty("peak_kb", std::to_string(reading.peakKb));
}
