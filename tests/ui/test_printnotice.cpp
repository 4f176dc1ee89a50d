// What the clerk is told after a printout on the system printer: nothing on paper, the file when it
// went to a PDF, the print system's refusal with the file that kept the printout, and a temporary
// folder too full to draw the pages in.
#include "ui/printnotice.h"

#include "print/forms/printtarget.h"
#include "ui/messages.h"
#include "support/fulldisk.h"
#include "support/privatecups.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cups/cups.h>
#include <gtest/gtest.h>

using namespace tk;

namespace {

class PrintNotice : public ::testing::Test {
protected:
    QTemporaryDir home;
    QByteArray oldHome = qgetenv("HOME");
    QString answer;
    void SetUp() override {
        qputenv("HOME", QFile::encodeName(home.path()));
        PrintTarget::setFactory([](PrintTarget::Kind, const QString& title, const QString&) {
            const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
            return makeQueueSurface(QStringLiteral("Kasir"), a4, 600, title);
        });
        PrintTarget::setSpooler([this](const PrintTarget::Job&) { return answer; });
    }
    void TearDown() override {
        PrintTarget::setSpooler({});
        PrintTarget::setFactory({});
        qputenv("HOME", oldHome);
    }
    static bool receipt(ColumnPrinter& p) {
        p.print(1, "NOTA PENJUALAN");
        return p.endDoc();
    }
};

}  // namespace

TEST_F(PrintNotice, APrintoutOnPaperSaysNothingAndARefusedOneSaysWhyAndNamesThePdf) {
    Msg::Script script;
    printOn(nullptr, QStringLiteral("Nota Penjualan"), receipt);
    EXPECT_TRUE(script.shown().isEmpty());

    answer = QStringLiteral("Destination \"Kasir\" is not accepting jobs.");
    printOn(nullptr, QStringLiteral("Nota Penjualan"), receipt);
    ASSERT_EQ(script.shown().size(), 1);
    const Msg::Shown told = script.last();
    EXPECT_EQ(told.kind, Msg::Kind::Warning);
    EXPECT_TRUE(told.text.startsWith("Printer menolak pekerjaan cetak, tidak ada yang tercetak")) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(answer)) << told.text.toStdString();
    const QString pdf = told.text.section(QStringLiteral("\r\n"), -1);
    EXPECT_TRUE(pdf.endsWith(".pdf")) << told.text.toStdString();
    EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith("Nota Penjualan ")) << pdf.toStdString();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// With no printer and the documents folder on a full disk, the clerk is told that the PDF could not be
// saved and why, never that it was; no empty file is left in the folder.
TEST(PrintNoticeOnAFullDisk, APdfThatCouldNotBeSavedIsToldAsSuchWithTheReason) {
    test::FullDisk disk;
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    test::ScopedEnv home("HOME", QFile::encodeName(disk.path()));
    test::ScopedEnv config("XDG_CONFIG_HOME", QFile::encodeName(disk.filePath(".config")));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString refusal;
    PrintTarget::setSpooler([&](const PrintTarget::Job&) { return refusal; });
    struct Restore {
        ~Restore() {
            PrintTarget::setFactory({});
            PrintTarget::setSpooler({});
        }
    } restore;
    Msg::Script script;
    const QString full = QStringLiteral("(No space left on device):\r\n");

    PrintTarget::setFactory([](PrintTarget::Kind, const QString& title, const QString&) {
        return makePrinterSurface(PrintTarget::PdfFile, title, QString());  // no printer installed
    });
    printOn(nullptr, QStringLiteral("Nota Penjualan"), [](ColumnPrinter& p) {
        p.print(1, "NOTA PENJUALAN");
        return p.endDoc();
    });
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().kind, Msg::Kind::Error);
    EXPECT_TRUE(script.last().text.startsWith("Hasil cetak tidak dapat disimpan sebagai file PDF " + full))
        << script.last().text.toStdString();
    EXPECT_TRUE(QFileInfo(test::pdfNamedIn(script.last().text)).fileName().startsWith("Nota Penjualan "))
        << script.last().text.toStdString();
    EXPECT_EQ(QDir(documents).entryList(QDir::Files), QStringList());

    // A job the printer refused, whose PDF the disk cannot hold either: both are told.
    refusal = QStringLiteral("Destination \"Kasir\" is not accepting jobs.");
    PrintTarget::setFactory([](PrintTarget::Kind, const QString& title, const QString&) {
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
        return makeQueueSurface(QStringLiteral("Kasir"), a4, 600, title);
    });
    printOn(nullptr, QStringLiteral("Nota Penjualan"), [](ColumnPrinter& p) {
        p.print(1, "NOTA PENJUALAN");
        return p.endDoc();
    });
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.last().kind, Msg::Kind::Error);
    EXPECT_TRUE(script.last().text.startsWith("Printer menolak pekerjaan cetak, tidak ada yang tercetak (" + refusal +
                                              ").\r\nHasil cetak tidak dapat disimpan sebagai file PDF " + full))
        << script.last().text.toStdString();
    EXPECT_EQ(QDir(documents).entryList(QDir::Files), QStringList());
}

// A printer whose pages cannot be drawn because the temporary folder is full, with no room left and
// with room for a page or two: the clerk is told that folder is full, with the system's reason, not
// that the printer cannot be used. No job reaches the print system and nothing is left in the folder
// or in the documents folder; with room again the same printout goes to paper without a word.
TEST(PrintNoticeOnAFullDisk, APrintoutWhoseTemporaryFolderIsFullIsToldByThatCause) {
    test::PrivateHome home;
    test::PrivateCups cups;
    if (const QString reason = cups.start(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), "Kasir");
    test::FullDisk disk;
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    const test::ScopedEnv tmp("TMPDIR", QFile::encodeName(disk.path()));
    auto jobs = [] {
        cups_job_t* list = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, "Kasir", 0, CUPS_WHICHJOBS_ALL);
        cupsFreeJobs(n, list);
        return n;
    };
    // A list of two pages, larger than the room left.
    const auto list = [](ColumnPrinter& p) {
        p.setFont("Arial", 10);
        p.print(1, "DAFTAR BARANG");
        for (int i = 1; i <= 90; ++i) {
            p.print(1, QStringLiteral("BRG%1").arg(i, 4, 10, QLatin1Char('0')));
            p.print(12, QStringLiteral("Barang nomor %1 kemasan botol").arg(i));
            p.printNumber(50, 1500.0 * i);
        }
        return p.endDoc();
    };
    const QDir::Filters everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    const QStringList onDisk = QDir(disk.path()).entryList(everything);
    Msg::Script script;
    for (const qint64 left : {qint64(0), qint64(8192)}) {
        SCOPED_TRACE(std::to_string(left) + " bytes free");
        disk.fill(left);
        ASSERT_TRUE(disk.unavailable().isEmpty()) << disk.unavailable().toStdString();
        script.clear();
        printOn(nullptr, QStringLiteral("Daftar Barang"), list);
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().kind, Msg::Kind::Error);
        EXPECT_EQ(script.last().text.toStdString(),
                  ("Tidak dapat mencetak: folder sementara program " + disk.path() +
                   " penuh, halaman cetak tidak dapat disiapkan untuk printer dan tidak ada yang tercetak; kosongkan "
                   "ruang disk lalu cetak lagi (No space left on device).")
                      .toStdString());
        EXPECT_EQ(QDir(disk.path()).entryList(everything), onDisk);
        EXPECT_EQ(QDir(home.documents()).entryList(QDir::Files), QStringList());
        EXPECT_EQ(jobs(), 0);
        disk.makeRoom();
    }
    script.clear();
    printOn(nullptr, QStringLiteral("Daftar Barang"), list);
    EXPECT_TRUE(script.shown().isEmpty()) << script.last().text.toStdString();
    EXPECT_EQ(jobs(), 1);
    EXPECT_EQ(QDir(disk.path()).entryList(everything), QStringList());
}
