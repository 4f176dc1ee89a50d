// The shell's smaller windows as they look and behave: the server form's help width and kept
// values, the desktop's clock, wallpaper and layout, the exit form's colour, About's version.
#include "app/forms/aaabout.h"
#include "app/forms/frmlogin.h"
#include "app/forms/frmmuka.h"
#include "app/forms/frmukeluar.h"
#include "app/forms/shellforms.h"
#include "app/appfixture.h"
#include "app/startup.h"
#include "core/words.h"
#include "db/connection.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "users/forms/operatorforms.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

using namespace tk;

namespace {

// Checks windows either opened by showRoad and found again through FormRegistry, or built on the
// stack and measured directly. The fixture registers the shell's forms and puts empty functions in
// place of the restart and end handlers, so a form that asks for either leaves the test process
// running. The registry and the theme outlive a test, which is why teardown unloads the forms and
// restores theme 1 before the base fixture goes.
class ShellWindows : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        registerShellForms();
        setRestartHandler([] {});
        setEndHandler([] {});
    }
    void TearDown() override {
        FormRegistry::instance().unloadAll();
        QCoreApplication::processEvents();
        Theme::instance().setNumber(1);
        AppTest::TearDown();
    }
    static QWidget* loaded(const char* name) { return FormRegistry::instance().loaded(QString::fromLatin1(name)); }
};

}  // namespace

TEST_F(ShellWindows, ServerFormHelpWidthAndTypedValuesKeptAfterAFailedConnection) {
    JenisDatabase = "mysql";
    Msg::Script script;
    showRoad(static_cast<int>(Road::ServerLocation));
    auto* form = qobject_cast<FrmLokasiServer*>(loaded("FrmLokasiServer"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->width(), twips(3855));
    // One button works both ways: the first click widens the form for the help, the second narrows
    // it again. At 96 dpi 3855 twips are 257 pixels and 9195 are 613.
    form->CandyButton1->click();
    EXPECT_EQ(form->width(), twips(9195));
    form->CandyButton1->click();
    EXPECT_EQ(form->width(), twips(3855));

    // Nothing listens on port 1: the connection fails and the form opens again with what was typed.
    form->TxtDatabaseServer->setText(" 127.0.0.1 ");
    form->TxtDatabasePort->setText("1");
    form->TxtDatabaseUser->setText("kasir");
    form->TxtDatabasePassword->setText("rahasia");
    form->CmdOk->click();
    QCoreApplication::processEvents();
    // The form is looked up anew, because the failed connection may have replaced the instance
    // that was clicked; the old pointer is not used after the click.
    auto* again = qobject_cast<FrmLokasiServer*>(loaded("FrmLokasiServer"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->TxtDatabaseServer->text(), "127.0.0.1");
    EXPECT_EQ(again->TxtDatabasePort->text(), "1");
    EXPECT_EQ(again->TxtDatabaseUser->text(), "kasir");
    EXPECT_EQ(again->TxtDatabasePassword->text(), "rahasia");
    // text() gives the real password whatever the echo mode, so the mask on the refilled box needs
    // its own check.
    EXPECT_EQ(again->TxtDatabasePassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(Db::main().isOpen());
}

TEST_F(ShellWindows, DesktopClockWallpaperAndLayout) {
    {
        // This window lives in its own block and is gone before the wallpaper is written, so the
        // next one starts with the picture in place.
        FrmMuka plain;
        plain.resize(800, 600);
        plain.show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(plain.Image1->isVisible());  // no wallpaper: the theme colour shows
        EXPECT_EQ(plain.palette().window().color(), Theme::instance().ribbonBackColor());
    }

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 60));
    ASSERT_TRUE(picture.save(dir.filePath("wallpaper.jpg"), "PNG"));  // read by content, not by name
    FrmMuka desk;
    EXPECT_EQ(desk.TxtJudul->text(), "SOFTWARE");  // no TitleBar row to read
    desk.resize(1000, 700);
    desk.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(desk.Image1->isVisible());
    // The 40x30 picture fills the whole window, so its proportions are not kept.
    EXPECT_EQ(desk.Image1->geometry(), QRect(0, 0, 1000, 700));
    // QRect counts its right edge as left + width - 1, so a label touching the edge of a 1000
    // pixel window ends at 999.
    EXPECT_EQ(desk.LblLihatSekarang->geometry().topRight(), QPoint(999, twips(240)));
    const QRect title = desk.TxtJudul->geometry();
    EXPECT_EQ(title.top(), (700 - title.height()) / 2);
    // The title is centred together with a gap of one sixth of the window's width. For a title 300
    // wide: (1000 - 466.67) / 2 = 266.67, cut to 266. The 1000.0 matters, since whole-number
    // division would make the gap 166 and the result 267.
    EXPECT_EQ(title.left(), int((1000 - (1000.0 / 6 + title.width())) / 2));
    EXPECT_TRUE(desk.imgKotak->isVisible());

    desk.resize(640, 480);
    QCoreApplication::processEvents();
    EXPECT_EQ(desk.Image1->geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(desk.LblLihatSekarang->geometry().right(), 639);

    // The clock: a 500 ms timer writing the day and date in full.
    EXPECT_EQ(desk.TimerJam->interval(), 500);
    EXPECT_TRUE(desk.TimerJam->isActive());
    const QString before = FormatHariTanggal(QDateTime::currentDateTime());
    // 700 ms is longer than one interval, so the timer has time to fire. The text is taken before
    // and after the wait because the date may change in between.
    QTest::qWait(700);
    const QString after = FormatHariTanggal(QDateTime::currentDateTime());
    EXPECT_TRUE(desk.LblLihatSekarang->text() == before || desk.LblLihatSekarang->text() == after)
        << desk.LblLihatSekarang->text().toStdString();
    EXPECT_TRUE(desk.LblLihatSekarang->isVisible());
}

TEST_F(ShellWindows, ANewWallpaperShowsAtOnce) {
    FrmMuka desk;
    desk.resize(900, 600);
    desk.show();
    QCoreApplication::processEvents();
    // The picture must be hidden at first, or its showing later would prove nothing.
    ASSERT_FALSE(desk.Image1->isVisible());

    // The back office copies a chosen picture over the file and calls AturBackground; no resize follows.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    // PNG keeps the fill colour exact for the pixel check below; JPEG compression could shift it.
    ASSERT_TRUE(picture.save(dir.filePath("wallpaper.jpg"), "PNG"));
    desk.AturBackground();
    QCoreApplication::processEvents();
    EXPECT_TRUE(desk.Image1->isVisible());
    EXPECT_EQ(desk.Image1->geometry(), QRect(0, 0, 900, 600));
    const QImage shown = desk.grab().toImage();
    // The picture has a single colour, so stretching it leaves each pixel as it was. The point
    // lies well below the middle, where the title stands.
    EXPECT_EQ(shown.pixelColor(450, 500), QColor(200, 30, 30));
}

TEST_F(ShellWindows, PasswordBoxesMaskWithTheFormsCharacter) {
    // What the box shows for a typed password, once its window is on the screen.
    auto shown = [](QLineEdit* box) {
        box->window()->show();
        QCoreApplication::processEvents();
        box->setText("abc");
        return box->displayText();
    };
    FrmLokasiServer server;
    EXPECT_EQ(shown(server.TxtDatabasePassword), "###");
    frmLogin login;
    EXPECT_EQ(shown(login.TxtPassword), "***");
    FrmPassword change;
    for (QLineEdit* box : {change.TxtPasswordLama, change.TxtPasswordBaru1, change.TxtPasswordBaru2})
        EXPECT_EQ(shown(box), "***");
    FrmOperator dialog;
    for (QLineEdit* box : {dialog.TxtPassword1, dialog.TxtPassword2})
        EXPECT_EQ(shown(box), "***");
}

TEST_F(ShellWindows, ExitFormColourFollowsTheThemeAndAboutShowsTheTrimmedVersion) {
    // Theme 7 has no colour of its own and shows that of theme 1. It comes after theme 2, so a
    // number that was merely ignored would leave 230, 230, 230 and fail.
    const struct {
        int theme;
        QColor colour;
    } cases[] = {{1, QColor(200, 226, 255)}, {0, QColor(180, 180, 180)}, {2, QColor(230, 230, 230)}, {7, QColor(200, 226, 255)}};
    for (const auto& c : cases) {
        Theme::instance().setNumber(c.theme);
        // A new form for each case, built after the theme is set, takes its colour at
        // construction.
        FrmUKeluar form(nullptr);
        EXPECT_EQ(form.palette().window().color(), c.colour) << c.theme;
        EXPECT_EQ(form.size(), QSize(twips(5655), twips(1455)));
        EXPECT_EQ(form.windowTitle(), "TIRTAKAS (TKS-01)");
    }
    Theme::instance().setNumber(1);
    AaAbout about(nullptr);
    // The global carries two leading blanks; this line fixes that, so the next one really shows
    // the box trimming them.
    EXPECT_EQ(VersiSoftware, "  Versi 18 Juli 2014");
    EXPECT_EQ(about.TxtVersi->text(), "Versi 18 Juli 2014");
    EXPECT_EQ(about.TxtJudul->text(), "TIRTAKAS (TKS-01)");
    EXPECT_EQ(about.palette().window().color(), QColor(140, 170, 210));
}
