// Every printout of the cash book, the payables, the receivables and the expenses on its paper: printed
// with the widest figures into a real PDF, every word of it lies whole on its page, and the list
// printouts ask for A4 (the cash book's on its side); the notes keep the printer's own paper.
#include "finance/cashbookprints.h"
#include "finance/debtsheets.h"
#include "finance/expenses.h"
#include "finance/payablesprint.h"
#include "finance/receivableprints.h"
#include "print/forms/printtarget.h"
#include "support/pdftext.h"
#include "support/recordedprinter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tk {
namespace {

// The page check compares single words, so this figure has to be one word without spaces. It goes
// in as finished text, commas included, in the cells that take text.
const QString kWide = QStringLiteral("1,250,000,000");
const QString kOperator = QStringLiteral("ADMINISTRATOR");
// A note of several words, so a narrow column may wrap it between them. The expense list below
// asks for "Desember", its last word but one.
const QString kNote = QStringLiteral("Pembayaran listrik, air dan telepon kantor bulan Desember 2026");
// A payable's or receivable's note as the posting writes it.
const QString kLedgerNote = QStringLiteral("Pembelian: PB-2026-12-31-0001");
// A fixed moment instead of the clock, so the printed date and time are the same in each run.
const QDateTime kPrinted(QDate(2026, 12, 31), QTime(9, 30));

HeaderLines shopHeader() { return test::header({"TOKO MAJU JAYA SENTOSA", "Jl. Mawar 1", "Telp 0812"}); }

// One row is enough here, because the test is about width and not about page breaks. Totals and
// row amounts all carry the widest figure.
finance::CashBookSnapshot cashBook() {
    finance::CashBookSnapshot s;
    s.header = shopHeader();
    s.title = "CASH FLOW";
    s.tgl1 = "01 December 2026";
    s.tgl2 = "31 December 2026";
    s.operatorFilter = "SEMUA";
    // Money in and money out are both filled, so the amount is at its widest in either column,
    // whichever of the three kinds of print is made from this snapshot.
    s.rows = {{"KAS-2026-12-31-0001", "31/12/2026", "MASUK", "Penjualan", kWide, kWide, kNote, kOperator}};
    s.pemasukan = s.pengeluaran = s.saldo = kWide;
    s.operatorName = kOperator;
    s.printedAt = kPrinted;
    return s;
}

// One case of the test. The name is both the trace text and the PDF's file name, so it must be
// unique and fit for a file name. The print function runs twice, on two different printers, so it
// must not use up its data.
struct Printout {
    const char* name;
    std::function<bool(ColumnPrinter&)> print;
    QStringList whole;  // words that must stand whole on the page
    std::optional<PaperOrientation> a4;  // none: the printer's own paper
};

// The sheets are locals of this function, so each lambda captures its own copy. A capture by
// reference would dangle once the list is returned.
QVector<Printout> printouts() {
    QVector<Printout> list;
    // Three kinds of print share one snapshot. The capture is written kind = kind because C++17
    // does not let a lambda capture a structured binding by its bare name.
    for (const auto& [name, kind] : {std::pair{"cash flow", finance::CashPrint::Full},
                                     std::pair{"cash in", finance::CashPrint::Income},
                                     std::pair{"cash out", finance::CashPrint::Expense}})
        list << Printout{name, [kind = kind](ColumnPrinter& p) { return finance::printCashBook(p, cashBook(), kind); },
                         {"Operator", kOperator, kWide}, PaperOrientation::Landscape};

    // The row's own number is the short PB-2026-0001. The longer PB-2026-12-31-0001 stands only in
    // the note, so finding that word whole shows that the note column did not break it.
    const finance::DebtReportSheet payables{shopHeader(), "LAPORAN HUTANG", "01 December 2026", "31 December 2026",
                                            {{"PB-2026-0001", "31/12/2026", "30", "30/01/2027", kWide, kWide, kWide,
                                              "BELUM LUNAS", kLedgerNote}},
                                            {kWide, kWide, kWide}, kOperator, kPrinted};
    // "Keterangan" is in none of the sheet's data, so the printing itself has to supply it.
    list << Printout{"payables report",
                     [payables](ColumnPrinter& p) { return finance::printDebtReport(p, finance::DebtKind::Payable, payables); },
                     {"Keterangan", kWide, "PB-2026-12-31-0001"}, PaperOrientation::Portrait};
    const finance::DebtPaymentHistorySheet debts{shopHeader(), "HISTORY ANGSURAN HUTANG", "01 December 2026", "31 December 2026",
                                                 {"SUP0001", "PT SUMBER MAKMUR", "Jl. Raya 1", "0812"},
                                                 {{"BH-PB-2026-0001-1", "31/12/2026", "PB-2026-0001", "SUP0001", "PT SUMBER MAKMUR",
                                                   kWide, kOperator}}};
    list << Printout{"payable payment history",
                     [debts](ColumnPrinter& p) { return finance::printDebtPaymentHistory(p, finance::DebtKind::Payable, debts); },
                     {"Operator", kOperator, kWide}, PaperOrientation::Portrait};
    const finance::DebtReportSheet receivables{shopHeader(), "LAPORAN PIUTANG", "01 December 2026", "31 December 2026",
                                               {{"F-2026-0001", "31/12/2026", "30", "30/01/2027", kWide, kWide, kWide,
                                                 "BELUM LUNAS", kLedgerNote}},
                                               {kWide, kWide, kWide}, kOperator, kPrinted};
    list << Printout{"receivables report",
                     [receivables](ColumnPrinter& p) { return finance::printDebtReport(p, finance::DebtKind::Receivable, receivables); },
                     {"Keterangan", kWide, "PB-2026-12-31-0001"}, PaperOrientation::Portrait};
    // Only the party's code and name are set. Its other fields keep their defaults, so this
    // history is printed without the address and phone that the payable one has.
    finance::DebtPaymentHistorySheet history;
    history.header = shopHeader();
    history.title = "HISTORY ANGSURAN PIUTANG";
    history.tgl1 = "01 December 2026";
    history.tgl2 = "31 December 2026";
    history.party.kode = "PLG0001";
    history.party.nama = "BUDI SANTOSO";
    history.rows = {{"BP-F-2026-0001-1", "31/12/2026", "F-2026-0001", "PLG0001", "BUDI SANTOSO", kWide, kOperator}};
    list << Printout{"receivable payment history",
                     [history](ColumnPrinter& p) { return finance::printDebtPaymentHistory(p, finance::DebtKind::Receivable, history); },
                     {"Operator", kOperator, kWide}, PaperOrientation::Portrait};
    finance::ExpenseListSnapshot expenses{shopHeader(), "DAFTAR BIAYA", "01 December 2026", "31 December 2026", "SEMUA",
                                          {{"BY-2026-0001", "31/12/2026", "BIAYA", "Listrik", "", kWide, kNote, kOperator}},
                                          kWide, kOperator, kPrinted};
    list << Printout{"expense list", [expenses](ColumnPrinter& p) { return finance::printExpenseList(p, expenses); },
                     {kWide, "Desember"}, PaperOrientation::Portrait};

    // The open payables and receivables lists, the notes of one payment and the receipts keep the
    // printer's own paper.
    const finance::OpenDebtListSheet open{shopHeader(), "01 December 2026", "31 December 2026",
                                          {"SUP0001", "PT SUMBER MAKMUR", "Jl. Raya 1", "0812"},
                                          {{"PB-2026-12-31-0001", "31-12-2026", "30-01-2027", "SUP0001", "PT SUMBER MAKMUR",
                                            kWide, kWide, kWide}},
                                          {kWide, kWide, kWide}, kOperator, kPrinted};
    list << Printout{"open payables",
                     [open](ColumnPrinter& p) { return finance::printOpenDebtList(p, finance::DebtKind::Payable, open); },
                     {kWide, kOperator}, std::nullopt};
    // The same sheet type as above, but with ten cells in a row instead of eight: the days of
    // credit and the status are added. The cells must therefore agree with the DebtKind given to
    // the print function.
    const finance::OpenDebtListSheet due{shopHeader(), "01 December 2026", "31 December 2026",
                                         {"PLG0001", "BUDI SANTOSO", "Jl. Mawar 1", "0812"},
                                         {{"F-2026-12-31-0001", "31-12-2026", "30", "30-01-2027", "PLG0001", "BUDI SANTOSO",
                                           kWide, kWide, kWide, "BELUM LUNAS"}},
                                         {kWide, kWide, kWide}, kOperator, kPrinted};
    list << Printout{"open receivables",
                     [due](ColumnPrinter& p) { return finance::printOpenDebtList(p, finance::DebtKind::Receivable, due); },
                     {kWide, kOperator}, std::nullopt};
    // The amounts are numbers here, not formatted text as in the lists. The printout is only asked
    // to show the operator whole.
    finance::PayablePaymentNote debtNote{shopHeader(), "BH-PB-2026-0001-1", QDate(2026, 12, 31), "PB-2026-0001", "SUP0001",
                                      "PT SUMBER MAKMUR", 1250000000, 0, 1250000000, 0, "7", kOperator};
    list << Printout{"debt payment note", [debtNote](ColumnPrinter& p) { return finance::printPayablePaymentNote(p, debtNote); },
                     {kOperator}, std::nullopt};
    finance::ReceivablePaymentNote paymentNote;
    paymentNote.header = shopHeader();
    paymentNote.nomor = "BP-F-2026-0001-1";
    paymentNote.tanggal = QDate(2026, 12, 31);
    paymentNote.faktur = "F-2026-0001";
    paymentNote.pelangganKode = "PLG0001";
    paymentNote.pelangganNama = "BUDI SANTOSO";
    // This note takes its amounts as plain digits in text, without commas. The first debt and the
    // cash are equal, the other two are zero.
    paymentNote.piutangAwal = paymentNote.tunai = "1250000000";
    paymentNote.piutangDibayar = paymentNote.piutangBaru = "0";
    paymentNote.operatorName = kOperator;
    // The name holds a space and words are compared one at a time, so only its first word is asked
    // for.
    list << Printout{"receivable payment note",
                     [paymentNote](ColumnPrinter& p) { return finance::printReceivablePaymentNote(p, paymentNote); },
                     {"BUDI"}, std::nullopt};
    finance::CashReceiptSnapshot receipt;
    receipt.header = shopHeader();
    receipt.tanggal = QDate(2026, 12, 31);
    receipt.faktur = "KAS-2026-12-31-0001";
    receipt.jenis = "MASUK";
    receipt.kategori = "Penjualan";
    // 300 wide letters without a space give a line break nowhere to fall. If the text ran past the
    // edge, the check for words off the page would report it.
    receipt.keterangan = QString(300, u'W');
    receipt.pemasukan = "1250000000";
    receipt.operatorName = kOperator;
    receipt.printedAt = kPrinted;
    list << Printout{"cash receipt", [receipt](ColumnPrinter& p) { return finance::printCashReceipt(p, receipt); },
                     {kOperator}, std::nullopt};
    // The expense receipt takes the same snapshot type as the cash receipt, so one filled receipt
    // serves both, each lambda with its own copy.
    list << Printout{"expense receipt", [receipt](ColumnPrinter& p) { return finance::printExpenseReceipt(p, receipt); },
                     {kOperator}, std::nullopt};
    return list;
}

// Each printout is made twice: on a recording printer, which tells what paper was asked for, and
// into a PDF, which tells where the words came to lie.
TEST(FinancePaper, EveryPrintoutLiesWhollyOnItsPaperAndTheListsAskForA4) {
    QTemporaryDir dir;
    for (const Printout& printout : printouts()) {
        SCOPED_TRACE(printout.name);
        // A new recorder for each printout, so an A4 request made by one cannot be counted for the
        // next.
        test::RecordedPrinter recorded;
        ASSERT_TRUE(printout.print(*recorded.printer));
        // This works both ways: a list that does not ask for A4 fails, and so does a note that
        // does.
        EXPECT_EQ(recorded.surface->a4Requested(), printout.a4.has_value());
        if (printout.a4) {
            EXPECT_EQ(recorded.surface->a4Orientation(), *printout.a4);
        }

        const QString path = dir.filePath(QString::fromLatin1(printout.name) + ".pdf");
        auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Cetak", path);
        ASSERT_TRUE(printout.print(*pdf));
        const QList<test::PdfPage> pages = test::pdfPageBoxes(path);
        ASSERT_FALSE(pages.isEmpty());
        // An empty optional is unequal to any orientation, so printouts on the printer's own paper
        // skip this without a separate test.
        if (printout.a4 == PaperOrientation::Landscape) {
            EXPECT_GT(pages[0].width, pages[0].height);
        }
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // the words that lie off the page.
        EXPECT_EQ(test::pdfWordsOffThePage(path), QStringList());
        // The words of all pages are pooled, so an expected word may stand on any page. It must
        // match one entry exactly: a figure broken into "1,250," and "000,000" would be two
        // entries and would not be found.
        QStringList words;
        for (const test::PdfPage& page : pages)
            for (const test::PdfPage::Word& w : page.words)
                words << w.text;
        for (const QString& word : printout.whole)
            EXPECT_TRUE(words.contains(word)) << word.toStdString() << " is not whole on the page: "
                                              << words.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace tk
