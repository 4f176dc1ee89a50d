/*
 * Checks a scramble that replaces each character of a 93-character table by a group of three, and
 * the reverse that turns groups back. The table is tested first, for its characters and for groups
 * that cannot be confused, because the round trips rest on both. The remaining tests fix what
 * happens to pieces that are no group and to characters outside the table: they are copied as they
 * stand.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>

#include "core/scramble.h"

namespace {

// A text of one character scrambles to just its group, which lets the tests look at single groups
// without reaching into the table.
QString group(QChar plain) {
    return AcakPassword(QString(plain));
}

TEST(ScrambleTable, HoldsEveryPrintableAsciiCharacterButBackquoteAndTilde) {
    const QString alphabet = tk::scrambleAlphabet();
    // The codes 32 to 126 are 95 characters, less the two left out. Together with the set
    // comparison below, which would hide a repeat, this size shows that no character occurs twice.
    ASSERT_EQ(alphabet.size(), 93);
    QSet<QChar> expected;
    for (char16_t c = 32; c <= 126; ++c) {
        if (c != u'`' && c != u'~')
            expected.insert(QChar(c));
    }
    const QSet<QChar> actual(alphabet.cbegin(), alphabet.cend());
    EXPECT_EQ(actual, expected);
}

TEST(ScrambleTable, GroupsAreThreeAllowedCharactersAndDistinctInAnyCase) {
    QSet<QString> seen;
    for (const QChar plain : tk::scrambleAlphabet()) {
        const QString g = group(plain);
        ASSERT_EQ(g.size(), 3) << "group of '" << plain.toLatin1() << "'";
        for (const QChar c : g) {
            // Starting at 33 keeps the blank out of the groups, and ending at 125 keeps out the
            // tilde.
            EXPECT_TRUE(c.unicode() >= 33 && c.unicode() <= 125 && c != u'`')
                << "group of '" << plain.toLatin1() << "' holds code " << int(c.unicode());
        }
        // Comparing in lower case asks for more than different groups: no two may differ by letter
        // case alone.
        EXPECT_FALSE(seen.contains(g.toLower())) << "group " << g.toStdString() << " repeats";
        seen.insert(g.toLower());
    }
    EXPECT_EQ(seen.size(), 93);
}

TEST(Scramble, RoundTripsEveryTableCharacter) {
    const QString alphabet = tk::scrambleAlphabet();
    for (const QChar plain : alphabet)
        EXPECT_EQ(BukaAcakPassword(group(plain)), QString(plain)) << "'" << plain.toLatin1() << "'";

    const QString scrambled = AcakPassword(alphabet);
    EXPECT_EQ(scrambled.size(), 3 * 93);
    EXPECT_EQ(BukaAcakPassword(scrambled), alphabet);
}

TEST(Scramble, RoundTripsLongMixedText) {
    // Far beyond 16 bits of length: the scramble itself sets no limit.
    const QString alphabet = tk::scrambleAlphabet();
    // The fixed seed gives the same text on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    QString text;
    for (int i = 0; i < 40000; ++i)
        text += alphabet.at(random.bounded(int(alphabet.size())));
    const QString scrambled = AcakPassword(text);
    EXPECT_EQ(scrambled.size(), 3 * text.size());
    EXPECT_EQ(BukaAcakPassword(scrambled), text);
}

TEST(Scramble, LetterCaseCounts) {
    EXPECT_NE(group(u'A'), group(u'a'));
    EXPECT_EQ(BukaAcakPassword(AcakPassword(QStringLiteral("PassWord"))), QStringLiteral("PassWord"));

    // A group written in another letter case is no group and stays as it is.
    for (const QChar plain : tk::scrambleAlphabet()) {
        const QString g = group(plain);
        QString flipped = g;
        for (QChar& c : flipped)
            c = c.isUpper() ? c.toLower() : c.toUpper();
        // A group without letters is unchanged by the flip and is still a valid group, so it has
        // nothing to show here.
        if (flipped == g)
            continue;
        EXPECT_EQ(BukaAcakPassword(flipped), flipped) << g.toStdString();
        // A valid group in front shows that a piece copied unchanged does not disturb the decoding
        // before it.
        EXPECT_EQ(BukaAcakPassword(group(u'x') + flipped), QStringLiteral("x") + flipped) << g.toStdString();
    }
}

TEST(Scramble, EmptyTextStaysEmpty) {
    EXPECT_EQ(AcakPassword(QString()), QString());
    EXPECT_EQ(BukaAcakPassword(QString()), QString());
}

TEST(Scramble, ShortLastPieceIsCopied) {
    const QString stored = AcakPassword(QStringLiteral("ab"));
    // Two groups take six characters; the one or two left over cannot form a third.
    EXPECT_EQ(BukaAcakPassword(stored + QStringLiteral("X")), QStringLiteral("abX"));
    EXPECT_EQ(BukaAcakPassword(stored + QStringLiteral("Xy")), QStringLiteral("abXy"));
    // The first two characters of a group are no group either.
    EXPECT_EQ(BukaAcakPassword(stored + group(u'c').left(2)), QStringLiteral("ab") + group(u'c').left(2));
}

TEST(Scramble, CharactersOutsideTheTableAreCopied) {
    const QString password = QStringLiteral("a`b~\u00e9");
    const QString scrambled = AcakPassword(password);
    // A copied character takes one place instead of three, so the five characters here become 3 +
    // 1 + 3 + 1 + 1 = 9.
    EXPECT_EQ(scrambled, group(u'a') + u'`' + group(u'b') + u'~' + QChar(0x00e9));
    // The stored text no longer splits into groups at the right places.
    EXPECT_NE(BukaAcakPassword(AcakPassword(QStringLiteral("`a"))), QStringLiteral("`a"));
}

}  // namespace
