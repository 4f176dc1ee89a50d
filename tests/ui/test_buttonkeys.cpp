// Enter on a focused command button, and its focus mark, in any window of the program.
#include "ui/buttonkeys.h"
#include "ui/formbuilder.h"
#include "ui/childform.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tk;

TEST(ButtonKeys, EnterOnAFocusedButtonClicksItOnceInEveryKindOfWindow) {
    installButtonKeys();
    ChildForm child;
    OwnedDialog dialog;
    QWidget plain;  // a window outside the form bases (the login, the location forms)
    for (QWidget* window : {static_cast<QWidget*>(&child), static_cast<QWidget*>(&dialog), &plain}) {
        auto* layout = new QVBoxLayout(window);
        auto* box = new QLineEdit(window);
        QPushButton* save = makeButton(window, "CmdSimpan", QStringLiteral("SIMPAN -->"));
        QPushButton* other = makeButton(window, "CmdKeluar", QStringLiteral("Keluar"));
        layout->addWidget(box);
        layout->addWidget(save);
        layout->addWidget(other);
        int saves = 0, others = 0;
        QObject::connect(save, &QPushButton::clicked, [&] { ++saves; });
        QObject::connect(other, &QPushButton::clicked, [&] { ++others; });
        window->show();
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();

        // The program moves the focus to the button, as the forms do after the last entry; the
        // button then looks different: it carries the focus mark.
        const QImage before = save->grab().toImage();
        save->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(save->hasFocus()) << window->metaObject()->className();
        QTest::keyClick(save, Qt::Key_Return);
        QTest::keyClick(save, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(saves, 2) << window->metaObject()->className();
        EXPECT_EQ(others, 0);
        // The focus mark: the window counts as one the keyboard moves the focus in.
        EXPECT_TRUE(window->testAttribute(Qt::WA_KeyboardFocusChange)) << window->metaObject()->className();
        EXPECT_NE(save->grab().toImage(), before) << window->metaObject()->className();

        // A disabled button and Enter with a modifier do nothing; Enter in a text box clicks no button.
        QTest::keyClick(save, Qt::Key_Return, Qt::ShiftModifier);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(saves, 2);
        other->setFocus();
        other->setEnabled(false);
        QTest::keyClick(other, Qt::Key_Return);
        EXPECT_EQ(others, 0);
        window->hide();
    }
}
