// Purchase returns, the detail and the cancellation of a purchase: the split and quantity checks,
// the return posting on both engines for cash and credit purchases valued at the price paid, a failure
// rolled back, the return number, the return notes, the return list, the detail printout and sheet,
// and the cancellation of cash, credit and long purchases.
#include "io/spreadsheetreader.h"
#include "io/userfiles.h"
#include "purchasing/purchasecancel.h"
#include "purchasing/purchasedetail.h"
#include "purchasing/purchaseposting.h"
#include "purchasing/purchasereturn.h"
#include "trade/returnreceipt.h"
#include "finance/debtlists.h"
#include "finance/payablepayment.h"
#include "postedpurchase.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using namespace tk;
using namespace tk::purchasing;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

BoughtInvoice invoiceOf(const QString& terms, double jumlah, double harga, double hutangSisa) {
    BoughtInvoice inv;
    inv.tunaiKredit = terms;
    inv.hutangSisa = hutangSisa;
    inv.lines = {{"B01", "Sabun", jumlah, 0, plainNumber(jumlah), "pcs", harga, jumlah * harga, {}}};
    return inv;
}

PurchaseReturnLine returned(const BoughtInvoice& inv, double jumlah) { return returnLineOf("B01", inv.lines[0], jumlah); }

}  // namespace

TEST(PurchaseReturnFigures, TheSplitAndTheQuantitiesAreCheckedAgainstThePurchase) {
    BoughtInvoice inv = invoiceOf("1 Minggu", 8, 1500, 9000);
    inv.lines[0].jumlahRetur = 2;
    EXPECT_EQ(inv.lines[0].cells(1), QStringList({"1", "B01", "Sabun", "8  (retur: 2)", "pcs", "1", "8", "1500", "12000"}));
    EXPECT_EQ(returned(inv, 1.5).total, 2250);
    EXPECT_DOUBLE_EQ(remainingQuantity(inv, {returned(inv, 3), returned(inv, 2)}, " b01 "), 3);

    // The preset: cash back for a cash purchase; otherwise the payable as far as it reaches.
    struct Preset {
        const char* terms;
        double owed, value;
        const char *tunai, *hutang;
    } presets[] = {{"TUNAI", 0, 4000, "4000", ""},
                   {"1 Minggu", 9000, 4000, "0", "4000"},
                   {"KREDIT", 9000, 4000, "0", "4000"},
                   {"Custom", 2500, 4000, "1500", "2500"},
                   {"1 Bulan", 0, 4000, "4000", "0"}};
    for (const Preset& p : presets) {
        const PurchaseSplit s = presetSplit(invoiceOf(p.terms, 8, 500, p.owed), p.value);
        EXPECT_EQ(s.tunai + "|" + s.hutang, QString(p.tunai) + "|" + p.hutang) << p.terms;
    }

    struct Case {
        const char* terms;
        QVector<double> quantities;
        double tunai, hutang;
        const char* refusal;  // part of the message; empty: accepted
    } cases[] = {
        {"1 Minggu", {8}, 3000, 9000, ""},                 // everything still held
        {"1 Minggu", {5, 3}, 0, 12000, "melebihi sisa hutang"},  // more than the payable holds
        {"1 Minggu", {5, 4}, 0, 9000, "jumlah = 3 pcs"},   // repeated lines of one code past what is held
        {"1 Minggu", {0}, 0, 0, "lebih dari 0"},
        {"1 Minggu", {2}, 1000, 1000, "harus sama dengan total nilai retur (3000)"},
        {"1 Minggu", {2}, -1000, 4000, "kurang dari 0"},
        {"TUNAI", {2}, 0, 3000, "Total uang dibayarkan harus sama"},
        {"TUNAI", {2}, 3000, 0, ""},
    };
    for (const Case& c : cases) {
        const BoughtInvoice i = invoiceOf(c.terms, 8, 1500, c.terms == QString("TUNAI") ? 0 : 9000);
        PurchaseReturn ret{"RTB1", false, "F1", QDate(2014, 7, 20), {}, c.tunai, c.hutang};
        for (double q : c.quantities)
            ret.lines.append(returned(i, q));
        const auto r = checkPurchaseReturn(ret, i);
        if (QString(c.refusal).isEmpty())
            EXPECT_FALSE(r) << r->message.toStdString();
        else
            EXPECT_TRUE(r && r->message.contains(c.refusal)) << c.refusal << (r ? " got: " + r->message.toStdString() : "");
    }
    const BoughtInvoice i = invoiceOf("TUNAI", 8, 1500, 0);
    EXPECT_EQ(checkPurchaseReturn({"", false, "F1", {}, {returned(i, 1)}, 1500, 0}, i)->message, "   Isikan nomor faktur retur     ");
    EXPECT_EQ(checkPurchaseReturn({"RTB1", false, "F1", {}, {}, 0, 0}, i)->focus, ReturnField::Kode);
    PurchaseReturn other{"RTB1", false, "F1", {}, {returnLineOf("B09", i.lines[0], 1)}, 1500, 0};
    EXPECT_TRUE(checkPurchaseReturn(other, i)->message.contains("B09"));
}

namespace {

class PurchaseReturnTest : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        if (!db)
            return;
        goods("B01", "10", "100");
        goods("B02", "10", "100");
        seedRow(*db, "MASTERSUPLIER", {{"Kode", "S01"}, {"Nama", "Toko Maju"}, {"Alamat", "Jl. Kenari"}, {"Telpon", "0274"},
                                       {"SaldoHutang", "1000"}});
    }
    void goods(const QString& kode, const QString& stock, const QString& cost) {
        seedRow(*db, "MASTERBARANG", {{"Kode", kode}, {"Nama", "Barang " + kode}, {"Satuan", "pcs"}, {"HargaBeli", cost},
                                      {"HargaJual", "150"}, {"Jumlah", stock}});
    }
    // Posts a purchase as the purchase form does.
    void buy(const QString& faktur, const QString& terms, std::initializer_list<tk::test::BoughtItem> items,
             double diskonPersen = 0) {
        const Purchase p = tk::test::purchaseOf(*db, faktur, terms, items, diskonPersen);
        ASSERT_FALSE(postPurchase(*db, p, "admin", QDateTime(p.header.tanggal, QTime(9, 0))).refusal);
    }
    // The return of the listed quantities as the window builds it from the loaded purchase.
    PurchaseReturn returnOf(const QString& noRetur, const QString& faktur, std::initializer_list<std::pair<const char*, double>> q,
                            std::optional<std::pair<double, double>> split = std::nullopt) {
        const auto inv = loadBoughtInvoice(*db, faktur);
        PurchaseReturn r{noRetur, false, faktur, QDate(2014, 7, 20), {}, 0, 0};
        // The window lists each entry as a row per purchase line drawn on; a quantity past what is
        // held stays one row, for the posting to refuse.
        for (const auto& [kode, jumlah] : q)
            r.lines.append(returnLineOf(kode, *inv->line(kode), jumlah));
        splitPurchaseReturnLines(*inv, r.lines);
        valuePurchaseReturnLines(*inv, r.lines);
        const PurchaseSplit s = presetSplit(*inv, purchaseReturnValue(r.lines));
        r.tunai = split ? split->first : leadingNumber(s.tunai);
        r.hutang = split ? split->second : leadingNumber(s.hutang);
        return r;
    }
    PostedPurchaseReturn post(const PurchaseReturn& r) {
        const auto result = postPurchaseReturn(*db, r, "kasir", now);
        if (const auto* refused = std::get_if<ReturnRefusal>(&result)) {
            ADD_FAILURE() << refused->message.toStdString();
            return {};
        }
        return std::get<PostedPurchaseReturn>(result);
    }
    QString cell(const QString& table, const QString& column, const QString& where, const QVariantList& params = {}) {
        return db->scalar("SELECT " + quoteIdentifier(column) + " FROM " + quotedTable(table) + " WHERE " + where, params).toString();
    }
    QString stock(const QString& kode) { return cell("MASTERBARANG", "Jumlah", "\"Kode\" = ?", {kode}); }
    QString saldo() { return cell("MASTERSUPLIER", "SaldoHutang", "\"Kode\" = 'S01'"); }
    const QDateTime now{QDate(2014, 7, 20), QTime(11, 0)};
};
TK_BOTH_ENGINES(PurchaseReturnTest);

}  // namespace

TEST_P(PurchaseReturnTest, CreditReturnSplitBetweenCashAndPayable) {
    buy("INV-1", "1 Minggu", {{"B01", 10, 20000}, {"B02", 10, 10000}});
    ASSERT_EQ(saldo(), "301000");
    const auto inv = loadBoughtInvoice(*db, " INV-1 ");
    ASSERT_TRUE(inv);
    EXPECT_EQ(inv->suplierAlamat + "|" + inv->suplierTelpon + "|" + inv->kindText() + "|" + inv->tanggalText(),
              "Jl. Kenari|0274|1 MINGGU|18-07-2014");
    EXPECT_DOUBLE_EQ(inv->hutangSisa, 300000);

    // 5 × 20000 + 5 × 10000 = 150000: 100000 off the payable, 50000 back in cash.
    const PostedPurchaseReturn p = post(returnOf("RTB0000012", "INV-1", {{"B01", 5}, {"B02", 5}}, std::pair{50000.0, 100000.0}));
    EXPECT_EQ(p.noRetur, "RTB0000012");
    EXPECT_DOUBLE_EQ(p.value, 150000);
    EXPECT_EQ(saldo(), "201000");
    EXPECT_EQ(cell("Hutang", "HutangAwal", "\"Faktur\" = 'INV-1'"), "200000");
    EXPECT_EQ(cell("Hutang", "Hutang", "\"Faktur\" = 'INV-1'"), "200000");
    EXPECT_EQ(cell("Hutang", "Keterangan", "\"Faktur\" = 'INV-1'"),
              "Pembelian: INV-1 # Terjadi Retur=RTB0000012; nilai retur=150000; dibayar=50000; mengurangi Hutang=100000");
    const auto kas = db->first("SELECT * FROM \"Kas\" WHERE \"Faktur\" = 'RTB0000012'");
    ASSERT_TRUE(kas);
    EXPECT_EQ(QStringList({kas->text("Pemasukan"), kas->text("Pengeluaran"), kas->text("Kategori"), kas->text("Status"),
                           kas->text("PemasukanPengeluaran"), kas->text("Keterangan")}),
              QStringList({"50000", "0", "Retur Pembelian", "Pemasukan", "Pemasukan",
                           "Retur dari Pembelian: INV-1 #No Retur=RTB0000012"}));
    const auto h = db->first("SELECT * FROM \"ReturBeliGlobal\"");
    ASSERT_TRUE(h);
    EXPECT_EQ(QStringList({h->text("NoRetur"), h->text("Faktur"), h->text("SuplierKode"), h->text("SuplierNama"),
                           h->text("TotalNilaiRetur"), h->text("TotalDibayar"), h->text("TotalMengurangiHutang"),
                           h->text("Operator")}),
              QStringList({"RTB0000012", "INV-1", "S01", "Toko Maju", "150000", "50000", "100000", "kasir"}));
    EXPECT_EQ(stock("B01"), "15");
    const auto m = db->first("SELECT * FROM \"KeluarMasuk\" WHERE \"Keterangan\" = 'Retur Pembelian' AND \"Kode\" = 'B01'");
    ASSERT_TRUE(m);
    EXPECT_EQ(QStringList({m->text("Faktur"), m->text("Masuk"), m->text("Keluar"), m->text("StokLama"), m->text("StokBaru"),
                           m->text("Status"), m->text("Operator")}),
              QStringList({"INV-1", "0", "5", "20", "15", "Keluar", "kasir"}));
    EXPECT_EQ(cell("PembelianGlobal", "ReturRp", "\"Faktur\" = 'INV-1'"), "150000");
    EXPECT_EQ(cell("PembelianDetail", "Jumlah", "\"Kode\" = 'B01'") + "|" + cell("PembelianDetail", "JumlahRetur", "\"Kode\" = 'B01'"),
              "5|5");
    // A number typed by hand leaves the counter alone.
    EXPECT_EQ(rowCount(*db, "FakturReturBeli"), 0);
}

TEST_P(PurchaseReturnTest, CashReturnsAccumulateAndRepeatedLinesStopAtWhatIsHeld) {
    buy("INV-2", "TUNAI", {{"B01", 5, 1000}});
    post(returnOf("RTB0000001", "INV-2", {{"B01", 1}, {"B01", 1}}));
    EXPECT_EQ(stock("B01"), "13");
    EXPECT_EQ(saldo(), "1000");
    EXPECT_EQ(cell("ReturBeliGlobal", "TotalMengurangiHutang", "\"NoRetur\" = 'RTB0000001'"), "non Hutang");
    EXPECT_EQ(cell("Kas", "Pemasukan", "\"Faktur\" = 'RTB0000001'"), "2000");
    EXPECT_EQ(rowCount(*db, "KeluarMasuk", "\"Keterangan\" = 'Retur Pembelian'"), 2);

    // The second return sees what the first left: 3 held; 2 + 2 of the code are refused.
    const auto inv = loadBoughtInvoice(*db, "INV-2");
    EXPECT_EQ(inv->lines[0].cells(1)[3], "3  (retur: 2)");
    const auto refused = postPurchaseReturn(*db, returnOf("RTB0000002", "INV-2", {{"B01", 2}, {"B01", 2}}), "kasir", now);
    ASSERT_TRUE(std::holds_alternative<ReturnRefusal>(refused));
    EXPECT_EQ(std::get<ReturnRefusal>(refused).message, "Jumlah melebihi          \r\njumlah = 1 pcs");
    post(returnOf("RTB0000002", "INV-2", {{"B01", 2.5}}));
    EXPECT_EQ(stock("B01"), "10");  // 13 − 2.5 = 10.5, to the even 10
    EXPECT_EQ(cell("PembelianDetail", "JumlahRetur", "\"Faktur\" = 'INV-2'"), "4");  // 4.5 to the even 4
    EXPECT_EQ(cell("PembelianDetail", "Jumlah", "\"Faktur\" = 'INV-2'"), "0.5");
    EXPECT_EQ(cell("PembelianGlobal", "ReturRp", "\"Faktur\" = 'INV-2'"), "4500");
}

TEST_P(PurchaseReturnTest, AWholeReturnOfACreditPurchaseLeavesNothingOwed) {
    // Stock 10 at 100, bought 10 at 120: the average cost is 110, the goods were paid 120.
    buy("INV-3", "2 Minggu", {{"B01", 10, 120}});
    ASSERT_EQ(cell("MASTERBARANG", "HargaBeli", "\"Kode\" = 'B01'"), "110");
    const PurchaseReturn r = returnOf("RTB0000001", "INV-3", {{"B01", 10}});
    EXPECT_DOUBLE_EQ(r.hutang, 1200);
    EXPECT_DOUBLE_EQ(r.tunai, 0);
    post(r);
    EXPECT_EQ(cell("Hutang", "Hutang", "\"Faktur\" = 'INV-3'"), "0");
    EXPECT_EQ(cell("Hutang", "HutangAwal", "\"Faktur\" = 'INV-3'"), "0");
    EXPECT_EQ(saldo(), "1000");
    EXPECT_EQ(rowCount(*db, "Kas", "\"Kategori\" = 'Retur Pembelian'"), 0);
    EXPECT_EQ(stock("B01"), "10");
}

TEST_P(PurchaseReturnTest, AReturnGetsBackWhatWasPaidAndThePurchaseNoMore) {
    // Purchases with an invoice discount, returned in steps: each return is worth its lines' share of
    // the grand total (half to even), the last one what is left of it.
    struct Case {
        const char* what;
        std::vector<tk::test::BoughtItem> items;
        double diskonPersen;
        const char* olderRows;       // "price": HargaBersih emptied, as rows written before it was kept
        QString earlierReturns;      // ReturRp of returns posted before the rule, or empty
        std::vector<std::pair<const char*, double>> returns;  // one line each
        std::vector<double> values;
    } cases[] = {
        // 4,000 less 5 % is 3,800: 1,250 of it is worth 1,187.5, the even 1,188.
        {"5 % in three returns", {{"B01", 2, 1250}, {"B02", 1, 1500}}, 5, "", "", {{"B01", 1}, {"B01", 1}, {"B02", 1}},
         {1188, 1188, 1424}},
        {"price paid of an older row", {{"B01", 4, 1250}}, 10, "price", "", {{"B01", 1}, {"B01", 3}}, {1125, 3375}},
        {"earlier returns leave little", {{"B01", 2, 1250}, {"B02", 1, 1500}}, 5, "", "3700", {{"B01", 1}, {"B02", 1}},
         {100, 0}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString f = "INV-V" + QString::number(++n);
        if (c.items.size() == 1)
            buy(f, "TUNAI", {c.items[0]}, c.diskonPersen);
        else
            buy(f, "TUNAI", {c.items[0], c.items[1]}, c.diskonPersen);
        if (QString(c.olderRows) == "price")
            db->exec("UPDATE \"PembelianDetail\" SET \"HargaBersih\" = NULL WHERE \"Faktur\" = ?", {f});
        if (!c.earlierReturns.isEmpty())
            db->exec("UPDATE \"PembelianGlobal\" SET \"ReturRp\" = ? WHERE \"Faktur\" = ?", {c.earlierReturns, f});
        double paidBack = c.earlierReturns.toDouble();
        for (size_t i = 0; i < c.returns.size(); ++i) {
            const QString number = "RTB-" + f + "-" + QString::number(i);
            // The window's figures before the posting values the lines again.
            PurchaseReturn r = returnOf(number, f, {c.returns[i]}, std::pair{c.values[i], 0.0});
            EXPECT_DOUBLE_EQ(purchaseReturnValue(r.lines), c.values[i]) << "return " << i + 1;
            EXPECT_DOUBLE_EQ(post(r).value, c.values[i]) << "return " << i + 1;
            EXPECT_EQ(cell("ReturBeliGlobal", "TotalNilaiRetur", "\"NoRetur\" = ?", {number}), plainNumber(c.values[i]));
            if (c.values[i] > 0) {
                EXPECT_EQ(cell("Kas", "Pemasukan", "\"Faktur\" = ?", {number}), plainNumber(c.values[i]));
            }
            paidBack += c.values[i];
        }
        EXPECT_EQ(cell("PembelianGlobal", "ReturRp", "\"Faktur\" = ?", {f}), plainNumber(paidBack));
    }
}

TEST_P(PurchaseReturnTest, AGoodsCodeOnTwoLinesIsReturnedFromBothAtTheirOwnPrices) {
    buy("INV-D", "1 Minggu", {{"B01", 2, 1000}, {"B01", 3, 1200}});
    const auto inv = loadBoughtInvoice(*db, "INV-D");
    ASSERT_TRUE(inv);
    ASSERT_EQ(inv->lines.size(), 2);
    EXPECT_DOUBLE_EQ(remainingQuantity(*inv, {}, "B01"), 5);
    // 4 units: the 2 of the first line, then 2 of the second; the window lists a row for each.
    const QVector<LineDraw> draws = drawFromLines(*inv, {}, "b01 ", 4);
    ASSERT_EQ(draws.size(), 2);
    EXPECT_EQ(draws[0].line, 0);
    EXPECT_DOUBLE_EQ(draws[0].jumlah, 2);
    EXPECT_EQ(draws[1].line, 1);
    EXPECT_DOUBLE_EQ(draws[1].jumlah, 2);
    // One line drawing on both shows the mean price paid and is worth 2 × 1,000 + 2 × 1,200.
    QVector<PurchaseReturnLine> one = {returnLineOf("B01", inv->lines[0], 4)};
    valuePurchaseReturnLines(*inv, one);
    EXPECT_DOUBLE_EQ(one[0].hargaBeli, 1100);
    EXPECT_DOUBLE_EQ(one[0].total, 4400);

    post(returnOf("RTB0000001", "INV-D", {{"B01", 4}}, std::pair{0.0, 4400.0}));
    const Rows lines = db->query("SELECT \"Jumlah\", \"JumlahRetur\" FROM \"PembelianDetail\" WHERE \"Faktur\" = 'INV-D'");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].text(0) + "/" + lines[0].text(1) + " " + lines[1].text(0) + "/" + lines[1].text(1), "0/2 1/2");
    EXPECT_EQ(stock("B01"), "11");
    EXPECT_EQ(cell("Hutang", "Hutang", "\"Faktur\" = 'INV-D'"), "1200");

    // The unit left on the second line goes at its price, and settles the payable; then nothing is left.
    post(returnOf("RTB0000002", "INV-D", {{"B01", 1}}, std::pair{0.0, 1200.0}));
    EXPECT_EQ(cell("Hutang", "Hutang", "\"Faktur\" = 'INV-D'") + "|" + cell("Hutang", "Status", "\"Faktur\" = 'INV-D'"), "0|Lunas");
    EXPECT_EQ(cell("PembelianGlobal", "ReturRp", "\"Faktur\" = 'INV-D'"), "5600");
    EXPECT_TRUE(finance::openDebts(*db, finance::DebtKind::Payable, {QDate(2014, 7, 1), QDate(2014, 7, 31)}).rows.isEmpty());
    EXPECT_EQ(finance::debtReport(*db, finance::DebtKind::Payable, QDate(2014, 7, 1), QDate(2014, 7, 31), "LUNAS").rows.size(), 1);
    const auto none = postPurchaseReturn(*db, returnOf("RTB0000003", "INV-D", {{"B01", 1}}, std::pair{0.0, 0.0}), "kasir", now);
    ASSERT_TRUE(std::holds_alternative<ReturnRefusal>(none));
    EXPECT_EQ(std::get<ReturnRefusal>(none).message, "Jumlah melebihi          \r\njumlah = 0 pcs");
}

TEST_P(PurchaseReturnTest, AnEntryDrawnFromTwoLinesMovesTheStockOnceByWhatWasEntered) {
    // 1.5 kg and 2.5 kg of one goods bought on two lines from no stock: 0 → 2 → 4.
    goods("B", "0", "1000");
    buy("INV-K", "TUNAI", {{"B", 1.5, 1000}, {"B", 2.5, 1000}});
    ASSERT_EQ(stock("B"), "4");
    // 3 kg, listed as 1.5 from each line, then the last 1 kg: nothing bought is left on the shelf.
    EXPECT_EQ(returnOf("RTB1", "INV-K", {{"B", 3}}).lines.size(), 2);
    post(returnOf("RTB1", "INV-K", {{"B", 3}}));
    EXPECT_EQ(stock("B"), "1");
    post(returnOf("RTB2", "INV-K", {{"B", 1}}));
    EXPECT_EQ(stock("B"), "0");
    QStringList moves;
    for (const Row& m : db->query("SELECT \"Keluar\", \"StokLama\", \"StokBaru\" FROM \"KeluarMasuk\" WHERE \"Keterangan\" = "
                                  "'Retur Pembelian' AND \"Kode\" = 'B' ORDER BY \"StokLama\" DESC"))
        moves << m.text(0) + ":" + m.text(1) + "->" + m.text(2);
    EXPECT_EQ(moves.join(' '), "3:4->1 1:1->0");
    // The money and the purchase lines stay one per line drawn.
    EXPECT_EQ(cell("PembelianGlobal", "ReturRp", "\"Faktur\" = 'INV-K'"), "4000");
    EXPECT_EQ(rowCount(*db, "PembelianDetail", "\"Faktur\" = 'INV-K' AND \"Jumlah\" = '0'"), 2);
}

TEST_P(PurchaseReturnTest, AFailureRollsBackAndAutoNumbersAreDrawnByThePosting) {
    buy("INV-4", "TUNAI", {{"B01", 5, 1000}});
    EXPECT_EQ(nextPurchaseReturnNumber(*db), "RTB0000001");
    PurchaseReturn r = returnOf(nextPurchaseReturnNumber(*db), "INV-4", {{"B01", 2}});
    r.drawNumber = true;
    tk::test::failWrites(*db, "Kas", "INSERT", "disk penuh");
    try {
        postPurchaseReturn(*db, r, "kasir", now);
        ADD_FAILURE() << "the return went through";
    } catch (const DbError& e) {
        EXPECT_TRUE(QString(e.what()).contains("Transaksi retur gagal disimpan"));
        EXPECT_TRUE(QString(e.what()).contains("disk penuh"));
    }
    EXPECT_EQ(stock("B01"), "15");
    EXPECT_EQ(cell("PembelianDetail", "Jumlah", "\"Faktur\" = 'INV-4'"), "5");
    EXPECT_EQ(rowCount(*db, "ReturBeliGlobal"), 0);
    EXPECT_EQ(rowCount(*db, "KeluarMasuk", "\"Status\" = 'Keluar'"), 0);
    EXPECT_EQ(nextPurchaseReturnNumber(*db), "RTB0000001");  // the number was given back
    tk::test::dropFailure(*db, "Kas", "INSERT");

    // Another workstation drew RTB0000001 meanwhile: the posting draws the next one.
    seedRow(*db, "FakturReturBeli", {{"Jenis", "FakturReturBeli"}, {"Nilai", "RTB0000001"}});
    EXPECT_EQ(post(r).noRetur, "RTB0000002");
    EXPECT_EQ(cell("FakturReturBeli", "Nilai", "\"Jenis\" = 'FakturReturBeli'"), "RTB0000002");
    EXPECT_EQ(rowCount(*db, "ReturBeliGlobal", "\"NoRetur\" = 'RTB0000002'"), 1);
    // A purchase number without a purchase is refused.
    const auto none = postPurchaseReturn(*db, {"RTB9", false, "INV-X", QDate(2014, 7, 20), r.lines, 2000, 0}, "kasir", now);
    ASSERT_TRUE(std::holds_alternative<ReturnRefusal>(none));
    EXPECT_EQ(std::get<ReturnRefusal>(none).focus, ReturnField::Faktur);
}

TEST_P(PurchaseReturnTest, TheReturnListTotalsItsThreeColumns) {
    buy("INV-5", "TUNAI", {{"B01", 5, 1000}});
    buy("INV-6", "1 Bulan", {{"B02", 5, 1000}});
    post(returnOf("RTB0000001", "INV-5", {{"B01", 2}}));
    PurchaseReturn dated = returnOf("RTB0000002", "INV-6", {{"B02", 3}}, std::pair{1000.0, 2000.0});
    post(dated);
    dated = returnOf("RTB0000003", "INV-6", {{"B02", 1}});
    dated.tanggal = QDate(2014, 8, 1);
    post(dated);

    const PurchaseReturnList july = purchaseReturnList(*db, QDate(2014, 7, 1), QDate(2014, 7, 20));  // both ends included
    ASSERT_EQ(july.rows.size(), 2);
    EXPECT_DOUBLE_EQ(july.nilaiRetur, 5000);
    EXPECT_DOUBLE_EQ(july.dibayar, 3000);
    EXPECT_DOUBLE_EQ(july.mengurangiHutang, 2000);  // "non Hutang" adds 0
    EXPECT_EQ(july.rows[0].cells(1),
              QStringList({"1", "RTB0000001", "INV-5", "7/20/2014", "S01", "Toko Maju", "2000", "2000", "non Hutang", "kasir"}));
    EXPECT_EQ(searchPurchaseReturns(*db, "").rows.size(), 3);
    EXPECT_EQ(searchPurchaseReturns(*db, "0003INV").rows.size(), 1);  // across the joint of two columns
    EXPECT_DOUBLE_EQ(searchPurchaseReturns(*db, "INV-6").mengurangiHutang, 3000);
    EXPECT_TRUE(purchaseReturnList(*db, QDate(2014, 9, 1), QDate(2014, 8, 1)).rows.isEmpty());
}

TEST(PurchaseReturnNote, OneLayoutInThreeSizes) {
    struct Case {
        const char* box;
        double points;
    } sizes[] = {{"BESAR", 12}, {"Sedang", 10}, {"KECIL", 6}, {" BESAR", 6}, {"", 6}};
    for (const Case& c : sizes)
        EXPECT_EQ(purchaseReturnPointSize(c.box), c.points) << c.box;

    ReturnReceipt r = purchaseReturnReceipt();
    r.header = QStringList({"TOKO MAJU", "", "Jl. Pasar 1"});
    r.partyKode = "S01";
    r.partyNama = "Toko Maju";
    r.partyAlamat = "";
    r.lines = {{"Sabun", "5", "20000", "100000"}, {"Gula", "5", "10000", "50000"}};
    r.subTotal = "150000";
    r.tunai = "50000";
    r.debtReduction = "100000";
    for (double points : {6.0, 10.0, 12.0}) {
        tk::test::RecordedPrinter rec;
        ASSERT_TRUE(printReturnReceipt(*rec.printer, r, points));
        const QString rule(45, '_');
        const QStringList expected = {"TOKO MAJU",
                                      "Jl. Pasar 1",
                                      "",
                                      "RETUR PEMBELIAN",
                                      "Suplier:",
                                      "S01",
                                      "Toko Maju",  // the empty address takes no line
                                      rule,
                                      "Nama                         qty     Harga     Total",
                                      rule,
                                      "Sabun                        5       20,000    100,000",
                                      "Gula                         5       10,000    50,000",
                                      rule,
                                      "Total--- 2 ---item(s).            Rp.  150,000,-",
                                      "Bayar Tunai                       Rp.  50,000,-",
                                      "Mengurangi Hutang                 Rp.  100,000,-",
                                      rule};
        EXPECT_EQ(rec.lines().join("\n").toStdString(), expected.join("\n").toStdString()) << points;
        for (const auto& item : rec.surface->items())
            EXPECT_EQ(item.font.pointSizeF(), points);
    }

    // 400 lines fill the first page and the closing block stands alone on the next; the 401st line
    // opens the next page under the rule and the heads.
    for (int count : {400, 401}) {
        ReturnReceipt many = purchaseReturnReceipt();
        for (int i = 1; i <= count; ++i)
            many.lines.append({"Barang " + QString::number(i), "1", "100", "100"});
        many.subTotal = plainNumber(100.0 * count);
        many.tunai = many.subTotal;
        tk::test::RecordedPrinter rec(10000);
        ASSERT_TRUE(printReturnReceipt(*rec.printer, many, 6));
        ASSERT_EQ(rec.surface->pageCount(), 2) << count;
        const QStringList second = rec.lines(1);
        if (count == 400) {
            EXPECT_EQ(second[0], QString(45, '_'));
            EXPECT_TRUE(second[1].startsWith("Total--- 400 ---item(s)."));
        } else {
            EXPECT_EQ(second[0], QString(45, '_'));
            EXPECT_TRUE(second[1].startsWith("Nama"));
            EXPECT_TRUE(second[3].startsWith("Barang 401"));
            EXPECT_TRUE(second[5].startsWith("Total--- 401 ---item(s)."));
        }
    }
}

TEST_P(PurchaseReturnTest, DetailListsPrintsAndExportsTheStoredLines) {
    buy("INV-7", "TUNAI", {{"B01", 2.5, 1200}, {"B02", 1, 800}});
    const QVector<PurchaseDetailLine> lines = purchaseDetailLines(*db, "INV-7");
    ASSERT_EQ(lines.size(), 2);
    // HargaBeli as the line stores it: the cost after the purchase.
    EXPECT_EQ(lines[0].cells(1), QStringList({"1", "INV-7", "B01", "Barang B01", "2.5", "pcs", "320", "", "3000"}));
    EXPECT_TRUE(purchaseDetailLines(*db, "X' OR '1'='1").isEmpty());

    const Sheet sheet = purchaseDetailSheet(*db, "INV-7");
    EXPECT_TRUE(sheet.header.isEmpty());
    ASSERT_EQ(sheet.rows.size(), 2);
    const QStringList columns = findTable("PembelianDetail")->columnNames();
    EXPECT_EQ(sheet.rows[0][0], QVariant("INV-7"));
    EXPECT_EQ(sheet.rows[0][columns.indexOf("Jumlah")], QVariant(2.5));
    EXPECT_EQ(sheet.rows[0][columns.indexOf("HargaBersih")], QVariant(1200.0));
    {
        // The written file: the first line in row 1, the second in row 2, no cell formatted.
        QTemporaryDir documents;
        setDocumentsFolder(documents.path());
        const QString path = exportPurchaseDetail(*db, "INV-7");
        setDocumentsFolder(QString());
        const SheetCells cells = readSpreadsheet(path);
        ASSERT_EQ(cells.size(), 2);
        EXPECT_EQ(cells[0].value(0), QVariant("INV-7"));
        EXPECT_EQ(cells[0].value(columns.indexOf("Kode")), QVariant("B01"));
        EXPECT_EQ(cells[1].value(columns.indexOf("Kode")), QVariant("B02"));
        EXPECT_FALSE(readSpreadsheetPart(path, "xl/worksheets/sheet1.xml").contains(" s=\""));
    }

    // 1000 lines fill a block and the closing rule starts the next page; the 1001st line opens it
    // under the rule and the heads.
    for (int count : {0, 1000, 1001}) {
        PurchaseDetailSnapshot s{{"INV-7", "7/18/2014", "TUNAI", "0", "7/18/2014", "S01"}, {}};
        for (int i = 0; i < count; ++i)
            s.lines.append({"INV-7", "B01", "Barang B01", "1", "pcs", "100", "0", "100"});
        tk::test::RecordedPrinter rec(100000);
        ASSERT_TRUE(printPurchaseDetail(*rec.printer, s));
        const QStringList p = rec.lines(0);
        EXPECT_EQ(p[0], "DETAIL Pembelian");
        EXPECT_EQ(p.mid(1, 6), s.labels);
        EXPECT_EQ(p[7], QString(150, '_'));
        if (count == 0) {
            EXPECT_EQ(rec.surface->pageCount(), 1);
            EXPECT_EQ(p.size(), 9);  // the rule, then the line of one blank
            continue;
        }
        EXPECT_TRUE(p[8].startsWith("No       No Faktur"));
        EXPECT_TRUE(p[8].contains("HargaBeli"));
        EXPECT_FALSE(p[8].contains("Disc"));
        ASSERT_EQ(rec.surface->pageCount(), 2);
        const QStringList second = rec.lines(1);
        if (count == 1000) {
            EXPECT_EQ(second[0], QString(150, '_'));
            EXPECT_EQ(second.size(), 2);
        } else {
            EXPECT_TRUE(second[1].startsWith("No"));
            EXPECT_TRUE(second[3].startsWith(" 1001"));
            EXPECT_EQ(second[4], QString(150, '_'));
        }
    }
}

TEST_P(PurchaseReturnTest, CancellationTakesTheGoodsOutAndZeroesCashAndPayable) {
    const QDateTime cancelled(QDate(2014, 7, 25), QTime(15, 0));
    // A cash purchase of 3 on a stock of 10.
    buy("INV-8", "TUNAI", {{"B01", 3, 1000}});
    ASSERT_EQ(stock("B01"), "13");
    const PurchaseCancellation c = cancelPurchase(*db, "INV-8", "admin", cancelled);
    EXPECT_EQ(c.lines, 1);
    EXPECT_TRUE(c.cashRowFound);
    EXPECT_FALSE(c.payableFound);
    EXPECT_EQ(stock("B01"), "10");
    const auto m = db->first("SELECT * FROM \"KeluarMasuk\" WHERE \"Keterangan\" = 'Hapus Pembelian (Cancel Transaksi Pembelian)'");
    ASSERT_TRUE(m);
    EXPECT_EQ(QStringList({m->text("Faktur"), m->text("Masuk"), m->text("Keluar"), m->text("StokLama"), m->text("StokBaru"),
                           m->text("Status"), m->dateTime("Tanggal").date().toString(Qt::ISODate)}),
              QStringList({"INV-8", "0", "3", "13", "10", "Keluar", "2014-07-25"}));
    EXPECT_EQ(cell("Kas", "Pengeluaran", "\"Faktur\" = 'INV-8'") + "|" + cell("Kas", "Pemasukan", "\"Faktur\" = 'INV-8'") + "|" +
                  cell("Kas", "Keterangan", "\"Faktur\" = 'INV-8'"),
              "0|0|Transaksi dibatalkan (dihapus)");
    EXPECT_EQ(rowCount(*db, "PembelianGlobal", "\"Faktur\" = 'INV-8'"), 0);
    EXPECT_EQ(rowCount(*db, "PembelianDetail", "\"Faktur\" = 'INV-8'"), 0);

    // A credit purchase partly returned: its payable goes to 0, the supplier's balance falls by what
    // was still owed, and what the return took back leaves the stock once only.
    buy("INV-9", "1 Minggu", {{"B02", 10, 1000}});
    post(returnOf("RTB0000001", "INV-9", {{"B02", 2}}, std::pair{500.0, 1500.0}));
    ASSERT_EQ(saldo(), "9500");
    const PurchaseCancellation k = cancelPurchase(*db, "INV-9", "admin", cancelled);
    EXPECT_TRUE(k.refusal.isEmpty()) << k.refusal.toStdString();
    EXPECT_TRUE(k.payableFound);
    EXPECT_DOUBLE_EQ(k.payableZeroed, 8500);
    EXPECT_EQ(stock("B02"), "10");  // 20 after buying, 18 after the return, less the 8 still held
    EXPECT_EQ(cell("Hutang", "Hutang", "\"Faktur\" = 'INV-9'") + "|" + cell("Hutang", "Keterangan", "\"Faktur\" = 'INV-9'") + "|" +
                  cell("Hutang", "Status", "\"Faktur\" = 'INV-9'") + "|" + cell("Hutang", "HutangDibayar", "\"Faktur\" = 'INV-9'"),
              "0|Transaksi dibatalkan (dihapus)|Lunas|");
    EXPECT_EQ(saldo(), "1000");
    EXPECT_EQ(rowCount(*db, "ReturBeliGlobal"), 1);

    // A second cancellation of the number, and one of a number no purchase has, change nothing.
    const int movements = rowCount(*db, "KeluarMasuk");
    EXPECT_EQ(cancelPurchase(*db, "INV-9", "admin", cancelled).lines, 0);
    EXPECT_EQ(cancelPurchase(*db, "RTB0000001", "admin", cancelled).lines, 0);
    EXPECT_EQ(cell("Kas", "Pemasukan", "\"Faktur\" = 'RTB0000001'"), "500");  // the return's cash row stays
    EXPECT_EQ(saldo(), "1000");
    EXPECT_EQ(stock("B02"), "10");
    EXPECT_EQ(rowCount(*db, "KeluarMasuk"), movements);
    EXPECT_EQ(purchaseCancelMessages().size(), 4);
    EXPECT_EQ(purchaseCancelMessages()[1], "Hutang dengan nomor faktur yang dipilih berhasil dihapus  ");
}

TEST_P(PurchaseReturnTest, EveryLineOfALongPurchaseGoesAndAFailureChangesNothing) {
    Purchase p;
    p.header.faktur = "INV-L";
    p.header.tanggal = QDate(2014, 7, 18);
    p.header.tunaiKredit = "TUNAI";
    p.header.suplierKode = "S01";
    p.header.suplier = *findSupplier(*db, "S01");
    for (int i = 0; i < 502; ++i)
        p.lines.append(makeLine("B01", "Barang B01", "pcs", 1, 100, costFigures({}, 1, 100), 150));
    p.header.tunai = p.totals().grandTotal;
    ASSERT_FALSE(postPurchase(*db, p, "admin", QDateTime(p.header.tanggal, QTime(9, 0))).refusal);
    ASSERT_EQ(stock("B01"), "512");

    tk::test::failWrites(*db, "PembelianDetail", "DELETE", "disk penuh");
    EXPECT_THROW(cancelPurchase(*db, "INV-L", "admin", now), DbError);
    EXPECT_EQ(stock("B01"), "512");
    EXPECT_EQ(rowCount(*db, "PembelianGlobal", "\"Faktur\" = 'INV-L'"), 1);
    EXPECT_EQ(cell("Kas", "Pengeluaran", "\"Faktur\" = 'INV-L'"), "50200");
    tk::test::dropFailure(*db, "PembelianDetail", "DELETE");

    EXPECT_EQ(cancelPurchase(*db, "INV-L", "admin", now).lines, 502);
    EXPECT_EQ(rowCount(*db, "PembelianDetail", "\"Faktur\" = 'INV-L'"), 0);
    EXPECT_EQ(stock("B01"), "10");
}

// A clerk cancels a wrong purchase and types it again with the supplier's own number: the purchase
// entered again has its own payable, cash row and returns, and the rows the cancellation kept stay as
// they were.
TEST_P(PurchaseReturnTest, APurchaseEnteredAgainAfterItsCancellationActsOnItsOwnRowsOnly) {
    const QDateTime cancelled(QDate(2014, 7, 25), QTime(15, 0));
    const auto payables = [&] {
        QStringList out;
        for (const Row& r : db->query("SELECT \"HutangAwal\", \"Hutang\", \"Status\" FROM \"Hutang\" WHERE \"Faktur\" = 'INV-R'"))
            out << r.text(0) + "|" + r.text(1) + "|" + r.text(2);
        out.sort();
        return out;
    };
    buy("INV-R", "1 Minggu", {{"B01", 8, 1000}});
    ASSERT_TRUE(cancelPurchase(*db, "INV-R", "admin", cancelled).refusal.isEmpty());
    ASSERT_EQ(saldo(), "1000");
    buy("INV-R", "1 Minggu", {{"B01", 8, 1000}});
    EXPECT_EQ(saldo(), "9000");
    EXPECT_EQ(payables(), (QStringList{"8000|0|Lunas", "8000|8000|Belum lunas"}));

    // The payment dialog and the return window read the payable of the purchase entered again.
    const auto payable = finance::findDebt(*db, finance::DebtKind::Payable, "INV-R", QString("S01"));
    ASSERT_TRUE(payable);
    EXPECT_EQ(payable->sisa, 8000);
    EXPECT_EQ(loadBoughtInvoice(*db, "INV-R")->hutangSisa, 8000);

    // A return of 2 is taken off that payable, not paid out in cash.
    const PurchaseReturn r = returnOf("RTB0000001", "INV-R", {{"B01", 2}});
    EXPECT_EQ(r.tunai, 0);
    EXPECT_EQ(r.hutang, 2000);
    post(r);
    EXPECT_EQ(payables(), (QStringList{"6000|6000|Belum lunas", "8000|0|Lunas"}));
    EXPECT_EQ(saldo(), "7000");
    EXPECT_EQ(rowCount(*db, "Kas"), 0);

    // Cancelled again, it is the purchase entered again that goes: its payable to 0, the balance by it.
    const PurchaseCancellation again = cancelPurchase(*db, "INV-R", "admin", cancelled);
    EXPECT_TRUE(again.refusal.isEmpty()) << again.refusal.toStdString();
    EXPECT_DOUBLE_EQ(again.payableZeroed, 6000);
    EXPECT_EQ(payables(), (QStringList{"6000|0|Lunas", "8000|0|Lunas"}));
    EXPECT_EQ(saldo(), "1000");
    EXPECT_EQ(stock("B01"), "10");
    // Nothing is left to cancel under the number.
    EXPECT_EQ(cancelPurchase(*db, "INV-R", "admin", cancelled).lines, 0);
    EXPECT_EQ(saldo(), "1000");
    EXPECT_EQ(payables(), (QStringList{"6000|0|Lunas", "8000|0|Lunas"}));

    // A cash purchase cancelled, entered again and cancelled again leaves no expense in the cash book.
    buy("INV-C", "TUNAI", {{"B02", 3, 1000}});
    cancelPurchase(*db, "INV-C", "admin", cancelled);
    buy("INV-C", "TUNAI", {{"B02", 3, 1000}});
    EXPECT_EQ(db->scalar("SELECT SUM(CAST(\"Pengeluaran\" AS DECIMAL(20, 2))) FROM \"Kas\" WHERE \"Faktur\" = 'INV-C'").toDouble(),
              3000);
    const PurchaseCancellation cash = cancelPurchase(*db, "INV-C", "admin", cancelled);
    EXPECT_TRUE(cash.cashRowFound);
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = 'INV-C'"), 2);
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = 'INV-C' AND \"Pengeluaran\" = '0' AND \"Pemasukan\" = '0'"), 2);
    EXPECT_EQ(stock("B02"), "10");
}

// Cancelling a purchase keeps the books equal to the money that moved: the cash its returns brought
// back stays an expense of the cash purchase, a credit purchase's returns keep their cash rows, and a
// payable that was paid keeps its purchase, whose goods go back by a return.
TEST_P(PurchaseReturnTest, ACancelledPurchaseKeepsTheBooksEqualToTheMoneyThatMoved) {
    const QDateTime cancelled(QDate(2014, 7, 25), QTime(15, 0));
    const auto net = [&](const QString& where) {
        double sum = 0;
        for (const Row& k : db->query("SELECT \"Pemasukan\", \"Pengeluaran\" FROM \"Kas\" WHERE " + where))
            sum += k.number(0) - k.number(1);
        return sum;
    };
    // A cash purchase of 3,000; 1 unit returned for 1,000 in cash.
    buy("INV-K", "TUNAI", {{"B01", 3, 1000}});
    post(returnOf("RTB0000001", "INV-K", {{"B01", 1}}));
    const PurchaseCancellation c = cancelPurchase(*db, "INV-K", "admin", cancelled);
    EXPECT_TRUE(c.refusal.isEmpty()) << c.refusal.toStdString();
    EXPECT_EQ(c.expenseKept, 1000);
    EXPECT_EQ(cell("Kas", "Pengeluaran", "\"Faktur\" = 'INV-K'") + "|" + cell("Kas", "Pemasukan", "\"Faktur\" = 'INV-K'") + "|" +
                  cell("Kas", "Keterangan", "\"Faktur\" = 'INV-K'"),
              "1000|0|Transaksi dibatalkan (dihapus)");
    EXPECT_EQ(net("\"Faktur\" IN ('INV-K', 'RTB0000001')"), 0);
    EXPECT_EQ(stock("B01"), "10");

    // A credit purchase returned partly in cash: the return's cash row stays, the payable goes to 0.
    buy("INV-P", "1 Minggu", {{"B02", 10, 1000}});
    post(returnOf("RTB0000002", "INV-P", {{"B02", 2}}, std::pair{500.0, 1500.0}));
    const PurchaseCancellation k = cancelPurchase(*db, "INV-P", "admin", cancelled);
    EXPECT_TRUE(k.refusal.isEmpty()) << k.refusal.toStdString();  // a return is no payment
    EXPECT_FALSE(k.cashRowFound);
    EXPECT_EQ(k.expenseKept, 0);
    EXPECT_EQ(cell("Kas", "Pemasukan", "\"Faktur\" = 'RTB0000002'"), "500");
    EXPECT_EQ(cell("Hutang", "Hutang", "\"Faktur\" = 'INV-P'"), "0");
    EXPECT_EQ(saldo(), "1000");

    // A credit purchase whose payable was paid 4,000 is not cancelled; nothing changes.
    buy("INV-Q", "1 Minggu", {{"B02", 10, 1000}});
    ASSERT_FALSE(finance::payDebt(*db, finance::DebtKind::Payable,
                                  {.number = "BH-INV-Q-200714-1100", .tanggal = QDate(2014, 7, 20), .faktur = "INV-Q",
                                   .partyKode = "S01", .partyNama = "Toko Maju", .tunai = "4000", .operatorName = "kasir"})
                     .refusal);
    const PurchaseCancellation paid = cancelPurchase(*db, "INV-Q", "admin", cancelled);
    EXPECT_EQ(paid.refusal, paidPurchaseRefusal(db->query("SELECT \"Faktur\", \"Tanggal\", \"Tunai\" FROM \"BayarHutang\""), 4000));
    EXPECT_TRUE(paid.refusal.contains("hutangnya sudah dibayar: BH-INV-Q-200714-1100 tanggal 20-07-2014 sebesar 4000 "
                                      "(total dibayar 4000)"))
        << paid.refusal.toStdString();
    EXPECT_TRUE(paid.refusal.contains("lakukan retur pembelian")) << paid.refusal.toStdString();
    EXPECT_EQ(paid.lines, 0);
    EXPECT_EQ(rowCount(*db, "PembelianGlobal", "\"Faktur\" = 'INV-Q'"), 1);
    EXPECT_EQ(rowCount(*db, "PembelianDetail", "\"Faktur\" = 'INV-Q'"), 1);
    EXPECT_EQ(cell("Hutang", "Hutang", "\"Faktur\" = 'INV-Q'") + "|" + cell("Hutang", "Status", "\"Faktur\" = 'INV-Q'"),
              "6000|Belum lunas");
    EXPECT_EQ(saldo(), "7000");
    EXPECT_EQ(stock("B02"), "20");
    // An older file that records a payment on the payable alone is refused as well.
    buy("INV-O", "1 Minggu", {{"B02", 1, 1000}});
    db->exec("UPDATE \"Hutang\" SET \"HutangDibayar\" = '300', \"Hutang\" = '700' WHERE \"Faktur\" = 'INV-O'");
    EXPECT_TRUE(cancelPurchase(*db, "INV-O", "admin", cancelled).refusal.contains("(total dibayar 300)"));
    EXPECT_EQ(rowCount(*db, "PembelianGlobal", "\"Faktur\" = 'INV-O'"), 1);
}

// An older file may keep one number for the purchases of two suppliers: their lines, movements and
// cash rows cannot be told apart, so the number is neither cancelled nor returned; a payment takes the
// payable of the supplier chosen.
TEST_P(PurchaseReturnTest, ANumberTwoStoredPurchasesShareIsNeitherCancelledNorReturned) {
    seedRow(*db, "MASTERSUPLIER", {{"Kode", "S02"}, {"Nama", "Toko Baru"}, {"SaldoHutang", "600"}});
    buy("INV-S", "1 Minggu", {{"B01", 2, 1000}});
    seedRow(*db, "PembelianGlobal", {{"Faktur", "INV-S"}, {"Tanggal", "2014-07-17 00:00:00"}, {"TunaiKredit", "1 Minggu"},
                                     {"SuplierKode", "S02"}, {"SuplierNama", "Toko Baru"}, {"GrandTotal", "600"}});
    seedRow(*db, "PembelianDetail", {{"Faktur", "INV-S"}, {"Kode", "B02"}, {"Nama", "Barang B02"}, {"Jumlah", "3"},
                                     {"Satuan", "pcs"}, {"HargaBeli", "200"}, {"Total", "600"}});
    seedRow(*db, "Hutang", {{"Faktur", "INV-S"}, {"Tanggal", "2014-07-17 00:00:00"}, {"SuplierKode", "S02"},
                            {"SuplierNama", "Toko Baru"}, {"HutangAwal", "600"}, {"Hutang", "600"}, {"Status", "Belum lunas"}});
    const auto unchanged = [&] {
        EXPECT_EQ(rowCount(*db, "PembelianGlobal", "\"Faktur\" = 'INV-S'"), 2);
        EXPECT_EQ(rowCount(*db, "PembelianDetail", "\"Faktur\" = 'INV-S' AND \"JumlahRetur\" IS NULL"), 2);
        EXPECT_EQ(stock("B01"), "12");
        EXPECT_EQ(stock("B02"), "10");
        EXPECT_EQ(cell("Hutang", "Hutang", "\"SuplierKode\" = 'S01'"), "2000");
        EXPECT_EQ(cell("Hutang", "Hutang", "\"SuplierKode\" = 'S02'"), "600");
        EXPECT_EQ(saldo(), "3000");
        EXPECT_EQ(rowCount(*db, "ReturBeliGlobal"), 0);
        EXPECT_EQ(rowCount(*db, "KeluarMasuk", "\"Status\" = 'Keluar'"), 0);
    };
    const QString named = "Nomor faktur INV-S tersimpan untuk 2 pembelian: suplier S01 (Toko Maju) dan suplier S02 (Toko Baru).";

    const PurchaseCancellation c = cancelPurchase(*db, "INV-S", "admin", now);
    EXPECT_TRUE(c.refusal.startsWith(named)) << c.refusal.toStdString();
    EXPECT_TRUE(c.refusal.contains("tidak dapat dibatalkan")) << c.refusal.toStdString();
    unchanged();

    const auto returned = postPurchaseReturn(*db, {"RTB0000001", false, "INV-S", QDate(2014, 7, 20),
                                                   {{"B01", "Barang B01", 1, "pcs", 1000, 1000}}, 0, 1000},
                                             "kasir", now);
    const auto* refused = std::get_if<ReturnRefusal>(&returned);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->message.startsWith(named)) << refused->message.toStdString();
    EXPECT_TRUE(refused->message.contains("tidak dapat diretur")) << refused->message.toStdString();
    EXPECT_EQ(refused->focus, ReturnField::Faktur);
    unchanged();

    // The payment of S02's payable lowers S02's, whatever stands first under the number.
    ASSERT_FALSE(finance::payDebt(*db, finance::DebtKind::Payable,
                                  {.number = "BH-INV-S-200714-1100", .tanggal = QDate(2014, 7, 20), .faktur = "INV-S",
                                   .partyKode = "S02", .partyNama = "Toko Baru", .tunai = "600", .operatorName = "kasir"})
                     .refusal);
    EXPECT_EQ(cell("Hutang", "Hutang", "\"SuplierKode\" = 'S01'"), "2000");
    EXPECT_EQ(cell("Hutang", "Hutang", "\"SuplierKode\" = 'S02'") + "|" + cell("Hutang", "Status", "\"SuplierKode\" = 'S02'"),
              "0|Lunas");
    EXPECT_EQ(cell("MASTERSUPLIER", "SaldoHutang", "\"Kode\" = 'S02'"), "0");
}
