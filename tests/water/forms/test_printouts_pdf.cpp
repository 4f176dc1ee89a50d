// The printouts on real paper: a PDF of each holds the lines the recording back end shows.
#include "print/forms/printtarget.h"
#include "support/pdftext.h"
#include "water/printoutsamples.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tk;
using namespace tk::printouts;
using namespace tk::test::printoutsamples;

// ---------------------------------------------------------------------------------------------
// On real paper: the PDF holds the recorded lines, page by page

namespace {

// Prints with `layout` once on the recording back end and once into a PDF; compares page by page.
template <class Layout>
void expectPdfMatchesRecording(const QString& title, Layout layout, int pages) {
    Recorded r;
    ASSERT_TRUE(layout(*r.printer));
    ASSERT_EQ(r.surface->pageCount(), pages);
    QTemporaryDir dir;
    const QString path = dir.filePath(title + ".pdf");
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, title, path);
    ASSERT_TRUE(layout(*pdf));
    const QStringList pdfPages = tk::test::pdfPages(path);
    ASSERT_EQ(pdfPages.size(), pages);
    for (int page = 0; page < pages; ++page)
        EXPECT_EQ(tk::test::simplifiedLines(tk::test::pdfLines(pdfPages[page])),
                  tk::test::simplifiedLines(r.surface->lines(page)))
            << "page " << page;
}

}  // namespace

TEST(PrintoutsPdf, ReceiptNoteAndListsReadBackFromARealPdf) {
    BillSnapshot s;
    s.header = header({"PDAM TIRTA", "Jl. Raya 1", "Telp 123", "", "", "Terima kasih", "Salam", "Bayar sebelum tgl 20"});
    s.bill = sampleBill();
    s.bill->tanggalPembayaran = QDateTime(QDate(2024, 6, 3), QTime(14, 5));
    s.bill->pembayaran = 50000;
    s.bill->kembali = 4000;
    s.bill->status = "Lunas";
    expectPdfMatchesRecording("Tagihan", [&](ColumnPrinter& p) { return printBillReceipt(p, s); }, 1);
    expectPdfMatchesRecording("Nota", [&](ColumnPrinter& p) { return printPaymentNote(p, s); }, 1);
    // 60 rows and the header block fit one page of real paper in Verdana 7: 61 rows take two pages.
    expectPdfMatchesRecording("Daftar", [&](ColumnPrinter& p) { return printPaidBillList(p, listSnapshot(61)); }, 2);
}

