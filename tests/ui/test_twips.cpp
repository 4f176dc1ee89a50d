// Twips to pixels at the fixed 15 twips per pixel, and fonts asked for by name.
#include "ui/twips.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace tk;

// Halves round away from zero on both sides: 7.5 / 15 = 0.5 gives 1 and -22.5 / 15 = -1.5 gives
// -2. Around 1.5, 22 twips give 1 pixel and 23 give 2.
TEST(Twips, RoundsToTheNearestPixel) {
    struct Case { double twips; int pixels; };
    const Case cases[] = {
        {0, 0},    {15, 1},    {1440, 96},  {7, 0},      {7.5, 1},    {8, 1},
        {22, 1},   {23, 2},    {2535, 169}, {3615, 241}, {-30, -2},   {-22.5, -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(twips(c.twips), c.pixels) << c.twips;
}

TEST(Twips, PlacesAWidgetByItsRectangle) {
    EXPECT_EQ(twipsRect(120, 240, 5655, 1455), QRect(8, 16, 377, 97));
    QWidget parent;
    // The parent owns the child and deletes it.
    auto* child = new QWidget(&parent);
    placeTwips(child, -30, -30, 0, 0);
    EXPECT_EQ(child->geometry(), QRect(-2, -2, 0, 0));
}

// family() returns the requested name, not the font Qt finds, so this passes without the font
// installed.
TEST(Twips, FontKeepsTheNameAskedFor) {
    const QFont f = fontPt(QStringLiteral("MS Sans Serif"), 13.5, true);
    EXPECT_EQ(f.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 13.5);
    EXPECT_TRUE(f.bold());
    EXPECT_FALSE(fontPt(QStringLiteral("Tahoma"), 9).bold());
}
