// The receipts on real paper: a PDF of the roll receipt, the full-page receipt and the invoices holds
// the lines that the recording back end shows.
#include "print/forms/printtarget.h"
#include "sales/receiptsamples.h"
#include "support/pdftext.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tk;
using namespace tk::test::receiptsamples;

namespace {

QStringList simplified(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            out << line.simplified();
    return out;
}

}  // namespace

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
        QStringList got;
        for (const QString& line : tk::test::pdfLines(pages[0]))
            got << line.simplified();
        EXPECT_EQ(got, simplified(recorded)) << int(layout);
    }
}
