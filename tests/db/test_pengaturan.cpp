// The settings table: the keyed save, the readers' rules for the title, the header and footer lines
// and the change permissions.
#include "db/pengaturan.h"
#include "db/schema.h"
#include "support/fixtures.h"
#include "support/testdb.h"

using namespace tk;

namespace {

// Saves settings under a key and reads them back, both as plain rows and through the readers for
// the title, the permissions and the printed lines. A row is found by Jenis and keeps its values
// in numbered columns, header lines from Nilai01 and footer lines from Nilai11. headerRow goes
// through the real save and read, so the line rules are tried on a row as the table gives it.
// rows() shows whether a save added a row or changed one.
class Pengaturan : public tk::test::SchemaTest {
protected:
    int rows(const QString& jenis) {
        return db->scalar("SELECT COUNT(*) FROM \"Pengaturan\" WHERE \"Jenis\" = ?", {jenis}).toInt();
    }
};
TK_BOTH_ENGINES(Pengaturan);

// A row as the table gives it, for the readers.
Row headerRow(Db& db, const QStringList& header, const QStringList& footer) {
    // header[0] goes to Nilai01, padded to two digits, and footer[0] to Nilai11, so a header of
    // more than ten lines would run into the footer's columns.
    QList<QPair<QString, QString>> values;
    for (int i = 0; i < header.size(); ++i)
        values.append({QStringLiteral("Nilai%1").arg(i + 1, 2, 10, QLatin1Char('0')), header[i]});
    for (int i = 0; i < footer.size(); ++i)
        values.append({QStringLiteral("Nilai%1").arg(i + 11), footer[i]});
    savePengaturan(db, "Header", values);
    return *readPengaturan(db, "Header");
}

}  // namespace

TEST_P(Pengaturan, KeyedSaveAddsTheMissingRowOnceAndKeepsOtherColumns) {
    ASSERT_EQ(rows("Header"), 0);
    savePengaturan(*db, "Header", {{"Nilai01", " Toko Air "}, {"Nilai04", QString()}, {"Nilai11", "Terima kasih"}});
    EXPECT_EQ(rows("Header"), 1);
    auto row = readPengaturan(*db, "Header");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("Nilai01"), " Toko Air ");  // as typed, blanks kept
    // The null QString must arrive as text and not as NULL, which sets an emptied box apart from a
    // column never saved, such as Nilai05.
    EXPECT_FALSE(row->value("Nilai04").isNull());  // an empty box stores an empty text
    EXPECT_EQ(row->text("Nilai04"), "");
    EXPECT_TRUE(row->value("Nilai05").isNull());   // not in the list: untouched

    db->exec("UPDATE \"Pengaturan\" SET \"Nilai05\" = 'lima' WHERE \"Jenis\" = 'Header'");
    // Only Nilai01 is listed; a save that rewrote the whole row would lose "lima" and the footer
    // line.
    savePengaturan(*db, "Header", {{"Nilai01", "PDAM Tirta"}});
    EXPECT_EQ(rows("Header"), 1);
    row = readPengaturan(*db, "Header");
    EXPECT_EQ(row->text("Nilai01"), "PDAM Tirta");
    EXPECT_EQ(row->text("Nilai05"), "lima");
    EXPECT_EQ(row->text("Nilai11"), "Terima kasih");
    EXPECT_EQ(rows("TitleBar"), 0);  // other keys untouched
}

TEST_P(Pengaturan, KeyedSaveThatCannotWriteFailsWithAClearErrorAndAddsNothing) {
    db->exec("DROP TABLE \"Pengaturan\"");
    try {
        savePengaturan(*db, "TitleBar", {{"Nilai01", "Kantor Air"}});
        FAIL() << "the save went through without a table";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("TitleBar"));
        EXPECT_FALSE(e.reason().isEmpty());
    }
    // A transaction left open by the failed save would take in the statements that follow it.
    EXPECT_FALSE(db->inTransaction());
}

TEST_P(Pengaturan, TitleAndPermissionsAsTheReadersTakeThem) {
    EXPECT_FALSE(titleBarText(*db, "TIRTAKAS (TKS-01)"));  // no row: the caption stays
    // A title needs five characters, counted without the outer blanks: "  Abcd  " counts four and
    // gives way to the caption, " Abcde " counts five and is shown with its blanks.
    const struct {
        const char* stored;
        const char* shown;
    } titles[] = {{"  Abcd  ", "TIRTAKAS (TKS-01)"}, {" Abcde ", " Abcde "}, {"", "TIRTAKAS (TKS-01)"}};
    for (const auto& c : titles) {
        savePengaturan(*db, "TitleBar", {{"Nilai01", c.stored}});
        EXPECT_EQ(titleBarText(*db, "TIRTAKAS (TKS-01)").value_or("?"), c.shown) << c.stored;
    }

    for (bool on : RubahTanggalHarga::read(*db).on)
        EXPECT_FALSE(on);  // no row: every permission off
    // A permission is on when its column holds its own phrase, whatever the case and outer blanks.
    // The extra X in Nilai02 and the phrase of number 3 in Nilai06 leave those two off.
    savePengaturan(*db, "RubahTanggalHarga",
                   {{"Nilai01", "  tanggal pembelian bisa dirubah "}, {"Nilai02", "HARGA PEMBELIAN BISA DIRUBAHX"},
                    {"Nilai05", RubahTanggalHarga::phrase(5)}, {"Nilai06", RubahTanggalHarga::phrase(3)}});
    const RubahTanggalHarga p = RubahTanggalHarga::read(*db);
    const bool expected[6] = {true, false, false, false, true, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p.on[i], expected[i]) << i + 1;
}

TEST_P(Pengaturan, HeaderLinesByTheReadersRules) {
    EXPECT_FALSE(HeaderLines::read(*db).present());
    EXPECT_TRUE(HeaderLines::read(*db).headerLines(HeaderLines::Form::AsStored, 5).isEmpty());

    const HeaderLines lines(headerRow(*db, {" Toko ", "", "0812", "   ", " Baris 5"},
                                      {" F1", "", "F3", " ", "F5", "F6", "", "F8"}));
    EXPECT_TRUE(lines.present());
    const struct {
        HeaderLines::Form form;
        int last;
        QStringList expected;
    } headers[] = {
        {HeaderLines::Form::Trimmed, 3, {"Toko", "", "0812"}},  // reports: 1 to 3 trimmed, empty ones kept
        {HeaderLines::Form::AsStored, 3, {" Toko ", "", "0812"}},
        {HeaderLines::Form::AsStored, 5, {" Toko ", "", "0812", " Baris 5"}},  // line 4 blank: left out
    };
    for (const auto& c : headers)
        EXPECT_EQ(lines.headerLines(c.form, c.last), c.expected) << c.last;
    EXPECT_EQ(lines.footerLines(3, 5), (QStringList{" F1", "", "F3", "F5"}));
    EXPECT_EQ(lines.footerLines(0, 8), (QStringList{" F1", "F3", "F5", "F6", "F8"}));  // payment receipt
    EXPECT_EQ(lines.footerLines(3, 3, HeaderLines::Form::Trimmed), (QStringList{"F1", "", "F3"}));
    EXPECT_EQ(lines.header(5), " Baris 5");
    EXPECT_EQ(lines.footer(9), "");
}

TEST_P(Pengaturan, KeyedSaveWritesOnlyTheFirstRowOfItsKey) {
    // The table has no unique key: a second row of the key is never read, and a save leaves it alone.
    db->exec("INSERT INTO \"Pengaturan\" (\"Jenis\", \"Nilai01\", \"Nilai02\") VALUES ('TitleBar', 'Pertama', 'a')");
    db->exec("INSERT INTO \"Pengaturan\" (\"Jenis\", \"Nilai01\", \"Nilai02\") VALUES ('TitleBar', 'Kedua', 'b')");
    savePengaturan(*db, "TitleBar", {{"Nilai01", "Judul Baru"}});
    EXPECT_EQ(readPengaturan(*db, "TitleBar")->text("Nilai01"), "Judul Baru");
    EXPECT_EQ(readPengaturan(*db, "TitleBar")->text("Nilai02"), "a");
    EXPECT_EQ(rows("TitleBar"), 2);
    // readPengaturan gives only the first row, so the second is checked by SQL, with both its
    // columns unchanged.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"Pengaturan\" WHERE \"Nilai01\" = 'Kedua' AND \"Nilai02\" = 'b'").toInt(), 1);
}
