// Paying a payable on both engines: the rows of `Hutang`, `MASTERSUPLIER`, `Kas` and `BayarHutang`
// exactly, the refusals, a failure that leaves nothing, and two workstations paying one payable at once.
#include "core/numbers.h"
#include "finance/payablepayment.h"
#include "support/fixtures.h"
#include "support/workstation.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace tk;
using namespace tk::finance;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

// Runs payDebt() for payables against a seeded database and compares the stored rows as text. The
// fixture gives one supplier and one payable the same debt of 5000, payment() builds a request
// against them, and hutang() and saldo() read back what the call left. A payment touches the
// payable, the supplier balance, the cash book and the payment rows, so the tests look at these
// together after a success, a refusal and a forced write error. The last test starts
// PayingWorkstation.Process twice as separate processes, which meet only in the database.
const QDate kPaid(2024, 3, 20);

class PayablePayments : public tk::test::SchemaTest {
protected:
    // The base SetUp() has to run first because it provides db; if it leaves db null there is
    // nothing to seed. SaldoHutang and Hutang both start at 5000, so a payment of 1000 must bring
    // each to 4000. HutangDibayar is not seeded, which makes this a payable never paid.
    void SetUp() override {
        SchemaTest::SetUp();
        if (!db)
            return;
        seedRow(*db, "MASTERSUPLIER", {{"Kode", "SUP01"}, {"Nama", "Sumber"}, {"SaldoHutang", "5000"}});
        seedRow(*db, "Hutang", {{"Faktur", "F0012"}, {"Tanggal", "2024-03-01 00:00:00"}, {"SuplierKode", "SUP01"},
                                {"SuplierNama", "Sumber"}, {"HutangAwal", "5000"}, {"Hutang", "5000"},
                                {"Status", "Belum lunas"}});
    }
    // The number is fixed, so repeated calls ask for the same one and payDebt() has to tell them
    // apart. sisaShown stays unset, and the payment is then not held against an amount read
    // earlier: 1500 followed by 500 both post. Cash travels as text, 6000.5 as "6000.5".
    DebtPayment payment(double tunai, const QString& kode = "SUP01") const {
        return {"BH-F0012-200324-1407", kPaid, "F0012", kode, "Sumber", plainNumber(tunai), "Kasir"};
    }
    // Needs a Hutang row to exist, since the result of first() is dereferenced directly, and has
    // no WHERE, so it fits only tests that keep a single payable. A paid amount not stored reads
    // as empty: the untouched row gives "|5000|Belum lunas".
    QString hutang() {
        const Row r = *db->first("SELECT \"HutangDibayar\", \"Hutang\", \"Status\" FROM \"Hutang\"");
        return r.text(0) + "|" + r.text(1) + "|" + r.text(2);
    }
    QString saldo() { return db->scalar("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\"").toString(); }
};
TK_BOTH_ENGINES(PayablePayments);

}  // namespace

// The parts are the invoice, the day as ddMMyy and the time as HHmm. Seconds are cut and not
// rounded, so 14:07:59 still gives 1407, and 00:05 keeps its leading zeros as 0005.
TEST(PayablePaymentNumber, IsTheInvoiceWithTheDayAndMinuteOfOpening) {
    EXPECT_EQ(payablePaymentNumber("F0012", QDateTime(QDate(2014, 3, 5), QTime(14, 7, 59))), "BH-F0012-050314-1407");
    EXPECT_EQ(payablePaymentNumber("X", QDateTime(QDate(2024, 12, 31), QTime(0, 5))), "BH-X-311224-0005");
}

TEST_P(PayablePayments, PartFullAndOverpaymentsChangeThePayableAndTheBalance) {
    // The payable settles once nothing remains: 4999 leaves 1 and stays open, 5000 leaves 0 and is
    // Lunas. Paying 6000.5 leaves 5000 - 6000.5 = -1000.5, which both the payable and the supplier
    // balance keep as a negative amount instead of stopping at 0.
    const struct {
        double tunai;
        const char* hutang;  // HutangDibayar|Hutang|Status
        const char* saldo;
        bool settled;
    } cases[] = {{1000, "1000|4000|Belum lunas", "4000", false},
                 {4999, "4999|1|Belum lunas", "1", false},
                 {5000, "5000|0|Lunas", "0", true},
                 {6000.5, "6000.5|-1000.5|Lunas", "-1000.5", true}};
    for (const auto& c : cases) {
        // Each case must start from 5000 again, or it would pay on top of the case before it. The
        // payment and cash book rows of earlier cases stay, so this test checks no row counts.
        db->exec("UPDATE \"Hutang\" SET \"HutangDibayar\" = NULL, \"Hutang\" = '5000', \"Status\" = 'Belum lunas'");
        db->exec("UPDATE \"MASTERSUPLIER\" SET \"SaldoHutang\" = '5000'");
        const PostedDebtPayment p = payDebt(*db, DebtKind::Payable, payment(c.tunai));
        ASSERT_FALSE(p.refusal) << c.tunai;
        EXPECT_EQ(hutang(), c.hutang) << c.tunai;
        EXPECT_EQ(saldo(), c.saldo) << c.tunai;
        EXPECT_EQ(p.settled, c.settled) << c.tunai;
        EXPECT_EQ(p.sisaBefore, 5000) << c.tunai;
        // HutangDibayar was reset to NULL, so this also pins that an amount not stored counts as 0
        // in the sum.
        EXPECT_EQ(p.dibayarBefore, 0) << c.tunai;
    }
}

TEST_P(PayablePayments, APaymentWritesItsCashBookAndPaymentRowsExactly) {
    const PostedDebtPayment p = payDebt(*db, DebtKind::Payable, payment(1500));
    ASSERT_FALSE(p.refusal);
    EXPECT_EQ(p.number, "BH-F0012-200324-1407");
    const Row kas = *db->first("SELECT * FROM \"Kas\"");
    EXPECT_EQ(kas.text("Faktur"), "BH-F0012-200324-1407");
    EXPECT_EQ(kas.text("Tanggal"), "2024-03-20 00:00:00");
    EXPECT_EQ(kas.text("Waktu"), "");
    EXPECT_EQ(kas.text("Kategori"), "Bayar Hutang");
    EXPECT_EQ(kas.text("Pemasukan"), "0");
    EXPECT_EQ(kas.text("Pengeluaran"), "1500");
    EXPECT_EQ(kas.text("Keterangan"), "Bayar Hutang: BH-F0012-200324-1407 - SUP01-Sumber");
    EXPECT_EQ(kas.text("Operator"), "Kasir");
    EXPECT_EQ(kas.text("Status"), "Pengeluaran");
    EXPECT_EQ(kas.text("PemasukanPengeluaran"), "Pengeluaran");
    const Row paid = *db->first("SELECT * FROM \"BayarHutang\"");
    // The first pair spells out its type because the loop deduces the element type from it; the
    // bare braces after it could not be deduced on their own.
    for (const auto& [column, value] : {std::pair<const char*, const char*>{"Faktur", "BH-F0012-200324-1407"},
                                        {"Tanggal", "2024-03-20 00:00:00"}, {"Waktu", ""}, {"FakturHutang", "F0012"},
                                        {"SuplierKode", "SUP01"}, {"SuplierNama", "Sumber"}, {"Tunai", "1500"},
                                        {"Operator", "Kasir"}})
        EXPECT_EQ(paid.text(column), value) << column;

    // A second payment in the same minute gets a number of its own, and reads what the first stored.
    const PostedDebtPayment again = payDebt(*db, DebtKind::Payable, payment(500));
    ASSERT_FALSE(again.refusal);
    EXPECT_EQ(again.number, "BH-F0012-200324-1407-2");
    EXPECT_EQ(again.dibayarBefore, 1500);
    EXPECT_EQ(hutang(), "2000|3000|Belum lunas");
    EXPECT_EQ(rowCount(*db, "BayarHutang", "\"Faktur\" = ?", {"BH-F0012-200324-1407-2"}), 1);
}

TEST_P(PayablePayments, RefusalsAndFailuresWriteNothing) {
    // Zero and negative cash are refused alike, through the returned refusal and not by an
    // exception.
    for (double tunai : {0.0, -5.0}) {
        const PostedDebtPayment p = payDebt(*db, DebtKind::Payable, payment(tunai));
        ASSERT_TRUE(p.refusal) << tunai;
        EXPECT_EQ(p.refusal->text, kCashRequired);
    }
    DebtPayment gone = payment(100);
    gone.faktur = "F9999";
    EXPECT_EQ(payDebt(*db, DebtKind::Payable, gone).refusal->text, kPayableGone);

    // The cash here is valid, so the forced INSERT error is the only thing that stops the payment.
    // It must surface as a DbError, and the checks after it show that the payable, the balance and
    // the cash book carry no part of the attempt.
    test::failWrites(*db, "BayarHutang", "INSERT");
    try {
        payDebt(*db, DebtKind::Payable, payment(100));
        ADD_FAILURE() << "the failing write was reported as success";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), "Pembayaran hutang gagal disimpan");
        EXPECT_FALSE(e.reason().isEmpty());
    }
    EXPECT_EQ(hutang(), "|5000|Belum lunas");
    EXPECT_EQ(saldo(), "5000");
    EXPECT_EQ(rowCount(*db, "Kas"), 0);
}

TEST_P(PayablePayments, APayableChangedAfterTheDialogReadItIsRefusedWithWhatRemainsNow) {
    // Another workstation paid 1,000 after this dialog read 5,000.
    ASSERT_FALSE(payDebt(*db, DebtKind::Payable, payment(1000)).refusal);
    DebtPayment late = payment(5000);
    late.number = "BH-F0012-200324-1408";
    // Setting sisaShown turns on the comparison with the stored rest. 5000 was shown but 4000
    // remains, so the payment is refused although its cash is valid.
    late.sisaShown = 5000;
    const PostedDebtPayment refused = payDebt(*db, DebtKind::Payable, late);
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->text, payableChangedText(4000));
    // Pins the wording apart from payableChangedText(), which the check above uses on both sides
    // in effect, and shows the amount is written without a thousands separator.
    EXPECT_TRUE(refused.refusal->text.contains("Sisa hutang sekarang = 4000"));
    EXPECT_TRUE(refused.remainingChanged);
    EXPECT_EQ(refused.sisa, 4000);
    EXPECT_EQ(refused.dibayar, 1000);
    EXPECT_EQ(hutang(), "1000|4000|Belum lunas");
    EXPECT_EQ(saldo(), "4000");
    EXPECT_EQ(rowCount(*db, "Kas"), 1);
    EXPECT_EQ(rowCount(*db, "BayarHutang"), 1);

    // Typed again against the amount that remains now, an overpayment still posts.
    late.sisaShown = refused.sisa;
    // Cash may exceed the rest as long as sisaShown matches it: 1000 + 4500 = 5500 paid, and 4000
    // - 4500 = -500 remains.
    late.tunai = "4500";
    const PostedDebtPayment paid = payDebt(*db, DebtKind::Payable, late);
    ASSERT_FALSE(paid.refusal);
    EXPECT_EQ(hutang(), "5500|-500|Lunas");
    EXPECT_EQ(saldo(), "-500");
}

TEST_P(PayablePayments, ASupplierNoOneHasChangesNoBalanceButThePaymentStands) {
    // The payable names a supplier that is gone from the master table.
    db->exec("UPDATE \"Hutang\" SET \"SuplierKode\" = 'SUP9'");
    // The request has to name the same code as the payable. partyFound is how the caller learns
    // that no supplier balance was changed; it is not a refusal, and SUP01 keeps its 5000.
    const PostedDebtPayment p = payDebt(*db, DebtKind::Payable, payment(100, "SUP9"));
    ASSERT_FALSE(p.refusal);
    EXPECT_FALSE(p.partyFound);
    EXPECT_EQ(hutang(), "100|4900|Belum lunas");
    EXPECT_EQ(saldo(), "5000");
    EXPECT_EQ(rowCount(*db, "Kas"), 1);
    EXPECT_EQ(rowCount(*db, "BayarHutang"), 1);
}

// A file of the older program may keep the payable's supplier code with blanks after it; the payables
// list hands the code as stored, and the payment finds and pays that payable on both engines.
TEST_P(PayablePayments, ASupplierCodeStoredWithBlanksAfterItFindsItsPayable) {
    db->exec("UPDATE \"Hutang\" SET \"SuplierKode\" = 'SUP01  '");
    const auto shown = findDebt(*db, DebtKind::Payable, "F0012", QStringLiteral("SUP01  "));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->sisa, 5000);
    const PostedDebtPayment p = payDebt(*db, DebtKind::Payable, {.number = "BH-F0012-200324-1407", .tanggal = kPaid,
                                                                 .faktur = "F0012", .partyKode = "SUP01  ", .partyNama = "Sumber",
                                                                 .tunai = "5000", .operatorName = "Kasir", .sisaShown = 5000});
    // The streamed refusal text is evaluated only when the assertion fails, which is exactly when
    // a refusal exists to be read.
    ASSERT_FALSE(p.refusal) << p.refusal->text.toStdString();
    EXPECT_EQ(hutang(), "5000|0|Lunas");
    // The master row holds the code without blanks, so the balance is found across the two
    // spellings as well.
    EXPECT_EQ(saldo(), "0");
}

TEST(DebtPaymentRecords, MatchTheCatalogue) {
    for (DebtKind kind : {DebtKind::Payable, DebtKind::Receivable})
        EXPECT_TRUE(debtPaymentRecord(kind).catalogueProblems().isEmpty())
            << debtPaymentRecord(kind).catalogueProblems().join("; ").toStdString();
}

// ---------------------------------------------------------------------------------------------
// Two workstations

namespace {
// Two processes paying 100 each time make 2 * 15 * 100 = 3000 of the 5000. At 25 the payable would
// reach 0 and the expected "Belum lunas" would no longer hold.
constexpr int kPayments = 15;
}

// One workstation's program, run as its own process by the test below: pays 100 on F0012 again and
// again on the parent test's database.
TEST(PayingWorkstation, Process) {
    // Null in an ordinary test run, where no parent has handed over a database, so the test skips
    // instead of failing.
    const std::unique_ptr<Db> workstation = test::openWorkstationDb();
    if (!workstation)
        GTEST_SKIP() << "runs only as a workstation process of the test below";
    Db& db = *workstation;
    const QString who = qEnvironmentVariable("TK_PAY_WHO");
    for (int i = 0; i < kPayments; ++i) {
        // The name and the counter keep the numbers of both processes distinct. sisaShown is left
        // out because the other process changes the rest all the time.
        const DebtPayment p{.number = "BH-F0012-" + who + "-" + QString::number(i), .tanggal = kPaid, .faktur = "F0012",
                            .partyKode = "SUP01", .partyNama = "Sumber", .tunai = "100", .operatorName = who};
        ASSERT_FALSE(payDebt(db, DebtKind::Payable, p).refusal);
    }
}

TEST_P(PayablePayments, TwoWorkstationsPayingOnePayableAtOnceBothCount) {
    QProcess workstations[2];
    for (int n = 0; n < 2; ++n) {
        // Both are started before either is waited for; waiting inside this loop would run them
        // one after the other and nothing would overlap.
        test::startWorkstation(workstations[n], "PayingWorkstation.Process", database->target(),
                               {{"TK_PAY_WHO", n == 0 ? "kasir1" : "kasir2"}});
    }
    for (QProcess& p : workstations) {
        ASSERT_TRUE(test::workstationFinished(p, 120000));
    }
    // If two payments read the same rest and one overwrote the other, the paid sum would fall
    // below 3000 while the payment rows still numbered 30. Comparing sums and counts together
    // brings such a lost update to light.
    const int paid = 2 * kPayments * 100;
    EXPECT_EQ(hutang(), QString::number(paid) + "|" + QString::number(5000 - paid) + "|Belum lunas");
    EXPECT_EQ(saldo(), QString::number(5000 - paid));
    EXPECT_EQ(rowCount(*db, "BayarHutang"), 2 * kPayments);
    EXPECT_EQ(rowCount(*db, "Kas", "\"Kategori\" = ?", {"Bayar Hutang"}), 2 * kPayments);
}
