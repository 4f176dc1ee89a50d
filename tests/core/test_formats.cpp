// The short date and time of lists and reports, whatever the locale in force.
#include "core/formats.h"

#include <QLocale>

#include <cmath>

#include <gtest/gtest.h>

using namespace tk;

TEST(Formats, ShortDateAndTime) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    const struct {
        QDateTime moment;
        const char* text;
    } cases[] = {
        {QDateTime(), ""},
        {QDateTime(QDate(2014, 7, 9), QTime(0, 0)), "7/9/2014"},
        {QDateTime(QDate(2014, 12, 31), QTime(13, 5, 7)), "12/31/2014 1:05:07 PM"},
        {QDateTime(QDate(2014, 1, 1), QTime(12, 0)), "1/1/2014 12:00:00 PM"},
        {QDateTime(QDate(2014, 1, 1), QTime(0, 0, 0, 1)), "1/1/2014 12:00:00 AM"},
        {QDateTime(QDate(2014, 1, 1), QTime(23, 59, 59)), "1/1/2014 11:59:59 PM"},
        {QDateTime(QDate(99, 3, 4), QTime(0, 0)), "3/4/0099"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortDateTime(c.moment), c.text) << c.text;
    EXPECT_EQ(shortDate(QDate(2014, 7, 18)), "7/18/2014");
    EXPECT_EQ(shortDate(QDate()), "");
    QLocale::setDefault(before);
}

// The whole figures of totals, the big display and the purchase: grouped by three with ",", whatever
// the locale in force; the purchase rounds a half away from zero, the others to the even neighbour; a
// figure that cannot be stored (NaN, infinity) shows as 0 and one beyond 9e15 keeps 15 digits.
TEST(Formats, WholeFiguresAreGroupedTheSameWayEverywhere) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    const struct {
        double value;
        const char *halfEven, *halfAway;
    } cases[] = {
        {1234567.6, "1,234,568", "1,234,568"},
        {-1500, "-1,500", "-1,500"},
        {0, "0", "0"},
        {-0.4, "0", "0"},
        {2.5, "2", "3"},
        {13.5, "14", "14"},
        {-2.5, "-2", "-3"},
        {999.5, "1,000", "1,000"},
        {std::nan(""), "0", "0"},
        {INFINITY, "0", "0"},
        {-INFINITY, "0", "0"},
        {1e16, "10,000,000,000,000,000", "10,000,000,000,000,000"},
        {-9007199254740993.0, "-9,007,199,254,740,990", "-9,007,199,254,740,990"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groupedTotal(c.value), c.halfEven) << c.value;
        EXPECT_EQ(groupedTotalHalfAway(c.value), c.halfAway) << c.value;
    }
    QLocale::setDefault(before);
}
