// The expense book: a new entry stands in `Biaya` and in `Kas` with the same values, in one
// transaction; the checks; an edit renumbers the expense and its own cash row, never another row of
// the number; deleting keeps the cash row; the categories by kind; the list's filters, total and
// search; the list printout's pages and the receipt.
#include "finance/expenses.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::finance;
using tk::test::at;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

// Saves, edits, deletes and lists expenses through the functions of the expense book, then reads
// `Biaya` and `Kas` directly to see what was really written. The database tests share ExpenseTest:
// stored() shows a table row as text, and listed() supplies the CashRow by which an edit or a
// deletion finds its expense. The printing tests need no database; they fill a snapshot, print it
// on a recorded printer and compare lines and columns. This day goes into the entries, so their
// stored date reads 2024-03-05 00:00:00.
const QDate kDay(2024, 3, 5);

// An entry that passes the checks, with the amount in the last field. The blanks are part of the
// test data: the category is stored trimmed as "Listrik", while the note keeps its two leading
// blanks and loses the trailing one.
CashEntryInput entry(const QString& faktur, const QString& amount = "150000") {
    return {kDay, faktur, "PENGELUARAN", " Listrik ", "  bayar PLN ", "", amount};
}

// The order matters, because the tests pick values out of stored() by position: 3 is the category,
// 5 the outgoing amount, 6 the note, 7 the operator and 8 the status. A column put in before the
// end would shift them.
const QStringList kTen = {"Faktur", "Tanggal", "Waktu", "Kategori", "Pemasukan", "Pengeluaran", "Keterangan",
                          "Operator", "Status", "PemasukanPengeluaran"};

class ExpenseTest : public tk::test::SchemaTest {
protected:
    // Gives the ten columns of one row of the number. Where a number occurs twice in a table the
    // result stands for one of its rows, so tests with duplicates count rows instead or make sure
    // one is left. A missing row gives an empty list, which would equal another missing row, so a
    // comparison of two calls needs a check of the contents beside it.
    QStringList stored(const QString& table, const QString& faktur) {
        const std::optional<Row> r = db->first("SELECT * FROM \"" + table + "\" WHERE \"Faktur\" = ?", {faktur});
        if (!r)
            return {};
        QStringList out;
        // A null is spelled out so that it cannot pass for an empty text: `Waktu` and `Status` of
        // a new entry must be null.
        for (const QString& c : kTen)
            out << (r->value(c).isNull() ? "<null>" : r->text(c));
        return out;
    }
    // Fetches the row through the search with an empty text, which reaches every date, so the
    // result is the same kind of row that saveExpense() and deleteExpense() are given. With a
    // duplicated number the first match is returned.
    CashRow listed(const QString& faktur) {
        for (const CashRow& r : searchExpenses(*db, "").rows)
            if (r.faktur == faktur)
                return r;
        // ADD_FAILURE marks the test as failed and lets it run on; the fatal FAIL and ASSERT forms
        // contain a plain return and do not compile in a function that returns a value.
        ADD_FAILURE() << "not listed";
        return {};
    }
};
TK_BOTH_ENGINES(ExpenseTest);

}  // namespace

TEST_P(ExpenseTest, ANewEntryStandsInTheExpenseBookAndTheCashBookWithTheSameValues) {
    // The amount is read as a number from its start: the dot in "1.500" is a decimal point and not
    // a thousands mark, so 1.5 is stored, and the letters after 150000 are dropped.
    struct Case {
        QString amount, stored;
    } cases[] = {{"150000", "150000"}, {"1.500", "1.5"}, {"150000abc", "150000"}};
    // The amount is made part of the number, so each case has a row of its own for stored() to
    // find.
    for (const Case& c : cases) {
        // saveExpense() returns an empty result on success and a refusal otherwise, hence
        // ASSERT_FALSE for an entry that must be saved.
        ASSERT_FALSE(saveExpense(*db, entry("B-" + c.amount, c.amount), "ADM"));
        const QStringList biaya = stored("Biaya", "B-" + c.amount);
        EXPECT_EQ(biaya, (QStringList{"B-" + c.amount, "2024-03-05 00:00:00", "<null>", "Listrik", "0", c.stored, "  bayar PLN ",
                                      "ADM", "<null>", "PENGELUARAN"}));
        // Compared with the row just checked value by value, so the cash row is held to the same
        // ten values, nulls included.
        EXPECT_EQ(stored("Kas", "B-" + c.amount), biaya);
    }
}

// The first entry leaves everything but the date empty and is still answered with the faktur
// message, so that check comes before the others. The remaining entries each lack one thing. A
// note of blanks counts as missing, and "Rp 5000" has no number at its start, unlike "150000abc",
// which is accepted.
TEST_P(ExpenseTest, ChecksRefuseInTheirOrderAndWriteNothing) {
    struct Case {
        CashEntryInput in;
        QString text;
    } cases[] = {
        {{kDay, "", "", "", "", "", ""}, "    Isikan faktur    "},
        {{kDay, "B1", "", "x", "x", "", "5"}, "    Isikan Jenis    "},
        {{kDay, "B1", "PENGELUARAN", "", "x", "", "5"}, "    Isikan Kategori    "},
        {{kDay, "B1", "PENGELUARAN", "x", "   ", "", "5"}, "  Isikan keterangan seperlunya   "},
        {{kDay, "B1", "PENGELUARAN", "x", "x", "", "Rp 5000"}, "    Isikan jumlah nominal    "},
    };
    for (const Case& c : cases) {
        const auto refused = saveExpense(*db, c.in, "ADM");
        // Must be fatal, since the next line reads the refusal's text through the pointer; the
        // expected text in the message tells which case failed.
        ASSERT_TRUE(refused) << c.text.toStdString();
        EXPECT_EQ(refused->text, c.text);
    }
    // A number of blanks passes and is stored empty, in both books.
    ASSERT_FALSE(saveExpense(*db, entry("   "), "ADM"));
    EXPECT_EQ(rowCount(*db, "Biaya", "\"Faktur\" = ''"), 1);
    EXPECT_EQ(rowCount(*db, "Kas", "\"Faktur\" = ''"), 1);
    // The single row is the one saved just above, so the five refused entries left nothing behind
    // in the expense book.
    EXPECT_EQ(rowCount(*db, "Biaya"), 1);
}

// A refused input comes back as a value, but a failing database throws. The expense must then be
// missing as well, which holds only if both inserts belong to one transaction.
TEST_P(ExpenseTest, AFailedCashRowKeepsTheExpenseOut) {
    tk::test::failWrites(*db, "Kas", "INSERT");
    EXPECT_THROW(saveExpense(*db, entry("B1"), "ADM"), DbError);
    tk::test::dropFailure(*db, "Kas", "INSERT");
    EXPECT_EQ(rowCount(*db, "Biaya"), 0);
    EXPECT_EQ(rowCount(*db, "Kas"), 0);
}

// The number is built as day, month and four-digit year, then hour, minute and second on the
// 24-hour clock, each padded to two digits: 9:05:07 gives 090507. Two calls with the same second
// therefore give the same number.
TEST(ExpenseNumber, IsTheTimeOfThePress) {
    EXPECT_EQ(autoExpenseNumber(QDateTime(QDate(2015, 2, 3), QTime(9, 5, 7))), "Biaya-03022015-090507");
    EXPECT_EQ(autoExpenseNumber(QDateTime(QDate(2014, 12, 25), QTime(14, 30, 5))), "Biaya-25122014-143005");
}

// After the set-up `Kas` holds two rows numbered B1, the expense's own and one by BUDI. The number
// alone cannot tell them apart, so the edit needs the values of the row as it stood, which
// `before` carries.
TEST_P(ExpenseTest, AnEditRenumbersTheExpenseAndItsOwnCashRowOnly) {
    ASSERT_FALSE(saveExpense(*db, entry("B1"), "ADM"));
    // Another writer's cash row of the same number.
    seedRow(*db, "Kas", {{"Faktur", "B1"}, {"Tanggal", "2024-03-05 00:00:00"}, {"Kategori", "Modal"}, {"Pemasukan", "500"},
                         {"Pengeluaran", "0"}, {"Keterangan", "setor"}, {"Operator", "BUDI"}, {"PemasukanPengeluaran", "PEMASUKAN"}});
    // The entry taken back from the list has its note trimmed, so saving an edit also replaces the
    // stored "  bayar PLN " with "bayar PLN".
    CashEntryInput edited = entryOf(listed("B1"));
    EXPECT_EQ(edited.keterangan, "bayar PLN");
    EXPECT_EQ(edited.pengeluaran, "150000");
    edited.faktur = "B2";
    edited.pengeluaran = "175000";
    // Has to be read before the save: afterwards no expense is numbered B1 and listed() would
    // report a failure.
    const CashRow before = listed("B1");
    // The fourth argument makes this an edit. It names the row to change, while `edited` holds the
    // values to write, the new number among them.
    ASSERT_FALSE(saveExpense(*db, edited, "SITI", &before));
    EXPECT_EQ(stored("Biaya", "B2"), stored("Kas", "B2"));
    // Positions 5 to 8: amount, note, operator and status. The operator becomes the one who
    // edited, SITI, in place of ADM.
    EXPECT_EQ(stored("Biaya", "B2").mid(5, 4), (QStringList{"175000", "bayar PLN", "SITI", "<null>"}));
    // BUDI's row still has the old number and its own values, from category to operator.
    EXPECT_EQ(stored("Kas", "B1").mid(3, 5), (QStringList{"Modal", "500", "0", "setor", "BUDI"}));
    EXPECT_EQ(rowCount(*db, "Biaya"), 1);
    // The renumbered cash row and BUDI's; an edit that added a row would make three.
    EXPECT_EQ(rowCount(*db, "Kas"), 2);

    // The listed row changed since: refused, nothing written.
    const auto gone = saveExpense(*db, edited, "SITI", &before);
    // `before` still describes B1 with 150000, but the expense is now B2 with 175000, so no row
    // matches it any more.
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->text, kExpenseEditGone);

    // Its cash row deleted from the cash book: the expense alone changes.
    db->exec("DELETE FROM \"Kas\" WHERE \"Faktur\" = 'B2'");
    // Read afresh, because `before` is out of date and would be refused again.
    const CashRow second = listed("B2");
    edited.keterangan = "token";
    ASSERT_FALSE(saveExpense(*db, edited, "SITI", &second));
    EXPECT_EQ(stored("Biaya", "B2")[6], "token");
    // What remains is BUDI's row: the edit went through without putting the deleted cash row back.
    EXPECT_EQ(rowCount(*db, "Kas"), 1);
}

TEST_P(ExpenseTest, DeletingRemovesTheExpenseAndKeepsItsCashRow) {
    ASSERT_FALSE(saveExpense(*db, entry("B1"), "ADM"));
    ASSERT_FALSE(saveExpense(*db, entry("B1"), "ADM"));  // the same number twice: one row goes
    const CashRow row = listed("B1");
    // The result is the number of expenses removed. The two rows are alike in every value that was
    // entered, so either may go, but not both.
    EXPECT_EQ(deleteExpense(*db, row), 1);
    EXPECT_EQ(rowCount(*db, "Biaya"), 1);
    EXPECT_EQ(rowCount(*db, "Kas"), 2);
}

// Each kind has a table of its own, and a kind that is neither income nor expense falls to the
// expense table.
TEST_P(ExpenseTest, CategoriesAreKeptByKind) {
    const QString income = expenseCategoryTable(CashKind::Income), expense = expenseCategoryTable(CashKind::Expense);
    EXPECT_EQ(income, "BiayaKategori1");
    EXPECT_EQ(expense, "BiayaKategori2");
    EXPECT_EQ(expenseCategoryTable(CashKind::Other), "BiayaKategori2");
    EXPECT_TRUE(addCategoryName(*db, expense, "  Listrik "));
    // A name counts as taken without regard to case or surrounding blanks: "LISTRIK" is refused
    // because "  Listrik " was stored as "Listrik".
    EXPECT_FALSE(addCategoryName(*db, expense, "LISTRIK"));
    EXPECT_FALSE(addCategoryName(*db, expense, "   "));
    EXPECT_TRUE(addCategoryName(*db, income, "Modal"));
    EXPECT_EQ(categoryNames(*db, expense), QStringList{"Listrik"});
    EXPECT_EQ(categoryNames(*db, income), QStringList{"Modal"});
    EXPECT_EQ(deleteCategoryName(*db, expense, "Listrik"), 1);
    EXPECT_TRUE(categoryNames(*db, expense).isEmpty());
    // Deleting from the expense table must not reach the income names.
    EXPECT_EQ(categoryNames(*db, income), QStringList{"Modal"});
}

TEST_P(ExpenseTest, TheListFiltersByPeriodCategoryAndOperatorWithItsTotal) {
    // The amount is a QVariant so that a row with a null amount can be seeded. The kind is written
    // in small letters on purpose of comparison with the list, which shows it in capitals.
    const auto seed = [&](const QString& f, const QString& day, const QString& kategori, const QVariant& keluar, const QString& op) {
        seedRow(*db, "Biaya", {{"Faktur", f}, {"Tanggal", day + " 00:00:00"}, {"Kategori", kategori}, {"Pemasukan", "0"},
                               {"Pengeluaran", keluar}, {"Keterangan", "catatan " + f}, {"Operator", op},
                               {"PemasukanPengeluaran", "pengeluaran"}});
    };
    // B1 and B2 lie on the first and last day of the period and must be found; B4 lies one day
    // before it and must not. B3 differs from the others in the case of its category and operator.
    seed("B1", "2024-03-01", "Listrik", "600", "ADM");
    seed("B2", "2024-03-31", "Air", "550", "BUDI");
    seed("B3", "2024-03-10", "listrik", "1.5", "budi");
    seed("B4", "2024-02-29", "Listrik", "9", "ADM");
    seed("B5", "2024-03-10", "Gaji", QVariant(), "ADM");
    const QDate from(2024, 3, 1), to(2024, 3, 31);
    // SEMUA stands for no filter, whatever its case or blanks. The totals are shown without
    // decimals: 600 + 550 + 1.5 = 1151.5 gives "1,152", and B1 with B3 makes 601.5, shown as
    // "602". The null amount of B5 adds nothing, and a list without rows has an empty total, not
    // 0.
    struct Case {
        QString kategori, op;
        QStringList fakturs;
        QString total;
    } cases[] = {
        {"SEMUA", "SEMUA", {"B1", "B2", "B3", "B5"}, "1,152"},
        {" Semua ", "semua ", {"B1", "B2", "B3", "B5"}, "1,152"},
        {"LISTRIK", "SEMUA", {"B1", "B3"}, "602"},
        {"SEMUA", "BUDI", {"B2", "B3"}, "552"},
        {"Listrik", "budi", {"B3"}, "2"},
        {"Pulsa", "SEMUA", {}, ""},
    };
    for (const Case& c : cases) {
        const ExpenseList l = expenseList(*db, {from, to, c.kategori, c.op});
        QStringList fakturs;
        for (const CashRow& r : l.rows)
            fakturs << r.faktur;
        // Sorted first, because this test does not lay down the order of the list.
        fakturs.sort();
        EXPECT_EQ(fakturs, c.fakturs) << c.kategori.toStdString() << "/" << c.op.toStdString();
        EXPECT_EQ(l.totalText(), c.total);
    }
    // A period whose end lies before its start gives no rows; the two dates are not swapped.
    EXPECT_TRUE(expenseList(*db, {to, from}).rows.isEmpty());
    const ExpenseList gaji = expenseList(*db, {from, to, "Gaji"});
    ASSERT_EQ(gaji.rows.size(), 1);
    // The second argument is the running number in the first cell. The null amount of B5 is shown
    // as 0.
    EXPECT_EQ(expenseCells(gaji.rows[0], 1),
              (QStringList{"1", "B5", "10-03-2024", "PENGELUARAN", "Gaji", "0", "0", "catatan B5", "ADM"}));
    // The search reaches every date by number, note or category.
    EXPECT_EQ(searchExpenses(*db, "LISTRIK").rows.size(), 3);
    // All five match by their note in spite of the small b, B4 from February included, since the
    // search has no period.
    EXPECT_EQ(searchExpenses(*db, "catatan b").rows.size(), 5);
    EXPECT_EQ(searchExpenses(*db, "").rows.size(), 5);
}

namespace {

// The total is a ready text that the printout takes over without adding up: 6,100 fits 61 rows of
// 100. The rows carry no running number, which the printout adds itself.
ExpenseListSnapshot listOf(int n) {
    ExpenseListSnapshot s;
    s.header = tk::test::header({" TOKO MAJU ", "Jl. Mawar 1", "Telp 0812"});
    s.title = "Biaya";
    s.tgl1 = "01 March 2024";
    s.tgl2 = "31 March 2024";
    s.operatorFilter = "SEMUA";
    for (int i = 1; i <= n; ++i)
        s.rows.append({"B" + QString::number(i), "05-03-2024", "PENGELUARAN", "Listrik", "0", "100", "catatan", "ADM"});
    s.total = "6,100";
    s.operatorName = "ADM";
    s.printedAt = QDateTime(QDate(2024, 3, 5), QTime(14, 7));
    return s;
}

}  // namespace

TEST(ExpenseListPrint, SixtyRowsAPageWithTheWholeListsClosingOnEachPage) {
    const QString rule(130, u'-');
    const QString closing = at({{3, "Total Biaya----------------------61 record------------------"}, {75, "6,100"}});
    tk::test::RecordedPrinter r(200);
    ASSERT_TRUE(printExpenseList(*r.printer, listOf(61)));
    ASSERT_EQ(r.surface->pageCount(), 2);
    // The thirteen lines above the first row; the later positions count from head.size(). The shop
    // name loses its blanks and the title is put in capitals.
    const QStringList head = {"", "", "", at({{3, "TOKO MAJU"}}), at({{3, "Jl. Mawar 1"}}), at({{3, "Telp 0812"}}), "",
                              at({{3, "BIAYA"}}), at({{3, "Periode"}, {24, ":"}, {26, "01 March 2024 - 31 March 2024"}}),
                              at({{3, "Operator"}, {24, ":"}, {26, "SEMUA"}}), at({{3, rule}}),
                              at({{3, "No."}, {15, "Faktur"}, {55, "Tanggal"}, {75, "Biaya Rp."}, {95, "Keterangan"}}),
                              at({{3, rule}})};
    const QStringList page1 = r.lines(0), page2 = r.lines(1);
    EXPECT_EQ(page1.mid(0, head.size()), head);
    // Of the eight cells of a row, the printout takes number, date, amount and note; kind,
    // category, income and operator have no column.
    EXPECT_EQ(page1[head.size()], at({{4, "1"}, {15, "B1"}, {55, "05-03-2024"}, {75, "100"}, {95, "catatan"}}));
    // mid() without a count runs to the end of the page, so this also shows that nothing follows
    // the line with the printing time.
    EXPECT_EQ(page1.mid(head.size() + 60), (QStringList{at({{3, rule}}), closing, at({{3, rule}}),
                                                        at({{3, "Cetak: 05-03-2024 14:07  Oleh: ADM"}})}));
    EXPECT_EQ(page2.mid(0, head.size()), head);
    // The running number goes on over the page break, and one row is left for the second page.
    EXPECT_EQ(page2[head.size()], at({{4, "61"}, {15, "B61"}, {55, "05-03-2024"}, {75, "100"}, {95, "catatan"}}));
    EXPECT_EQ(page2[head.size() + 2], closing);

    // Exactly sixty rows fill one page and must not open an empty second one.
    tk::test::RecordedPrinter sixty(200);
    ASSERT_TRUE(printExpenseList(*sixty.printer, listOf(60)));
    EXPECT_EQ(sixty.surface->pageCount(), 1);
    tk::test::RecordedPrinter none;
    // An empty list counts as printed, yet draws nothing.
    ASSERT_TRUE(printExpenseList(*none.printer, listOf(0)));
    EXPECT_TRUE(none.surface->items().isEmpty());
}

// The entry says PEMASUKAN, but the receipt names it "Pengeluaran Biaya" and takes its total from
// `pengeluaran`.
TEST(ExpenseReceipt, SaysBiayaWhateverTheKind) {
    CashReceiptSnapshot c;
    // Not a number, so the receipt falls back to 8 points, as the last check shows.
    c.fontSize = "abc";
    c.tanggal = QDate(2015, 1, 5);
    c.faktur = "Biaya-05012015-090507";
    c.jenis = "PEMASUKAN";
    c.kategori = "Listrik";
    c.keterangan = QString(30, u'a') + QString(30, u'b') + QString(15, u'c');
    c.pemasukan = "";
    c.pengeluaran = "1250000";
    c.operatorName = "ADM";
    c.printedAt = QDateTime(QDate(2015, 1, 5), QTime(9, 5, 7));
    tk::test::RecordedPrinter r;
    ASSERT_TRUE(printExpenseReceipt(*r.printer, c));
    const QStringList lines = r.lines();
    EXPECT_EQ(lines.mid(0, 6), (QStringList{QString(70, u'-'), "BUKTI TRANSAKSI BIAYA", QString(70, u'-'),
                                            at({{1, "Tanggal"}, {14, ":"}, {16, "05-Jan-2015"}}),
                                            at({{1, "Faktur Biaya"}, {14, ":"}, {16, "Biaya-05012015-090507"}}),
                                            at({{1, "Jenis"}, {14, ":"}, {16, "Pengeluaran Biaya"}})}));
    // A note of 75 characters: three lines of 30, 30 and 15 at column 16, then the rule.
    EXPECT_EQ(lines.mid(7, 5), (QStringList{at({{1, "Keterangan"}, {14, ":"}, {16, QString(30, u'a')}}),
                                            at({{16, QString(30, u'b')}}), at({{16, QString(15, u'c')}}), QString(70, u'-'),
                                            at({{1, "Total"}, {13, "Rp."}, {18, "1.250.000,-"}})}));
    // The first drawn item stands for the font of the receipt.
    EXPECT_EQ(r.surface->items().first().font.pointSizeF(), 8);
}
