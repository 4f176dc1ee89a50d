// What the clerk is told after a printout on the system printer: nothing on paper, the file when it
// went to a PDF, and the print system's refusal with the file that kept the printout.
#include "ui/printnotice.h"

#include "print/forms/printtarget.h"
#include "ui/messages.h"
#include "support/fulldisk.h"
#include "support/privatecups.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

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
