/*
 * Pins how text is read as a number, how a number is written as plain, rounded or grouped text,
 * and how two words are compared. The tables work in threes: a struct holds an input with its
 * expected result, a TEST_P body compares one such case, and INSTANTIATE_TEST_SUITE_P supplies the
 * rows. Separate tests cover what a row cannot show, such as the default locale or a number
 * written and then read back. Those round trips use the writer and the reader against each other,
 * so a change to one can fail the tests of both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QLocale>

#include "core/numbers.h"

namespace {

struct ReadCase {
    const char* text;
    double value;
};

class LeadingNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LeadingNumber, ReadsTheNumberTheTextBeginsWith) {
    const ReadCase& c = GetParam();
    // EXPECT_DOUBLE_EQ allows a few units in the last place and takes -0.0 as equal to 0.0, so the
    // "-0" row says nothing about the sign of the result.
    EXPECT_DOUBLE_EQ(tk::leadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// The longest valid beginning counts. An exponent without digits is dropped, so "1e+" reads as 1,
// while "2E-2x" reads as 0.02. The point is the decimal sign and a comma ends the number: "10.000"
// is ten, not ten thousand. A value too large for a double, and digits that are not ASCII, give 0.
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumber,
                         ::testing::Values(ReadCase{"12abc", 12}, ReadCase{"", 0}, ReadCase{"10.000", 10},
                                           ReadCase{"  -3.5x", -3.5}, ReadCase{"abc", 0}, ReadCase{"1e3", 1000},
                                           ReadCase{"1e", 1}, ReadCase{"1e+", 1}, ReadCase{"2E-2x", 0.02},
                                           ReadCase{"+7", 7}, ReadCase{".5", 0.5}, ReadCase{"-.5", -0.5},
                                           ReadCase{"5.", 5}, ReadCase{"-", 0}, ReadCase{".", 0},
                                           ReadCase{"-e5", 0}, ReadCase{"1,5", 1}, ReadCase{"1 2", 1},
                                           ReadCase{"\t 46000", 46000}, ReadCase{"0.1", 0.1},
                                           ReadCase{"1e400", 0}, ReadCase{"١٢", 0},
                                           ReadCase{"0001500", 1500}, ReadCase{"-0", 0},
                                           ReadCase{"999999999999999", 999999999999999.0},
                                           ReadCase{"1234567890123456789", 1234567890123456789.0}));

TEST(LeadingNumberTest, IgnoresTheProcessLocale) {
    // A default-constructed QLocale takes the default in force at that moment, so it has to be
    // made before setDefault changes it. German writes its decimals with a comma, which a reader
    // following the locale would accept in "1,5".
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_DOUBLE_EQ(tk::leadingNumber(QStringLiteral("1.5")), 1.5);
    EXPECT_DOUBLE_EQ(tk::leadingNumber(QStringLiteral("1,5")), 1.0);
    // The default locale belongs to the whole process; left on German it would reach tests that
    // run later.
    QLocale::setDefault(saved);
}

struct WriteCase {
    double value;
    const char* text;
};

class PlainNumber : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PlainNumber, WritesPlainDecimalText) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(tk::plainNumber(c.value), QString::fromLatin1(c.text));
}

// The text carries at most 15 significant digits and no exponent: 123456789012345678 becomes
// 123456789012346000, and 0.1 + 0.2 loses its binary tail and becomes 0.3. 1e-15 is still written
// out, but -1e-20 and the tiny rest of 0.1 + 0.2 - 0.3 become "0", without a minus. NaN and both
// infinities are written as "0" too.
INSTANTIATE_TEST_SUITE_P(
    Values, PlainNumber,
    ::testing::Values(WriteCase{0.1 + 0.2, "0.3"}, WriteCase{46000, "46000"}, WriteCase{-2, "-2"},
                      WriteCase{12.5, "12.5"}, WriteCase{0, "0"}, WriteCase{-0.0, "0"},
                      WriteCase{1e20, "100000000000000000000"}, WriteCase{1e-7, "0.0000001"},
                      WriteCase{-1e-7, "-0.0000001"}, WriteCase{123456789012345678.0, "123456789012346000"},
                      WriteCase{1.0 / 3.0, "0.333333333333333"}, WriteCase{-2.0 / 3.0, "-0.666666666666667"},
                      WriteCase{0.07, "0.07"}, WriteCase{9.9999999999999999, "10"}, WriteCase{1234.5678, "1234.5678"},
                      WriteCase{1e-15, "0.000000000000001"}, WriteCase{-1e-20, "0"},
                      WriteCase{0.1 + 0.2 - 0.3, "0"}, WriteCase{std::numeric_limits<double>::quiet_NaN(), "0"},
                      WriteCase{std::numeric_limits<double>::infinity(), "0"},
                      WriteCase{-std::numeric_limits<double>::infinity(), "0"},
                      WriteCase{999999999999999.0, "999999999999999"}, WriteCase{-999999999999999.0, "-999999999999999"},
                      WriteCase{1e15, "1000000000000000"}, WriteCase{1e15 + 2, "1000000000000000"}));

// The value a figure's stored text reads back as, with and without writing the text.
TEST(StoredValueTest, EqualsTheStoredTextReadBack) {
    for (const double value : {46000.0, -27.0, 0.0, -0.0, 0.1 + 0.2, 1.0 / 3.0, 999999999999999.0, 1e15 + 2,
                               123456789012345678.0, -1e-20, 2.675, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()}) {
        // The way through the text is the reference. For 1e15 + 2 the text is 1000000000000000, so
        // the 2 must be lost in storedValue as well.
        const double stored = tk::leadingNumber(tk::plainNumber(value));
        // The comparison is exact, with no tolerance. A NaN passed through by storedValue would
        // fail here, since both sides have to be 0.
        EXPECT_EQ(tk::storedValue(value), stored) << value;
        // EXPECT_EQ cannot tell -0.0 from 0.0, so the sign bit is checked apart; -0.0 and -1e-20
        // are the inputs that could leave one.
        EXPECT_FALSE(std::signbit(tk::storedValue(value)) && tk::storedValue(value) == 0) << value;
    }
}

// Stored text is brought to one form by reading and writing it again: "12.50" loses its last zero,
// "0012" its leading ones, and text without a number shows as "0".
TEST(PlainNumberTextTest, GivesTheStoredTextAsPlainNumberWritesIt) {
    const std::pair<const char*, const char*> cases[] = {{"1500", "1500"}, {"0012", "12"},     {"12.50", "12.5"},
                                                         {"-0", "0"},      {"abc", "0"},       {"1e3", "1000"},
                                                         {"4999.5", "4999.5"}, {" 7", "7"}, {"", "0"}};
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(tk::plainNumberText(QString::fromLatin1(stored)), QString::fromLatin1(shown)) << stored;
}

// The limit of 15 significant digits holds for whole figures too, which is why the 16 digits of
// 1234567890123456 end in 460. Text after the number is ignored, as in "12abc".
TEST(WholeNumberTextTest, RoundsAStoredFigureToAWholeNumberAHalfToTheEvenNeighbour) {
    const std::pair<const char*, const char*> cases[] = {
        {"1500", "1500"}, {"-27", "-27"}, {"0", "0"},     {"2.5", "2"},   {"3.5", "4"},     {"-2.5", "-2"},
        {"2.675", "3"},   {"0012", "12"}, {"-0", "0"},    {"12abc", "12"}, {"", "0"},       {"1e3", "1000"},
        {" 7", "7"},      {"0.4", "0"},   {"999999999999999", "999999999999999"}, {"1234567890123456", "1234567890123460"}};
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(tk::wholeNumberText(QString::fromLatin1(stored)), QString::fromLatin1(shown)) << stored;
}

// The values here have no more than 15 significant digits, so the written text loses nothing. A
// longer one such as 1.0 / 3.0 would not belong in this list.
TEST(PlainNumberTest, ReadsBackAsTheSameNumber) {
    for (const double value : {0.3, 15000.0, -1234.5678, 0.0001, 98765432.1, 1e-7, 3.14159265358979})
        EXPECT_DOUBLE_EQ(tk::leadingNumber(tk::plainNumber(value)), value) << value;
}

// A negative count of decimals rounds to the left of the point: -3 means thousands, so 2500 is a
// half between 2000 and 3000 and goes to 2000.
struct RoundCase {
    double value;
    int decimals;
    double rounded;
};

class RoundHalfEven : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEven, SendsHalvesToTheEvenNeighbour) {
    const RoundCase& c = GetParam();
    const double rounded = tk::roundHalfEven(c.value, c.decimals);
    EXPECT_DOUBLE_EQ(rounded, c.rounded) << c.value << " to " << c.decimals << " decimals";
    // A small negative such as -0.4 must come back as plain 0, which the comparison above cannot
    // show.
    EXPECT_FALSE(std::signbit(rounded) && rounded == 0.0) << "negative zero for " << c.value;
}

// A half is judged by the decimal figure, not by the exact binary value. The double nearest to
// 2.675 lies just below it, yet the row expects 2.68: 267.5 hundredths go to the even 268. In the
// same way 1.005 is 100.5 hundredths and goes to 100, while 1.0051 is past the half and goes up.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundHalfEven,
    ::testing::Values(RoundCase{2.5, 0, 2}, RoundCase{3.5, 0, 4}, RoundCase{-2.5, 0, -2}, RoundCase{-3.5, 0, -4},
                      RoundCase{24.5, 0, 24}, RoundCase{25.5, 0, 26}, RoundCase{0.5, 0, 0}, RoundCase{1.5, 0, 2},
                      RoundCase{2.51, 0, 3}, RoundCase{2.49, 0, 2}, RoundCase{-0.4, 0, 0}, RoundCase{0.4, 0, 0},
                      RoundCase{1e20, 0, 1e20}, RoundCase{12345678.5, 0, 12345678},
                      RoundCase{1.125, 2, 1.12}, RoundCase{1.135, 2, 1.14}, RoundCase{2.675, 2, 2.68},
                      RoundCase{1.005, 2, 1.0}, RoundCase{1.0051, 2, 1.01}, RoundCase{-1.125, 2, -1.12},
                      RoundCase{0.004, 2, 0}, RoundCase{0.005, 2, 0}, RoundCase{0.015, 2, 0.02},
                      RoundCase{0.0004, 2, 0}, RoundCase{12.5, 2, 12.5}, RoundCase{0.1 + 0.2, 2, 0.3},
                      RoundCase{2500, -3, 2000}, RoundCase{3500, -3, 4000}));

struct MoneyCase {
    double value;
    const char* grouped;
    const char* money;
};

class MoneyText : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyText, GroupsTheRoundedWholeNumber) {
    const MoneyCase& c = GetParam();
    EXPECT_EQ(tk::groupDigits(c.value, u'.'), QString::fromLatin1(c.grouped));
    EXPECT_EQ(tk::moneyText(c.value), QString::fromLatin1(c.money));
    // The rupiah text is the money text behind "Rp. ", so a row needs no third expected text.
    EXPECT_EQ(tk::rupiahText(c.value), QStringLiteral("Rp. ") + QString::fromLatin1(c.money));
}

// Rounding comes before grouping: 999.5 becomes 1000 and only then gains its separator. Halves go
// to the even neighbour, so 1500.5 stays at 1.500 while 1501.5 rises to 1.502. An amount that
// rounds to zero shows no minus.
INSTANTIATE_TEST_SUITE_P(
    Values, MoneyText,
    ::testing::Values(MoneyCase{15000, "15.000", "15.000,-"}, MoneyCase{1234567, "1.234.567", "1.234.567,-"},
                      MoneyCase{0, "0", "0,-"}, MoneyCase{-1500, "-1.500", "-1.500,-"},
                      MoneyCase{999, "999", "999,-"}, MoneyCase{1000, "1.000", "1.000,-"},
                      MoneyCase{100000, "100.000", "100.000,-"}, MoneyCase{-123456, "-123.456", "-123.456,-"},
                      MoneyCase{1500.5, "1.500", "1.500,-"}, MoneyCase{1501.5, "1.502", "1.502,-"},
                      MoneyCase{999.5, "1.000", "1.000,-"}, MoneyCase{-0.4, "0", "0,-"},
                      MoneyCase{1e15, "1.000.000.000.000.000", "1.000.000.000.000.000,-"}));

TEST(MoneyTextTest, SeparatorIsTheCallersChoice) {
    EXPECT_EQ(tk::groupDigits(15000, u','), QStringLiteral("15,000"));
    // The half lies between 1234567 and 1234568 and goes to the even one; the minus stands before
    // the first group and is not counted in it.
    EXPECT_EQ(tk::groupDigits(-1234567.5, u','), QStringLiteral("-1,234,568"));
}

struct WordCase {
    const char* a;
    const char* b;
    bool same;
};

class SameWord : public ::testing::TestWithParam<WordCase> {};

TEST_P(SameWord, IgnoresCaseAndOuterBlanks) {
    const WordCase& c = GetParam();
    EXPECT_EQ(tk::sameWord(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.same) << c.a << " / " << c.b;
}

// Blanks are dropped at the ends only: two blanks inside "Belum  Lunas" make it a different word.
// Text of nothing but blanks equals empty text.
INSTANTIATE_TEST_SUITE_P(Words, SameWord,
                         ::testing::Values(WordCase{"Belum lunas", "Belum Lunas", true},
                                           WordCase{" LUNAS ", "Lunas", true}, WordCase{"Masuk", "masuk", true},
                                           WordCase{"TUNAI", "tunai ", true}, WordCase{"", "  ", true},
                                           WordCase{"Lunas", "Belum Lunas", false},
                                           WordCase{"Belum  Lunas", "Belum Lunas", false},
                                           WordCase{"Masuk", "Keluar", false}));

}  // namespace
