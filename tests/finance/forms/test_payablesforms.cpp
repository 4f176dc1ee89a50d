// The payables windows on real widgets and both engines: the list with its red rows, totals and
// buttons for every operator, a payment from the list to its locked dialog, the right it needs, the
// reports opened as the report menu opens them, and the payment note printed into a real PDF.
#include "finance/forms/ddhutang.h"
#include "finance/forms/ddhutangbayar.h"
#include "finance/forms/eelaporanbayarhutang.h"
#include "finance/forms/eelaporanhutang.h"
#include "finance/forms/payablesforms.h"
#include "finance/payablepayment.h"
#include "finance/payablesprint.h"
#include "print/forms/printtarget.h"
#include "masters/forms/mastersformsfixture.h"
#include "support/pdftext.h"
#include "support/recordedprints.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "users/rights.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tk;
using tk::test::seedRow;

namespace {

// Gives a day as text at midnight, the form the seeded rows keep in Tanggal and JatuhTempo: 20
// March 2024 becomes "2024-03-20 00:00:00".
QString iso(const QDate& d) { return d.toString("yyyy-MM-dd") + " 00:00:00"; }

// Every test on this fixture starts from the same three open payables of 2.5 each, owed to SUP01,
// whose stored balance of 7.5 is their sum. The tests lean on these figures for row counts, totals
// and what is left after a payment, so a change to the seed changes the expected values
// throughout.
class PayablesForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override { registerPayablesForms(); }
    void SetUp() override {
        MastersFormsTest::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so it has to be
        // asked for here. Without this stop the seeding below would go on through a null db.
        if (HasFatalFailure() || !db)
            return;
        seedRow(*db, "MASTERSUPLIER", {{"Kode", "SUP01"}, {"Nama", "Sumber"}, {"SaldoHutang", "7.5"}});
        const QDate today = QDate::currentDate();
        // The tests pick these by list row, F1 as row 0 and F2 as row 1, so the order matters. The
        // due dates are counted from today, which keeps one row on the limit, one before it and
        // one past it whatever day the tests run.
        payable("F1", today.addDays(-20), today, "2.5");              // due today
        payable("F2", today.addDays(-20), today.addDays(1), "2.5");   // due tomorrow
        payable("F3", today.addDays(-20), today.addDays(-1), "2.5");  // overdue
    }
    // Initial and remaining amount start equal, and HutangDibayar is left out on purpose: a
    // payable never paid shows an empty paid box in the dialog, not "0".
    void payable(const QString& faktur, const QDate& day, const QDate& due, const QString& amount) {
        seedRow(*db, "Hutang", {{"Faktur", faktur}, {"Tanggal", iso(day)}, {"JatuhTempo", iso(due)}, {"SuplierKode", "SUP01"},
                                {"SuplierNama", "Sumber"}, {"HutangAwal", amount}, {"Hutang", amount}, {"Status", "Belum lunas"}});
    }
    // Opens the list by its registered name, as the program does, and lets pending events run
    // before a test reads rows. The result is null if the registry gives no DdHutang.
    DdHutang* openList() {
        auto* list = qobject_cast<DdHutang*>(forms.focus("DdHutang"));
        QApplication::processEvents();
        return list;
    }
};
TK_BOTH_ENGINES(PayablesForms);

}  // namespace

TEST_P(PayablesForms, TheListShowsWhatIsDueInRedWithExactTotalsAndEveryButton) {
    // The operator has only the general right "hutang". The buttons must be visible all the same,
    // since the list does not hide them by right.
    seedRow(*db, "MASTERUSER", {{"Nama", "kasir"}, {"hutang", "True"}});
    OperatorAktif = "kasir";  // holds none of hutangA to hutangC
    DdHutang* list = openList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->LV1->count(), 3);
    // The limit takes in the day itself: F1, due today, is red like the overdue F3, while F2, due
    // tomorrow, stays black.
    EXPECT_EQ(list->rowColour(0), QColor(255, 0, 0));
    EXPECT_EQ(list->rowColour(1), QColor(Qt::black));
    EXPECT_EQ(list->rowColour(2), QColor(255, 0, 0));
    // Rounding each 2.5 before adding would give 6 or 9, so "8" shows that the exact amounts are
    // summed first.
    EXPECT_EQ(list->TxtTotalHutangAwal->text(), "8");  // 7.5, rounded once
    EXPECT_EQ(list->TxtTotalHutang->text(), "8");
    EXPECT_EQ(list->TxtTotalHutangDibayar->text(), "0");
    // The period starts 360 days back by default, so the payables dated 20 days ago fall inside it
    // without any date being set.
    EXPECT_EQ(list->TxtTanggal1->date(), QDate::currentDate().addDays(-360));
    for (QPushButton* b : {list->CmdBayar, list->CmdDaftarBayar, list->CmdCetak, list->CmdKeluar})
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();

    // Changing the code text is enough to look up the name and refill the list; no button is
    // pressed. "SUP01" keeps all three rows, and the unknown "SUP9" leaves none and brings the
    // total to 0.
    list->TxtSuplierKode->setEditText("SUP01");
    EXPECT_EQ(list->TxtSuplierNama->text(), "Sumber");
    EXPECT_EQ(list->LV1->count(), 3);
    list->TxtSuplierKode->setEditText("SUP9");
    EXPECT_EQ(list->LV1->count(), 0);
    EXPECT_EQ(list->TxtTotalHutang->text(), "0");
    // With no row to pay, the button answers with a message. The text is compared exactly,
    // trailing spaces included.
    list->CmdBayar->click();
    EXPECT_EQ(script->last().text, "Daftar Hutang Kosong !     ");

    // An empty search lists every open payable of the period whatever the supplier box says, and keeps
    // the totals of the last fill.
    list->TxtCari->setText("");
    list->LakukanPencarian();
    EXPECT_EQ(list->LV1->count(), 3);
    EXPECT_EQ(list->TxtTotalHutang->text(), "0");
}

TEST_P(PayablesForms, APaymentFromTheListLocksTheDialogAndRefreshesTheList) {
    DdHutang* list = openList();
    ASSERT_EQ(list->LV1->count(), 3);
    list->LV1->setCurrentRow(0);
    list->CmdBayar->click();
    // The click returns nothing, so the dialog it opened is fetched from the registry by name.
    auto* pay = qobject_cast<DdHutangBayar*>(FormRegistry::instance().loaded("DdHutangBayar"));
    ASSERT_TRUE(pay);
    // The number is built from "BH", the invoice and the day, so on 20 March 2024 it starts
    // "BH-F1-200324-". Only this start is compared, because the test does not control what
    // follows.
    EXPECT_TRUE(pay->TxtFakturCicilan->text().startsWith("BH-F1-" + QDate::currentDate().toString("ddMMyy") + "-"));
    EXPECT_EQ(pay->TxtHutangDibayar->text(), "");
    // Saving with the cash box still empty is refused, and the dialog stays usable for the entries
    // below.
    pay->CmdSimpan->click();
    EXPECT_EQ(script->last().text, QString::fromLatin1(finance::kCashRequired));
    pay->TxtTunai->setText("1,500,000");  // the comma ends the number
    EXPECT_EQ(pay->LblTunai->text(), "1");
    // The label shows the cash rounded, but the new remainder keeps its fraction: 2.5 less 1 is
    // 1.5.
    EXPECT_EQ(pay->TxtHutangBaru->text(), "1.5");
    // Reading stops at the first character that is not part of the number, so this counts as 2.5.
    // The label shows "2", half to even, while the remainder is worked out from the full 2.5 and
    // reaches 0.
    pay->TxtTunai->setText("2.5abc");
    EXPECT_EQ(pay->LblTunai->text(), "2");
    EXPECT_EQ(pay->TxtHutangBaru->text(), "0");
    pay->CmdSimpan->click();
    EXPECT_TRUE(pay->saved());
    // Once saved, neither the cash nor the save button can be used, so the same dialog cannot post
    // a second payment. Printing the note is open from here on.
    EXPECT_FALSE(pay->CmdSimpan->isEnabled());
    EXPECT_FALSE(pay->TxtTunai->isEnabled());
    EXPECT_TRUE(pay->CmdCetak->isEnabled());
    EXPECT_EQ(pay->CmdKeluar->text(), "Selesai");
    // The dialog has not been closed yet, so this refresh comes from the save itself and not from
    // closing.
    EXPECT_EQ(list->LV1->count(), 2) << "the settled payable leaves the list";
    EXPECT_EQ(db->scalar("SELECT \"Status\" FROM \"Hutang\" WHERE \"Faktur\" = 'F1'").toString(), "Lunas");
    // The supplier's balance falls with the payable: 7.5 less 2.5.
    EXPECT_EQ(db->scalar("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\"").toString(), "5");
}

// The dialog shows a payable's amounts as stored: an initial or remaining amount of empty text or none
// as 0, a paid amount of empty text as 0 and one never stored as an empty box.
TEST_P(PayablesForms, ThePaymentDialogShowsAnAmountNotStoredAsZeroAndAPaidAmountNeverStoredEmpty) {
    const QDate today = QDate::currentDate();
    // F4 stores empty text in all three amounts, while F5 below leaves the columns out. The two
    // differ in the dialog only in the paid amount.
    seedRow(*db, "Hutang", {{"Faktur", "F4"}, {"Tanggal", iso(today)}, {"SuplierKode", "SUP01"}, {"SuplierNama", "Sumber"},
                            {"HutangAwal", ""}, {"HutangDibayar", ""}, {"Hutang", ""}, {"Status", "Belum lunas"}});
    seedRow(*db, "Hutang", {{"Faktur", "F5"}, {"Tanggal", iso(today)}, {"SuplierKode", "SUP01"}, {"SuplierNama", "Sumber"},
                            {"Status", "Belum lunas"}});
    const struct {
        const char* faktur;
        QStringList shown;  // Hutang awal, Telah terbayar, Sisa Hutang
    } cases[] = {{"F4", {"0", "0", "0"}}, {"F5", {"0", "", "0"}}};
    for (const auto& c : cases) {
        DdHutang* list = openList();
        ASSERT_TRUE(list);
        // The row is searched by the invoice number in column 1, so the test does not depend on
        // where F4 and F5 sort among the fixture's rows. If nothing matches, -1 stops the test
        // before a row is chosen.
        int row = -1;
        for (int r = 0; r < list->LV1->count(); ++r)
            if (list->LV1->text(r, 1) == c.faktur)
                row = r;
        ASSERT_GE(row, 0) << c.faktur;
        list->LV1->setCurrentRow(row);
        list->CmdBayar->click();
        auto* pay = qobject_cast<DdHutangBayar*>(FormRegistry::instance().loaded("DdHutangBayar"));
        ASSERT_TRUE(pay);
        EXPECT_EQ(pay->TxtFaktur->text(), c.faktur);
        EXPECT_EQ((QStringList{pay->TxtHutangAwal->text(), pay->TxtHutangDibayar->text(), pay->TxtHutang->text()}), c.shown)
            << c.faktur;
        // The dialog is closed and its events are run before the next round, so that the F5 round
        // does not read the boxes left from F4.
        pay->close();
        QApplication::processEvents();
    }
}

// An older file may keep one invoice number for the payables of two suppliers: the dialog opens, and
// the payment lowers, the payable of the row chosen.
TEST_P(PayablesForms, APaymentTakesThePayableOfTheSupplierChosenWhenTwoShareANumber) {
    // The balance of 7 equals this supplier's one payable, so paying it in full must bring the
    // balance to exactly 0.
    seedRow(*db, "MASTERSUPLIER", {{"Kode", "SUP02"}, {"Nama", "Sumber Baru"}, {"SaldoHutang", "7"}});
    const QDate today = QDate::currentDate();
    payable("F9", today.addDays(-5), today.addDays(5), "5");
    seedRow(*db, "Hutang", {{"Faktur", "F9"}, {"Tanggal", iso(today.addDays(-4))}, {"JatuhTempo", iso(today.addDays(6))},
                            {"SuplierKode", "SUP02"}, {"SuplierNama", "Sumber Baru"}, {"HutangAwal", "7"}, {"Hutang", "7"},
                            {"Status", "Belum lunas"}});
    DdHutang* list = openList();
    ASSERT_EQ(list->LV1->count(), 5);
    // The invoice number cannot tell the two F9 rows apart, so the supplier code in rows() is
    // used. The index found there is then used as a list row, which needs rows() and LV1 to keep
    // the same order.
    int chosen = -1;
    for (int i = 0; i < list->rows().size(); ++i)
        if (list->rows()[i].partyKode == "SUP02")
            chosen = i;
    ASSERT_GE(chosen, 0);
    list->LV1->setCurrentRow(chosen);
    list->CmdBayar->click();
    auto* pay = qobject_cast<DdHutangBayar*>(FormRegistry::instance().loaded("DdHutangBayar"));
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->TxtFaktur->text(), "F9");
    EXPECT_EQ(pay->TxtSuplierKode->text(), "SUP02");
    EXPECT_EQ(pay->TxtSuplierNama->text(), "Sumber Baru");
    EXPECT_EQ(pay->TxtHutang->text(), "7");
    pay->TxtTunai->setText("7");
    pay->CmdSimpan->click();
    ASSERT_TRUE(pay->saved()) << script->last().text.toStdString();
    // Amount and status are joined into one value, so a single query checks both, here "0|Lunas".
    EXPECT_EQ(db->scalar("SELECT \"Hutang\" || '|' || \"Status\" FROM \"Hutang\" WHERE \"Faktur\" = 'F9' AND \"SuplierKode\" = 'SUP02'")
                  .toString(),
              "0|Lunas");
    // SUP01's payable of the same number must be untouched; an update by invoice number alone
    // would have changed it too.
    EXPECT_EQ(db->scalar("SELECT \"Hutang\" || '|' || \"Status\" FROM \"Hutang\" WHERE \"Faktur\" = 'F9' AND \"SuplierKode\" = 'SUP01'")
                  .toString(),
              "5|Belum lunas");
    EXPECT_EQ(db->scalar("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\" WHERE \"Kode\" = 'SUP02'").toString(), "0");
    EXPECT_EQ(db->scalar("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\" WHERE \"Kode\" = 'SUP01'").toString(), "7.5");
}

TEST_P(PayablesForms, SavingAPaymentNeedsThePayablesRight) {
    // This operator holds "hutangA" but not "hutang". That does not stop the list or the dialog
    // from opening; the refusal comes only on saving.
    seedRow(*db, "MASTERUSER", {{"Nama", "tamu"}, {"hutangA", "True"}});
    OperatorAktif = "tamu";
    DdHutang* list = openList();
    list->CmdBayar->click();
    auto* pay = qobject_cast<DdHutangBayar*>(FormRegistry::instance().loaded("DdHutangBayar"));
    ASSERT_TRUE(pay);
    // A valid amount is typed so that the refusal can only be about the right and not about
    // missing cash.
    pay->TxtTunai->setText("1");
    pay->CmdSimpan->click();
    EXPECT_FALSE(pay->saved());
    EXPECT_EQ(script->last().text, QString::fromLatin1(kRightRefused));
    EXPECT_EQ(tk::test::rowCount(*db, "BayarHutang"), 0);
}

TEST_P(PayablesForms, TheReportMenuOpensThePayablesReportLockedToAStatus) {
    // One payable of the three becomes paid, which gives each status its own row count: 3 for all,
    // 1 paid, 2 unpaid.
    db->exec("UPDATE \"Hutang\" SET \"Status\" = 'Lunas' WHERE \"Faktur\" = 'F2'");
    const struct {
        const char* status;
        int rows;
        bool enabled;
        const char* title;
    } cases[] = {{"SEMUA", 3, true, "LAPORAN HUTANG"}, {"LUNAS", 1, false, "LAPORAN HUTANG LUNAS"},
                 {"BELUM LUNAS", 2, false, "LAPORAN HUTANG BELUM LUNAS"}};
    for (const auto& c : cases) {
        EeLaporanHutang* report = EeLaporanHutang::openFor(c.status);
        ASSERT_TRUE(report);
        QApplication::processEvents();
        EXPECT_EQ(report->LV1->count(), c.rows) << c.status;
        // The status box can be changed only when the report is opened for "SEMUA"; a report
        // opened for one status stays on it.
        EXPECT_EQ(report->TxtLunasBelumLunas->isEnabled(), c.enabled) << c.status;
        EXPECT_EQ(report->TxtHeader->text(), c.title) << c.status;
    }
    auto* payments = qobject_cast<EeLaporanBayarHutang*>(FormRegistry::instance().focus("EeLaporanBayarHutang"));
    ASSERT_TRUE(payments);
    EXPECT_EQ(payments->TxtSuplierKode->currentText(), "");
    // Before a supplier is chosen the total is blank, not "0".
    EXPECT_EQ(payments->TxtTotalTunai->text(), "");
}

TEST_P(PayablesForms, TheListAndTheNotePrintWhatTheWindowsShow) {
    const test::RecordedPrints prints;
    // A reference, so the same name shows one document after the list is printed and two after the
    // note.
    const auto& printed = prints.all();
    OperatorAktif.clear();
    DdHutang* list = openList();
    list->CmdCetak->click();
    ASSERT_EQ(printed.size(), 1u);
    const QStringList lines = printed[0]->lines(0);
    const QDate today = QDate::currentDate();
    const auto day = [](const QDate& d) { return d.toString("dd-MM-yyyy"); };
    // Without a 'Header' row the heading is two lines shorter.
    ASSERT_GE(lines.size(), 16);
    // Nothing is expected at column 125, the paid amount, because F1 has none stored, though the
    // total line prints 0 there.
    EXPECT_EQ(lines[11], test::at({{2, " 1"}, {8, "F1"}, {34, day(today.addDays(-20))}, {50, day(today)}, {65, "SUP01"},
                                   {80, "Sumber"}, {110, "2"}, {140, "2"}}));  // 2.5 shown whole, half to even
    // The totals are those of the window, 7.5 shown as 8, and not the sum of the printed 2s, which
    // would be 6.
    EXPECT_EQ(lines[15], test::at({{2, "TOTAL  >>" + QString(90, '-') + ">>>>>"}, {110, "8"}, {125, "0"}, {140, "8"}}));

    list->LV1->setCurrentRow(1);
    list->CmdBayar->click();
    auto* pay = qobject_cast<DdHutangBayar*>(FormRegistry::instance().loaded("DdHutangBayar"));
    ASSERT_TRUE(pay);
    pay->TxtTunai->setText("1");
    pay->CmdSimpan->click();
    ASSERT_TRUE(pay->saved());
    // The size is chosen after saving and before printing, and must reach the printed text, as the
    // last check here shows.
    pay->TxtUkuranFont->setCurrentText("12");
    pay->CmdCetak->click();
    ASSERT_EQ(printed.size(), 2u);
    const QStringList note = printed[1]->lines(0);
    EXPECT_TRUE(note.contains(test::at({{1, "Faktur Hutang"}, {20, ":"}, {22, "F2"}})));
    // This is what was paid before the present payment, so it is 0 although 1 has just been saved.
    EXPECT_TRUE(note.contains(test::at({{1, "Telah Dibayar"}, {20, ":"}, {22, "0"}})));
    EXPECT_TRUE(note.contains(test::at({{1, "Tunai"}, {18, ":"}, {20, "1"}})));
    EXPECT_TRUE(note.contains(test::at({{1, "Sisa Hutang"}, {20, ":"}, {22, "2"}})));  // 1.5 shown whole
    EXPECT_EQ(printed[1]->items().first().font.pointSizeF(), 12);
}

TEST(PayablePaymentNotePdf, PrintsIntoARealPdf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nota.pdf");
    finance::PayablePaymentNote n;
    n.header = test::header({"TOKO MAJU", "Jl. Pasar 1", "0812"});
    n.number = "BH-F1-200324-1407";
    n.tanggal = QDate(2024, 3, 20);
    n.fakturHutang = "F1";
    n.suplierKode = "SUP01";
    n.suplierNama = "Sumber";
    n.awal = 5000;
    n.tunai = 1500;
    n.sisa = 3500;
    n.fontSize = "9";
    n.operatorName = "Kasir";
    // The same note is printed to a recorder first, and its lines serve as the expected text of
    // the PDF.
    test::RecordedPrinter recorded;
    ASSERT_TRUE(finance::printPayablePaymentNote(*recorded.printer, n));
    {
        // The inner block ends the life of the PDF target before the file is read back, so that
        // the document is finished by then.
        auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Bayar Hutang", path);
        ASSERT_TRUE(finance::printPayablePaymentNote(*pdf, n));
    }
    const QStringList pages = test::pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(test::simplifiedLines(test::pdfLines(pages[0])), test::simplifiedLines(recorded.lines()));
}

TEST_P(PayablesForms, APayablePaidElsewhereWhileTheDialogIsOpenIsShownAgainAndNotPaidTwice) {
    DdHutang* list = openList();
    list->LV1->setCurrentRow(0);
    list->CmdBayar->click();
    auto* pay = qobject_cast<DdHutangBayar*>(FormRegistry::instance().loaded("DdHutangBayar"));
    ASSERT_TRUE(pay);
    // The amount on screen is what the save is later held against, so the test makes sure the
    // dialog opened on 2.5.
    ASSERT_EQ(pay->TxtHutang->text(), "2.5");
    // Another workstation pays 1 of it meanwhile.
    ASSERT_FALSE(finance::payDebt(*db, finance::DebtKind::Payable, {.number = "BH-F1-LAIN", .tanggal = QDate::currentDate(),
                                                                    .faktur = "F1", .partyKode = "SUP01", .partyNama = "Sumber",
                                                                    .tunai = "1", .operatorName = "lain"}).refusal);
    // This would settle the 2.5 still on screen, but it is 1 more than the 1.5 now stored.
    pay->TxtTunai->setText("2.5");
    pay->CmdSimpan->click();
    // The save finds that the stored remainder no longer matches the one shown, posts nothing and
    // loads the current amounts. The typed cash stays, so the new remainder becomes 1.5 less 2.5,
    // which is -1.
    EXPECT_FALSE(pay->saved());
    EXPECT_EQ(script->last().text, finance::payableChangedText(1.5));
    EXPECT_EQ(pay->TxtHutang->text(), "1.5");
    EXPECT_EQ(pay->TxtHutangDibayar->text(), "1");
    EXPECT_EQ(pay->TxtHutangBaru->text(), "-1");
    EXPECT_EQ(db->scalar("SELECT \"Hutang\" FROM \"Hutang\" WHERE \"Faktur\" = 'F1'").toString(), "1.5");
    EXPECT_EQ(tk::test::rowCount(*db, "BayarHutang"), 1);
    // Saved again on the amount shown now, the overpayment the clerk typed is posted.
    pay->CmdSimpan->click();
    EXPECT_TRUE(pay->saved());
    // An overpayment is kept as a negative remainder and not cut off at 0.
    EXPECT_EQ(db->scalar("SELECT \"Hutang\" FROM \"Hutang\" WHERE \"Faktur\" = 'F1'").toString(), "-1");
    EXPECT_EQ(tk::test::rowCount(*db, "BayarHutang"), 2);
}

TEST_P(PayablesForms, ACashAmountNoFigureCanHoldIsRefused) {
    DdHutang* list = openList();
    list->LV1->setCurrentRow(0);
    list->CmdBayar->click();
    auto* pay = qobject_cast<DdHutangBayar*>(FormRegistry::instance().loaded("DdHutangBayar"));
    ASSERT_TRUE(pay);
    for (const char* typed : {"1e306", "1e15", "-1e306"}) {
        pay->TxtTunai->setText(typed);
        pay->CmdSimpan->click();
        EXPECT_FALSE(pay->saved()) << typed;
        // The expected text is built with 1e306 for "1e15" too, so the message does not depend on
        // the amount typed. A negative amount counts as no cash and gets the other message,
        // however large it is.
        EXPECT_EQ(script->last().text,
                  QString(typed).startsWith('-') ? QString::fromLatin1(finance::kCashRequired) : figureProblem({{"Tunai", 1e306}}))
            << typed;
    }
    EXPECT_EQ(tk::test::rowCount(*db, "BayarHutang"), 0);
    EXPECT_EQ(db->scalar("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\"").toString(), "7.5");
}

// The debt payment refills the list when it closes by Escape too: a payable paid at another
// workstation while the dialog stood open leaves the list once the dialog is gone.
TEST_P(PayablesForms, EscapeFromThePaymentDialogRefillsTheList) {
    DdHutang* list = openList();
    ASSERT_EQ(list->LV1->count(), 3);
    list->LV1->setCurrentRow(0);
    list->CmdBayar->click();
    // The dialog may be deleted when it closes. A QPointer turns null then, where a plain pointer
    // would dangle in the check after Escape.
    QPointer<DdHutangBayar> pay = qobject_cast<DdHutangBayar*>(FormRegistry::instance().loaded("DdHutangBayar"));
    ASSERT_TRUE(pay && pay->isVisible());
    // F2 is settled straight in the database, so the open list cannot know of it until it is
    // filled again.
    db->exec("UPDATE \"Hutang\" SET \"Hutang\" = '0', \"Status\" = 'Lunas' WHERE \"Faktur\" = 'F2'");
    // The key goes to the cash box, where the clerk would be typing, so Escape has to work from
    // inside the edit.
    QTest::keyClick(pay->TxtTunai, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!pay || !pay->isVisible());
    EXPECT_EQ(list->LV1->count(), 2);
    // F1 and F3 remain, 2.5 each, so the totals are refilled along with the rows.
    EXPECT_EQ(list->TxtTotalHutang->text(), "5");
}

// The payment history opens with an empty supplier box, and the first Down gives "SEMUA".
TEST_P(PayablesForms, DownInThePaymentHistorysEmptySupplierBoxChoosesSemua) {
    auto* payments = qobject_cast<EeLaporanBayarHutang*>(FormRegistry::instance().focus("EeLaporanBayarHutang"));
    ASSERT_TRUE(payments);
    QApplication::processEvents();
    // The empty start must hold first: from an entry already chosen, Down would move on to another
    // and say nothing about the first press.
    ASSERT_EQ(payments->TxtSuplierKode->currentText(), "");
    EXPECT_EQ(afterDown(payments->TxtSuplierKode), "SEMUA");
}
