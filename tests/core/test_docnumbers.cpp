// Document numbers and keys.
#include "core/docnumbers.h"

#include <gtest/gtest.h>

using namespace tk;

// The running count is padded to four digits but not cut to them, so 10000 makes the number one
// character longer. The operator part is trimmed, upper-cased and held to three characters; a
// shorter name is not filled up, and an empty one leaves two dashes in a row.
TEST(DocNumbers, SaleInvoiceNumber) {
    const QDateTime at(QDate(2015, 3, 2), QTime(9, 30, 5));
    const struct {
        int count;
        const char* op;
        const char* expected;
    } cases[] = {
        {7, "admin", "PJL20150302-0007-ADM-093005"},
        {10, "admin", "PJL20150302-0010-ADM-093005"},
        {999, "admin", "PJL20150302-0999-ADM-093005"},
        {9999, "admin", "PJL20150302-9999-ADM-093005"},
        {10000, "admin", "PJL20150302-10000-ADM-093005"},
        {1, "Al", "PJL20150302-0001-AL-093005"},
        {1, "  budi santoso ", "PJL20150302-0001-BUD-093005"},
        {1, "", "PJL20150302-0001--093005"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saleInvoiceNumber(at, c.count, c.op), c.expected);
    // The hour runs from 00 to 23.
    EXPECT_EQ(saleInvoiceNumber(QDateTime(QDate(2015, 3, 2), QTime(21, 5, 0)), 1, "adm").right(6), "210500");
}

TEST(DocNumbers, KeysAndCodes) {
    const QDateTime at(QDate(2015, 3, 2), QTime(9, 30, 5));
    EXPECT_EQ(heldSaleKey(at, "admin"), "20150302093005-PENDING-ADMIN");
    EXPECT_EQ(heldSaleKey(at, "Budi "), "20150302093005-PENDING-BUDI");
    // The last argument is a least width for the zeros: 100 at width 7 becomes 0000100.
    EXPECT_EQ(prefixedNumber("RTJ", 100, 7), "RTJ0000100");
    EXPECT_EQ(prefixedNumber("BRG", 2, 4), "BRG0002");
    EXPECT_EQ(prefixedNumber("", 42, 4), "0042");
    EXPECT_EQ(pointExchangeNumber(at, "PLG0001"), "TPH20150302093005PLG0001");
    // This id puts the day first, 18072014 and then 140509, while the faktur on the next line puts
    // the year first.
    EXPECT_EQ(stockCountId(QDateTime(QDate(2014, 7, 18), QTime(14, 5, 9)), " BRG0001 "), "18072014140509BRG0001");
    EXPECT_EQ(stockCountFaktur(QDateTime(QDate(2014, 7, 18), QTime(14, 5, 9))), "20140718-140509SO");
    // The day of the month drops out of a bill key, so two dates in one month give the same key
    // for a code.
    EXPECT_EQ(billKey(QDate(2014, 3, 15), "A-001"), "201403A-001");
    EXPECT_EQ(billKey(QDate(2014, 12, 1), "12 "), "20141212");
}

// Text without digits after its letters reads as 0, the same as an empty code.
TEST(DocNumbers, NumberBehindThePrefix) {
    const struct {
        const char* code;
        qint64 n;
    } cases[] = {{"RTJ0000099", 99}, {"PLG0041", 41}, {"0042", 42}, {"BRG0001", 1}, {"", 0}, {"ABC", 0},
                 {" RTB0001234 ", 1234}, {"PLG10000", 10000}};
    for (const auto& c : cases)
        EXPECT_EQ(numberAfterPrefix(c.code), c.n) << c.code;
}
