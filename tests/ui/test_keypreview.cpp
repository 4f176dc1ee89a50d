// Form key preview on a real widget tree: Ctrl or Alt alone with a letter, one action per press.
#include "ui/keypreview.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tk;

namespace {

class Preview : public ::testing::Test {
protected:
    QWidget form;
    QLineEdit* edit = nullptr;
    QPushButton* keluar = nullptr;
    KeyPreview* keys = nullptr;
    int clicks = 0;

    void SetUp() override {
        auto* layout = new QVBoxLayout(&form);
        edit = new QLineEdit(QStringLiteral("abc"));
        keluar = new QPushButton(QStringLiteral("&Keluar"));  // its own Alt+K shortcut as well
        layout->addWidget(edit);
        layout->addWidget(keluar);
        QObject::connect(keluar, &QPushButton::clicked, [this] { ++clicks; });
        keys = new KeyPreview(&form);
        keys->bind(Qt::Key_K, keluar);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        edit->setFocus();
        edit->setCursorPosition(0);
    }
};

}  // namespace

TEST_F(Preview, CtrlOrAltAloneClicksOnce) {
    struct Case { Qt::Key key; Qt::KeyboardModifiers mods; int clicks; const char* what; };
    const Case cases[] = {
        {Qt::Key_K, Qt::ControlModifier, 1, "Ctrl+K"},
        {Qt::Key_K, Qt::AltModifier, 1, "Alt+K, the button's own shortcut not run as well"},
        {Qt::Key_K, Qt::ControlModifier | Qt::KeypadModifier, 1, "Ctrl+K, keypad flag ignored"},
        {Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, 0, "Ctrl+Shift+K"},
        {Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, 0, "Ctrl+Alt+K"},
        {Qt::Key_K, Qt::AltModifier | Qt::ShiftModifier, 0, "Alt+Shift+K"},
        {Qt::Key_K, Qt::NoModifier, 0, "K alone"},
        {Qt::Key_J, Qt::ControlModifier, 0, "an unbound letter"},
    };
    for (const Case& c : cases) {
        clicks = 0;
        QTest::keyClick(edit, c.key, c.mods);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // A button's own shortcut presses it down and clicks it a moment later: it must not run.
        EXPECT_FALSE(keluar->isDown()) << c.what;
    }
    // The line edit never saw the bound presses (Ctrl+K would delete to the end of the line),
    // while the keys that pass on still reach it.
    EXPECT_TRUE(edit->text().endsWith(QStringLiteral("abc"))) << edit->text().toStdString();
    EXPECT_TRUE(edit->text().startsWith(QLatin1Char('k'))) << edit->text().toStdString();
}

TEST_F(Preview, HiddenOrDisabledButtonIsNotClicked) {
    keluar->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_K, Qt::ControlModifier);
    keluar->setEnabled(true);
    keluar->hide();
    QTest::keyClick(edit, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(clicks, 0);
    keluar->show();
    QTest::keyClick(edit, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Preview, AutoRepeatRunsNothing) {
    QTest::simulateEvent(edit, true, Qt::Key_K, Qt::AltModifier, QStringLiteral("k"), true);
    QTest::simulateEvent(edit, true, Qt::Key_K, Qt::ControlModifier, QStringLiteral("k"), true);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
}

TEST_F(Preview, FunctionsAndWidgetsAddedLater) {
    int saves = 0;
    keys->bind(Qt::Key_S, [&] { ++saves; });
    auto* later = new QLineEdit(&form);
    form.layout()->addWidget(later);
    auto* nested = new QLineEdit(new QWidget(later));  // a grandchild added in one go
    later->show();
    later->setFocus();
    QTest::keyClick(later, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(nested, Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(later, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(clicks, 1);
    keys->unbind(Qt::Key_S);
    QTest::keyClick(later, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 2);
}

TEST_F(Preview, ADialogOfTheFormKeepsItsOwnKeys) {
    QDialog dialog(&form);
    auto* box = new QLineEdit(&dialog);
    QTest::keyClick(box, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(clicks, 0);
}
