// A code typed into a code box is looked up at every change of the box, so a code that finds nothing
// (each prefix of a scanned barcode) must cost what a code that finds its row costs, not a read of the
// whole code column, on every table keyed by its code and on both engines; a code stored with outer
// blanks is still found from its code without them, as it was. Then what the cashier screen sells of
// such goods moves their own stock and points. A sale held by an earlier version under the codes as
// the cashier typed them goes back on the screen with the stored codes of its goods, sales person and
// doctor.
#include "db/keyedrecords.h"
#include "db/schema.h"
#include "db/sqlitenative.h"
#include "sales/salelookups.h"
#include "sales/saleposting.h"
#include "support/books.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tk;
using tk::test::seedRow;

namespace {

constexpr int kRows = 10000;  // stored codes of each table: K00000 ... K09999

class CodeLookups : public tk::test::SchemaTest {
protected:
    // The rows `kode` reaches in `table`: the row found, or the candidates offered.
    QStringList found(const QString& table, const QString& kode) {
        const CodeLookup l = lookUpCode(*db, "SELECT * FROM " + quotedTable(table) + " WHERE \"Kode\" = ?", kode);
        if (l.row)
            return {l.row->text("Kode")};
        QStringList offered = l.candidates;
        offered.sort();
        return offered;
    }
    // What the database read so far: on SQLite the pages asked of the page cache, on the server the
    // rows and index entries its storage engine handed up.
    qint64 readSoFar() {
        if (sqlite3* handle = sqliteOf(*db)) {
            int hits = 0, misses = 0, highest = 0;
            sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_HIT, &hits, &highest, 0);
            sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_MISS, &misses, &highest, 0);
            return qint64(hits) + misses;
        }
        qint64 sum = 0;
        for (const Row& r : db->query("SHOW SESSION STATUS LIKE 'Handler_read%'"))
            sum += r.value(1).toLongLong();
        return sum;
    }
    // What one look-up of `kode` in `table` reads, past what reading the count itself costs.
    qint64 cost(const QString& table, const QString& kode) {
        const qint64 idle = readSoFar();
        const qint64 before = readSoFar();
        (void)found(table, kode);
        return readSoFar() - before - (before - idle);
    }
    // A missed code costs no more than a few look-ups of a found one.
    void expectMissesCostLikeHits(const QString& table) {
        SCOPED_TRACE(table.toStdString());
        const qint64 hit = cost(table, "K04321");
        for (const char* miss : {"K0432", "k043", "K04321X", "ZZZ"}) {
            const qint64 missed = cost(table, miss);
            EXPECT_LE(missed, 3 * std::max<qint64>(hit, 1)) << miss << " read " << missed << ", a hit " << hit;
        }
    }
    void seedCodes(const QString& table) {
        Db::Transaction tr(*db);
        for (int start = 0; start < kRows; start += 500) {
            QStringList marks;
            QVariantList codes;
            for (int i = start; i < start + 500; ++i) {
                marks << "(?)";
                codes << QString("K%1").arg(i, 5, 10, QChar('0'));
            }
            db->exec("INSERT INTO " + quotedTable(table) + " (\"Kode\") VALUES " + marks.join(", "), codes);
        }
        tr.commit();
    }
    // The tables keyed by their code, each found by a code a clerk types or a box names.
    static QStringList codeTables() {
        return {"MASTERBARANG", "MASTERPELANGGAN", "MASTERSUPLIER", "MASTERSALES",  "MASTERDOKTER",
                "MASTERETIKET", "MASTERGOLONGAN",  "MASTERPoinHadiah", "MASTERTAGIHAN"};
    }
};
TK_BOTH_ENGINES(CodeLookups);

// Codes stored with outer blanks of every kind that trimming takes off, beside codes that only the
// server's collation takes for them.
const QList<QPair<QString, QString>> kBlankCodes = {
    {"b1", " B1"},
    {"B2", "B2 "},
    {"b3", "\tB3"},
    {"B4", QString::fromUtf16(u"B4\u00A0")},
    {"b5", QString::fromUtf16(u"\u3000B5 ")},
};

}  // namespace

TEST_P(CodeLookups, AMissedCodeReadsNoMoreThanAFoundOneOnEveryTableKeyedByItsCode) {
    for (const QString& table : codeTables()) {
        seedCodes(table);
        // No stored code has outer blanks: a miss reads nothing past the key.
        expectMissesCostLikeHits(table);
        EXPECT_EQ(found(table, "k04321"), QStringList{"K04321"});
        EXPECT_TRUE(found(table, "K0432").isEmpty());

        // Some have: each is found from its code without them, two of one such code are offered, and a
        // code the server's collation alone takes for one finds nothing.
        for (const auto& [typed, stored] : kBlankCodes)
            seedRow(*db, table, {{"Kode", stored}});
        for (const char* kode : {"Q1 ", " Q1", "CAF\u00C9 ", "A\U0001F600 "})
            seedRow(*db, table, {{"Kode", QString::fromUtf8(kode)}});
        for (const auto& [typed, stored] : kBlankCodes)
            EXPECT_EQ(found(table, typed), QStringList{stored}) << typed.toStdString();
        EXPECT_EQ(found(table, "q1"), (QStringList{" Q1", "Q1 "}));
        for (const char* kode : {"CAFE", "caf\u00E9", "A\U0001F601"})
            EXPECT_TRUE(found(table, QString::fromUtf8(kode)).isEmpty()) << kode;
        EXPECT_EQ(found(table, QString::fromUtf8("CAF\u00C9")), QStringList{QString::fromUtf8("CAF\u00C9 ")});
        expectMissesCostLikeHits(table);
    }
}

TEST_P(CodeLookups, ADatabaseOfAnEarlierVersionGetsTheIndexAtStartAndTheScreenSellsWhatItFinds) {
    seedCodes("MASTERBARANG");
    seedCodes("MASTERPELANGGAN");
    seedRow(*db, "Pengaturan", {{"Jenis", "PoinKonversi"}, {"Nilai01", "1000"}});
    seedRow(*db, "MASTERBARANG", {{"Kode", " B1"}, {"Nama", "Gula"}, {"Satuan", "kg"}, {"Jumlah", "10"}, {"HargaBeli", "500"},
                                  {"HargaJual", "1000"}, {"PoinYaTidak", "YA"}});
    seedRow(*db, "MASTERPELANGGAN", {{"Kode", "C1 "}, {"Nama", "Budi"}, {"SaldoPoin", "4"}});
    // As an earlier version left the tables: without the index of the codes with blanks (and on the
    // server without its column).
    for (const QString table : {"MASTERBARANG", "MASTERPELANGGAN"}) {
        const QString index = quoteIdentifier(QString("ix_%1_trimmedcode").arg(table.toLower()));
        db->exec(db->isMySql() ? "DROP INDEX IF EXISTS " + index + " ON " + quotedTable(table) : "DROP INDEX IF EXISTS " + index);
        if (db->isMySql())
            db->exec("ALTER TABLE " + quotedTable(table) + " DROP COLUMN IF EXISTS \"TrimmedCode\"");
    }
    db = database->connect();
    const SchemaReport start = ensureSchema(*db);
    EXPECT_TRUE(start.warnings.isEmpty()) << start.warnings.join("\n").toStdString();
    expectMissesCostLikeHits("MASTERBARANG");
    expectMissesCostLikeHits("MASTERPELANGGAN");

    // The screen's look-ups of the goods and the customer find the rows with blanks; a sale on screen B
    // moves their stock and points.
    const auto goods = sales::entryGoods(*db, "b1");
    const auto customer = sales::saleCustomer(*db, "c1");
    ASSERT_TRUE(goods && customer);
    EXPECT_EQ(goods->goods.kode, " B1");
    EXPECT_EQ(customer->party.kode, "C1 ");
    sales::Sale s;
    s.header.tanggal = QDate(2014, 7, 18);
    s.header.pelanggan = customer->party;
    s.lines = {sales::makeLine(goods->goods, 3, 0)};
    sales::SaleCalculator calc;
    calc.setLines(s.lines);
    calc.setTunai(calc.totals().grandTotal);
    s.header.totals = calc.totals();
    s.header.tunai = calc.tunai();
    sales::postSale(*db, s, "kasir", QDateTime(s.header.tanggal, QTime(9, 0)), sales::SaleScreen::B);
    EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ' B1'").toString(), "7");
    EXPECT_EQ(db->scalar("SELECT \"SaldoPoin\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'C1 '").toString(), "7");
    tk::test::expectStockMatchesMovements(*db, {{" B1", 10}});
    tk::test::expectPointsMatchMovements(*db, {{"C1 ", 4}});
}

TEST_P(CodeLookups, ASaleHeldUnderTheTypedCodesIsRecalledWithTheStoredCodesOfItsGoodsSalesPersonAndDoctor) {
    seedRow(*db, "MASTERBARANG", {{"Kode", " G9 "}, {"Nama", "Gula"}, {"Satuan", "kg"}, {"Jumlah", "10"}, {"HargaJual", "1000"}});
    seedRow(*db, "MASTERBARANG", {{"Kode", "G7"}, {"Nama", "Kopi"}, {"Satuan", "pcs"}, {"Jumlah", "10"}, {"HargaJual", "1000"}});
    seedRow(*db, "MASTERSALES", {{"Kode", " SL4"}, {"Nama", "Sari"}});
    seedRow(*db, "MASTERDOKTER", {{"Kode", "DK7 "}, {"Nama", "dr. Ani"}});
    // An earlier version held the codes as the cashier typed them.
    const QString held = "20140718090000-PENDING-KASIR";
    seedRow(*db, "PendingPenjualanGlobal", {{"Faktur", held}, {"Tanggal", "2014-07-18 00:00:00"}, {"TunaiKredit", "TUNAI"},
                                            {"SalesKode", "sl4"}, {"SalesNama", "Sari"}, {"DokterKode", "dk7"},
                                            {"DokterNama", "dr. Ani"}, {"SubTotal", "3000"}, {"GrandTotal", "3000"},
                                            {"Tunai", "3000"}, {"Operator", "kasir"}});
    for (const auto& [kode, jumlah] : {std::pair{"g9", "2"}, std::pair{"g7", "1"}})
        seedRow(*db, "PendingPenjualanDetail", {{"Faktur", held}, {"Kode", kode}, {"Nama", "Barang"}, {"Jumlah", jumlah},
                                                {"HargaJual", "1000"}, {"HargaBersih", "1000"}, {"Total", QString::number(1000 * QString(jumlah).toInt())}});
    std::optional<sales::Sale> s = sales::takeHeldSale(*db, held);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->lines.size(), 2);
    EXPECT_EQ(s->lines[0].kode, " G9 ");
    EXPECT_EQ(s->lines[1].kode, "G7");
    EXPECT_EQ(s->header.sales.kode, " SL4");
    EXPECT_EQ(s->header.dokter.kode, "DK7 ");
    s->header.tanggal = QDate(2014, 7, 18);
    const QString faktur = sales::postSale(*db, *s, "kasir", QDateTime(s->header.tanggal, QTime(9, 5))).faktur;
    QStringList kodes;
    for (const Row& r : db->query("SELECT \"Kode\", \"SalesKode\", \"DokterKode\" FROM \"PenjualanDetail\" WHERE \"Faktur\" = ?", {faktur}))
        kodes << r.text(0) + "|" + r.text(1) + "|" + r.text(2);
    kodes.sort();
    EXPECT_EQ(kodes, (QStringList{" G9 | SL4|DK7 ", "G7| SL4|DK7 "}));
    const std::optional<Row> header =
        db->first("SELECT \"SalesKode\", \"DokterKode\" FROM \"PenjualanGlobal\" WHERE \"Faktur\" = ?", {faktur});
    ASSERT_TRUE(header);
    EXPECT_EQ(header->text(0) + "|" + header->text(1), " SL4|DK7 ");
    tk::test::expectStockMatchesMovements(*db, {{" G9 ", 10}, {"G7", 10}});
    tk::test::expectBalancesMatchOpenDebts(*db);
    EXPECT_EQ(tk::test::cashBookTotal(*db), 3000);
    EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ' G9 '").toString(), "8");
}
