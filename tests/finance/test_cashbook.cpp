// The cash book list's filter table, search, totals, the typed cash entry with its checks, add and
// edit of the listed row, deleting the listed row among rows of one number, and the categories.
#include "finance/cashbook.h"
#include "db/listquery.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::finance;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

// K1 lies on the first day and K2 on the last, both at midnight, so the filter cases also show
// that both ends of the range are included.
const QDate kFrom(2024, 3, 1), kTo(2024, 3, 31);

class CashBookTest : public tk::test::SchemaTest {
protected:
    // The base class provides the database. Without one there is nothing to seed, and going on
    // would dereference a null pointer.
    void SetUp() override {
        SchemaTest::SetUp();
        if (!db)
            return;
        // An invalid QVariant is bound as SQL NULL, which is not the same as an empty text.
        const QVariant none;
        seed("K1", "2024-03-01 00:00:00", "PEMASUKAN", "1000.25", "0", "ADM");
        seed("K2", "2024-03-31 00:00:00", "pengeluaran", "0", "2500", "ADM");
        seed("K3", "2024-03-10 00:00:00", "Pemasukan", "2000.15", "0", "BUDI");
        // A direction that is neither of the two usual words, and an amount with two dots, which
        // the totals read as 1.25.
        seed("K4", "2024-03-10 00:00:00", "LAIN", "0", "1.250.000", "BUDI");
        // With its direction NULL, this row is listed only when the direction is SEMUA, yet its 7
        // counts in the total paid out.
        seed("K5", "2024-03-10 00:00:00", none, "0", "7", "ADM");
        seed("K6", "2024-03-31 10:00:00", "PEMASUKAN", "5", "0", "ADM");  // after midnight of the last day
        // The day before the range begins, so only the search over the whole book finds it.
        seed("K7", "2024-02-29 00:00:00", "PEMASUKAN", "Rp 5000", none, "ADM");
    }
    // The note is built from the number, so a search for "catatan K7" can match one row through
    // its note.
    void seed(const QString& faktur, const QString& tanggal, const QVariant& pp, const QVariant& masuk, const QVariant& keluar,
              const QString& op) {
        seedRow(*db, "Kas", {{"Faktur", faktur}, {"Tanggal", tanggal}, {"Kategori", "Umum"}, {"Pemasukan", masuk},
                             {"Pengeluaran", keluar}, {"Keterangan", "catatan " + faktur}, {"Operator", op},
                             {"PemasukanPengeluaran", pp}});
    }
    // Sorted, because K3, K4 and K5 share one date and the cases compare which rows are listed,
    // not their order.
    static QStringList fakturs(const CashBook& b) {
        QStringList out;
        for (const CashRow& r : b.rows)
            out << r.faktur;
        out.sort();
        return out;
    }
};
TK_BOTH_ENGINES(CashBookTest);

}  // namespace

// Direction and operator are matched without regard to case, and the direction also without outer
// blanks. SEMUA stands for every operator except under a direction such as LAIN, where it is taken
// as a name that no row carries.
TEST_P(CashBookTest, FilterTableOfDirectionAndOperator) {
    struct Case {
        QString direction, op;
        QStringList expected;
    } cases[] = {
        {"SEMUA", "SEMUA", {"K1", "K2", "K3", "K4", "K5"}},
        {" semua ", "budi", {"K3", "K4"}},
        {"PEMASUKAN", "SEMUA", {"K1", "K3"}},
        {"PENGELUARAN", " Semua ", {"K2", "K4"}},  // every word but PEMASUKAN; no NULL
        {"PENGELUARAN", "ADM", {"K2"}},
        {"LAIN", "SEMUA", {}},                    // the operator box is compared as a name
        {"LAIN", "BUDI", {"K4"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fakturs(cashBook(*db, {kFrom, kTo, c.direction, c.op})), c.expected)
            << c.direction.toStdString() << "/" << c.op.toStdString();
}

TEST_P(CashBookTest, TotalsCellsAndHeadings) {
    // The sums are 3000.40 in and 2508.25 out, which leaves 492.15. Each text shows its value as a
    // whole number.
    const CashBook b = cashBook(*db, {kFrom, kTo, "SEMUA", "SEMUA"});
    EXPECT_EQ(b.pemasukanText(), "3,000");   // 1000.25 + 2000.15, rounded once
    EXPECT_EQ(b.pengeluaranText(), "2,508"); // 2500 + 1.25 + 7
    EXPECT_EQ(b.saldoText(), "492");
    const CashBook keluar = cashBook(*db, {kFrom, kTo, "PENGELUARAN", "ADM"});
    ASSERT_EQ(keluar.rows.size(), 1);
    // The argument is the running number for the first cell. The direction is shown in capitals
    // although stored in small letters, and the amounts appear as stored, without separators.
    EXPECT_EQ(keluar.rows[0].cells(1),
              (QStringList{"1", "K2", "31-03-2024", "PENGELUARAN", "Umum", "0", "2500", "catatan K2", "ADM"}));
    // With false as the second argument the direction keeps its stored spelling.
    EXPECT_EQ(keluar.rows[0].cells(1, false)[3], "pengeluaran");
    // The dates are swapped, so no row can match. The totals of an empty book are empty texts, not
    // "0".
    const CashBook none = cashBook(*db, {kTo, kFrom, "SEMUA", "SEMUA"});
    EXPECT_EQ(none.pemasukanText(), "");
    EXPECT_EQ(none.saldoText(), "");
    // An unknown direction has neither a title nor a print button, so the button is optional.
    struct Heading {
        QString direction, title;
        std::optional<CashPrint> button;
    } headings[] = {{"SEMUA", "CASH FLOW", CashPrint::Full},
                    {"pemasukan", "KAS MASUK", CashPrint::Income},
                    {" PENGELUARAN ", "KAS KELUAR", CashPrint::Expense},
                    {"LAIN", "", std::nullopt}};
    for (const Heading& h : headings) {
        EXPECT_EQ(cashBookHeading(h.direction).title, h.title);
        EXPECT_EQ(cashBookHeading(h.direction).button, h.button);
    }
}

TEST_P(CashBookTest, SearchCoversTheWholeBook) {
    EXPECT_EQ(fakturs(searchCashBook(*db, "K7")), QStringList{"K7"});
    // An empty keyword matches all seven seeded rows, K6 and K7 included, which the month's list
    // leaves out.
    EXPECT_EQ(searchCashBook(*db, "").rows.size(), 7);
    // The quote in the keyword must reach the query as data. Put bare into the SQL text it would
    // end the literal, and the search would fail instead of finding nothing.
    EXPECT_EQ(searchCashBook(*db, "O'Neil").rows.size(), 0);
    EXPECT_EQ(searchCashBook(*db, "catatan K7").rows[0].cells(1)[5], "0");  // "Rp 5000" reads 0
}

TEST(CashEntry, KindNumberAndChecks) {
    EXPECT_EQ(cashKindOf("PEMASUKAN"), CashKind::Income);
    EXPECT_EQ(cashKindOf("pemasukan"), CashKind::Income);
    EXPECT_EQ(cashKindOf("Pengeluaran"), CashKind::Expense);
    // Case is ignored here but blanks are not, so a leading space already makes the kind Other.
    // The heading above does trim its direction.
    EXPECT_EQ(cashKindOf(" PEMASUKAN"), CashKind::Other);
    EXPECT_EQ(cashKindOf(""), CashKind::Other);
    // Day, month and year, then the time, each part padded with zeros: 14:07:09 becomes 140709.
    EXPECT_EQ(autoCashNumber(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), "KAS-05032024-140709");

    // A valid entry from which each case changes what it needs to, so the refusal can be put down
    // to that change. Its amount reads as 1.5, which is above zero and passes.
    const CashEntryInput ok{kFrom, "KAS-1", "PEMASUKAN", "Modal", "setoran", "1.500.000", ""};
    struct Case {
        std::function<void(CashEntryInput&)> change;
        QString text;
        CashEntryField field;
    } cases[] = {
        {[](CashEntryInput& i) { i.faktur = ""; }, "    Isikan faktur    ", CashEntryField::Faktur},
        {[](CashEntryInput& i) { i.jenis = ""; }, "    Isikan Jenis    ", CashEntryField::Jenis},
        {[](CashEntryInput& i) { i.kategori = ""; }, "    Isikan Kategori    ", CashEntryField::Kategori},
        {[](CashEntryInput& i) { i.keterangan = "   "; }, "  Isikan keterangan seperlunya   ", CashEntryField::Keterangan},
        {[](CashEntryInput& i) { i.pemasukan = "abc"; }, "    Isikan jumlah nominal    ", CashEntryField::Amount},
        {[](CashEntryInput& i) { i.pemasukan = "0"; i.pengeluaran = ""; }, "    Isikan jumlah nominal    ", CashEntryField::Amount},
        // The texts stored in text columns are refused past 250 characters; the note is cut instead.
        {[](CashEntryInput& i) { i.faktur = QString(251, u'f'); }, "Faktur paling panjang 250 huruf ", CashEntryField::Faktur},
        {[](CashEntryInput& i) { i.jenis = QString(300, u'j'); }, "Jenis paling panjang 250 huruf ", CashEntryField::Jenis},
        {[](CashEntryInput& i) { i.kategori = QString(10000, u'k'); }, "Kategori paling panjang 250 huruf ", CashEntryField::Kategori},
    };
    for (const Case& c : cases) {
        CashEntryInput in = ok;
        c.change(in);
        const auto refused = checkCashEntry(in);
        // Stops before the dereference below when nothing was refused.
        ASSERT_TRUE(refused) << c.text.toStdString();
        EXPECT_EQ(refused->text, c.text);
        EXPECT_EQ(refused->field, c.field);
    }
    // The unchanged entry passes, which shows that the refusals above came from the changes.
    EXPECT_FALSE(checkCashEntry(ok));
    CashEntryInput blanks = ok;
    blanks.faktur = "  ";  // blanks pass the number check
    EXPECT_FALSE(checkCashEntry(blanks));
}

TEST_P(CashBookTest, AddAndEditTheListedRow) {
    // The blanks around the texts are trimmed before storing, so the row is found as KAS-9. The
    // note is ten characters over the limit.
    const CashEntryInput in{QDate(2024, 3, 15), " KAS-9 ", "pemasukan ", " Modal ", QString(260, u'x'), "1.500.000", ""};
    // An empty result means the entry was stored; otherwise it holds the refusal.
    ASSERT_FALSE(saveCashEntry(*db, in, "ADM"));
    const Row added = *db->first("SELECT * FROM \"Kas\" WHERE \"Faktur\" = 'KAS-9'");
    EXPECT_EQ(added.text("PemasukanPengeluaran"), "pemasukan");
    EXPECT_EQ(added.text("Kategori"), "Modal");
    EXPECT_EQ(added.text("Keterangan").size(), 250);
    // The amount is stored as the number it was read as, so "1.500.000" becomes "1.5", and the
    // amount left empty becomes "0".
    EXPECT_EQ(added.text("Pemasukan"), "1.5");
    EXPECT_EQ(added.text("Pengeluaran"), "0");
    EXPECT_TRUE(added.value("Status").isNull());
    // A number longer than its column is refused on both engines alike, and nothing is stored.
    CashEntryInput longer = in;
    longer.faktur = QString(300, u'9');
    const int rows = db->scalar("SELECT COUNT(*) FROM \"Kas\"").toInt();
    const auto refused = saveCashEntry(*db, longer, "ADM");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "Faktur Kas paling panjang 250 huruf ");
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"Kas\"").toInt(), rows);

    // Two rows of one number: the edit reaches the second, the one listed and chosen.
    seed("K3", "2024-03-11 00:00:00", "PEMASUKAN", "9", "0", "ADM");
    const CashBook b = cashBook(*db, {kFrom, kTo, "SEMUA", "SEMUA"});
    // Both rows have the number K3, so the operator tells them apart: BUDI on the first, ADM on
    // the one just added.
    const auto second = std::find_if(b.rows.begin(), b.rows.end(), [](const CashRow& r) { return r.faktur == "K3" && r.operatorName == "ADM"; });
    ASSERT_NE(second, b.rows.end());
    CashEntryInput edit = entryOf(*second);
    EXPECT_EQ(edit.pemasukan, "9");
    EXPECT_EQ(edit.pengeluaran, "0");
    edit.faktur = "K3B";
    edit.jenis = "PENGELUARAN";
    edit.pemasukan = "";
    edit.pengeluaran = "40";
    // Handing over the listed row makes this an edit instead of an addition. The row also takes
    // the name of the operator who saves it.
    ASSERT_FALSE(saveCashEntry(*db, edit, "SARI", &*second));
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = 'K3' AND \"Operator\" = 'BUDI'"), 1);
    const Row renamed = *db->first("SELECT * FROM \"Kas\" WHERE \"Faktur\" = 'K3B'");
    EXPECT_EQ(renamed.text("Operator"), "SARI");
    EXPECT_EQ(renamed.text("Pengeluaran"), "40");
    EXPECT_EQ(renamed.date("Tanggal"), QDate(2024, 3, 11));
    // The same listed row once more: it is no longer there as it was listed.
    const auto gone = saveCashEntry(*db, edit, "SARI", &*second);
    // The row is looked for with the values it was listed with. The first edit changed them, so
    // the second finds nothing and is refused.
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->text, kCashEditGone);
}

// 250 characters are 250 whatever the letters: an emoji is one character, as the server's columns
// count it, in every rule of the text columns and in the search keyword.
TEST_P(CashBookTest, TheTextRulesCountEmojiAsOneCharacterAndNeverCutOneInHalf) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    auto times = [&](int n) { return emoji.repeated(n); };
    // Number and category are exactly at the limit, 250 characters in 500 UTF-16 units, so a count
    // by QString::size() would refuse them.
    CashEntryInput in{QDate(2024, 3, 15), times(250), "PEMASUKAN", times(250), times(260), "1000", ""};
    ASSERT_FALSE(saveCashEntry(*db, in, "ADM"));
    const Row added = *db->first("SELECT * FROM \"Kas\" WHERE \"Pemasukan\" = '1000'");
    EXPECT_EQ(added.text("Faktur"), times(250));
    EXPECT_EQ(added.text("Kategori"), times(250));
    EXPECT_EQ(added.text("Keterangan"), times(250));  // the note cut to 250 whole characters
    in.faktur = times(251);
    const auto refused = saveCashEntry(*db, in, "ADM");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "Faktur Kas paling panjang 250 huruf ");
    EXPECT_TRUE(addCashCategory(*db, CashKind::Income, times(250)));
    EXPECT_FALSE(addCashCategory(*db, CashKind::Expense, times(251)));
    EXPECT_EQ(cashCategories(*db, CashKind::Income), QStringList{times(250)});
    // A keyword of 126 emoji is a search; one of 251 is refused before the query.
    EXPECT_NO_THROW(likePattern(times(126)));
    // The 126 above already make 252 UTF-16 units, so a limit counted in units would have refused
    // them. 250 characters is the last length let through.
    EXPECT_NO_THROW(likePattern(times(250)));
    EXPECT_THROW(likePattern(times(251)), DbError);
    // Half an emoji stays a character of its own.
    EXPECT_EQ(characterCount(emoji.left(1) + u'a'), 2);
    // Two characters are three units here. A cut after two units would leave half an emoji at the
    // end.
    EXPECT_EQ(leftCharacters(u'a' + emoji + emoji, 2), u'a' + emoji);
}

TEST_P(CashBookTest, DeleteRemovesTheListedRowOnly) {
    seed("K3", "2024-03-10 00:00:00", "Pemasukan", "2000.15", "0", "BUDI");  // identical to the first K3
    seed("K3", "2024-03-12 00:00:00", "PEMASUKAN", "1", "0", "ADM");
    const CashBook b = cashBook(*db, {kFrom, kTo, "SEMUA", "SEMUA"});
    // The list was read before any deletion, so its rows are descriptions to match against the
    // table, not live records.
    for (const CashRow& r : b.rows)
        if (r.faktur == "K3" && r.operatorName == "ADM") {
            EXPECT_EQ(deleteCashRow(*db, r), 1);
        }
    // The two identical rows of BUDI are left.
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = 'K3'"), 2);
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = 'K3' AND \"Operator\" = 'ADM'"), 0);
    for (const CashRow& r : b.rows)
        if (r.faktur == "K3" && r.operatorName == "BUDI") {
            EXPECT_EQ(deleteCashRow(*db, r), 1);  // one of the two identical rows
            // The list holds both identical rows. Without the break the second would be deleted
            // too, and the count below would be 0.
            break;
        }
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = 'K3'"), 1);
    const CashRow k5 = *std::find_if(b.rows.begin(), b.rows.end(), [](const CashRow& r) { return r.faktur == "K5"; });
    // In SQL a comparison with NULL using the equals sign is never true, so a NULL column needs
    // its own condition for this row to be matched.
    EXPECT_EQ(deleteCashRow(*db, k5), 1);  // a NULL direction is matched too
    // Deleting a row that is already gone returns 0 and is no error.
    EXPECT_EQ(deleteCashRow(*db, k5), 0);
}

TEST_P(CashBookTest, CategoriesKeepOneNameEachInTheirOwnList) {
    EXPECT_TRUE(addCashCategory(*db, CashKind::Income, "  Modal  "));
    // Names are compared without regard to case, so "modal" counts as the "Modal" already stored
    // from the trimmed text.
    EXPECT_FALSE(addCashCategory(*db, CashKind::Income, "modal"));
    EXPECT_FALSE(addCashCategory(*db, CashKind::Income, "   "));
    EXPECT_FALSE(addCashCategory(*db, CashKind::Income, QString(251, u'x')));
    // A name has to be unique only within its own kind, so the expense list accepts what the
    // income list already holds.
    EXPECT_TRUE(addCashCategory(*db, CashKind::Expense, "Modal"));
    EXPECT_EQ(cashCategories(*db, CashKind::Income), QStringList{"Modal"});
    EXPECT_EQ(deleteCashCategory(*db, CashKind::Income, "Modal"), 1);
    EXPECT_TRUE(cashCategories(*db, CashKind::Income).isEmpty());
    // Deleting the income category left the expense category of the same name in place.
    EXPECT_EQ(cashCategories(*db, CashKind::Expense), QStringList{"Modal"});
}
