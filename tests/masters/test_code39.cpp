// The Code 39 symbol: the characters' patterns against the standard's table, the symbol's width,
// the module from the height, capitals, characters without a pattern, and the drawn pictures read
// back pixel by pixel.
#include "masters/code39.h"
#include "masters/labels.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace tk;
using namespace tk::code39;

namespace {

// The standard's table: each character's nine elements (bar, space, bar, ... bar), n narrow, w wide.
const struct {
    char c;
    const char* widths;
} kStandard[] = {
    {'0', "nnnwwnwnn"}, {'1', "wnnwnnnnw"}, {'2', "nnwwnnnnw"}, {'3', "wnwwnnnnn"}, {'4', "nnnwwnnnw"},
    {'5', "wnnwwnnnn"}, {'6', "nnwwwnnnn"}, {'7', "nnnwnnwnw"}, {'8', "wnnwnnwnn"}, {'9', "nnwwnnwnn"},
    {'A', "wnnnnwnnw"}, {'B', "nnwnnwnnw"}, {'C', "wnwnnwnnn"}, {'D', "nnnnwwnnw"}, {'E', "wnnnwwnnn"},
    {'F', "nnwnwwnnn"}, {'G', "nnnnnwwnw"}, {'H', "wnnnnwwnn"}, {'I', "nnwnnwwnn"}, {'J', "nnnnwwwnn"},
    {'K', "wnnnnnnww"}, {'L', "nnwnnnnww"}, {'M', "wnwnnnnwn"}, {'N', "nnnnwnnww"}, {'O', "wnnnwnnwn"},
    {'P', "nnwnwnnwn"}, {'Q', "nnnnnnwww"}, {'R', "wnnnnnwwn"}, {'S', "nnwnnnwwn"}, {'T', "nnnnwnwwn"},
    {'U', "wwnnnnnnw"}, {'V', "nwwnnnnnw"}, {'W', "wwwnnnnnn"}, {'X', "nwnnwnnnw"}, {'Y', "wwnnwnnnn"},
    {'Z', "nwwnwnnnn"}, {'-', "nwnnnnwnw"}, {'.', "wwnnnnwnn"}, {' ', "nwwnnnwnn"}, {'*', "nwnnwnwnn"},
    {'$', "nwnwnwnnn"}, {'/', "nwnwnnnwn"}, {'+', "nwnnnwnwn"}, {'%', "nnnwnwnwn"},
};

// One character as modules: the narrow gap before it, then its elements (wide = two modules).
QVector<bool> character(const char* widths) {
    QVector<bool> out{false};
    for (int i = 0; i < 9; ++i)
        for (int k = 0; k < (widths[i] == 'w' ? 2 : 1); ++k)
            out.append(i % 2 == 0);
    return out;
}

QVector<bool> symbolOf(const QList<const char*>& chars) {
    const char* star = "nwnnwnwnn";
    QVector<bool> out = character(star);
    for (const char* c : chars)
        out += character(c);
    out += character(star);
    out += {false, false};  // one white module closing the stop character, one of right margin
    return out;
}

// The modules a picture row shows, `m` pixels each; empty when a module is not one colour.
QVector<bool> rowModules(const QImage& image, int y, int m) {
    QVector<bool> out;
    for (int x = 0; x + m <= image.width(); x += m) {
        const bool black = qGray(image.pixel(x, y)) < 128;
        for (int k = 1; k < m; ++k)
            if ((qGray(image.pixel(x + k, y)) < 128) != black)
                return {};
        out.append(black);
    }
    return out;
}

int lineHeight(const QImage& image) { return QFontMetrics(labelFont(), &image).height(); }

bool rowIsWhite(const QImage& image, int y) {
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255))
            return false;
    return true;
}

}  // namespace

TEST(Code39, EveryCharacterDrawsTheStandardsPattern) {
    for (const auto& s : kStandard) {
        SCOPED_TRACE(std::string(1, s.c));
        EXPECT_EQ(modules(QString(QLatin1Char(s.c))), symbolOf({s.widths}));
        EXPECT_EQ(pattern(s.c).size() - pattern(s.c).count(QLatin1Char(' ')), 5);  // five bars
    }
    // The written form of the patterns.
    const std::pair<char, const char*> examples[] = {{'0', "11 221"}, {'A', "211 12"}, {'U', "2 1112"},
                                                     {'*', "1 1221"}, {'$', "1 1 1 11"}, {'%', "11 1 1 1"}};
    for (const auto& [c, p] : examples)
        EXPECT_EQ(pattern(c), QString::fromLatin1(p)) << c;
    // The start and stop entries, and every other code without a pattern.
    EXPECT_EQ(pattern(1), pattern('*'));
    EXPECT_EQ(pattern(2), pattern('*'));
    QString withPattern;
    for (const auto& s : kStandard)
        withPattern += QLatin1Char(s.c);
    for (int code = 0; code <= 90; ++code) {
        if (code != 1 && code != 2 && !withPattern.contains(QChar(code))) {
            EXPECT_EQ(pattern(code), QString()) << code;
        }
    }
    for (int code : {-1, 91, 97, 255, 1000})
        EXPECT_EQ(pattern(code), QString()) << code;
}

TEST(Code39, WidthIsThirteenModulesPerCharacterAndTwo) {
    EXPECT_EQ(modules("12345").size(), 93);
    EXPECT_EQ(modules("ABCDEFGH").size(), 132);
    EXPECT_EQ(modules(QString(23, QLatin1Char('X'))).size(), 327);
    // A "*" inside the text draws the start/stop pattern at its place.
    EXPECT_EQ(modules("A*B").mid(26, 13), modules("*").mid(13, 13));
    // Blanks at either end are the Code 39 blank character.
    EXPECT_EQ(modules(" 1 ").size(), 13 * 5 + 2);
}

TEST(Code39, ModuleFollowsTheHeight) {
    const std::pair<int, int> cases[] = {{19, 1}, {59, 1}, {60, 2}, {100, 2}, {101, 3},
                                         {0, 1},  {20, 1}, {140, 4}, {180, 4}};  // halves to even
    for (const auto& [height, m] : cases)
        EXPECT_EQ(moduleSize(height), m) << height;
}

TEST(Code39, CapitalsNeverAddCharacters) {
    EXPECT_EQ(upperCased("abc-xyz"), "ABC-XYZ");
    EXPECT_EQ(upperCased(QString::fromUtf8("straße")), QString::fromUtf8("STRAßE"));
    EXPECT_EQ(upperCased(QString::fromUtf8("ı")), "I");
    EXPECT_EQ(upperCased(QString::fromUtf8("ﬁ")), QString::fromUtf8("ﬁ"));
    EXPECT_EQ(modules("abc"), modules("ABC"));
    EXPECT_EQ(modules(QString::fromUtf8("ı")), modules("I"));
    EXPECT_EQ(modules(QString::fromUtf8("ß")).size(), 28);
}

TEST(Code39, CharactersWithoutAPatternAddNoBars) {
    EXPECT_EQ(modules(QString::fromUtf8("#@!é€ł?")).size(), 28);  // start and stop only
    EXPECT_EQ(modules("A#B@C"), modules("ABC"));
    EXPECT_EQ(windows1252Code(U'A'), 65);
    EXPECT_EQ(windows1252Code(U'é'), 0xE9);
    EXPECT_EQ(windows1252Code(U'€'), 0x80);
    EXPECT_EQ(windows1252Code(U'ł'), '?');
}

TEST(Code39, DrawnBarsMatchTheModulesPixelByPixel) {
    struct Case {
        const char* text;
        LabelKind kind;
        double heightTwips;
        int m;
    };
    const Case cases[] = {
        {"12345", LabelKind::FreeText, 600, 1},  // 40 pixels
        {"12345", LabelKind::FreeText, 900, 2},  // 60 pixels
        {"a-z $", LabelKind::FreeText, 1000, 2},
        {"BRG0001", LabelKind::Goods, 1000, 1},  // bars laid out in 800 twips (53 pixels)
        {"BRG0001", LabelKind::Goods, 1100, 2},  // 900 twips, 60 pixels
        {"BRG0001", LabelKind::Goods, 2000, 3},  // 1800 twips, 120 pixels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(int(c.heightTwips)));
        BarcodePicture picture(3000, c.heightTwips);
        picture.draw(c.text, c.kind, "Rp.12,500  Sabun");
        const QImage& image = picture.image();
        const QVector<bool> expected = modules(c.text);
        ASSERT_EQ(image.width(), expected.size() * c.m);
        EXPECT_EQ(image.height(), pixels(c.heightTwips));  // the strip of a goods label is given back

        const int layout = pixels(c.kind == LabelKind::Goods ? c.heightTwips - 200 : c.heightTwips);
        const int t = lineHeight(image);
        const int barsBottom = int(std::lround(layout - 1.5 * t));
        for (int y : {0, barsBottom / 2, barsBottom - 1})
            EXPECT_EQ(rowModules(image, y, c.m), expected) << "row " << y;
        // The caption begins a quarter line below the bars.
        for (int y = barsBottom; y < barsBottom + t / 4 - 1; ++y)
            EXPECT_TRUE(rowIsWhite(image, y)) << "row " << y;
        EXPECT_FALSE(rowIsWhite(image, barsBottom + t / 4 + t / 2));
    }
}

TEST(Code39, CaptionIsTheCodeInCapitalsCentredUnderTheBars) {
    BarcodePicture lower(3000, 1000), upper(3000, 1000), hidden(3000, 1000), plain(3000, 1000);
    lower.draw("abc", LabelKind::FreeText);
    upper.draw("ABC", LabelKind::FreeText);
    EXPECT_EQ(lower.image(), upper.image());

    // A character without a pattern shows in the caption only.
    plain.draw("AB", LabelKind::FreeText);
    hidden.draw("A#B", LabelKind::FreeText);
    ASSERT_EQ(hidden.image().width(), plain.image().width());
    const int t = lineHeight(plain.image());
    const int captionRow = int(std::lround(pixels(1000) - 1.5 * t + 0.25 * t)) + t / 2;
    EXPECT_EQ(hidden.image().copy(0, 0, hidden.image().width(), 10), plain.image().copy(0, 0, plain.image().width(), 10));
    EXPECT_NE(hidden.image(), plain.image());

    // Centred: the ink of the caption has as much room on its left as on its right.
    BarcodePicture code(3000, 1000);
    code.draw("12345", LabelKind::FreeText);
    const QImage& image = code.image();
    int first = image.width(), last = -1;
    for (int y = captionRow - t / 2; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    ASSERT_GE(last, first);
    EXPECT_NEAR(first, image.width() - 1 - last, 3);
}

TEST(Code39, GoodsLabelsWriteThePriceAndNameInTheirStrip) {
    BarcodePicture with(120, 1000), without(120, 1000), longLine(120, 1000);
    with.draw("BRG0001", LabelKind::Goods, "Rp.12,500  Sabun");
    without.draw("BRG0001", LabelKind::Goods, QString());
    longLine.draw("BRG0001", LabelKind::Goods, "Rp.12,500  " + QString(200, QLatin1Char('W')));
    const int strip = pixels(800);  // the top of the 200-twip strip
    bool inked = false;
    for (int y = strip; y < with.image().height(); ++y)
        inked = inked || !rowIsWhite(with.image(), y);
    EXPECT_TRUE(inked);
    for (int y = strip; y < without.image().height(); ++y)
        EXPECT_TRUE(rowIsWhite(without.image(), y)) << y;
    const int captionEnd = strip - lineHeight(with.image()) / 4;
    EXPECT_EQ(with.image().copy(0, 0, with.image().width(), captionEnd),
              without.image().copy(0, 0, without.image().width(), captionEnd));
    // A line wider than the picture is cut at its edge.
    EXPECT_EQ(longLine.image().width(), 13 * 9 + 2);
}

TEST(Code39, EmptyTextClearsThePictureAtItsSize) {
    BarcodePicture picture(3000, 700);
    picture.draw("12345", LabelKind::FreeText);
    const QImage first = picture.image();
    picture.draw("12345", LabelKind::FreeText);
    EXPECT_EQ(picture.image(), first);  // every drawing starts afresh
    picture.draw(QString(), LabelKind::FreeText);
    EXPECT_EQ(picture.image().size(), first.size());
    for (int y = 0; y < picture.image().height(); ++y)
        EXPECT_TRUE(rowIsWhite(picture.image(), y));
}

TEST(LabelTexts, NameAndPriceOfAGoodsRow) {
    const struct {
        QVariant nama, harga;
        std::optional<QString> wantNama, wantHarga;
    } cases[] = {
        {" Sabun Mandi ", "12500", QString("Sabun Mandi"), QString("Rp.12,500")},
        {"Kopi", "1234567.6", QString("Kopi"), QString("Rp.1,234,568")},
        {"Gula", "abc", QString("Gula"), QString("Rp.0")},
        {QVariant(), QVariant(), std::nullopt, std::nullopt},  // nothing stored: the boxes keep theirs
    };
    for (const auto& c : cases) {
        const LabelTexts t = labelTexts(Row::fromValues({{"Nama", c.nama}, {"HargaJual", c.harga}}));
        EXPECT_EQ(t.nama, c.wantNama);
        EXPECT_EQ(t.hargaJual, c.wantHarga);
    }
}

TEST(LabelSheet, LabelsStandInFiveRowsOfThree) {
    // Tops of rows 1 to 5 at a label height of 700 and of 2000 twips; columns of a 2010-twip label.
    for (const auto& [height, tops] : {std::pair{700.0, QList<double>{120, 1120, 2120, 3120, 4120}},
                                       std::pair{2000.0, QList<double>{120, 2420, 4720, 7020, 9320}}})
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(sheetPlace(i, 2010, height).y(), tops[i / 3]) << i;
            EXPECT_EQ(sheetPlace(i, 2010, height).x(), QList<double>({120, 2330, 4540})[i % 3]) << i;
        }
    // On paper that holds the sheet, every label stands at its place on one page.
    const QVector<LabelSpot> whole = sheetSpots(2010, 1000, QSizeF(11520, 15840));
    ASSERT_EQ(whole.size(), 15);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(whole[i].page, 0);
        EXPECT_EQ(whole[i].topLeft, sheetPlace(i, 2010, 1000));
    }
    // Paper that holds two columns and three rows whole: rows of two, three rows a page.
    const QVector<LabelSpot> two = sheetSpots(5000, 2000, QSizeF(11000, 7000));
    ASSERT_EQ(two.size(), 15);
    EXPECT_EQ(two[1].topLeft, QPointF(5320, 120));
    EXPECT_EQ(two[2].topLeft, QPointF(120, 2420));
    EXPECT_EQ(two[5].page, 0);
    EXPECT_EQ(two[6].page, 1);
    EXPECT_EQ(two[6].topLeft, QPointF(120, 120));
    EXPECT_EQ(two[14].page, 2);
    // A label wider than the paper is not printed cut.
    EXPECT_TRUE(sheetSpots(12000, 1000, QSizeF(11000, 15000)).isEmpty());
}
