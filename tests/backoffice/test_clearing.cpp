// Clearing tables on both engines: each entry empties its own table and no other, and a failure
// deletes nothing and says so.
#include "backoffice/clearing.h"
#include "db/catalogue.h"
#include "support/fixtures.h"

using namespace tk;
using namespace tk::backoffice;

namespace {

class Clearing : public tk::test::SchemaTest {};
TK_BOTH_ENGINES(Clearing);

// The table must be in the catalogue, as the result of findTable() is used without a check. The
// two rows differ in the first column, so they don't collide if that column is the key.
void seedTwo(Db& db, const QString& table) {
    const QString first = findTable(table)->columnNames().first();
    tk::test::seedRow(db, table, {{first, "K1"}});
    tk::test::seedRow(db, table, {{first, "K2"}});
}

}  // namespace

TEST_P(Clearing, EachEntryEmptiesItsTableAndLeavesEveryOtherTable) {
    QStringList tables;
    for (const ClearEntry& e : clearEntries())
        tables << e.table;
    // All tables are filled before the first is cleared. Each must belong to one entry only, or it
    // would be seeded twice and hold four rows.
    for (const QString& t : tables)
        seedTwo(*db, t);
    QStringList cleared;
    for (const ClearEntry& e : clearEntries()) {
        SCOPED_TRACE(e.name.toStdString());
        EXPECT_EQ(clearTable(*db, e), 2);
        cleared << e.table;
        // Checked after each entry and not just at the end, so a clearing that reaches into
        // another table is caught under the entry that did it. After the second entry, for
        // example, two tables hold 0 rows and the rest still 2. Only tables that have an entry are
        // looked at.
        for (const QString& t : tables)
            EXPECT_EQ(tk::test::rowCount(*db, t), cleared.contains(t) ? 0 : 2) << t.toStdString();
    }
    // An empty table clears at once.
    EXPECT_EQ(clearTable(*db, *clearEntry("A1")), 0);
}

TEST_P(Clearing, AFailureDeletesNothingAndSaysItFailed) {
    seedTwo(*db, "MASTERPELANGGAN");
    tk::test::failWrites(*db, "MASTERPELANGGAN", "DELETE", "terkunci");
    const ClearEntry& customers = *clearEntry("A2");
    try {
        clearTable(*db, customers);
        ADD_FAILURE() << "clearing did not fail";
    } catch (const DbError& e) {
        // The error carries two texts: message() is the one made for this entry, and reason()
        // holds the cause given by the database.
        EXPECT_EQ(e.message(), clearFailedMessage(customers));
        EXPECT_TRUE(e.reason().contains("terkunci")) << e.what();
    }
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERPELANGGAN"), 2);
}

TEST(ClearEntries, TheTextsOfTheEntries) {
    const ClearEntry& golongan = *clearEntry("A1");
    // The blanks at the end belong to the texts and are compared too.
    EXPECT_EQ(golongan.confirmation, "Apakah Anda yakin bahwa akan melakukan penghapusan (Delete) seluruh data:  Golongan ?   ");
    EXPECT_EQ(golongan.success, "Proses hapus Data Golongan berhasil dilaksanakan    ");
    EXPECT_EQ(clearEntry("A7")->successTitle, "BERHASIL");
    EXPECT_EQ(clearEntry("A8")->success, "Proses hapus Data KAS (Cash Flow) berhasil dilaksanakan    ");
    for (const ClearEntry& e : clearEntries()) {
        // A7 alone has its title in capitals, as checked above, so it is left out here.
        if (e.name != "A7") {
            EXPECT_EQ(e.successTitle, "Berhasil") << e.name.toStdString();
        }
    }
}
