// The purchase note in both layouts on the recording back end: header, supplier, lines forty to a page
// block, the totals with their conditional lines and the due date, the closing line.
#include "purchasing/purchasenote.h"
#include "support/recordedprinter.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::purchasing;

namespace {

// Prints notes built in memory to a recorded printer and compares the text page by page, so
// layout, page breaks and conditional lines are checked without a real printer. The note builder
// gives a credit purchase without cash or discount, and the tests change single fields to bring in
// the other lines. The printer takes the totals as they stand in the snapshot, so a test that
// changes the discount or the cash must also set the grand total and the change.
PurchaseNoteSnapshot note(int lines) {
    PurchaseNoteSnapshot n;
    // The fourth value is filled so that the tests would notice if it were printed.
    n.header = HeaderLines(Row::fromValues({{"Jenis", "Header"}, {"Nilai01", "TOKO MAJU"}, {"Nilai02", "Jl. Mawar 1"},
                                            {"Nilai03", "Telp 123"}, {"Nilai04", "not printed"}}));
    n.suplierKode = "S01";
    n.suplierNama = "Toko Sumber";
    n.suplierAlamat = "Jl. Kenari";
    n.suplierTelpon = "0812";
    for (int i = 1; i <= lines; ++i)
        n.lines.append({"B" + QString::number(i), "Sabun", "10", "pcs", "120", "110", "1200", "165"});
    n.subTotal = 1200.0 * lines;
    n.grandTotal = n.subTotal;
    // With no cash the change is the whole total below zero.
    n.kembali = -n.subTotal;
    n.jatuhTempo = "25-July-2014";
    n.faktur = "INV-1";
    n.operatorName = "admin";
    // The seconds are set on purpose: the closing line shows 10:25 and drops the 33.
    n.printedAt = QDateTime(QDate(2014, 7, 20), QTime(10, 25, 33));
    return n;
}

// A printed line: each text at its column.
QString line(std::initializer_list<std::pair<int, QString>> items) {
    // Columns count from 1, so the text is padded to column − 1 before the next item: "NO" is
    // filled to four characters and "Kode" starts at 5. Padding never shortens, so a text that is
    // too long would push the following items to the right.
    QString out;
    for (const auto& [column, text] : items)
        out = out.leftJustified(column - 1, u' ') + text;
    return out;
}

}  // namespace

// Forty lines are the edge case: the block is exactly full, so the totals have to move to a second
// page.
TEST(PurchaseNote, FortyLinesFillPageOneAndTheClosingGoesOver) {
    test::RecordedPrinter r;
    ASSERT_TRUE(printPurchaseNote(*r.printer, note(40), NoteModel::Model1));
    ASSERT_EQ(r.surface->pageCount(), 2);
    const QString rule(120, u'-');
    const QStringList page1 = r.lines(0);
    EXPECT_EQ(page1.mid(0, 14),
              (QStringList{"", "TOKO MAJU", "Jl. Mawar 1", "Telp 123", "", "Suplier:", "S01", "Toko Sumber", "Jl. Kenari", "0812",
                           rule,
                           line({{1, "NO"}, {5, "Kode"}, {25, "Nama"}, {60, "Jumlah"}, {70, "Satuan"}, {80, "H.Beli"}, {90, "HPP"},
                                 {100, "Total"}}),
                           rule,
                           line({{1, " 1 "}, {5, "B1"}, {25, "Sabun"}, {60, "10"}, {70, "pcs"}, {80, "120"}, {90, "110"},
                                 {100, "1200"}})}));
    // Ten lines of shop and supplier, three for the headings between their rules, and the 40 goods
    // lines make 53.
    EXPECT_EQ(page1.size(), 53);
    EXPECT_TRUE(page1.last().startsWith(" 40 B40"));
    // A credit purchase without cash: no Tunai, no Kembali, no discount lines.
    EXPECT_EQ(r.lines(1),
              (QStringList{rule,
                           line({{1, "Total--- 40 ---item(s)."}, {32, "Rp."}, {37, "48,000,-"}, {75, "Jatuh Tempo :"},
                                 {90, "25-July-2014"}}),
                           rule, "INV-1-20/07/2014 10:25  Opr: admin"}));
    EXPECT_EQ(r.surface->items().first().font.family(), "Verdana");
    EXPECT_EQ(r.surface->items().first().font.pointSizeF(), 10);
}

TEST(PurchaseNote, FortyOneLinesStartPageTwoWithTheHeadingsInTheSecondLayout) {
    PurchaseNoteSnapshot n = note(41);
    n.diskonRp = 4920;
    // The total is 41 × 1200 = 49,200, the discount a tenth of it, the grand total 44,280, and
    // 50,000 in cash leaves 5,720 change.
    n.grandTotal = n.subTotal - n.diskonRp;
    n.tunai = 50000;
    n.kembali = n.tunai - n.grandTotal;
    test::RecordedPrinter r;
    ASSERT_TRUE(printPurchaseNote(*r.printer, n, noteModel("MODEL 2")));
    ASSERT_EQ(r.surface->pageCount(), 2);
    const QString rule(170, u'-');
    const QStringList page2 = r.lines(1);
    // Three heading lines, the one goods line left over, and eight lines of totals and closing.
    ASSERT_EQ(page2.size(), 12);
    EXPECT_EQ(page2.mid(0, 4),
              (QStringList{rule,
                           line({{1, "NO"}, {5, "Kode"}, {25, "Nama"}, {60, "Jumlah"}, {70, "Satuan"}, {80, "HargaBeli"},
                                 {90, "HPP Baru"}, {100, "Total"}, {110, "H.Jual1"}}),
                           rule,
                           line({{1, " 41 "}, {5, "B41"}, {25, "Sabun"}, {60, "10"}, {70, "pcs"}, {80, "120"}, {90, "110"},
                                 {100, "1200"}, {110, "165"}})}));
    // With a discount and cash all the conditional lines appear, and the due date moves down to
    // the change line. The grand total is the one amount printed without the ",-" ending.
    EXPECT_EQ(page2.mid(4),
              (QStringList{rule, line({{1, "Total--- 41 ---item(s)."}, {32, "Rp."}, {37, "49,200,-"}}),
                           line({{1, "Diskon"}, {32, "Rp."}, {37, "4,920,-"}}), line({{1, "GrandTotal"}, {32, "Rp."}, {37, "44,280"}}),
                           line({{1, "Tunai"}, {32, "Rp."}, {37, "50,000,-"}}),
                           line({{1, "Kembali"}, {32, "Rp."}, {37, "5,720,-"}, {75, "Jatuh Tempo :"}, {90, "25-July-2014"}}),
                           rule, "INV-1-20/07/2014 10:25  Opr: admin"}));
    EXPECT_EQ(r.surface->items().first().font.pointSizeF(), 7);

    // Any text other than the two names prints the first layout.
    EXPECT_EQ(noteModel("model 2"), NoteModel::Model2);
    EXPECT_EQ(noteModel("Model 3"), NoteModel::Model1);
    EXPECT_EQ(noteModel("MODEL 1"), NoteModel::Model1);
}

// Only the three shop lines disappear; the blank lines around them stay.
TEST(PurchaseNote, WithoutAHeaderRowTheNoteStartsWithItsBlankLines) {
    PurchaseNoteSnapshot n = note(1);
    n.header = HeaderLines();
    n.tunai = 1200;
    // Cash that matches the total exactly still prints the change line, as "0,-": the cash decides
    // whether it appears, not the change.
    n.kembali = 0;
    test::RecordedPrinter r;
    ASSERT_TRUE(printPurchaseNote(*r.printer, n, NoteModel::Model1));
    const QStringList lines = r.lines(0);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"", "", "Suplier:"}));
    // The last two lines, the rule and the closing, are left out of the comparison.
    EXPECT_EQ(lines.mid(lines.size() - 4, 2),
              (QStringList{line({{1, "Tunai"}, {32, "Rp."}, {37, "1,200,-"}}),
                           line({{1, "Kembali"}, {32, "Rp."}, {37, "0,-"}, {75, "Jatuh Tempo :"}, {90, "25-July-2014"}})}));
}
