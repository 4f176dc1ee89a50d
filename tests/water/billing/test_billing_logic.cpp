// Water bills: the three-block price, saving a reading, paying, deleting, and the bill lists.
#include "core/numbers.h"
#include "db/schema.h"
#include "support/fixtures.h"
#include "support/testdb.h"
#include "water/billing/billlists.h"

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <chrono>
#include <thread>

using namespace tk;
using namespace tk::billing;

// ---------------------------------------------------------------------------------------------
// The price of a reading

namespace {
// Block limits 10 and 20, the prices of the three blocks, then beban 5000 and sumbangan 2000. The
// last two are charged whatever the volume, which is why a reading of 100 to 100 still totals
// 7000.
const Tariff kTariff{10, 20, 1000, 1500, 2000, 5000, 2000};
}

// A volume of 27 splits into 10, 10 and 7, priced 10000 + 15000 + 14000 = 39000, and the fixed
// 7000 makes 46000. A volume exactly on a limit stays in the lower block. A negative volume lies
// wholly in block 1, so -5 costs -5000 and totals 2000: computeBill prices it without complaint,
// and refusing it is left to checkReading and saveReading.
TEST(BillComputation, BlocksAndTotals) {
    struct Case {
        double lama, baru;
        Tariff tariff;
        BillFigures want;  // volume, m1..m3, t1..t3, rekening, beban, sumbangan, total
    };
    // Value-initialised, so both limits and all prices are 0. Any positive volume is then past
    // both limits, which puts all 12 in block 3 at price 0.
    const Tariff noClass{};
    // Limit 1 is 20 and limit 2 is 10. A volume of 15 is past limit 2, so block 1 takes its full
    // 20, block 2 takes 10 - 20 = -10 and block 3 takes 15 - 10 = 5. The blocks still add up to
    // 15, and the money to 20000 - 15000 + 10000 = 15000.
    const Tariff swapped{20, 10, 1000, 1500, 2000, 0, 0};
    const Case cases[] = {
        // The worked example.
        {100, 127, kTariff, {27, 10, 10, 7, 10000, 15000, 14000, 39000, 5000, 2000, 46000}},
        {100, 120, kTariff, {20, 10, 10, 0, 10000, 15000, 0, 25000, 5000, 2000, 32000}},
        {100, 110, kTariff, {10, 10, 0, 0, 10000, 0, 0, 10000, 5000, 2000, 17000}},
        {100, 108, kTariff, {8, 8, 0, 0, 8000, 0, 0, 8000, 5000, 2000, 15000}},
        {100, 100, kTariff, {0, 0, 0, 0, 0, 0, 0, 0, 5000, 2000, 7000}},
        {100, 95, kTariff, {-5, -5, 0, 0, -5000, 0, 0, -5000, 5000, 2000, 2000}},
        // Just above each limit.
        {0, 10.5, kTariff, {10.5, 10, 0.5, 0, 10000, 750, 0, 10750, 5000, 2000, 17750}},
        {0, 21, kTariff, {21, 10, 10, 1, 10000, 15000, 2000, 27000, 5000, 2000, 34000}},
        // No class: every figure 0, a positive volume lies wholly in block 3.
        {0, 12, noClass, {12, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0}},
        // Block 1 limit above block 2 limit, volume between them.
        {0, 15, swapped, {15, 20, -10, 5, 20000, -15000, 10000, 15000, 0, 0, 15000}},
        // Figures count as their stored text: 0.3 - 0.1 is 0.2, not 0.19999999999999998.
        {0.1, 0.3, kTariff, {0.2, 0.2, 0, 0, 200, 0, 0, 200, 5000, 2000, 7200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lama << " -> " << c.baru);
        const BillFigures f = computeBill(c.lama, c.baru, c.tariff);
        // Both arrays follow the order of the BillFigures fields, so the index printed on a
        // failure tells the figure: 0 is the volume, 10 the total. A new figure has to go into
        // both arrays at the same place and into the loop's count.
        const double got[] = {f.volume, f.meter1, f.meter2, f.meter3, f.total1, f.total2, f.total3,
                              f.rekening, f.beban, f.sumbangan, f.total};
        const double want[] = {c.want.volume, c.want.meter1, c.want.meter2, c.want.meter3, c.want.total1, c.want.total2,
                               c.want.total3, c.want.rekening, c.want.beban, c.want.sumbangan, c.want.total};
        // The comparison is exact, with no tolerance, so a figure that is off only in its last
        // binary digit fails here.
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(got[i], want[i]) << "figure " << i;
    }
}

TEST(BillComputation, TypedNumbersAndMonthTexts) {
    // Blanks are dropped, also between digits, and reading stops at the first character that does
    // not continue the number: "12,5" gives 12 because the comma is no decimal sign, while the
    // point is. Text without a leading number gives 0, not an error.
    const std::pair<const char*, double> typed[] = {{"127", 127}, {"1 250", 1250}, {"12abc", 12}, {"12,5", 12},
                                                   {"12.5", 12.5}, {"", 0},          {"abc", 0},    {" -5 ", -5}};
    for (const auto& [text, value] : typed)
        EXPECT_EQ(typedNumber(QString::fromUtf8(text)), value) << text;

    // The key is year and month followed by the account number without outer blanks. The day is
    // left out, which is what limits a customer to one bill a month. Leading zeros stay, so 12 and
    // 0012 are different accounts.
    EXPECT_EQ(billKey(QDate(2024, 3, 15), "  00012 "), "20240300012");
    EXPECT_EQ(billKey(QDate(2024, 3, 31), "12"), billKey(QDate(2024, 3, 1), "12"));
    EXPECT_NE(billKey(QDate(2024, 3, 1), "12"), billKey(QDate(2024, 3, 1), "0012"));
    EXPECT_EQ(monthTitle(QDate(2024, 3, 15)), "MARET 2024");
    EXPECT_EQ(monthTitle(QDate(2024, 5, 1)), "MEI 2024");
    EXPECT_EQ(monthName(QDate(2024, 5, 1)), "Mei");
    EXPECT_EQ(monthName(QDate(2024, 12, 1)), "Desember");
}

// ---------------------------------------------------------------------------------------------
// Postings and lists on both engines

class Billing : public tk::test::SchemaTest {
protected:
    // The base SetUp can return without a database, and then nothing may be inserted. Class R1 has
    // the same limits, prices and fixed amounts as kTariff, so the move from 100 to 127 costs
    // 46000 in the posting tests too. Customer 00012 starts at 100 and 00013 at 50, figures that
    // the tests below count from.
    void SetUp() override {
        SchemaTest::SetUp();
        if (!db)
            return;
        db->exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\", \"Meter1\", \"Meter2\", \"Meter3\", \"Harga1\", "
                 "\"Harga2\", \"Harga3\", \"Beban\", \"Sumbangan\") VALUES ('R1', 'Rumah', '10', '20', '20', '1000', "
                 "'1500', '2000', '5000', '2000')");
        addCustomer("00012", "Budi", "100");
        addCustomer("00013", "Sari", "50");
    }
    // The code is stored just as given, outer blanks included, which the test with blank-padded
    // customers depends on. Everyone gets the same address and class R1.
    void addCustomer(const QString& kode, const QString& nama, const QString& meter) {
        db->exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\", \"Alamat\", \"Telpon\", \"Golongan\", "
                 "\"GolonganNama\", \"Meter\") VALUES (?, ?, 'Jl. Mawar 1', '0812', 'R1', 'Rumah', ?)",
                 {kode, nama, meter});
    }
    // What the meter-reading form shows for a typed account number and new reading.
    MeterReading reading(const QString& typed, double baru, const QDate& month = QDate(2024, 3, 15)) {
        // The result is a snapshot: what changes in the database afterwards does not reach it, and
        // some tests make such a change before they save. For an unknown account the typed code
        // stays and the name is left empty, which is refused as NoCustomer.
        MeterReading r;
        r.tanggalMeter = QDate(2024, 3, 20);
        r.bulanTagihan = month;
        r.pelangganKode = typed;
        r.meterBaru = baru;
        // As the screen does: the reading carries the stored code of the customer it found.
        if (const auto c = findCustomer(*db, typed)) {
            r.pelangganKode = c->kode;
            r.pelangganNama = c->nama;
            r.pelangganAlamat = c->alamat;
            r.golongan = c->golongan;
            r.golonganNama = c->golonganNama;
            r.meterLama = c->meter;
            if (const auto t = findTariffClass(*db, c->golongan))
                r.tariff = t->tariff;
        }
        return r;
    }
    // Lookup and posting in one go. A test that needs something to happen between the two calls
    // reading and saveReading itself.
    ReadingResult save(const QString& typed, double baru, const QDate& month = QDate(2024, 3, 15)) {
        return saveReading(*db, reading(typed, baru, month));
    }
    // Takes the code as the customer's row holds it, not as typed, and returns the stored text, so
    // the tests also see how a figure is written, for example 127 without decimals.
    QString meterOf(const QString& kode) {
        return db->scalar("SELECT \"Meter\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = ?", {kode}).toString();
    }
    int billCount() { return test::rowCount(*db, "MASTERTAGIHAN"); }
    // Makes every update of the table fail, as a broken database would.
    void failUpdatesOf(const QString& table) { test::failWrites(*db, table, "UPDATE", "forced failure"); }
    // The name is looked up by kode, but kode itself is passed on as given and key is not matched
    // against it, so a test can combine a customer with someone else's bill. An unknown customer
    // leaves the name empty.
    Payment payment(const QString& key, double amount, const QString& kode = "00012") {
        const auto c = findCustomer(*db, kode);
        return Payment{kode, c ? c->nama : QString(), key, amount, QDate(2024, 4, 2)};
    }
    // A bill with a chosen billing date, status, payment date and total, written directly.
    void addBill(const QString& kode, const QString& pelanggan, const QDate& bulanTagihan, const QString& status,
                 const QString& total, const QDate& paid = {}) {
        // No meter is moved and no meter figure is stored. The name is Budi whichever customer the
        // bill belongs to, and Pembayaran receives the total even for an unpaid bill, so neither
        // tells anything about the status. Without a valid payment date the column gets NULL.
        db->exec("INSERT INTO \"MASTERTAGIHAN\" (\"Kode\", \"BulanTagihan\", \"TahunBulan\", \"Bulan\", \"Tahun\", "
                 "\"PelangganKode\", \"PelangganNama\", \"PelangganAlamat\", \"Golongan\", \"Total\", \"Status\", "
                 "\"TanggalPembayaran\", \"Pembayaran\", \"Kembali\") VALUES (?, ?, ?, ?, ?, ?, 'Budi', 'Jl. Mawar 1', "
                 "'R1', ?, ?, ?, ?, '0')",
                 {kode, Db::isoText(bulanTagihan), bulanTagihan.toString("yyyyMM"), monthName(bulanTagihan),
                  bulanTagihan.toString("yyyy"), pelanggan, total, status,
                  paid.isValid() ? QVariant(Db::isoText(paid)) : QVariant(), total});
    }
};
TK_BOTH_ENGINES(Billing);

TEST_P(Billing, SavedReadingStoresTheBillAndMovesTheMeter) {
    // The blanks around the typed number must not reach the key or the stored PelangganKode.
    const ReadingResult r = save(" 00012 ", 127);
    ASSERT_TRUE(r.saved()) << r.message.toStdString();
    EXPECT_EQ(r.key, "20240300012");
    const Row bill = *db->first("SELECT * FROM \"MASTERTAGIHAN\"");
    // Every figure is compared as stored text. The prices are written into the bill beside the
    // volumes, so the bill keeps what it was priced with. The three payment columns read as empty
    // until the bill is paid.
    const std::pair<const char*, const char*> want[] = {
        {"Kode", "20240300012"}, {"TanggalMeter", "2024-03-20 00:00:00"}, {"BulanTagihan", "2024-03-15 00:00:00"},
        {"TahunBulan", "202403"}, {"Bulan", "Maret"}, {"Tahun", "2024"}, {"PelangganKode", "00012"},
        {"PelangganNama", "Budi"}, {"PelangganAlamat", "Jl. Mawar 1"}, {"Golongan", "R1"}, {"GolonganNama", "Rumah"},
        {"MeterLama", "100"}, {"MeterBaru", "127"}, {"Volume", "27"}, {"Meter1", "10"}, {"Harga1", "1000"},
        {"Total1", "10000"}, {"Meter2", "10"}, {"Harga2", "1500"}, {"Total2", "15000"}, {"Meter3", "7"},
        {"Harga3", "2000"}, {"Total3", "14000"}, {"Rekening", "39000"}, {"Beban", "5000"}, {"Sumbangan", "2000"},
        {"Total", "46000"}, {"Status", "Belum Lunas"}, {"Pembayaran", ""}, {"Kembali", ""}, {"TanggalPembayaran", ""}};
    for (const auto& [column, value] : want)
        EXPECT_EQ(bill.text(column), value) << column;
    EXPECT_EQ(meterOf("00012"), "127");
    EXPECT_EQ(r.meter, 127);

    // Another month of the same customer is not blocked.
    EXPECT_TRUE(save("00012", 140, QDate(2024, 4, 1)).saved());
    // The lookup for April read the meter that March had moved, so this bill runs from 127 to 140,
    // a volume of 13.
    EXPECT_EQ(meterOf("00012"), "140");
}

TEST_P(Billing, RefusedReadingsWriteNothing) {
    ASSERT_TRUE(save("00012", 127).saved());
    // A customer that does exist, but whose name has a single character, which is treated the same
    // as no customer shown.
    db->exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\", \"Meter\") VALUES ('7', 'X', '0')");
    // The name and figures come from a real customer, 50 to 80, so the form's own check has
    // nothing against them. Only a look into the database while saving can tell that the code has
    // no customer.
    MeterReading ghost = reading("00013", 80);
    ghost.pelangganKode = "99999";  // a customer shown on the form that no longer exists
    struct Case {
        const char* name;
        MeterReading reading;
        ReadingCheck check;
        QString message;
    };
    // The 31st meets the bill saved for the 15th, since the key holds no day. Zero volume is
    // refused with the same words as a negative one. With 1e13 the reading itself still fits in 15
    // digits, but at 2000 a unit in block 3 the total comes to about 2e16, which does not, so the
    // limit has to cover the priced figures as well.
    const Case cases[] = {
        {"same month again", reading("00012", 135, QDate(2024, 3, 31)), ReadingCheck::Duplicate,
         "Pelanggan: \r\n00012 - Budi\r\npada bulan: \r\nMARET 2024\r\n"
         "data meterannya sudah diinput sehingga tidak bisa diinput dua kali."},
        {"unknown account number", reading("00099", 127), ReadingCheck::NoCustomer, "Isikan data pelanggan "},
        {"customer name of one character", reading("7", 10), ReadingCheck::NoCustomer, "Isikan data pelanggan "},
        {"customer gone since the lookup", ghost, ReadingCheck::NoCustomer, "Isikan data pelanggan "},
        {"zero volume", reading("00013", 50), ReadingCheck::VolumeNotPositive, "Volume tidak boleh negatif  "},
        {"negative volume", reading("00013", 40), ReadingCheck::VolumeNotPositive, "Volume tidak boleh negatif  "},
        // Beyond 15 digits a figure is no longer exact: 1e306 would price as a total of 32000.
        {"reading too large", reading("00013", 1e306), ReadingCheck::TooLarge,
         "Angka meter terlalu besar untuk dihitung dengan tepat "},
        {"total too large", reading("00013", 1e13), ReadingCheck::TooLarge,
         "Angka meter terlalu besar untuk dihitung dengan tepat "},
    };
    // All cases run against the same database, so a case that wrote something would disturb the
    // later ones and show in the counts at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadingResult r = saveReading(*db, c.reading);
        EXPECT_EQ(r.check, c.check);
        EXPECT_EQ(r.message, c.message);
        EXPECT_FALSE(r.saved());
    }
    // Enter asks the same question without the database.
    EXPECT_EQ(checkReading(reading("00099", 127)), ReadingCheck::NoCustomer);
    EXPECT_EQ(checkReading(reading("00013", 50)), ReadingCheck::VolumeNotPositive);
    EXPECT_EQ(checkReading(reading("00013", 1e306)), ReadingCheck::TooLarge);
    // Ok here does not promise a saved bill. checkReading is given no database, so an existing
    // bill of the month or a vanished customer comes out only in saveReading: the ghost above
    // carries these very figures and is refused there.
    EXPECT_EQ(checkReading(reading("00013", 80)), ReadingCheck::Ok);
    EXPECT_EQ(billCount(), 1);
    EXPECT_EQ(meterOf("00012"), "127");
    EXPECT_EQ(meterOf("00013"), "50");
}

TEST_P(Billing, TwoWorkstationsSavingTheSameBillAtOnce) {
    // The other workstation stores the bill after this one has looked for it and before its insert.
    std::atomic<bool> holding{false};
    // Written by the thread and read after the join, which orders the two accesses, so it needs no
    // lock. It carries the failure over because an exception leaving a thread's function would end
    // the whole program.
    std::string otherError;
    // The thread works on a connection of its own, opened from a copy of the target, and leaves db
    // to the main thread.
    std::thread other([&, target = database->target()] {
        try {
            Db b("other-workstation");
            b.open(target);
            Db::Transaction t(b);
            b.exec("INSERT INTO \"MASTERTAGIHAN\" (\"Kode\", \"PelangganKode\", \"Status\") "
                   "VALUES ('20240300012', '00012', 'Belum Lunas')");
            // Set after the insert but before the commit: from here on the row exists and is still
            // pending.
            holding = true;
            // Keeps the transaction open long enough for the save below to start while the row is
            // uncommitted. A much shorter pause could let the commit come first, and the save
            // would then find the bill in its ordinary lookup instead of clashing with it.
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            t.commit();
        } catch (const std::exception& e) {
            otherError = e.what();
            // Also set on failure, or the main thread would wait for it forever.
            holding = true;
        }
    });
    while (!holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ReadingResult r;
    // The clash of keys has to come back as an ordinary Duplicate result, not as a DbError. The
    // check must not leave the test either: destroying a thread that has not been joined ends the
    // program, so the first ASSERT stands after the join.
    EXPECT_NO_THROW(r = save("00012", 127));
    other.join();
    ASSERT_EQ(otherError, "");
    EXPECT_EQ(r.check, ReadingCheck::Duplicate);
    EXPECT_EQ(r.message, "Pelanggan: \r\n00012 - Budi\r\npada bulan: \r\nMARET 2024\r\n"
                         "data meterannya sudah diinput sehingga tidak bisa diinput dua kali.");
    EXPECT_EQ(billCount(), 1);
    // The other workstation wrote only a bill, so 127 here would mean that this save moved the
    // meter although its own bill was refused.
    EXPECT_EQ(meterOf("00012"), "100");
}

// Bill and meter are one posting. If the bill stayed without the moved meter, the next reading
// would start from 100 again and charge the same water twice.
TEST_P(Billing, AFailedMeterUpdateLeavesNoBill) {
    failUpdatesOf("MASTERPELANGGAN");
    try {
        save("00012", 127);
        FAIL() << "the failed update was not reported";
    } catch (const DbError& e) {
        // The two parts of the error are kept apart: message() says what could not be done, and
        // reason() carries the text of the database.
        EXPECT_EQ(e.message(), "Data tagihan gagal disimpan");
        EXPECT_TRUE(e.reason().contains("forced failure")) << e.what();
    }
    EXPECT_EQ(billCount(), 0);
    EXPECT_EQ(meterOf("00012"), "100");
    // An open transaction left behind would draw the next posting on this connection into the
    // failed one.
    EXPECT_FALSE(db->inTransaction());
}

// The meter is raised by the billed volume, not set to the new reading: 105 + 27 = 132. Writing
// 127 would wipe out the change made in between. The bill keeps the old reading that was shown,
// 100, because its price rests on it.
TEST_P(Billing, MeterChangedAfterTheLookupMovesOnByTheVolume) {
    const MeterReading shown = reading("00012", 127);
    db->exec("UPDATE \"MASTERPELANGGAN\" SET \"Meter\" = '105' WHERE \"Kode\" = '00012'");
    ASSERT_TRUE(saveReading(*db, shown).saved());
    EXPECT_EQ(meterOf("00012"), "132");
    EXPECT_EQ(findBill(*db, "20240300012")->meterLama, 100);
}

TEST_P(Billing, PaymentRefusals) {
    ASSERT_TRUE(save("00012", 127).saved());   // 46000
    ASSERT_TRUE(save("00013", 60).saved());    // Sari's bill
    addBill("20240200012", "00012", QDate(2024, 2, 1), "Lunas", "30000");
    struct Case {
        const char* name;
        Payment payment;
        PaymentCheck check;
        const char* message;
    };
    // Without its blanks the name has one character. The bill and the amount are in order, so only
    // the name can cause the refusal.
    Payment oneLetter = payment("20240300012", 50000);
    oneLetter.pelangganNama = " B ";
    // The key belongs to 00013 while the payment names 00012. The amount would be enough, yet the
    // answer is NoBill, the same as for a key that does not exist.
    Payment otherCustomers = payment("20240300013", 50000);
    // NotEnough is the answer that proves something here: had the blank kept the customer from
    // matching the bill, the result would be NoBill.
    Payment leadingBlank = payment("20240300012", 45999);
    leadingBlank.pelangganKode = " 00012";
    // The bill for 00012 totals 46000, so 45999 is the nearest whole amount that fails. In
    // "15.000" typedNumber takes the point as a decimal sign, so a clerk who means fifteen
    // thousand has typed 15 and is told that it is not enough.
    const Case cases[] = {
        {"no customer shown", oneLetter, PaymentCheck::NoCustomer, "Isikan data pelanggan "},
        {"no such bill", payment("20240500012", 50000), PaymentCheck::NoBill, "Isikan data tagihan "},
        {"another customer's bill", otherCustomers, PaymentCheck::NoBill, "Isikan data tagihan "},
        {"a paid bill", payment("20240200012", 50000), PaymentCheck::NoBill, "Isikan data tagihan "},
        // The account typed with a blank finds its customer, whose bill it is.
        {"account typed with a blank", leadingBlank, PaymentCheck::NotEnough, "Pembayaran belum cukup !"},
        {"one unit short", payment("20240300012", 45999), PaymentCheck::NotEnough, "Pembayaran belum cukup !"},
        {"15.000 reads as 15", payment("20240300012", typedNumber("15.000")), PaymentCheck::NotEnough,
         "Pembayaran belum cukup !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PaymentResult r = payBill(*db, c.payment);
        EXPECT_EQ(r.check, c.check);
        EXPECT_EQ(r.message, c.message);
    }
    // The one paid bill is the February bill written as Lunas above. Its payment must still be
    // 30000 after the refused 50000.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"MASTERTAGIHAN\" WHERE \"Status\" = 'Lunas'").toInt(), 1);
    EXPECT_EQ(findBill(*db, "20240200012")->pembayaran, 30000);
    // A figure of 0 or below after the name means that there is no bill to pay, so the answer is
    // NoBill even though 100 is offered.
    EXPECT_EQ(checkPayment("Budi", 0, 100), PaymentCheck::NoBill);
    EXPECT_EQ(checkPayment("Budi", -5, 100), PaymentCheck::NoBill);
}

// A payment works only on a bill that is still unpaid, so paying a second time finds no bill and
// the stored payment stays as it was.
TEST_P(Billing, PaymentMarksTheBillPaidOnce) {
    ASSERT_TRUE(save("00012", 127).saved());
    ASSERT_TRUE(save("00012", 130, QDate(2024, 4, 1)).saved());
    const QVector<Bill> unpaid = unpaidBills(*db, "00012");
    ASSERT_EQ(unpaid.size(), 2);
    EXPECT_EQ(unpaidBills(*db, " 00012").size(), 2);  // the customer the typed account finds

    // The exact amount is enough, and the change is then stored as 0, not left empty.
    const PaymentResult r = payBill(*db, payment("20240300012", 46000));
    ASSERT_TRUE(r.saved());
    EXPECT_EQ(r.kembali, 0);
    const Row bill = *db->first("SELECT * FROM \"MASTERTAGIHAN\" WHERE \"Kode\" = '20240300012'");
    EXPECT_EQ(bill.text("Pembayaran"), "46000");
    EXPECT_EQ(bill.text("Kembali"), "0");
    EXPECT_EQ(bill.text("Status"), "Lunas");
    EXPECT_EQ(bill.date("TanggalPembayaran"), QDate(2024, 4, 2));
    EXPECT_EQ(unpaidBills(*db, "00012").size(), 1);

    // A second payment of the same bill never overwrites the first.
    EXPECT_EQ(payBill(*db, payment("20240300012", 90000)).check, PaymentCheck::NoBill);
    EXPECT_EQ(findBill(*db, "20240300012")->pembayaran, 46000);

    // Overpaying gives change.
    const PaymentResult over = payBill(*db, payment("20240400012", 20000.5));
    ASSERT_TRUE(over.saved());
    // April runs from 127 to 130: 3 units at 1000 plus the fixed 7000 make 10000, so 20000.5 gives
    // 10000.5 back. The half shows that change is not rounded.
    EXPECT_EQ(findBill(*db, "20240400012")->kembali, 20000.5 - over.total);
}

TEST_P(Billing, AFailedPaymentIsReportedAndLeavesTheBillUnpaid) {
    ASSERT_TRUE(save("00012", 127).saved());
    failUpdatesOf("MASTERTAGIHAN");
    // A refusal comes back in the PaymentResult, a failure of the database as an exception. A
    // caller has to deal with both, or a payment that was not stored could pass for a stored one.
    EXPECT_THROW(payBill(*db, payment("20240300012", 50000)), DbError);
    const Bill bill = *findBill(*db, "20240300012");
    EXPECT_EQ(bill.status, "Belum Lunas");
    EXPECT_FALSE(bill.tanggalPembayaran.isValid());
}

// The meter goes back only when no later bill of the customer exists and the meter still reads the
// bill's new reading. In the other cases its figure comes from something else, and restoring would
// destroy that. The bill itself is deleted in every one of these cases.
TEST_P(Billing, DeletionRestoresTheMeterOnlyForTheLatestUnchangedBill) {
    db->exec("UPDATE \"MASTERPELANGGAN\" SET \"Meter\" = '120' WHERE \"Kode\" = '00012'");
    ASSERT_TRUE(save("00012", 135).saved());                     // March: 120 -> 135
    ASSERT_TRUE(save("00012", 150, QDate(2024, 4, 1)).saved());  // April: 135 -> 150
    ASSERT_TRUE(save("00013", 60).saved());

    // March is not the latest: the bill goes, the meter stays.
    BillDeletion d = deleteBill(*db, "20240300012");
    EXPECT_TRUE(d.deleted);
    // Going back to March's old reading of 120 would undo April, whose bill already runs up to
    // 150.
    EXPECT_EQ(d.meterState, MeterAfterDeletion::KeptLaterBill);
    EXPECT_EQ(meterOf("00012"), "150");
    EXPECT_FALSE(findBill(*db, "20240300012"));

    // April is the latest and the meter still reads its new reading: back to 135.
    BillListRow row;
    // meterMessage takes the customer's description from the list row and the outcome from the
    // BillDeletion, so this one field is enough for the text.
    row.pelanggan = "00012 - Budi - Jl. Mawar 1 (R1)";
    d = deleteBill(*db, "20240400012");
    EXPECT_EQ(d.meterState, MeterAfterDeletion::Restored);
    EXPECT_EQ(meterOf("00012"), "135");
    // Compared character for character, with the ten blanks after the restored figure and the CRLF
    // line ends.
    EXPECT_EQ(meterMessage(d, row),
              "PERHATIAN!!!\r\n\r\nAnda telah menghapus data tagihan\r\nData meteran pelanggan: 00012 - Budi - Jl. Mawar 1 "
              "(R1), kini data meteran pelanggan tersebut telah dikembalikan menjadi: 135          \r\n\r\n\r\n"
              "Harap dicek dan dikoreksi lagi jika terjadi kesalahan!");

    // A meter changed since the bill (a paid bill is deleted all the same).
    ASSERT_TRUE(payBill(*db, payment("20240300013", 50000, "00013")).saved());
    db->exec("UPDATE \"MASTERPELANGGAN\" SET \"Meter\" = '70' WHERE \"Kode\" = '00013'");
    d = deleteBill(*db, "20240300013");
    EXPECT_TRUE(d.deleted);
    // The bill ended at 60 and the meter now reads 70, so the change made since is kept and the
    // message says that nothing was put back.
    EXPECT_EQ(d.meterState, MeterAfterDeletion::KeptMeterChanged);
    EXPECT_EQ(meterOf("00013"), "70");
    EXPECT_TRUE(meterMessage(d, row).contains("tidak dikembalikan")) << meterMessage(d, row).toStdString();
    EXPECT_EQ(billCount(), 0);
}

TEST_P(Billing, DeletionRestoresTheMeterAsAWholeNumberHalfToEven) {
    // A half goes to the even neighbour: 120.5 to 120 but 121.5 to 122. The other two pairs show
    // ordinary rounding on either side of the half.
    const std::pair<const char*, const char*> cases[] = {{"120.5", "120"}, {"121.5", "122"}, {"120.4", "120"},
                                                         {"120.6", "121"}};
    BillListRow row;
    row.pelanggan = "00012 - Budi - Jl. Mawar 1 (R1)";
    for (const auto& [lama, restored] : cases) {
        SCOPED_TRACE(lama);
        db->exec("UPDATE \"MASTERPELANGGAN\" SET \"Meter\" = ? WHERE \"Kode\" = '00012'", {QString(lama)});
        // The same month can be saved in each round because the deletion below removes the bill.
        // If a bill were left over, the next round would end here as a duplicate.
        ASSERT_TRUE(save("00012", 135).saved());
        const BillDeletion d = deleteBill(*db, "20240300012");
        EXPECT_EQ(d.meterState, MeterAfterDeletion::Restored);
        EXPECT_EQ(meterOf("00012"), restored);
        // The message must name the rounded figure that was stored, not the old reading with its
        // decimals.
        EXPECT_TRUE(meterMessage(d, row).contains(QStringLiteral("dikembalikan menjadi: ") + restored + QString(10, ' ') + "\r\n"))
            << meterMessage(d, row).toStdString();
    }
}

TEST_P(Billing, DeletionOfAMissingBillOrCustomer) {
    ASSERT_TRUE(save("00012", 127).saved());
    // A key without a bill is reported through deleted being false, not by an exception, and
    // touches neither the bill nor the meter of the customer whose number it ends in.
    const BillDeletion none = deleteBill(*db, "20249900012");
    EXPECT_FALSE(none.deleted);
    EXPECT_EQ(billCount(), 1);
    EXPECT_EQ(meterOf("00012"), "127");

    // With the customer gone there is no meter to put back. That must not hold up the deletion, or
    // such a bill could not be removed.
    db->exec("DELETE FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = '00012'");
    const BillDeletion orphan = deleteBill(*db, "20240300012");
    EXPECT_TRUE(orphan.deleted);
    EXPECT_EQ(orphan.meterState, MeterAfterDeletion::NoCustomer);
    EXPECT_EQ(billCount(), 0);
}

// Deleting the bill and restoring the meter stand or fall together. With the bill gone and the
// meter still at 127, the water between 100 and 127 would be on no bill.
TEST_P(Billing, AFailedMeterRestoreKeepsTheBill) {
    ASSERT_TRUE(save("00012", 127).saved());
    failUpdatesOf("MASTERPELANGGAN");
    EXPECT_THROW(deleteBill(*db, "20240300012"), DbError);
    EXPECT_EQ(billCount(), 1);
    EXPECT_EQ(meterOf("00012"), "127");
}

TEST_P(Billing, MonthListAndTotals) {
    addBill("20240300012", "00012", QDate(2024, 3, 1), "Belum Lunas", "1250000");
    addBill("20240300013", "00013", QDate(2024, 3, 31), "Lunas", "3500");
    addBill("20240400012", "00012", QDate(2024, 4, 1), "Belum Lunas", "999");
    // addBill leaves the meter figures out, so they are filled in here. The block volumes stay
    // unset and appear as 0 in the row below.
    db->exec("UPDATE \"MASTERTAGIHAN\" SET \"MeterLama\" = '100', \"MeterBaru\" = '102.5', \"Volume\" = '2.5' "
             "WHERE \"Kode\" = '20240300012'");
    // Text after the number is ignored in the sum: "3500 x" counts as 3500, which makes 1,253,500
    // with the other bill.
    db->exec("UPDATE \"MASTERTAGIHAN\" SET \"Volume\" = '2.4', \"Total\" = '3500 x' WHERE \"Kode\" = '20240300013'");

    // Any day stands for its whole month: the 20th brings the bills of the 1st and the 31st, but
    // not that of 1 April.
    const MonthBillList march = monthBills(*db, QDate(2024, 3, 20));
    ASSERT_EQ(march.rows.size(), 2);
    EXPECT_EQ(march.rows[0].cells(1), (QStringList{"1", "20240300012", "00012", "Budi", "Jl. Mawar 1", "R1", "100",
                                                   "102.5", "2.5", "0", "0", "0", "1250000"}));
    EXPECT_EQ(march.totalText(march.nominal), "1,253,500");
    // 2.5 and 2.4 add up to 4.9, shown without decimals.
    EXPECT_EQ(march.totalText(march.volume), "5");

    const MonthBillList empty = monthBills(*db, QDate(2024, 6, 1));
    EXPECT_TRUE(empty.rows.isEmpty());
    // A month without bills has an empty total, unlike the paid list, whose caption then says 0.
    EXPECT_EQ(empty.totalText(empty.nominal), "");
}

TEST_P(Billing, BillListFiltersAndSearch) {
    addCustomer("00014", "Wati", "0");
    addBill("20240300012", "00012", QDate(2024, 3, 1), "Belum Lunas", "46000");
    addBill("20240300013", "00013", QDate(2024, 3, 20), "Lunas", "32000");
    addBill("20240300014", "00014", QDate(2024, 3, 25), "Belum Lunas", "123456");
    addBill("20240200012", "00012", QDate(2024, 2, 29), "Lunas", "17000");
    // Only the bill's own copy of the name changes; the customer is still called Wati. The search
    // for rahayu can therefore succeed only through the name stored in the bill.
    db->exec("UPDATE \"MASTERTAGIHAN\" SET \"PelangganNama\" = 'Wati Rahayu' WHERE \"Kode\" = '20240300014'");

    // Collects the keys in the order of the list, so each case checks the sorting too: the
    // February bill is written last and is expected first.
    const auto keys = [&](BillListFilter f) {
        QStringList k;
        for (const BillListRow& r : billList(*db, f))
            k << r.kode;
        return k;
    };
    struct Case {
        const char* name;
        BillListFilter filter;
        QStringList want;
    };
    const QDate d1(2024, 3, 1), d20(2024, 3, 20);
    // The filter's fields are first date, last date, customer, status and keyword, and those left
    // out do not narrow the list. The status is compared as a whole but without case: LUN finds
    // nothing, and LUNAS does not bring up Belum Lunas although that contains it. The keyword is
    // searched inside the text and keeps the SQL wildcards % and _. The quote case must find
    // nothing, since as part of the statement its condition would be true for every bill.
    const Case cases[] = {
        {"both ends included", {d1, d20}, {"20240300012", "20240300013"}},
        {"whole dates, not months", {QDate(2024, 3, 2), QDate(2024, 3, 19)}, {}},
        {"start after end", {d20, d1}, {}},
        {"semua in any case", {d1, QDate(2024, 3, 31), " Semua ", "semua"}, {"20240300012", "20240300013", "20240300014"}},
        {"one customer", {QDate(2024, 1, 1), QDate(2024, 12, 31), "00012"}, {"20240200012", "20240300012"}},
        {"paid only", {QDate(2024, 1, 1), QDate(2024, 12, 31), "SEMUA", "LUNAS"}, {"20240200012", "20240300013"}},
        {"unpaid only", {QDate(2024, 1, 1), QDate(2024, 12, 31), "SEMUA", "BELUM LUNAS"}, {"20240300012", "20240300014"}},
        {"a partly typed status", {QDate(2024, 1, 1), QDate(2024, 12, 31), "SEMUA", "LUN"}, {}},
        {"search a name", {QDate(2024, 1, 1), QDate(2024, 12, 31), "SEMUA", "SEMUA", "rahayu"}, {"20240300014"}},
        {"search a month", {QDate(2024, 1, 1), QDate(2024, 12, 31), "SEMUA", "SEMUA", "februari"}, {"20240200012"}},
        {"search within the filters", {d1, d20, "SEMUA", "LUNAS", "budi"}, {"20240300013"}},
        {"a quote in the keyword", {QDate(2024, 1, 1), QDate(2024, 12, 31), "SEMUA", "SEMUA", "' OR '1'='1"}, {}},
        {"a wildcard matches any text", {d1, d20, "SEMUA", "SEMUA", "%"}, {"20240300012", "20240300013"}},
        {"one character wildcard", {QDate(2024, 1, 1), QDate(2024, 12, 31), "SEMUA", "SEMUA", "w_ti"}, {"20240300014"}},
        {"the placeholder searches nothing", {d1, d20, "SEMUA", "SEMUA", "Cari..."}, {"20240300012", "20240300013"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keys(c.filter), c.want) << c.name;

    // Only the two dates are given, so the defaults for customer, status and keyword have to let
    // every bill of March through.
    const QVector<BillListRow> rows = billList(*db, {QDate(2024, 3, 1), QDate(2024, 3, 31)});
    ASSERT_EQ(rows.size(), 3);
    // The running number is not part of the row: the caller passes it to cells.
    EXPECT_EQ(rows[2].cells(3), (QStringList{"3", "20240300014", "Maret 2024", "00014 - Wati Rahayu - Jl. Mawar 1 (R1)",
                                             "123456", "Belum Lunas"}));
    EXPECT_TRUE(rows[0].unpaid);
    EXPECT_FALSE(rows[1].unpaid);
    EXPECT_EQ(deletionQuestion(rows[1]),
              "Apakah anda yakin akan menghapus data berikut:\r\n\r\n20240300013\r\nMaret 2024\r\n"
              "00013 - Budi - Jl. Mawar 1 (R1)\r\n32000\r\nLunas\r\n\r\n\r\nJika yakin HAPUS silakan klik YES\r\n\r\n");
    EXPECT_EQ(deletedMessage(rows[1]),
              "20240300013 Maret 2024 00013 - Budi - Jl. Mawar 1 (R1) 32000\r\n\r\nTelah berhasil dihapus");
    // Red only for the exact word.
    db->exec("UPDATE \"MASTERTAGIHAN\" SET \"Status\" = 'BELUM LUNAS' WHERE \"Kode\" = '20240300012'");
    // The flag compares the status with its case, while the status filter above took BELUM LUNAS
    // for the stored Belum Lunas.
    EXPECT_FALSE(billList(*db, {QDate(2024, 3, 1), QDate(2024, 3, 1)}).first().unpaid);
}

TEST_P(Billing, PaidListAndItsTotal) {
    addBill("20240300012", "00012", QDate(2024, 3, 1), "Lunas", "100.5", QDate(2024, 4, 1));
    addBill("20240300013", "00013", QDate(2024, 3, 1), "Lunas", "100.5", QDate(2024, 4, 30));
    // Billed in April but paid on 31 March, a day before the range. The list goes by the payment
    // date, not by the billing month.
    addBill("20240400012", "00012", QDate(2024, 4, 1), "Lunas", "50", QDate(2024, 3, 31));
    // The payment date lies in the range, but the status is not Lunas, and that alone keeps the
    // bill out.
    addBill("20240400013", "00013", QDate(2024, 4, 1), "Belum Lunas", "70", QDate(2024, 4, 10));

    PaidBillList list = paidBills(*db, {QDate(2024, 4, 1), QDate(2024, 4, 30)});
    ASSERT_EQ(list.rows.size(), 2);
    // Each total becomes a whole number before it is added: 100.5 counts as 100 twice, which gives
    // 200, where rounding the sum would give 201. The rows themselves still show 100.5.
    EXPECT_EQ(list.totalCaption(), "Total: 200");
    EXPECT_EQ(list.rows[1].cells(2), (QStringList{"2", "20240300013", "Maret 2024", "00013 - Budi - Jl. Mawar 1 (R1)",
                                                  "100.5", "30-04-2024", "Lunas: Pembayaran=100.5, Kembali=0"}));
    // The third field is the customer and the fourth the keyword. SEMUA is recognised with blanks
    // around it.
    EXPECT_EQ(paidBills(*db, {QDate(2024, 4, 1), QDate(2024, 4, 30), "00013"}).rows.size(), 1);
    EXPECT_EQ(paidBills(*db, {QDate(2024, 4, 1), QDate(2024, 4, 30), " SEMUA "}).rows.size(), 2);
    EXPECT_EQ(paidBills(*db, {QDate(2024, 4, 1), QDate(2024, 4, 30), "SEMUA", "00013"}).rows.size(), 1);
    const PaidBillList none = paidBills(*db, {QDate(2024, 5, 1), QDate(2024, 4, 1)});
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_EQ(none.totalCaption(), "Total: 0");

    // Beyond a 32-bit whole number.
    db->exec("UPDATE \"MASTERTAGIHAN\" SET \"Total\" = '1500000000'");
    // Starting on 1 March brings in the bill paid on the 31st, so three bills of 1,500,000,000 are
    // added. The unpaid one got the same total but stays out.
    list = paidBills(*db, {QDate(2024, 3, 1), QDate(2024, 4, 30)});
    ASSERT_EQ(list.rows.size(), 3);
    EXPECT_EQ(list.totalCaption(), "Total: 4,500,000,000");
}

// ---------------------------------------------------------------------------------------------
// A database file replaced or deleted while the program has it open

// On a local disk (the write-ahead log) and on a network folder (the rollback journal, where the first
// write inside the posting is the one that fails), the clerk is told the same.
TEST(ReplacedDatabaseFile, PostingsAreRefusedAndTheFileAtThePathIsOpenedAfresh) {
    enum class Change { Replaced, Deleted };
    enum class Posting { Reading, Payment, Deletion };
    // The probe is shared by the whole program, so it is set for one round and reset by the
    // destructor, even when an ASSERT leaves the test early. Otherwise every later database would
    // seem to lie on a network folder. It has to be in place before the database is opened, as the
    // journal mode is chosen then.
    struct NetworkFolder {
        explicit NetworkFolder(bool on) {
            if (on)
                setFileSystemProbe([](const QString&) { return 0x6969L; });  // an NFS export
        }
        ~NetworkFolder() { setFileSystemProbe({}); }
    };
    // Twelve rounds in all, each with its own folder and database, so nothing carries over from
    // one to the next.
    for (const bool network : {false, true})
    for (const Change change : {Change::Replaced, Change::Deleted}) {
        for (const Posting posting : {Posting::Reading, Posting::Payment, Posting::Deletion}) {
            SCOPED_TRACE(testing::Message() << (network ? "network folder" : "local disk") << ", change " << int(change)
                                            << ", posting " << int(posting));
            NetworkFolder folder(network);
            QTemporaryDir dir;
            const QString path = dir.filePath("air.sqlite"), backup = dir.filePath("cadangan.sqlite");
            Db db("replaced-file");
            db.open(DbTarget::sqlite(path, true));
            ensureSchema(db);
            db.exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Meter1\", \"Meter2\", \"Harga1\", \"Harga2\", "
                    "\"Harga3\") VALUES ('R1', '10', '20', '1000', '1500', '2000')");
            for (const auto& [kode, meter] : {std::pair{"00012", "100"}, {"00013", "50"}})
                db.exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\", \"Golongan\", \"Meter\") "
                        "VALUES (?, 'Pelanggan', 'R1', ?)", {QString(kode), QString(meter)});
            // Closed before the copy, because in write-ahead mode committed data may still lie in
            // the separate log file, and a copy of the main file alone would lack it.
            db.close();
            ASSERT_TRUE(QFile::copy(path, backup));  // the backup, made before the bills
            db.open(DbTarget::sqlite(path, true));   // as the location form opened it
            // Shows that the probe took effect. Without this check both rounds could run in the
            // same journal mode and the network case would prove nothing.
            ASSERT_EQ(db.scalar("PRAGMA journal_mode").toString().toLower(), network ? "delete" : "wal");
            MeterReading r;
            r.tanggalMeter = r.bulanTagihan = QDate(2024, 3, 1);
            r.pelangganKode = "00013";
            r.pelangganNama = "Pelanggan";
            r.meterLama = 50;
            r.meterBaru = 60;
            r.tariff = Tariff{10, 20, 1000, 1500, 2000, 0, 0};
            // This bill exists only in the open file and not in the backup. It gives the payment
            // and the deletion something to work on, and later shows which of the two files is
            // being read.
            ASSERT_TRUE(saveReading(db, r).saved());

            // std::rename puts the backup over the existing file in one step, where QFile::rename
            // would refuse because the target exists. The open connection still holds the old
            // file, which no longer has a name, so whatever is written there would be lost.
            if (change == Change::Replaced)
                ASSERT_EQ(std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(path).constData()), 0);
            else
                ASSERT_TRUE(QFile::remove(path));
            EXPECT_FALSE(db.sameFileAsOpened());
            try {
                // Each posting would succeed on the old file: the reading has a volume of 27, the
                // bill of 00013 is unpaid and costs less than 100000, and its key exists for the
                // deletion. The changed file is thus the only ground for an error.
                switch (posting) {
                case Posting::Reading:
                    r.pelangganKode = "00012";
                    r.meterLama = 100;
                    r.meterBaru = 127;
                    saveReading(db, r);
                    break;
                case Posting::Payment:
                    payBill(db, Payment{"00013", "Pelanggan", "20240300013", 100000, QDate(2024, 3, 2)});
                    break;
                case Posting::Deletion:
                    deleteBill(db, "20240300013");
                    break;
                }
                // Records the failure without leaving the test, so the state of the connection is
                // still checked below.
                ADD_FAILURE() << "the posting reported success";
            } catch (const DbError& e) {
                EXPECT_TRUE(e.text().contains("File database telah diganti atau dihapus sejak dibuka, data tidak disimpan"))
                    << e.text().toStdString();
                // The operator is told whether the program goes on, and with which file.
                if (change == Change::Replaced) {
                    EXPECT_TRUE(e.text().contains("Database dibuka ulang, silakan ulangi")) << e.text().toStdString();
                } else {
                    // With no file left there is nothing to open again, so the message must not
                    // promise it. It names the missing path and sends the operator to the form
                    // where another file can be chosen.
                    EXPECT_FALSE(e.text().contains("dibuka ulang")) << e.text().toStdString();
                    EXPECT_TRUE(e.text().contains("pilih file database di form lokasi database")) << e.text().toStdString();
                    EXPECT_TRUE(e.text().contains(path)) << e.text().toStdString();
                }
            }

            if (change == Change::Deleted) {
                // SQLite by default creates a missing file when it opens one. An empty database at
                // the usual path would look as if all the data had vanished.
                EXPECT_FALSE(QFile::exists(path));  // never made anew
                EXPECT_FALSE(db.isOpen());
                // The remaining checks need a file at the path.
                continue;
            }
            // The file at the path is open now, and a posting works on it.
            EXPECT_TRUE(db.isOpen());
            EXPECT_TRUE(db.sameFileAsOpened());
            // After a restart the file is the backup, whole: no bill, no meter moved, no old journal applied.
            db.close();
            db.open(DbTarget::sqlite(path));
            // A leftover log or journal of the old file, applied to the new one, would mix pages
            // of two databases, and the integrity check would then answer something other than ok.
            EXPECT_EQ(db.scalar("PRAGMA integrity_check").toString(), "ok");
            EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM \"MASTERTAGIHAN\"").toInt(), 0);
            EXPECT_EQ(db.scalar("SELECT \"Meter\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = '00012'").toString(), "100");
            // Still 50 and not 60: the reading saved before the exchange went into the old file
            // and must not turn up here.
            EXPECT_EQ(db.scalar("SELECT \"Meter\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = '00013'").toString(), "50");
            // Filled in again because only the reading round changed r; after a payment or a
            // deletion it still describes 00013.
            r.pelangganKode = "00012";
            r.meterLama = 100;
            r.meterBaru = 127;
            EXPECT_TRUE(saveReading(db, r).saved());
            db.close();
        }
    }
}

// Customers stored with outer blanks, as an import of an earlier version left them: a reading stores
// its bill under the code without them, as the bill's key holds it; the payment, the bill list and the
// deletion take the customer's bills under both codes, those stored since under the code as stored
// included, whichever spelling the clerk types.
TEST_P(Billing, ACustomerStoredWithBlanksIsBilledPaidListedAndDeletedUnderItsOwnBills) {
    addCustomer("W01 ", "Wati", "100");
    addCustomer(" 0013", "Tono", "50");
    // The reading carries the code with its blank, as the customer's row holds it, and saveReading
    // has to drop the blank for the bill while still finding the row whose meter it moves.
    const ReadingResult w = save("W01 ", 127);
    const ReadingResult t = save(" 0013", 60);
    ASSERT_TRUE(w.saved()) << int(w.check) << w.message.toStdString();
    ASSERT_TRUE(t.saved()) << int(t.check) << t.message.toStdString();
    EXPECT_EQ(w.key, "202403W01");
    EXPECT_EQ(t.key, "2024030013");
    EXPECT_EQ(findBill(*db, w.key)->pelangganKode, "W01");
    EXPECT_EQ(findBill(*db, t.key)->pelangganKode, "0013");
    EXPECT_EQ(meterOf("W01 "), "127");
    // A bill that the previous version stored under the code as stored.
    addBill("202402W01", "W01 ", QDate(2024, 2, 1), "Belum Lunas", "30000");

    const auto keys = [](const QVector<Bill>& bills) {
        QStringList out;
        for (const Bill& b : bills)
            out << b.kode;
        return out;
    };
    // The February bill is stored under the code with the blank and the March bill under the bare
    // one, and each spelling has to bring up both, w01 included.
    for (const char* typed : {"W01 ", "W01", "w01"})
        EXPECT_EQ(keys(unpaidBills(*db, typed)), (QStringList{"202402W01", "202403W01"})) << typed;
    for (const char* typed : {" 0013", "0013"})
        EXPECT_EQ(keys(unpaidBills(*db, typed)), QStringList{"2024030013"}) << typed;
    // Another customer's bills stay its own.
    EXPECT_EQ(keys(unpaidBills(*db, "00012")), QStringList());

    // Both bills are paid through the customer as the window found it, and as typed.
    EXPECT_TRUE(payBill(*db, payment("202402W01", 30000, "W01 ")).saved());
    // The bare code pays a bill stored under the bare code, while the payment before it used the
    // blank for both. 50000 covers the 46000 of the reading from 100 to 127.
    EXPECT_TRUE(payBill(*db, payment("202403W01", 50000, "W01")).saved());
    // The name is fetched with the stored code and the code is then replaced by the typed one.
    // With only 1 offered, NotEnough proves that the bill was recognised as the customer's, since
    // NoBill would come otherwise. It also leaves the bill unpaid.
    Payment typedBare = payment("2024030013", 1, " 0013");
    typedBare.pelangganKode = "0013";
    EXPECT_EQ(payBill(*db, typedBare).check, PaymentCheck::NotEnough);  // its bill, short of the total
    EXPECT_TRUE(unpaidBills(*db, "W01 ").isEmpty());

    // The bill list's customer box lists the customer's bills under both codes.
    const auto listed = [&](const QString& box) {
        // Goes through the customer field of the filter, with dates wide enough for all the bills,
        // so only the spelling in the box decides what is listed.
        QStringList out;
        for (const BillListRow& r : billList(*db, {QDate(2024, 1, 1), QDate(2024, 12, 31), box}))
            out << r.kode;
        return out;
    };
    for (const char* box : {"W01 ", "W01", "w01"})
        EXPECT_EQ(listed(box), (QStringList{"202402W01", "202403W01"})) << box;
    EXPECT_EQ(listed("0013"), QStringList{"2024030013"});
    EXPECT_EQ(listed("SEMUA").size(), 3);

    // Deleting the latest bill puts the customer's meter back.
    const BillDeletion d = deleteBill(*db, t.key);
    EXPECT_TRUE(d.deleted);
    // The bill carries 0013 and the customer's row has a leading blank. Restored means that the
    // deletion found the row all the same and put 60 back to 50.
    EXPECT_EQ(d.meterState, MeterAfterDeletion::Restored);
    EXPECT_EQ(meterOf(" 0013"), "50");
    // The bill stored earlier under the stored code counts as the customer's later bill.
    addBill("202404W01", "W01 ", QDate(2024, 4, 1), "Belum Lunas", "30000");
    // The March bill is under W01 and the April one under the code with the blank. If the search
    // for later bills looked at one spelling only, March would pass for the latest and the meter
    // would drop from 127 to 100.
    EXPECT_EQ(deleteBill(*db, w.key).meterState, MeterAfterDeletion::KeptLaterBill);
    EXPECT_EQ(meterOf("W01 "), "127");
}
