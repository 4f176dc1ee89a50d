// Posting purchases on both engines: every row a cash and a credit purchase write, the average cost
// worked out from the stored stock at posting time, invoice numbers that stay unique between
// suppliers, refusals and a failure that leave nothing behind; and the purchase list's reads.
#include "purchasing/purchasecancel.h"
#include "purchasing/purchaseposting.h"
#include "sales/saleposting.h"
#include "support/cutrelay.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::purchasing;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

// Posts purchases to a freshly seeded database on each engine and reads the tables back column by
// column. The fixture stores two goods and one supplier; line() works a line out from the goods as
// stored at that moment, purchase() puts a header around the lines, and postPurchase writes the
// result. Because lines are built before posting, a test can change the stock in between and see
// that posting works the cost out afresh. The purchase date, 18 July, and the posting time, 20
// July, differ on purpose, so each date column shows which of the two it was given.
class PurchasePosting : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // The base set-up can leave no database behind, and the seeding below would then use a
        // null pointer.
        if (!db)
            return;
        // B01 has stock to average with, while B02 starts below zero, so its cost is expected to
        // become the price paid.
        seedRow(*db, "MASTERBARANG", {{"Kode", "B01"}, {"Nama", "Sabun"}, {"Satuan", "pcs"}, {"HargaBeli", "100"},
                                      {"HargaJual", "150"}, {"Jumlah", "10"}});
        seedRow(*db, "MASTERBARANG", {{"Kode", "B02"}, {"Nama", "Gula"}, {"Satuan", "kg"}, {"HargaBeli", "100"},
                                      {"HargaJual", "130"}, {"Jumlah", "-5"}});
        // A supplier without a telephone is still that supplier.
        seedRow(*db, "MASTERSUPLIER", {{"Kode", "S01"}, {"Nama", "Toko Maju"}, {"Alamat", "Jl. Kenari"}, {"SaldoHutang", "1000"}});
    }
    // A line as the cost dialog appends it, from the goods as they are stored now.
    PurchaseLine line(const QString& kode, double q, double h, std::optional<double> jual = std::nullopt) {
        // Only the stored goods are read, not other lines of the same purchase: two lines of one
        // code built together both start from the same stock. An unknown code gets an empty state,
        // name and unit, so its cost is the price paid.
        const auto g = findGoodsItem(*db, kode);
        const GoodsState s = g ? g->state : GoodsState{};
        const CostFigures f = costFigures(s, q, h);
        // Without a chosen price the line takes the proposed one.
        return makeLine(kode, g ? g->nama : "", g ? g->satuan : "", q, h, f, jual.value_or(f.hargaJualBaru));
    }
    Purchase purchase(const QString& faktur, const QString& terms, const QVector<PurchaseLine>& lines, double tunai) {
        Purchase p;
        p.header.faktur = faktur;
        p.header.tanggal = QDate(2014, 7, 18);
        p.header.tunaiKredit = terms;
        // Terms without a day count get 10 typed in. A cash purchase must ignore that field: it is
        // expected to be stored with 0 days and due on its own date.
        p.header.nHari = termDays(terms) ? QString::number(*termDays(terms)) : "10";
        if (!isCash(terms)) {
            // The blanks around the code test the trimming, since the stored rows are expected to
            // carry "S01". The supplier must exist here, because the lookup's result is used
            // without a check.
            p.header.suplierKode = " S01 ";
            p.header.suplier = *findSupplier(*db, " S01 ");
        }
        p.header.tunai = tunai;
        p.lines = lines;
        return p;
    }
    QStringList row(const QString& table, const QStringList& columns, const QString& where, const QVariantList& params = {}) {
        // Only the first matching row is read, so a condition of "1 = 1" is meant for a table
        // expected to hold one row. Where a second row would matter, the tests count the rows as
        // well.
        const auto r = db->first("SELECT * FROM " + quotedTable(table) + " WHERE " + where, params);
        if (!r)
            return {};
        QStringList out;
        for (const QString& c : columns)
            out << r->text(c);
        return out;
    }
    QStringList goods(const QString& kode) { return row("MASTERBARANG", {"Jumlah", "HargaBeli", "HargaJual"}, "\"Kode\" = ?", {kode}); }
    const QDateTime now{QDate(2014, 7, 20), QTime(10, 25, 33)};
};
TK_BOTH_ENGINES(PurchasePosting);

}  // namespace

TEST_P(PurchasePosting, CashPurchaseWritesGoodsLogsHeaderLinesAndCash) {
    // The cash, 3000, is more than the total of 2400, so the header and the cash book can be told
    // apart: the header keeps what was handed over, the cash book the 2400 spent.
    const Purchase p = purchase(" INV-1 ", "TUNAI", {line("B01", 10, 120), line("B02", 10, 120)}, 3000);
    EXPECT_EQ(p.totals().grandTotal, 2400);
    const PostedPurchase posted = postPurchase(*db, p, "admin", now);
    ASSERT_FALSE(posted.refusal);
    // One new cost per line, in the order of the lines.
    EXPECT_EQ(posted.hppBaru, (QVector<double>{110, 120}));

    // Goods: stock raised, the average cost and the chosen price stored; old stock below zero takes the
    // price paid.
    EXPECT_EQ(goods("B01"), (QStringList{"20", "110", "165"}));
    EXPECT_EQ(goods("B02"), (QStringList{"5", "120", "156"}));

    const QStringList priceColumns = {"Faktur", "Tanggal", "Nama", "NaikTurun", "HargaBeliLama", "HargaBeliBaru",
                                      "HargaJualLama", "HargaJualBaru", "Operator", "Waktu"};
    // The price log keeps the number with its blanks as typed and takes the day of posting, unlike
    // the movement log below.
    EXPECT_EQ(row("PerubahanHarga", priceColumns, "\"Kode\" = 'B01'"),
              (QStringList{" INV-1 ", "2014-07-20 00:00:00", "Sabun", "NAIK", "100", "110", "150", "165", "admin", ""}));
    const QStringList moveColumns = {"Faktur", "Tanggal", "Waktu", "Nama", "Masuk", "Keluar", "StokLama", "StokBaru",
                                     "Operator", "Status", "Keterangan"};
    // The movement's time joins the purchase date with the clock time of posting: 18 July at
    // 10:25:33.
    EXPECT_EQ(row("KeluarMasuk", moveColumns, "\"Kode\" = 'B02'"),
              (QStringList{"INV-1", "2014-07-18 00:00:00", "2014-07-18 10:25:33", "Gula", "10", "0", "-5", "5", "admin",
                           "Masuk", "Pembelian"}));

    const QStringList headerColumns = {"Faktur", "Tanggal", "TunaiKredit", "nHari", "JatuhTempo", "SuplierKode", "SuplierNama",
                                       "DiskonFakturPersen", "GrandTotal", "Tunai", "Operator", "Waktu", "DiskonFaktur"};
    EXPECT_EQ(row("PembelianGlobal", headerColumns, "1 = 1"),
              (QStringList{"INV-1", "2014-07-18 00:00:00", "TUNAI", "0", "2014-07-18 00:00:00", "", "", "0", "2400", "3000",
                           "admin", "", ""}));
    const QStringList lineColumns = {"Faktur", "Tanggal", "Nama", "Jumlah", "Satuan", "HargaBeli", "HargaJual",
                                     "HargaBersih", "Total", "Operator", "JumlahRetur", "Waktu"};
    // In a stored line HargaBeli holds the new average cost, 110, and HargaBersih the price paid,
    // 120. Reading a purchase back depends on this difference.
    EXPECT_EQ(row("PembelianDetail", lineColumns, "\"Kode\" = 'B01'"),
              (QStringList{"INV-1", "2014-07-18 00:00:00", "Sabun", "10", "pcs", "110", "165", "120", "1200", "admin", "", ""}));

    EXPECT_EQ(row("Kas", {"Faktur", "Tanggal", "Kategori", "Pemasukan", "Pengeluaran", "Keterangan", "Operator", "Status",
                          "PemasukanPengeluaran", "Waktu"},
                  "1 = 1"),
              (QStringList{"INV-1", "2014-07-18 00:00:00", "Pembelian", "0", "2400", "Pembelian: INV-1", "admin", "Pengeluaran",
                           "pengeluaran", ""}));
    EXPECT_EQ(rowCount(*db, "Hutang"), 0);
    EXPECT_EQ(row("MASTERSUPLIER", {"SaldoHutang"}, "\"Kode\" = 'S01'"), QStringList{"1000"});
    // The number is stored here as typed, blanks included.
    EXPECT_EQ(row("FakturPembelian", {"Faktur", "Jenis", "Nilai"}, "1 = 1"), (QStringList{" INV-1 ", "", ""}));
    EXPECT_EQ(rowCount(*db, "RatingBeliBarang", "\"Kode\" = 'B01' AND \"Nama\" = 'Sabun' AND \"Rating1\" = '1' AND "
                                                "\"Rating2\" = '10' AND \"Tanggal\" = '2014-07-18 00:00:00' AND \"StokAkhir\" IS NULL"),
              1);

}

TEST_P(PurchasePosting, CreditPurchaseBooksThePayableAndRaisesTheSupplierBalance) {
    // Buying at the old cost keeps it, below it lowers it.
    const Purchase p = purchase("INV-2", "1 Minggu", {line("B01", 10, 100), line("B02", 2, 50, 60)}, 0);
    ASSERT_EQ(p.totals().grandTotal, 1100);
    ASSERT_FALSE(postPurchase(*db, p, "kasir", now).refusal);
    EXPECT_EQ(row("Hutang", {"Faktur", "Tanggal", "Tempo", "JatuhTempo", "SuplierKode", "SuplierNama", "HutangAwal",
                             "HutangDibayar", "Hutang", "Keterangan", "Operator", "Status", "Waktu"},
                  "1 = 1"),
              (QStringList{"INV-2", "2014-07-18 00:00:00", "1 Minggu", "2014-07-25 00:00:00", "S01", "Toko Maju", "1100", "",
                           "1100", "Pembelian: INV-2", "kasir", "Belum lunas", ""}));
    // The balance grows by the grand total: 1000 + 1100.
    EXPECT_EQ(row("MASTERSUPLIER", {"SaldoHutang"}, "\"Kode\" = 'S01'"), QStringList{"2100"});
    EXPECT_EQ(row("PembelianGlobal", {"nHari", "JatuhTempo", "SuplierKode", "SuplierNama", "Tunai"}, "1 = 1"),
              (QStringList{"7", "2014-07-25 00:00:00", "S01", "Toko Maju", "0"}));
    // A credit purchase leaves the cash book alone; the whole amount stands in the payable.
    EXPECT_EQ(rowCount(*db, "Kas"), 0);
    EXPECT_EQ(row("PerubahanHarga", {"NaikTurun", "HargaBeliBaru"}, "\"Kode\" = 'B01'"), (QStringList{"TETAP", "100"}));
    // Old stock −5: the cost is the price paid, below the old 100.
    EXPECT_EQ(row("PerubahanHarga", {"NaikTurun", "HargaBeliBaru", "HargaJualBaru"}, "\"Kode\" = 'B02'"),
              (QStringList{"TURUN", "50", "60"}));
}

TEST_P(PurchasePosting, TheAverageIsWorkedOutFromTheStockStoredWhenPosting) {
    // Old stock 9 at 100, buying 1 at 104: 100.4 rises, and is stored whole.
    db->exec("UPDATE \"MASTERBARANG\" SET \"Jumlah\" = '9' WHERE \"Kode\" = 'B01'");
    postPurchase(*db, purchase("A", "TUNAI", {line("B01", 1, 104)}, 104), "admin", now);
    // The direction is decided before rounding: (9 × 100 + 1 × 104) / 10 = 100.4 is above 100, so
    // the log says NAIK although both stored costs read 100.
    EXPECT_EQ(row("PerubahanHarga", {"NaikTurun", "HargaBeliLama", "HargaBeliBaru"}, "1 = 1"), (QStringList{"NAIK", "100", "100"}));
    // The goods are put back to their first state, since the posting above has already changed
    // them.
    db->exec("UPDATE \"MASTERBARANG\" SET \"Jumlah\" = '10', \"HargaBeli\" = '100', \"HargaJual\" = '150' WHERE \"Kode\" = 'B01'");

    // Two lines of one code, both entered from 10 at 100: the second averages over 20 at 110.
    const Purchase two = purchase("B", "TUNAI", {line("B01", 10, 120, 165), line("B01", 10, 120, 165)}, 2400);
    // Both lines arrive with a cost of 110, and posting corrects the second: (20 × 110 + 10 × 120)
    // / 30 = 113.33, stored as 113.
    EXPECT_EQ(postPurchase(*db, two, "admin", now).hppBaru, (QVector<double>{110, 113}));
    EXPECT_EQ(goods("B01"), (QStringList{"30", "113", "165"}));
    const Rows changes = db->query("SELECT * FROM \"PerubahanHarga\" WHERE \"Faktur\" = 'B'");
    ASSERT_EQ(changes.size(), 2);
    // The second line's old values are the first line's new ones, so the price log forms a chain
    // within one purchase.
    EXPECT_EQ((QStringList{changes[1].text("HargaBeliLama"), changes[1].text("HargaBeliBaru"), changes[1].text("HargaJualLama")}),
              (QStringList{"110", "113", "165"}));
    EXPECT_EQ(row("PembelianDetail", {"HargaBeli"}, "\"Faktur\" = 'B' AND \"HargaBeli\" <> '110'"), QStringList{"113"});

    // A line entered from 30 at 113; a sale of 20 is posted before the purchase: 10 at 113 and 10 at 120
    // average 116.5, stored 116 (half to even).
    const PurchaseLine entered = line("B01", 10, 120);
    // (30 × 113 + 10 × 120) / 40 = 114.75, rounded to 115. This is what the clerk saw on entering
    // the line.
    EXPECT_EQ(entered.hppBaru, 115);
    sales::Sale sale;
    sale.header.tanggal = QDate(2014, 7, 20);
    sale.lines = {sales::makeLine({"B01", "Sabun", "pcs", "", 113, 165}, 20, 0)};
    sales::postSale(*db, sale, "kasir", now);
    EXPECT_EQ(postPurchase(*db, purchase("C", "TUNAI", {entered}, 1200), "admin", now).hppBaru, QVector<double>{116});
    // The cost is worked out again but the selling price is not: 168 is the proposal made when the
    // line was entered, at a cost near 115, and it is stored as it stands on the line.
    EXPECT_EQ(goods("B01"), (QStringList{"20", "116", "168"}));

    // A code without goods changes no goods and is still logged.
    postPurchase(*db, purchase("D", "TUNAI", {line("X9", 2, 40)}, 80), "admin", now);
    EXPECT_EQ(rowCount(*db, "MASTERBARANG", "\"Kode\" = 'X9'"), 0);
    EXPECT_EQ(row("PerubahanHarga", {"NaikTurun", "HargaBeliLama", "HargaBeliBaru", "HargaJualLama"}, "\"Kode\" = 'X9'"),
              (QStringList{"NAIK", "0", "40", "0"}));
    // The log still counts the stock from 0 to 2, although no goods row holds that stock.
    EXPECT_EQ(row("KeluarMasuk", {"StokLama", "StokBaru"}, "\"Kode\" = 'X9'"), (QStringList{"0", "2"}));
}

TEST_P(PurchasePosting, AnInvoiceNumberOfAnotherSupplierGetsTheSupplierCodeAndASecondEntryIsRefused) {
    seedRow(*db, "MASTERSUPLIER", {{"Kode", "S02"}, {"Nama", "Toko Baru"}, {"SaldoHutang", "0"}});
    // Posts one line of B01 at its old cost of 100 for the given supplier, so the cost stays put
    // and only the quantities tell the purchases apart. The supplier is set after purchase() has
    // built the header, which gives a cash purchase a supplier too.
    const auto from = [&](const QString& suplier, const QString& faktur, const QString& terms, double q) {
        Purchase p = purchase(faktur, terms, {line("B01", q, 100)}, isCash(terms) ? q * 100 : 0);
        p.header.suplierKode = suplier;
        p.header.suplier = *findSupplier(*db, suplier);
        return postPurchase(*db, p, "admin", now);
    };
    const PostedPurchase first = from("S01", "INV-7", "1 Minggu", 1);
    ASSERT_FALSE(first.refusal);
    EXPECT_EQ(first.faktur, "INV-7");
    EXPECT_FALSE(first.numberExtended);

    // Another supplier's INV-7: every row of it carries "INV-7/S02".
    const PostedPurchase second = from("S02", " INV-7 ", "TUNAI", 2);
    // The blanks around the number are dropped before the comparison and before the supplier code
    // is added.
    ASSERT_FALSE(second.refusal);
    EXPECT_EQ(second.faktur, "INV-7/S02");
    EXPECT_TRUE(second.numberExtended);
    EXPECT_EQ(invoiceExtendedText("INV-7", second.faktur),
              "Nomor faktur INV-7 sudah dipakai suplier lain, transaksi disimpan dengan nomor INV-7/S02   ");
    // A row left under the plain number in any of these tables would belong to the first
    // supplier's invoice and be caught up in its cancellation.
    for (const char* table : {"PembelianGlobal", "PembelianDetail", "Kas", "KeluarMasuk", "PerubahanHarga", "FakturPembelian"})
        EXPECT_EQ(rowCount(*db, table, "\"Faktur\" = 'INV-7/S02'"), 1) << table;
    EXPECT_EQ(row("PembelianGlobal", {"SuplierKode"}, "\"Faktur\" = 'INV-7/S02'"), QStringList{"S02"});
    // 10 in stock plus 1 and 2 bought.
    EXPECT_EQ(goods("B01")[0], "13");

    // The same invoice of either supplier again is refused, in any letter case, and writes nothing.
    for (const auto& [suplier, faktur] : {std::pair{"S01", "INV-7"}, std::pair{"S02", "inv-7"}}) {
        const PostedPurchase again = from(suplier, faktur, "1 Minggu", 5);
        ASSERT_TRUE(again.refusal) << suplier;
        // The message names the number as it was typed, not as it is stored.
        EXPECT_EQ(again.refusal->message, invoiceEnteredText(faktur));
        EXPECT_EQ(again.refusal->focus, PurchaseField::Faktur);
    }
    EXPECT_TRUE(invoiceEnteredText("INV-7").contains("sudah pernah dimasukkan"));
    EXPECT_EQ(goods("B01")[0], "13");
    EXPECT_EQ(rowCount(*db, "PembelianGlobal"), 2);
    EXPECT_EQ(rowCount(*db, "FakturPembelian"), 2);
    // Only the first purchase, 100 on credit, reached the balance; the refused one for 500 did
    // not.
    EXPECT_EQ(row("MASTERSUPLIER", {"SaldoHutang"}, "\"Kode\" = 'S01'"), QStringList{"1100"});

    // Cancelling S01's INV-7 leaves S02's purchase and its stock.
    cancelPurchase(*db, "INV-7", "admin", now);
    // The number has to match as a whole: INV-7/S02 begins with INV-7 and must stay.
    EXPECT_EQ(rowCount(*db, "PembelianGlobal"), 1);
    EXPECT_EQ(rowCount(*db, "PembelianDetail", "\"Faktur\" = 'INV-7/S02'"), 1);
    EXPECT_EQ(goods("B01")[0], "12");
}

TEST_P(PurchasePosting, CancellingAPurchaseLogsNoMovementForACodeWithoutGoods) {
    // One line has a goods row and the other has none, so a single cancellation covers both ways;
    // the cash is 2 × 100 + 3 × 40 = 320.
    ASSERT_FALSE(postPurchase(*db, purchase("INV-X", "TUNAI", {line("B01", 2, 100), line("X9", 3, 40)}, 320), "admin", now).refusal);
    ASSERT_EQ(rowCount(*db, "KeluarMasuk", "\"Kode\" = 'X9'"), 1);  // the purchase's own row
    const PurchaseCancellation c = cancelPurchase(*db, "INV-X", "admin", now);
    // Both lines are counted as cancelled, including the one that had no stock to take back.
    EXPECT_EQ(c.lines, 2);
    EXPECT_EQ(goods("B01")[0], "10");
    // The note tells the movement written by the cancellation from the purchase's own, which has
    // the same code.
    const QString cancelNote = "\"Keterangan\" = 'Hapus Pembelian (Cancel Transaksi Pembelian)'";
    EXPECT_EQ(rowCount(*db, "KeluarMasuk", "\"Kode\" = 'B01' AND " + cancelNote), 1);
    EXPECT_EQ(rowCount(*db, "KeluarMasuk", "\"Kode\" = 'X9' AND " + cancelNote), 0);
    EXPECT_EQ(rowCount(*db, "MASTERBARANG", "\"Kode\" = 'X9'"), 0);
    EXPECT_EQ(rowCount(*db, "PembelianDetail", "\"Faktur\" = 'INV-X'"), 0);
}

TEST_P(PurchasePosting, ARefusalOrAFailureWritesNothing) {
    // A credit purchase without a supplier is refused before anything is written.
    Purchase p = purchase("F", "1 Minggu", {line("B01", 1, 100)}, 0);
    // Emptying the supplier's details is enough for the refusal, although the supplier code is
    // still filled in.
    p.header.suplier = {};
    const PostedPurchase refused = postPurchase(*db, p, "admin", now);
    // A refusal comes back in the result, while a failed write is thrown as a DbError; a caller
    // has to handle both.
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->focus, PurchaseField::SuplierKode);

    // A write that fails late takes the goods, the logs and the header back with it.
    test::failWrites(*db, "FakturPembelian", "INSERT", "disk penuh");
    try {
        postPurchase(*db, purchase("F", "1 Minggu", {line("B01", 5, 130)}, 0), "admin", now);
        // Reached only when no exception came, which would mean that the failed write was
        // swallowed.
        ADD_FAILURE() << "the posting went through";
    } catch (const DbError& e) {
        // The error carries both the message for the clerk and the database's own reason.
        EXPECT_TRUE(e.text().contains("Transaksi gagal disimpan")) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains("disk penuh")) << e.text().toStdString();
    }
    EXPECT_EQ(goods("B01"), (QStringList{"10", "100", "150"}));
    EXPECT_EQ(row("MASTERSUPLIER", {"SaldoHutang"}, "\"Kode\" = 'S01'"), QStringList{"1000"});
    // These counts cover the refusal as well as the failure, since neither may leave a row.
    for (const char* table : {"PembelianGlobal", "PembelianDetail", "Hutang", "Kas", "PerubahanHarga", "KeluarMasuk",
                              "RatingBeliBarang", "FakturPembelian"})
        EXPECT_EQ(rowCount(*db, table), 0) << table;
}

TEST_P(PurchasePosting, TheListFiltersSearchesTotalsAndReadsAPurchaseBack) {
    const auto header = [&](const char* faktur, const char* date, const char* terms, const char* op, const char* total) {
        seedRow(*db, "PembelianGlobal", {{"Faktur", faktur}, {"Tanggal", date}, {"TunaiKredit", terms}, {"nHari", "0"},
                                         {"SuplierKode", "S01"}, {"SuplierNama", "Toko Maju"}, {"GrandTotal", total},
                                         {"Operator", op}, {"DiskonFakturPersen", "10"}, {"Tunai", "200000"}});
    };
    header("F1", "2014-07-17 00:00:00", "TUNAI", "ani", "150000");
    header("F2", "2014-07-18 00:00:00", "1 Minggu", "budi", "250000");
    // The total "x" is not a number and counts as 0, so including F3 leaves the sum at 400,000.
    header("F3", "2014-07-19 00:00:00", "TUNAI", "ani", "x");
    const auto fakturs = [](const QVector<PurchaseListRow>& rows) {
        QStringList f;
        for (const PurchaseListRow& r : rows)
            f << r.faktur;
        return f;
    };
    const QDate d17(2014, 7, 17), d18(2014, 7, 18), d19(2014, 7, 19);
    // Both ends of the range are included, and a range the wrong way round finds nothing. "Semua"
    // stands for all operators in any letter case and with blanks around it, while a name has to
    // match as a whole: "an" does not find "ani".
    struct Case {
        QDate from, to;
        QString op;
        QStringList fakturs;
        QString total;
    } cases[] = {
        {d17, d18, "Semua", {"F1", "F2"}, "400,000"}, {d17, d19, " semua ", {"F1", "F2", "F3"}, "400,000"},
        {d17, d19, "ani", {"F1", "F3"}, "150,000"},   {d17, d19, "an", {}, "0"},
        {d18, d18, "SEMUA", {"F2"}, "250,000"},       {d19, d17, "Semua", {}, "0"},
    };
    for (const Case& c : cases) {
        const auto rows = purchaseList(*db, c.from, c.to, c.op);
        EXPECT_EQ(fakturs(rows), c.fakturs) << c.op.toStdString();
        EXPECT_EQ(purchaseListTotal(rows), c.total) << c.op.toStdString();
    }
    // The search ignores the filters and spans the joined columns; an empty keyword finds all.
    EXPECT_EQ(fakturs(searchPurchases(*db, "F21 Min")), QStringList{"F2"});
    EXPECT_EQ(fakturs(searchPurchases(*db, "")).size(), 3);
    // An apostrophe has to be taken as text to look for; put into the SQL as it is, it would end
    // the string and break the query.
    EXPECT_EQ(fakturs(searchPurchases(*db, "'")), QStringList{});
    // The dates in the short date form, the year in full, as the other lists show them.
    EXPECT_EQ(purchaseList(*db, d17, d17, "Semua").first().cells(1),
              (QStringList{"1", "F1", "7/17/2014", "TUNAI", "0", "", "S01", "Toko Maju", "150000", "ani"}));
    db->exec("UPDATE \"PembelianGlobal\" SET \"JatuhTempo\" = ? WHERE \"Faktur\" = 'F2'", {"2014-07-25 00:00:00"});
    EXPECT_EQ(purchaseList(*db, d18, d18, "Semua").first().cells(2),
              (QStringList{"2", "F2", "7/18/2014", "1 Minggu", "0", "7/25/2014", "S01", "Toko Maju", "250000", "budi"}));

    // A stored line shows the price paid and what was bought, returns included; an older line without
    // the price paid shows its total over that quantity.
    seedRow(*db, "PembelianDetail", {{"Faktur", "F1"}, {"Kode", "B01"}, {"Nama", "Sabun"}, {"Jumlah", "8"}, {"JumlahRetur", "2"},
                                     {"Satuan", "pcs"}, {"HargaBeli", "110"}, {"HargaBersih", "120"}, {"Total", "1200"},
                                     {"HargaJual", "165"}});
    seedRow(*db, "PembelianDetail", {{"Faktur", "F1"}, {"Kode", "B02"}, {"Nama", "Gula"}, {"Jumlah", "4"}, {"Satuan", "kg"},
                                     {"HargaBeli", "90"}, {"Total", "400"}, {"HargaJual", "120"}});
    const StoredPurchase s = readPurchase(*db, "F1");
    ASSERT_TRUE(s.header);
    EXPECT_EQ(s.header->tunaiKredit, "TUNAI");
    EXPECT_EQ(s.header->suplier.nama, "Toko Maju");
    EXPECT_EQ(s.header->diskonPersen, 10);
    EXPECT_EQ(s.header->tunai, 200000);
    ASSERT_EQ(s.lines.size(), 2);
    // The quantity bought is the 8 left plus the 2 returned. The price paid comes from
    // HargaBersih, and the stored HargaBeli of 110 is read as the new cost.
    EXPECT_EQ((std::vector<double>{s.lines[0].jumlah, s.lines[0].hargaBeli, s.lines[0].hppBaru, s.lines[0].total}),
              (std::vector<double>{10, 120, 110, 1200}));
    // Without a price paid it is worked out as 400 / 4 = 100, not taken from the 90 in HargaBeli,
    // which is a cost.
    EXPECT_EQ((std::vector<double>{s.lines[1].jumlah, s.lines[1].hargaBeli}), (std::vector<double>{4, 100}));
    // An unknown number is no error: the purchase comes back without a header, so callers have to
    // check it first.
    EXPECT_FALSE(readPurchase(*db, "F9").header);
}

TEST_P(PurchasePosting, LookupsFindGoodsAndSuppliersAcrossTheJoinedColumns) {
    db->exec("UPDATE \"MASTERBARANG\" SET \"Kategori\" = 'Dapur', \"Jumlah\" = '2.5' WHERE \"Kode\" = 'B02'");
    // The keyword runs from the name into the category, "Gula" and "Dapur", and has to keep its
    // letter case here to show that the join leaves no gap.
    const Rows goods = purchaseGoods(*db, "laDa");
    ASSERT_EQ(goods.size(), 1);
    // The stock of 2.5 is shown as a whole number, 2.
    EXPECT_EQ(purchaseGoodsCells(goods[0]), (QStringList{"B02", "Gula", "Dapur", "2", "kg", "100", "130"}));
    EXPECT_EQ(purchaseGoods(*db).size(), 2);
    EXPECT_EQ(purchaseSuppliers(*db, "1Toko").size(), 1);
    // The address is shown in the list but is not searched.
    EXPECT_EQ(purchaseSuppliers(*db, "Kenari").size(), 0);
    EXPECT_EQ(purchaseSupplierCells(purchaseSuppliers(*db)[0]), (QStringList{"S01", "Toko Maju", "Jl. Kenari"}));
    // Blanks around the code are ignored, but part of a code finds nothing, as the last check
    // shows.
    const auto s = findSupplier(*db, "S01 ");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->telpon, "");
    EXPECT_FALSE(findSupplier(*db, "S0"));
}

TEST_P(PurchasePosting, APurchaseWhoseCommitWasCutIsReportedByWhetherItWasStored) {
    // The case needs a network connection that can be cut between client and server.
    if (GetParam() != Engine::MySql)
        GTEST_SKIP() << "a server's session";
    // The clerk's workstation reaches the server through a relay that cuts the session at the COMMIT.
    test::CutRelay relay(database->target().port);
    DbTarget viaRelay = database->target();
    viaRelay.host = "127.0.0.1";
    viaRelay.port = relay.port();
    // Only the clerk's connection goes through the relay. The fixture's own connection stays
    // direct, so the checks below can still read what the server really holds.
    Db clerk("purchase-via-relay");
    clerk.open(viaRelay);
    // The hook is shared by the whole program and refers to the local relay. The guard clears it
    // when the test ends, also by a failed assertion or an exception, and being declared after the
    // relay it runs before the relay is gone.
    struct HookGuard {
        ~HookGuard() { Db::setBeforeCommitHook({}); }
    } guard;
    // The purchase lands and the answer is lost: it is reported stored, and stored once.
    Db::setBeforeCommitHook([&](Db&) { relay.cutNext(test::CutRelay::Cut::AfterAnswer); });
    PostedPurchase posted;
    // No exception may come out: after the lost answer, posting has to find out that the purchase
    // was stored. Reporting a failure would lead the clerk to enter it again.
    EXPECT_NO_THROW(posted = postPurchase(clerk, purchase(" INV-1 ", "TUNAI", {line("B01", 1, 110)}, 110), "admin", now));
    EXPECT_FALSE(posted.refusal);
    // Exactly one row also rules out that the posting was simply repeated after the cut.
    EXPECT_EQ(rowCount(*db, "PembelianGlobal", "\"Faktur\" = 'INV-1'"), 1);
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = 'INV-1'"), 1);
    // The COMMIT never reaches the server: the clerk is told that nothing was stored.
    Db::setBeforeCommitHook([&](Db&) { relay.cutNext(test::CutRelay::Cut::BeforeServer); });
    try {
        postPurchase(clerk, purchase(" INV-2 ", "TUNAI", {line("B01", 1, 110)}, 110), "admin", now);
        ADD_FAILURE() << "a purchase that did not land was reported stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), "Transaksi gagal disimpan");
        EXPECT_TRUE(e.reason().contains("data tidak tersimpan")) << e.text().toStdString();
    }
    EXPECT_EQ(rowCount(*db, "PembelianGlobal", "\"Faktur\" = 'INV-2'"), 0);
    // 10 in stock plus the 1 unit of the first purchase; the second left no trace in the goods
    // either.
    EXPECT_EQ(goods("B01").value(0), "11");
}
