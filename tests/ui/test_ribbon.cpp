/*
 * Checks the ribbon widget by building small menus, sending mouse and key events, and reading back
 * keys, signals, geometry and painted pixels. The menu tests share a fixture that fills the ribbon
 * from one table, and their expected keys come from that same table, so a changed row changes both
 * sides. Tabs are added before categories and categories before buttons, because an add that names
 * an unknown owner is refused. Signal spies are created before the clicks they count, since a spy
 * records only what is raised after it connects. Further tests cover theme colours, captions, the
 * picture list and the drawn icons.
 */
#include "ui/buttonkeys.h"
#include "ui/icons.h"
#include "ui/ribbon.h"

#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One button as AddButton takes it: its own key, the key of the category that owns it, the caption
// with its blanks, and the number looked up in the image list.
struct MenuButton {
    const char* key;
    const char* cat;
    const char* caption;
    int picture;
};

// The menu of the main window, in its order.
const MenuButton kMenu[] = {
    {"golongan", "1", "GOLONGAN", 33},         {"pelanggan", "1", "PELANGGAN", 34},
    {"inputmeter", "1", "INPUT METER", 35},    {"tagihan", "1", "   TAGIHAN   ", 39},
    {"pembayaran", "1", "PEMBAYARAN", 37},     {"daftarpembayaran", "1", "DFTR PMBYRN", 38},
    {"kalkulator", "2", "KALKULATOR", 18},     {"password", "2", "PASSWORD", 19},
    {"pengaturan", "2", "PENGATURAN", 25},
};

// Filters kMenu by category and keeps the table's order, so the result can be compared directly
// with buttonKeys(). A null cat takes the whole table; "2" gives kalkulator, password, pengaturan.
QStringList keysOf(const char* cat) {
    QStringList keys;
    for (const MenuButton& b : kMenu)
        if (!cat || QString::fromUtf8(b.cat) == QString::fromUtf8(cat))
            keys << QString::fromUtf8(b.key);
    return keys;
}

// Each test gets a newly built ribbon, so tabs selected or buttons added in one test do not reach
// the next.
class RibbonMenu : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the bodies can use the tabs,
    // categories and buttons without checking again that they were added.
    void SetUp() override {
        ribbon = std::make_unique<tk::Ribbon>();
        ribbon->setTheme(1);
        ribbon->setImageList(tk::ribbonImageList());
        ribbon->setButtonCenter(false);
        ASSERT_TRUE(ribbon->AddTab("1", "TRANSAKSI"));
        ASSERT_TRUE(ribbon->AddTab("2", "    >>    "));
        // The first argument is the category's own key and the second is its tab's key. They are
        // equal in this menu, so a mix-up of the two would not show here.
        ASSERT_TRUE(ribbon->AddCat("1", "1", "", false));
        ASSERT_TRUE(ribbon->AddCat("2", "2", "", false));
        for (const MenuButton& b : kMenu)
            ASSERT_NE(ribbon->AddButton(b.key, b.cat, b.caption, b.picture), nullptr) << b.key;
        ribbon->Refresh();
        ribbon->resize(900, ribbon->sizeHint().height());
        ribbon->show();
        // Visibility and position checks in the tests need a window that is really shown and laid
        // out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ribbon.get()));
    }

    std::unique_ptr<tk::Ribbon> ribbon;
};

TEST_F(RibbonMenu, KeepsOrderAndExactCaptions) {
    EXPECT_EQ(ribbon->tabKeys(), QStringList({"1", "2"}));
    EXPECT_EQ(ribbon->tabCaptions(), QStringList({"TRANSAKSI", "    >>    "}));
    EXPECT_EQ(ribbon->tabButton("2")->text(), "    >>    ");
    EXPECT_EQ(ribbon->catKeys("1"), QStringList({"1"}));
    EXPECT_EQ(ribbon->catKeys("2"), QStringList({"2"}));
    EXPECT_EQ(ribbon->catLabel("1")->text(), "");

    // Without an argument the keys of all categories come back, including those on the tab that is
    // not selected.
    EXPECT_EQ(ribbon->buttonKeys(), keysOf(nullptr));
    EXPECT_EQ(ribbon->buttonKeys("1"), keysOf("1"));
    EXPECT_EQ(ribbon->buttonKeys("2"), keysOf("2"));
    for (const MenuButton& b : kMenu) {
        QToolButton* button = ribbon->button(b.key);
        ASSERT_NE(button, nullptr) << b.key;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption)) << b.key;
        EXPECT_EQ(button->objectName(), QString::fromUtf8(b.key));
        // The key doubles as the object name, so Qt's own child search must reach the same widget
        // as button().
        EXPECT_EQ(ribbon->findChild<QToolButton*>(b.key), button) << b.key;
        EXPECT_FALSE(button->icon().isNull()) << b.key;
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    // Buttons of one category sit left to right in the order added.
    const QStringList first = keysOf("1");
    // Starts at 1 to compare each button with its left neighbour. The comparison is strict, so two
    // buttons stacked at the same x fail as well.
    for (int i = 1; i < first.size(); ++i)
        EXPECT_LT(ribbon->button(first[i - 1])->x(), ribbon->button(first[i])->x()) << first[i].toStdString();
    // A caption padded with blanks makes its button wider than the same word unpadded would.
    EXPECT_GT(ribbon->button("tagihan")->width(),
              ribbon->button("tagihan")->fontMetrics().horizontalAdvance("TAGIHAN") + 8);
}

TEST_F(RibbonMenu, FirstTabIsSelected) {
    EXPECT_EQ(ribbon->selectedTab(), "1");
    EXPECT_TRUE(ribbon->tabButton("1")->isChecked());
    EXPECT_FALSE(ribbon->tabButton("2")->isChecked());
}

TEST_F(RibbonMenu, ClickRaisesButtonClickOnceWithItsKey) {
    // Each recorded signal is a list of its arguments: index 0 is the key and index 1 the caption,
    // blanks included.
    QSignalSpy clicks(ribbon.get(), &tk::Ribbon::ButtonClick);
    QTest::mouseClick(ribbon->button("tagihan"), Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toString(), "tagihan");
    EXPECT_EQ(clicks[0][1].toString(), "   TAGIHAN   ");

    // The password button reports its own key, not its right column.
    QTest::mouseClick(ribbon->tabButton("2"), Qt::LeftButton);
    // The tab has to be switched first, because password belongs to category 2, which is hidden
    // while tab 1 is selected. The count of 2 below also proves that the tab click raised no
    // ButtonClick.
    QTest::mouseClick(ribbon->button("password"), Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[1][0].toString(), "password");
    EXPECT_EQ(clicks[1][1].toString(), "PASSWORD");
}

TEST_F(RibbonMenu, TabClickShowsThatTabsButtonsOnly) {
    QSignalSpy tabClicks(ribbon.get(), &tk::Ribbon::TabClick);
    // Stays at zero to the end of the test: neither switching tabs nor adding a button may look
    // like a button press.
    QSignalSpy buttonClicks(ribbon.get(), &tk::Ribbon::ButtonClick);
    // isVisible() is true only if every ancestor is visible too, so this holds whether the ribbon
    // hides single buttons or whole pages.
    for (const QString& key : keysOf("1"))
        EXPECT_TRUE(ribbon->button(key)->isVisible()) << key.toStdString();
    for (const QString& key : keysOf("2"))
        EXPECT_FALSE(ribbon->button(key)->isVisible()) << key.toStdString();

    QTest::mouseClick(ribbon->tabButton("2"), Qt::LeftButton);
    ASSERT_EQ(tabClicks.size(), 1);
    EXPECT_EQ(tabClicks[0][0].toString(), "2");
    EXPECT_EQ(ribbon->selectedTab(), "2");
    EXPECT_TRUE(ribbon->tabButton("2")->isChecked());
    EXPECT_FALSE(ribbon->tabButton("1")->isChecked());
    for (const QString& key : keysOf("1"))
        EXPECT_FALSE(ribbon->button(key)->isVisible()) << key.toStdString();
    for (const QString& key : keysOf("2"))
        EXPECT_TRUE(ribbon->button(key)->isVisible()) << key.toStdString();

    // A button added later to the hidden tab shows once its tab is selected again.
    ASSERT_NE(ribbon->AddButton("extra", "1", "EXTRA", 18), nullptr);
    // Refresh must keep the current selection. If it went back to the first tab, the new button
    // would show at once and the next check would fail.
    ribbon->Refresh();
    EXPECT_FALSE(ribbon->button("extra")->isVisible());
    QTest::mouseClick(ribbon->tabButton("1"), Qt::LeftButton);
    EXPECT_TRUE(ribbon->button("extra")->isVisible());
    // Two clicks give two signals, so AddButton and Refresh raised no TabClick of their own.
    EXPECT_EQ(tabClicks.size(), 2);
    EXPECT_EQ(buttonClicks.size(), 0);
}

// A clerk without a mouse: the ribbon takes the keyboard, the arrows walk tabs and buttons, and
// Enter presses the button in focus.
TEST_F(RibbonMenu, KeyboardReachesEveryTabAndButton) {
    tk::installButtonKeys();
    QSignalSpy buttonClicks(ribbon.get(), &tk::Ribbon::ButtonClick);
    // Keyboard focus exists only in the active window, so the hasFocus() checks depend on this
    // call coming first.
    ribbon->activateWindow();
    ribbon->focusSelectedTab();
    EXPECT_TRUE(ribbon->tabButton("1")->hasFocus());
    // An arrow on a tab moves the focus and the selection together; no Enter is needed to switch.
    QTest::keyClick(ribbon->tabButton("1"), Qt::Key_Right);
    EXPECT_EQ(ribbon->selectedTab(), "2");
    EXPECT_TRUE(ribbon->tabButton("2")->hasFocus());
    QTest::keyClick(ribbon->tabButton("2"), Qt::Key_Right);  // the last tab stays
    EXPECT_TRUE(ribbon->tabButton("2")->hasFocus());
    // Down enters the selected tab at its first button. That is kalkulator, the first row of
    // category 2 in kMenu.
    QTest::keyClick(ribbon->tabButton("2"), Qt::Key_Down);
    EXPECT_TRUE(ribbon->button("kalkulator")->hasFocus());
    QTest::keyClick(ribbon->button("kalkulator"), Qt::Key_Right);
    EXPECT_TRUE(ribbon->button("password")->hasFocus());
    QTest::keyClick(ribbon->button("password"), Qt::Key_Return);
    ASSERT_EQ(buttonClicks.size(), 1);
    EXPECT_EQ(buttonClicks[0][0].toString(), "password");
    // Up returns to the selected tab, not to the first one, so the following Left goes from tab 2
    // to tab 1.
    QTest::keyClick(ribbon->button("password"), Qt::Key_Up);
    EXPECT_TRUE(ribbon->tabButton("2")->hasFocus());
    QTest::keyClick(ribbon->tabButton("2"), Qt::Key_Left);
    EXPECT_EQ(ribbon->selectedTab(), "1");
    // A mouse click leaves the focus where it was.
    EXPECT_FALSE(ribbon->button("golongan")->focusPolicy() & Qt::ClickFocus);
}

TEST_F(RibbonMenu, CategoryCaptionAndLauncherRaiseCatClick) {
    // Adds a second category to tab 1, this time with the last argument true, which is what gives
    // it a launcher.
    ASSERT_TRUE(ribbon->AddCat("3", "1", "Lain", true));
    ribbon->Refresh();
    QSignalSpy catClicks(ribbon.get(), &tk::Ribbon::CatClick);
    QSignalSpy buttonClicks(ribbon.get(), &tk::Ribbon::ButtonClick);
    EXPECT_EQ(ribbon->catLauncher("1"), nullptr);
    // Fatal on purpose: the pointer is handed to mouseClick below, which needs a real widget.
    ASSERT_NE(ribbon->catLauncher("3"), nullptr);

    // Category 1 has an empty caption and no launcher, yet its label still takes the click and
    // reports the category's key.
    QTest::mouseClick(ribbon->catLabel("1"), Qt::LeftButton);
    QTest::mouseClick(ribbon->catLauncher("3"), Qt::LeftButton);
    ASSERT_EQ(catClicks.size(), 2);
    EXPECT_EQ(catClicks[0][0].toString(), "1");
    EXPECT_EQ(catClicks[1][0].toString(), "3");
    // A click on a button is the button's, not its category's.
    QTest::mouseClick(ribbon->button("golongan"), Qt::LeftButton);
    EXPECT_EQ(catClicks.size(), 2);
    EXPECT_EQ(buttonClicks.size(), 1);
}

// One row of the theme table: the number passed to setTheme, the number Theme() must then return,
// and the colour that goes with it.
struct ThemeCase {
    int set;
    int stored;
    QColor back;
};

class RibbonTheme : public ::testing::TestWithParam<ThemeCase> {};

TEST_P(RibbonTheme, StoresThemeAndSkinsWithItsColour) {
    const ThemeCase c = GetParam();
    tk::Ribbon ribbon;
    ribbon.AddTab("1", "TRANSAKSI");
    ribbon.AddCat("1", "1", "", false);
    ribbon.AddButton("golongan", "1", "GOLONGAN", 33);
    // For the row {7, 0} the start is 1. If setTheme(7) were merely ignored, Theme() would still
    // return 1 and the test would fail.
    ribbon.setTheme(c.stored == 0 ? 1 : 0);  // start from another theme so the change shows
    ribbon.setTheme(c.set);
    ribbon.Refresh();
    EXPECT_EQ(ribbon.Theme(), c.stored);
    EXPECT_EQ(ribbon.BackColor(), c.back);

    // The tab row shows the theme's colour to the right of the last tab.
    ribbon.resize(500, ribbon.sizeHint().height());
    const QImage shot = ribbon.grab().toImage();
    // With a width of 500, x = 490 lies ten pixels from the right edge, well past the single tab.
    // The height is taken from the tab button so that the spot stays in the tab row.
    const QPoint spot(490, ribbon.tabButton("1")->geometry().center().y());
    EXPECT_EQ(QColor(shot.pixel(spot)), c.back);

    // The size is the same for every theme number, including the ones that fall back.
    const QPixmap background = ribbon.LoadBackground();
    EXPECT_EQ(background.size(), QSize(692, 278));
}

// Numbers 0 to 2 are stored as given; 3, 7 and -1 are all stored as 0 and take its colour.
INSTANTIATE_TEST_SUITE_P(RibbonThemes, RibbonTheme,
                         ::testing::Values(ThemeCase{0, 0, QColor(70, 70, 70)}, ThemeCase{1, 1, QColor(142, 176, 218)},
                                           ThemeCase{2, 2, QColor(208, 212, 221)}, ThemeCase{3, 0, QColor(70, 70, 70)},
                                           ThemeCase{7, 0, QColor(70, 70, 70)},
                                           ThemeCase{-1, 0, QColor(70, 70, 70)}));

TEST(RibbonBackground, BlueIsWhiteAtTopToSkyBlueAtBottom) {
    tk::Ribbon ribbon;
    ribbon.setTheme(1);
    // Kept as an image of its own, so it can still be compared after the theme changes below.
    const QImage picture = ribbon.LoadBackground().toImage();
    EXPECT_EQ(QColor(picture.pixel(0, 0)), QColor(255, 255, 255));
    // The last pixel of a 692 x 278 picture, since indices start at 0. The tolerance of 2 leaves
    // room for rounding in the shading.
    const QColor bottom(picture.pixel(691, 277));
    EXPECT_NEAR(bottom.red(), 117, 2);
    EXPECT_NEAR(bottom.green(), 197, 2);
    EXPECT_NEAR(bottom.blue(), 240, 2);
    // One colour across each row.
    EXPECT_EQ(picture.pixel(0, 139), picture.pixel(691, 139));
    // The other themes give pictures of their own.
    ribbon.setTheme(0);
    EXPECT_NE(ribbon.LoadBackground().toImage(), picture);
}

// A carriage return with its line feed counts as one break and gives one blank, while two line
// feeds give two. Blanks already in the caption stay, so " A\n\nB " becomes " A  B ".
TEST(RibbonTab, LineBreakInCaptionBecomesBlank) {
    tk::Ribbon ribbon;
    ribbon.AddTab("a", "TRANS\r\nAKSI");
    ribbon.AddTab("b", "TRANS\nAKSI");
    ribbon.AddTab("c", "TRANS\rAKSI");
    ribbon.AddTab("d", " A\n\nB ");
    EXPECT_EQ(ribbon.tabCaptions(), QStringList({"TRANS AKSI", "TRANS AKSI", "TRANS AKSI", " A  B "}));
    EXPECT_EQ(ribbon.tabButton("a")->text(), "TRANS AKSI");
}

TEST(RibbonAdd, RefusesUnknownOwnersAndTakenKeys) {
    tk::Ribbon ribbon;
    EXPECT_TRUE(ribbon.AddTab("1", "TRANSAKSI"));
    EXPECT_FALSE(ribbon.AddTab("1", "LAGI"));
    // Tab 9 does not exist. The refused call must not use up the key, because the next line adds
    // category 1 successfully.
    EXPECT_FALSE(ribbon.AddCat("1", "9", "", false));
    EXPECT_TRUE(ribbon.AddCat("1", "1", "", false));
    EXPECT_FALSE(ribbon.AddCat("1", "1", "", false));
    EXPECT_EQ(ribbon.AddButton("golongan", "9", "GOLONGAN", 33), nullptr);
    EXPECT_NE(ribbon.AddButton("golongan", "1", "GOLONGAN", 33), nullptr);
    // A taken key returns null and leaves the first button alone; its text is still GOLONGAN
    // below, not LAGI.
    EXPECT_EQ(ribbon.AddButton("golongan", "1", "LAGI", 34), nullptr);
    ribbon.Refresh();
    EXPECT_EQ(ribbon.tabCaptions(), QStringList({"TRANSAKSI"}));
    EXPECT_EQ(ribbon.catKeys("1"), QStringList({"1"}));
    EXPECT_EQ(ribbon.buttonKeys(), QStringList({"golongan"}));
    EXPECT_EQ(ribbon.button("golongan")->text(), "GOLONGAN");
    EXPECT_EQ(ribbon.button("nothing"), nullptr);
    // A button before any Refresh or tab click sits in the first tab, which is selected.
    EXPECT_EQ(ribbon.selectedTab(), "1");
}

// Qt reads a single & in a button's text as a shortcut mark and && as a plain ampersand. The
// widget text therefore holds the doubled form, while tabCaptions() and the signal give back the
// caption as it was passed in.
TEST(RibbonAdd, AmpersandIsShownNotTakenAsShortcut) {
    tk::Ribbon ribbon;
    ribbon.AddTab("1", "A&B");
    ribbon.AddCat("1", "1", "", false);
    ribbon.AddButton("x", "1", "R&D", 0);
    EXPECT_EQ(ribbon.tabCaptions(), QStringList({"A&B"}));
    EXPECT_EQ(ribbon.tabButton("1")->text(), "A&&B");
    EXPECT_EQ(ribbon.button("x")->text(), "R&&D");
    QSignalSpy clicks(&ribbon, &tk::Ribbon::ButtonClick);
    ribbon.show();
    QTest::mouseClick(ribbon.button("x"), Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][1].toString(), "R&D");
}

TEST(RibbonImages, MissingPictureGivesButtonWithoutIcon) {
    tk::Ribbon ribbon;
    // The list holds only picture 33, so numbers 5 and 0 find nothing. Their buttons are still
    // created, just with a null icon.
    ribbon.setImageList({{33, tk::drawnRibbonIcon(33)}});
    ribbon.AddTab("1", "TRANSAKSI");
    ribbon.AddCat("1", "1", "", false);
    ribbon.AddButton("golongan", "1", "GOLONGAN", 33);
    ribbon.AddButton("kosong", "1", "KOSONG", 5);
    ribbon.AddButton("nol", "1", "NOL", 0);
    ribbon.Refresh();
    ribbon.show();
    EXPECT_FALSE(ribbon.button("golongan")->icon().isNull());
    EXPECT_TRUE(ribbon.button("kosong")->icon().isNull());
    EXPECT_TRUE(ribbon.button("nol")->icon().isNull());
    (void)ribbon.grab();

    // A list given after the buttons reaches them; an empty list takes the pictures away.
    ribbon.setImageList(tk::ribbonImageList());
    // Number 5 is absent from the full list too, so this button stays without a picture while the
    // other keeps its own.
    EXPECT_TRUE(ribbon.button("kosong")->icon().isNull());
    EXPECT_FALSE(ribbon.button("golongan")->icon().isNull());
    ribbon.setImageList({});
    EXPECT_TRUE(ribbon.button("golongan")->icon().isNull());
}

// Each number needs a picture in the list and a drawn one. The drawn pictures are compared pixel
// by pixel with those before them, so two numbers sharing one drawing fail.
TEST(RibbonImages, EveryMenuPictureExistsAndDrawnOnesDiffer) {
    const QHash<int, QIcon> images = tk::ribbonImageList();
    QList<QImage> drawn;
    // The water and settings buttons' pictures, then the shop's.
    for (const int number : {18, 19, 25, 33, 34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,
                             54, 55, 56, 57}) {
        EXPECT_FALSE(images.value(number).isNull()) << number;
        EXPECT_FALSE(images.value(number).pixmap(32, 32).isNull()) << number;
        const QIcon own = tk::drawnRibbonIcon(number);
        ASSERT_FALSE(own.isNull()) << number;
        const QImage image = own.pixmap(32, 32).toImage();
        EXPECT_EQ(image.size(), QSize(32, 32)) << number;
        EXPECT_FALSE(drawn.contains(image)) << number;
        drawn.append(image);
    }
    // 1 and 58 lie outside the numbers drawn, 58 being one past the highest, and they give a null
    // icon instead of a substitute.
    EXPECT_TRUE(tk::drawnRibbonIcon(1).isNull());
    EXPECT_TRUE(tk::drawnRibbonIcon(58).isNull());
}

TEST(RibbonLayout, ButtonCenterCentresTheCategories) {
    tk::Ribbon ribbon;
    ribbon.AddTab("1", "TRANSAKSI");
    ribbon.AddCat("1", "1", "", false);
    ribbon.AddButton("golongan", "1", "GOLONGAN", 33);
    ribbon.resize(800, ribbon.sizeHint().height());
    ribbon.show();
    ribbon.setButtonCenter(false);
    ribbon.Refresh();
    // A button's own x() is relative to its parent, so it is mapped to the ribbon before it is
    // compared with the ribbon's width.
    const int left = ribbon.button("golongan")->mapTo(&ribbon, QPoint(0, 0)).x();
    EXPECT_LT(left, 40);
    ribbon.setButtonCenter(true);
    ribbon.Refresh();
    const QToolButton* b = ribbon.button("golongan");
    const int centre = b->mapTo(&ribbon, QPoint(b->width() / 2, 0)).x();
    // Half of the 800-pixel width is 400, so the button's middle may lie between 380 and 420.
    EXPECT_NEAR(centre, 400, 20);
}

}  // namespace

TEST(ProgramIcon, IsDrawnAtTheSizesOfTitleBarsAndTaskbars) {
    const QIcon icon = tk::programIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 64}) {
        // Adds the size to any failure message, as the same checks run three times.
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(size, size).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        // an opaque picture, not an empty square
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
        // The corner must be fully transparent, so the drawing may not fill its whole square.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
}
