// The reward points of a screen-B sale after it was posted, on both engines: the lines keep whether
// their goods earned, a return takes back the points of what it returns, and a cancellation takes back
// what the sale still gives, also when the customer has spent them.
#include "postedsales.h"
#include "sales/salecancel.h"
#include "sales/salesreturn.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::sales;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

class SaleRewardPoints : public tk::test::PostedSales {
protected:
    void SetUp() override {
        PostedSales::SetUp();
        if (!db)
            return;
        seedRow(*db, "Pengaturan", {{"Jenis", "PoinKonversi"}, {"Nilai01", "1000"}});
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", "C1"}, {"Nama", "Budi"}, {"SaldoPoin", "10"}});
        seedRow(*db, "MASTERBARANG", {{"Kode", "G1"}, {"Nama", "Sabun"}, {"Jumlah", "20"}, {"PoinYaTidak", "YA"}});
        seedRow(*db, "MASTERBARANG", {{"Kode", "G2"}, {"Nama", "Gula"}, {"Jumlah", "20"}, {"PoinYaTidak", "TIDAK"}});
    }
    // A cash sale of screen B to customer C1.
    QString sellB(std::initializer_list<tk::test::SoldItem> items) {
        Sale s;
        s.header.tanggal = QDate(2014, 7, 18);
        s.header.tunaiKredit = "TUNAI";
        s.header.nHari = "0";
        s.header.pelanggan = {"C1", "Budi", "", ""};
        for (const auto& i : items)
            s.lines.append(makeLine({i.kode, QString("Barang ") + i.kode, "pcs", "", 0, i.harga}, i.jumlah, 0));
        SaleCalculator calc;
        calc.setLines(s.lines);
        calc.setTunai(calc.totals().grandTotal);
        s.header.totals = calc.totals();
        s.header.tunai = calc.tunai();
        return postSale(*db, s, "kasir", QDateTime(s.header.tanggal, QTime(9, 0)), SaleScreen::B).faktur;
    }
    void returnOne(const QString& noRetur, const QString& faktur, const QString& kode, double harga) {
        const SalesReturn r{noRetur, faktur, QDate(2014, 7, 20), {{kode, "Barang " + kode, 1, "pcs", harga, harga, 0}}, harga, 0};
        ASSERT_TRUE(std::holds_alternative<PostedReturn>(postSalesReturn(*db, r, "kasir", at)));
    }
    QString balance() { return cell("MASTERPELANGGAN", "SaldoPoin", "\"Kode\" = 'C1'"); }
    // PoinKonversi, SaldoPoinAwal, SaldoPoinAkhir and Keterangan of the sale's movements after the first.
    QStringList takeBacks(const QString& faktur) {
        QStringList out;
        const Rows rows = db->query("SELECT * FROM \"PoinTransaksi\" WHERE \"Faktur\" = ? ORDER BY \"Waktu\"", {faktur});
        for (qsizetype i = 1; i < rows.size(); ++i)
            out << rows[i].text("PoinKonversi") + " " + rows[i].text("SaldoPoinAwal") + ">" + rows[i].text("SaldoPoinAkhir") + " " +
                       rows[i].text("Keterangan");
        return out;
    }
    QDateTime at{QDate(2014, 7, 20), QTime(10, 0)};
};
TK_BOTH_ENGINES(SaleRewardPoints);

}  // namespace

TEST_P(SaleRewardPoints, AReturnTakesBackThePointsOfWhatItReturns) {
    // 3 × 1500 of goods that earn, 5000 of goods that do not: 4500 earns 4 points.
    const QString f = sellB({{"G1", 3, 1500}, {"G2", 1, 5000}});
    ASSERT_EQ(balance(), "14");
    EXPECT_EQ(cell("PenjualanDetail", "PoinYaTidak", "\"Faktur\" = ? AND \"Kode\" = 'G1'", {f}), "YA");
    EXPECT_EQ(cell("PenjualanDetail", "PoinYaTidak", "\"Faktur\" = ? AND \"Kode\" = 'G2'", {f}), "TIDAK");

    // Returning what earned nothing takes nothing back; each unit of G1 then leaves floor(left / 1000)
    // points of the 4: 3000 keeps 3, 1500 keeps 1, nothing keeps 0.
    int n = 0;
    const auto next = [&] { at = at.addSecs(60); return QString("RTJ000000%1").arg(++n); };
    returnOne(next(), f, "G2", 5000);
    EXPECT_EQ(takeBacks(f), QStringList{});
    returnOne(next(), f, "G1", 1500);
    returnOne(next(), f, "G1", 1500);
    returnOne(next(), f, "G1", 1500);
    EXPECT_EQ(takeBacks(f), (QStringList{"-1 14>13 " + f + " Retur Penjualan RTJ0000002",
                                         "-2 13>11 " + f + " Retur Penjualan RTJ0000003",
                                         "-1 11>10 " + f + " Retur Penjualan RTJ0000004"}));
    EXPECT_EQ(balance(), "10");

    // Nothing is held from the sale any more: its cancellation takes nothing back.
    const DocumentCancellation c = cancelSale(*db, f, "kasir", at);
    EXPECT_TRUE(c.refusal.isEmpty());
    EXPECT_EQ(c.pointsTakenBack, 0);
    EXPECT_EQ(takeBacks(f).size(), 3);
    EXPECT_EQ(balance(), "10");
}

TEST_P(SaleRewardPoints, ALineStoredWithoutTheMarkTakesTheGoodsMarkNow) {
    // A sale posted before the lines kept the mark: its lines carry none.
    const QString f = sellB({{"G1", 2, 1000}, {"G2", 2, 1000}});
    db->exec("UPDATE \"PenjualanDetail\" SET \"PoinYaTidak\" = NULL WHERE \"Faktur\" = ?", {f});
    returnOne("RTJ0000001", f, "G2", 1000);
    EXPECT_EQ(takeBacks(f), QStringList{});  // G1's 2000 still earns both points
    EXPECT_EQ(balance(), "12");
}

TEST_P(SaleRewardPoints, ACancellationTakesBackWhatTheSaleStillGives) {
    struct Case {
        const char* spent;  // the balance after the customer exchanged points
        const char* after;
        bool told;          // the message tells of the balance below 0
    } cases[] = {{nullptr, "10", false}, {"1", "-3", true}};
    for (const Case& k : cases) {
        const QString f = sellB({{"G1", 4, 1000}});
        if (k.spent)
            db->exec("UPDATE \"MASTERPELANGGAN\" SET \"SaldoPoin\" = ? WHERE \"Kode\" = 'C1'", {k.spent});
        const QString before = balance();
        const DocumentCancellation c = cancelSale(*db, f, "kasir", at);
        EXPECT_EQ(c.pointsTakenBack, 4);
        EXPECT_EQ(balance(), k.after);
        EXPECT_EQ(takeBacks(f), QStringList{"-4 " + before + ">" + k.after + " " + f + " Batal Penjualan"});
        const auto row = db->first("SELECT * FROM \"PoinTransaksi\" WHERE \"Faktur\" = ? AND \"PoinKonversi\" = '-4'", {f});
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text("PelangganKode"), "C1");
        EXPECT_EQ(row->text("Operator"), "kasir");
        EXPECT_EQ(row->date("Tanggal"), at.date());
        const QString message = pointsBelowZeroMessage(c);
        EXPECT_EQ(!message.isEmpty(), k.told);
        if (k.told) {
            EXPECT_TRUE(message.contains("-3 poin")) << message.toStdString();
        }
        db->exec("UPDATE \"MASTERPELANGGAN\" SET \"SaldoPoin\" = '10' WHERE \"Kode\" = 'C1'");
    }
    // A screen-A sale earned nothing and gives nothing back.
    const QString a = sell({{"G1", 4, 1000}}, "TUNAI", "C1");
    EXPECT_EQ(cancelSale(*db, a, "kasir", at).pointsTakenBack, 0);
    EXPECT_EQ(rowCount(*db, "PoinTransaksi", "\"Faktur\" = ?", {a}), 0);
}

// With the point rule switched off after the sale ('PoinKonversi' 0 or empty), a return takes back
// no points, and the cancellation still takes back what the sale gives.
TEST_P(SaleRewardPoints, WhileThePointRuleIsOffAReturnTakesNothingBack) {
    for (const char* off : {"0", ""}) {
        db->exec("UPDATE \"Pengaturan\" SET \"Nilai01\" = '1000' WHERE \"Jenis\" = 'PoinKonversi'");
        const QString f = sellB({{"G1", 3, 1500}, {"G2", 1, 5000}});  // 4 points
        const QString before = balance();
        db->exec("UPDATE \"Pengaturan\" SET \"Nilai01\" = ? WHERE \"Jenis\" = 'PoinKonversi'", {QString(off)});
        at = at.addSecs(60);
        returnOne(QString("RTJ00000%1").arg(*off ? 1 : 2), f, "G1", 1500);
        EXPECT_EQ(takeBacks(f), QStringList{}) << off;
        EXPECT_EQ(balance(), before) << off;
        const DocumentCancellation c = cancelSale(*db, f, "kasir", at);
        EXPECT_TRUE(c.refusal.isEmpty()) << off;
        EXPECT_EQ(c.pointsTakenBack, 4) << off;
        EXPECT_EQ(balance().toDouble(), before.toDouble() - 4) << off;
    }
}
