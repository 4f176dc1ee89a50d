// The short date and time of lists and reports, whatever the locale in force.
#include "core/formats.h"

#include <QLocale>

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
