// A workstation whose network goes silent in the middle of a posting, on a server: while it is
// silent, the other workstations' sales, purchases, receivable payments and point exchanges are
// stored, or turned away with a text that says what happened and stored once the server has let the
// silent one go; no number is stored twice.
#include "db/counters.h"
#include "finance/receivables.h"
#include "purchasing/purchaseposting.h"
#include "sales/saleposting.h"
#include "stock/points.h"
#include "support/cutrelay.h"
#include "support/fixtures.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace tk;

namespace {

const QDate kDay(2024, 6, 3);
const QString kClerk = QStringLiteral("KASIR");

// A posting of the other workstation: which lock it draws its number under, the header table it
// stores, and how the silent workstation stored its own document of that kind.
struct Kind {
    QString lock;
    QString header;
};

class DroppedWorkstation : public test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        if (!db)
            return;
        if (!db->isMySql())
            GTEST_SKIP() << "a server's sessions";
        test::seedRow(*db, "MASTERBARANG", {{"Kode", "B01"}, {"Nama", "Sabun"}, {"Satuan", "pcs"}, {"HargaBeli", "100"},
                                            {"HargaJual", "150"}, {"Jumlah", "1000"}});
        test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "S01"}, {"Nama", "Sumber"}, {"SaldoHutang", "0"}});
        test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "PLG01"}, {"Nama", "Toko Melati"}, {"SaldoPiutang", "100000"},
                                               {"SaldoPoin", "1000"}});
        for (int n = 1; n <= 5; ++n)
            test::seedRow(*db, "Piutang", {{"Faktur", QStringLiteral("PIU-%1").arg(n)}, {"Tanggal", "2024-05-01 00:00:00"},
                                           {"PelangganKode", "PLG01"}, {"PelangganNama", "Toko Melati"},
                                           {"PiutangAwal", "20000"}, {"Piutang", "20000"}, {"Status", "Belum lunas"}});
    }
    void TearDown() override {
        Db::setBeforeCommitHook({});
        Db::setServerLimits({});
        SchemaTest::TearDown();
    }

    QDateTime moment(int run) const { return QDateTime(kDay, QTime(10, 0).addSecs(run)); }
    QString paymentNumber(int run) const { return QStringLiteral("BP-%1").arg(run); }

    // The number the other workstation's document of run `run` takes when nothing holds it already.
    QString wantedNumber(Db& on, const QString& lock, int run) const {
        if (lock == "FakturPenjualan")
            return drawSaleInvoiceNumber(on, moment(run), kClerk);
        if (lock == "FakturPembelian")
            return QStringLiteral("INV-%1").arg(run);
        if (lock == "BayarPiutang")
            return paymentNumber(run);
        return stock::exchangeNumber(moment(run), "PLG01");
    }

    // The other workstation's posting of the kind; gives the number stored. Throws DbError.
    QString post(const QString& lock, int run) {
        if (lock == "FakturPenjualan") {
            sales::Sale s;
            s.header.tanggal = kDay;
            s.lines = {sales::makeLine({"B01", "Sabun", "pcs", "", 100, 150}, 1, 0)};
            sales::SaleCalculator calc;
            calc.setLines(s.lines);
            s.header.totals = calc.totals();
            s.header.tunai = s.header.totals.grandTotal;
            return sales::postSale(*db, s, kClerk, moment(run)).faktur;
        }
        if (lock == "FakturPembelian") {
            purchasing::Purchase p;
            p.header.faktur = QStringLiteral("INV-B%1").arg(run);
            p.header.tanggal = kDay;
            p.header.suplierKode = "S01";
            p.header.suplier = {"S01", "Sumber", "", ""};
            p.lines = {{"B01", "Sabun", 3, "pcs", 100, 100, 300, 150}};
            p.header.tunai = p.totals().grandTotal;
            const purchasing::PostedPurchase out = purchasing::postPurchase(*db, p, kClerk, moment(run));
            EXPECT_FALSE(out.refusal) << out.refusal->message.toStdString();
            return out.faktur;
        }
        if (lock == "BayarPiutang") {
            const finance::DebtPayment pay{.number = paymentNumber(run), .tanggal = kDay,
                                           .faktur = QStringLiteral("PIU-%1").arg(1 + run % 5), .partyKode = "PLG01",
                                           .partyNama = "Toko Melati", .tunai = "1000", .operatorName = kClerk};
            const auto out = finance::payDebt(*db, finance::DebtKind::Receivable, pay);
            if (out.refusal)
                ADD_FAILURE() << out.refusal->text.toStdString();
            return out.refusal ? QString() : out.number;
        }
        const stock::Exchange x{"PLG01", "Toko Melati", {{"H01", "Tas", 10}}, kClerk, moment(run)};
        const auto out = stock::postExchange(*db, x);
        if (const auto* refused = std::get_if<QString>(&out))
            ADD_FAILURE() << refused->toStdString();
        return out.index() == 1 ? std::get<stock::ExchangeDone>(out).faktur : QString();
    }

    // Whether the session is still on the server.
    bool onServer(qint64 id) {
        return db->scalar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ?", {id}).toInt() > 0;
    }
};
TK_BOTH_ENGINES(DroppedWorkstation);

}  // namespace

TEST_P(DroppedWorkstation, OthersPostWhileAWorkstationIsSilentAndNoNumberIsStoredTwice) {
    // The silent workstation's server session is let go after 4 s of silence; a lock is waited for
    // 1 s a try here, as 10 s are on a shop's workstation.
    ServerLimits limits;
    limits.readSeconds = 60;
    limits.idleSeconds = 4;
    Db::setServerLimits(limits);
    db->exec("SET SESSION innodb_lock_wait_timeout = 1");

    const QList<Kind> kinds = {{"FakturPenjualan", "PenjualanGlobal"},
                               {"FakturPembelian", "PembelianGlobal"},
                               {"BayarPiutang", "BayarPiutang"},
                               {"PoinTransaksi.Tukar", "PoinTransaksi"}};
    int run = 0;
    for (const bool commitReached : {true, false}) {
        for (const Kind& kind : kinds) {
            ++run;
            const std::string what = kind.lock.toStdString() + (commitReached ? ", silent after its COMMIT" : ", silent before it");
            test::CutRelay relay(database->target().port);
            DbTarget viaRelay = database->target();
            viaRelay.host = "127.0.0.1";
            viaRelay.port = relay.port();
            const QString silentName = QStringLiteral("silent-%1").arg(run);
            Db::setBeforeCommitHook([&](Db& d) {
                if (d.connectionName() == silentName)
                    relay.cutNext(commitReached ? test::CutRelay::Cut::StallAfterServer : test::CutRelay::Cut::Stall);
            });
            // The silent workstation stores a document with the number the other one would take, under
            // the same lock, and its network drops as its COMMIT goes out.
            std::atomic<qint64> silentSession{0};
            std::atomic<bool> committing{false};
            QString silentNumber;
            std::thread silent([&] {
                try {
                    Db a(silentName);
                    a.open(viaRelay);
                    silentSession = a.session().id;
                    Db::Transaction t(a);
                    a.lockForTransaction(kind.lock);
                    silentNumber = wantedNumber(a, kind.lock, run);
                    a.exec("INSERT INTO " + quotedTable(kind.header) + " (\"Faktur\", \"PostingKey\") VALUES (?, ?)",
                           {silentNumber, silentName});
                    committing = true;
                    t.commit();
                } catch (const DbError&) {
                    // Its answer never comes; the relay lets it go when the test ends.
                }
                committing = true;
            });
            while (!committing)
                QThread::msleep(10);
            QThread::msleep(300);  // the COMMIT is in the relay, or on the server

            QElapsedTimer waited;
            waited.start();
            QString stored;
            if (commitReached) {
                EXPECT_NO_THROW(stored = post(kind.lock, run)) << what;
                EXPECT_LT(waited.elapsed(), 5000) << what << ": the other workstation waited for the silent one";
            } else {
                try {
                    stored = post(kind.lock, run);
                    ADD_FAILURE() << what << ": stored while the silent workstation held its number";
                } catch (const DbError& e) {
                    EXPECT_TRUE(e.text().contains(kNumberingBusyReason)) << what << ": " << e.text().toStdString();
                    EXPECT_FALSE(e.text().contains(kind.lock)) << what << ": " << e.text().toStdString();
                }
                // The server lets the silent session go after its idle bound; the document is then stored.
                for (int i = 0; i < 150 && onServer(silentSession); ++i)
                    QThread::msleep(100);
                EXPECT_FALSE(onServer(silentSession)) << what << ": the silent session is still on the server";
                EXPECT_NO_THROW(stored = post(kind.lock, run)) << what;
            }
            relay.setDown(true);
            silent.join();
            Db::setBeforeCommitHook({});

            EXPECT_FALSE(stored.isEmpty()) << what;
            // The silent one's document is stored when its COMMIT reached the server, and never otherwise.
            EXPECT_EQ(test::rowCount(*db, kind.header, "\"PostingKey\" = ?", {silentName}), commitReached ? 1 : 0) << what;
            if (commitReached) {
                EXPECT_NE(stored, silentNumber) << what;
            }
            EXPECT_EQ(test::rowCount(*db, kind.header, "\"Faktur\" = ?", {stored}), 1) << what << " " << stored.toStdString();
        }
    }
    // Every document keeps a number of its own.
    for (const Kind& kind : kinds)
        EXPECT_EQ(db->scalar("SELECT COUNT(*) - COUNT(DISTINCT \"Faktur\") FROM " + quotedTable(kind.header)).toInt(), 0)
            << kind.header.toStdString();
}
