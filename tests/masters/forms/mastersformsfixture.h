#pragma once
// The master windows against a test database on either engine: the connection globals and the main
// connection point at it, the registry opens the windows in an MDI area of a main window, messages
// are scripted, and no operator is logged in (every right) until operatorWith() names one.
#include "support/maindb.h"
#include "ui/childform.h"
#include "ui/formregistry.h"
#include "ui/listform.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "users/rights.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <memory>

namespace tk::test {

class MastersFormsTest : public MainDbTest {
protected:
    FormRegistry& forms = FormRegistry::instance();
    std::unique_ptr<QMainWindow> main;
    std::unique_ptr<Msg::Script> script;

    // The windows under test register themselves here.
    virtual void registerForms() = 0;

    void SetUp() override {
        MainDbTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        OperatorAktif.clear();
        setRightCheck([](const QString& column) { return granted(column); });
        script = std::make_unique<Msg::Script>();
        forms.reset();
        main = std::make_unique<QMainWindow>();
        auto* area = new QMdiArea;
        main->setCentralWidget(area);
        main->resize(1280, 900);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        forms.setMainWindow(main.get());
        forms.setMdiArea(area);
        forms.registerForm(kDesktopForm, FormKind::Child, [] { return new ChildForm; });
        registerForms();
    }
    void TearDown() override {
        forms.reset();
        settle();
        main.reset();
        script.reset();
        setRightCheck({});
        OperatorAktif.clear();
        MainDbTest::TearDown();
    }
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The operator Ops, logged in, with the rights given.
    void operatorWith(const QStringList& rights) {
        db->exec("INSERT INTO \"MASTERUSER\" (\"Nama\") VALUES ('Ops')");
        for (const QString& r : rights)
            db->exec("UPDATE \"MASTERUSER\" SET " + quoteIdentifier(r) + " = 'True'");
        OperatorAktif = "Ops";
    }
    // The clerk's search: `text` in a list's search box, then Enter there.
    static void searchFor(QLineEdit* box, const QString& text) {
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static QStringList items(QComboBox* box) {
        QStringList all;
        for (int i = 0; i < box->count(); ++i)
            all << box->itemText(i);
        return all;
    }
    // Where the keyboard goes from `from` with each Tab pressed, `steps` times (the window active).
    static QList<QWidget*> tabRoad(QWidget* from, int steps) {
        from->window()->activateWindow();
        from->setFocus();
        QList<QWidget*> road;
        for (int i = 0; i < steps && QApplication::focusWidget(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            road << QApplication::focusWidget();
        }
        return road;
    }
    // Enter on the hub's `button` opens `opened`; the hub brought back as the ribbon brings it has the
    // keyboard on that button again, so a second Enter opens `opened` again and never `next`.
    void expectHubBroughtBackOnButton(const QString& hub, QAbstractButton* button, const QString& opened, const QString& next) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        settle();
        ASSERT_EQ(forms.mdiArea()->activeSubWindow(), forms.subWindow(opened));

        forms.focus(hub);
        settle();
        ASSERT_EQ(forms.mdiArea()->activeSubWindow(), forms.subWindow(hub));
        EXPECT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        EXPECT_EQ(forms.mdiArea()->activeSubWindow(), forms.subWindow(opened));
        EXPECT_FALSE(forms.isLoaded(next));
    }
    // The first row of `list` whose cell in `column` reads `text`; -1 when none does.
    static int rowWith(const ListView* list, int column, const QString& text) {
        for (int row = 0; row < list->count(); ++row)
            if (list->text(row, column) == text)
                return row;
        return -1;
    }
    // Picks an item from a combo's list as a click does.
    // The text of `box` after one Down pressed in it with the keyboard there, as a clerk picks an entry.
    static QString afterDown(QComboBox* box) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QApplication::processEvents();
        return box->currentText();
    }
    static void pick(QComboBox* box, const QString& item) {
        box->setCurrentIndex(box->findText(item));
        emit box->activated(box->currentIndex());
    }
};

}  // namespace tk::test
