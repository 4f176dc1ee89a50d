// Tariff classes and customers over a real database on both engines: stored forms, duplicate and
// missing codes, moves, deletes, list order and search.
#include "db/schema.h"
#include "support/fixtures.h"
#include "support/testdb.h"
#include "water/customers/customers.h"
#include "water/tariffs/tariffclasses.h"

using namespace tk;

namespace {

// Calls the tariff class and customer functions directly on a database, without a dialog, and
// reads the rows back to check what was stored. Adds and updates answer with a SaveResult, deletes
// with the number of rows removed, and lists and searches with rows that are mostly compared by
// their codes. Plain SQL sets up states beside those functions, such as a customer without a name.
// Codes are matched without regard to case: r1 collides with R1, and n1 finds N1.
class Masters : public tk::test::SchemaTest {
protected:
    // A column name cannot be bound as a parameter, so it is quoted into the statement while the
    // code is bound. The value comes back as text, which lets the tests compare the stored form of
    // a number.
    QString golongan(const QString& kode, const QString& column) {
        return db->scalar("SELECT " + quoteIdentifier(column) + " FROM \"MASTERGOLONGAN\" WHERE \"Kode\" = ?", {kode})
            .toString();
    }
    int count(const QString& table) { return db->scalar("SELECT COUNT(*) FROM " + quotedTable(table)).toInt(); }
    // Keeps the order of the rows, so comparing the result with a list checks the sorting too.
    QStringList codes(const Rows& rows) {
        QStringList out;
        for (const Row& r : rows)
            out << r.text("Kode");
        return out;
    }
    // The default class R1 need not exist: the customer tests add no tariff class, and their saves
    // are still expected to succeed.
    Customer customer(const QString& kode, const QString& nama, const QString& gol = "R1", double meter = 0) {
        Customer c;
        c.kode = kode;
        c.nama = nama;
        c.golongan = gol;
        c.meter = meter;
        return c;
    }
};
// May stand ahead of the TEST_P bodies, since googletest combines tests and parameters when the
// program starts.
TK_BOTH_ENGINES(Masters);

}  // namespace

TEST_P(Masters, NewTariffClassStoresDefaultsAndPlainFigures) {
    TariffClass c;
    c.kode = "R1";
    c.nama = "Rumah Tangga";
    ASSERT_EQ(addTariffClass(*db, c), SaveResult::Saved);
    // Expected for a class given just a code and a name; the third limit repeats the second, 20.
    const struct { const char* column; const char* stored; } defaults[] = {
        {"Meter1", "10"}, {"Meter2", "20"}, {"Meter3", "20"}, {"Harga1", "0"}, {"Harga2", "0"},
        {"Harga3", "0"},  {"Beban", "0"},   {"Sumbangan", "0"},
    };
    for (const auto& d : defaults)
        EXPECT_EQ(golongan("R1", d.column), d.stored) << d.column;

    TariffClass n;
    n.kode = "N1";
    n.nama = "Niaga";
    // Figures are taken as given: meter2 of 12.5 lies below meter1 of 15 and harga3 is negative,
    // yet the save succeeds. Whole numbers must come back without decimals, fractions with theirs.
    n.meter1 = 15;
    n.harga1 = 1500;
    n.meter2 = 12.5;
    n.harga2 = 2250.75;
    n.harga3 = -1;
    ASSERT_EQ(addTariffClass(*db, n), SaveResult::Saved);
    const auto row = findTariffClass(*db, "n1");
    ASSERT_TRUE(row);
    // The third band starts where the second ends, so 12.5 appears in both cells.
    EXPECT_EQ(tariffClassCells(*row), QStringList({"N1", "Niaga", "M <= 15     H: 1500", "M <= 12.5     H: 2250.75",
                                                   "M > 12.5     H: -1", "0", "0"}));
    EXPECT_EQ(tariffClassName(*db, "  n1 "), "Niaga");
    EXPECT_EQ(tariffClassName(*db, "X9"), "");
    // R1 was added first, so N1 in front shows sorting by code.
    EXPECT_EQ(codes(listTariffClasses(*db)), QStringList({"N1", "R1"}));
    EXPECT_EQ(tariffClassCodes(*db).size(), 2);
}

TEST_P(Masters, TariffCodesAreUniqueInAnyCaseAndEditsMoveOrRefuse) {
    TariffClass a;
    a.kode = "R1";
    a.nama = "Rumah";
    ASSERT_EQ(addTariffClass(*db, a), SaveResult::Saved);
    TariffClass b = a;
    b.kode = "r1";
    // A different name, so that a save overwriting R1 would show in the check of Nama below.
    b.nama = "Lain";
    EXPECT_EQ(addTariffClass(*db, b), SaveResult::Duplicate);
    EXPECT_EQ(count("MASTERGOLONGAN"), 1);
    EXPECT_EQ(golongan("R1", "Nama"), "Rumah");

    b.kode = "N1";
    ASSERT_EQ(addTariffClass(*db, b), SaveResult::Saved);
    // To a taken code: refused, both rows as they were.
    TariffClass edit = b;
    edit.kode = "R1";
    EXPECT_EQ(updateTariffClass(*db, "N1", edit), SaveResult::Duplicate);
    EXPECT_EQ(golongan("N1", "Nama"), "Lain");
    // Its own code in another case, and to a free code: the class moves, no second row remains.
    edit.kode = "n1";
    edit.meter2 = 30;
    EXPECT_EQ(updateTariffClass(*db, "N1", edit), SaveResult::Saved);
    // The edit set meter2 alone, so a stored Meter3 of 30 shows that the save derives it from
    // meter2.
    EXPECT_EQ(golongan("N1", "Meter3"), "30");
    edit.kode = "N2";
    // The argument names the row by its old code, and edit carries the new one.
    EXPECT_EQ(updateTariffClass(*db, "n1", edit), SaveResult::Saved);
    EXPECT_EQ(codes(listTariffClasses(*db)), QStringList({"N2", "R1"}));
    // The class was deleted meanwhile: nothing is written.
    EXPECT_EQ(updateTariffClass(*db, "N1", edit), SaveResult::Missing);
    // N1 became N2 above, so the update finds no row, and it must not insert one either.
    EXPECT_EQ(count("MASTERGOLONGAN"), 2);

    // Deleting leaves the customers that name the class as they are.
    ASSERT_EQ(addCustomer(*db, customer("001", "Ani", "N2")), SaveResult::Saved);
    EXPECT_EQ(deleteTariffClass(*db, "n2"), 1);
    EXPECT_EQ(deleteTariffClass(*db, "N2"), 0);
    EXPECT_EQ(findCustomer(*db, "001")->text("Golongan"), "N2");
}

TEST_P(Masters, TariffSearchSpansCodeAndName) {
    for (const auto& [kode, nama] : {std::pair{"R1", "Rumah"}, {"S2", "Sosial 50%"}, {"X'1", "Khusus"}}) {
        TariffClass c;
        c.kode = kode;
        c.nama = nama;
        ASSERT_EQ(addTariffClass(*db, c), SaveResult::Saved);
    }
    // Code and name are searched as one joined text: "1ru" matches across the seam of R1 and
    // Rumah, ignoring case.
    EXPECT_EQ(codes(searchTariffClasses(*db, "1ru")), QStringList({"R1"}));
    EXPECT_EQ(codes(searchTariffClasses(*db, "50%")), QStringList({"S2"}));
    EXPECT_EQ(codes(searchTariffClasses(*db, "x'")), QStringList({"X'1"}));
    EXPECT_EQ(searchTariffClasses(*db, "%").size(), 3);  // a wildcard, as the search box's rule says
    // The underscore stands for one character, here the second s of Sosial.
    EXPECT_EQ(codes(searchTariffClasses(*db, "o_ial")), QStringList({"S2"}));
    EXPECT_EQ(searchTariffClasses(*db, "").size(), 3);
}

TEST_P(Masters, CustomerStoredFormsAndKeptColumns) {
    Customer c = customer("007 ", "Budi", " r1 ", 12);
    c.alamat = "Jl. Mawar 1\nRT 2";
    c.telpon = "0812";
    c.keterangan = "catatan";
    c.golonganNama = "Rumah Tangga";
    ASSERT_EQ(addCustomer(*db, c), SaveResult::Saved);
    auto row = findCustomer(*db, "007");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("Kode"), "007");  // the code without its outer blanks
    // Stored from " r1 ": trimmed and in capitals.
    EXPECT_EQ(row->text("Golongan"), "R1");
    EXPECT_EQ(row->text("GolonganNama"), "Rumah Tangga");
    EXPECT_EQ(row->text("Meter"), "12");
    EXPECT_EQ(row->text("Alamat"), "Jl. Mawar 1\nRT 2");
    EXPECT_EQ(row->text("SaldoPiutang"), "");
    EXPECT_EQ(customerCells(*row), QStringList({"007", "Budi", "Jl. Mawar 1\nRT 2", "0812", "R1  (Rumah Tangga)", "12"}));

    // The shop's columns survive an edit of the eight columns the dialog keeps.
    db->exec("UPDATE \"MASTERPELANGGAN\" SET \"SaldoPiutang\" = '5000', \"Jenis\" = 'Umum' WHERE \"Kode\" = '007'");
    c.meter = 12.5;
    c.kode = "008";
    // The row is found by the old code 007 and takes 008 from the record. Replacing it by delete
    // and insert would lose the two values set above.
    EXPECT_EQ(updateCustomer(*db, "007", c), SaveResult::Saved);
    row = findCustomer(*db, "008");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("SaldoPiutang"), "5000");
    EXPECT_EQ(row->text("Jenis"), "Umum");
    EXPECT_EQ(row->text("Meter"), "12.5");
    EXPECT_EQ(count("MASTERPELANGGAN"), 1);

    // Cells of a row without class, and the meter cell of stored texts in every form.
    db->exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\") VALUES ('009', 'Cici')");
    // mid(4) leaves the class and meter cells. With code and name empty, the class cell is just
    // its two blanks and brackets.
    EXPECT_EQ(customerCells(*findCustomer(*db, "009")).mid(4), QStringList({"  ()", "0"}));
    // The cell shows the number a text begins with, or 0 if there is none: "12abc" gives 12 and
    // "abc" gives 0. Long values are rounded to 15 significant digits, so 1234567890123456 ends in
    // 460.
    const struct { const char* stored; const char* shown; } meters[] = {
        {"1500", "1500"}, {"12.5", "12.5"}, {"abc", "0"},   {"12abc", "12"}, {"012", "12"},   {"1.50", "1.5"},
        {"-0", "0"},      {" 7", "7"},      {"-3.25", "-3.25"}, {"0.5", "0.5"}, {"1.", "1"}, {"1234567890123456", "1234567890123460"},
    };
    for (const auto& m : meters) {
        db->exec("UPDATE \"MASTERPELANGGAN\" SET \"Meter\" = ? WHERE \"Kode\" = '009'", {QString(m.stored)});
        // first() is row 009 because customers are listed in descending text order, which puts it
        // ahead of 008.
        EXPECT_EQ(customerCells(listCustomers(*db).first())[5], m.shown) << m.stored;
    }
}

TEST_P(Masters, CustomerDuplicatesMissingAndDelete) {
    ASSERT_EQ(addCustomer(*db, customer("A1", "Ani")), SaveResult::Saved);
    ASSERT_EQ(addCustomer(*db, customer("B2", "Budi")), SaveResult::Saved);
    EXPECT_EQ(addCustomer(*db, customer("a1", "Lain")), SaveResult::Duplicate);
    EXPECT_EQ(findCustomer(*db, "A1")->text("Nama"), "Ani");
    // B2 may not move to the taken code A1, and C3 names no row and is not inserted, so the count
    // stays 2.
    EXPECT_EQ(updateCustomer(*db, "B2", customer("A1", "Budi")), SaveResult::Duplicate);
    EXPECT_EQ(updateCustomer(*db, "C3", customer("C3", "Cici")), SaveResult::Missing);
    EXPECT_EQ(count("MASTERPELANGGAN"), 2);

    // A customer's bills stay when the customer goes.
    db->exec("INSERT INTO \"MASTERTAGIHAN\" (\"Kode\", \"PelangganKode\", \"PelangganNama\") VALUES ('202401B2', 'B2', 'Budi')");
    EXPECT_EQ(deleteCustomer(*db, "B2"), 1);
    EXPECT_EQ(deleteCustomer(*db, "B2"), 0);
    EXPECT_EQ(count("MASTERTAGIHAN"), 1);
}

TEST_P(Masters, CustomerListOrderAndSearch) {
    for (const char* kode : {"10", "9", "00010"})
        ASSERT_EQ(addCustomer(*db, customer(kode, QString("Nama ") + kode)), SaveResult::Saved);
    db->exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\", \"Alamat\", \"Telpon\") VALUES ('X1', '', 'Gang Buntu', NULL)");
    db->exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Alamat\") VALUES ('X2', 'Tanpa nama')");
    // Descending as text, not by number: 9 comes before 10, and 10 before 00010.
    EXPECT_EQ(codes(listCustomers(*db)), QStringList({"9", "10", "00010"}));
    // Unnamed customers: found by search only.
    EXPECT_EQ(codes(searchCustomers(*db, "gang b")), QStringList({"X1"}));
    // Code, name and address are joined for the search. In SQL, a NULL joined in unguarded can
    // turn the whole text into NULL, and the row would not be found.
    EXPECT_EQ(codes(searchCustomers(*db, "X2Tanpa")), QStringList({"X2"}));  // name NULL counts as empty
    // The three listed customers and the two unnamed ones.
    EXPECT_EQ(searchCustomers(*db, "").size(), 5);
    EXPECT_EQ(codes(searchCustomers(*db, "9Nama 9")), QStringList({"9"}));
}

TEST_P(Masters, SearchKeywordsKeepTheirWildcardsAndChangeNothing) {
    ASSERT_EQ(addCustomer(*db, customer("K1", "O'Brien")), SaveResult::Saved);
    ASSERT_EQ(addCustomer(*db, customer("K2", "Diskon 10% Air")), SaveResult::Saved);
    ASSERT_EQ(addCustomer(*db, customer("K3", "Diskon 10 Air")), SaveResult::Saved);
    ASSERT_EQ(addCustomer(*db, customer("K4", "x' OR '1'='1")), SaveResult::Saved);
    // K2 and K3 differ by a percent sign. "10_Air" fits "10 Air" in K3, but "10% Air" in K2 has
    // two characters in between, so "10%Air" is needed to find both.
    const struct { const char* keyword; QStringList found; } cases[] = {
        {"o'brien", {"K1"}},
        // "%" is any text and "_" any one character.
        {"10%", {"K2", "K3"}},
        {"10_Air", {"K3"}},
        {"10%Air", {"K2", "K3"}},
        {"%", {"K1", "K2", "K3", "K4"}},
        // A quote, SQL text, a backslash or the escape mark find only what was typed.
        {"' OR '1'='1", {"K4"}},
        {"'; DROP TABLE \"MASTERPELANGGAN\"; --", {}},
        {"\\", {}},
        {"!", {}},
    };
    for (const auto& c : cases) {
        QStringList found = codes(searchCustomers(*db, c.keyword));
        // The expected codes are written in ascending order, so sorting takes the search's own
        // order out of the comparison.
        found.sort();
        EXPECT_EQ(found, c.found) << c.keyword;
    }
    // The table and its four rows outlast the DROP TABLE keyword, so it was handled as search
    // text.
    EXPECT_EQ(count("MASTERPELANGGAN"), 4);
}
