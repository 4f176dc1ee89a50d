// The postings write only to the master row the screen found, by its code as stored, on both engines:
// a typed code that the server's key holds equal to a stored one ("CAFE" for "CAFÉ", "A😁" for "A😀",
// "P01" for "P01 ") changes no master row, and a later posting for a stored document reaches the row
// that document's own posting changed. A code stored with blanks around it is found with and without
// them, and what follows a sale to it writes by that code.
#include "db/keyedrecords.h"
#include "finance/payablepayment.h"
#include "finance/receivables.h"
#include "purchasing/purchaseposting.h"
#include "sales/salecancel.h"
#include "sales/salelookups.h"
#include "sales/saleposting.h"
#include "sales/salesreturn.h"
#include "stock/points.h"
#include "stock/stocktaking.h"
#include "support/fixtures.h"
#include "water/billing/billposting.h"

#include <gtest/gtest.h>

using namespace tk;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

class CodeWrites : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        if (!db)
            return;
        seedRow(*db, "Pengaturan", {{"Jenis", "PoinKonversi"}, {"Nilai01", "1000"}});
        seedRow(*db, "MASTERBARANG", {{"Kode", "G1"}, {"Nama", "Sabun"}, {"Satuan", "pcs"}, {"Jumlah", "20"}, {"PoinYaTidak", "YA"}});
    }
    void party(const QString& kode) {
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", kode}, {"Nama", "Budi"}, {"SaldoPoin", "5"}, {"SaldoPiutang", "1000"},
                                         {"RatingTransaksi", "2"}, {"RatingAkumulasi", "100"}, {"Meter", "10"}});
        seedRow(*db, "MASTERSUPLIER", {{"Kode", kode}, {"Nama", "Toko"}, {"SaldoHutang", "1000"}});
    }
    // Columns of the customer and the supplier of the stored code, joined by "|".
    QString masters(const QString& kode) {
        const Row c = *db->first("SELECT \"SaldoPoin\", \"SaldoPiutang\", \"RatingTransaksi\", \"RatingAkumulasi\", \"Meter\" "
                                 "FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = ?",
                                 {kode});
        const Row s = *db->first("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\" WHERE \"Kode\" = ?", {kode});
        return QStringList{c.text(0), c.text(1), c.text(2), c.text(3), c.text(4), s.text(0)}.join(u'|');
    }
    // A sale of 3 × 1000 of goods that earn points, as a screen posts it for the customer code.
    QString sell(const QString& kode, const QString& terms, sales::SaleScreen screen) {
        sales::Sale s;
        s.header.tanggal = QDate(2014, 7, 18);
        s.header.tunaiKredit = terms;
        s.header.nHari = isCash(terms) ? "0" : "7";
        s.header.pelanggan = {kode, "Budi", "", ""};
        s.lines.append(sales::makeLine({"G1", "Sabun", "pcs", "", 0, 1000}, 3, 0));
        sales::SaleCalculator calc;
        calc.setLines(s.lines);
        calc.setTunai(isCash(terms) ? calc.totals().grandTotal : 0);
        s.header.totals = calc.totals();
        s.header.tunai = calc.tunai();
        ++clock_;
        return sales::postSale(*db, s, "kasir", QDateTime(s.header.tanggal, QTime(9, 0)).addSecs(clock_), screen).faktur;
    }
    bool payReceivable(const QString& faktur, const QString& kode, const QString& tunai) {
        const finance::DebtPayment p{.number = "BP-" + faktur, .tanggal = QDate(2014, 7, 19), .faktur = faktur, .partyKode = kode,
                                     .partyNama = "Budi", .tunai = tunai, .operatorName = "kasir"};
        return !finance::payDebt(*db, finance::DebtKind::Receivable, p).refusal;
    }
    bool payPayable(const QString& faktur, const QString& kode, double tunai) {
        const finance::DebtPayment p{.number = "BH-" + faktur, .tanggal = QDate(2014, 7, 19), .faktur = faktur, .partyKode = kode,
                                     .partyNama = "Toko", .tunai = plainNumber(tunai), .operatorName = "kasir"};
        return !finance::payDebt(*db, finance::DebtKind::Payable, p).refusal;
    }
    int clock_ = 0;
};
TK_BOTH_ENGINES(CodeWrites);

}  // namespace

TEST_P(CodeWrites, ATypedCodeTheServerTakesForAStoredOneChangesNoMasterRow) {
    const bool server = GetParam() == Engine::MySql;
    const struct {
        QString typed, stored;
        bool screenFindsNone;  // "P01" finds "P01 " by its blank-free compare
    } pairs[] = {
        {"CAFE", QString::fromUtf8("CAF\u00C9"), true},
        {QString::fromUtf8("A\U0001F601"), QString::fromUtf8("A\U0001F600"), true},
        {"P01", "P01 ", false},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.typed.toStdString());
        party(p.stored);
        const QString untouched = "5|1000|2|100|10|1000";
        if (p.screenFindsNone) {
            EXPECT_FALSE(sales::saleCustomer(*db, p.typed));
            EXPECT_FALSE(stock::findPointsCustomer(*db, p.typed));
            EXPECT_FALSE(billing::findCustomer(*db, p.typed));
        }

        // A cash sale of screen B for the typed code: stored with that code and no points, the goods
        // leave the stock, the stored customer keeps its points and ratings.
        const QString cash = sell(p.typed, "TUNAI", sales::SaleScreen::B);
        ASSERT_FALSE(cash.isEmpty());
        EXPECT_EQ(db->scalar("SELECT \"PelangganKode\" FROM \"PenjualanGlobal\" WHERE \"Faktur\" = ?", {cash}).toString(), p.typed);
        EXPECT_EQ(db->scalar("SELECT \"PoinKonversiTotal\" FROM \"PenjualanGlobal\" WHERE \"Faktur\" = ?", {cash}).toString(), "0");
        EXPECT_EQ(rowCount(*db, "PoinTransaksi"), 0);
        EXPECT_EQ(masters(p.stored), untouched);

        // A credit sale: its receivable names the typed code, no balance rises.
        const QString credit = sell(p.typed, "1 Minggu", sales::SaleScreen::A);
        EXPECT_EQ(db->scalar("SELECT \"PelangganKode\" FROM \"Piutang\" WHERE \"Faktur\" = ?", {credit}).toString(), p.typed);
        EXPECT_EQ(masters(p.stored), untouched);

        // The points exchange and the meter reading are refused; nothing changes.
        const auto exchanged = stock::postExchange(*db, {p.typed, "Budi", {{"H1", "Hadiah", 1}}, "kasir", QDateTime::currentDateTime()});
        ASSERT_TRUE(std::holds_alternative<QString>(exchanged));
        EXPECT_EQ(std::get<QString>(exchanged), stock::kExchangeNoCustomer);
        billing::MeterReading reading;
        reading.tanggalMeter = QDate(2014, 7, 20);
        reading.bulanTagihan = QDate(2014, 7, 15);
        reading.pelangganKode = p.typed;
        reading.pelangganNama = "Budi";
        reading.meterLama = 10;
        reading.meterBaru = 25;
        EXPECT_EQ(billing::saveReading(*db, reading).check, billing::ReadingCheck::NoCustomer);
        EXPECT_EQ(rowCount(*db, "MASTERTAGIHAN"), 0);
        EXPECT_EQ(masters(p.stored), untouched);

        // A keyed edit or deletion of the typed code leaves the stored row.
        EXPECT_EQ(deleteKeyedRecord(*db, "MASTERSUPLIER", p.typed), 0);
        EXPECT_EQ(updateKeyedRecord(*db, "MASTERSUPLIER", p.typed, {{"Kode", p.typed}, {"Nama", "Lain"}}), SaveResult::Missing);
        EXPECT_EQ(db->scalar("SELECT \"Nama\" FROM \"MASTERSUPLIER\" WHERE \"Kode\" = ?", {p.stored}).toString(), "Toko");

        // Debts stored before codes were exact with the spelling the server took for the party's: the
        // server's posting raised that party's balance, so each payment lowers it there; the database
        // file's raised none, and the debt alone changes.
        seedRow(*db, "Piutang", {{"Faktur", "OLD-P"}, {"Tanggal", "2014-07-01 00:00:00"}, {"PelangganKode", p.typed},
                                 {"PelangganNama", "Budi"}, {"PiutangAwal", "300"}, {"Piutang", "300"}, {"Status", "Belum lunas"}});
        seedRow(*db, "Hutang", {{"Faktur", "OLD-H"}, {"Tanggal", "2014-07-01 00:00:00"}, {"SuplierKode", p.typed},
                                {"SuplierNama", "Toko"}, {"HutangAwal", "300"}, {"Hutang", "300"}, {"Status", "Belum lunas"}});
        ASSERT_TRUE(payReceivable("OLD-P", p.typed, "100"));
        ASSERT_TRUE(payPayable("OLD-H", p.typed, 100));
        EXPECT_EQ(db->scalar("SELECT \"Piutang\" FROM \"Piutang\" WHERE \"Faktur\" = 'OLD-P'").toString(), "200");
        EXPECT_EQ(db->scalar("SELECT \"Hutang\" FROM \"Hutang\" WHERE \"Faktur\" = 'OLD-H'").toString(), "200");
        EXPECT_EQ(masters(p.stored), server ? "5|900|2|100|10|900" : untouched);

        for (const char* table : {"MASTERPELANGGAN", "MASTERSUPLIER", "PenjualanGlobal", "PenjualanDetail", "Piutang", "Hutang",
                                  "Kas", "BayarPiutang", "BayarHutang", "KeluarMasuk", "RatingBarang"})
            db->exec(QString("DELETE FROM ") + quotedTable(table));
    }
}

// Codes stored as a sheet's import leaves them, with blanks around them: found with and without the
// blanks, and the sale, its payment, its return and its cancellation write by the code as stored.
TEST_P(CodeWrites, ACodeStoredWithBlanksIsFoundAndWhatFollowsWritesByIt) {
    party("P01 ");
    party(" P02");
    const struct {
        QString typed, found;
    } finds[] = {{"P01", "P01 "}, {"P01 ", "P01 "}, {" p01  ", "P01 "}, {"P02", " P02"}, {" P02", " P02"}, {"P0", ""}, {"  ", ""}};
    for (const auto& f : finds) {
        const auto c = sales::saleCustomer(*db, f.typed);
        EXPECT_EQ(c ? c->party.kode : QString(), f.found) << "[" << f.typed.toStdString() << "]";
        const auto q = stock::findPointsCustomer(*db, f.typed);
        EXPECT_EQ(q ? q->kode : QString(), f.found) << "[" << f.typed.toStdString() << "]";
    }

    // A credit sale of screen B to the customer found: the header and the receivable keep "P01 ", the
    // customer's balance, points and ratings move.
    const QString faktur = sell(sales::saleCustomer(*db, "P01")->party.kode, "1 Minggu", sales::SaleScreen::B);
    EXPECT_EQ(db->scalar("SELECT \"PelangganKode\" FROM \"PenjualanGlobal\" WHERE \"Faktur\" = ?", {faktur}).toString(), "P01 ");
    EXPECT_EQ(db->scalar("SELECT \"PelangganKode\" FROM \"Piutang\" WHERE \"Faktur\" = ?", {faktur}).toString(), "P01 ");
    EXPECT_EQ(masters("P01 "), "8|4000|3|3100|10|1000");

    // A payment, a return of one unit, then the cancellation: the balance follows the debt.
    ASSERT_TRUE(payReceivable(faktur, "P01 ", "500"));
    EXPECT_EQ(masters("P01 "), "8|3500|3|3100|10|1000");
    const sales::SalesReturn r{"RTJ1", faktur, QDate(2014, 7, 20), {{"G1", "Sabun", 1, "pcs", 1000, 1000, 0}}, 0, 1000};
    ASSERT_TRUE(std::holds_alternative<sales::PostedReturn>(sales::postSalesReturn(*db, r, "kasir", QDateTime(QDate(2014, 7, 20), QTime(10, 0)))));
    EXPECT_EQ(masters("P01 "), "7|2500|3|3100|10|1000");
    EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'G1'").toString(), "18");
    const QString second = sell("P01 ", "1 Minggu", sales::SaleScreen::B);
    EXPECT_EQ(masters("P01 "), "10|5500|4|6100|10|1000");
    EXPECT_TRUE(sales::cancelSale(*db, second, "kasir", QDateTime(QDate(2014, 7, 21), QTime(10, 0))).refusal.isEmpty());
    EXPECT_EQ(masters("P01 "), "7|2500|4|6100|10|1000");
    EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'G1'").toString(), "18");
    EXPECT_EQ(masters(" P02"), "5|1000|2|100|10|1000");

    // A credit purchase from the supplier typed without its blanks: the payable keeps " P02", and
    // the supplier's balance rises.
    purchasing::Purchase buy;
    buy.header.faktur = "INV-9";
    buy.header.tanggal = QDate(2014, 7, 18);
    buy.header.tunaiKredit = "1 Minggu";
    buy.header.nHari = "7";
    buy.header.suplierKode = "p02";
    buy.header.suplier = {" P02", "Toko", "", ""};
    purchasing::PurchaseLine bought;
    bought.kode = "G1";
    bought.nama = "Sabun";
    bought.satuan = "pcs";
    bought.jumlah = 2;
    bought.hargaBeli = 500;
    bought.hargaJual = 1000;
    bought.total = 1000;
    buy.lines = {bought};
    ASSERT_FALSE(purchasing::postPurchase(*db, buy, "kasir", QDateTime(QDate(2014, 7, 18), QTime(11, 0))).refusal);
    EXPECT_EQ(db->scalar("SELECT \"SuplierKode\" FROM \"Hutang\" WHERE \"Faktur\" = 'INV-9'").toString(), " P02");
    EXPECT_EQ(masters(" P02"), "5|1000|2|100|10|2000");

    // Goods stored with a blank before their code: the sale entry, a purchase line and a stock count,
    // each typed without it, move the stock of " G9" and keep its code as stored.
    seedRow(*db, "MASTERBARANG", {{"Kode", " G9"}, {"Nama", "Gula"}, {"Satuan", "kg"}, {"Jumlah", "10"}});
    const auto g9 = sales::entryGoods(*db, "g9");
    ASSERT_TRUE(g9);
    EXPECT_EQ(g9->goods.kode, " G9");
    const QString stockOfG9 = "SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ' G9'";
    bought.kode = "G9";
    buy.header.faktur = "INV-10";
    buy.header.tunaiKredit = "TUNAI";
    buy.header.tunai = 1000;
    buy.lines = {bought};
    ASSERT_FALSE(purchasing::postPurchase(*db, buy, "kasir", QDateTime(QDate(2014, 7, 18), QTime(11, 5))).refusal);
    EXPECT_EQ(db->scalar(stockOfG9).toString(), "12");
    EXPECT_EQ(db->scalar("SELECT \"Kode\" FROM \"PembelianDetail\" WHERE \"Faktur\" = 'INV-10'").toString(), " G9");
    stock::StockCount count{"G9", "Gula", "kg", 0, 12, 7, "Rusak", QDate(2014, 7, 21), "kasir", QDateTime(QDate(2014, 7, 21), QTime(8, 0))};
    EXPECT_FALSE(stock::postStockCount(*db, count, nullptr).refusal);
    EXPECT_EQ(db->scalar(stockOfG9).toString(), "7");

    // Two stored codes equal without their blanks: the code typed bare finds neither and offers both.
    party("Q1 ");
    party(" Q1");
    const CodeLookup both = lookUpCode(*db, "SELECT \"Kode\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = ?", "q1");
    EXPECT_FALSE(both.row);
    QStringList offered = both.candidates;
    offered.sort();
    EXPECT_EQ(offered, (QStringList{" Q1", "Q1 "}));
    // A pick from the list passes the stored code: that row.
    EXPECT_EQ(sales::saleCustomer(*db, " Q1")->party.kode, " Q1");
    EXPECT_EQ(sales::saleCustomer(*db, "Q1 ")->party.kode, "Q1 ");
}
