// The list framework on real widgets: the list view's numbering and widths, the list form's search
// box, rights, keys and two-question delete, the record dialog's modes and keys, the lookup dialog,
// and the search and filter conditions on both engines.
#include "db/schema.h"
#include "support/testdb.h"
#include "ui/formregistry.h"
#include "ui/listform.h"
#include "db/listquery.h"
#include "ui/lookupdialog.h"
#include "ui/messages.h"
#include "ui/recorddialog.h"
#include "ui/twips.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

using namespace tk;

namespace {

// Rows as a read gives them: columns Kode and Nama.
Rows makeRows(const QList<QPair<QString, QString>>& data) {
    // The rows share one column index. Its keys are lower case while cells() asks for "Kode" and
    // "Nama", so the tests rely on Row::text() finding a column whatever the case of the name.
    auto index = std::make_shared<QHash<QString, int>>(QHash<QString, int>{{"kode", 0}, {"nama", 1}});
    Rows rows;
    for (const auto& d : data)
        rows.append(Row(index, {d.first, d.second}));
    return rows;
}

// A list form fed from memory. Its overrides ignore the Db they are handed and record the calls
// the base class makes, and the two failure flags turn a read or a delete into a DbError.
class TestList : public ListForm {
public:
    TestList() : ListForm("DAFTAR UJI") { setRights("UjiA", "UjiB", "UjiC"); }

    // Read afresh at each fetch, so a test that changes it has to call IsiLV1() before the view
    // shows the change.
    Rows table = makeRows({{"A1", "Satu"}, {"B2", "Dua"}, {"C3", "Tiga"}});
    QStringList searched;
    int adds = 0;
    QStringList edits;
    QStringList deletes;
    // The number of rows hapusData() claims to have deleted; 0 leads the form into its "not found"
    // answer.
    int deleteResult = 1;
    bool deleteFails = false;
    bool readFails = false;

    // Makes the protected onActivate() callable, so a test can run the activation step without
    // depending on real window focus.
    void activate() { onActivate(); }

protected:
    // "No" is filled by the view itself, which is why cells() gives three texts for four columns.
    // A width of 0 hides "Kunci" but keeps its text.
    QList<ListColumn> columns() const override { return {{"No", 800}, {"Kode", 1500}, {"Nama", 3000}, {"Kunci", 0}}; }
    Rows fetchAll(Db&) override {
        if (readFails)
            throw DbError("Data tidak dapat dibaca", "disk I/O error");
        return table;
    }
    // Notes the keyword before reading, then returns the whole table: the tests check what the
    // form asks for, not the filtering, which ListQueryEngines covers.
    Rows fetchSearch(Db& db, const QString& keyword) override {
        searched.append(keyword);
        return fetchAll(db);
    }
    // The hidden third text differs from the code ("k-A1" against "A1"). The keys arriving in
    // rubah() and hapusData() are "A1" and "B2", so the form takes the first text as the key, not
    // the hidden one.
    QStringList cells(const Row& r) const override { return {r.text("Kode"), r.text("Nama"), "k-" + r.text("Kode")}; }
    void tambah() override { ++adds; }
    void rubah(const QString& key) override { edits.append(key); }
    // A failing delete throws before the key is noted, so `deletes` holds just the calls that came
    // through, including those that report 0 rows.
    int hapusData(Db&, const QString& key) override {
        if (deleteFails)
            throw DbError("Data gagal dihapus", "database is locked");
        deletes.append(key);
        return deleteResult;
    }
};

// Shows a fresh TestList with all three rights granted. Tests change `rights` or the form's fields
// and then drive it by keys and clicks.
class ListFramework : public ::testing::Test {
protected:
    // The right check looks into this set at each question, so a change counts at once for an
    // action, while the buttons keep their old state until the form is activated or told to set
    // them again.
    QSet<QString> rights{"UjiA", "UjiB", "UjiC"};
    TestList* form = nullptr;
    // Turns null when the form is destroyed, so TearDown() can delete through it even if a test
    // has closed the form and the form is gone.
    QPointer<TestList> alive;

    void SetUp() override {
        // The registry is emptied and the right check installed before the form exists, because
        // the form decides by that check which buttons it shows.
        FormRegistry::instance().reset();
        setRightCheck([this](const QString& c) { return rights.contains(c); });
        form = new TestList;
        alive = form;
        form->resize(900, 600);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void TearDown() override {
        // The form goes first, while the check it may ask is still installed. The check captures
        // this fixture, so it has to be dropped before the fixture is destroyed.
        delete alive.data();
        setRightCheck({});
        FormRegistry::instance().reset();
    }
};

}  // namespace

TEST(ListViewTest, NumbersWidthsAndSelection) {
    ListView lv;
    lv.setColumns({{"No", 800}, {"Kode", 1500}, {"Hidden", 0}});
    EXPECT_EQ(lv.columnWidth(0), twips(800));
    EXPECT_EQ(lv.columnWidth(1), twips(1500));
    EXPECT_TRUE(lv.isColumnHidden(2));
    // Without rows there is no current row, and asking for the selected text gives an empty string
    // instead of failing.
    EXPECT_EQ(lv.currentRow(), -1);
    EXPECT_EQ(lv.selectedText(1), "");

    // The texts start at column 1, after the number: {"b"} fills "Kode" of the second row and
    // leaves column 2 empty.
    lv.setRows({{"a", "x"}, {"b"}, {"c", "z"}, {"d"}});
    EXPECT_EQ(lv.currentRow(), 0);  // the first row counts as selected
    EXPECT_EQ(lv.text(1, 0), "2");
    EXPECT_EQ(lv.text(1, 2), "");   // a short row has empty text in the rest
    EXPECT_EQ(lv.text(2, 2), "z");  // a hidden column keeps its text
    // Removing the row at index 1 takes number 2 away with it. The others keep the numbers they
    // were given, and the selection passes to the row that moves up, "c".
    lv.setCurrentRow(1);
    lv.removeCurrentRow();
    QStringList numbers;
    for (int r = 0; r < lv.count(); ++r)
        numbers << lv.text(r, 0);
    EXPECT_EQ(numbers, QStringList({"1", "3", "4"}));
    EXPECT_EQ(lv.selectedText(1), "c");
    // Numbering goes on from the last number given, not from the row count: three rows are left
    // after the removal, but the new one gets 5, not 4.
    lv.addRow({"e"});
    EXPECT_EQ(lv.text(3, 0), "5");
    // A width above 0 brings a hidden column back.
    lv.setColumnWidthTwips(2, 600);
    EXPECT_FALSE(lv.isColumnHidden(2));
    EXPECT_EQ(lv.count(), 4);  // widths leave the rows alone
}

TEST_F(ListFramework, LoadFillsAndActivationResetsSearchAndRights) {
    EXPECT_EQ(form->LV1->count(), 3);
    EXPECT_EQ(form->LV1->text(0, 3), "k-A1");
    EXPECT_TRUE(form->LV1->isColumnHidden(3));
    EXPECT_EQ(form->TxtCari->text(), "Cari...");
    EXPECT_TRUE(form->CmdTambah->isVisible());

    // Changing the set does not touch the buttons by itself; the activation below asks the check
    // again. "UjiA" belongs to Tambah, "UjiB" to Rubah and "UjiC" to Hapus, while Keluar needs no
    // right.
    rights = {"UjiB"};
    form->TxtCari->setText("xyz");
    form->activate();
    EXPECT_EQ(form->TxtCari->text(), "Cari...");
    EXPECT_FALSE(form->CmdTambah->isVisible());
    EXPECT_TRUE(form->CmdRubah->isVisible());
    EXPECT_FALSE(form->CmdHapus->isVisible());
    EXPECT_TRUE(form->CmdKeluar->isVisible());
    EXPECT_EQ(form->LV1->count(), 3);  // not refilled by default
}

TEST(ListViewTest, AReadThatBreaksOffPartWayLeavesNoHalfListAndTellsWhy) {
    ListView lv;
    lv.setColumns({{"No", 800}, {"Kode", 1500}});
    // An earlier row, so that the count of 0 below shows that a failed fill drops the old list as
    // well as the rows read so far.
    lv.setRows({{"lama"}});
    const Rows rows = makeRows({{"A1", "Satu"}, {"B2", "Dua"}, {"C3", "Tiga"}});
    // A script has to stand before the failing read: without one the error would open a real modal
    // box and the test would hang on it.
    Msg::Script script;
    // fillAsRead() hands the reader a visit function and adds rows as they come. Here two of three
    // rows are visited before the throw, which is caught inside, reported as a message and
    // returned as false.
    const bool filled = lv.fillAsRead(
        [&rows](Db&, const ListView::RowVisit& visit) {
            visit(rows[0]);
            visit(rows[1]);
            throw DbError("Data tidak dapat dibaca", "disk I/O error");
        },
        [](const Row& r) { return QStringList{r.text("Kode")}; });
    EXPECT_FALSE(filled);
    EXPECT_EQ(lv.count(), 0);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.last().text.contains("disk I/O error"));

    // Read whole, every row in the order read, numbered from 1.
    EXPECT_TRUE(lv.fillAsRead(
        [&rows](Db&, const ListView::RowVisit& visit) {
            for (const Row& r : rows)
                visit(r);
        },
        [](const Row& r) { return QStringList{r.text("Kode")}; }));
    ASSERT_EQ(lv.count(), 3);
    EXPECT_EQ(lv.text(2, 0) + " " + lv.text(2, 1), "3 C3");
}

TEST_F(ListFramework, LayoutFollowsTheFormSize) {
    form->resize(900, 600);  // 13500 by 9000 twips
    // Lets the resize reach the form, since the positions are worked out from its current size.
    QCoreApplication::processEvents();
    // A pixel is 15 twips here, so 900 by 600 pixels make 13500 by 9000. Keluar keeps its distance
    // from the right and bottom edges: 13500 - 1600 = 11900 and 9000 - 1000 = 8000. Just the
    // corner is compared, so the size passed is 0.
    EXPECT_EQ(form->CmdKeluar->geometry().topLeft(), twipsRect(13500 - 1600, 9000 - 1000, 0, 0).topLeft());
    EXPECT_EQ(form->CmdTambah->geometry().topLeft(), twipsRect(240, 8000, 0, 0).topLeft());
    EXPECT_EQ(form->LV1->geometry(), twipsRect(120, 840, 13000, 7000));
    // Whole-number arithmetic: 13500 / 3 - 1000 = 3500 wide, centred at (13500 - 3500) / 2 = 5000.
    const int searchWidth = 13500 / 3 - 1000;
    EXPECT_EQ(form->TxtCari->geometry(), twipsRect((13500 - searchWidth) / 2, 8000, searchWidth, 360));
}

TEST_F(ListFramework, TabLeavesTheListForTheSearchBoxAndBack) {
    // The list is one stop of the tab order: Tab leaves it, it does not walk its cells.
    form->LV1->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->LV1->hasFocus());
    QTest::keyClick(form->LV1, Qt::Key_Tab);
    EXPECT_TRUE(form->TxtCari->hasFocus());
    // Shift+Tab arrives in Qt as Key_Backtab with the Shift modifier, not as Key_Tab.
    QTest::keyClick(form->TxtCari, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(form->LV1->hasFocus());
    // The row is still the first one, so neither key was taken as a move inside the list.
    EXPECT_EQ(form->LV1->currentRow(), 0);
}

TEST_F(ListFramework, SearchBoxPlaceholderAndEnter) {
    form->TxtCari->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->TxtCari->hasFocus());
    // Taking the focus clears the "Cari..." placeholder, so typed text is not appended to it.
    EXPECT_EQ(form->TxtCari->text(), "");
    QTest::keyClicks(form->TxtCari, "o'k %");
    QTest::keyClick(form->TxtCari, Qt::Key_Return);
    // One entry, so typing alone does not search and Enter searches once. The quote, the space and
    // the percent sign reach fetchSearch() unchanged.
    EXPECT_EQ(form->searched, QStringList({"o'k %"}));
    // Text made of spaces counts as empty: when the focus moves on, the placeholder comes back.
    form->TxtCari->setText("   ");
    form->CmdKeluar->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->TxtCari->text(), "Cari...");
}

TEST_F(ListFramework, KeysRunVisibleEnabledButtonsOncePerPress) {
    QWidget* focus = form->LV1;
    focus->setFocus();
    // Ctrl+T and Alt+T each run Tambah. Adding Shift, or holding Ctrl and Alt together, is not the
    // shortcut, so four presses give two adds.
    QTest::keyClick(focus, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_T, Qt::AltModifier);
    QTest::keyClick(focus, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(focus, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(form->adds, 2);
    QTest::keyClick(focus, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(form->edits, QStringList({"A1"}));

    // With no rights left, activation hides the buttons, and a key whose button is hidden must do
    // nothing.
    rights = {};
    form->activate();
    QTest::keyClick(focus, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(focus, Qt::Key_H, Qt::ControlModifier);
    // A double click on a row edits only while Edit is there.
    const QRect cell = form->LV1->visualRect(form->LV1->listModel()->index(1, 1));
    QTest::mouseDClick(form->LV1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(form->adds, 2);
    EXPECT_EQ(form->edits.size(), 1);
    EXPECT_TRUE(form->deletes.isEmpty());

    rights = {"UjiB"};
    form->activate();
    // Visible but disabled: the key has to respect this state as well as a hidden button.
    form->CmdRubah->setEnabled(false);
    QTest::keyClick(focus, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(form->edits.size(), 1);
    form->CmdRubah->setEnabled(true);
    // The double click edits the row under the mouse, index 1, so the key added is "B2" although
    // the earlier edit was of "A1".
    QTest::mouseDClick(form->LV1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(form->edits, QStringList({"A1", "B2"}));
    // Enter on a row is not an edit.
    form->LV1->setFocus();
    QTest::keyClick(form->LV1, Qt::Key_Return);
    QTest::keyClick(form->LV1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->edits.size(), 2);

    // A right withdrawn after the buttons were set: the action checks again, does nothing and says why.
    rights = {};
    {
        Msg::Script script;
        form->CmdRubah->click();
        QTest::keyClick(focus, Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(form->edits.size(), 2);
        ASSERT_EQ(script.shown().size(), 2);
        EXPECT_EQ(script.last().text, QString::fromLatin1(kRightRefused));
    }

    // The rights are still empty here, and closing by Ctrl+K works all the same.
    QTest::keyClick(focus, Qt::Key_K, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ListFramework, ARightThatCannotBeReadShowsTheDatabaseErrorAndRunsNothing) {
    Msg::Script script;
    // The buttons were shown; then the database fails under the open list.
    setRightCheck([](const QString&) -> bool { throw DbError("Perintah database gagal", "MySQL server has gone away"); });
    QTest::mouseClick(form->CmdTambah, Qt::LeftButton);
    QTest::mouseClick(form->CmdRubah, Qt::LeftButton);
    QTest::mouseClick(form->CmdHapus, Qt::LeftButton);
    ASSERT_EQ(script.shown().size(), 3);
    for (const Msg::Shown& shown : script.shown()) {
        EXPECT_EQ(shown.kind, Msg::Kind::Error);
        EXPECT_TRUE(shown.text.contains("MySQL server has gone away")) << shown.text.toStdString();
    }
    EXPECT_EQ(form->adds, 0);
    EXPECT_TRUE(form->edits.isEmpty());
    EXPECT_TRUE(form->deletes.isEmpty());
    // Showing the buttons again hides them without a word.
    script.clear();
    // Here a check that throws counts as a right not held: the buttons disappear and no message is
    // recorded.
    form->AturKetersediaanTombol();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_FALSE(form->CmdTambah->isVisible());
}

TEST_F(ListFramework, EmptyListEditAndDeleteDoNothing) {
    form->table.clear();
    // The table is read at fetch time, so the view is empty after this refill and there is no
    // current row to edit or delete.
    form->IsiLV1();
    Msg::Script script;
    form->CmdRubah->click();
    form->CmdHapus->click();
    QTest::keyClick(form->LV1, Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(form->edits.isEmpty());
    // Not even the first delete question was asked, so hapusData() cannot have been reached.
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(ListFramework, DeleteAsksTwiceThenRemovesTheRow) {
    // The selection stays on "B2" through the first two blocks, since a cancelled delete leaves
    // the list as it was.
    form->LV1->setCurrentRow(1);
    {
        Msg::Script script;
        // Answers are used in the order queued: yes to the first question, no to the second. Both
        // are shown, and the second "no" still stops the delete.
        script.answerQuestion(true);
        script.answerQuestion(false);
        form->CmdHapus->click();
        ASSERT_EQ(script.shown().size(), 2);
        const Msg::Shown first = script.shown()[0];
        EXPECT_EQ(first.title, "Hapus");
        EXPECT_EQ(first.defaultButton, Msg::Button::No);
        EXPECT_EQ(first.icon, Msg::Icon::Question);
        // The question lists the row's texts one to a line, the hidden "k-B2" included but without
        // the row number.
        EXPECT_EQ(first.text,
                  "Apakah anda yakin akan menghapus data berikut:\n\nB2\nDua\nk-B2\n\n\nJika yakin HAPUS silakan klik YES\n\n");
        EXPECT_EQ(script.shown()[1].text, "Jika anda betul-betul yakin hapus, silakan klik Yes");
        EXPECT_TRUE(form->deletes.isEmpty());
    }
    {
        Msg::Script script;
        // A "no" to the first question ends it: one message is recorded and the second question is
        // not asked.
        script.answerQuestion(false);
        form->CmdHapus->click();
        EXPECT_EQ(script.shown().size(), 1);
        EXPECT_TRUE(form->deletes.isEmpty());
    }
    {
        Msg::Script script;
        script.answerQuestion(true);
        script.answerQuestion(true);
        // The Alt key takes the same path as the button, with both questions, and hands over the
        // key "B2".
        QTest::keyClick(form->LV1, Qt::Key_H, Qt::AltModifier);
        EXPECT_EQ(form->deletes, QStringList({"B2"}));
        EXPECT_EQ(script.last().text, "B2 Dua k-B2\n\nTelah berhasil dihapus");
        EXPECT_EQ(script.last().icon, Msg::Icon::Information);
        EXPECT_EQ(form->LV1->count(), 2);
        EXPECT_EQ(form->LV1->text(1, 0), "3");  // not refilled: the numbers keep their gap
    }
}

TEST_F(ListFramework, DeleteThatChangesNothingOrFailsIsNotReportedAsSuccess) {
    {
        // A delete that runs without error but affects 0 rows: the form says so and keeps the row,
        // because removing it would make the list claim a deletion that did not happen.
        form->deleteResult = 0;
        Msg::Script script;
        script.answerQuestion(true);
        script.answerQuestion(true);
        form->CmdHapus->click();
        EXPECT_EQ(script.last().text, "Data tidak ditemukan, tidak ada yang dihapus");
        EXPECT_EQ(form->LV1->count(), 3);
    }
    {
        // deleteResult is still 0 from the block above, but hapusData() throws before it gets that
        // far, so the database error is what is shown.
        form->deleteFails = true;
        Msg::Script script;
        script.answerQuestion(true);
        script.answerQuestion(true);
        form->CmdHapus->click();
        EXPECT_EQ(script.last().kind, Msg::Kind::Error);
        EXPECT_TRUE(script.last().text.contains("database is locked"));
        EXPECT_EQ(form->LV1->count(), 3);
    }
    {
        form->readFails = true;
        Msg::Script script;
        form->IsiLV1();
        EXPECT_EQ(script.last().kind, Msg::Kind::Error);
        // A refill that fails leaves the list empty; the three rows shown before are not kept.
        EXPECT_EQ(form->LV1->count(), 0);
    }
}

namespace {

// A record dialog whose two save methods count their calls. The new-record save goes through the
// base class's check and closing steps, the edit save does neither.
class TestDialog : public RecordDialog {
public:
    QLineEdit* TxtKode = new QLineEdit(this);
    int adds = 0;
    int edits = 0;

protected:
    void simpanBaru() override {
        // With an empty box requireText() shows the text given and returns false, so nothing is
        // counted and the dialog stays open.
        if (!requireText(TxtKode, "isi kode "))
            return;
        ++adds;
        // In the base class this reports success, runs the caller's refill procedure and closes
        // the dialog, so it comes last.
        saved("Data berhasil disimpan  ");
    }
    // Does not call saved(), so the dialog stays open and the test can save twice in a row.
    void simpanEdit() override { ++edits; }
};

// A lookup over two fixed rows. The first text of a row is what a choice hands back to the caller.
class TestLookup : public LookupDialog {
public:
    TestLookup() : LookupDialog("Cari Data") {}

protected:
    QList<ListColumn> columns() const override { return {{"No", 600}, {"Kode", 1500}, {"Nama", 3000}}; }
    Rows fetchAll(Db&) override { return makeRows({{"P-01", "Ani"}, {"P-02", "Budi"}}); }
    QStringList cells(const Row& r) const override { return {r.text("Kode"), r.text("Nama")}; }
};

}  // namespace

TEST(RecordDialogTest, ModeIsTheVisibleSaveButtonAndKeysRunIt) {
    FormRegistry::instance().reset();
    int refills = 0;
    // open() finds the dialog by this name, so it must be registered first and the name must
    // match.
    FormRegistry::instance().registerForm("TestDialog", FormKind::OwnedDialog, [] { return new TestDialog; });
    auto* dlg = RecordDialog::open<TestDialog>("TestDialog", RecordDialog::Mode::Edit, "K1", [&] { ++refills; });
    ASSERT_TRUE(dlg);
    QPointer<TestDialog> alive = dlg;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    EXPECT_EQ(dlg->mode(), RecordDialog::Mode::Edit);
    EXPECT_EQ(dlg->editKey(), "K1");
    EXPECT_FALSE(dlg->CmdSimpan->isVisible());
    // In edit mode CmdSimpan is hidden, so Ctrl+S and Alt+S go to the edit save: two edits and no
    // add.
    QTest::keyClick(dlg->TxtKode, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(dlg->TxtKode, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(dlg->edits, 2);
    EXPECT_EQ(dlg->adds, 0);

    // A fresh opening starts from the design values: a new instance in add mode.
    dlg = RecordDialog::open<TestDialog>("TestDialog", RecordDialog::Mode::Add, QString(), [&] { ++refills; });
    QCoreApplication::processEvents();
    // deleteLater() posts a DeferredDelete event that processEvents() need not deliver at this
    // loop level, so it is sent by hand before checking that the old dialog is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    alive = dlg;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    EXPECT_EQ(dlg->mode(), RecordDialog::Mode::Add);
    {
        Msg::Script script;
        QTest::keyClick(dlg->TxtKode, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(script.last().text, "isi kode ");
        EXPECT_EQ(dlg->adds, 0);
        // A window that is not active cannot give a widget the focus, so the focus is demanded
        // just when the window system has made the dialog active.
        EXPECT_TRUE(dlg->TxtKode->hasFocus() || !dlg->isActiveWindow());
        dlg->TxtKode->setText("X");
        QTest::keyClick(dlg->TxtKode, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(script.shown().size(), 2);
        EXPECT_EQ(script.last().text, "Data berhasil disimpan  ");
    }
    // One refill in all: the two edits did not call saved(), the save with an empty box was
    // refused, and the good save ran it once.
    EXPECT_EQ(refills, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());  // closed and unloaded after the save
    EXPECT_FALSE(FormRegistry::instance().isLoaded("TestDialog"));

    // An empty refill procedure is accepted. Alt+K closes the dialog, and the registry no longer
    // counts it as loaded, without waiting for the deferred delete.
    dlg = RecordDialog::open<TestDialog>("TestDialog", RecordDialog::Mode::Add, QString(), {});
    QTest::keyClick(dlg->TxtKode, Qt::Key_K, Qt::AltModifier);
    EXPECT_FALSE(FormRegistry::instance().isLoaded("TestDialog"));
    FormRegistry::instance().reset();
}

TEST(LookupDialogTest, ChoiceGoesIntoTheCallerAndRunsItsProcedure) {
    QLineEdit callerBox;
    QStringList seen;
    auto* dlg = new TestLookup;
    QPointer<TestLookup> alive = dlg;
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    // The procedure reads the box itself, so `seen` proves that the chosen text is in place before
    // the procedure runs.
    dlg->setTarget(&callerBox, [&] { seen.append(callerBox.text()); });
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    ASSERT_EQ(dlg->LV1->count(), 2);
    dlg->LV1->setCurrentRow(1);
    dlg->LV1->setFocus();
    // Enter on the list takes the current row, index 1, and its first text "P-02" goes into the
    // box.
    QTest::keyClick(dlg->LV1, Qt::Key_Return);
    EXPECT_EQ(callerBox.text(), "P-02");
    EXPECT_EQ(seen, QStringList({"P-02"}));
    EXPECT_FALSE(dlg->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Null if the close has already deleted the dialog, and deleting null does nothing; otherwise
    // this frees it.
    delete alive.data();
}

class ListQueryEngines : public tk::test::EngineTest {};
TK_BOTH_ENGINES(ListQueryEngines);

TEST_P(ListQueryEngines, SearchWithWildcardsAndAllFilters) {
    ensureSchema(*db);
    const QString table = quotedTable("MASTERSUPLIER");
    // Names and addresses hold the characters that could upset a search: quotes, %, _, ! and a
    // piece of SQL.
    const QList<QStringList> rows = {
        {"S1", "Toko O'Neil", "Jl. Mawar"}, {"S2", "Diskon 50% Jaya", ""},       {"S3", "Diskon 50 Jaya", "Jl_Baru"},
        {"S4", "Jl Baru", "x"},             {"S5", "'; DELETE FROM", "MASTERSUPLIER; --"}, {"S6", "abc", "!x"},
    };
    for (const QStringList& r : rows)
        db->exec("INSERT INTO " + table + " (\"Kode\", \"Nama\", \"Alamat\") VALUES (?, ?, ?)", {r[0], r[1], r[2]});
    db->exec("INSERT INTO " + table + " (\"Kode\", \"Nama\") VALUES ('S7', 'Tanpa alamat')");  // Alamat NULL

    // Builds one query from a search and a filter. The keyword and the filter value travel as
    // parameters, so whereClause() and params() must come from the same ListQuery for the
    // placeholders to match.
    auto codes = [&](const QString& keyword, const QString& filterKode = QString()) {
        ListQuery q;
        q.search({"Kode", "Nama", "Alamat"}, keyword);
        q.filter("Kode", filterKode);
        QStringList out;
        for (const Row& r : db->query("SELECT \"Kode\" FROM " + table + q.whereClause() + " ORDER BY \"Kode\"", q.params()))
            out << r.text("Kode");
        return out;
    };
    EXPECT_EQ(codes("o'neil"), QStringList({"S1"}));      // a quote, any case
    EXPECT_EQ(codes("50%"), QStringList({"S2", "S3"}));    // a percent sign is any text
    EXPECT_EQ(codes("Jl_"), QStringList({"S1", "S3", "S4"}));  // an underscore is any one character
    // The percent sign also works in the middle: in "Diskon 50% Jaya" the "n" is followed by " 50%
    // " and then "Ja", whatever the case.
    EXPECT_EQ(codes("n%ja"), QStringList({"S2", "S3"}));
    EXPECT_EQ(codes("!x"), QStringList({"S6"}));           // the escape character itself
    EXPECT_EQ(codes("'; DELETE FROM"), QStringList({"S5"}));
    EXPECT_EQ(codes("S7Tanpa"), QStringList({"S7"}));      // joined with nothing between, NULL as empty
    EXPECT_EQ(codes("").size(), 7);
    // The word "semua" as filter value means no restriction, whatever its case and the spaces
    // around it, so the 7 rows come back.
    EXPECT_EQ(codes("", "semua").size(), 7);
    EXPECT_EQ(codes("", " SEMUA ").size(), 7);
    // Search and filter must both hold: "Diskon" finds S2 and S3, and the filter, which ignores
    // case, leaves S3.
    EXPECT_EQ(codes("Diskon", "s3"), QStringList({"S3"}));
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM " + table).toInt(), 7);  // nothing changed
    EXPECT_TRUE(isAllFilter("Semua"));
    EXPECT_FALSE(isAllFilter("semuanya"));
}

// A right granted while the list stands in front, from a window of its own (the operator window),
// shows its button once the main window and the list are in front again.
TEST(ListActivation, ARightGrantedInAnotherWindowShowsWhenTheListIsInFrontAgain) {
    FormRegistry& forms = FormRegistry::instance();
    forms.reset();
    QSet<QString> rights{"UjiA"};
    // Refers to the local set, so the insert further down is seen by the next check without
    // installing it again.
    setRightCheck([&rights](const QString& c) { return rights.contains(c); });
    QMainWindow main;
    auto* mdi = new QMdiArea(&main);
    main.setCentralWidget(mdi);
    main.resize(1000, 700);
    // The registry needs the main window and the MDI area before it can place a form registered as
    // Child.
    forms.setMainWindow(&main);
    forms.setMdiArea(mdi);
    forms.registerForm("TestList", FormKind::Child, [] { return new TestList; });
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // No list is open yet, so focus() creates one through the registered function and returns it.
    auto* list = dynamic_cast<TestList*>(forms.focus("TestList"));
    ASSERT_TRUE(list);
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->CmdHapus->isVisible());

    // A mark to tell the two cases apart: a full activation would put "Cari..." back, as
    // LoadFillsAndActivationResetsSearchAndRights shows.
    list->TxtCari->setText("sabun");
    QWidget other;  // the operator window, a window of its own
    other.resize(300, 200);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Granted while the other window is active. The list learns of it when the main window becomes
    // active again.
    rights.insert("UjiC");
    other.close();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->CmdHapus->isVisible());
    EXPECT_EQ(list->TxtCari->text(), "sabun");  // coming back is no activation: the search stays

    forms.reset();
    // The check refers to the local `rights`, so it has to go before that set does.
    setRightCheck({});
}
