// Four workstations, each its own process, post sales, returns, purchases, purchase returns, stock
// counts and debt payments of the same goods and the same debts at once. Afterwards every goods' stock
// is its first stock plus its movements, every count row tells the movement it wrote, and no payable or
// receivable went below 0: each payment paid what its clerk saw remaining, and a clerk who saw a figure
// another one had changed was turned away.
#include "creditsale.h"
#include "core/numbers.h"
#include "finance/cashbook.h"
#include "finance/payablepayment.h"
#include "finance/receivables.h"
#include "purchasing/purchasecancel.h"
#include "purchasing/purchaseposting.h"
#include "purchasing/purchasereturn.h"
#include "sales/saleposting.h"
#include "sales/salesreturn.h"
#include "stock/stocktaking.h"
#include "support/books.h"
#include "support/fixtures.h"
#include "support/workstation.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

using namespace tk;

namespace {

constexpr int kWorkstations = 4;
constexpr int kRounds = 12;
constexpr int kGoods = 3;
constexpr int kDebts = kRounds;   // payables HUT-1 … and receivables PIU-1 …, 20,000 each; one a round
constexpr double kStartStock = 1000;
constexpr double kDebt = 20000;
const QDate kDay(2024, 6, 3);

QString goodsCode(int n) { return QStringLiteral("BRG%1").arg(n); }

// Each posting runs once, as a clerk's press does: a deadlock or a lock-wait timeout is rerun inside
// the posting itself.
void posting(const std::function<void()>& post) { post(); }

class FourWorkstations : public tk::test::SchemaTest {};
TK_BOTH_ENGINES(FourWorkstations);

}  // namespace

// One workstation's program, run as its own process by the test below.
TEST(ShopClerk, Process) {
    const std::unique_ptr<Db> workstation = test::openWorkstationDb();
    if (!workstation)
        GTEST_SKIP() << "runs only as a workstation process of the test below";
    Db& db = *workstation;
    const int w = qEnvironmentVariable("TK_FOUR_WHO").toInt();
    const QString clerk = QStringLiteral("KASIR%1").arg(w);
    // Every workstation saves at moments of its own, so that its counts keep their own ids.
    const QDateTime start(kDay, QTime(8 + w, 0));
    try {
        for (int i = 0; i < kRounds; ++i) {
            const QDateTime now = start.addSecs(i);
            const int g = (i + w) % kGoods;
            const int h = (i + 1 + w) % kGoods;
            sales::LineGoods goods{goodsCode(g), "Barang", "pcs", "", 100, 150};
            sales::LineGoods other{goodsCode(h), "Barang", "pcs", "", 100, 150};

            // A sale of two goods, the first scanned twice (two lines of one code), cash or on credit.
            sales::Sale s;
            s.header.tanggal = kDay;
            s.lines = {sales::makeLine(goods, 2 + i % 3, 0), sales::makeLine(other, 1, 0), sales::makeLine(goods, 1, 0)};
            sales::SaleCalculator calc;
            calc.setLines(s.lines);
            s.header.totals = calc.totals();
            const bool credit = i % 4 == 3;
            if (credit) {
                s.header.tunaiKredit = "1 Minggu";
                s.header.nHari = "7";
                s.header.pelanggan = {"PLG01", "Toko Melati", "", ""};
            } else {
                s.header.tunai = s.header.totals.grandTotal;
            }
            QString faktur;
            posting([&] { faktur = sales::postSale(db, s, clerk, now).faktur; });

            // A cash sale's first goods come back, all of its first line and one of the second.
            if (!credit) {
                const auto invoice = sales::loadReturnInvoice(db, faktur);
                ASSERT_TRUE(invoice);
                const sales::SoldLine& sold = invoice->lines.first();
                const double hb = leadingNumber(sold.hargaBersih);
                const double back = sold.jumlah + 1;
                sales::SalesReturn r;
                r.noRetur = QStringLiteral("RJ-%1-%2").arg(w).arg(i);
                r.faktur = faktur;
                r.tanggal = kDay;
                r.lines = {{sold.kode, sold.nama, back, sold.satuan, hb, sales::returnLineValue(back, hb), sold.labaPerUnit}};
                r.tunai = sales::returnValue(r.lines);
                posting([&] {
                    const auto out = sales::postSalesReturn(db, r, clerk, now);
                    if (const auto* refused = std::get_if<sales::ReturnRefusal>(&out))
                        FAIL() << "return " << r.noRetur.toStdString() << ": " << refused->message.toStdString();
                });
            }

            // A cash purchase of the same goods, and one unit of it goes back.
            purchasing::Purchase p;
            p.header.faktur = QStringLiteral("INV-%1-%2").arg(w).arg(i);
            p.header.tanggal = kDay;
            p.header.suplierKode = "SUP01";
            p.header.suplier = {"SUP01", "Sumber", "", ""};
            p.lines = {{goodsCode(g), "Barang", 3, "pcs", 100, 100, 300, 150}};
            p.header.tunai = p.totals().grandTotal;
            posting([&] {
                const auto out = purchasing::postPurchase(db, p, clerk, now);
                if (out.refusal)
                    FAIL() << "purchase " << p.header.faktur.toStdString() << ": " << out.refusal->message.toStdString();
            });
            const auto bought = purchasing::loadBoughtInvoice(db, p.header.faktur);
            ASSERT_TRUE(bought);
            purchasing::PurchaseReturn pr;
            pr.noRetur = QStringLiteral("RB-%1-%2").arg(w).arg(i);
            pr.faktur = p.header.faktur;
            pr.tanggal = kDay;
            pr.lines = {purchasing::returnLineOf(goodsCode(g), bought->lines.first(), 1)};
            pr.tunai = purchasing::purchaseReturnValue(pr.lines);
            posting([&] {
                const auto out = purchasing::postPurchaseReturn(db, pr, clerk, now);
                if (const auto* refused = std::get_if<sales::ReturnRefusal>(&out))
                    FAIL() << "purchase return " << pr.noRetur.toStdString() << ": " << refused->message.toStdString();
            });

            // Every third purchase was a wrong entry: it is cancelled and entered again under the
            // supplier's number, on credit, and one unit of it goes back off its payable; every sixth
            // is cancelled and entered so once more.
            if (i % 3 == 1) {
                const auto enterAgain = [&](int time) {
                    posting([&] {
                        const auto out = purchasing::cancelPurchase(db, p.header.faktur, clerk, now);
                        if (!out.refusal.isEmpty())
                            FAIL() << "cancel " << p.header.faktur.toStdString() << ": " << out.refusal.toStdString();
                    });
                    p.header.tunaiKredit = "1 Minggu";
                    p.header.nHari = "7";
                    p.header.tunai = 0;
                    posting([&] {
                        const auto out = purchasing::postPurchase(db, p, clerk, now);
                        if (out.refusal)
                            FAIL() << "purchase again " << p.header.faktur.toStdString() << ": "
                                   << out.refusal->message.toStdString();
                    });
                    // The payable read is the one of the purchase entered now.
                    const auto again = purchasing::loadBoughtInvoice(db, p.header.faktur);
                    ASSERT_TRUE(again);
                    ASSERT_EQ(again->hutangSisa, 300) << p.header.faktur.toStdString();
                    pr.noRetur = QStringLiteral("RB-%1-%2-%3").arg(w).arg(i).arg(time);
                    pr.lines = {purchasing::returnLineOf(goodsCode(g), again->lines.first(), 1)};
                    pr.tunai = 0;
                    pr.hutang = purchasing::purchaseReturnValue(pr.lines);
                    posting([&] {
                        const auto out = purchasing::postPurchaseReturn(db, pr, clerk, now);
                        if (const auto* refused = std::get_if<sales::ReturnRefusal>(&out))
                            FAIL() << "purchase return " << pr.noRetur.toStdString() << ": " << refused->message.toStdString();
                    });
                };
                enterAgain(2);
                if (i % 6 == 1)
                    enterAgain(3);
            }

            // A count of the goods, against the stock the form showed a moment before.
            const auto shown = stock::countGoodsByCode(db, goodsCode(h));
            ASSERT_TRUE(shown);
            stock::StockCount c;
            c.kode = goodsCode(h);
            c.nama = "Barang";
            c.satuan = "pcs";
            c.hargaBeli = 100;
            c.stokKomputer = leadingNumber(shown->jumlah);
            c.stokNyata = c.stokKomputer + (i % 3) - 1;
            c.alasan = "Opname";
            c.tanggal = kDay;
            c.operatorName = clerk;
            c.moment = now;
            QThread::msleep(10);  // the clerk counts while the others post
            posting([&] {
                const auto out = stock::postStockCount(db, c, {});
                if (out.refusal)
                    FAIL() << "count: " << out.refusal->text.toStdString();
            });

            // Every clerk pays the same payable and receivable of the round: all that the dialog shows
            // remaining. A figure changed meanwhile turns the payment away.
            const QString hutang = QStringLiteral("HUT-%1").arg(1 + i % kDebts);
            const auto payable = finance::findDebt(db, finance::DebtKind::Payable, hutang);
            ASSERT_TRUE(payable);
            QThread::msleep(10);  // the clerk types the amount
            if (payable->sisa > 0) {
                finance::DebtPayment pay{.number = QStringLiteral("BH-%1-%2").arg(w).arg(i), .tanggal = kDay, .faktur = hutang,
                                         .partyKode = "SUP01", .partyNama = "Sumber", .tunai = plainNumber(payable->sisa),
                                         .operatorName = clerk, .sisaShown = payable->sisa};
                posting([&] {
                    const auto out = finance::payDebt(db, finance::DebtKind::Payable, pay);
                    if (out.refusal && !out.remainingChanged)
                        FAIL() << "payment of " << hutang.toStdString() << ": " << out.refusal->text.toStdString();
                });
            }
            const QString piutang = QStringLiteral("PIU-%1").arg(1 + i % kDebts);
            finance::DebtRow receivableLine;
            receivableLine.kind = finance::DebtKind::Receivable;
            receivableLine.faktur = piutang;
            const auto receivable = finance::findShownDebt(db, receivableLine);
            ASSERT_TRUE(receivable);
            const double sisa = receivable->sisa.value_or(0);
            QThread::msleep(10);
            if (sisa > 0) {
                finance::DebtPayment pay{.number = QStringLiteral("BP-%1-%2").arg(w).arg(i), .tanggal = kDay, .faktur = piutang,
                                         .partyKode = "PLG01", .partyNama = "Toko Melati", .tunai = plainNumber(sisa),
                                         .operatorName = clerk, .sisaShown = sisa};
                posting([&] {
                    const auto out = finance::payDebt(db, finance::DebtKind::Receivable, pay);
                    if (out.refusal && !out.refusal->text.startsWith(QLatin1String("Sisa piutang telah berubah")))
                        FAIL() << "payment of " << piutang.toStdString() << ": " << out.refusal->text.toStdString();
                });
            }

            // Every clerk takes a unit of the round's credit sale back off its receivable and pays what
            // it shows remaining, while the others do the same: a return past what remains now and a
            // payment of a figure changed meanwhile are turned away.
            const QString onAccount = qEnvironmentVariable("TK_FOUR_CREDIT").split(',').value(i);
            const auto account = sales::loadReturnInvoice(db, onAccount);
            ASSERT_TRUE(account);
            sales::SalesReturn back;
            back.noRetur = QStringLiteral("RK-%1-%2").arg(w).arg(i);
            back.faktur = onAccount;
            back.tanggal = kDay;
            back.lines = {sales::returnLineOf(account->lines.first().kode, account->lines.first(), 1)};
            back.piutang = sales::returnValue(back.lines);
            posting([&] {
                const auto out = sales::postSalesReturn(db, back, clerk, now);
                if (const auto* refused = std::get_if<sales::ReturnRefusal>(&out); refused && !refused->owedNow)
                    FAIL() << "return " << back.noRetur.toStdString() << ": " << refused->message.toStdString();
            });
            finance::DebtRow owedLine;
            owedLine.kind = finance::DebtKind::Receivable;
            owedLine.faktur = onAccount;
            const auto owed = finance::findShownDebt(db, owedLine);
            ASSERT_TRUE(owed);
            if (owed->sisa.value_or(0) > 0) {
                const double left = owed->sisa.value_or(0);
                finance::DebtPayment pay{.number = QStringLiteral("BK-%1-%2").arg(w).arg(i), .tanggal = kDay, .faktur = onAccount,
                                         .partyKode = "PLG01", .partyNama = "Toko Melati", .tunai = plainNumber(left),
                                         .operatorName = clerk, .sisaShown = left};
                posting([&] {
                    const auto out = finance::payDebt(db, finance::DebtKind::Receivable, pay);
                    if (out.refusal && !out.refusal->text.startsWith(QLatin1String("Sisa piutang telah berubah")))
                        FAIL() << "payment of " << onAccount.toStdString() << ": " << out.refusal->text.toStdString();
                });
            }

            // The same of the round's credit purchase: every clerk sends a unit back off its payable
            // and pays what the payables list shows remaining, while the others do the same.
            const QString owing = qEnvironmentVariable("TK_FOUR_PAYABLE").split(',').value(i);
            const auto purchase = purchasing::loadBoughtInvoice(db, owing);
            ASSERT_TRUE(purchase);
            purchasing::PurchaseReturn sentBack;
            sentBack.noRetur = QStringLiteral("RH-%1-%2").arg(w).arg(i);
            sentBack.faktur = owing;
            sentBack.tanggal = kDay;
            sentBack.lines = {purchasing::returnLineOf(purchase->lines.first().kode, purchase->lines.first(), 1)};
            sentBack.hutang = purchasing::purchaseReturnValue(sentBack.lines);
            posting([&] {
                const auto out = purchasing::postPurchaseReturn(db, sentBack, clerk, now);
                if (const auto* refused = std::get_if<sales::ReturnRefusal>(&out); refused && !refused->owedNow)
                    FAIL() << "purchase return " << sentBack.noRetur.toStdString() << ": " << refused->message.toStdString();
            });
            const auto due = finance::findDebt(db, finance::DebtKind::Payable, owing, QStringLiteral("SUP01"));
            ASSERT_TRUE(due);
            if (due->sisa > 0) {
                finance::DebtPayment pay{.number = QStringLiteral("BB-%1-%2").arg(w).arg(i), .tanggal = kDay, .faktur = owing,
                                         .partyKode = "SUP01", .partyNama = "Sumber", .tunai = plainNumber(due->sisa),
                                         .operatorName = clerk, .sisaShown = due->sisa};
                posting([&] {
                    const auto out = finance::payDebt(db, finance::DebtKind::Payable, pay);
                    if (out.refusal && !out.remainingChanged)
                        FAIL() << "payment of " << owing.toStdString() << ": " << out.refusal->text.toStdString();
                });
            }
        }
    } catch (const DbError& e) {
        FAIL() << clerk.toStdString() << ": " << e.what();
    }
}

TEST_P(FourWorkstations, PostingTheSameGoodsAndDebtsAtOnceKeepsStockCountsAndDebtsTrue) {
    for (int n = 0; n < kGoods; ++n)
        test::seedRow(*db, "MASTERBARANG", {{"Kode", goodsCode(n)}, {"Nama", "Barang"}, {"Satuan", "pcs"}, {"HargaBeli", "100"},
                                            {"HargaJual", "150"}, {"Jumlah", plainNumber(kStartStock)}});
    test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "SUP01"}, {"Nama", "Sumber"}, {"SaldoHutang", plainNumber(kDebts * kDebt)}});
    test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "PLG01"}, {"Nama", "Toko Melati"}, {"SaldoPiutang", plainNumber(kDebts * kDebt)},
                                           {"RatingTransaksi", "0"}, {"RatingAkumulasi", "0"}});
    for (int n = 1; n <= kDebts; ++n) {
        test::seedRow(*db, "Hutang", {{"Faktur", QStringLiteral("HUT-%1").arg(n)}, {"Tanggal", "2024-05-01 00:00:00"},
                                      {"SuplierKode", "SUP01"}, {"SuplierNama", "Sumber"}, {"HutangAwal", plainNumber(kDebt)},
                                      {"Hutang", plainNumber(kDebt)}, {"Status", "Belum lunas"}});
        test::seedRow(*db, "Piutang", {{"Faktur", QStringLiteral("PIU-%1").arg(n)}, {"Tanggal", "2024-05-01 00:00:00"},
                                       {"PelangganKode", "PLG01"}, {"PelangganNama", "Toko Melati"},
                                       {"PiutangAwal", plainNumber(kDebt)}, {"Piutang", plainNumber(kDebt)},
                                       {"Status", "Belum lunas"}});
    }
    // A credit sale of 5 a round, which every clerk returns from and pays; and a credit purchase of 5.
    QStringList onAccount, owing;
    for (int n = 0; n < kRounds; ++n) {
        const QDateTime at = QDateTime(kDay, QTime(7, 0)).addSecs(n);
        onAccount << test::postCreditSale(*db, goodsCode(n % kGoods), 5, 100, 150, at);
        purchasing::Purchase p;
        p.header.faktur = QStringLiteral("BELI-%1").arg(n);
        p.header.tanggal = kDay;
        p.header.tunaiKredit = "1 Minggu";
        p.header.nHari = "7";
        p.header.suplierKode = "SUP01";
        p.header.suplier = {"SUP01", "Sumber", "", ""};
        p.lines = {{goodsCode(n % kGoods), "Barang", 5, "pcs", 100, 100, 500, 150}};
        ASSERT_FALSE(purchasing::postPurchase(*db, p, "admin", at).refusal) << p.header.faktur.toStdString();
        owing << p.header.faktur;
    }
    QProcess workstations[kWorkstations];
    for (int n = 0; n < kWorkstations; ++n) {
        test::startWorkstation(workstations[n], "ShopClerk.Process", database->target(),
                               {{"TK_FOUR_WHO", QString::number(n)}, {"TK_FOUR_CREDIT", onAccount.join(',')},
                                {"TK_FOUR_PAYABLE", owing.join(',')}});
    }
    for (QProcess& p : workstations) {
        ASSERT_TRUE(test::workstationFinished(p, 240000));
    }

    // Every goods' stock is its first stock plus what its movements moved, and each movement starts
    // from the stock the one before left.
    for (int n = 0; n < kGoods; ++n) {
        const QString kode = goodsCode(n);
        double net = 0;
        for (const Row& m : db->query("SELECT * FROM \"KeluarMasuk\" WHERE \"Kode\" = ?", {kode})) {
            const double moved = m.number("Masuk") - m.number("Keluar");
            net += moved;
            EXPECT_EQ(m.number("StokBaru"), roundHalfEven(m.number("StokLama") + moved, 0))
                << kode.toStdString() << " " << m.text("Faktur").toStdString() << " " << m.text("Keterangan").toStdString();
        }
        EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ?", {kode}).toString(),
                  plainNumber(kStartStock + net))
            << kode.toStdString();
    }

    // Every count row tells the movement it wrote: the stock it replaced and the difference to it.
    const Rows counts = db->query("SELECT * FROM \"StokOpname\"");
    EXPECT_EQ(counts.size(), kWorkstations * kRounds);
    for (const Row& c : counts) {
        const QDateTime moment = QDateTime::fromString(c.text("Id").left(14), "ddMMyyyyHHmmss");
        const Rows moves = db->query("SELECT * FROM \"KeluarMasuk\" WHERE \"Faktur\" = ? AND \"Kode\" = ?",
                                     {moment.toString("yyyyMMdd-HHmmss") + "SO", c.text("Kode")});
        ASSERT_EQ(moves.size(), 1) << c.text("Id").toStdString();
        const Row& m = moves[0];
        EXPECT_EQ(c.number("StokKomputer"), m.number("StokLama")) << c.text("Id").toStdString();
        EXPECT_EQ(c.number("StokNyata"), m.number("StokBaru")) << c.text("Id").toStdString();
        EXPECT_EQ(c.number("Selisih"), m.number("Masuk") - m.number("Keluar")) << c.text("Id").toStdString();
        EXPECT_EQ(c.number("TotalSelisih"), c.number("Selisih") * 100) << c.text("Id").toStdString();
    }

    // No payable or receivable went below 0, every one was paid down to 0 in the end or still holds
    // what its payments left (one a cancellation kept holds 0), and the parties' balances are the sums
    // of what remains.
    double hutang = 0, piutang = 0;
    for (const Row& r : db->query("SELECT \"Faktur\", \"HutangAwal\", \"HutangDibayar\", \"Hutang\", \"CancelledAt\" FROM \"Hutang\"")) {
        EXPECT_GE(r.number("Hutang"), 0) << r.text("Faktur").toStdString();
        if (r.text("CancelledAt").isEmpty())
            EXPECT_EQ(r.number("HutangAwal") - r.number("HutangDibayar"), r.number("Hutang")) << r.text("Faktur").toStdString();
        else
            EXPECT_EQ(r.number("Hutang"), 0) << r.text("Faktur").toStdString();
        hutang += r.number("Hutang");
    }
    EXPECT_EQ(test::rowCount(*db, "Hutang", "\"Faktur\" LIKE 'INV-%'"), kWorkstations * (kRounds / 3 + kRounds / 6));
    EXPECT_EQ(test::rowCount(*db, "Hutang", "\"Faktur\" LIKE 'INV-%' AND \"Hutang\" = '200'"), kWorkstations * (kRounds / 3));

    // The cash book holds the money that moved: a cancelled cash purchase and its returns add up to 0,
    // a standing one to what it paid less what its returns brought back, a credit one entered again to
    // nothing (its return went off the payable).
    double cash = 0;
    for (const Row& k : db->query("SELECT \"Pemasukan\", \"Pengeluaran\" FROM \"Kas\" WHERE \"Faktur\" LIKE 'INV-%' OR "
                                  "\"Faktur\" LIKE 'RB-%'"))
        cash += k.number("Pemasukan") - k.number("Pengeluaran");
    double standing = 0;
    for (const Row& h : db->query("SELECT \"GrandTotal\", \"ReturRp\" FROM \"PembelianGlobal\" WHERE \"TunaiKredit\" = 'TUNAI'"))
        standing += h.number("GrandTotal") - h.number("ReturRp");
    EXPECT_EQ(cash, -standing);
    for (const Row& r : db->query("SELECT \"Faktur\", \"PiutangAwal\", \"PiutangDibayar\", \"Piutang\" FROM \"Piutang\"")) {
        EXPECT_GE(r.number("Piutang"), 0) << r.text("Faktur").toStdString();
        EXPECT_EQ(r.number("PiutangAwal") - r.number("PiutangDibayar"), r.number("Piutang")) << r.text("Faktur").toStdString();
        piutang += r.number("Piutang");
    }
    EXPECT_EQ(db->scalar("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\"").toString(), plainNumber(hutang));
    EXPECT_EQ(db->scalar("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\"").toString(), plainNumber(piutang));
    // Each credit purchase of the rounds: what its returns took off and what was paid of it add up to
    // what it cost, or it still holds the rest.
    for (int n = 0; n < kRounds; ++n) {
        const QString faktur = QStringLiteral("BELI-%1").arg(n);
        const double returned = db->scalar("SELECT \"ReturRp\" FROM \"PembelianGlobal\" WHERE \"Faktur\" = ?", {faktur}).toDouble();
        double paid = 0;
        for (const Row& b : db->query("SELECT \"Tunai\" FROM \"BayarHutang\" WHERE \"FakturHutang\" = ?", {faktur}))
            paid += b.number(0);
        const auto left = db->first("SELECT \"Hutang\" FROM \"Hutang\" WHERE \"Faktur\" = ?", {faktur});
        ASSERT_TRUE(left) << faktur.toStdString();
        EXPECT_EQ(returned + paid + left->number(0), 500) << faktur.toStdString();
        EXPECT_GE(returned, 100) << faktur.toStdString();
    }

    // The cash book is the money that moved: cash sales less their returns' cash, receivable
    // payments, less standing cash purchases and payable payments, plus what purchase returns brought
    // back in cash (a cancelled cash purchase and its returns come to nothing).
    const double book = tk::test::cashBookTotal(*db);
    double moved = 0;
    const auto sum = [&](const char* sql) {
        double total = 0;
        for (const Row& r : db->query(sql))
            total += r.number(0);
        return total;
    };
    moved += sum("SELECT \"GrandTotal\" FROM \"PenjualanGlobal\" WHERE \"TunaiKredit\" = 'TUNAI'");
    moved -= sum("SELECT \"TotalDibayar\" FROM \"ReturJualGlobal\"");
    moved += sum("SELECT \"Tunai\" FROM \"BayarPiutang\"");
    moved -= sum("SELECT \"GrandTotal\" FROM \"PembelianGlobal\" WHERE \"TunaiKredit\" = 'TUNAI'");
    moved -= sum("SELECT \"Tunai\" FROM \"BayarHutang\"");
    moved += sum("SELECT r.\"TotalDibayar\" FROM \"ReturBeliGlobal\" r WHERE r.\"CancelledAt\" IS NULL OR NOT EXISTS "
                 "(SELECT 1 FROM \"Kas\" k WHERE k.\"Faktur\" = r.\"Faktur\" AND k.\"CancelledAt\" IS NOT NULL)");
    EXPECT_EQ(book, moved);
    const finance::CashBook shown = finance::readBook(*db, "Kas", "", {});
    EXPECT_EQ(shown.pemasukan - shown.pengeluaran, book);
    EXPECT_GE(db->scalar("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\"").toDouble(), 0);
    EXPECT_GE(db->scalar("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\"").toDouble(), 0);
    // Every sale line keeps what it sold: what is left on it and what came back of it.
    for (const Row& l : db->query("SELECT \"Faktur\", \"Kode\", \"Jumlah\", \"JumlahRetur\" FROM \"PenjualanDetail\""))
        EXPECT_GE(l.number("Jumlah"), 0) << l.text("Faktur").toStdString() << " " << l.text("Kode").toStdString();
    EXPECT_EQ(test::rowCount(*db, "ReturJualDetail"),
              2 * test::rowCount(*db, "ReturJualGlobal", "\"NoRetur\" LIKE 'RJ-%'") +
                  test::rowCount(*db, "ReturJualGlobal", "\"NoRetur\" LIKE 'RK-%'"));
    EXPECT_GT(test::rowCount(*db, "BayarHutang"), 0);
    EXPECT_GT(test::rowCount(*db, "ReturBeliGlobal", "\"NoRetur\" LIKE 'RH-%'"), 0);
    EXPECT_GT(test::rowCount(*db, "BayarPiutang"), 0);
}
