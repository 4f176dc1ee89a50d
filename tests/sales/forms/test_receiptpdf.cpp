// The receipts on real paper: a PDF of the roll receipt, the full-page receipt and the invoices holds
// the lines that the recording back end shows.
#include "print/forms/printtarget.h"
#include "sales/receiptsamples.h"
#include "sales/salelist.h"
#include "ui/twips.h"
#include "support/pdftext.h"

#include <QRegularExpression>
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

// A sale of goods worth a thousand million: the widest figures a shop's receipt carries.
ReceiptSnapshot bigSale() {
    ReceiptSnapshot s = cashSale();
    SaleHeader& h = s.sale.header;
    s.sale.lines = {line("Genset diesel 500 kVA", 100, "UNIT", 12600000, 100000, 12500000)};
    h.totals.subTotal = 1250000000;
    h.totals.diskonRp = 1000000;
    h.totals.pembulatan = 0;
    h.totals.grandTotal = 1249000000;
    h.tunai = 1250000000;
    h.totals.kembali = 1000000;
    return s;
}

TEST(ReceiptPdf, EveryLayoutLiesWhollyOnItsPaperAndKeepsThePrintersOwnPaper) {
    substituteNarrowFaces();  // as the program does at start-up
    QTemporaryDir dir;
    for (const ReceiptLayout layout :
         {ReceiptLayout::Kecil, ReceiptLayout::Kecil2br, ReceiptLayout::Micro, ReceiptLayout::Sedang, ReceiptLayout::Besar,
          ReceiptLayout::SuratJalan, ReceiptLayout::KecilDiskon, ReceiptLayout::Faktur, ReceiptLayout::FakturKsg}) {
        SCOPED_TRACE(int(layout));
        tk::test::RecordedPrinter recorded(100000);
        ASSERT_TRUE(printReceipt(*recorded.printer, bigSale(), layout));
        EXPECT_FALSE(recorded.surface->a4Requested());  // a roll printer keeps its roll

        const QString path = dir.filePath(QStringLiteral("besar%1.pdf").arg(int(layout)));
        auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Struk", path);
        ASSERT_TRUE(printReceipt(*pdf, bigSale(), layout));
        EXPECT_EQ(tk::test::pdfWordsOffThePage(path), QStringList());
        // The sale's total stands whole, its last digit too (a digit beyond the paper is not read back).
        const QString text = tk::test::pdfPages(path).join(' ');
        if (layout != ReceiptLayout::FakturKsg) {
            EXPECT_TRUE(text.contains(QRegularExpression("1[.,]?2(49|50)[.,]?000[.,]?000"))) << text.toStdString();
        }
    }
}

// The detail of a sale goes on the printer's own paper on its side, where its price, discount and
// total columns lie on an A4 sheet.
TEST(SaleDetailPdf, TheDetailLiesWhollyOnItsPaperTurnedOnItsSide) {
    const SaleDetailSnapshot s{{kFaktur, "12/31/2026", "TUNAI", "0", "12/31/2026", "1250000000"},
                               {{kFaktur, "BRG10000", "Genset diesel 500 kVA tiga fase", "100", "UNIT", "12600000",
                                 "100000", "1250000000"}}};
    tk::test::RecordedPrinter recorded;
    ASSERT_TRUE(printSaleDetail(*recorded.printer, s));
    EXPECT_TRUE(recorded.surface->landscapeRequested());
    EXPECT_FALSE(recorded.surface->a4Requested());
    QTemporaryDir dir;
    const QString path = dir.filePath("detail.pdf");
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Detail Penjualan", path);
    ASSERT_TRUE(printSaleDetail(*pdf, s));
    const QList<tk::test::PdfPage> pages = tk::test::pdfPageBoxes(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_GT(pages[0].width, pages[0].height);
    EXPECT_EQ(tk::test::pdfWordsOffThePage(path), QStringList());
    const QStringList lines = tk::test::simplifiedLines(tk::test::pdfLines(tk::test::pdfPages(path).value(0)));
    EXPECT_TRUE(lines.contains("No No Faktur Kode Nama Jumlah Satuan HargaJual Disc Total")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("1 " + kFaktur + " BRG10000 Genset diesel 500 kVA tiga fase 100 UNIT 12600000 100000 1250000000"))
        << lines.join('\n').toStdString();
}
