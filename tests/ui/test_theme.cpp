// Theme numbers: the ribbon's normalised theme and colour, and the swatches chosen by the number.
#include "ui/theme.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tk;

namespace {

// number is what setNumber receives and ribbon is the theme it leads to. The two differ for
// numbers outside 0 to 2.
struct ThemeCase {
    int number;
    int ribbon;
    QColor back;
    QColor input, transaksi, laporan, konfirmasi, registrasi;
};

class ThemeNumber : public ::testing::TestWithParam<ThemeCase> {
protected:
    // Theme is one shared object, so a number set here would outlast the test. Left at 2, for
    // example, the widget test below would find a Konfirmasi swatch of 230, 230, 230 instead of
    // 200, 226, 255.
    void TearDown() override { Theme::instance().setNumber(1); }
};

}  // namespace

TEST_P(ThemeNumber, GivesRibbonAndSwatches) {
    const ThemeCase c = GetParam();
    Theme& theme = Theme::instance();
    theme.setNumber(c.number);
    // number() returns the value unchanged while ribbonTheme() returns the fallback: 7 stays 7
    // here, but the ribbon gets 0.
    EXPECT_EQ(theme.number(), c.number);
    EXPECT_EQ(theme.ribbonTheme(), c.ribbon);
    EXPECT_EQ(theme.ribbonBackColor(), c.back);
    EXPECT_EQ(theme.swatch(Theme::Input), c.input);
    EXPECT_EQ(theme.swatch(Theme::Transaksi), c.transaksi);
    EXPECT_EQ(theme.swatch(Theme::Laporan), c.laporan);
    EXPECT_EQ(theme.swatch(Theme::Konfirmasi), c.konfirmasi);
    EXPECT_EQ(theme.swatch(Theme::Registrasi), c.registrasi);
    EXPECT_EQ(theme.ribbonBackground().size(), QSize(692, 278));
}

// Outside 0..2 the ribbon is black while the swatches are the blue ones.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ThemeNumber,
    ::testing::Values(
        ThemeCase{0, 0, {70, 70, 70}, {130, 130, 130}, {130, 130, 130}, {170, 170, 170}, {180, 180, 180}, {180, 180, 180}},
        ThemeCase{1, 1, {142, 176, 218}, {200, 226, 255}, {140, 170, 210}, {216, 229, 248}, {200, 226, 255}, {160, 200, 240}},
        ThemeCase{2, 2, {208, 212, 221}, {200, 200, 200}, {180, 180, 180}, {220, 220, 220}, {230, 230, 230}, {220, 220, 220}},
        ThemeCase{7, 0, {70, 70, 70}, {200, 226, 255}, {140, 170, 210}, {216, 229, 248}, {200, 226, 255}, {160, 200, 240}},
        ThemeCase{-1, 0, {70, 70, 70}, {200, 226, 255}, {140, 170, 210}, {216, 229, 248}, {200, 226, 255}, {160, 200, 240}}));

// The theme number is passed in directly, so the result does not hang on the shared object's
// current number.
TEST(ThemeBackground, BlueShadesFromWhiteToSky) {
    const QImage image = Theme::background(1).toImage();
    ASSERT_EQ(image.size(), QSize(692, 278));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(691, 277), QColor(117, 197, 240));
    // Row 139 is halfway down the 278 rows, so its red must lie strictly between the two ends.
    const QColor middle = image.pixelColor(300, 139);
    EXPECT_GT(middle.red(), 117);
    EXPECT_LT(middle.red(), 255);
    EXPECT_EQ(image.pixelColor(0, 139), middle);  // one colour across each row
}

TEST(ThemeBackground, PaintsTheSwatchBehindAWidget) {
    QWidget w;
    w.resize(20, 20);
    Theme::instance().applyBackground(&w, Theme::Konfirmasi);
    // Qt fills a child widget's background from its palette only with this flag set. The widget is
    // never shown; grab() renders it for the pixel check.
    EXPECT_TRUE(w.autoFillBackground());
    EXPECT_EQ(w.grab().toImage().pixelColor(10, 10), QColor(200, 226, 255));
}
