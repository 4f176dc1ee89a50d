// How a report box reads, what a filler offers, and the history row of the stock-limit window, on
// both engines.
#include "reports/reportframe.h"
#include "core/formats.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::reports;

namespace {

// Adds nothing to the schema fixture; it gives the database tests a suite of their own. The tests
// without a database use other suite names because GoogleTest does not let TEST and TEST_P share
// one.
class ReportFrame : public test::SchemaTest {};
TK_BOTH_ENGINES(ReportFrame);

}  // namespace

TEST(ReportFrameBoxes, SemuaInAnyCaseWithOuterBlanksIsNoFilterAndAnythingElseIsTrimmed) {
    struct Case {
        const char* text;
        // nullopt means no filter, while an empty text is a filter for empty values. QString()
        // equals any empty QString, so the cases separate those two meanings but not a null string
        // from an empty one.
        std::optional<QString> value;
    } cases[] = {
        {"SEMUA", std::nullopt},   {"semua", std::nullopt},      {"  Semua  ", std::nullopt},
        {"", QString()},           {"   ", QString()},           {" Obat ", QStringLiteral("Obat")},
        {"SEMUA X", QStringLiteral("SEMUA X")}, {"O'Brien", QStringLiteral("O'Brien")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boxFilterValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Blanks between digits are skipped, so "1 500" reads 1500, but a comma ends the number and
// "1,500" reads 1. An exponent counts: "2.5e1x" gives 25.
TEST(ReportFrameNumbers, StoredTextsReadTheirLeadingNumberAndTotalsAreGroupedWholeNumbers) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"12 pcs", 12}, {"1 500", 1500}, {"1,500", 1}, {"abc", 0}, {"", 0}, {" -3\t", -3}, {"2.5e1x", 25}, {"9.5", 9.5}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(reportNumber(QString::fromUtf8(c.text)), c.value) << c.text;
    // The sum 1234567.6 is rounded to a whole number before grouping, giving 1,234,568.
    EXPECT_EQ(groupedTotal(1000000 + 234567.6), "1,234,568");
    EXPECT_EQ(groupedTotal(-1500), "-1,500");
    EXPECT_EQ(groupedTotal(0), "0");
}

TEST_P(ReportFrame, FillersOfferSemuaThenEveryStoredValueAndNoNull) {
    for (const char* k : {"Obat", "Obat", "", "Alat"})
        test::seedRow(*db, "Kategori", {{"Kategori", k}});
    // This null row must not become an item, whereas the empty text seeded above must.
    test::seedRow(*db, "Kategori", {{"Kategori", QVariant()}});
    test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "S1 "}, {"Nama", "Satu"}});
    // The rows in the order the database returns them: duplicates kept, the empty name an item.
    EXPECT_EQ(filterBoxItems(*db, "Kategori", "Kategori"), QStringList({"SEMUA", "Obat", "Obat", "", "Alat"}));
    EXPECT_EQ(filterBoxItems(*db, "MASTERSUPLIER", "Kode"), QStringList({"SEMUA", "S1 "}));  // stored blank kept
    // SEMUA is offered even when the table yields no values.
    EXPECT_EQ(filterBoxItems(*db, "MASTERPELANGGAN", "Kode"), QStringList({"SEMUA"}));
}

TEST_P(ReportFrame, EachBoxValueFiltersAsABoundValue) {
    test::seedRow(*db, "MASTERBARANG", {{"Kode", "B1"}, {"Kategori", "O'Brien"}});
    test::seedRow(*db, "MASTERBARANG", {{"Kode", "B2"}, {"Kategori", ""}});
    test::seedRow(*db, "MASTERBARANG", {{"Kode", "B3"}});
    // filterByBox puts the condition and its value into the query object, so whereClause() and
    // params() have to be passed on together.
    auto codes = [&](const QString& box) {
        ListQuery q;
        filterByBox(q, "Kategori", box);
        QStringList out;
        for (const Row& r : db->query("SELECT \"Kode\" FROM \"MASTERBARANG\"" + q.whereClause() + " ORDER BY \"Kode\"", q.params()))
            out << r.text(0);
        return out;
    };
    // Without a condition B3 is listed too, although its category is missing.
    EXPECT_EQ(codes(" semua "), QStringList({"B1", "B2", "B3"}));
    // The apostrophe needs no escaping because the value is bound, not written into the SQL text.
    EXPECT_EQ(codes("O'Brien"), QStringList({"B1"}));
    EXPECT_EQ(codes(""), QStringList({"B2"}));  // the empty text, not the missing category
}

// Tanggal holds the day at midnight and Waktu the full moment, here 00:00:00 and 09:30:05 of the
// same date.
TEST_P(ReportFrame, TheStockLimitOpeningIsOneHistoryRow) {
    const QDateTime now(QDate(2014, 7, 18), QTime(9, 30, 5));
    recordStockLimitOpening(*db, now, "Ops");
    const auto row = db->first("SELECT * FROM \"HistoryProgram\"");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->date("Tanggal"), now.date());
    EXPECT_EQ(row->dateTime("Tanggal").time(), QTime(0, 0));
    EXPECT_EQ(row->dateTime("Waktu"), now);
    EXPECT_EQ(row->text("Operator"), "Ops");
    EXPECT_EQ(row->text("Aksi"), "Buka");
    EXPECT_EQ(row->text("Keterangan"), "Membuka jendela laporan stok limit");
}

// Fillers are referred to by name, so a misspelt name would compile and fail only at lookup. Each
// name must resolve within its own window's case.
TEST(ReportFrameCases, EveryWindowHasTheFillersItsLoadAndActivationName) {
    ASSERT_EQ(reportFrameCases().size(), 5);
    for (const ReportFrameCase& c : reportFrameCases()) {
        for (const QString& p : c.fillersAtLoad)
            EXPECT_TRUE(filterFiller(c, p)) << c.window.toStdString() << " " << p.toStdString();
        // Only activation steps of the Filler kind are looked up; the others are passed over.
        for (const ActivationAction& a : c.activation)
            if (a.step == ActivationStep::Filler) {
                EXPECT_TRUE(filterFiller(c, a.procedure)) << c.window.toStdString();
            }
    }
}
