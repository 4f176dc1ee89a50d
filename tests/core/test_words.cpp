/*
 * Fixes the Indonesian wording of amounts, of a moment with its day name, and of English month
 * names. The amounts share one fixture and one comparison, and several tables feed it, split by
 * what they probe: worked examples, range edges, fractions, gaps between ranges and negatives.
 * Blanks are part of the expected result, trailing and doubled ones included, so a change that
 * tidies the spacing fails here. The date tests pass a locale where the language matters, and one
 * relies on the default.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include <QDateTime>
#include <QLocale>

#include "core/words.h"

namespace {

// Expected word texts are written with "·" for each blank, so that every blank shows.
QString blanks(const char* dotted) {
    // The dot takes two bytes in UTF-8, so the text has to be decoded before the single character
    // U+00B7 can be replaced.
    return QString::fromUtf8(dotted).replace(QChar(0x00B7), u' ');
}

// The words of 2147483647, the largest amount that is spelled; the tables use them for that amount
// and for 2147483647.4.
const char* const LargestWords =
    "·Dua·Milyar·Seratus·Empat·Puluh·Tujuh·Juta·Empat·Ratus·Delapan·Puluh·Tiga·Ribu·Enam·Ratus·Empat·Puluh·Tujuh";

struct AmountCase {
    double amount;
    const char* words;
};

// GoogleTest finds this function through the namespace of AmountCase, so it must stay beside the
// struct. Fixed notation shows a large amount in full instead of with an exponent.
void PrintTo(const AmountCase& c, std::ostream* os) {
    *os << std::fixed << c.amount;
}

class TerbilangWords : public ::testing::TestWithParam<AmountCase> {};

TEST_P(TerbilangWords, SpellsTheAmount) {
    const AmountCase& c = GetParam();
    EXPECT_EQ(Terbilang(c.amount), blanks(c.words));
}

// Words bring their own blank in front, and round tens, hundreds and thousands leave one behind:
// 25 ends in "Lima", but 20 ends in a blank. The doubled blank of 20000 follows from this,
// "·Dua·Puluh·" being joined to "·Ribu·". Zero has no word and gives a single blank.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TerbilangWords,
    ::testing::Values(AmountCase{0, "·"}, AmountCase{15, "·Lima·Belas"}, AmountCase{20, "·Dua·Puluh·"},
                      AmountCase{25, "·Dua·Puluh·Lima"}, AmountCase{100, "·Seratus·"},
                      AmountCase{115, "·Seratus·Lima·Belas"}, AmountCase{1500, "·Seribu·Lima·Ratus·"},
                      AmountCase{2500, "·Dua·Ribu·Lima·Ratus·"}, AmountCase{12500, "·Dua·Belas·Ribu·Lima·Ratus·"},
                      AmountCase{20000, "·Dua·Puluh··Ribu·"}, AmountCase{150000, "·Seratus·Lima·Puluh··Ribu·"},
                      AmountCase{1250000, "·Satu·Juta·Dua·Ratus·Lima·Puluh··Ribu·"},
                      AmountCase{2000000000, "·Dua·Milyar·"}, AmountCase{2147483647, LargestWords}));

// These are the numbers where the wording changes form: 10 and 11 have words of their own, 12 to
// 19 take "Belas", and from 20 on "Puluh" is used. A single hundred or thousand is "Seratus" or
// "Seribu", also behind a larger part, as in 1001000, whereas a single million or milyar keeps
// "Satu".
INSTANTIATE_TEST_SUITE_P(
    RangeEdges, TerbilangWords,
    ::testing::Values(AmountCase{1, "·Satu"}, AmountCase{10, "·Sepuluh"}, AmountCase{11, "·Sebelas"},
                      AmountCase{12, "·Dua·Belas"}, AmountCase{19, "·Sembilan·Belas"},
                      AmountCase{99, "·Sembilan·Puluh·Sembilan"}, AmountCase{111, "·Seratus·Sebelas"},
                      AmountCase{199, "·Seratus·Sembilan·Puluh·Sembilan"}, AmountCase{200, "·Dua·Ratus·"},
                      AmountCase{999, "·Sembilan·Ratus·Sembilan·Puluh·Sembilan"}, AmountCase{1000, "·Seribu·"},
                      AmountCase{1011, "·Seribu·Sebelas"}, AmountCase{2000, "·Dua·Ribu·"},
                      AmountCase{100000, "·Seratus··Ribu·"}, AmountCase{1000000, "·Satu·Juta·"},
                      AmountCase{1001000, "·Satu·Juta·Seribu·"}, AmountCase{1000000000, "·Satu·Milyar·"},
                      AmountCase{1000000001, "·Satu·Milyar·Satu"},
                      AmountCase{999999999, "·Sembilan·Ratus·Sembilan·Puluh·Sembilan·Juta·Sembilan·Ratus·"
                                            "Sembilan·Puluh·Sembilan·Ribu·Sembilan·Ratus·Sembilan·Puluh·Sembilan"}));

// Inside a range the whole part gives the leading words and the rounded amount the rest.
INSTANTIATE_TEST_SUITE_P(
    Fractions, TerbilangWords,
    ::testing::Values(AmountCase{12345.67, "·Dua·Belas·Ribu·Tiga·Ratus·Empat·Puluh·Enam"},
                      AmountCase{12999.6, "·Dua·Belas·Ribu·"}, AmountCase{5.7, "·Lima"}, AmountCase{10.5, "·Sepuluh"},
                      AmountCase{12.5, "·Dua·Belas"}, AmountCase{13.5, "·Empat·Belas"},
                      AmountCase{29.6, "·Dua·Puluh·"}, AmountCase{100.5, "·Seratus·"},
                      AmountCase{115.5, "·Seratus·Enam·Belas"}, AmountCase{2147483647.4, LargestWords}));

// Between two ranges an amount reads as its nearest whole number, a half going to the even one.
INSTANTIATE_TEST_SUITE_P(
    BetweenRanges, TerbilangWords,
    ::testing::Values(AmountCase{11.3, "·Sebelas"}, AmountCase{11.5, "·Dua·Belas"},
                      AmountCase{19.5, "·Dua·Puluh·"}, AmountCase{19.2, "·Sembilan·Belas"},
                      AmountCase{99.5, "·Seratus·"}, AmountCase{199.5, "·Dua·Ratus·"},
                      AmountCase{999.5, "·Seribu·"}, AmountCase{999.25, "·Sembilan·Ratus·Sembilan·Puluh·Sembilan"},
                      AmountCase{1999.5, "·Dua·Ribu·"}, AmountCase{999999.5, "·Satu·Juta·"},
                      AmountCase{999999999.5, "·Satu·Milyar·"}, AmountCase{111.5, "·Seratus·Dua·Belas"},
                      AmountCase{1099.5, "·Seribu·Seratus·"}));

// "Minus" goes before the words of the positive amount, and rounding works on that amount too:
// -11.5 reads as minus twelve. The last row is the lowest whole amount that still gives words.
INSTANTIATE_TEST_SUITE_P(
    Negative, TerbilangWords,
    ::testing::Values(AmountCase{-15, "·Minus·Lima·Belas"}, AmountCase{-1, "·Minus·Satu"},
                      AmountCase{-20000, "·Minus·Dua·Puluh··Ribu·"}, AmountCase{-11.5, "·Minus·Dua·Belas"},
                      AmountCase{-2147483647, "·Minus·Dua·Milyar·Seratus·Empat·Puluh·Tujuh·Juta·Empat·Ratus·"
                                              "Delapan·Puluh·Tiga·Ribu·Enam·Ratus·Empat·Puluh·Tujuh"}));

TEST(TerbilangTest, AmountsBeyondThirtyTwoBitsGiveNoWords) {
    // A null QString equals an empty one in this comparison, so the test does not say which of
    // them comes back.
    for (const double amount : {2147483648.0, 2147483647.5, -2147483648.0, 1e10, 1e300,
                                std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(Terbilang(amount), QString()) << amount;
}

struct DayCase {
    int day;  // of May 2014
    const char* text;
};

class HariTanggal : public ::testing::TestWithParam<DayCase> {};

TEST_P(HariTanggal, ReplacesEnglishDayNames) {
    const DayCase& c = GetParam();
    // The 59 seconds are there to show that the time is cut to the minute and not rounded up to
    // 14:08.
    const QDateTime moment(QDate(2014, 5, c.day), QTime(14, 7, 59));
    EXPECT_EQ(FormatHariTanggal(moment, QLocale(QLocale::English, QLocale::UnitedStates)), blanks(c.text));
}

// 4 May 2014 was a Sunday, so the seven rows run through one whole week and meet each day name
// once.
INSTANTIATE_TEST_SUITE_P(Week, HariTanggal,
                         ::testing::Values(DayCase{4, "Minggu··04-05-2014··14:07"}, DayCase{5, "Senin··05-05-2014··14:07"},
                                           DayCase{6, "Selasa··06-05-2014··14:07"}, DayCase{7, "Rabu··07-05-2014··14:07"},
                                           DayCase{8, "Kamis··08-05-2014··14:07"}, DayCase{9, "Jumat··09-05-2014··14:07"},
                                           DayCase{10, "Sabtu··10-05-2014··14:07"}));

// Only English day names are exchanged for Indonesian ones; "Montag" passes through as the locale
// gives it.
TEST(HariTanggalTest, KeepsOtherLanguagesDayNames) {
    const QDateTime moment(QDate(2014, 5, 5), QTime(9, 3));
    EXPECT_EQ(FormatHariTanggal(moment, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("Montag  05-05-2014  09:03"));
    // Digits and separators of the date and the time stay Western in any locale.
    const QString arabic = FormatHariTanggal(moment, QLocale(QLocale::Arabic, QLocale::Egypt));
    // Only the end of the text is compared, because the Arabic day name comes from Qt's own locale
    // data. The next check rules out that it was replaced.
    EXPECT_TRUE(arabic.endsWith(QStringLiteral("  05-05-2014  09:03"))) << arabic.toStdString();
    EXPECT_FALSE(arabic.startsWith(QStringLiteral("Senin"))) << arabic.toStdString();
}

// The call leaves the locale out, so the expected "Senin" depends on an English default; a test
// that changed the default and did not restore it would break this one.
TEST(HariTanggalTest, UsesTheDefaultLocale) {
    // The test program runs under United States English.
    EXPECT_EQ(FormatHariTanggal(QDateTime(QDate(2014, 5, 5), QTime(0, 0))), QStringLiteral("Senin  05-05-2014  00:00"));
}

struct MonthCase {
    const char* text;
    const char* converted;
};

class BulanIndonesiaText : public ::testing::TestWithParam<MonthCase> {};

// The whole text is lowered before month names are replaced, so the input's letter case does not
// matter, and words that are no month stay in lower case.
TEST_P(BulanIndonesiaText, LowersAndReplacesMonthNames) {
    const MonthCase& c = GetParam();
    EXPECT_EQ(BulanIndonesia(QString::fromUtf8(c.text)), QString::fromUtf8(c.converted));
}

// Names are replaced wherever their letters occur, even inside other words: "Dismayed Junebug" is
// lowered, then "may" becomes "Mei" and "june" becomes "Juni", which gives "disMeied Junibug".
// Only full English names match, so "Januar" and "Mai" are merely lowered.
INSTANTIATE_TEST_SUITE_P(
    Texts, BulanIndonesiaText,
    ::testing::Values(MonthCase{"January 2014", "Januari 2014"}, MonthCase{"FEBRUARY", "Februari"},
                      MonthCase{"March", "Maret"}, MonthCase{"April", "April"}, MonthCase{"May", "Mei"},
                      MonthCase{"June", "Juni"}, MonthCase{"July", "Juli"}, MonthCase{"August", "Agustus"},
                      MonthCase{"September", "September"}, MonthCase{"October", "Oktober"},
                      MonthCase{"November", "November"}, MonthCase{"December 1999", "Desember 1999"},
                      MonthCase{"Tagihan MARCH / April", "tagihan Maret / April"},
                      MonthCase{"Dismayed Junebug", "disMeied Junibug"}, MonthCase{"Januar 2014", "januar 2014"},
                      MonthCase{"Mai", "mai"}, MonthCase{"", ""}));

}  // namespace
