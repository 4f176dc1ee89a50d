// Cashier A with no printer on a full disk: the receipt's PDF and the receipt size the clerk picks are
// told not saved, with the reason, and neither leaves a file that holds less than was saved.
#include "sales/forms/cashierfixture.h"
#include "sales/forms/ccjual.h"
#include "sales/forms/salesforms.h"
#include "sales/receipts.h"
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
    CcJual* s = openA();
    scan(s, "ABC");
    type(s->TxtTunai, "1500");
    key(s, Qt::Key_F8);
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
