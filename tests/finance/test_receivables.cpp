// The open receivables list, the payment posting and its number, the receivables report and the
// payments history, on both engines; two workstations paying one receivable at once.
#include "finance/receivables.h"
#include "core/numbers.h"
#include "support/fixtures.h"
#include "support/workstation.h"

#include <QSet>

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace tk;
using namespace tk::finance;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

// The tests pass this date in as today, so due rows do not depend on the real clock. The seeded
// due dates lie on both sides of it: F03 falls due on this day, F01 one day later.
const QDate kToday(2024, 3, 20);

// The amounts, due date and status are variants so that a row can go without a value, which the
// lists treat differently from "0". The customer name follows from the code: PLG1 is Budi, any
// other code is Sari.
void seedReceivable(Db& db, const QString& faktur, const QString& tanggal, const QVariant& jatuhTempo, const QString& kode,
                    const QVariant& awal, const QVariant& dibayar, const QVariant& sisa, const QVariant& status) {
    seedRow(db, "Piutang", {{"Faktur", faktur}, {"Tanggal", tanggal}, {"Tempo", "1 Minggu"}, {"JatuhTempo", jatuhTempo},
                            {"PelangganKode", kode}, {"PelangganNama", kode == "PLG1" ? "Budi" : "Sari"},
                            {"PiutangAwal", awal}, {"PiutangDibayar", dibayar}, {"Piutang", sisa},
                            {"Keterangan", faktur}, {"Operator", "ADM"}, {"Status", status}});
}

// Seeds two customers and seven receivables before each test. Each row stands for one filter or
// rounding case, and many expected figures below are sums over these rows, so a changed or added
// row alters several tests.
class Receivables : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // The base set-up can end without a database; seeding would then dereference a null
        // pointer.
        if (!db)
            return;
        // The balance is seeded by itself and is not the sum of the customer's open rows. The
        // payment tests check how far it falls from 800000.
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", "PLG1"}, {"Nama", "Budi"}, {"Alamat", "Jl. Mawar"}, {"Telpon", "0812"},
                                         {"SaldoPiutang", "800000"}});
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", "PLG2"}, {"Nama", "Sari"}, {"SaldoPiutang", "3"}});
        const QVariant none;
        // F03 goes in before F01, so a list that comes back as F01, F02, F03 has been sorted and
        // does not just repeat the order of insertion.
        seedReceivable(*db, "F03", "2024-03-10 00:00:00", "2024-03-20 00:00:00", "PLG1", "500000", none, "500000", "Belum lunas");
        seedReceivable(*db, "F01", "2024-03-01 00:00:00", "2024-03-21 00:00:00", "PLG1", "300000", "100000", "200000", "Belum lunas");
        // The halves of F02 and F04 tell the ways of rounding apart: added first they make 3,
        // rounded one by one they would make 4.
        seedReceivable(*db, "F02", "2024-03-20 00:00:00", none, "PLG2", "1.5", none, "1.5", "Belum lunas");
        // The odd capitals check that the open status is matched without regard to case.
        seedReceivable(*db, "F04", "2024-03-05 00:00:00", "2024-03-06 00:00:00", "PLG2", "1.5", "0", "1.5", "belum LUNAS");
        seedReceivable(*db, "F05", "2024-03-05 00:00:00", "2024-03-06 00:00:00", "PLG1", "10", "10", "0", "LUNAS");
        seedReceivable(*db, "F06", "2024-03-05 00:00:00", "2024-03-06 00:00:00", "PLG1", "10", "0", "10", none);
        // 08:00 on the 20th lies after the end of a period that closes at 2024-03-20 00:00, so
        // this row stays out of lists up to that day. It can still be paid by its number.
        seedReceivable(*db, "F07", "2024-03-20 08:00:00", "2024-03-26 00:00:00", "PLG1", "10", "0", "10", "Belum lunas");
    }
    // Keeps order and duplicates, so comparing the result with a list also checks the sorting.
    QStringList fakturs(const QVector<DebtRow>& rows) {
        QStringList out;
        for (const DebtRow& r : rows)
            out << r.faktur;
        return out;
    }
};
TK_BOTH_ENGINES(Receivables);

}  // namespace

// Both ends of the period belong to it: from the 2nd to the 10th still finds F03, dated the 10th.
// The word for all customers is accepted in any case and with blanks around it, and a period that
// ends before it starts gives an empty list, not an error.
TEST_P(Receivables, OpenListFiltersByPeriodAndCustomerAndLeavesPaidOnesOut) {
    struct Case {
        QDate from, to;
        QString box;
        QStringList expected;
    } cases[] = {
        {QDate(2024, 3, 1), kToday, "SEMUA", {"F01", "F02", "F03", "F04"}},  // F05 "LUNAS", F06 no status, F07 after midnight
        {QDate(2024, 3, 1), kToday, " semua ", {"F01", "F02", "F03", "F04"}},
        {QDate(2024, 3, 1), kToday, "PLG1", {"F01", "F03"}},
        {QDate(2024, 3, 2), QDate(2024, 3, 10), "SEMUA", {"F03", "F04"}},
        {kToday, QDate(2024, 3, 1), "SEMUA", {}},
    };
    for (const Case& c : cases) {
        const DebtList list = openDebts(*db, DebtKind::Receivable, {c.from, c.to, c.box});
        EXPECT_EQ(fakturs(list.rows), c.expected) << c.box.toStdString();
    }
}

TEST_P(Receivables, OpenListShowsDueRowsRedCellsAndExactTotals) {
    const DebtList list = openDebts(*db, DebtKind::Receivable, {QDate(2024, 3, 1), kToday, "SEMUA"});
    ASSERT_EQ(list.rows.size(), 4);
    // Due today at midnight is red; due tomorrow and without a due date are black.
    EXPECT_FALSE(list.rows[0].isDue(kToday));  // F01, due the 21st
    EXPECT_TRUE(list.rows[2].isDue(kToday));   // F03, due today
    EXPECT_FALSE(list.rows[1].isDue(kToday));  // F02, no due date
    // The argument is the running number shown in the first cell; it does not come from the row.
    EXPECT_EQ(list.rows[0].cells(1),
              (QStringList{"1", "F01", "01-03-2024", "1 Minggu", "21-03-2024", "PLG1", "Budi", "300,000", "100,000", "200,000",
                           "F01", "ADM", "Belum lunas"}));
    EXPECT_EQ(list.rows[1].cells(2)[8], "");  // never paid: an empty cell
    // 1.5 + 1.5 totals 3, rounded once; the paid total leaves the empty cells out.
    EXPECT_EQ(list.totalTexts(), (QStringList{"800,003", "100,000", "700,003"}));
    // An empty open list still totals "0". The report further down gives an empty text in the same
    // situation.
    EXPECT_EQ(openDebts(*db, DebtKind::Receivable, {kToday, QDate(2024, 3, 1), "SEMUA"}).totalTexts().value(2), "0");
}

// The search text is matched against more than the number: "Sari" is a customer name and finds
// both of her open rows. An empty text finds all four open rows, and a quote inside the text is
// searched for like any other character.
TEST_P(Receivables, SearchIgnoresTheCustomerBoxButKeepsThePeriodAndOpenStatus) {
    EXPECT_EQ(fakturs(searchOpenDebts(*db, DebtKind::Receivable, QDate(2024, 3, 1), kToday, "Sari").rows), (QStringList{"F02", "F04"}));
    EXPECT_EQ(searchOpenDebts(*db, DebtKind::Receivable, QDate(2024, 3, 1), kToday, "").rows.size(), 4);
    EXPECT_EQ(searchOpenDebts(*db, DebtKind::Receivable, QDate(2024, 3, 1), kToday, "'; DROP").rows.size(), 0);
}

// Minutes make no difference to these digits: 09:41:05 and 09:00:05 on the same day both give
// 2261. The number of a payment can therefore come up twice, and payDebt has to settle that when
// it posts.
TEST(ReceivablePaymentNumber, SuffixFollowsTheClockAndIsCutToFourDigits) {
    EXPECT_EQ(receivablePaymentSuffix(QDateTime(QDate(2025, 12, 1), QTime(9, 41, 5))), "2261");
    EXPECT_EQ(receivablePaymentSuffix(QDateTime(QDate(2026, 3, 1), QTime(9, 0, 30))), "1249");
    // Even at midnight on the first of January the suffix does not get shorter than four
    // characters.
    EXPECT_EQ(receivablePaymentSuffix(QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0))).size() < 4, false);
    EXPECT_EQ(receivablePaymentNumber("PJL1", QDateTime(QDate(2025, 12, 1), QTime(9, 0, 5))), "BP-PJL1-2261");
}

// The four places are the receivable, the customer's balance, the cash book and the payments
// table. The cases run in order on one database and build on each other: the balance goes 800000,
// 600000, 300000, 50000 and at last 49850.
TEST_P(Receivables, PaymentOfPartAllAndMoreWritesFourPlaces) {
    struct Case {
        QString faktur, tunai;
        double sisa, dibayar, saldo;
        QString status;
    } cases[] = {
        {"F03", "200000", 300000, 200000, 600000, "Belum lunas"},  // part, never paid before
        {"F03", "300000", 0, 500000, 300000, "Lunas"},             // the rest
        {"F01", "250000", -50000, 350000, 50000, "Lunas"},         // more than remains
        {"F07", "150.000", -140, 150, 50000 - 150, "Lunas"},      // a thousands dot ends the number
    };
    int payments = 0;
    for (const Case& c : cases) {
        // No shown remainder is passed, so the payment is taken against whatever remains at that
        // moment. That lets the second F03 case post although the first has already changed the
        // row.
        const DebtPayment p{.number = "BP-" + c.faktur + "-1", .tanggal = kToday, .faktur = c.faktur, .partyKode = "PLG1",
                            .partyNama = "Budi", .tunai = c.tunai, .operatorName = "KASIR"};
        const PostedDebtPayment posted = payDebt(*db, DebtKind::Receivable, p);
        ASSERT_FALSE(posted.refusal) << posted.refusal->text.toStdString();
        ++payments;
        // From a missing paid amount F03 goes to 200000 and then 500000, while the remainder goes
        // 500000, 300000, 0. A remainder of zero or below turns the status to "Lunas"; F01 ends at
        // 200000 - 250000 = -50000.
        const Row r = *db->first("SELECT * FROM \"Piutang\" WHERE \"Faktur\" = ?", {c.faktur});
        EXPECT_EQ(r.number("Piutang"), c.sisa) << c.tunai.toStdString();
        EXPECT_EQ(r.number("PiutangDibayar"), c.dibayar);
        EXPECT_EQ(r.text("Status"), c.status);
        EXPECT_EQ(posted.sisa, c.sisa);
        EXPECT_EQ(db->first("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'PLG1'")->number(0), c.saldo);
        // Looked up by the number that came back, not the one proposed, because posting may have
        // changed it.
        const Row kas = *db->first("SELECT * FROM \"Kas\" WHERE \"Faktur\" = ?", {posted.number});
        // The cash book gets the parsed number, the payments table the typed text: "150.000" is
        // booked as 150 but stored unchanged.
        EXPECT_EQ(kas.number("Pemasukan"), leadingNumber(c.tunai));
        EXPECT_EQ(kas.text("Pengeluaran"), "0");
        EXPECT_EQ(kas.text("Keterangan"), "Bayar Piutang: " + posted.number + " - PLG1-Budi");
        const Row bayar = *db->first("SELECT * FROM \"BayarPiutang\" WHERE \"Faktur\" = ?", {posted.number});
        EXPECT_EQ(bayar.text("Tunai"), c.tunai);  // as typed
        EXPECT_EQ(bayar.text("FakturPiutang"), c.faktur);
        EXPECT_EQ(bayar.text("Operator"), "KASIR");
        EXPECT_EQ(bayar.date("Tanggal"), kToday);
    }
    // The second payment of F03 was shown the number of the first: it got the next free one.
    EXPECT_EQ(rowCount(*db, "BayarPiutang", "\"Faktur\" = 'BP-F03-1-2'"), 1);
    EXPECT_EQ(rowCount(*db, "BayarPiutang"), payments);
    EXPECT_EQ(rowCount(*db, "Kas"), payments);
}

// The counts at the end cover all the attempts above them, so the refused payments must have left
// nothing behind either.
TEST_P(Receivables, PaymentRefusalsAndFailuresWriteNothing) {
    DebtPayment p{.number = "BP-F03-1", .tanggal = kToday, .faktur = "F03", .partyKode = "PLG1", .partyNama = "Budi",
                  .tunai = "0", .operatorName = "KASIR"};
    // Empty, zero, negative and non-numeric cash all get the same refusal, returned as a result.
    // Exceptions are kept for database errors, as the failing insert below shows.
    for (const char* tunai : {"", "0", "-5", "abc"}) {
        p.tunai = tunai;
        const PostedDebtPayment result = payDebt(*db, DebtKind::Receivable, p);
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(result.refusal->text, kCashRequired);
    }
    p.tunai = "100";
    p.faktur = "HILANG";
    EXPECT_EQ(payDebt(*db, DebtKind::Receivable, p).refusal->text, receivableMissingText("HILANG"));

    // Back to a receivable that exists and a valid amount, so that the payment passes the checks
    // and reaches the writes.
    p.faktur = "F03";
    // One of the four writes is made to fail. The receivable, the balance and the cash book must
    // then show their old values, so all four have to stand in one transaction.
    test::failWrites(*db, "BayarPiutang", "INSERT");
    EXPECT_THROW(payDebt(*db, DebtKind::Receivable, p), DbError);
    test::dropFailure(*db, "BayarPiutang", "INSERT");
    EXPECT_EQ(db->first("SELECT \"Piutang\" FROM \"Piutang\" WHERE \"Faktur\" = 'F03'")->text(0), "500000");
    EXPECT_EQ(db->first("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'PLG1'")->text(0), "800000");
    EXPECT_EQ(rowCount(*db, "Kas"), 0);
    EXPECT_EQ(rowCount(*db, "BayarPiutang"), 0);
}

TEST_P(Receivables, AReceivableChangedAfterTheFormReadItIsRefusedWithWhatRemainsNow) {
    // Another workstation paid 100,000 of F03 after this form read 500,000.
    ASSERT_FALSE(payDebt(*db, DebtKind::Receivable, {.number = "BP-F03-1", .tanggal = kToday, .faktur = "F03",
                                                     .partyKode = "PLG1", .partyNama = "Budi", .tunai = "100000",
                                                     .operatorName = "KASIR"}).refusal);
    // The form still shows 500000 while 400000 remains. Posting compares the two and refuses when
    // they differ; otherwise the cashier would take 100000 too much without noticing.
    DebtPayment late{.number = "BP-F03-2", .tanggal = kToday, .faktur = "F03", .partyKode = "PLG1", .partyNama = "Budi",
                     .tunai = "500000", .operatorName = "KASIR", .sisaShown = 500000.0};
    const PostedDebtPayment refused = payDebt(*db, DebtKind::Receivable, late);
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->text, receivableChangedText(400000));
    EXPECT_TRUE(refused.refusal->text.contains("Sisa piutang sekarang = 400000"));
    // Reads the row again on each call, so the same lambda serves before and after the second
    // attempt. Column 0 is the paid amount, 1 the remainder and 2 the status.
    const auto f03 = [&] { return db->first("SELECT \"PiutangDibayar\", \"Piutang\", \"Status\" FROM \"Piutang\" WHERE \"Faktur\" = 'F03'"); };
    EXPECT_EQ(f03()->text(1), "400000");
    EXPECT_EQ(db->first("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'PLG1'")->text(0), "700000");
    EXPECT_EQ(rowCount(*db, "Kas"), 1);
    EXPECT_EQ(rowCount(*db, "BayarPiutang"), 1);

    // Typed again against the amount that remains now, an overpayment still posts.
    late.sisaShown = 400000;
    // The check concerns a stale figure, not the size of the payment: with 400000 shown, 500000 is
    // accepted and leaves -100000, with 600000 paid in all.
    ASSERT_FALSE(payDebt(*db, DebtKind::Receivable, late).refusal);
    EXPECT_EQ(f03()->text(0), "600000");
    EXPECT_EQ(f03()->text(1), "-100000");
    EXPECT_EQ(f03()->text(2), "Lunas");
}

// "SEMUA" also brings in F06, which has no status, while the two named statuses leave it out. An
// unknown status gives no rows and an empty title.
TEST_P(Receivables, ReportFiltersByTypedStatusAndTotalsTheWholeFigures) {
    seedReceivable(*db, "F08", "2024-03-01 00:00:00", "2024-03-06 00:00:00", "PLG1", "2.5", "3.5", "-1", "Lunas");
    struct Case {
        QString status, title;
        QStringList expected;
    } cases[] = {
        {"SEMUA", "LAPORAN PIUTANG", {"F03", "F01", "F02", "F04", "F05", "F06", "F08"}},
        {" lunas ", "LAPORAN PIUTANG LUNAS", {"F05", "F08"}},
        {"BELUM LUNAS", "LAPORAN PIUTANG BELUM LUNAS", {"F03", "F01", "F02", "F04"}},
        {"LAIN", "", {}},
    };
    for (const Case& c : cases) {
        const DebtReport r = debtReport(*db, DebtKind::Receivable, QDate(2024, 3, 1), kToday, c.status);
        QStringList got = fakturs(r.rows);
        // Compared as sets, because the order of the report is not under test here.
        EXPECT_EQ(QSet<QString>(got.begin(), got.end()), QSet<QString>(c.expected.begin(), c.expected.end())) << c.status.toStdString();
        EXPECT_EQ(debtReportTitle(DebtKind::Receivable, c.status), c.title);
    }
    const DebtReport lunas = debtReport(*db, DebtKind::Receivable, QDate(2024, 3, 1), kToday, "LUNAS");
    // 2.5 lists as 2 and 3.5 as 4; the totals add the listed figures.
    EXPECT_EQ(lunas.totalTexts().value(0), "12");
    EXPECT_EQ(lunas.totalTexts().value(1), "14");
    // A period of one day holds F02 at midnight but not F07 at 08:00.
    const DebtReport f02 = debtReport(*db, DebtKind::Receivable, kToday, kToday, "SEMUA");
    ASSERT_EQ(f02.rows.size(), 1);
    // 1.5 is listed as 2, and a missing due date or paid amount as an empty cell. The report row
    // has no customer or operator cells, unlike the row of the open list.
    EXPECT_EQ(f02.rows[0].reportCells(1),
              (QStringList{"1", "F02", "20-03-2024", "1 Minggu", "", "2", "", "2", "Belum lunas", "F02"}));
    EXPECT_EQ(debtReport(*db, DebtKind::Receivable, kToday, QDate(2024, 3, 1), "SEMUA").totalTexts().value(0), "");
}

// The box is compared as a code, so an empty box means the empty code and not all customers. The
// heading repeats the box as typed, blanks included.
TEST_P(Receivables, HistoryListsPaymentsOfTheCustomerBox) {
    for (const auto& [nomor, kode, tunai] : {std::tuple{"BP-1", "PLG1", "2.5"}, {"BP-2", "PLG2", "3.5"}, {"BP-3", "", "7"}})
        seedRow(*db, "BayarPiutang", {{"Faktur", nomor}, {"Tanggal", "2024-03-20 00:00:00"}, {"FakturPiutang", "F01"},
                                      {"PelangganKode", kode}, {"PelangganNama", "Budi"}, {"Tunai", tunai}, {"Operator", "ADM"}});
    struct Case {
        QString box;
        int rows;
        QString total, kode2, nama;
    } cases[] = {
        {"", 1, "7", "", ""},  // freshly opened: only payments with an empty code
        {"SEMUA", 3, "13", "SEMUA", ""},
        {" semua ", 3, "13", " semua ", ""},
        {"PLG1", 1, "2", "PLG1", "Budi"},
        {"X9", 0, "", "X9", ""},
    };
    // All three payments list as 2, 4 and 7, which makes 13. PLG1 alone shows 2 for its 2.5, and a
    // code without payments gives an empty total, not "0".
    for (const Case& c : cases) {
        const ReceivablePaymentHistory h = receivablePaymentHistory(*db, QDate(2024, 3, 1), kToday, c.box);
        EXPECT_EQ(h.payments.rows.size(), c.rows) << c.box.toStdString();
        EXPECT_EQ(h.payments.totalText(), c.total) << c.box.toStdString();
        EXPECT_EQ(h.customer.kode, c.kode2);
        EXPECT_EQ(h.customer.nama, c.nama);
    }
    EXPECT_EQ(receivablePaymentHistory(*db, QDate(2024, 3, 1), kToday, "PLG1").payments.rows[0].cells(1),
              (QStringList{"1", "BP-1", "20-03-2024", "F01", "PLG1", "Budi", "2", "ADM"}));
}

// ---------------------------------------------------------------------------------------------

namespace {
// Used both by the paying process and by the test that adds up the result, so the two cannot drift
// apart.
constexpr int kPaymentsEach = 20;
}

// One workstation paying F03 1,000 at a time, run as its own process by the test below.
TEST(ReceivableWorkstation, Process) {
    // In an ordinary run there is no workstation database to open, and the test skips itself. It
    // pays only when the test below starts it as a separate process.
    const std::unique_ptr<Db> workstation = test::openWorkstationDb();
    if (!workstation)
        GTEST_SKIP() << "runs only as a workstation process of the test below";
    Db& db = *workstation;
    for (int i = 0; i < kPaymentsEach; ++i) {
        // Both processes propose this same number for all their payments, so each posting after
        // the very first meets a number already taken.
        const DebtPayment p{.number = "BP-F03-77", .tanggal = kToday, .faktur = "F03", .partyKode = "PLG1", .partyNama = "Budi",
                            .tunai = "1000", .operatorName = "KASIR"};
        // Nothing is tried again here: payDebt itself has to cope with the other process, and a
        // single refusal ends this one as failed.
        ASSERT_FALSE(payDebt(db, DebtKind::Receivable, p).refusal);
    }
}

TEST_P(Receivables, TwoWorkstationsPayingOneReceivableAtOnceAreBothCounted) {
    QProcess workstations[2];
    // Both are started before either is waited for. Waiting inside this loop would run them one
    // after the other, and they would never compete for the row.
    for (QProcess& w : workstations) {
        test::startWorkstation(w, "ReceivableWorkstation.Process", database->target());
    }
    for (QProcess& w : workstations) {
        ASSERT_TRUE(test::workstationFinished(w, 120000));
    }
    // Two processes with 20 payments of 1,000 take off 40,000, leaving 460,000 on the receivable
    // and 760,000 on the balance. If both worked from the same old remainder, one payment would
    // overwrite the other and more would be left.
    const Row r = *db->first("SELECT * FROM \"Piutang\" WHERE \"Faktur\" = 'F03'");
    EXPECT_EQ(r.number("Piutang"), 500000 - 2 * kPaymentsEach * 1000);
    EXPECT_EQ(r.number("PiutangDibayar"), 2 * kPaymentsEach * 1000);
    EXPECT_EQ(db->first("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'PLG1'")->number(0),
              800000 - 2 * kPaymentsEach * 1000);
    EXPECT_EQ(rowCount(*db, "BayarPiutang"), 2 * kPaymentsEach);
    // Every payment kept a number of its own, in the payments and in the cash book.
    EXPECT_EQ(db->scalar("SELECT COUNT(DISTINCT \"Faktur\") FROM \"BayarPiutang\"").toInt(), 2 * kPaymentsEach);
    EXPECT_EQ(db->scalar("SELECT COUNT(DISTINCT \"Faktur\") FROM \"Kas\"").toInt(), 2 * kPaymentsEach);
}
