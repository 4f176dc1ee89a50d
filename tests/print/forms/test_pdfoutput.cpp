// The column printer on real PDF output: the text is read back with pdftotext.
#include "print/forms/printtarget.h"
#include "support/pdftext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tk {
namespace {

using test::pdfLines;
using test::pdfPages;

// Environment values set for one test and put back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

void printSample(ColumnPrinter& p) {
    p.setFont("Arial", 10);
    p.print(1, "         TAGIHAN REKENING AIR");
    p.print(1, "Bulan");
    p.print(14, ":");
    p.print(16, "MEI 2024");
    p.print(1, "Golongan");
    p.print(14, ":");
    p.print(16, "A1 (Rumah)");
    p.setBold(true);
    p.print(1, "TOTAL");
    p.print(13, ":");
    p.print(15, "15.000,-");
    p.setBold(false);
    p.newPage();
    p.setFont("Verdana", 7);
    p.print(2, "Cetak: 31-12-2026 02:15  Oleh: admin");
}

TEST(PdfOutput, APdfFileHoldsTheLinesAndPagesThatWerePrinted) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/tagihan.pdf");  // the folder is made when missing
    auto printer = PrintTarget::open(PrintTarget::PdfFile, "Tagihan", path);
    printSample(*printer);
    EXPECT_TRUE(printer->endDoc());
    EXPECT_EQ(printer->destination(), path);
    ASSERT_TRUE(QFileInfo::exists(path));

    const QStringList pages = pdfPages(path);
    ASSERT_EQ(pages.size(), 2);
    const QStringList first = pdfLines(pages[0]);
    ASSERT_EQ(first.size(), 4) << first.join('\n').toStdString();
    EXPECT_EQ(first[0], "TAGIHAN REKENING AIR");
    EXPECT_TRUE(first[1].startsWith("Bulan")) << first[1].toStdString();
    EXPECT_TRUE(first[1].endsWith(": MEI 2024")) << first[1].toStdString();
    EXPECT_TRUE(first[2].endsWith(": A1 (Rumah)")) << first[2].toStdString();
    EXPECT_TRUE(first[3].startsWith("TOTAL")) << first[3].toStdString();
    EXPECT_TRUE(first[3].endsWith(": 15.000,-")) << first[3].toStdString();
    // The colon column lines up on both label lines.
    const QStringList raw = pages[0].split(QLatin1Char('\n'));
    int bulan = -1, golongan = -1;
    for (const QString& line : raw) {
        if (line.contains("Bulan"))
            bulan = line.indexOf(':');
        if (line.contains("Golongan"))
            golongan = line.indexOf(':');
    }
    EXPECT_GT(bulan, 0);
    EXPECT_EQ(bulan, golongan);
    EXPECT_EQ(pdfLines(pages[1]), QStringList{"Cetak: 31-12-2026 02:15 Oleh: admin"});
}

// The full-page layouts print their last column at stop 95 in 12 point "Microsoft Sans Serif"; on an
// A4 page that column stays on the paper although a wider face stands in for it.
TEST(PdfOutput, TheFarColumnOfAFullPageLayoutStaysOnThePaper) {
    // As the program does at start-up: Liberation Sans stands in for the narrow Windows face.
    QFont::insertSubstitution("Microsoft Sans Serif", "Liberation Sans");
    QTemporaryDir dir;
    const QString path = dir.filePath("suratjalan.pdf");
    auto printer = PrintTarget::open(PrintTarget::PdfFile, "Surat Jalan", path);
    printer->setFont("Microsoft Sans Serif", 12);
    printer->print(65, "Total");
    printer->print(80, "Rp.");
    printer->print(95, "1,159,000,-");
    EXPECT_TRUE(printer->endDoc());
    const auto words = test::pdfWords(path);
    ASSERT_EQ(words.size(), 3);
    EXPECT_EQ(words[2].text, "1,159,000,-");
    EXPECT_LT(words[2].right, 595.0);  // A4 is 595 points wide
}

TEST(PdfOutput, AnUnwritablePathPrintsNothingAndSaysSo) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto printer = PrintTarget::open(PrintTarget::PdfFile, "Tagihan", dir.filePath("file/x.pdf"));
    printer->print(1, "a");
    EXPECT_FALSE(printer->usable());
    EXPECT_FALSE(printer->endDoc());
}

// A home folder of the test's own, so that the documents folder is a fresh one.
class DocumentsFolder : public ::testing::Test {
protected:
    QTemporaryDir home;
    ScopedEnv h{"HOME", QFile::encodeName(home.path())};
    ScopedEnv c{"XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config"))};
    QString documents = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath();
    void SetUp() override { ASSERT_TRUE(documents.startsWith(home.path())) << documents.toStdString(); }
};

TEST_F(DocumentsFolder, WithoutAPrinterASystemPrintoutGoesToAPdfThere) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed on this machine";
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, "Nota Pembayaran");
    printSample(*printer);
    EXPECT_TRUE(printer->endDoc());
    const QString where = printer->destination();
    EXPECT_EQ(QFileInfo(where).absolutePath(), documents);
    EXPECT_TRUE(QFileInfo(where).fileName().startsWith("Nota Pembayaran ")) << where.toStdString();
    EXPECT_TRUE(where.endsWith(".pdf"));
    EXPECT_EQ(pdfLines(pdfPages(where).value(0)).value(0), "TAGIHAN REKENING AIR");

    // An empty document leaves no file behind.
    auto empty = PrintTarget::open(PrintTarget::SystemPrinter, "Kosong");
    EXPECT_FALSE(empty->endDoc());
    EXPECT_TRUE(empty->destination().isEmpty());
    EXPECT_EQ(QDir(documents).entryList({"Kosong*"}, QDir::Files), QStringList());
}

TEST_F(DocumentsFolder, APdfWithoutPathAndTheFallbackNames) {
    auto printer = PrintTarget::open(PrintTarget::PdfFile, "Daftar Tagihan");
    EXPECT_TRUE(printer->destination().isEmpty());  // named when the document begins
    printSample(*printer);
    EXPECT_TRUE(printer->endDoc());
    const QString where = printer->destination();
    EXPECT_EQ(QFileInfo(where).absolutePath(), documents);
    EXPECT_EQ(pdfPages(where).size(), 2);

    // Every printout gets a name of its own; a title cannot lead out of the folder.
    const QString a = PrintTarget::fallbackPdfPath("Daftar/../Tagihan");
    const QString b = PrintTarget::fallbackPdfPath("Daftar/../Tagihan");
    EXPECT_NE(a, b);
    for (const QString& path : {a, b}) {
        EXPECT_EQ(QFileInfo(path).absolutePath(), documents) << path.toStdString();
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith("Daftar____Tagihan ")) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(PrintTarget::fallbackPdfPath("  ")).fileName().startsWith("Cetak "));
}

TEST(PrintTarget, TheFactoryReplacesTheRealSurfaces) {
    RecordingSurface* recorded = nullptr;
    PrintTarget::Kind seenKind = PrintTarget::PdfFile;
    QString seenTitle;
    PrintTarget::setFactory([&](PrintTarget::Kind kind, const QString& title, const QString&) {
        auto s = std::make_unique<RecordingSurface>();
        recorded = s.get();
        seenKind = kind;
        seenTitle = title;
        return s;
    });
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, "Tagihan");
    PrintTarget::setFactory({});
    printer->print(1, "x");
    EXPECT_TRUE(printer->endDoc());
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(printer->surface(), recorded);
    EXPECT_EQ(seenKind, PrintTarget::SystemPrinter);
    EXPECT_EQ(seenTitle, "Tagihan");
    EXPECT_EQ(recorded->lines(0), QStringList{"x"});
}

}  // namespace
}  // namespace tk
