// Stock taking on both engines: a count sets the stock and keeps its movement and its count row in one
// transaction; two counts of one item in one second are both kept; the list's filters, search and total;
// the printout's pages.
#include "stock/stocktaking.h"
#include "support/fixtures.h"
#include "support/operatorseed.h"
#include "support/recordedprinter.h"
#include "support/testdb.h"
#include "users/rights.h"

#include <algorithm>
#include <thread>

using namespace tk;
using namespace tk::stock;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

// Fixed so that ids and movement numbers can be written out in the checks, and so that several
// counts fall in the same second.
const QDateTime kMoment(QDate(2024, 3, 1), QTime(14, 30, 5));

class StockTaking : public tk::test::SchemaTest {
protected:
    void goods(const QString& kode, const QString& jumlah, const QString& harga = "2500") {
        seedRow(*db, "MASTERBARANG", {{"Kode", kode}, {"Nama", "Sabun"}, {"Satuan", "pcs"}, {"HargaBeli", harga}, {"Jumlah", jumlah}});
    }
    QString stockOf(const QString& kode) {
        return db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ?", {kode}).toString();
    }
    // Builds a count whose parts can be told apart: the chosen day, 28 February, differs from the
    // day of the moment of saving, and the reason has blanks around it to show the trimming.
    // komputer is the stock the form displayed, which need not be what is stored.
    StockCount count(const QString& kode, double komputer, double nyata, double harga = 2500) {
        StockCount c;
        c.kode = kode;
        c.nama = "Sabun";
        c.satuan = "pcs";
        c.hargaBeli = harga;
        c.stokKomputer = komputer;
        c.stokNyata = nyata;
        c.alasan = " Rusak ";
        c.tanggal = QDate(2024, 2, 28);
        c.operatorName = "ADM";
        c.moment = kMoment;
        return c;
    }
    // Passes an empty function for the right check, so these counts are posted without one; the
    // test of refusals passes a real check.
    CountOutcome post(const StockCount& c) { return postStockCount(*db, c, {}); }
};
TK_BOTH_ENGINES(StockTaking);

}  // namespace

TEST_P(StockTaking, ACountSetsTheStockAndLogsItsDifference) {
    struct Case {
        const char* name;
        double komputer, nyata;
        const char* jumlah;   // the goods' stock afterwards, and the movement's StokBaru
        const char* status;   // the movement's Status
        const char* masuk;
        const char* keluar;
        const char* selisih;
        const char* total;
    } cases[] = {
        {"shortage", 10, 7, "7", "Keluar", "0", "3", "-3", "-7500"},
        {"surplus", 4, 6, "6", "Masuk", "2", "0", "2", "5000"},
        {"equal", 5, 5, "5", "", "0", "0", "0", "0"},
        {"a half rounds to even", 10, 7.5, "8", "Keluar", "0", "2.5", "-2.5", "-6250"},
        {"an empty count is a count of 0", 3, 0, "0", "Keluar", "0", "3", "-3", "-7500"},
    };
    // The tables are cleared for each case because the moment and code are the same throughout: a
    // count row left over would push the next id to "-2".
    for (const Case& c : cases) {
        db->exec("DELETE FROM \"MASTERBARANG\"");
        db->exec("DELETE FROM \"KeluarMasuk\"");
        db->exec("DELETE FROM \"StokOpname\"");
        // The stored stock equals what the form showed, so these cases leave out changes made in
        // the meantime.
        goods("A12", QString::number(c.komputer));
        const CountOutcome out = post(count("A12", c.komputer, c.nyata));
        ASSERT_FALSE(out.refusal) << c.name;
        // The id is the moment as ddMMyyyyhhmmss followed by the code, while the movement's number
        // below puts the year first and ends in "SO".
        EXPECT_EQ(out.posted.id, "01032024143005A12") << c.name;
        EXPECT_EQ(stockOf("A12"), c.jumlah) << c.name;
        const Rows m = db->query("SELECT * FROM \"KeluarMasuk\"");
        ASSERT_EQ(m.size(), 1) << c.name;
        EXPECT_EQ(m[0].text("Faktur"), "20240301-143005SO");
        EXPECT_EQ(m[0].dateTime("Tanggal"), QDateTime(kMoment.date(), QTime(0, 0)));  // the day of saving
        EXPECT_EQ(m[0].dateTime("Waktu"), kMoment);
        // The direction comes from the sign of the difference, and an equal count leaves the
        // status empty but still logs a movement with 0 in and 0 out.
        EXPECT_EQ(m[0].text("Status"), c.status) << c.name;
        EXPECT_EQ(m[0].text("Masuk"), c.masuk) << c.name;
        EXPECT_EQ(m[0].text("Keluar"), c.keluar) << c.name;
        EXPECT_EQ(m[0].number("StokLama"), c.komputer) << c.name;
        EXPECT_EQ(m[0].text("StokBaru"), c.jumlah) << c.name;
        EXPECT_EQ(m[0].text("Keterangan"), "StokOpname");
        EXPECT_EQ(m[0].text("Operator"), "ADM");
        const Rows s = db->query("SELECT * FROM \"StokOpname\"");
        ASSERT_EQ(s.size(), 1) << c.name;
        EXPECT_EQ(s[0].number("StokKomputer"), c.komputer);
        // Only the goods' stock and StokBaru are rounded. For a count of 7.5 against 10 the stock
        // becomes 8, while the count row keeps 7.5, a difference of -2.5 and a value of -2.5 x
        // 2500 = -6250.
        EXPECT_EQ(s[0].number("StokNyata"), c.nyata) << c.name;  // not rounded
        EXPECT_EQ(s[0].text("Selisih"), c.selisih) << c.name;
        EXPECT_EQ(s[0].text("TotalSelisih"), c.total) << c.name;
        EXPECT_EQ(s[0].text("Alasan"), "Rusak");
        // Two dates are kept: the count row has the day chosen by the user, and the movement above
        // has the day of saving.
        EXPECT_EQ(s[0].dateTime("Tanggal"), QDateTime(QDate(2024, 2, 28), QTime(0, 0)));  // the picker's day
        EXPECT_EQ(s[0].text("Operator"), "ADM");
    }
    EXPECT_EQ(stockSetMessage(count("A12", 10, 7.5)), "Data stok (jumlah) barang di set menjadi = 7.5 pcs");
}

TEST_P(StockTaking, StockChangedMeanwhileIsReplacedAndItsDifferenceTakenFromWhatItWas) {
    goods("A1", "7");  // a sale of 3 lowered 10 to 7 after the form showed 10
    // The form still says 10 although 7 is stored. The count wins over the stored stock, but the
    // difference has to be worked out from the 7 read during the posting.
    ASSERT_FALSE(post(count("A1", 10, 8)).refusal);
    EXPECT_EQ(stockOf("A1"), "8");
    // The count found one more than the stock it replaced: a gain of 1, not a loss of 2.
    const Rows m = db->query("SELECT * FROM \"KeluarMasuk\"");
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].text("StokLama"), "7");
    EXPECT_EQ(m[0].text("Status"), "Masuk");
    EXPECT_EQ(m[0].text("Masuk"), "1");
    EXPECT_EQ(m[0].text("Keluar"), "0");
    const Rows s = db->query("SELECT * FROM \"StokOpname\"");
    ASSERT_EQ(s.size(), 1);
    // The count row also records the 7 found at posting and not the form's 10, so it agrees with
    // the movement: 8 - 7 = 1, worth 2500.
    EXPECT_EQ(s[0].text("StokKomputer"), "7");
    EXPECT_EQ(s[0].text("Selisih"), "1");
    EXPECT_EQ(s[0].text("TotalSelisih"), "2500");
}

TEST_P(StockTaking, TwoCountsOfOneItemInOneSecondAreBothKept) {
    goods("A1", "10");
    // All three share the fixed moment and the code, so they would have the same id without a
    // mark.
    const CountOutcome first = post(count("A1", 10, 7));
    const CountOutcome second = post(count("A1", 7, 6));
    const CountOutcome third = post(count("A1", 6, 5));
    ASSERT_FALSE(first.refusal);
    ASSERT_FALSE(second.refusal);
    ASSERT_FALSE(third.refusal);
    EXPECT_EQ(first.posted.id, "01032024143005A1");
    // The first id stays plain and later ones get "-2" and "-3", so no earlier count is
    // overwritten and none fails on a duplicate id.
    EXPECT_EQ(second.posted.id, "01032024143005A1-2");
    EXPECT_EQ(third.posted.id, "01032024143005A1-3");
    EXPECT_EQ(rowCount(*db, "StokOpname"), 3);
    EXPECT_EQ(rowCount(*db, "KeluarMasuk"), 3);
    EXPECT_EQ(stockOf("A1"), "5");
}

TEST_P(StockTaking, AFailureOrARefusalLeavesNothingWritten) {
    goods("A1", "10");
    // The count row can no longer be inserted, so the stock and movement writes of the same
    // posting have to disappear with it.
    tk::test::failWrites(*db, "StokOpname", "INSERT");
    try {
        post(count("A1", 10, 7));
        // Reached when no exception came, which would mean that the user is told of a save that
        // did not happen.
        ADD_FAILURE() << "the count was reported as saved";
    } catch (const DbError& e) {
        // The user gets the general message of a failed count in place of the database's own text.
        EXPECT_EQ(e.message(), countFailedMessage());
    }
    // The failure must be lifted, since the last count of this test is expected to be saved.
    tk::test::dropFailure(*db, "StokOpname", "INSERT");
    EXPECT_EQ(stockOf("A1"), "10");
    EXPECT_EQ(rowCount(*db, "KeluarMasuk"), 0);
    EXPECT_EQ(rowCount(*db, "StokOpname"), 0);

    struct Case {
        const char* kode;
        const char* nama;
        const char* refusal;
    } refusals[] = {
        {"", "Sabun", "    Isikan barcode / kode barang   "},
        {"   ", "", "    data belum terplih    "},  // blanks pass the first check
    };
    // An empty code is refused by the first check even with a name present. A code of blanks gets
    // past that one and is stopped by the second check, where the name is empty as well.
    for (const Case& c : refusals) {
        StockCount k = count(c.kode, 10, 7);
        k.nama = c.nama;
        const CountOutcome out = post(k);
        ASSERT_TRUE(out.refusal);
        EXPECT_EQ(out.refusal->text, c.refusal);
    }

    // The right to add a count is read by the posting itself.
    test::seedOperator(*db, "ADM", "x", {"pengaturan"});
    // ADM has a right, but a different one, so the refusal below cannot come from an unknown
    // operator.
    test::seedOperator(*db, "KASIR", "x", {"StokOpnameA"});
    // Gives back a function that takes the database, so the right is looked up when the posting
    // calls it and on the posting's own connection. The inner lambda copies who because it
    // outlives the call that made it.
    auto holds = [&](const QString& who) { return [who](Db& d) { return Rights::holds(d, who, "StokOpnameA"); }; };
    const CountOutcome refused = postStockCount(*db, count("A1", 10, 7), holds("ADM"));
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->text, countRightRefusedText());
    EXPECT_EQ(rowCount(*db, "KeluarMasuk"), 0);
    // The same count with another operator is saved, which shows that nothing but the missing
    // right caused the refusal.
    EXPECT_FALSE(postStockCount(*db, count("A1", 10, 7), holds("KASIR")).refusal);
    EXPECT_EQ(stockOf("A1"), "7");
}

TEST_P(StockTaking, TheListNarrowsTheDaysByReasonAndOperatorAndAddsTheValues) {
    // The codes are "K" and the id, which the joined search further down uses. The total is passed
    // as text so that badly formed figures can be stored.
    auto row = [&](const char* id, const char* tanggal, const char* alasan, const char* op, const char* total) {
        seedRow(*db, "StokOpname", {{"Id", id}, {"Kode", QString("K") + id}, {"Nama", "Sabun"}, {"Tanggal", tanggal},
                                    {"Alasan", alasan}, {"Operator", op}, {"TotalSelisih", total}});
    };
    row("A", "2024-03-01 00:00:00", "Rusak", "ADM", "-7500");
    row("B", "2024-03-02 00:00:00", "Hilang", "KASIR", "12.5");
    // The upper bound is midnight at the start of the last day, so this row is missing from a list
    // ending on 2 March and present in one ending on 3 March.
    row("C", "2024-03-02 09:00:00", "Rusak", "ADM", "100");  // later than midnight of the last day
    // A comma is no decimal point here: the text is read up to the comma and counts as 12. "abc"
    // in the next row counts as 0.
    row("D", "2024-03-03 00:00:00", "Rusak", "KASIR", "12,5");
    row("E", "2024-02-29 00:00:00", "", "ADM", "abc");
    // Joins the ids into one text, so "AB" means exactly the rows A and B.
    auto ids = [](const StockCountList& l) {
        QString out;
        for (const StockCountRow& r : l.rows) out += r.id;
        return out;
    };
    struct Case {
        QDate from, to;
        const char* alasan;
        const char* op;
        const char* listed;
        const char* total;
    } cases[] = {
        {QDate(2024, 3, 1), QDate(2024, 3, 2), "SEMUA", "SEMUA", "AB", "-7,488"},
        {QDate(2024, 3, 1), QDate(2024, 3, 2), " semua ", "Semua", "AB", "-7,488"},
        {QDate(2024, 3, 1), QDate(2024, 3, 3), "SEMUA", "SEMUA", "ABCD", "-7,376"},
        {QDate(2024, 3, 1), QDate(2024, 3, 3), "rusak", "SEMUA", "ACD", "-7,388"},
        {QDate(2024, 3, 1), QDate(2024, 3, 3), "Rusak", " KASIR ", "D", "12"},
        {QDate(2024, 2, 1), QDate(2024, 3, 3), "", "SEMUA", "E", "0"},  // an empty reason filters on empty
        {QDate(2024, 3, 3), QDate(2024, 3, 1), "SEMUA", "SEMUA", "", "0"},
    };
    // The sum is rounded once, at the end: -7500 + 12.5 = -7487.5 is shown as -7,488. All of A to
    // D give -7500 + 12.5 + 100 + 12 = -7375.5, shown as -7,376. "SEMUA" switches a filter off in
    // any letter case and with blanks around it, and a start after the end lists nothing.
    for (const Case& c : cases) {
        const StockCountList l = stockCountList(*db, c.from, c.to, c.alasan, c.op);
        QString listed = ids(l);
        // Sorted because the test is about which rows are listed and not about their order.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, QString(c.listed)) << c.alasan << "/" << c.op;
        EXPECT_EQ(l.totalText(), c.total) << c.alasan << "/" << c.op;
    }
    QString all = ids(searchStockCounts(*db, ""));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, "ABCDE");                                  // an emptied search box lists every date
    // The text spans the end of the reason "Hilang" and the code "KB", with nothing between them.
    EXPECT_EQ(ids(searchStockCounts(*db, "HilangKB")), "B");  // reason, code and name joined
    // The quote must be treated as part of the search text; it must not break the statement.
    EXPECT_EQ(ids(searchStockCounts(*db, "O'Brien")), "");
    const QStringList cells = stockCountList(*db, QDate(2024, 3, 1), QDate(2024, 3, 1), "SEMUA", "SEMUA").rows[0].cells(1);
    EXPECT_EQ(cells.size(), 13);
    // Month first and without leading zeros: this is 1 March.
    EXPECT_EQ(cells[11], "3/1/2024");
}

TEST_P(StockTaking, ThePickerFindsGoodsAcrossCodeNameAndCategory) {
    struct Case {
        const char* harga;
        const char* jumlah;
        const char* shownHarga;
        const char* shownJumlah;
    } cases[] = {{"12500", "2.5", "12,500", "2"}, {"-3000.6", "3.5", "-3,001", "4"}, {"", "12 pcs", "0", "12"}};
    // Price and stock are shown as whole numbers: a stock of 2.5 becomes 2 and 3.5 becomes 4, half
    // to even. Text after the digits is ignored, so "12 pcs" shows 12, and an empty price shows 0.
    for (const Case& c : cases) {
        seedRow(*db, "MASTERBARANG", {{"Kode", " K1 "}, {"Nama", "N"}, {"HargaBeli", c.harga}, {"Jumlah", c.jumlah}});
        const QStringList cells = countGoodsCells(countGoods(*db)[0]);
        EXPECT_EQ(cells[0], "K1");
        EXPECT_EQ(cells[3], c.shownHarga) << c.harga;
        EXPECT_EQ(cells[4], c.shownJumlah) << c.jumlah;
        // The loop reads the first row of the list, so the goods of one case must be gone before
        // the next.
        db->exec("DELETE FROM \"MASTERBARANG\"");
    }
    seedRow(*db, "MASTERBARANG", {{"Kode", "XA"}, {"Nama", "1 Sabun"}, {"Kategori", "Mandi"}});
    seedRow(*db, "MASTERBARANG", {{"Kode", "YB"}, {"Nama", "Odol"}, {"Kategori", "Gigi"}});
    EXPECT_EQ(countGoods(*db).size(), 2);
    // Code and name are joined without a gap, "XA" and "1 Sabun" making "XA1 Sabun", which
    // contains "A1".
    const Rows found = countGoods(*db, "A1");  // a code ending in A, a name beginning with 1
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(countGoodsCells(found[0])[0], "XA");
    EXPECT_TRUE(countGoods(*db, "zzz").isEmpty());
    EXPECT_TRUE(countGoods(*db, "O'B").isEmpty());
    ASSERT_TRUE(countGoodsByCode(*db, " YB "));
    EXPECT_EQ(countGoodsByCode(*db, "YB")->nama, "Odol");
    // The lookup by code trims blanks but needs the whole code; "Y" does not find "YB".
    EXPECT_FALSE(countGoodsByCode(*db, "Y"));
}

// A count should lock just the rows of its own goods. If it locked more, for instance while
// looking for a free id or movement number, a second workstation would have to wait for the first
// to commit.
TEST_P(StockTaking, CountsOfDifferentGoodsAtOneMomentDoNotWaitForEachOther) {
    if (GetParam() != Engine::MySql)
        GTEST_SKIP() << "row locks of the server";
    goods("A1", "10");
    goods("B2", "10");
    {
        // One workstation's count is still open when the other's runs.
        Db::Transaction t(*db);
        // Posted inside the transaction t, so its row locks are held until the commit below.
        ASSERT_FALSE(post(count("A1", 10, 7)).refusal);
        QString failed;
        std::thread second([&] {
            try {
                // The thread needs a connection of its own: locks are held per connection, and a
                // Qt database connection may be used only in the thread that created it.
                Db d("count-other");
                d.open(database->target());
                // Without a short limit a blocked count would sit out the server's longer default,
                // because this test waits in join() before it commits and releases the locks. With
                // 1 second it fails quickly and the reason lands in failed.
                d.exec("SET SESSION innodb_lock_wait_timeout = 1");
                postStockCount(d, count("B2", 10, 8), {});
            } catch (const DbError& e) {
                failed = e.text();
            }
        });
        // Must come before the commit, or the second count could finish after the locks were gone
        // and prove nothing. It also makes reading failed from this thread sound.
        second.join();
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        t.commit();
    }
    EXPECT_EQ(rowCount(*db, "StokOpname"), 2);
    EXPECT_EQ(stockOf("A1"), "7");
    EXPECT_EQ(stockOf("B2"), "8");
}

TEST(StockTakingPrint, PagesOfSixtyWithTheFooterOnEach) {
    // Makes a printout of n equal rows whose codes run from K1 to Kn, so a row can be recognised
    // on its page. The clock is replaced by a fixed one to keep the "Cetak" line constant.
    auto snapshot = [](int n) {
        StockCountSnapshot s;
        s.header = test::header({"Toko Air", "", "0811"});
        for (int i = 1; i <= n; ++i)
            s.rows << QStringList{QString("K%1").arg(i), "Sabun", "pcs", "2500", "10", "7", "-3", "-7500", "Rusak"};
        s.tgl1 = "01 March 2024";
        s.tgl2 = "02 March 2024";
        s.total = "-7,500";
        s.alasan = "SEMUA";
        s.operatorFilter = "ADM";
        s.operatorName = "ADM";
        s.clock = [] { return QDateTime(QDate(2024, 3, 2), QTime(10, 0)); };
        return s;
    };
    struct Case {
        int rows;
        QList<int> perPage;
    } cases[] = {{0, {}}, {45, {45}}, {50, {50}}, {60, {60}}, {61, {60, 1}}};
    // Sixty rows fill a page exactly and the 61st opens a second one. Without rows the call still
    // reports success but prints no page at all.
    for (const Case& c : cases) {
        test::RecordedPrinter rec(400);
        ASSERT_TRUE(printStockCounts(*rec.printer, snapshot(c.rows)));
        ASSERT_EQ(rec.surface->pageCount(), c.perPage.size()) << c.rows;
        for (int p = 0; p < c.perPage.size(); ++p) {
            const QStringList lines = rec.lines(p);
            // "Rusak" occurs in the detail rows but not in the heading or the footer, whose reason
            // is "SEMUA", so counting it counts the rows of a page.
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("Rusak"); }),
                      c.perPage[p]);
            // The footer shows the total of the whole list on every page, not a subtotal of that
            // page.
            EXPECT_TRUE(lines.contains(test::at({{2, "Total Selisih"}, {25, "-7,500"}}))) << c.rows;
        }
    }
    test::RecordedPrinter rec(400);
    printStockCounts(*rec.printer, snapshot(61));
    const QStringList page2 = rec.lines(1);
    const QString rule(145, '_');
    // The second page repeats the full heading, and its row number continues at 61 instead of
    // starting again from 1.
    EXPECT_EQ(page2, (QStringList{
        test::at({{2, "Toko Air"}}),  // an empty second line takes no line of its own
        test::at({{2, "0811"}}),
        "",
        test::at({{2, "LAPORAN STOK OPNAME/KOREKSI STOK"}}),
        test::at({{2, rule}}),
        test::at({{2, "No."}, {9, "Kode"}, {30, "Nama"}, {70, "Satuan"}, {85, "HargaBeli"}, {100, "StokKptr"}, {115, "StokNyata"},
                  {130, "Selisih"}, {145, "TotalSelisih"}, {160, "Alasan"}}),
        test::at({{2, rule}}),
        test::at({{3, "61"}, {9, "K61"}, {30, "Sabun"}, {70, "pcs"}, {85, "2500"}, {100, "10"}, {115, "7"}, {130, "-3"},
                  {145, "-7500"}, {160, "Rusak"}}),
        test::at({{2, rule}}),
        test::at({{2, "MULAI TANGGAL"}, {25, "01 March 2024"}}),
        test::at({{2, "S/D TANGGAL"}, {25, "02 March 2024"}}),
        test::at({{2, "Total Selisih"}, {25, "-7,500"}}),
        test::at({{2, "Alasan"}, {25, "SEMUA"}}),
        test::at({{2, "Operator"}, {25, "ADM"}}),
        test::at({{2, rule}}),
        test::at({{2, "Cetak: 02-03-2024 10:00  Oleh: ADM"}})}));
}
