// A return and a payment of the same debt posted at the same moment from two workstations, each its
// own process, released together round after round: a sales return against a receivable payment, a
// purchase return against a payable payment. One of each pair is stored and the other turned away
// with the figure that remains now; no debt goes below 0 and nothing of a refused posting is written.
#include "creditsale.h"
#include "core/numbers.h"
#include "finance/payablepayment.h"
#include "finance/receivables.h"
#include "purchasing/purchaseposting.h"
#include "purchasing/purchasereturn.h"
#include "sales/saleposting.h"
#include "sales/salesreturn.h"
#include "support/fixtures.h"
#include "support/workstation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace tk;

namespace {

// Each round races over two debts of its own, one sale and one purchase, so the outcome of one
// round cannot change the next.
constexpr int kRounds = 12;
constexpr double kDebt = 5000;     // each sale and purchase: 5 at 1,000 on credit
// A return first leaves 5,000 - 2,000 = 3,000, too little for the payment of 5,000; a payment
// first leaves 0, too little for the return. Whichever comes second cannot fit.
constexpr double kReturned = 2;    // each return takes 2 back, all of it off the debt
const QDate kDay(2024, 6, 3);

// Both processes can build a purchase number from the round alone; sale numbers are given out by
// postCreditSale and have to be passed along.
QString purchaseNumber(int round) { return QStringLiteral("INV-%1").arg(round); }

// Both workstations of a round wait here until the other has come: then both post at once.
void meet(const QString& dir, const QString& step, const QString& who, const QString& other) {
    // The own mark is made before the wait, or both would wait for ever. The step is part of the
    // file name, as in sale3-returns and sale3-pays, so a mark left from an earlier round releases
    // nobody. Both processes must pass the same steps.
    QFile mine(dir + "/" + step + "-" + who);
    mine.open(QIODevice::WriteOnly);
    mine.close();
    while (!QFile::exists(dir + "/" + step + "-" + other))
        QThread::usleep(100);
}

class ReturnsRacingPayments : public tk::test::SchemaTest {};
TK_BOTH_ENGINES(ReturnsRacingPayments);

}  // namespace

// One workstation's program, run as its own process by the test below: "returns" posts the returns,
// "pays" the payments, of every round.
TEST(RacingWorkstation, Process) {
    // An ordinary run of the suite reaches this test too; it then gets no workstation database and
    // skips.
    const std::unique_ptr<Db> workstation = test::openWorkstationDb();
    if (!workstation)
        GTEST_SKIP() << "runs only as a workstation process of the test below";
    Db& db = *workstation;
    const QString dir = qEnvironmentVariable("TK_RACE_DIR");
    const QString who = qEnvironmentVariable("TK_RACE_WHO");
    const bool returns = who == "returns";
    const QString other = returns ? "pays" : "returns";
    const QDateTime now(kDay, QTime(10, 0));
    try {
        for (int i = 0; i < kRounds; ++i) {
            const QString sale = qEnvironmentVariable("TK_RACE_SALES").split(',').value(i);
            // The meeting stands before the invoice is loaded, so the return's reading falls into
            // the race as well as its posting.
            meet(dir, QStringLiteral("sale%1").arg(i), who, other);
            if (returns) {
                const auto invoice = sales::loadReturnInvoice(db, sale);
                ASSERT_TRUE(invoice);
                sales::SalesReturn r;
                r.noRetur = QStringLiteral("RJ-%1").arg(i);
                r.faktur = sale;
                r.tanggal = kDay;
                r.lines = {sales::returnLineOf("G1", invoice->lines.first(), kReturned)};
                r.piutang = kReturned * 1000;
                const auto out = sales::postSalesReturn(db, r, "KASIR1", now);
                // Either outcome is accepted here, since neither process can know who won; the
                // test that started them counts the winners. A refusal can only follow the payment
                // of the whole 5,000, so its figure has to be 0.
                if (const auto* refused = std::get_if<ReturnRefusal>(&out)) {
                    EXPECT_EQ(refused->message, "   Total mengurangi piutang melebihi sisa piutang faktur ini (0)     ") << i;
                    EXPECT_EQ(refused->owedNow, std::optional<double>(0)) << i;
                }
            } else {
                // The payment gives the whole 5,000 both as the amount and as the figure its
                // screen showed, without reading the debt again. If the return was stored first,
                // that figure is out of date and the refusal has to name 3,000.
                const finance::DebtPayment pay{.number = QStringLiteral("BP-%1").arg(i), .tanggal = kDay, .faktur = sale,
                                               .partyKode = "PLG01", .partyNama = "Toko Melati", .tunai = plainNumber(kDebt),
                                               .operatorName = "KASIR2", .sisaShown = kDebt};
                const auto out = finance::payDebt(db, finance::DebtKind::Receivable, pay);
                if (out.refusal) {
                    EXPECT_EQ(out.refusal->text, finance::receivableChangedText(kDebt - kReturned * 1000)) << i;
                }
            }

            const QString purchase = purchaseNumber(i);
            // A second meeting levels the two processes again, since one of them may have taken
            // longer over the sale.
            meet(dir, QStringLiteral("purchase%1").arg(i), who, other);
            if (returns) {
                const auto bought = purchasing::loadBoughtInvoice(db, purchase);
                ASSERT_TRUE(bought);
                purchasing::PurchaseReturn r;
                r.noRetur = QStringLiteral("RB-%1").arg(i);
                r.faktur = purchase;
                r.tanggal = kDay;
                r.lines = {purchasing::returnLineOf("G1", bought->lines.first(), kReturned)};
                r.hutang = kReturned * 1000;
                const auto out = purchasing::postPurchaseReturn(db, r, "KASIR1", now);
                if (const auto* refused = std::get_if<ReturnRefusal>(&out)) {
                    EXPECT_EQ(refused->message, "   Total mengurangi hutang melebihi sisa hutang faktur ini (0)     ") << i;
                    EXPECT_EQ(refused->owedNow, std::optional<double>(0)) << i;
                }
            } else {
                const finance::DebtPayment pay{.number = QStringLiteral("BH-%1").arg(i), .tanggal = kDay, .faktur = purchase,
                                               .partyKode = "SUP01", .partyNama = "Sumber", .tunai = plainNumber(kDebt),
                                               .operatorName = "KASIR2", .sisaShown = kDebt};
                const auto out = finance::payDebt(db, finance::DebtKind::Payable, pay);
                if (out.refusal) {
                    EXPECT_EQ(out.refusal->text, finance::payableChangedText(kDebt - kReturned * 1000)) << i;
                }
            }
        }
    } catch (const DbError& e) {
        // A DbError is a failure and not a refusal: the later posting has to get a proper answer,
        // even when both touch the same debt.
        FAIL() << who.toStdString() << ": " << e.what();
    }
}

TEST_P(ReturnsRacingPayments, AReturnAndAPaymentOfOneDebtAtOnceNeverTakeItBelowZero) {
    test::seedRow(*db, "MASTERBARANG", {{"Kode", "G1"}, {"Nama", "Barang"}, {"Satuan", "pcs"}, {"HargaBeli", "1000"},
                                        {"HargaJual", "1000"}, {"Jumlah", "1000"}});
    // One supplier and, below, one customer carry the debts of every round from a balance of 0, so
    // each balance must equal the sum of its debts.
    test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "SUP01"}, {"Nama", "Sumber"}, {"SaldoHutang", "0"}});
    test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "PLG01"}, {"Nama", "Toko Melati"}, {"SaldoPiutang", "0"},
                                           {"RatingTransaksi", "0"}, {"RatingAkumulasi", "0"}});
    QStringList sold;
    for (int i = 0; i < kRounds; ++i) {
        sold << test::postCreditSale(*db, "G1", 5, 800, 1000, QDateTime(kDay, QTime(9, 0)).addSecs(i));

        purchasing::Purchase p;
        p.header.faktur = purchaseNumber(i);
        p.header.tanggal = kDay;
        p.header.tunaiKredit = "1 Minggu";
        p.header.nHari = "7";
        p.header.suplierKode = "SUP01";
        p.header.suplier = {"SUP01", "Sumber", "", ""};
        p.lines = {{"G1", "Barang", 5, "pcs", 1000, 1000, 5000, 1000}};
        ASSERT_FALSE(purchasing::postPurchase(*db, p, "admin", QDateTime(kDay, QTime(9, 30)).addSecs(i)).refusal);
    }
    // 12 debts of 5,000 make 60,000 on each side. This is checked before the race, so a wrong
    // balance afterwards can only come from the race.
    ASSERT_EQ(db->scalar("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\"").toString(), plainNumber(kRounds * kDebt));
    ASSERT_EQ(db->scalar("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\"").toString(), plainNumber(kRounds * kDebt));

    // A new folder for each run keeps the marks of one engine's run from releasing the other's. It
    // is declared before the processes and so outlives them.
    QTemporaryDir meeting;
    ASSERT_TRUE(meeting.isValid());
    QProcess workstations[2];
    const char* roles[] = {"returns", "pays"};
    // Both are started before either is waited for: each stops in meet() until the other has come.
    for (int n = 0; n < 2; ++n) {
        test::startWorkstation(workstations[n], "RacingWorkstation.Process", database->target(),
                               {{"TK_RACE_DIR", meeting.path()}, {"TK_RACE_SALES", sold.join(',')},
                                {"TK_RACE_WHO", roles[n]}});
    }
    for (QProcess& p : workstations) {
        ASSERT_TRUE(test::workstationFinished(p, 240000));
    }

    // Of each return and payment of one debt exactly one is stored, and the debt holds what it left.
    double piutang = 0, hutang = 0;
    for (int i = 0; i < kRounds; ++i) {
        const QString sale = sold[i];
        const int returned = test::rowCount(*db, "ReturJualGlobal", "\"Faktur\" = ?", {sale});
        const int paid = test::rowCount(*db, "BayarPiutang", "\"FakturPiutang\" = ?", {sale});
        EXPECT_EQ(returned + paid, 1) << sale.toStdString();
        // Columns 0, 1 and 2 are the first amount, the part paid and the rest. The row is read
        // without a check, as it has to remain even when the debt is down to 0.
        const Row r = *db->first("SELECT \"PiutangAwal\", \"PiutangDibayar\", \"Piutang\" FROM \"Piutang\" WHERE \"Faktur\" = ?", {sale});
        EXPECT_EQ(r.number(2), returned ? kDebt - kReturned * 1000 : 0) << sale.toStdString();
        EXPECT_EQ(r.number(0) - r.number(1), r.number(2)) << sale.toStdString();
        // Each return has one line, so the detail rows must match the return's count: 1 if stored
        // and 0 if refused, with no stray line left.
        EXPECT_EQ(test::rowCount(*db, "ReturJualDetail", "\"Faktur\" = ?", {sale}), returned) << sale.toStdString();
        piutang += r.number(2);

        const QString purchase = purchaseNumber(i);
        const int sent = test::rowCount(*db, "ReturBeliGlobal", "\"Faktur\" = ?", {purchase});
        const int settled = test::rowCount(*db, "BayarHutang", "\"FakturHutang\" = ?", {purchase});
        EXPECT_EQ(sent + settled, 1) << purchase.toStdString();
        const Row h = *db->first("SELECT \"HutangAwal\", \"HutangDibayar\", \"Hutang\" FROM \"Hutang\" WHERE \"Faktur\" = ?", {purchase});
        EXPECT_EQ(h.number(2), sent ? kDebt - kReturned * 1000 : 0) << purchase.toStdString();
        EXPECT_EQ(h.number(0) - h.number(1), h.number(2)) << purchase.toStdString();
        hutang += h.number(2);
    }
    EXPECT_EQ(db->scalar("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\"").toString(), plainNumber(piutang));
    EXPECT_EQ(db->scalar("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\"").toString(), plainNumber(hutang));
    // The goods came back and went out only for the returns stored.
    double net = 0;
    // The 1,000 in stock were seeded without a movement, so the stock must be 1,000 plus all
    // movements. Sales take 60 and purchases bring 60; 5 sales returns and 4 purchase returns,
    // say, would add 10 and take 8, which gives 1,002.
    for (const Row& m : db->query("SELECT \"Masuk\", \"Keluar\" FROM \"KeluarMasuk\" WHERE \"Kode\" = 'G1'"))
        net += m.number(0) - m.number(1);
    EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'G1'").toString(), plainNumber(1000 + net));
    EXPECT_EQ(test::rowCount(*db, "KeluarMasuk", "\"Keterangan\" = 'Retur Penjualan'"), test::rowCount(*db, "ReturJualGlobal"));
    EXPECT_EQ(test::rowCount(*db, "KeluarMasuk", "\"Keterangan\" = 'Retur Pembelian'"), test::rowCount(*db, "ReturBeliGlobal"));
}
