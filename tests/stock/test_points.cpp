// The reward points: the gift list and its record checks, the points window's cells, the exchange of
// exactly the balance and of one point more, a stored balance read inside the posting, two
// workstations exchanging at once, the exchange receipt's pages, and the pickers' lists.
#include "stock/points.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/workstation.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace tk;
using namespace tk::stock;
using tk::test::at;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

// Runs on the schema and the db connection that the base fixture supplies. The helpers write raw
// column text, so a test can store a balance in forms such as "0150", empty or null.
class PointsTest : public tk::test::SchemaTest {
protected:
    // The balance is a QVariant so that a null, QVariant(), can be stored apart from an empty
    // text; the points window shows the two differently. The address is built from the name, which
    // is where the picker test's "Jl. Ani" comes from.
    void customer(const QString& kode, const QString& nama, const QVariant& saldo) {
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", kode}, {"Nama", nama}, {"Alamat", "Jl. " + nama}, {"Telpon", "0812"},
                                         {"SaldoPoin", saldo}});
    }
    // Returns the stored text unparsed, so "0" and "" stay distinguishable. The row is
    // dereferenced unchecked: the code must belong to a seeded customer.
    QString saldo(const QString& kode) {
        return db->first("SELECT \"SaldoPoin\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = ?", {kode})->text(0);
    }
    // Builds one line of the same gift for each figure in points, so an empty vector gives an
    // exchange without gifts. The moment is fixed at 2014-03-05 14:07:09, which makes the exchange
    // numbers predictable and puts repeated calls within one second. The name stays "Ani" whatever
    // code is passed.
    Exchange exchange(const QString& kode, QVector<double> points) {
        Exchange x{kode, "Ani", {}, "ADM", QDateTime(QDate(2014, 3, 5), QTime(14, 7, 9))};
        for (double p : points)
            x.lines.append({"H01", "Tas Ransel", p});
        return x;
    }
};
TK_BOTH_ENGINES(PointsTest);

// Keeps the order of the gifts, so comparing the result checks the sorting as well as the content.
QStringList codes(const QVector<Gift>& gifts) {
    QStringList out;
    for (const Gift& g : gifts)
        out << g.kode;
    return out;
}

}  // namespace

TEST_P(PointsTest, TheGiftListByCodeWithItsPointsAndSearch) {
    // H02 goes in before H01, so the expected order cannot come from the order of insertion.
    seedRow(*db, "MASTERPoinHadiah", {{"Kode", "H02"}, {"Nama", "Payung"}, {"PoinKonversi", "2.5"}});
    seedRow(*db, "MASTERPoinHadiah", {{"Kode", "H01"}, {"Nama", "Tas Ransel"}, {"PoinKonversi", "150"}});
    seedRow(*db, "MASTERPoinHadiah", {{"Kode", "h03"}, {"Nama", "Topi"}, {"PoinKonversi", ""}});
    const QVector<Gift> all = gifts(*db);
    EXPECT_EQ(codes(all), (QStringList{"H01", "H02", "h03"}));
    EXPECT_EQ(all[0].cells(1), (QStringList{"1", "H01", "Tas Ransel", "150 poin"}));
    EXPECT_EQ(all[1].cells(2)[3], "2.5 poin");
    // Points stored as an empty text are shown as 0, not as a blank.
    EXPECT_EQ(all[2].cells(3)[3], "0 poin");
    // "01tas" runs from the end of the code H01 into the start of the name "Tas Ransel": the
    // search looks at code and name joined, and ignores case.
    EXPECT_EQ(codes(searchGifts(*db, "01tas")), QStringList{"H01"});
    EXPECT_EQ(codes(searchGifts(*db, "TAS")), QStringList{"H01"});
    EXPECT_EQ(searchGifts(*db, "").size(), 3);
}

// The cases share one table and depend on their order: "h01" is refused because "H01" was saved
// just before it, so codes that differ in letter case count as the same. A conversion is refused
// when it reads as 0, as "abc" does, while "12abc" is kept as 12 and a negative figure is
// accepted.
TEST_P(PointsTest, TheGiftRecordChecksAndKeepsCodesApart) {
    struct Case {
        GiftInput in;
        QString refusal;  // empty: saved
        QString stored;
    } cases[] = {
        {{"", "", ""}, "Isi kode PoinHadiah ", ""},
        {{"H9", "", "5"}, "Isi nama PoinHadiah ", ""},
        {{"H9", "Topi", "abc"}, "Isi konversi  ", ""},
        {{"H9", "Topi", "0"}, "Isi konversi  ", ""},
        {{"H01", "Tas Ransel", "150"}, "", "150"},
        {{"h01", "Lain", "5"}, kGiftCodeTaken, ""},
        {{"H02", "Payung", "12abc"}, "", "12"},
        {{"H03", "Kipas", "-5"}, "", "-5"},
        {{"H04", "Pin", "2.5"}, "", "2.5"},
        {{" ", "Kosong", "1"}, "Isi kode PoinHadiah ", ""},  // blanks alone are no code
        {{" H05 ", "Kosong", "1"}, "", "1"},
    };
    for (const Case& c : cases) {
        const auto refused = saveGift(*db, c.in);
        // A save without refusal yields a null QString here, which compares equal to the empty
        // refusal text of the table.
        EXPECT_EQ(refused ? refused->text : QString(), c.refusal) << c.in.kode.toStdString();
        if (!refused) {
            EXPECT_EQ(findGift(*db, c.in.kode)->poinKonversi, c.stored);
            // The lookup is made with the code as typed, so " H05 " has to find the row that was
            // stored under "H05".
            EXPECT_EQ(findGift(*db, c.in.kode)->kode, c.in.kode.trimmed());
        }
    }
    // The five accepted cases are H01 to H05; a refused save must leave no row behind.
    EXPECT_EQ(rowCount(*db, "MASTERPoinHadiah"), 5);
    // A rename to a free code, to its own code in other letters, to a taken code.
    EXPECT_FALSE(saveGift(*db, {"H10", "Tas Ransel", "150"}, QString("H01")));
    // The rename moves the row instead of copying it, so nothing is left under the old code.
    EXPECT_FALSE(findGift(*db, "H01"));
    // The row being edited must not count as a clash with itself, or changing just the letter case
    // of a code would be impossible.
    EXPECT_FALSE(saveGift(*db, {"h10", "Tas", "150"}, QString("H10")));
    // H02 belongs to another gift, so the rename is refused, and the next check shows that the
    // other gift was not overwritten.
    EXPECT_EQ(saveGift(*db, {"H02", "Tas", "150"}, QString("h10"))->text, kGiftCodeTaken);
    EXPECT_EQ(findGift(*db, "H02")->nama, "Payung");
    // No gift has the code H55. Saving under an old code that no longer exists is refused and does
    // not insert H77 as a new gift, which the final row count also relies on.
    EXPECT_EQ(saveGift(*db, {"H77", "Tas", "150"}, QString("H55"))->text, kGiftGone);
    // The code is matched whatever its case, and the result is the number of rows removed.
    EXPECT_EQ(deleteGift(*db, "h10"), 1);
    EXPECT_EQ(rowCount(*db, "MASTERPoinHadiah"), 4);
}

TEST_P(PointsTest, ThePointsWindowsCells) {
    customer("P9", "Budi", "0150");
    customer("P10", "Ani", QVariant());
    customer("P2", "Cici", "");
    // Codes sort as text, so P10 comes before P2. A null balance stays blank, an empty one becomes
    // 0, and "0150" is shown as the number 150.
    EXPECT_EQ(pointsCustomers(*db),
              (QVector<QStringList>{{"1", "P10", "Ani", ""}, {"2", "P2", "Cici", "0"}, {"3", "P9", "Budi", "150"}}));
    // Search results show the balance as it is stored, "0150", whereas the full list shows it as a
    // number.
    EXPECT_EQ(searchPointsCustomers(*db, "budi"), (QVector<QStringList>{{"1", "P9", "Budi", "0150"}}));
    struct Case {
        QVariant stored;
        QString cell;
    } cases[] = {{"-25", "-25  (berkurang)"}, {"15", "15  [bertambah]"}, {"0", "0  [bertambah]"},
                 {"12.50", "12.5  [bertambah]"}, {"", "0  [bertambah]"}, {QVariant(), ""}};
    // The mark follows the sign, with zero counted as an increase. The figure is reformatted, so
    // "12.50" loses its last zero, and a null gives an empty cell without a mark.
    for (const Case& c : cases)
        EXPECT_EQ(pointsChangeCell(c.stored), c.cell);
    // J2 is written before J1, so J1 heading the list of all movements below shows that the list
    // is not in insertion order.
    seedRow(*db, "PoinTransaksi", {{"Faktur", "J2"}, {"Tanggal", "2024-03-02 00:00:00"}, {"Waktu", "2024-03-02 10:00:00"},
                                   {"PelangganKode", "P9"}, {"PelangganNama", "Budi"}, {"SaldoPoinAwal", "10"},
                                   {"PoinKonversi", "15"}, {"SaldoPoinAkhir", "25"}, {"Keterangan", "belanja"}});
    // This row leaves out both balances and the note; their cells must come out empty rather than
    // as 0.
    seedRow(*db, "PoinTransaksi", {{"Faktur", "J1"}, {"Tanggal", "2024-03-01 00:00:00"}, {"Waktu", "2024-03-01 10:00:00"},
                                   {"PelangganKode", "P2"}, {"PelangganNama", "Cici"}, {"PoinKonversi", "-25"}});
    // Row numbers count within the list shown: J2 is row 1 here although it comes second among all
    // movements.
    EXPECT_EQ(customerMovements(*db, "P9"),
              (QVector<QStringList>{{"1", "J2", "02-03-2024", "P9 Budi", "10", "15  [bertambah]", "25", "belanja"}}));
    const QVector<QStringList> all = allMovements(*db);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0], (QStringList{"1", "J1", "01-03-2024", "P2 Cici", "", "-25  (berkurang)", "", ""}));
    EXPECT_EQ(searchMovements(*db, "cici").size(), 1);
    EXPECT_TRUE(customerMovements(*db, "P10").isEmpty());
}

TEST_P(PointsTest, AnExchangeOfExactlyTheBalancePassesAndOnePointMoreIsRefused) {
    customer("P001", "Ani", "100");
    // 60 + 41 = 101 points against a balance of 100. It is the sum over the lines that is checked,
    // since either line alone would fit.
    const auto short_ = postExchange(*db, exchange("P001", {60, 41}));
    ASSERT_TRUE(std::holds_alternative<QString>(short_));
    EXPECT_EQ(std::get<QString>(short_), kPointsShort);
    EXPECT_EQ(std::get<QString>(postExchange(*db, exchange("P001", {}))), kExchangeEmpty);
    EXPECT_EQ(std::get<QString>(postExchange(*db, exchange("P404", {1}))), kExchangeNoCustomer);
    // A typed code too long for the exchange's number is refused on both engines alike.
    EXPECT_EQ(std::get<QString>(postExchange(*db, exchange("P001" + QString(240, ' '), {1}))), "Kode paling panjang 250 huruf ");
    // None of the four refusals above may touch the balance or leave a movement.
    EXPECT_EQ(saldo("P001"), "100");
    EXPECT_EQ(rowCount(*db, "PoinTransaksi"), 0);

    const auto done = postExchange(*db, exchange("P001", {60, 40}));
    ASSERT_TRUE(std::holds_alternative<ExchangeDone>(done));
    // The number is "TPH", the moment as yyyyMMddhhmmss and the customer's code, joined without
    // separators.
    EXPECT_EQ(std::get<ExchangeDone>(done).faktur, "TPH20140305140709P001");
    EXPECT_EQ(saldo("P001"), "0");
    const Row m = *db->first("SELECT * FROM \"PoinTransaksi\"");
    // Points given away are stored as a negative change, so the balance before plus the change
    // gives the balance after: 100 + (-100) = 0.
    EXPECT_EQ(m.text("PoinKonversi"), "-100");
    EXPECT_EQ(m.text("SaldoPoinAwal"), "100");
    EXPECT_EQ(m.text("SaldoPoinAkhir"), "0");
    // Tanggal keeps the day at midnight and Waktu the full moment.
    EXPECT_EQ(m.text("Tanggal"), "2014-03-05 00:00:00");
    EXPECT_EQ(m.text("Waktu"), "2014-03-05 14:07:09");
    EXPECT_EQ(m.text("Operator"), "ADM");
    // Each gift in the note is followed by a comma and a blank, the last one too, so the text ends
    // in ", ".
    EXPECT_EQ(m.text("Keterangan"),
              "Tukar poin dengan hadiah. Total poin yang ditukar 100 poin. Tas Ransel (60 poin), Tas Ransel (40 poin), ");
}

// Exchanges within one second never share a number: the second gets "-2" behind it, and so does a
// customer whose own number another exchange holds already.
TEST_P(PointsTest, ExchangesWithinOneSecondGetNumbersOfTheirOwn) {
    customer("P001", "Ani", "100");
    // This code is chosen so that its own plain number, TPH20140305140709P001-2, is the same as
    // the second number of customer P001.
    customer("P001-2", "Budi", "100");
    QStringList numbers;
    // The order of the codes produces the clash: the second exchange of P001 takes the "-2" number
    // before customer P001-2 comes to ask for it.
    for (const QString& kode : {QStringLiteral("P001"), QStringLiteral("P001"), QStringLiteral("P001-2"), QStringLiteral("P001")}) {
        const auto done = postExchange(*db, exchange(kode, {10}));
        ASSERT_TRUE(std::holds_alternative<ExchangeDone>(done)) << kode.toStdString();
        numbers << std::get<ExchangeDone>(done).faktur;
    }
    // P001 gets its plain number, then "-2". Customer P001-2 finds its plain number taken and gets
    // "-2" behind it. The last exchange of P001 finds both the plain number and "-2" in use and
    // moves on to "-3".
    EXPECT_EQ(numbers, (QStringList{"TPH20140305140709P001", "TPH20140305140709P001-2", "TPH20140305140709P001-2-2",
                                    "TPH20140305140709P001-3"}));
    EXPECT_EQ(db->scalar("SELECT COUNT(DISTINCT \"Faktur\") FROM \"PoinTransaksi\"").toInt(), 4);
    EXPECT_EQ(saldo("P001"), "70");
    // A number that would no longer fit with its mark is refused, and nothing is written.
    const QString longCode = "P" + QString(231, u'9');  // its number is 249 characters
    customer(longCode, "Cici", "100");
    // The first number, 17 characters before the code and 232 of code, is 249 long and fits within
    // 250. The next exchange in the same second would need "-2" behind it, making 251.
    ASSERT_TRUE(std::holds_alternative<ExchangeDone>(postExchange(*db, exchange(longCode, {10}))));
    EXPECT_EQ(std::get<QString>(postExchange(*db, exchange(longCode, {10}))), "Kode paling panjang 250 huruf ");
    // One exchange of 10 points went through; the refused one took nothing from the balance.
    EXPECT_EQ(saldo(longCode), "90");
}

TEST(ExchangeNote, CutsNamesAtFortyCharacters) {
    EXPECT_EQ(exchangeNote({{"H1", QString(50, u'x'), 2.5}}),
              "Tukar poin dengan hadiah. Total poin yang ditukar 2.5 poin. " + QString(40, u'x') + " (2.5 poin), ");
}

// One workstation's program, run as its own process by the test below: exchanges 10 points of P001
// twenty times on the parent test's database, counting the refusals.
TEST(PointsWorkstation, Process) {
    // Null in an ordinary test run, which is why the test then skips itself. A database is opened
    // here when the process was started as a workstation by the two-workstation test.
    const std::unique_ptr<Db> workstation = test::openWorkstationDb();
    if (!workstation)
        GTEST_SKIP() << "runs only as a workstation process of the test below";
    Db& db = *workstation;
    for (int i = 0; i < 20; ++i) {
        // Uses the real clock, so many of the exchanges in both processes fall within the same
        // second and compete for numbers.
        Exchange x{"P001", "Ani", {{"H01", "Tas", 10}}, "kasir", QDateTime::currentDateTime()};
        // The result is dropped on purpose: once the balance is used up, refusals are expected,
        // and the parent test judges the outcome from the tables.
        postExchange(db, x);
    }
}

TEST_P(PointsTest, TwoWorkstationsExchangingAtOnceNeverGoBelowZero) {
    // 250 points pay for 25 exchanges of 10, while the two processes try 40 between them, so the
    // balance runs out while they are still working.
    customer("P001", "Ani", "250");
    QProcess workstations[2];
    for (QProcess& w : workstations) {
        // The text must match the suite and name of the workstation test above, and the target
        // makes the child use this test's database.
        test::startWorkstation(w, "PointsWorkstation.Process", database->target());
    }
    // Waiting is a loop of its own so that both processes are running before the first wait; in a
    // single loop they would run one after the other and never compete.
    for (QProcess& w : workstations) {
        ASSERT_TRUE(test::workstationFinished(w, 120000));
    }
    EXPECT_EQ(saldo("P001"), "0");
    EXPECT_EQ(rowCount(*db, "PoinTransaksi"), 25);
    // If a posting relied on a balance read before the other workstation's write, two movements
    // could start from the same figure. The checks on the sum, the steps of 10 and the single
    // movement ending at 0 together rule that out.
    for (const Row& m : db->query("SELECT * FROM \"PoinTransaksi\""))
        EXPECT_EQ(m.number("SaldoPoinAkhir"), m.number("SaldoPoinAwal") - 10);
    EXPECT_EQ(rowCount(*db, "PoinTransaksi", "\"SaldoPoinAkhir\" = '0'"), 1);
    // Exchanges of the same second at two workstations still get numbers of their own.
    EXPECT_EQ(db->scalar("SELECT COUNT(DISTINCT \"Faktur\") FROM \"PoinTransaksi\"").toInt(), 25);
}

namespace {

// Fills a receipt with the given number of one-point gifts against a balance of 500, so 400 gifts
// leave "100 poin". The header has an empty and a blank line, which must not appear in print, and
// the names are 50 characters long to show the cut at 40.
ExchangeReceipt receiptOf(int gifts) {
    ExchangeReceipt r;
    r.header = tk::test::header({"TOKO MAJU", "", "Telp 0812", "  ", "Buka 24 jam"});
    r.pelangganKode = "P001";
    r.pelangganNama = "Ani";
    r.alamat = "Jl. Mawar";
    r.telpon = "0812";
    r.faktur = "TPH20140305140709P001";
    r.operatorName = "ADM";
    for (int i = 0; i < gifts; ++i)
        r.lines.append({QString(50, u'n'), "1 poin"});
    r.saldoAwal = "500 poin";
    r.total = pointsText(gifts);
    r.saldoAkhir = pointsText(500 - gifts);
    r.printedAt = QDateTime(QDate(2014, 3, 5), QTime(15, 0, 1));
    return r;
}

}  // namespace

TEST(ExchangeReceipt, FourHundredGiftLinesAPage) {
    const QString rule(70, u'-');
    tk::test::RecordedPrinter four(1000);
    ASSERT_TRUE(printExchangeReceipt(*four.printer, receiptOf(400)));
    const QStringList page = four.lines(0);
    EXPECT_EQ(page.mid(0, 16),
              (QStringList{"TOKO MAJU", "Telp 0812", "Buka 24 jam", rule, "TUKAR POIN DENGAN HADIAH", rule,
                           at({{1, "Pelanggan"}, {16, ":"}, {18, "P001"}}), at({{16, ":"}, {18, "Ani"}}),
                           at({{16, ":"}, {18, "Jl. Mawar"}}), at({{16, ":"}, {18, "0812"}}), rule,
                           at({{1, "No. Transaksi"}, {16, ":"}, {18, "TPH20140305140709P001"}}),
                           at({{1, "Kasir"}, {16, ":"}, {18, "ADM"}}),
                           at({{1, "Tanggal"}, {16, ":"}, {18, "05-03-2014  15:00:01"}}), rule,
                           at({{1, "Nama"}, {44, "Konversi"}})}));
    // Sixteen lines of heading and the rule below them take indexes 0 to 16, so the first gift
    // stands at 17.
    EXPECT_EQ(page[17], at({{1, QString(40, u'n')}, {44, "1 poin"}}));
    EXPECT_EQ(page.size(), 17 + 400);
    ASSERT_EQ(four.surface->pageCount(), 2);
    // With exactly 400 gifts the first page is full and the closing balance block goes to a second
    // page, without the column titles.
    EXPECT_EQ(four.lines(1), (QStringList{rule, at({{1, "Saldo poin awal anda"}, {30, ":"}, {35, "500 poin"}}),
                                          at({{1, "Poin yang ditukar"}, {30, ":"}, {35, "400 poin"}}),
                                          at({{1, "Saldo poin anda saat ini"}, {30, ":"}, {35, "100 poin"}}), rule}));

    tk::test::RecordedPrinter more(1000);
    ASSERT_TRUE(printExchangeReceipt(*more.printer, receiptOf(401)));
    // The 401st gift moves to the second page, and there the column titles are repeated above it.
    EXPECT_EQ(more.lines(1).mid(0, 4), (QStringList{rule, at({{1, "Nama"}, {44, "Konversi"}}), rule,
                                                    at({{1, QString(40, u'n')}, {44, "1 poin"}})}));
}

TEST(ExchangeReceipt, GiftsOfNoPointsLeaveTheBalanceLinesOut) {
    ExchangeReceipt r = receiptOf(1);
    // Just the total text is changed while the gift line keeps its "1 poin": the total decides
    // whether the balance lines are printed.
    r.total = "0 poin";
    tk::test::RecordedPrinter p;
    ASSERT_TRUE(printExchangeReceipt(*p.printer, r));
    const QStringList lines = p.lines();
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{at({{1, QString(40, u'n')}, {44, "1 poin"}}), QString(70, u'-')}));
}

TEST_P(PointsTest, ThePickersLists) {
    customer("P001", "Ani", "12.5");
    // The blanks around code and name test the trimming, and the comma in the name matters for the
    // searches below.
    seedRow(*db, "MASTERPoinHadiah", {{"Kode", " H01 "}, {"Nama", " Tas, Ransel "}, {"PoinKonversi", "2.5"}});
    seedRow(*db, "MASTERPoinHadiah", {{"Kode", "H02"}, {"Nama", "Payung"}, {"PoinKonversi", "3.5"}});
    EXPECT_EQ(customerPickerRows(*db), (QVector<QStringList>{{"1", "P001", "Ani", "Jl. Ani", "12.5"}}));
    QVector<QStringList> rows = giftPickerRows(*db);
    // Sorted here by code so that the checks do not depend on the picker's own order. The row
    // number in the first cell may no longer fit afterwards, hence mid(1).
    std::sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) { return a[1] < b[1]; });
    // Points are rounded half to even in the picker: 2.5 shows as 2 and 3.5 as 4. The customer
    // picker above keeps 12.5 as it is.
    EXPECT_EQ(rows[0].mid(1), (QStringList{"H01", "Tas, Ransel", "2"}));
    EXPECT_EQ(rows[1].mid(1), (QStringList{"H02", "Payung", "4"}));
    EXPECT_EQ(giftPickerRows(*db, "Tas, R").size(), 0);   // the comma goes: "Tas R" is not in "Tas, Ransel"
    EXPECT_EQ(giftPickerRows(*db, "Ta.s,").size(), 1);     // "Tas"
    EXPECT_EQ(customerPickerRows(*db, "ani").size(), 1);
}
