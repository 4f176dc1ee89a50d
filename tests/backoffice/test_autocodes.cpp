// Automatic codes on both engines: how the count box is read, the codes of a run, a run replacing the
// previous list, and the refusals that leave it as it was.
#include "backoffice/autocodes.h"
#include "support/fixtures.h"

using namespace tk;
using namespace tk::backoffice;

namespace {

class AutoCodes : public tk::test::SchemaTest {
protected:
    // The query sets no order, so the codes are sorted here. With one prefix, the zero padding
    // makes text order the same as number order.
    QStringList codes() {
        QStringList out;
        for (const Row& r : db->query("SELECT \"Kode\" FROM \"KodeOtomatis\""))
            out << r.text(0);
        out.sort();
        return out;
    }
    // Returns the text a run reports, which is its last code. A refusal is recorded as a test
    // failure and gives a null string, so the calling test carries on.
    QString made(const QString& prefix, qint64 count) {
        const AutoCodeOutcome o = makeAutoCodes(*db, prefix, count);
        EXPECT_TRUE(std::holds_alternative<QString>(o));
        return std::holds_alternative<QString>(o) ? std::get<QString>(o) : QString();
    }
};
TK_BOTH_ENGINES(AutoCodes);

}  // namespace

TEST(AutoCodeCount, IsTheWholeNumberTheBoxBeginsWithBlanksIgnored) {
    // Blanks are dropped before the number is read, so " 1 0\t0\n" counts as 100; reading stops at
    // the first character that doesn't fit, and a fraction is cut off. Negative input gives 0.
    // Both 10000000 and 1e300 come back as kMaxAutoCodes + 1, a count that makeAutoCodes()
    // refuses.
    const struct {
        const char* typed;
        qint64 count;
    } cases[] = {
        {"1000", 1000}, {"2.7", 2},  {"1000abc", 1000}, {"", 0},        {"abc", 0},         {"-5", 0},
        {" 1 0\t0\n", 100}, {"1e3", 1000}, {"9999999", 9999999}, {"10000000", kMaxAutoCodes + 1},
        {"1e300", kMaxAutoCodes + 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(requestedCodeCount(c.typed), c.count) << c.typed;
}

TEST(AutoCodeCount, CodesArePrefixAsTypedAndSevenDigits) {
    EXPECT_EQ(autoCode("ABC", 1), "ABC0000001");
    EXPECT_EQ(autoCode("", 12), "0000012");
    EXPECT_EQ(autoCode("a b", 9999999), "a b9999999");
    // Short prefixes keep numbering by position past the point where digits would have been lost.
    EXPECT_EQ(autoCode("", 10001), "0010001");
}

TEST_P(AutoCodes, ARunReplacesThePreviousListWithItsOwnCodes) {
    EXPECT_EQ(made("ABC", 1000), "ABC0001000");
    EXPECT_EQ(tk::test::rowCount(*db, "KodeOtomatis"), 1000);
    // The second run is much smaller than the first, so any code left over from the 1000 would
    // show in the list.
    EXPECT_EQ(made("x ", 5), "x 0000005");
    EXPECT_EQ(codes(), (QStringList{"x 0000001", "x 0000002", "x 0000003", "x 0000004", "x 0000005"}));
    // Zero is a run and not a refusal: it empties the list and reports an empty text.
    EXPECT_EQ(made("ABC", 0), QString());
    EXPECT_EQ(tk::test::rowCount(*db, "KodeOtomatis"), 0);
}

TEST_P(AutoCodes, ATooLargeCountOrAFailureLeavesThePreviousList) {
    made("ABC", 3);
    const AutoCodeOutcome o = makeAutoCodes(*db, "ABC", kMaxAutoCodes + 1);
    ASSERT_TRUE(std::holds_alternative<AutoCodeRefusal>(o));
    EXPECT_EQ(std::get<AutoCodeRefusal>(o).text, tooManyCodesMessage());
    EXPECT_EQ(tk::test::rowCount(*db, "KodeOtomatis"), 3);

    // From here inserts fail, so the old codes survive only if removing them and storing the new
    // ones succeed or fail together.
    tk::test::failWrites(*db, "KodeOtomatis", "INSERT", "penuh");
    try {
        makeAutoCodes(*db, "Z", 10);
        ADD_FAILURE() << "the run did not fail";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.reason().contains("penuh")) << e.what();
    }
    // Compares the codes themselves, since a count alone would not show that they are the old
    // ones.
    EXPECT_EQ(codes(), (QStringList{"ABC0000001", "ABC0000002", "ABC0000003"}));
}
