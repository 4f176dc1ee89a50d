// The column printer on the recording back end: columns, the next-line rule, empty and absent
// items, numbers, fonts, deferred and automatic new pages, and the end of the document.
#include "print/columnprinter.h"
#include "support/recordedprinter.h"

#include <gtest/gtest.h>

#include <utility>

namespace tk {
namespace {

struct Recorded : test::RecordedPrinter {
    using RecordedPrinter::RecordedPrinter;
};

TEST(ColumnPrinter, ItemsStandAtTheirColumnsAndALeftColumnGoesToTheNextLine) {
    Recorded r;
    ColumnPrinter& p = *r.printer;
    p.print(1, "Bulan");
    p.print(14, ":");
    p.print(16, "MEI 2024");
    p.print(1, "Nama");       // left of the position: next line
    p.print(5, "X");          // exactly at the position: same line
    p.print(2, "abcdef");     // next line, column 2
    p.print(4, "y");          // column 4 lies inside "abcdef": next line
    p.print(20, "z");
    EXPECT_EQ(r.lines(), (QStringList{"Bulan        : MEI 2024", "NamaX", " abcdef", "   y               z"}));
    EXPECT_TRUE(p.endDoc());
    EXPECT_TRUE(r.surface->ended());
}

TEST(ColumnPrinter, EmptyAndAbsentItemsLeaveThePositionWhereItWas) {
    Recorded r;
    ColumnPrinter& p = *r.printer;
    p.print(1, "");                        // nothing yet: the next item still takes the first line
    p.print(1, std::optional<QString>());  // absent
    p.print(1, "A");
    p.print(1, "");                        // an empty item at a left column does not move to the next line
    p.print(1, std::optional<QString>());
    p.printNumber(1, std::optional<double>());
    p.print(5, "B");
    p.print(1, std::optional<QString>(QStringLiteral("C")));
    p.printNumber(3, std::optional<double>(7));
    EXPECT_EQ(r.lines(), (QStringList{"A   B", "C  7"}));
    EXPECT_EQ(r.surface->items().size(), 4);
}

// The old printer's tab: an empty text still goes to its column, so that a column left of it starts
// the next line and text printed here follows from there.
TEST(ColumnPrinter, AnEmptyTabbedTextStillMovesToItsColumn) {
    Recorded r;
    ColumnPrinter& p = *r.printer;
    p.print(1, "A");
    tabPrint(p, 10, "");
    p.printHere("x");
    tabPrint(p, 20, "");
    tabPrint(p, 5, "B");  // left of the position the empty text reached: next line
    tabPrint(p, 8, "C");
    EXPECT_EQ(r.lines(), (QStringList{"A        x", "    B  C"}));
    // print() leaves the position where it was.
    Recorded plain;
    plain.printer->print(1, "A");
    plain.printer->print(20, "");
    plain.printer->print(5, "B");
    EXPECT_EQ(plain.lines(), (QStringList{"A   B"}));
}

TEST(ColumnPrinter, NumbersHaveABlankBeforeUnlessNegativeAndOneAfter) {
    const std::pair<double, const char*> cases[] = {
        {15000, " 15000 "}, {0, " 0 "}, {2.5, " 2.5 "}, {-5, "-5 "}, {-0.25, "-0.25 "}, {1234567.5, " 1234567.5 "},
        {0.1 + 0.2, " 0.3 "},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ColumnPrinter::printedNumber(value), QString::fromLatin1(text)) << value;
    EXPECT_EQ(ColumnPrinter::numberText(27000), "27000");

    Recorded r;
    ColumnPrinter& p = *r.printer;
    p.printNumber(2, 61);
    p.print(8, "K");
    p.printNumber(1, -3);  // " 61 K" reaches past column 1: next line
    p.printNumber(4, 4);   // "-3 " fills columns 1 to 3: column 4 stays on the line
    EXPECT_EQ(r.lines(), (QStringList{"  61   K", "-3  4"}));
}

TEST(ColumnPrinter, FontsAndColourApplyToTheItemsThatFollow) {
    Recorded r;
    ColumnPrinter& p = *r.printer;
    p.setFont("Verdana", 7);
    p.print(1, "a");
    p.setBold(true);
    p.setColour(Qt::red);
    p.print(3, "b");
    p.setBold(false);
    p.setFontName("Arial");
    p.setFontSize(10);
    p.print(5, "c");
    p.setItalic(true);
    p.print(7, "d");
    const auto& items = r.surface->items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].font.family(), "Verdana");
    EXPECT_DOUBLE_EQ(items[0].font.pointSizeF(), 7.0);
    EXPECT_FALSE(items[0].font.bold());
    EXPECT_EQ(items[0].colour, QColor(Qt::black));
    EXPECT_TRUE(items[1].font.bold());
    EXPECT_EQ(items[1].colour, QColor(Qt::red));
    EXPECT_EQ(items[2].font.family(), "Arial");
    EXPECT_DOUBLE_EQ(items[2].font.pointSizeF(), 10.0);
    EXPECT_FALSE(items[2].font.bold());
    EXPECT_FALSE(items[2].font.italic());
    EXPECT_TRUE(items[3].font.italic());
    EXPECT_EQ(r.lines(), QStringList{"a b c d"});
}

TEST(ColumnPrinter, EndLineGivesEmptyLinesAndStartsTheNextItemAtColumnOne) {
    Recorded r;
    ColumnPrinter& p = *r.printer;
    p.endLine();         // the page begins with an empty line
    p.print(2, "kop");
    p.endLine();
    p.endLine();         // an empty line
    p.print(2, "judul");
    p.endLine();
    p.print(2, "x");
    EXPECT_EQ(r.lines(), (QStringList{"", " kop", "", " judul", " x"}));
}

TEST(ColumnPrinter, PrintHereContinuesWhereTheLineHasGot) {
    Recorded r;
    ColumnPrinter& p = *r.printer;
    p.printHere("awal");   // at the left edge of the first line
    p.print(8, "rule");
    p.printHere("+");      // right behind the last item, whatever its column
    p.endLine();
    p.print(3, "x");
    EXPECT_EQ(r.lines(), (QStringList{"awal   rule+", "  x"}));
}

TEST(ColumnPrinter, NewPageIsDeferredUntilTheNextItemAndNeverBlank) {
    {
        Recorded r;
        ColumnPrinter& p = *r.printer;
        p.newPage();  // nothing printed yet: no blank first page
        p.print(1, "a");
        p.newPage();
        p.newPage();  // twice: still one new page
        EXPECT_EQ(r.surface->pageCount(), 1);
        p.print(5, "b");  // begins page 2 at its first line, at its own column
        EXPECT_EQ(r.surface->pageCount(), 2);
        p.newPage();      // deferred and never used: no blank last page
        EXPECT_TRUE(p.endDoc());
        EXPECT_EQ(r.surface->pageCount(), 2);
        EXPECT_EQ(r.lines(0), QStringList{"a"});
        EXPECT_EQ(r.lines(1), QStringList{"    b"});
    }
    {
        Recorded r;  // an empty line after a new page is the new page's first line
        ColumnPrinter& p = *r.printer;
        p.print(1, "a");
        p.newPage();
        p.endLine();
        p.print(2, "b");
        EXPECT_EQ(r.surface->pageCount(), 2);
        EXPECT_EQ(r.lines(1), (QStringList{"", " b"}));
    }
}

TEST(ColumnPrinter, ALineThatNoLongerFitsContinuesOnANewPage) {
    Recorded r(3);
    ColumnPrinter& p = *r.printer;
    for (const char* text : {"1", "2", "3", "4", "5"})
        p.print(1, text);
    p.print(3, "x");  // stays on the line of "5"
    EXPECT_EQ(r.surface->pageCount(), 2);
    EXPECT_EQ(r.lines(0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(r.lines(1), (QStringList{"4", "5 x"}));

    Recorded e(2);  // empty lines at the foot of a page are dropped, not carried over
    e.printer->print(1, "a");
    e.printer->endLine();
    e.printer->endLine();
    e.printer->endLine();
    e.printer->print(1, "b");
    EXPECT_EQ(e.surface->pageCount(), 2);
    EXPECT_EQ(e.lines(1), QStringList{"b"});
}

TEST(ColumnPrinter, EndDocIsFalseWhenNothingCouldBePrinted) {
    {
        Recorded r;  // nothing placed: the device is not even begun
        EXPECT_FALSE(r.printer->endDoc());
        EXPECT_FALSE(r.surface->begun());
    }
    {
        Recorded r;  // the device cannot be used
        r.surface->setUsable(false);
        r.printer->print(1, "a");
        r.printer->endLine();
        r.printer->print(1, "b");
        EXPECT_FALSE(r.printer->usable());
        EXPECT_FALSE(r.printer->endDoc());
        EXPECT_TRUE(r.surface->items().isEmpty());
        EXPECT_FALSE(r.surface->ended());
    }
    {
        Recorded r;  // after the end nothing more is printed
        r.printer->print(1, "a");
        EXPECT_TRUE(r.printer->endDoc());
        r.printer->print(1, "b");
        EXPECT_FALSE(r.printer->endDoc());
        EXPECT_EQ(r.surface->items().size(), 1);
    }
    ColumnPrinter none(nullptr);  // no surface at all
    none.print(1, "a");
    none.endLine();
    EXPECT_FALSE(none.endDoc());
}

// A surface whose bold columns are twice as wide: the position carries over a font change.
class WideBoldSurface : public RecordingSurface {
public:
    double columnWidth(const QFont& font) override { return font.bold() ? 2.0 : 1.0; }
};

TEST(ColumnPrinter, PositionIsKeptAcrossFontsOfDifferentWidths) {
    auto s = std::make_unique<WideBoldSurface>();
    WideBoldSurface* surface = s.get();
    ColumnPrinter p(std::move(s));
    p.setBold(true);
    p.print(1, "TOTAL");  // ten plain columns wide
    p.setBold(false);
    p.print(8, "x");      // inside the bold text: next line
    p.setBold(true);
    p.print(1, "ab");     // next line; four plain columns
    p.setBold(false);
    p.print(5, "y");      // right after it: same line
    const auto& items = surface->items();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[1].line, 1);
    EXPECT_EQ(items[2].line, 2);
    EXPECT_EQ(items[3].line, 2);
}


}  // namespace
}  // namespace tk
