// The payables printouts on the recording back end: the payment note, the open payables list, the
// payables report and the payable payment history, with their paging.
#include "finance/debtsheets.h"
#include "finance/payablesprint.h"
#include "support/recordedprinter.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::finance;
using tk::test::at;
using tk::test::RecordedPrinter;

namespace {

// A constant print time keeps the footer comparable from run to run: 31 March 2024 14:05 has to
// come out as "31-03-2024 14:05".
const QDateTime kPrinted(QDate(2024, 3, 31), QTime(14, 5));

// The cash exceeds the debt, so the remainder is negative: 1,500,000 - 1,600,000 = -100,000. Three
// of the five header lines are empty or blank and must leave no gap in the printout. The amount
// paid earlier is not set here and is expected as "0".
PayablePaymentNote note() {
    PayablePaymentNote n;
    n.header = test::header({"TOKO MAJU", "", "Jl. Pasar 1", "   ", ""});
    n.number = "BH-F0012-200324-1407";
    n.tanggal = QDate(2024, 3, 20);
    n.fakturHutang = "F0012";
    n.suplierKode = "SUP01";
    n.suplierNama = "Sumber";
    n.awal = 1500000;
    n.tunai = 1600000;
    n.sisa = -100000;
    n.fontSize = "7";
    n.operatorName = "Kasir";
    return n;
}

// Each cell names its own place, with rows counted from 1 and cells from 0: R61C0 is the first
// cell of the 61st row. A row or column that slips therefore shows up in the compared text.
QVector<QStringList> rowsOf(int n, int cells) {
    QVector<QStringList> rows;
    for (int i = 1; i <= n; ++i) {
        QStringList r;
        for (int c = 0; c < cells; ++c)
            r << QString("R%1C%2").arg(i).arg(c);
        rows << r;
    }
    return rows;
}

}  // namespace

TEST(PayablePaymentNote, PrintsThePaymentWithTheCashInWords) {
    RecordedPrinter p;
    ASSERT_TRUE(printPayablePaymentNote(*p.printer, note()));
    const QString rule(75, '-');
    // The whole printout is compared, so blanks count as well: the amount in words keeps its
    // leading, double and trailing blank, and five empty lines follow the thanks. The cash line
    // has its colon at column 18, two columns left of the others.
    EXPECT_EQ(p.lines(), QStringList({"TOKO MAJU",
                                      "Jl. Pasar 1",
                                      rule,
                                      "NOTA BAYAR HUTANG",
                                      rule,
                                      "Faktur Pembayaran:",
                                      "BH-F0012-200324-1407",
                                      at({{1, "Tanggal Bayar"}, {20, ":"}, {22, "20-March-2024"}}),
                                      at({{1, "Faktur Hutang"}, {20, ":"}, {22, "F0012"}}),
                                      at({{1, "Kode Suplier"}, {20, ":"}, {22, "SUP01"}}),
                                      at({{1, "Nama Suplier"}, {20, ":"}, {22, "Sumber"}}),
                                      at({{1, "Hutang Awal"}, {20, ":"}, {22, "1,500,000"}}),
                                      at({{1, "Telah Dibayar"}, {20, ":"}, {22, "0"}}),
                                      rule,
                                      at({{1, "Tunai"}, {18, ":"}, {20, "1,600,000"}}),
                                      at({{1, "Terbilang"}, {20, ":"}, {22, " Satu Juta Enam Ratus  Ribu "}}),
                                      rule,
                                      at({{1, "Sisa Hutang"}, {20, ":"}, {22, "-100,000"}}),
                                      at({{1, "Operator"}, {20, ":"}, {22, "Kasir"}}),
                                      rule,
                                      "Terima Kasih Atas Pembayaran Anda !", "", "", "", "", ""}));
    // Both flags start false, so a text that is never printed fails the test just as one printed
    // without bold does.
    bool boldHeader = false, boldTunai = false;
    for (const auto& item : p.surface->items()) {
        EXPECT_EQ(item.font.family(), "Arial");
        if (item.text == "TOKO MAJU")
            boldHeader = item.font.bold();
        if (item.text == "1,600,000")
            boldTunai = item.font.bold();
    }
    EXPECT_TRUE(boldHeader);
    EXPECT_TRUE(boldTunai);
}

TEST(PayablePaymentNote, TakesTheChosenFontSizeOrSeven) {
    // "24" and "9" are taken as they are. "abc" holds no number and "0" is no usable size, so both
    // fall back to 7.
    for (const auto& [box, size] : {std::pair{"24", 24.0}, {"9", 9.0}, {"abc", 7.0}, {"0", 7.0}}) {
        PayablePaymentNote n = note();
        n.fontSize = box;
        RecordedPrinter p;
        ASSERT_TRUE(printPayablePaymentNote(*p.printer, n));
        for (const auto& item : p.surface->items())
            ASSERT_EQ(item.font.pointSizeF(), size) << box;
    }
}

// A full page has 13 heading lines (0 to 12), 60 rows (13 to 72) and four closing lines from 73
// on. The indexes used below follow from this, so a line added to the heading moves all of them.
TEST(PayablesListPrintout, SixtyRowsAPageWithHeadingAndTotalsOnEach) {
    OpenDebtListSheet s;
    s.header = test::header({"TOKO MAJU", "Jl. Pasar 1", "0812"});
    s.tgl1 = "01 March 2024";
    s.tgl2 = "31 March 2024";
    // With just the code filled in, the other party fields stay empty but their separators are
    // still printed: "SEMUA -  -  - ".
    s.party.kode = "SEMUA";
    s.totals = {"1,000", "200", "800"};
    s.operatorName = "ADM";
    s.printedAt = kPrinted;
    const QString rule = " " + QString(125, '_');
    // 60 rows fill one page exactly and must not open an empty second one; the 61st row has to
    // start page two.
    for (int n : {60, 61}) {
        s.rows = rowsOf(n, 8);
        RecordedPrinter p(200);
        ASSERT_TRUE(printOpenDebtList(*p.printer, DebtKind::Payable, s));
        ASSERT_EQ(p.surface->pageCount(), n == 60 ? 1 : 2) << n;
        const QStringList first = p.lines(0);
        EXPECT_EQ(first.mid(0, 13),
                  QStringList({"", " TOKO MAJU", " Jl. Pasar 1", " 0812", "", " HUTANG KE SUPLIER YANG BELUM LUNAS", "",
                               at({{2, "MULAI TANGGAL"}, {25, "01 March 2024"}}), at({{2, "S/D TANGGAL"}, {25, "31 March 2024"}}),
                               at({{2, "Suplier"}, {25, "SEMUA -  -  - "}}), rule,
                               at({{2, "No."}, {8, "Faktur"}, {34, "Tanggal"}, {50, "Jth.Tempo"}, {65, "Spl.Kode"},
                                   {80, "Spl.Nama"}, {110, "HutangAwal"}, {125, "TelahDibayar"}, {140, "SisaHutang"}}),
                               rule}));
        EXPECT_EQ(first[13], at({{2, " 1"}, {8, "R1C0"}, {34, "R1C1"}, {50, "R1C2"}, {65, "R1C3"}, {80, "R1C4"},
                                 {110, "R1C5"}, {125, "R1C6"}, {140, "R1C7"}}));
        // The totals are the ready-made texts of the sheet, printed as given. The filler starts at
        // column 2 and is 9 + 90 + 5 = 104 characters long, so it ends at column 105, short of the
        // first amount at 110.
        EXPECT_EQ(first.mid(73),
                  QStringList({rule,
                               at({{2, "TOTAL  >>" + QString(90, '-') + ">>>>>"}, {110, "1,000"}, {125, "200"}, {140, "800"}}),
                               rule, " Cetak: 31-03-2024 14:05  Oleh: ADM"}));
        if (n == 61) {
            const QStringList second = p.lines(1);
            EXPECT_EQ(second.mid(0, 13), first.mid(0, 13));
            // Columns count from 1 and the row number carries a leading blank. " 61" at column 2
            // gives two blanks before the digits, and three more lead to column 8, where R61C0
            // starts.
            EXPECT_TRUE(second[13].startsWith("  61   R61C0")) << second[13].toStdString();
            // 13 heading lines, the one row left over and 4 closing lines make 18; the last page
            // is not filled up with blank lines.
            EXPECT_EQ(second.size(), 18);
        }
    }
    // Without rows the call still reports success, but the print job is never begun, so no empty
    // page comes out.
    s.rows.clear();
    RecordedPrinter empty;
    EXPECT_TRUE(printOpenDebtList(*empty.printer, DebtKind::Payable, s));
    EXPECT_FALSE(empty.surface->begun());
}

TEST(PayableReportPrintout, VerdanaSixWithTheTotalsAndPeriodClosingEveryPage) {
    DebtReportSheet s;
    s.header = test::header({"TOKO MAJU", "", "0812"});
    s.title = "Laporan Hutang Lunas";
    s.tgl1 = "01 March 2024";
    s.tgl2 = "31 March 2024";
    s.totals = {"2,002", "1,002", "1,000"};
    s.operatorName = "ADM";
    s.printedAt = kPrinted;
    s.rows = rowsOf(61, 9);
    RecordedPrinter p(200);
    ASSERT_TRUE(printDebtReport(*p.printer, DebtKind::Payable, s));
    ASSERT_EQ(p.surface->pageCount(), 2);
    const QString rule = "    " + QString(149, '_');
    const QStringList first = p.lines(0);
    // Unlike the payment note, the report keeps the place of an empty header line: a blank line
    // stands between the shop name and the phone number. The title is given in mixed case and
    // printed in capitals.
    EXPECT_EQ(first.mid(0, 11), QStringList({"", "", "", "    TOKO MAJU", "", "    0812", "", "    LAPORAN HUTANG LUNAS", rule,
                                             at({{5, "No."}, {15, "Faktur"}, {35, "Tanggal"}, {55, "Tempo"}, {75, "Jth. Tempo"},
                                                 {95, "HutangAwal"}, {110, "TelahDibayar"}, {130, "SisaHutang"},
                                                 {145, "Status"}, {160, "Keterangan"}}),
                                             rule}));
    // The period stands beside the totals at the foot and not in the heading, and one empty line
    // ends the page.
    EXPECT_EQ(first.mid(71), QStringList({rule,
                                          at({{5, "MULAI TANGGAL"}, {30, "01 March 2024"}, {95, "Total Hutang Awal"}, {120, "2,002"}}),
                                          at({{5, "S/D TANGGAL"}, {30, "31 March 2024"}, {95, "Total Telah Dibayar"}, {120, "1,002"}}),
                                          at({{95, "Total Sisa Hutang"}, {120, "1,000"}}), rule,
                                          "    Cetak: 31-03-2024 14:05  Oleh: ADM", ""}));
    EXPECT_TRUE(p.lines(1)[11].startsWith("     61")) << p.lines(1)[11].toStdString();
    for (const auto& item : p.surface->items())
        ASSERT_TRUE(item.font.family() == "Verdana" && item.font.pointSizeF() == 6);
}

// No header is set, so four empty lines come before the title. Party fields without a value keep
// their label and colon.
TEST(PayablePaymentHistoryPrintout, CutsTheNameAndPrintsNoTotals) {
    DebtPaymentHistorySheet s;
    s.title = "History Angsuran Hutang";
    s.tgl1 = "01 March 2024";
    s.tgl2 = "31 March 2024";
    s.party.kode = "SEMUA";
    s.rows = rowsOf(61, 7);
    // The leading blanks show the order of the steps: trimmed first, then cut to 15 characters,
    // the name becomes "Sumber Makmur J". Cutting first would leave "Sumber Makmur".
    s.rows[0][4] = "  Sumber Makmur Jaya Abadi";
    RecordedPrinter p(200);
    ASSERT_TRUE(printDebtPaymentHistory(*p.printer, DebtKind::Payable, s));
    ASSERT_EQ(p.surface->pageCount(), 2);
    const QString rule = "    " + QString(119, '_');
    const QStringList first = p.lines(0);
    EXPECT_EQ(first.mid(0, 13),
              QStringList({"", "", "", "", "    HISTORY ANGSURAN HUTANG",
                           at({{5, "Periode"}, {24, ":"}, {26, "01 March 2024 - 31 March 2024"}}),
                           at({{5, "Kode Suplier"}, {24, ":"}, {26, "SEMUA"}}), at({{5, "Nama Suplier"}, {24, ":"}}),
                           at({{5, "Alamat Suplier"}, {24, ":"}}), at({{5, "Telp. Suplier"}, {24, ":"}}), rule,
                           at({{5, "No."}, {12, "Faktur"}, {52, "Tanggal"}, {70, "FakturHutang"}, {95, "KodeSuplier"},
                               {115, "NamaSuplier"}, {135, "Tunai"}, {147, "Operator"}}),
                           rule}));
    EXPECT_EQ(first[13], at({{5, " 1"}, {12, "R1C0"}, {52, "R1C1"}, {70, "R1C2"}, {95, "R1C3"}, {115, "Sumber Makmur J"},
                             {135, "R1C5"}, {147, "R1C6"}}));
    EXPECT_EQ(first.mid(73), QStringList({rule, ""}));
    // 13 heading lines, one row, then the rule and an empty line: this printout closes a page
    // without totals or a print time.
    EXPECT_EQ(p.lines(1).size(), 13 + 1 + 2);
    for (const auto& item : p.surface->items())
        ASSERT_TRUE(item.font.family() == "Verdana" && item.font.pointSizeF() == 7);
}
