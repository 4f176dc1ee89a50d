// The printouts of the receivables and the cash book on the recording back end: their lines, the
// header variants and their page breaks.
#include "finance/cashbookprints.h"
#include "finance/debtsheets.h"
#include "finance/payablesprint.h"
#include "finance/receivableprints.h"
#include "support/recordedprinter.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::finance;
using tk::test::at;
using tk::test::RecordedPrinter;

namespace {

// Fills the snapshots of the payment notes, debt lists, cash book and receipt with ready texts,
// prints them on a recording back end and compares the lines. The snapshots supply headings and
// totals, so what is tested is placing, trimming, cutting and page breaks, not sums. at() builds
// an expected line from column and text, and most positions in a page are counted from the length
// of its head. This printing time is shared by the lists and the cash book.
const QDateTime kPrinted(QDate(2024, 3, 20), QTime(14, 5));

// The first and third lines can be replaced, because the printouts treat an empty line differently
// depending on its place. The last two, empty and blank, take no line in any printout here.
HeaderLines shop(const QString& first = "TOKO MAJU", const QString& third = "Telp 0812") {
    return tk::test::header({first, "Jl. Mawar 1", third, "", " "});
}

// Twelve cells a row, of which the list prints eight beside its running number; the term, the "F",
// the operator and the status have no column. The paid amount is left empty.
QVector<QStringList> receivableRows(int n) {
    QVector<QStringList> rows;
    for (int i = 1; i <= n; ++i)
        rows.append({"F" + QString::number(i), "01-03-2024", "1 Minggu", "08-03-2024", "PLG1", "Budi", "1,000", "", "1,000",
                     "F", "ADM", "Belum lunas"});
    return rows;
}

}  // namespace

// A debt of 1000 paid with 1500: the remaining -500 is printed with its sign and not cut to 0. It
// comes ready in the snapshot, as the note does no subtraction.
TEST(PaymentNote, LinesOfAnOverpaidFirstPayment) {
    ReceivablePaymentNote n;
    n.header = shop();
    n.nomor = "BP-F01-2261";
    n.tanggal = QDate(2024, 3, 20);
    n.faktur = "F01";
    n.pelangganKode = "PLG1";
    n.pelangganNama = "Budi";
    n.piutangAwal = "1000";
    n.piutangDibayar = "";
    n.tunai = "1500";
    n.piutangBaru = "-500";
    n.operatorName = "KASIR";
    RecordedPrinter r;
    ASSERT_TRUE(printReceivablePaymentNote(*r.printer, n));
    const QString rule(75, u'-');
    // Comparing the complete list also catches a line too many, down to the five empty ones at the
    // end. The amounts are grouped with commas, an empty paid amount becomes 0, the amount in
    // words keeps a leading blank, and the line for the cash stands two columns further left than
    // its neighbours.
    EXPECT_EQ(r.lines(), (QStringList{"TOKO MAJU", "Jl. Mawar 1", "Telp 0812", rule, "NOTA BAYAR PIUTANG", rule,
                                      "Faktur Pembayaran:", "BP-F01-2261",
                                      at({{1, "Tanggal Bayar"}, {20, ":"}, {22, "20-March-2024"}}),
                                      at({{1, "Faktur Piutang"}, {20, ":"}, {22, "F01"}}),
                                      at({{1, "Kode Pelanggan"}, {20, ":"}, {22, "PLG1"}}),
                                      at({{1, "Nama Pelanggan"}, {20, ":"}, {22, "Budi"}}),
                                      at({{1, "Piutang Awal"}, {20, ":"}, {22, "1,000"}}),
                                      at({{1, "Telah Dibayar"}, {20, ":"}, {22, "0"}}), rule,
                                      at({{1, "Tunai"}, {18, ":"}, {20, "1,500"}}),
                                      at({{1, "Terbilang"}, {20, ":"}, {22, " Seribu Lima Ratus"}}),
                                      rule, at({{1, "Sisa Piutang"}, {20, ":"}, {22, "-500"}}),
                                      at({{1, "Operator"}, {20, ":"}, {22, "KASIR"}}), rule,
                                      "Terima Kasih Atas Pembayaran Anda !", "", "", "", "", ""}));
    // Without the settings row the note starts with the rule; printing again gives the same note.
    n.header = HeaderLines();
    RecordedPrinter bare;
    printReceivablePaymentNote(*bare.printer, n);
    EXPECT_EQ(bare.lines().first(), rule);
    // Three lines fewer, one for each filled header line; the rest of the note does not depend on
    // the header.
    EXPECT_EQ(bare.lines().size(), r.lines().size() - 3);
}

// An empty second header line: the receivable's note keeps its line empty, the payable's note closes
// the header up.
TEST(PaymentNote, AnEmptyTopHeaderLineStandsAsEachNotePrintsIt) {
    const HeaderLines header = tk::test::header({"TOKO MAJU", "", "Telp 0812", "", ""});
    const QString rule(75, u'-');
    ReceivablePaymentNote piutang;
    piutang.header = header;
    piutang.tunai = "100";
    RecordedPrinter r;
    ASSERT_TRUE(printReceivablePaymentNote(*r.printer, piutang));
    EXPECT_EQ(r.lines().mid(0, 5), (QStringList{"TOKO MAJU", "", "Telp 0812", rule, "NOTA BAYAR PIUTANG"}));

    PayablePaymentNote hutang;
    hutang.header = header;
    // A number here, where the receivable's note takes a text.
    hutang.tunai = 100;
    RecordedPrinter h;
    ASSERT_TRUE(printPayablePaymentNote(*h.printer, hutang));
    // The second line is dropped, so the rule comes third and not fourth.
    EXPECT_EQ(h.lines().mid(0, 4), (QStringList{"TOKO MAJU", "Telp 0812", rule, "NOTA BAYAR HUTANG"}));
}

// Sixty-one rows make a full page and one row on the next. Each page repeats the 13 lines of the
// head and the 4 of the closing, with the totals of the whole list.
TEST(OpenReceivablesPrintout, PageOfHeaderRowsTotalsAndSixtyRowPages) {
    OpenDebtListSheet s;
    s.header = shop();
    s.tgl1 = "01 March 2024";
    s.tgl2 = "20 March 2024";
    // With the other parts of the party left empty the dashes between them are still printed,
    // hence "SEMUA -  -  -".
    s.party.kode = "SEMUA";
    s.rows = receivableRows(61);
    s.totals = {"61,000", "0", "61,000"};
    s.operatorName = "ADM";
    s.printedAt = kPrinted;
    RecordedPrinter r(200);
    ASSERT_TRUE(printOpenDebtList(*r.printer, DebtKind::Receivable, s));
    ASSERT_EQ(r.surface->pageCount(), 2);
    const QStringList p1 = r.lines(0), p2 = r.lines(1);
    const QString rule(125, u'_');
    EXPECT_EQ(p1.mid(0, 13), (QStringList{"", at({{2, "TOKO MAJU"}}), at({{2, "Jl. Mawar 1"}}), at({{2, "Telp 0812"}}), "",
                                          at({{2, "PIUTANG PELANGGAN YANG BELUM LUNAS"}}), "",
                                          at({{2, "MULAI TANGGAL"}, {25, "01 March 2024"}}),
                                          at({{2, "S/D TANGGAL"}, {25, "20 March 2024"}}),
                                          at({{2, "Pelanggan"}, {25, "SEMUA -  -  -"}}), at({{2, rule}}),
                                          at({{2, "No."}, {8, "Faktur"}, {34, "Tanggal"}, {50, "Jth.Tempo"}, {65, "Plg.Kode"},
                                              {80, "Plg.Nama"}, {110, "PiutangAwal"}, {125, "TelahDibayar"}, {140, "SisaPiutang"}}),
                                          at({{2, rule}})}));
    // Nothing stands in column 125, because the paid amount of the row is empty; the remainder
    // keeps its place at 140.
    EXPECT_EQ(p1[13], at({{3, "1"}, {8, "F1"}, {34, "01-03-2024"}, {50, "08-03-2024"}, {65, "PLG1"}, {80, "Budi"},
                          {110, "1,000"}, {140, "1,000"}}));
    EXPECT_EQ(p1.size(), 13 + 60 + 4);
    // Position 74 is 13 head lines, 60 rows and the rule below them.
    EXPECT_EQ(p1[74], at({{2, "TOTAL  >>" + QString(90, u'-') + ">>>>>"}, {110, "61,000"}, {125, "0"}, {140, "61,000"}}));
    EXPECT_EQ(p1.last(), at({{2, "Cetak: 20-03-2024 14:05  Oleh: ADM"}}));
    EXPECT_EQ(p2.size(), 13 + 1 + 4);
    EXPECT_TRUE(p2[13].contains("F61"));
    // The running number goes on after the break and starts in column 3 like the 1 of the first
    // page, so two digits reach to the right.
    EXPECT_EQ(p2[13].left(4), "  61");

    // An empty first header line takes no line; an empty third leaves line 4 empty; no row: no lines.
    s.rows = receivableRows(1);
    s.header = shop("", "Telp 0812");
    RecordedPrinter a;
    printOpenDebtList(*a.printer, DebtKind::Receivable, s);
    // The title moves up to the fifth line; with a full header it is the sixth.
    EXPECT_EQ(a.lines().mid(0, 5), (QStringList{"", at({{2, "Jl. Mawar 1"}}), at({{2, "Telp 0812"}}), "",
                                                at({{2, "PIUTANG PELANGGAN YANG BELUM LUNAS"}})}));
    s.header = shop("TOKO MAJU", "");
    RecordedPrinter b;
    printOpenDebtList(*b.printer, DebtKind::Receivable, s);
    // Here the empty line is kept, so the title stays on the sixth line.
    EXPECT_EQ(b.lines().mid(0, 6), (QStringList{"", at({{2, "TOKO MAJU"}}), at({{2, "Jl. Mawar 1"}}), "", "",
                                                at({{2, "PIUTANG PELANGGAN YANG BELUM LUNAS"}})}));
    s.header = HeaderLines();
    RecordedPrinter c;
    printOpenDebtList(*c.printer, DebtKind::Receivable, s);
    EXPECT_EQ(c.lines().mid(0, 3), (QStringList{"", "", at({{2, "PIUTANG PELANGGAN YANG BELUM LUNAS"}})}));
    s.rows.clear();
    RecordedPrinter none;
    EXPECT_TRUE(printOpenDebtList(*none.printer, DebtKind::Receivable, s));
    // Printing nothing counts as success, and the print job is never begun, so no blank sheet
    // comes out.
    EXPECT_FALSE(none.surface->begun());
}

// 110 rows split into 60 and 50. The closing follows directly below the last row, so its place
// differs on the two pages, while the totals on both are those of the whole report.
TEST(ReceivableReportPrintout, FooterWithPeriodAndTotalsOnEveryPage) {
    DebtReportSheet s;
    s.header = shop();
    s.title = "Laporan Piutang Lunas";
    s.tgl1 = "01 March 2024";
    s.tgl2 = "20 March 2024";
    for (int i = 1; i <= 110; ++i)
        s.rows.append({"F" + QString::number(i), "01-03-2024", "1 Minggu", "08-03-2024", "1000", "1000", "0", "Lunas", "x"});
    s.totals = {"110,000", "110,000", "0"};
    s.operatorName = "ADM";
    s.printedAt = kPrinted;
    RecordedPrinter r(200);
    ASSERT_TRUE(printDebtReport(*r.printer, DebtKind::Receivable, s));
    ASSERT_EQ(r.surface->pageCount(), 2);
    const QString rule(149, u'_');
    for (int page = 0; page < 2; ++page) {
        const QStringList l = r.lines(page);
        EXPECT_EQ(l.mid(0, 8), (QStringList{"", "", "", at({{5, "TOKO MAJU"}}), at({{5, "Jl. Mawar 1"}}), at({{5, "Telp 0812"}}),
                                            "", at({{5, "LAPORAN PIUTANG LUNAS"}})}));
        const int rows = page == 0 ? 60 : 50;
        // Eleven lines stand above the first row, so the closing rule is at 71 on the first page
        // and at 61 on the second.
        EXPECT_EQ(l[11 + rows], at({{5, rule}}));
        // The period and the totals share their lines, the period at the left and the totals from
        // column 95; the third total has no partner.
        EXPECT_EQ(l[12 + rows], at({{5, "MULAI TANGGAL"}, {30, "01 March 2024"}, {95, "Total Piutang Awal"}, {120, "110,000"}}));
        EXPECT_EQ(l[13 + rows], at({{5, "S/D TANGGAL"}, {30, "20 March 2024"}, {95, "Total Telah Dibayar"}, {120, "110,000"}}));
        EXPECT_EQ(l[14 + rows], at({{95, "Total Sisa Piutang"}, {120, "0"}}));
        EXPECT_EQ(l[16 + rows], at({{5, "Cetak: 20-03-2024 14:05  Oleh: ADM"}}));
    }
    // The cells are printed as they come: "1000" is not grouped, unlike the totals, which were
    // grouped before they were handed over.
    EXPECT_EQ(r.lines(0)[11], at({{6, "1"}, {15, "F1"}, {35, "01-03-2024"}, {55, "1 Minggu"}, {75, "08-03-2024"}, {95, "1000"},
                                  {110, "1000"}, {130, "0"}, {145, "Lunas"}, {160, "x"}}));
}

TEST(ReceivablePaymentHistoryPrintout, CustomerLinesCutNamesAndNoPrintedByLine) {
    DebtPaymentHistorySheet s;
    s.header = shop();
    s.title = "HISTORY ANGSURAN PIUTANG";
    s.tgl1 = "01 March 2024";
    s.tgl2 = "20 March 2024";
    s.party.kode = "SEMUA";
    // The name is longer than its column and has blanks on both sides, to show in which order it
    // is trimmed and cut.
    for (int i = 1; i <= 61; ++i)
        s.rows.append({"BP-F" + QString::number(i), "20-03-2024", "F1", "PLG1", "  Budi Santoso Wijaya  ", "1000", "ADM"});
    RecordedPrinter r(200);
    ASSERT_TRUE(printDebtPaymentHistory(*r.printer, DebtKind::Receivable, s));
    ASSERT_EQ(r.surface->pageCount(), 2);
    const QStringList l = r.lines(0);
    // With no customer chosen the name, address and telephone keep their labels and colons, so the
    // head has the same height for one customer as for all.
    EXPECT_EQ(l.mid(7, 6), (QStringList{at({{5, "HISTORY ANGSURAN PIUTANG"}}),
                                        at({{5, "Periode"}, {24, ":"}, {26, "01 March 2024 - 20 March 2024"}}),
                                        at({{5, "Kode Pelanggan"}, {24, ":"}, {26, "SEMUA"}}),
                                        at({{5, "Nama Pelanggan"}, {24, ":"}}), at({{5, "Alamat Pelanggan"}, {24, ":"}}),
                                        at({{5, "Telp. Pelanggan"}, {24, ":"}})}));
    // The name is trimmed first and then cut to 15 characters. Cutting first would spend two of
    // them on the leading blanks and leave "Budi Santoso".
    EXPECT_EQ(l[16], at({{6, "1"}, {12, "BP-F1"}, {52, "20-03-2024"}, {70, "F1"}, {95, "PLG1"}, {115, "Budi Santoso Wi"},
                         {135, "1000"}, {147, "ADM"}}));
    // The page ends with the rule, without the line of printing time and operator that the other
    // lists have.
    EXPECT_EQ(l.last(), at({{5, QString(119, u'_')}}));
    // Sixteen head lines, the one row left over and the rule.
    EXPECT_EQ(r.lines(1).size(), 16 + 1 + 1);
}

// The same 51 rows are printed as each of the three kinds, 50 on the first page and one on the
// second. The kind changes the columns and not the choice of rows: the expense print still lists
// these income rows, with 0 as their amount.
TEST(CashBookPrintout, ThreeKindsFiftyRowsAPageAndTheFooterOnEach) {
    CashBookSnapshot s;
    s.header = shop();
    s.title = "Cash Flow";
    s.tgl1 = "01 March 2024";
    s.tgl2 = "31 March 2024";
    s.operatorFilter = "SEMUA";
    // 41 + 14 + 1 = 56 characters, longer than either width: a cut at 40 leaves just n's, and a
    // cut at 55 drops just the z.
    const QString note = QString(41, u'n') + QString(14, u'm') + "z";
    for (int i = 1; i <= 51; ++i)
        s.rows.append({"K" + QString::number(i), "01-03-2024", "PEMASUKAN", "Umum", "1000", "0", note, "ADM"});
    s.pemasukan = "51,000";
    s.pengeluaran = "0";
    s.saldo = "51,000";
    s.operatorName = "ADM";
    s.printedAt = kPrinted;
    // Leaving out one amount moves the note from column 100 to 85. The expense print uses the room
    // for 55 characters, while the income print keeps to the 40 of the full one.
    struct Case {
        CashPrint kind;
        QString heads, row;
    } cases[] = {
        {CashPrint::Full,
         at({{3, "No."}, {10, "Faktur"}, {55, "Tanggal"}, {70, "Pemasukan"}, {85, "Pengeluaran"}, {100, "Keterangan"}, {148, "Operator"}}),
         at({{4, "1"}, {10, "K1"}, {55, "01-03-2024"}, {70, "1000"}, {85, "0"}, {100, note.left(40)}, {148, "ADM"}})},
        {CashPrint::Income,
         at({{3, "No."}, {10, "Faktur"}, {55, "Tanggal"}, {70, "Pemasukan"}, {85, "Keterangan"}, {148, "Operator"}}),
         at({{4, "1"}, {10, "K1"}, {55, "01-03-2024"}, {70, "1000"}, {85, note.left(40)}, {148, "ADM"}})},
        {CashPrint::Expense,
         at({{3, "No."}, {10, "Faktur"}, {55, "Tanggal"}, {70, "Pengeluaran"}, {85, "Keterangan"}, {148, "Operator"}}),
         at({{4, "1"}, {10, "K1"}, {55, "01-03-2024"}, {70, "0"}, {85, note.left(55)}, {148, "ADM"}})},
    };
    const QString rule(210, u'-');
    for (const Case& c : cases) {
        RecordedPrinter r(200);
        ASSERT_TRUE(printCashBook(*r.printer, s, c.kind));
        ASSERT_EQ(r.surface->pageCount(), 2);
        for (int page = 0; page < 2; ++page) {
            const QStringList l = r.lines(page);
            EXPECT_EQ(l.mid(0, 10), (QStringList{"", at({{3, "TOKO MAJU"}}), at({{3, "Jl. Mawar 1"}}), at({{3, "Telp 0812"}}),
                                                 at({{3, "CASH FLOW"}}),
                                                 at({{3, "Periode"}, {24, ":"}, {26, "01 March 2024 - 31 March 2024"}}),
                                                 at({{3, "Operator"}, {24, ":"}, {26, "SEMUA"}}), at({{3, rule}}), c.heads,
                                                 at({{3, rule}})}));
            // The closing comes right below the last row, so its place follows from the number of
            // rows on the page.
            const int rows = page == 0 ? 50 : 1;
            // Both sums and the balance appear for each kind, also where the column of that amount
            // is left out.
            EXPECT_EQ(l.mid(10 + rows), (QStringList{at({{3, rule}}), at({{3, "Pemasukan"}, {23, ":"}, {25, "51,000"}}),
                                                     at({{3, "Pengeluaran"}, {23, ":"}, {25, "0"}}),
                                                     at({{3, "Saldo"}, {23, ":"}, {25, "51,000"}}), at({{3, rule}}),
                                                     at({{3, "Cetak: 20-03-2024 14:05  Oleh: ADM"}})}));
        }
        // Row 1 stands on the first page, below the ten lines of the head.
        EXPECT_EQ(r.lines(0)[10], c.row);
    }
    // Without the settings row: two blank lines, then the title; an empty title takes no line.
    s.header = HeaderLines();
    s.title = "";
    s.rows.resize(1);
    RecordedPrinter bare;
    printCashBook(*bare.printer, s, CashPrint::Full);
    EXPECT_EQ(bare.lines().mid(0, 3), (QStringList{"", "", at({{3, "Periode"}, {24, ":"}, {26, "01 March 2024 - 31 March 2024"}})}));
}

TEST(CashReceipt, LinesOfAnIncomeEntry) {
    CashReceiptSnapshot c;
    // An empty shop name takes no line on the receipt, so the address comes first.
    c.header = shop("");
    c.tanggal = QDate(2024, 3, 5);
    c.faktur = "KAS-05032024-140709";
    c.jenis = "PEMASUKAN";
    c.kategori = "Modal";
    // 33 characters, three more than fit on one line; the rest goes to a second line at column 16
    // without a label.
    c.keterangan = QString(30, u'a') + "bbb";
    c.pemasukan = "1500000";
    c.pengeluaran = "0";
    c.operatorName = "ADM";
    c.printedAt = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    RecordedPrinter r;
    ASSERT_TRUE(printCashReceipt(*r.printer, c));
    const QString rule(70, u'-');
    // The second note line is followed by an empty one, whereas a note of three full lines on the
    // expense receipt runs straight into the rule. The total is grouped with dots and closed with
    // ",-", unlike the commas of the lists: 1500000 becomes "1.500.000,-".
    EXPECT_EQ(r.lines(), (QStringList{"Jl. Mawar 1", "Telp 0812", rule, "BUKTI TRANSAKSI KAS", rule,
                                      at({{1, "Tanggal"}, {14, ":"}, {16, "05-Mar-2024"}}),
                                      at({{1, "Faktur Kas"}, {14, ":"}, {16, "KAS-05032024-140709"}}),
                                      at({{1, "Jenis"}, {14, ":"}, {16, "PEMASUKAN"}}),
                                      at({{1, "Kategori"}, {14, ":"}, {16, "Modal"}}),
                                      at({{1, "Keterangan"}, {14, ":"}, {16, QString(30, u'a')}}), at({{16, "bbb"}}), "", rule,
                                      at({{1, "Total"}, {13, "Rp."}, {18, "1.500.000,-"}}), rule,
                                      at({{1, "Cetak pada"}, {14, ":"}, {16, "05-Mar-2024  14:07:09"}}),
                                      at({{1, "Cetak oleh"}, {14, ":"}, {16, "ADM"}}), rule}));
}
