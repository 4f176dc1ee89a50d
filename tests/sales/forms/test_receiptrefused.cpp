// A receipt that the print system refuses, on both cashier screens and in every layout: the clerk is
// told that nothing was printed, the print system's reason, and the PDF the receipt went to instead.
#include "sales/forms/cashierfixture.h"
#include "sales/forms/cbjual.h"
#include "sales/forms/cbjualback.h"
#include "sales/forms/ccjual.h"
#include "sales/forms/customerdialogs.h"
#include "sales/forms/salesforms.h"
#include "support/pdftext.h"
#include "support/privatecups.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>

using namespace tk;
using tk::test::rowCount;

namespace {

class RefusedReceipt : public tk::test::CashierFormsTest {
protected:
    test::PrivateHome home;
    test::PrivateCups cups;
    void registerForms() override {
        registerCustomerDialogs();
        registerCashierFormsA();
        registerCashierFormsB();
    }
    void SetUp() override {
        CashierFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        if (const QString reason = cups.start(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        QString out;
        ASSERT_TRUE(cups.rejectJobs("Kasir", &out)) << out.toStdString();
        ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), "Kasir");
        PrintTarget::setFactory({});  // the real printer, through the print system
        goods("ABC", "Sabun", "pcs", "10", "1000", "1500");
    }
    CbJual* openB() {
        showCashierScreenB();
        settle();
        return forms.get<CbJual>("CbJual");
    }
    // Prints the saved sale on the screen in each layout of its box; checks what the clerk is told.
    void printEveryLayout(CashierScreenBase* s, const QString& faktur) {
        ASSERT_GT(s->TxtStruk->count(), 3);
        for (int i = 0; i < s->TxtStruk->count(); ++i) {
            const QString layout = s->TxtStruk->itemText(i);
            SCOPED_TRACE(layout.toStdString());
            s->TxtStruk->setCurrentIndex(i);
            script->clear();
            key(s, Qt::Key_F9);
            ASSERT_EQ(script->shown().size(), 1);
            const Msg::Shown told = script->last();
            EXPECT_EQ(told.kind, Msg::Kind::Warning);
            EXPECT_TRUE(told.text.startsWith("Printer menolak pekerjaan cetak, tidak ada yang tercetak")) << told.text.toStdString();
            EXPECT_TRUE(told.text.contains("not accepting jobs")) << told.text.toStdString();  // the print system's reason
            // The PDF it names holds the receipt of this sale.
            const QString kept = test::pdfNamedIn(told.text);
            ASSERT_FALSE(kept.isEmpty()) << told.text.toStdString();
            EXPECT_EQ(QFileInfo(kept).absolutePath(), home.documents());
            EXPECT_TRUE(test::pdfPages(kept).join(' ').contains(faktur)) << kept.toStdString();
        }
    }
};
TK_BOTH_ENGINES(RefusedReceipt);

}  // namespace

TEST_P(RefusedReceipt, ScreenASaysTheReceiptWasNotPrintedAndNamesThePdf) {
    CcJual* s = openA();
    scan(s, "ABC");
    type(s->TxtTunai, "1500");
    key(s, Qt::Key_F8);
    ASSERT_EQ(rowCount(*db, "PenjualanGlobal"), 1);
    printEveryLayout(s, s->TxtFaktur->text());
}

TEST_P(RefusedReceipt, ScreenBSaysTheReceiptWasNotPrintedAndNamesThePdf) {
    CbJual* s = openB();
    s->TxtKode->clear();
    type(s->TxtKode, "ABC");
    QTest::keyClick(s->TxtKode, Qt::Key_Return);
    QTest::keyClicks(s->TxtJumlah, "1");
    QTest::keyClick(s->TxtJumlah, Qt::Key_Return);
    key(s, Qt::Key_F7);
    s->TxtTunai->clear();
    QTest::keyClicks(s->TxtTunai, "1500");
    QTest::keyClick(s->TxtTunai, Qt::Key_Return);
    ASSERT_EQ(rowCount(*db, "PenjualanGlobal"), 1);
    printEveryLayout(s, s->TxtFaktur->text());
}
