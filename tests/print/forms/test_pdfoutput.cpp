// The column printer on real PDF output: the text is read back with pdftotext.
#include "print/forms/printtarget.h"
#include "support/pdftext.h"
#include "support/fulldisk.h"
#include "support/privatecups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/stat.h>

namespace tk {
namespace {

using test::pdfLines;
using test::pdfPages;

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
    QFont::insertSubstitution("Arial", "Liberation Sans");  // as the program does at start-up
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
    // The colon column lines up on both label lines, right of the longer label.
    QList<double> colons;
    double golonganRight = 0;
    for (const test::PdfWord& w : test::pdfWords(path)) {
        if (w.text == ":")
            colons << w.left;
        if (w.text == "Golongan")
            golonganRight = w.right;
    }
    ASSERT_EQ(colons.size(), 3);
    EXPECT_NEAR(colons[0], colons[1], 0.5);
    EXPECT_GT(colons[0], golonganRight);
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
    EXPECT_EQ(PrintTarget::saveFailureOf(dir.filePath("file/x.pdf")), QString::fromLocal8Bit(std::strerror(ENOTDIR)));
}

// A home folder of the test's own, so that the documents folder is a fresh one.
class DocumentsFolder : public ::testing::Test {
protected:
    test::PrivateHome home;
    QString documents = home.documents();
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

// The umask most accounts have; a printout's PDF is its owner's whatever the umask lets through.
class UsualUmask {
public:
    UsualUmask() : old_(::umask(022)) {}
    ~UsualUmask() { ::umask(old_); }
private:
    mode_t old_;
};

bool ownerOnly(const QString& path) {
    return (QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)) == 0;
}

TEST_F(DocumentsFolder, APdfWithoutPathAndTheFallbackNames) {
    UsualUmask umask;
    auto printer = PrintTarget::open(PrintTarget::PdfFile, "Daftar Tagihan");
    EXPECT_TRUE(printer->destination().isEmpty());  // named when the document begins
    printSample(*printer);
    EXPECT_TRUE(printer->endDoc());
    const QString where = printer->destination();
    EXPECT_EQ(QFileInfo(where).absolutePath(), documents);
    EXPECT_EQ(pdfPages(where).size(), 2);
    EXPECT_TRUE(ownerOnly(where));

    // Every printout gets a name of its own; a title cannot lead out of the folder.
    const QString a = PrintTarget::fallbackPdfPath("Daftar/../Tagihan");
    const QString b = PrintTarget::fallbackPdfPath("Daftar/../Tagihan");
    EXPECT_NE(a, b);
    for (const QString& path : {a, b}) {
        EXPECT_EQ(QFileInfo(path).absolutePath(), documents) << path.toStdString();
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith("Daftar____Tagihan ")) << path.toStdString();
        EXPECT_TRUE(ownerOnly(path)) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(PrintTarget::fallbackPdfPath("  ")).fileName().startsWith("Cetak "));
}

// A queue of the print system, on the printer's A4 paper.
std::unique_ptr<ColumnPrinter> queuePrinter(const QString& queue, const QString& title) {
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    return std::make_unique<ColumnPrinter>(makeQueueSurface(queue, a4, 600, title));
}

TEST_F(DocumentsFolder, AJobTheQueueTakesLeavesNoFileAndOneItRefusesIsKeptAsANamedPdf) {
    UsualUmask umask;
    QList<PrintTarget::Job> jobs;
    QStringList handed;  // the text of each file as the print system got it
    QString answer;
    PrintTarget::setSpooler([&](const PrintTarget::Job& job) {
        jobs << job;
        handed << pdfLines(pdfPages(job.file).value(0)).value(0);
        return answer;
    });
    auto taken = queuePrinter("Kasir", "Nota Pembayaran");
    printSample(*taken);
    EXPECT_TRUE(taken->endDoc());
    EXPECT_TRUE(taken->destination().isEmpty());  // on paper

    answer = "Destination \"Kasir\" is not accepting jobs.";
    auto refused = queuePrinter("Kasir", "Nota Pembayaran");
    printSample(*refused);
    EXPECT_TRUE(refused->endDoc());
    PrintTarget::setSpooler({});

    ASSERT_EQ(jobs.size(), 2);
    for (const PrintTarget::Job& job : jobs) {
        EXPECT_EQ(job.printer, "Kasir");
        EXPECT_EQ(job.title, "Nota Pembayaran");
        EXPECT_EQ(job.media, "A4");
    }
    EXPECT_EQ(handed, QStringList({"TAGIHAN REKENING AIR", "TAGIHAN REKENING AIR"}));
    // Only the refused printout stays, whole, named and the owner's.
    const QString kept = refused->destination();
    EXPECT_EQ(QDir(documents).entryList(QDir::Files), QStringList{QFileInfo(kept).fileName()});
    for (const PrintTarget::Job& job : jobs)
        EXPECT_FALSE(QFileInfo::exists(job.file)) << job.file.toStdString();  // no spool file stays
    EXPECT_EQ(pdfPages(kept).size(), 2);
    EXPECT_TRUE(ownerOnly(kept));
    EXPECT_EQ(PrintTarget::refusalOf(kept), answer);
    // A later printout of that name is not taken for a refused one.
    QFile::remove(kept);
    auto later = PrintTarget::open(PrintTarget::PdfFile, "Nota Pembayaran");
    printSample(*later);
    EXPECT_TRUE(later->endDoc());
    if (later->destination() == kept) {
        EXPECT_EQ(PrintTarget::refusalOf(kept), QString());
    }
}

// A home folder on a small disk that is full, so that the documents folder (and, where a test sets
// it, the temporary folder) cannot take a printout.
class FullDocumentsFolder : public ::testing::Test {
protected:
    test::FullDisk disk;
    std::optional<test::ScopedEnv> home, config;
    QString documents;
    void SetUp() override {
        if (!disk.unavailable().isEmpty())
            GTEST_SKIP() << disk.unavailable().toStdString();
        home.emplace("HOME", QFile::encodeName(disk.path()));
        config.emplace("XDG_CONFIG_HOME", QFile::encodeName(disk.filePath(".config")));
        documents = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath();
        ASSERT_TRUE(documents.startsWith(disk.path())) << documents.toStdString();
    }
    void TearDown() override { PrintTarget::setSpooler({}); }
    QStringList documentFiles() const { return QDir(documents).entryList(QDir::Files); }
};

TEST_F(FullDocumentsFolder, APdfTheDiskCannotHoldIsNotTakenForAPrintoutAndLeavesNoFile) {
    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Struk");
    printSample(*pdf);
    EXPECT_FALSE(pdf->endDoc());
    const QString where = pdf->destination();
    EXPECT_EQ(QFileInfo(where).absolutePath(), documents);
    EXPECT_EQ(PrintTarget::saveFailureOf(where), full);
    EXPECT_EQ(documentFiles(), QStringList());

    // A job the print system refuses cannot be kept either: both are told, and nothing stays.
    PrintTarget::setSpooler([](const PrintTarget::Job&) { return QStringLiteral("Destination \"Kasir\" is not accepting jobs."); });
    auto refused = queuePrinter("Kasir", "Struk");
    printSample(*refused);
    EXPECT_FALSE(refused->endDoc());
    EXPECT_EQ(PrintTarget::refusalOf(refused->destination()), "Destination \"Kasir\" is not accepting jobs.");
    EXPECT_EQ(PrintTarget::saveFailureOf(refused->destination()), full);
    EXPECT_EQ(documentFiles(), QStringList());

    // A temporary folder that cannot hold the job hands the print system no part of one.
    int handed = 0;
    PrintTarget::setSpooler([&](const PrintTarget::Job&) {
        ++handed;
        return QString();
    });
    {
        test::ScopedEnv tmp("TMPDIR", QFile::encodeName(disk.path()));
        auto job = queuePrinter("Kasir", "Struk");
        printSample(*job);
        EXPECT_FALSE(job->endDoc());
    }
    EXPECT_EQ(handed, 0);
    EXPECT_EQ(QDir(disk.path()).entryList({"tirtakas-cetak-*"}, QDir::Files | QDir::Hidden), QStringList());

    // Once there is room, the same printout is a whole PDF and nothing of the failure sticks to it.
    disk.makeRoom();
    auto again = PrintTarget::open(PrintTarget::PdfFile, "Struk", where);
    printSample(*again);
    EXPECT_TRUE(again->endDoc());
    EXPECT_EQ(pdfPages(where).size(), 2);
    EXPECT_EQ(PrintTarget::saveFailureOf(where), QString());
}

// The print system of the test's own (its queue "Kasir" the default). Skips the test when cupsd
// cannot run here.
class PrivateCups : public DocumentsFolder {
protected:
    test::PrivateCups cups;
    void SetUp() override {
        DocumentsFolder::SetUp();
        if (const QString reason = cups.start(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
    }
};

TEST_F(PrivateCups, AQueueThatDoesNotAcceptJobsGivesTheNamedPdfAndTheReason) {
    UsualUmask umask;
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), "Kasir");
    auto printed = PrintTarget::open(PrintTarget::SystemPrinter, "Nota Pembayaran");
    printSample(*printed);
    EXPECT_TRUE(printed->endDoc());
    EXPECT_TRUE(printed->destination().isEmpty()) << printed->destination().toStdString();

    QString out;
    ASSERT_TRUE(cups.rejectJobs("Kasir", &out)) << out.toStdString();
    auto refused = PrintTarget::open(PrintTarget::SystemPrinter, "Nota Pembayaran");
    printSample(*refused);
    EXPECT_TRUE(refused->endDoc());
    const QString kept = refused->destination();
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(QFileInfo(kept).absolutePath(), documents);
    EXPECT_EQ(pdfLines(pdfPages(kept).value(0)).value(0), "TAGIHAN REKENING AIR");
    EXPECT_TRUE(ownerOnly(kept));
    EXPECT_TRUE(PrintTarget::refusalOf(kept).contains("not accepting jobs")) << PrintTarget::refusalOf(kept).toStdString();
    EXPECT_EQ(QDir(documents).entryList(QDir::Files), QStringList{QFileInfo(kept).fileName()});
}

TEST_F(PrivateCups, AReceiptKeepsTheQueuesRollAndAPrintoutThatAsksForA4GetsIt) {
    if (const QString why = cups.addDefaultQueue("Struk", test::rollPrinterPpd(80, 227)); !why.isEmpty())
        GTEST_SKIP() << "this cupsd takes no printer description: " << why.toStdString();
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), "Struk");

    struct Sent {
        QString media;
        double width = 0, height = 0;
    };
    QList<Sent> sent;
    PrintTarget::setSpooler([&](const PrintTarget::Job& job) {
        const QList<test::PdfPage> pages = test::pdfPageBoxes(job.file);
        sent << Sent{job.media, pages.value(0).width, pages.value(0).height};
        return QString();
    });
    const struct {
        const char* printout;
        std::optional<PaperOrientation> a4;
        const char* media;
        double width, height;  // points
    } cases[] = {
        {"a receipt", std::nullopt, "Roll80", 227, 842},
        {"a list on A4", PaperOrientation::Portrait, "A4", 595, 842},
        {"a wide list on A4", PaperOrientation::Landscape, "A4", 842, 595},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printout);
        sent.clear();
        auto printer = PrintTarget::open(PrintTarget::SystemPrinter, "Struk");
        if (c.a4)
            printer->requestA4Paper(*c.a4);
        printSample(*printer);
        EXPECT_TRUE(printer->endDoc());
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].media, c.media);
        EXPECT_NEAR(sent[0].width, c.width, 1.0);
        EXPECT_NEAR(sent[0].height, c.height, 1.0);
    }
    PrintTarget::setSpooler({});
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
