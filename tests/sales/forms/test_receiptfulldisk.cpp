// Cashier A on a full disk. With no printer, the receipt's PDF and the receipt size the clerk picks are
// told not saved, with the reason, and neither leaves a file that holds less than was saved; on a
// printer whose temporary folder lies on that disk, the receipt is told not printed for that cause.
#include "sales/forms/cashierfixture.h"
#include "sales/forms/ccjual.h"
#include "sales/forms/salesforms.h"
#include "sales/receipts.h"
#include "support/books.h"
#include "support/fulldisk.h"
#include "support/privatecups.h"

#include <QComboBox>
#include <QDir>
#include <QStandardPaths>

using namespace tk;
using tk::test::rowCount;

namespace {

class ReceiptOnAFullDisk : public tk::test::CashierFormsTest {
protected:
    test::FullDisk disk;
    std::optional<test::ScopedEnv> home, config;
    void registerForms() override { registerCashierFormsA(); }
    void SetUp() override {
        if (!disk.unavailable().isEmpty())
            GTEST_SKIP() << disk.unavailable().toStdString();
        CashierFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        home.emplace("HOME", QFile::encodeName(disk.path()));
        config.emplace("XDG_CONFIG_HOME", QFile::encodeName(disk.filePath(".config")));
        SettingsStore::setRoot(disk.filePath("config"));
        // No printer installed: the receipt goes to a PDF in the documents folder.
        PrintTarget::setFactory([](PrintTarget::Kind, const QString& title, const QString&) {
            return makePrinterSurface(PrintTarget::PdfFile, title, QString());
        });
        goods("ABC", "Sabun", "pcs", "10", "1000", "1500");
    }
    void TearDown() override {
        SettingsStore::setRoot(dir.filePath("config"));
        CashierFormsTest::TearDown();
    }
    // Screen A with one "ABC" sold for cash and saved by F8.
    CcJual* saveSale() {
        CcJual* s = openA();
        scan(s, "ABC");
        type(s->TxtTunai, "1500");
        key(s, Qt::Key_F8);
        return s;
    }
    // Picks the receipt size at `index` in the box, as the clerk does; what the clerk is told then.
    QList<Msg::Shown> pickSize(CcJual* s, int index) {
        script->clear();
        s->TxtStruk->setCurrentIndex(index);
        emit s->TxtStruk->activated(index);
        return script->shown();
    }
};
TK_BOTH_ENGINES(ReceiptOnAFullDisk);

}  // namespace

TEST_P(ReceiptOnAFullDisk, F9AndTheReceiptSizeAreToldNotSavedWithTheReason) {
    CcJual* s = saveSale();
    ASSERT_EQ(rowCount(*db, "PenjualanGlobal"), 1);

    script->clear();
    s->TxtStruk->setFocus();
    key(s, Qt::Key_F9);
    ASSERT_EQ(script->shown().size(), 1);
    const Msg::Shown told = script->last();
    EXPECT_EQ(told.kind, Msg::Kind::Error);
    EXPECT_TRUE(told.text.startsWith("Hasil cetak tidak dapat disimpan sebagai file PDF (No space left on device):\r\n"))
        << told.text.toStdString();
    EXPECT_FALSE(told.text.contains("Hasil cetak disimpan")) << told.text.toStdString();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(QDir(documents).entryList(QDir::Files), QStringList());

    // The receipt size picked for the next sales cannot be kept either: told, and not taken as kept.
    const QString before = sales::newSaleReceiptWord(sales::SaleScreen::A);
    const int other = s->TxtStruk->findText(before, Qt::MatchFixedString) == 0 ? 1 : 0;
    ASSERT_EQ(pickSize(s, other).size(), 1);
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    EXPECT_TRUE(script->last().text.startsWith("Pengaturan tidak dapat disimpan")) << script->last().text.toStdString();
    EXPECT_TRUE(script->last().text.contains("No space left on device")) << script->last().text.toStdString();
    EXPECT_EQ(sales::newSaleReceiptWord(sales::SaleScreen::A), before);
}

// The receipt size the clerk picks, on a disk full or almost full (room for a page or two, not for
// the new file): told not saved with the reason, the file keeps its bytes and the size it held.
TEST_P(ReceiptOnAFullDisk, AReceiptSizeOnAnAlmostFullDiskIsToldNotSavedAndTheFileKeepsItsSize) {
    disk.makeRoom();
    CcJual* s = openA();
    const int micro = s->TxtStruk->findText("MICRO", Qt::MatchFixedString);
    ASSERT_GE(micro, 0);
    ASSERT_EQ(pickSize(s, micro).size(), 0);
    ASSERT_EQ(sales::newSaleReceiptWord(sales::SaleScreen::A), "MICRO");
    QFile file(SettingsStore::filePath("Struk"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray held = file.readAll();
    file.close();

    const int other = s->TxtStruk->findText("KECIL2BR", Qt::MatchFixedString);
    ASSERT_GE(other, 0);
    for (const qint64 room : {qint64(0), qint64(4096), qint64(8192)}) {
        SCOPED_TRACE(std::to_string(room) + " bytes free");
        disk.fill(room);
        ASSERT_EQ(pickSize(s, other).size(), 1);
        EXPECT_EQ(script->last().kind, Msg::Kind::Error);
        EXPECT_TRUE(script->last().text.startsWith("Pengaturan tidak dapat disimpan")) << script->last().text.toStdString();
        EXPECT_TRUE(script->last().text.endsWith(SettingsStore::filePath("Struk") + ": No space left on device"))
            << script->last().text.toStdString();
        disk.makeRoom();
        EXPECT_EQ(sales::newSaleReceiptWord(sales::SaleScreen::A), "MICRO");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), held);
        file.close();
    }
}

// On a printer of the print system, with the temporary folder (where a receipt's pages are drawn
// before the print system takes them) on the full disk as well: the receipt is told not printed
// because that folder is full; the sale stays as saved and nothing is left on the disk.
TEST_P(ReceiptOnAFullDisk, F9OnAPrinterWhoseTemporaryFolderIsFullIsToldThatCauseAndTheSaleStays) {
    test::PrivateCups cups;
    if (const QString why = cups.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    PrintTarget::setFactory({});  // the real printer, through the print system
    CcJual* s = saveSale();
    ASSERT_EQ(rowCount(*db, "PenjualanGlobal"), 1);
    const double cash = test::cashBookTotal(*db);
    const QDir::Filters everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    const QStringList onDisk = QDir(disk.path()).entryList(everything);

    script->clear();
    {
        const test::ScopedEnv tmp("TMPDIR", QFile::encodeName(disk.path()));
        s->TxtStruk->setFocus();
        key(s, Qt::Key_F9);
    }
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_TRUE(script->last().text.startsWith("Tidak dapat mencetak: folder sementara program " + disk.path() + " penuh"))
        << script->last().text.toStdString();
    EXPECT_TRUE(script->last().text.endsWith("(No space left on device).")) << script->last().text.toStdString();
    EXPECT_EQ(QDir(disk.path()).entryList(everything), onDisk);
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal"), 1);
    test::expectStockMatchesMovements(*db, {{"ABC", 10}});
    test::expectBalancesMatchOpenDebts(*db);
    EXPECT_EQ(test::cashBookTotal(*db), cash);
    EXPECT_EQ(cash, 1500);
}
