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
    script->clear();
    s->TxtStruk->setCurrentIndex(other);
    emit s->TxtStruk->activated(other);
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    EXPECT_TRUE(script->last().text.startsWith("Pengaturan tidak dapat disimpan")) << script->last().text.toStdString();
    EXPECT_TRUE(script->last().text.contains("No space left on device")) << script->last().text.toStdString();
    EXPECT_EQ(sales::newSaleReceiptWord(sales::SaleScreen::A), before);
}
