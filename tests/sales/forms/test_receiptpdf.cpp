// The receipts on real paper: a PDF of the roll receipt, the full-page receipt and the invoices holds
// the lines that the recording back end shows.
#include "print/forms/printtarget.h"
#include "sales/receiptsamples.h"
#include "trade/returnreceipt.h"
#include "sales/salelist.h"
#include "ui/twips.h"
#include "support/pdftext.h"
#include "support/privatecups.h"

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

// The detail of a sale goes on A4 on its side, where its price, discount and total columns lie on the
// sheet (a roll turned on its side would lose them).
TEST(SaleDetailPdf, TheDetailLiesWhollyOnItsPaperTurnedOnItsSide) {
    substituteNarrowFaces();  // as the program does at start-up
    const DocumentDetailSnapshot s{{kFaktur, "12/31/2026", "TUNAI", "0", "12/31/2026", "1250000000"},
                                   {{kFaktur, "BRG10000", "Genset diesel 500 kVA tiga fase", "100", "UNIT", "12600000",
                                     "100000", "1250000000"}}};
    tk::test::RecordedPrinter recorded;
    ASSERT_TRUE(printSaleDetail(*recorded.printer, s));
    EXPECT_TRUE(recorded.surface->a4Requested());
    EXPECT_EQ(recorded.surface->a4Orientation(), PaperOrientation::Landscape);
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
    // The invoice number runs past the code's column in Arial's own width: the rest of its line goes one
    // line down, at the same columns, its figures whole.
    const int row = lines.indexOf("1 " + kFaktur);
    ASSERT_GE(row, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.value(row + 1), "BRG10000 Genset diesel 500 kVA tiga fase 100 UNIT 12600000 100000 1250000000");
}

// A receipt printer's own roll, through the print system: MICRO lies wholly on a 58 mm roll and KECIL
// on an 80 mm one, every figure whole, each printed in Arial at its own size, 6 points for MICRO and 8
// for KECIL (columns counted in Arial's own character width); the sale's detail on such a printer goes
// on A4 on its side.
class RollPrinter : public ::testing::Test {
protected:
    struct Sent {
        QString media;
        tk::test::PdfPage page;
        QStringList offThePage;
        QStringList lines;
    };
    void SetUp() override {
        substituteNarrowFaces();  // as the program does at start-up
        if (const QString why = cups.start(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        PrintTarget::setSpooler([this](const PrintTarget::Job& job) {
            sent << Sent{job.media, tk::test::pdfPageBoxes(job.file).value(0), tk::test::pdfWordsOffThePage(job.file),
                         tk::test::simplifiedLines(tk::test::pdfLines(tk::test::pdfPages(job.file).value(0)))};
            return QString();
        });
    }
    void TearDown() override { PrintTarget::setSpooler({}); }
    tk::test::PrivateCups cups;
    QList<Sent> sent;
};

TEST_F(RollPrinter, TheSmallReceiptsLieWhollyOnTheirRollsAndTheDetailGoesOnA4OnItsSide) {
    const struct {
        ReceiptLayout layout;
        int millimetres, width;
    } cases[] = {{ReceiptLayout::Micro, 58, 164}, {ReceiptLayout::Kecil, 80, 227}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.millimetres);
        const QString queue = QStringLiteral("Roll%1").arg(c.millimetres);
        if (const QString why = cups.addDefaultQueue(queue, tk::test::rollPrinterPpd(c.millimetres, c.width)); !why.isEmpty())
            GTEST_SKIP() << "this cupsd takes no printer description: " << why.toStdString();
        sent.clear();
        auto printer = PrintTarget::open(PrintTarget::SystemPrinter, "Struk");
        ASSERT_TRUE(printReceipt(*printer, cashSale(), c.layout));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].media, queue);
        EXPECT_NEAR(sent[0].page.width, c.width, 1.0);
        EXPECT_EQ(sent[0].offThePage, QStringList());
        // Each line reads as the receipt printed it: the names, quantities, prices and totals whole.
        EXPECT_EQ(sent[0].lines, tk::test::simplifiedLines(printed(cashSale(), c.layout)));
    }

    // A return note at its small size lies wholly on the 80 mm roll too, its largest figures whole.
    sent.clear();
    ReturnReceipt note;
    note.partyKode = "P1";
    note.partyNama = "Budi";
    note.lines = {{"Genset diesel 500 kVA", "100", "12600000", "1250000000"}};
    note.subTotal = note.tunai = "1250000000";
    note.debtReduction = "0";
    auto notePrinter = PrintTarget::open(PrintTarget::SystemPrinter, "Retur Jual");
    ASSERT_TRUE(printReturnReceipt(*notePrinter, note, receiptPointSize("KECIL")));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].media, "Roll80");
    EXPECT_NEAR(sent[0].page.width, 227, 1.0);
    EXPECT_EQ(sent[0].offThePage, QStringList());
    EXPECT_TRUE(sent[0].lines.contains("Total--- 1 ---item(s). Rp. 1,250,000,000,-")) << sent[0].lines.join('\n').toStdString();

    sent.clear();
    const DocumentDetailSnapshot detail{{kFaktur, "12/31/2026", "TUNAI", "0", "12/31/2026", "45000"},
                                        {{kFaktur, "BRG10000", "Gula pasir 1 kg", "3", "KG", "15000", "0", "45000"}}};
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, "Detail Penjualan");
    ASSERT_TRUE(printSaleDetail(*printer, detail));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].media, "A4");
    EXPECT_NEAR(sent[0].page.width, 842, 1.0);
    EXPECT_NEAR(sent[0].page.height, 595, 1.0);
    EXPECT_EQ(sent[0].offThePage, QStringList());
    const int row = sent[0].lines.indexOf("1 " + kFaktur);
    ASSERT_GE(row, 0) << sent[0].lines.join('\n').toStdString();
    EXPECT_EQ(sent[0].lines.value(row + 1), "BRG10000 Gula pasir 1 kg 3 KG 15000 0 45000");
}
