// The bill payment window through its widgets: the customer's unpaid bills, the change, the refusals,
// the one write of a payment, the lock after it, and the payment note.
#include "billingformsfixture.h"

#include "ui/formregistry.h"
#include "users/rights.h"
#include "water/forms/cctagihanbayar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace tk;
using tk::test::BillingFormsTest;

namespace {

// Drives the payment dialog by typing, clicking and pressing keys, then checks the widgets, the
// recorded messages, the stored bill rows and the captured printouts. SetUp seeds two customers,
// of whom 0012 has three unpaid bills and 0013 none, and opens the dialog before a test body runs.
// Typing a customer code selects the latest unpaid bill, for 0012 the one of 46000; a payment is
// then typed and CmdSimpan clicked. Several tests change the database directly between these
// steps, which shows what the dialog reads at the click and not what it loaded earlier.
class PaymentForm : public BillingFormsTest {
protected:
    void SetUp() override {
        BillingFormsTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the seeding would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        addClassA1();
        addCustomer("0012", "Budi", "Jl. Mawar 1", "A1", "Rumah", 127);
        addCustomer("0013", "Cici", "Jl. Kenanga", "A1", "Rumah", 50);
        // Bill keys are year, month and customer code: 5 May 2024 for 0012 gives 2024050012, the
        // key the tests look up.
        addBill(QDate(2024, 3, 5), "0012", "Budi", 0, 100, 15000);
        addBill(QDate(2024, 4, 5), "0012", "Budi", 100, 110, 17000);
        addBill(QDate(2024, 5, 5), "0012", "Budi", 110, 127, 46000);
        // Belongs to the same customer, so a count of 3 in the bill box proves that paid bills are
        // filtered out.
        addPaidBill(QDate(2024, 2, 5), "0012", "Budi", 0, 0, 7000, QDate(2024, 2, 10), 7000, 0);
        form = open<CcTagihanBayar>("CcTagihanBayar");
        ASSERT_NE(form, nullptr);
    }

    // Reads the row past the dialog, so a test sees what was stored and not what the widgets show.
    QString statusOf(const QString& key) {
        return Db::main().scalar("SELECT \"Status\" FROM \"MASTERTAGIHAN\" WHERE \"Kode\" = ?", {key}).toString();
    }

    // The main window is its Qt parent, so this plain pointer is not deleted here. After the
    // dialog is closed it must be assigned again before further use.
    CcTagihanBayar* form = nullptr;
};

TEST_P(PaymentForm, OpensEmptyAsAWindowModalDialogOfTheMainWindow) {
    EXPECT_EQ(form->TxtHeader->text(), "PEMBAYARAN TAGIHAN");
    EXPECT_EQ(form->TxtStatus->text(), "STATUS");
    EXPECT_EQ(form->TxtTanggalPembayaran->date(), QDate::currentDate());
    EXPECT_FALSE(form->CmdCetak->isEnabled());
    // Window modality blocks input to the parent window without clearing its enabled flag, hence
    // main is still expected to be enabled while the dialog is open.
    EXPECT_EQ(form->windowModality(), Qt::WindowModal);
    EXPECT_EQ(form->parentWidget(), main.get());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(form->focusWidget(), form->TxtPelangganKode);
    EXPECT_TRUE(form->TxtTotal->isReadOnly());
    EXPECT_FALSE(form->TxtPembayaran->isReadOnly());
    // The main window's ribbon key "pembayaran" finds the date picker by its name.
    EXPECT_EQ(form->findChild<QDateEdit*>("TxtTanggalPembayaran"), form->TxtTanggalPembayaran);
    auto& forms = FormRegistry::instance();
    EXPECT_EQ(forms.kind("CcTagihanBayar"), FormKind::OwnedDialog);
    EXPECT_EQ(forms.kind("CcMeterInput"), FormKind::Separate);  // a window of its own, without owner
    for (const char* name : {"CcTagihan", "CcPembayaran"})
        EXPECT_EQ(forms.kind(name), FormKind::Child) << name;
}

TEST_P(PaymentForm, ListsTheUnpaidBillsShowsTheLastAndFollowsThePayment) {
    // keyClicks sends one character at a time, so the box passes through 0, 00 and 001 before
    // 0012; the checks see the state after the last key.
    QTest::keyClicks(form->TxtPelangganKode, "0012");
    EXPECT_EQ(form->TxtPelangganNama->text(), "Budi");
    EXPECT_EQ(form->TxtPelangganGolongan->text(), "A1 (Rumah)");
    ASSERT_EQ(form->TxtTagihanKode->count(), 3);  // the paid one is not offered
    EXPECT_EQ(form->TxtTagihanKode->currentText(), "2024050012");
    EXPECT_EQ(form->TxtTotal->text(), "46000");
    EXPECT_EQ(form->TxtBulan->text(), "Mei 2024");
    EXPECT_EQ(form->LblTotal->toPlainText(), "Empat Puluh Enam Ribu");

    // The change is payment minus total and follows the typing before a save: 50000 - 46000 =
    // 4000, then 40000 - 46000 = -6000, so a short payment shows as a negative figure.
    type(form->TxtPembayaran, "50000");
    EXPECT_EQ(form->TxtKembali->text(), "4000");
    type(form->TxtPembayaran, "40000");
    EXPECT_EQ(form->TxtKembali->text(), "-6000");

    // Another bill: the payment typed for the first is discarded.
    form->TxtTagihanKode->setCurrentIndex(0);
    EXPECT_EQ(form->TxtTotal->text(), "15000");
    EXPECT_EQ(form->TxtBulan->text(), "Maret 2024");
    EXPECT_EQ(form->TxtPembayaran->text(), "");
    // An empty payment counts as 0, hence 0 - 15000.
    EXPECT_EQ(form->TxtKembali->text(), "-15000");

    // Enter moves on only with a customer shown and an amount above 0.
    QTest::keyClick(form->TxtPelangganKode, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->TxtTagihanKode);
    QTest::keyClick(form->TxtTagihanKode, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->TxtPembayaran);
    // Choosing the other bill emptied this box, so Enter stays here until 15000 is typed.
    QTest::keyClick(form->TxtPembayaran, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->TxtPembayaran);
    QTest::keyClicks(form->TxtPembayaran, "15000");
    QTest::keyClick(form->TxtPembayaran, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->CmdSimpan);
}

// Runs the refusals through one open dialog. A missing customer is reported ahead of the missing
// bill that goes with it, and the focus lands on the box to correct.
TEST_P(PaymentForm, Refusals) {
    struct Case {
        const char* account;
        const char* payment;
        const char* message;
    };
    const Case cases[] = {
        {"", "50000", "Isikan data pelanggan "},
        {"9", "50000", "Isikan data pelanggan "},
        {"0013", "50000", "Isikan data tagihan "},          // no unpaid bill
        {"0012", "45999", "Pembayaran belum cukup !"},      // one unit short
        {"0012", "46.000", "Pembayaran belum cukup !"},     // reads as 46
    };
    // Paired with cases by position: a row added there without an entry here would make
    // focusFor[i++] read past the end.
    QWidget* focusFor[] = {form->TxtPelangganKode, form->TxtPelangganKode, form->TxtTagihanKode, form->TxtPembayaran,
                           form->TxtPembayaran};
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payment);
        // Messages pile up in the script, so without clearing, the one-element comparison below
        // would fail from the second row on.
        script->clear();
        type(form->TxtPelangganKode, c.account);
        type(form->TxtPembayaran, c.payment);
        form->CmdSimpan->click();
        EXPECT_EQ(texts(Msg::Kind::Info), QStringList{c.message});
        EXPECT_EQ(form->focusWidget(), focusFor[i++]);
        EXPECT_TRUE(form->CmdSimpan->isEnabled());
    }
    EXPECT_EQ(statusOf("2024050012"), "Belum Lunas");
}

TEST_P(PaymentForm, TheNoteReadsThePaymentRightAgainWhenItPrints) {
    // The right is the text True or False in column Pembayaran of the row whose Nama equals
    // OperatorAktif.
    Db::main().exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Pembayaran\", \"pengaturan\") VALUES ('kasir', 'True', 'False')");
    OperatorAktif = "kasir";
    QTest::keyClicks(form->TxtPelangganKode, "0012");
    type(form->TxtPembayaran, "46000");
    form->CmdSimpan->click();
    ASSERT_TRUE(form->paid());
    Db::main().exec("UPDATE \"MASTERUSER\" SET \"Pembayaran\" = 'False'");  // taken away while the paid bill stands
    form->CmdCetak->click();
    EXPECT_EQ(texts(Msg::Kind::Warning),
              QStringList{"Operator yang sedang login tidak berwenang menjalankan perintah ini     "});
    EXPECT_TRUE(printouts.empty());
    // Granting the right again lets the same open dialog print, so a refusal leaves no lasting
    // lock.
    Db::main().exec("UPDATE \"MASTERUSER\" SET \"Pembayaran\" = 'True'");
    form->CmdCetak->click();
    EXPECT_EQ(printouts.size(), 1u);
}

// The amount covers the total, so the right is the one thing that can stop this save, and the bill
// row must stay untouched.
TEST_P(PaymentForm, SaveChecksTheRightWhenItRuns) {
    Db::main().exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Pembayaran\", \"pengaturan\") VALUES ('kasir', 'True', 'False')");
    OperatorAktif = "kasir";
    QTest::keyClicks(form->TxtPelangganKode, "0012");
    type(form->TxtPembayaran, "46000");
    Db::main().exec("UPDATE \"MASTERUSER\" SET \"Pembayaran\" = 'False'");  // taken away meanwhile
    form->CmdSimpan->click();
    EXPECT_EQ(texts(Msg::Kind::Warning),
              QStringList{"Operator yang sedang login tidak berwenang menjalankan perintah ini     "});
    EXPECT_EQ(statusOf("2024050012"), "Belum Lunas");
    EXPECT_FALSE(form->paid());
}

// 46000 against 46000 is the lowest accepted amount, the neighbour of the refused 45999, and gives
// a change of 0.
TEST_P(PaymentForm, PaymentEqualToTheTotalIsWrittenLocksTheFormAndPrintsTheNote) {
    QTest::keyClicks(form->TxtPelangganKode, "0012");
    type(form->TxtPembayaran, "46000");
    form->CmdSimpan->click();
    EXPECT_TRUE(script->shown().isEmpty()) << script->last().text.toStdString();  // no message confirms
    const auto bill = Db::main().first("SELECT * FROM \"MASTERTAGIHAN\" WHERE \"Kode\" = ?", {"2024050012"});
    ASSERT_TRUE(bill);
    EXPECT_EQ(bill->text("Status"), "Lunas");
    EXPECT_EQ(bill->text("Pembayaran"), "46000");
    EXPECT_EQ(bill->text("Kembali"), "0");
    EXPECT_EQ(bill->date("TanggalPembayaran"), QDate::currentDate());
    EXPECT_EQ(statusOf("2024040012"), "Belum Lunas");  // only the chosen bill

    EXPECT_TRUE(form->paid());
    EXPECT_EQ(form->TxtStatus->text(), "Lunas");
    // The element type is spelled out because the pointers have different widget classes, from
    // which a braced list cannot deduce a common type.
    for (QWidget* locked : std::initializer_list<QWidget*>{form->TxtPelangganKode, form->TxtTagihanKode, form->TxtPembayaran,
                                                           form->TxtKembali, form->CmdSimpan})
        EXPECT_FALSE(locked->isEnabled());
    EXPECT_TRUE(form->CmdCetak->isEnabled());
    EXPECT_TRUE(form->CmdClose->isEnabled());
    EXPECT_EQ(form->focusWidget(), form->CmdCetak);
    EXPECT_TRUE(printouts.empty());  // nothing prints by itself

    form->CmdCetak->click();
    form->CmdCetak->click();  // another copy
    ASSERT_EQ(printouts.size(), 2u);
    const QStringList lines = printouts[0]->allLines();
    EXPECT_TRUE(lines.contains("NOTA PEMBAYARAN TAGIHAN")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("TOTAL       : 46.000,-"));
    EXPECT_TRUE(lines.contains("Empat Puluh Enam Ribu"));
    EXPECT_TRUE(lines.contains("Tgl. Bayar   : " + QDate::currentDate().toString("dd-MM-yyyy")));
    EXPECT_TRUE(lines.contains("Kembali      :  0"));
    EXPECT_TRUE(lines.contains("Status       : Lunas"));

    // Closing gives the main window back; a new opening no longer offers the paid bill.
    form->CmdClose->click();
    settle();
    EXPECT_TRUE(main->isEnabled());
    // The old pointer refers to the closed dialog, so it is replaced before more typing. Of three
    // unpaid bills, two remain.
    form = open<CcTagihanBayar>("CcTagihanBayar");
    QTest::keyClicks(form->TxtPelangganKode, "0012");
    EXPECT_EQ(form->TxtTagihanKode->count(), 2);
}

// 50000 passes the amount check, so the failure comes from the write itself. Paid state, status
// text and buttons must be as before the click, so that the payment can be tried again.
TEST_P(PaymentForm, AFailedWriteSaysSoAndLeavesTheFormOpenForPayment) {
    failWrites("MASTERTAGIHAN", "UPDATE");
    QTest::keyClicks(form->TxtPelangganKode, "0012");
    type(form->TxtPembayaran, "50000");
    form->CmdSimpan->click();
    EXPECT_EQ(texts(Msg::Kind::Error).size(), 1);
    EXPECT_FALSE(form->paid());
    EXPECT_EQ(form->TxtStatus->text(), "STATUS");
    EXPECT_TRUE(form->CmdSimpan->isEnabled());
    EXPECT_FALSE(form->CmdCetak->isEnabled());
    EXPECT_EQ(statusOf("2024050012"), "Belum Lunas");
}

// The dialog still shows the bill as unpaid, so the save has to go by the stored status. Finding
// 46000 afterwards, not the 50000 typed here, proves that the first payment was not overwritten.
TEST_P(PaymentForm, ABillPaidMeanwhileIsNotPaidTwice) {
    QTest::keyClicks(form->TxtPelangganKode, "0012");
    type(form->TxtPembayaran, "50000");
    // Another workstation records the payment first.
    Db::main().exec("UPDATE \"MASTERTAGIHAN\" SET \"Status\" = 'Lunas', \"Pembayaran\" = '46000', \"Kembali\" = '0' "
                    "WHERE \"Kode\" = '2024050012'");
    form->CmdSimpan->click();
    EXPECT_EQ(texts(Msg::Kind::Info), QStringList{"Isikan data tagihan "});
    EXPECT_FALSE(form->paid());
    EXPECT_EQ(Db::main().scalar("SELECT \"Pembayaran\" FROM \"MASTERTAGIHAN\" WHERE \"Kode\" = '2024050012'").toString(),
              "46000");
}

// TEST_P bodies run for the parameters a suite is instantiated with; this line supplies both
// database engines.
TK_BOTH_ENGINES(PaymentForm);

}  // namespace
