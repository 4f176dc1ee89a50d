// Posting and holding sales on both engines: every row a cash and a credit sale write, a failure that
// leaves nothing behind, and held sales kept, found, read back and deleted.
#include "sales/saleposting.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::sales;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

// Fixture for the posting tests. The seeds are the base of the figures checked below: both goods
// start with a stock of 10 and the customer owes 5000, so changing a seed changes the expected
// stock, balance and rating texts too.
class SalePosting : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // The base SetUp can return without a database; the seeding below dereferences db, so it
        // has to stop here.
        if (!db)
            return;
        seedRow(*db, "MASTERBARANG", {{"Kode", "B01"}, {"Nama", "Sabun"}, {"Satuan", "pcs"}, {"HargaBeli", "1000"},
                                      {"HargaJual", "1500"}, {"Jumlah", "10"}});
        seedRow(*db, "MASTERBARANG", {{"Kode", "B02"}, {"Nama", "Gula"}, {"Satuan", "kg"}, {"HargaBeli", "12000"},
                                      {"HargaJual", "14000"}, {"Jumlah", "10"}});
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", "PLG0001"}, {"Nama", "Budi"}, {"Alamat", "Jl. Mawar"}, {"Telpon", "0812"},
                                         {"SaldoPiutang", "5000"}});
    }
    // A sale of 3 B01 and 2.5 B02 with its totals as the screen computes them.
    Sale sale(const QString& terms, bool withCustomer) {
        Sale s;
        s.header.tanggal = QDate(2014, 3, 1);
        s.header.tunaiKredit = terms;
        // termDays returns an optional. Terms it gives no days for fall back to the text "10"
        // here, while "TUNAI" gives 0, "1 Minggu" 7 and "2 Minggu" 14, which the due dates below
        // depend on.
        s.header.nHari = termDays(terms) ? QString::number(*termDays(terms)) : "10";
        if (withCustomer) {
            s.header.pelanggan = {"PLG0001", "Budi", "Jl. Mawar", "0812"};
            s.header.pelangganDiskonPerUnit = "0 % (Diskon Perunit)";
            s.header.pelangganDiskonPerFaktur = "0 % (Diskon Perfaktur)";
        }
        s.header.sales = {"S1", "Ani", "", ""};
        // The lines come to 3 × 1500 = 4500 and 2.5 × 14000 = 35000, together 39500; their cost is
        // 3000 + 30000 = 33000. The half quantity is there to exercise the rounding of the stock.
        s.lines = {makeLine({"B01", "Sabun", "pcs", "wangi", 1000, 1500}, 3, 0),
                   makeLine({"B02", "Gula", "kg", "", 12000, 14000}, 2.5, 0)};
        SaleCalculator calc;
        calc.setLines(s.lines);
        // A credit sale is paid nothing at the counter, so its change comes out as minus the grand
        // total; a cash sale gets 50000 − 39500 = 10500 back.
        calc.setTunai(isCash(terms) ? 50000 : 0);
        s.header.totals = calc.totals();
        s.header.tunai = calc.tunai();
        return s;
    }
    // Reads one column as text. The table and column names are quoted, but the condition goes into
    // the statement as written, so values belong in params.
    QString cell(const QString& table, const QString& column, const QString& where, const QVariantList& params = {}) {
        return db->scalar("SELECT " + quoteIdentifier(column) + " FROM " + quotedTable(table) + " WHERE " + where, params)
            .toString();
    }
    // One fixed moment for all postings: two calls with it fall in the same second, so their
    // numbers must differ by something other than the time.
    const QDateTime now{QDate(2014, 3, 1), QTime(9, 30, 5)};
};
TK_BOTH_ENGINES(SalePosting);

}  // namespace

TEST_P(SalePosting, CashSaleWritesStockMovementsHeaderLinesCashAndRatings) {
    const Sale s = sale("TUNAI", true);
    EXPECT_DOUBLE_EQ(s.header.totals.grandTotal, 39500);
    const PostedSale posted = postSale(*db, s, "admin", now);
    // The number joins the date, a counter, the first three letters of the operator in capitals
    // and the time. The second posting has the same date, operator and time, so the counter alone
    // tells them apart.
    EXPECT_EQ(posted.faktur, "PJL20140301-0001-ADM-093005");
    EXPECT_EQ(postSale(*db, s, "admin", now).faktur, "PJL20140301-0002-ADM-093005");
    const QString f = posted.faktur;

    // Stock: 10 − 3, and 10 − 2.5 − 2.5 stored whole (half to even); the movements hold the exact quantity.
    EXPECT_EQ(cell("MASTERBARANG", "Jumlah", "\"Kode\" = 'B01'"), "4");
    // 10 − 2.5 = 7.5 is stored as 8, then 8 − 2.5 = 5.5 as 6. The second sale starts from the
    // rounded stock, which is why the result is not the exact 5.
    EXPECT_EQ(cell("MASTERBARANG", "Jumlah", "\"Kode\" = 'B02'"), "6");
    EXPECT_EQ(rowCount(*db, "KeluarMasuk", "\"Faktur\" = ?", {f}), 2);
    const auto m = db->first("SELECT * FROM \"KeluarMasuk\" WHERE \"Faktur\" = ? AND \"Kode\" = 'B02'", {f});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text("Nama"), "Gula");
    EXPECT_EQ(m->text("Masuk"), "0");
    EXPECT_EQ(m->text("Keluar"), "2.5");
    EXPECT_EQ(m->text("StokLama"), "10");
    // The movement records the stock as stored, so StokLama less Keluar, 7.5, differs from
    // StokBaru whenever the quantity has a fraction that was rounded.
    EXPECT_EQ(m->text("StokBaru"), "8");
    EXPECT_EQ(m->text("Status"), "Keluar");
    EXPECT_EQ(m->text("Keterangan"), "Penjualan");
    EXPECT_EQ(m->text("Operator"), "admin");
    EXPECT_EQ(m->text("Waktu"), "2014-03-01 09:30:05");

    // The header.
    const auto h = db->first("SELECT * FROM \"PenjualanGlobal\" WHERE \"Faktur\" = ?", {f});
    ASSERT_TRUE(h);
    const QStringList header = {h->text("Tanggal"), h->text("TunaiKredit"), h->text("nHari"), h->text("JatuhTempo"),
                                h->text("PelangganKode"), h->text("PelangganNama"), h->text("PelangganDiskonPerUnit"),
                                h->text("SalesKode"), h->text("SalesNama"), h->text("Operator"), h->text("SubTotal"),
                                h->text("Pembulatan"), h->text("DiskonPersen"), h->text("DiskonRp"), h->text("GrandTotal"),
                                h->text("HPP"), h->text("Laba"), h->text("Tunai"), h->text("Kembali"),
                                h->text("PoinKonversiTotal"), h->text("SaldoPoinAkhir"), h->text("Waktu"), h->text("Status")};
    // The texts follow the order of the columns gathered above. With 0 days the due date is the
    // sale date, HPP is the 33000 of line costs, and Laba is 39500 − 33000 = 6500.
    EXPECT_EQ(header, (QStringList{"2014-03-01 00:00:00", "TUNAI", "0", "2014-03-01 00:00:00", "PLG0001", "Budi",
                                   "0 % (Diskon Perunit)", "S1", "Ani", "admin", "39500", "0", "0", "0", "39500", "33000",
                                   "6500", "50000", "10500", "0", "0", "2014-03-01 09:30:05", ""}));

    // The lines, in their order, with the sale's parties.
    const Rows lines = db->query("SELECT * FROM \"PenjualanDetail\" WHERE \"Faktur\" = ?", {f});
    ASSERT_EQ(lines.size(), 2);
    const Row& l = lines[0];
    // HargaBeli on a stored line is the cost of the whole line, 3 × 1000, while HargaJual stays
    // the price of one unit. Laba is therefore 4500 − 3000 = 1500 and LabaPerUnit 500.
    EXPECT_EQ((QStringList{l.text("Kode"), l.text("Nama"), l.text("Jumlah"), l.text("Satuan"), l.text("HargaBeli"),
                           l.text("HargaJual"), l.text("Diskon"), l.text("HargaBersih"), l.text("Total"), l.text("Laba"),
                           l.text("Level"), l.text("LabaPerUnit"), l.text("Deskripsi"), l.text("TunaiKredit"),
                           l.text("PelangganNama"), l.text("SalesNama"), l.text("Waktu")}),
              (QStringList{"B01", "Sabun", "3", "pcs", "3000", "1500", "0", "1500", "4500", "1500", "", "500", "wangi",
                           "TUNAI", "Budi", "Ani", ""}));

    // Cash book, no receivable; the customer's rating counts, its balance stays.
    const auto kas = db->first("SELECT * FROM \"Kas\" WHERE \"Faktur\" = ?", {f});
    ASSERT_TRUE(kas);
    EXPECT_EQ(kas->text("Kategori"), "Penjualan");
    // The cash book takes in the grand total, not the 50000 handed over, since the change leaves
    // the drawer again.
    EXPECT_EQ(kas->text("Pemasukan"), "39500");
    EXPECT_EQ(kas->text("Pengeluaran"), "0");
    // A blank follows each part of the customer, the last one included, so the expected text ends
    // in a blank.
    EXPECT_EQ(kas->text("Keterangan"), f + " -Pelanggan: PLG0001 Budi Jl. Mawar 0812 ");
    EXPECT_EQ(kas->text("Status"), "Pemasukan");
    EXPECT_EQ(kas->text("PemasukanPengeluaran"), "Pemasukan");
    EXPECT_EQ(rowCount(*db, "Piutang"), 0);
    EXPECT_EQ(cell("MASTERPELANGGAN", "SaldoPiutang", "\"Kode\" = 'PLG0001'"), "5000");
    EXPECT_EQ(cell("MASTERPELANGGAN", "RatingTransaksi", "\"Kode\" = 'PLG0001'"), "2");
    // Both postings count for the customer: two transactions, 2 × 39500 = 79000 in all.
    EXPECT_EQ(cell("MASTERPELANGGAN", "RatingAkumulasi", "\"Kode\" = 'PLG0001'"), "79000");
    // Goods ratings are not summed up like the customer's: each posting adds a row of its own with
    // the count 1 and the exact quantity.
    EXPECT_EQ(rowCount(*db, "RatingBarang", "\"Kode\" = 'B02' AND \"Rating1\" = '1' AND \"Rating2\" = '2.5'"), 2);
}

TEST_P(SalePosting, CreditSaleWritesTheReceivableAndRaisesTheBalance) {
    const Sale s = sale("2 Minggu", true);
    const QString f = postSale(*db, s, "kasir", now).faktur;
    EXPECT_EQ(rowCount(*db, "Kas"), 0);
    const auto p = db->first("SELECT * FROM \"Piutang\" WHERE \"Faktur\" = ?", {f});
    ASSERT_TRUE(p);
    EXPECT_EQ((QStringList{p->text("Tempo"), p->text("JatuhTempo"), p->text("PelangganKode"), p->text("PelangganNama"),
                           p->text("PiutangAwal"), p->text("Piutang"), p->text("Keterangan"), p->text("Status"),
                           p->text("Operator")}),
              (QStringList{"2 Minggu", "2014-03-15 00:00:00", "PLG0001", "Budi", "39500", "39500", f, "Belum lunas", "kasir"}));
    // The grand total is added to what the customer already owed: 5000 + 39500.
    EXPECT_EQ(cell("MASTERPELANGGAN", "SaldoPiutang", "\"Kode\" = 'PLG0001'"), "44500");
    EXPECT_EQ(db->first("SELECT * FROM \"PenjualanGlobal\" WHERE \"Faktur\" = ?", {f})->text("JatuhTempo"),
              "2014-03-15 00:00:00");
    // Nothing was paid, so Kembali is 0 − 39500 and goes into the header as a negative figure.
    EXPECT_EQ(cell("PenjualanGlobal", "Kembali", "\"Faktur\" = ?", {f}), "-39500");

    // Terms with blanks around "TUNAI" are credit terms, as the screen shows them.
    const QString t = postSale(*db, sale(" TUNAI", true), "kasir", now).faktur;
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = ?", {t}), 0);
    EXPECT_EQ(rowCount(*db, "Piutang", "\"Faktur\" = ?", {t}), 1);

    // A cash sale without a customer changes no customer and books the number alone.
    const QString g = postSale(*db, sale("TUNAI", false), "kasir", now).faktur;
    EXPECT_EQ(cell("Kas", "Keterangan", "\"Faktur\" = ?", {g}), g);
    // The two credit sales counted for the customer, the second being the one with the blank
    // before TUNAI; the cash sale without a customer left the count at 2.
    EXPECT_EQ(cell("MASTERPELANGGAN", "RatingTransaksi", "\"Kode\" = 'PLG0001'"), "2");
}

TEST_P(SalePosting, AFailureInTheMiddleLeavesNothingAndUsesNoNumber) {
    // The tables checked below would otherwise hold rows of this sale; a failing rating insert
    // shows that one transaction covers them all.
    tk::test::failWrites(*db, "RatingBarang", "INSERT", "disk penuh");
    try {
        postSale(*db, sale("TUNAI", true), "admin", now);
        FAIL() << "the posting went through";
    } catch (const DbError& e) {
        // The exception carries two texts: the message for the user, and a longer one that
        // includes the cause given by the engine.
        EXPECT_EQ(e.message(), "Transaksi gagal disimpan");
        EXPECT_TRUE(e.text().contains("disk penuh")) << e.text().toStdString();
    }
    // FakturPenjualan is in the list because the drawn number is recorded there; if that row
    // outlived the rollback, the next sale would skip a number.
    for (const char* table : {"PenjualanGlobal", "PenjualanDetail", "KeluarMasuk", "Kas", "FakturPenjualan", "RatingBarang"})
        EXPECT_EQ(rowCount(*db, table), 0) << table;
    EXPECT_EQ(cell("MASTERBARANG", "Jumlah", "\"Kode\" = 'B01'"), "10");
    // The seed sets no rating, so an untouched customer shows an empty text here, not 0.
    EXPECT_EQ(cell("MASTERPELANGGAN", "RatingTransaksi", "\"Kode\" = 'PLG0001'"), "");
    // The block on the inserts has to go before the next posting, which then gets counter 0001 as
    // if the failed one had not happened.
    tk::test::dropFailure(*db, "RatingBarang", "INSERT");
    EXPECT_EQ(postSale(*db, sale("TUNAI", true), "admin", now).faktur, "PJL20140301-0001-ADM-093005");
}

// A held code is given once: a hold within the second of a recalled or deleted held sale gets a
// code of its own, so that a list still showing the old code never reaches the new sale.
TEST_P(SalePosting, AHeldCodeIsNeverGivenTwice) {
    const QString first = holdSale(*db, sale("TUNAI", false), "kasir", now);
    ASSERT_EQ(first, "20140301093005-PENDING-KASIR");
    // Taking a held sale hands it over and removes it, so the same code finds nothing a second
    // time.
    ASSERT_TRUE(takeHeldSale(*db, first));
    const QString second = holdSale(*db, sale("TUNAI", false), "kasir", now);
    EXPECT_EQ(second, first + "-2");
    EXPECT_GT(deleteHeldSale(*db, second), 0);
    // Neither earlier sale is still stored, yet the mark moves on to 3: the next mark cannot be
    // worked out from the held rows that happen to exist.
    EXPECT_EQ(holdSale(*db, sale("TUNAI", false), "kasir", now), first + "-3");
    EXPECT_FALSE(takeHeldSale(*db, first));  // the recalled one stays gone
    // Another operator and the next second start without a mark.
    EXPECT_EQ(holdSale(*db, sale("TUNAI", false), "admin", now), "20140301093005-PENDING-ADMIN");
    EXPECT_EQ(holdSale(*db, sale("TUNAI", false), "kasir", now.addSecs(1)), "20140301093006-PENDING-KASIR");
    // What remains is the kasir sale marked -3, the admin one and the one of the next second.
    EXPECT_EQ(rowCount(*db, "PendingPenjualanGlobal"), 3);
}

TEST_P(SalePosting, HeldSalesAreKeptFoundReadBackAndDeletedWhole) {
    Sale s = sale("1 Minggu", true);
    s.header.dokter = {"D1", "dr. Sari", "Jl. Melati", "0813"};
    const QString first = holdSale(*db, s, "kasir", now);
    const QString second = holdSale(*db, s, "kasir", now);  // the same second: still two held sales
    EXPECT_EQ(first, "20140301093005-PENDING-KASIR");
    EXPECT_EQ(second, "20140301093005-PENDING-KASIR-2");
    holdSale(*db, sale("TUNAI", false), "admin", now);
    EXPECT_EQ(rowCount(*db, "FakturPenjualan"), 0);  // a hold draws no invoice number
    EXPECT_EQ(cell("MASTERBARANG", "Jumlah", "\"Kode\" = 'B01'"), "10");

    EXPECT_EQ(heldSales(*db, "kasir").size(), 2);
    EXPECT_EQ(allHeldSales(*db).size(), 3);
    // On the first run no operator exists: the cashier's own view still lists what was held then.
    holdSale(*db, sale("TUNAI", false), "", now);
    EXPECT_EQ(heldSales(*db, "").size(), 1);
    // Qt tells a null QString from an empty one, and in SQL a comparison with NULL matches no row,
    // so both forms have to lead to the same held sale.
    EXPECT_EQ(heldSales(*db, QString()).size(), 1);  // no operator logged in: the name is a null text
    EXPECT_EQ(heldSales(*db, "kasir").size(), 2);
    EXPECT_EQ(searchHeldSales(*db, "P.E.N.D'ING-KAS").size(), 2);  // points and quotes are dropped
    EXPECT_EQ(searchHeldSales(*db, "0001Budi").size(), 2);         // across the joint of code and name
    // Two blanks join the parts even when one is empty: the salesperson has no address or phone,
    // so the cell ends in four blanks.
    EXPECT_EQ(heldSaleCells(heldSales(*db, "kasir")[0]),
              (QStringList{first, "01-Mar-2014    09:30:05", "PLG0001  Budi  Jl. Mawar  0812", "S1  Ani    "}));

    // Unlike taking, reading leaves the sale in place; the delete further down still finds all its
    // rows.
    const auto back = readHeldSale(*db, first);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->header.faktur, first);
    EXPECT_EQ(back->header.tanggal, QDate(2014, 3, 1));
    EXPECT_EQ(back->header.tunaiKredit, "1 Minggu");
    EXPECT_EQ(back->header.nHari, "7");
    EXPECT_EQ(back->header.pelangganDiskonPerFaktur, "0 % (Diskon Perfaktur)");
    EXPECT_EQ(back->header.dokter.nama, "dr. Sari");
    EXPECT_DOUBLE_EQ(back->header.totals.grandTotal, 39500);
    ASSERT_EQ(back->lines.size(), 2);
    const SaleLine& l = back->lines[1];
    EXPECT_EQ(l.kode, "B02");
    EXPECT_DOUBLE_EQ(l.jumlah, 2.5);
    // The cost read back is again that of the whole line, 2.5 × 12000, whereas labaPerUnit is
    // 14000 − 12000 for one unit.
    EXPECT_DOUBLE_EQ(l.hargaBeli, 30000);
    EXPECT_DOUBLE_EQ(l.total, 35000);
    EXPECT_DOUBLE_EQ(l.labaPerUnit, 2000);

    // The result counts the deleted rows: one header and two lines.
    EXPECT_EQ(deleteHeldSale(*db, first), 3);
    EXPECT_FALSE(readHeldSale(*db, first));
    // The second code begins with the whole of the first, so a delete by prefix instead of by
    // equal code would take these lines as well.
    EXPECT_EQ(rowCount(*db, "PendingPenjualanDetail", "\"Faktur\" = ?", {second}), 2);
}
