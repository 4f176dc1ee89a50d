// What the clerk is told after a printout on the system printer: nothing on paper, the file when it
// went to a PDF, and the print system's refusal with the file that kept the printout.
#include "ui/printnotice.h"

#include "print/forms/printtarget.h"
#include "ui/messages.h"

#include <QFileInfo>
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
