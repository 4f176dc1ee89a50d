// The receipts on real paper: a PDF of the roll receipt, the full-page receipt and the invoices holds
// the lines that the recording back end shows.
#include "print/forms/printtarget.h"
#include "sales/receiptsamples.h"
#include "support/pdftext.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tk;
using namespace tk::test::receiptsamples;

TEST(ReceiptPdf, OneLayoutOfEachFamilyReadsBackFromARealPdf) {
    QTemporaryDir dir;
    for (const ReceiptLayout layout :
         {ReceiptLayout::Kecil, ReceiptLayout::Besar, ReceiptLayout::Faktur, ReceiptLayout::FakturKsg}) {
        const QStringList recorded = printed(cashSale(), layout);
        const QString path = dir.filePath(QStringLiteral("struk%1.pdf").arg(int(layout)));
        auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Struk", path);
        ASSERT_TRUE(printReceipt(*pdf, cashSale(), layout));
        const QStringList pages = tk::test::pdfPages(path);
        ASSERT_EQ(pages.size(), 1) << int(layout);
        EXPECT_EQ(tk::test::simplifiedLines(tk::test::pdfLines(pages[0])), tk::test::simplifiedLines(recorded))
            << int(layout);
    }
}
