// The tariff class and customer windows on real widgets over a database on both engines: the
// dialogs' saves and refusals, the lists' cells, rights, keys, edits and deletes.
#include "db/schema.h"
#include "support/blankcodedmasters.h"
#include "support/fixtures.h"
#include "support/testdb.h"
#include "ui/childform.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "users/rights.h"
#include "water/forms/customerforms.h"
#include "water/billing/billposting.h"
#include "water/customers/customers.h"
#include "water/tariffs/tariffclasses.h"
#include "water/forms/tariffforms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

using namespace tk;

namespace {

// Drives the windows through FormRegistry, over two connections to one database: the forms work on
// Db::main(), while the tests seed and check through db. The forms' connection can therefore be
// closed while the checks go on. MASTERUSER starts out empty, which grants every right;
// operatorWith() is what narrows them.
class MasterForms : public tk::test::SchemaTest {
protected:
    // One registry serves the whole process, so it is reset before and after each test; a window
    // or registration left over would leak into the next.
    FormRegistry& forms = FormRegistry::instance();
    std::unique_ptr<QMainWindow> main;

    void SetUp() override {
        SchemaTest::SetUp();
        if (!db)
            return;
        Db::main().open(database->target());
        forms.reset();
        main = std::make_unique<QMainWindow>();
        // Created without a parent: setCentralWidget makes the main window its owner, so
        // main.reset() deletes it too.
        auto* area = new QMdiArea;
        main->setCentralWidget(area);
        main->resize(1200, 800);
        main->show();
        // Focus, visibility and clicks at a position are tested, and these need a window that is
        // really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        forms.setMainWindow(main.get());
        forms.setMdiArea(area);
        forms.registerForm(kDesktopForm, FormKind::Child, [] { return new ChildForm; });
        registerTariffForms();
        registerCustomerForms();
        // The check looks the right up when it is asked, so a change to MASTERUSER made in the
        // middle of a test takes effect.
        setRightCheck([](const QString& column) { return granted(column); });
        OperatorAktif = "Ops";
    }
    void TearDown() override {
        // The order matters: the forms go first, with their deferred deletions run while the main
        // window and the database still exist, then the window, and the connection last, before
        // the base takes its database away.
        forms.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        setRightCheck({});
        OperatorAktif.clear();
        Db::main().close();
        SchemaTest::TearDown();
    }
    // The operator Ops with the rights given (every other operator right empty).
    void operatorWith(const QStringList& rights) {
        // Clearing the table first lets a test call this again to replace the rights instead of
        // adding to them.
        db->exec("DELETE FROM \"MASTERUSER\"");
        db->exec("INSERT INTO \"MASTERUSER\" (\"Nama\") VALUES ('Ops')");
        for (const QString& r : rights)
            db->exec("UPDATE \"MASTERUSER\" SET " + quoteIdentifier(r) + " = 'True'");
    }
    template <class T>
    T* open(const QString& name) {
        // focus() serves both to open a window and to bring it forward; the events are run so that
        // what the form does on activation is finished before the caller looks at it.
        auto* form = dynamic_cast<T*>(forms.focus(name));
        QCoreApplication::processEvents();
        return form;
    }
    template <class T>
    T* dialog(const QString& name) {
        return dynamic_cast<T*>(forms.loaded(name));
    }
    // Brings the list to the front again after another window (its activation).
    void reactivate(const QString& name) {
        // Focusing a window that is already active would activate nothing, hence the step over the
        // desktop window.
        forms.focus(kDesktopForm);
        QCoreApplication::processEvents();
        forms.focus(name);
        QCoreApplication::processEvents();
    }
    void settle() {
        QCoreApplication::processEvents();
        // A window that goes by deleteLater() is still there after processEvents(), as Qt holds
        // such deletions back at this level of the event loop. Sending them explicitly makes the
        // window really go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString cell(const QString& table, const QString& kode, const QString& column) {
        return db->scalar("SELECT " + quoteIdentifier(column) + " FROM " + quotedTable(table) + " WHERE \"Kode\" = ?", {kode})
            .toString();
    }
    int count(const QString& table) { return db->scalar("SELECT COUNT(*) FROM " + quotedTable(table)).toInt(); }
    // The other fields keep the defaults of TariffClass. A failed ASSERT ends this helper and not
    // the test that called it.
    void addClass(const QString& kode, const QString& nama) {
        TariffClass c;
        c.kode = kode;
        c.nama = nama;
        ASSERT_EQ(addTariffClass(*db, c), SaveResult::Saved);
    }
    // The customer list in front and its "Tambah" pressed: the list and the new customer's dialog.
    std::pair<AaPelanggan*, AaPelangganInput*> newCustomer() {
        // The pair can hold nulls, when the list did not open or no dialog came up, so callers
        // assert on both before using them.
        auto* list = open<AaPelanggan>("AaPelanggan");
        if (!list)
            return {nullptr, nullptr};
        list->CmdTambah->click();
        return {list, dialog<AaPelangganInput>("AaPelangganInput")};
    }
};
TK_BOTH_ENGINES(MasterForms);

}  // namespace

TEST_P(MasterForms, TariffDialogAddsWithDefaultsAndRefusesDuplicates) {
    auto* list = open<AaGolongan>("AaGolongan");  // first run: every right
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Label7->text(), "GOLONGAN TARIF");
    list->CmdTambah->click();
    auto* dlg = dialog<AaGolonganInput>("AaGolonganInput");
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->windowTitle(), "Input Data Golongan Tarif");
    EXPECT_EQ(dlg->mode(), RecordDialog::Mode::Add);
    EXPECT_TRUE(dlg->TxtMeter3->isReadOnly());
    // The third level has no limit of its own: its box repeats the second limit, here the default
    // 20.
    EXPECT_EQ(dlg->TxtMeter3->text(), "20");

    {
        Msg::Script script;
        // Ctrl+S and Alt+S both save while the focus is in a box. The checks stop at the first
        // missing entry, so three attempts bring three messages: code, name, then success.
        QTest::keyClick(dlg->TxtNama, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text, "isi kode Golongan ");
        dlg->TxtKode->setText("R1");
        QTest::keyClick(dlg->TxtNama, Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(script.last().text, "isi nama Golongan ");
        dlg->TxtNama->setText("Rumah");
        QTest::keyClick(dlg->TxtNama, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(script.shown().size(), 3);
        EXPECT_EQ(script.last().text, "Data Golongan berhasil disimpan  ");
        EXPECT_EQ(script.last().icon, Msg::Icon::Information);
    }
    settle();
    EXPECT_FALSE(forms.isLoaded("AaGolonganInput"));
    // Stored although the box cannot be typed in; the untouched charge is stored as "0" and not
    // left empty.
    EXPECT_EQ(cell("MASTERGOLONGAN", "R1", "Meter3"), "20");
    EXPECT_EQ(cell("MASTERGOLONGAN", "R1", "Sumbangan"), "0");
    ASSERT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->LV1->text(0, 3), "M <= 10     H: 0");
    EXPECT_EQ(list->LV1->text(0, 5), "M > 20     H: 0");

    // The same code in other letters: refused, the dialog stays with what was typed.
    list->CmdTambah->click();
    dlg = dialog<AaGolonganInput>("AaGolonganInput");
    ASSERT_TRUE(dlg);
    dlg->TxtKode->setText("r1");
    dlg->TxtNama->setText("Lain");
    QTest::keyClicks(dlg->TxtMeter2, "3a0");  // "20" followed by the typing
    dlg->TxtMeter2->setText("");
    QTest::keyClicks(dlg->TxtMeter2, "3a0");
    // A number is read up to the first character that cannot belong to it: "3a0" counts as 3, not
    // as 30 or 0, and the third limit follows at once. "12abc" below is stored as 12 by the same
    // rule.
    EXPECT_EQ(dlg->TxtMeter3->text(), "3");
    dlg->TxtHarga1->setText("12abc");
    {
        Msg::Script script;
        dlg->CmdSimpan->click();
        EXPECT_EQ(script.last().text, "Golongan dengan kode yang sama sudah ada dalam daftar   ");
    }
    settle();
    EXPECT_TRUE(forms.isLoaded("AaGolonganInput"));
    EXPECT_EQ(dlg->TxtNama->text(), "Lain");
    EXPECT_EQ(count("MASTERGOLONGAN"), 1);
    dlg->TxtKode->setText("R2");
    {
        Msg::Script script;
        dlg->CmdSimpan->click();
    }
    EXPECT_EQ(cell("MASTERGOLONGAN", "R2", "Meter2"), "3");
    EXPECT_EQ(cell("MASTERGOLONGAN", "R2", "Meter3"), "3");
    EXPECT_EQ(cell("MASTERGOLONGAN", "R2", "Harga1"), "12");
    EXPECT_EQ(list->LV1->count(), 2);
}

// A clerk on the keyboard: the dialog opens with the focus in the code box, and Tab walks the boxes
// in their order, then the buttons.
TEST_P(MasterForms, RecordDialogsOpenInTheCodeBoxAndTabWalksTheBoxesThenTheButtons) {
    // Follows Qt's focus chain from one widget back round to it and lists the names of the stops.
    // The chain is a ring holding labels and hidden widgets too, which the inner loop passes over.
    // The limit of 30 names ends the walk if it should not come back to the start.
    const auto tabOrder = [](QWidget* first) {
        QStringList names;
        QWidget* w = first;
        do {
            names << w->objectName();
            do
                w = w->nextInFocusChain();
            // The stops Tab takes: a widget that hands its focus on (a combo box's editor) is none.
            while (w != first && !(w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                                   !w->focusProxy()));
        } while (w != first && names.size() < 30);
        return names;
    };
    auto* tariffs = open<AaGolongan>("AaGolongan");
    ASSERT_TRUE(tariffs);
    tariffs->CmdTambah->click();
    settle();
    auto* tariff = dialog<AaGolonganInput>("AaGolonganInput");
    ASSERT_TRUE(tariff);
    ASSERT_EQ(tariff->focusWidget(), tariff->TxtKode);
    EXPECT_EQ(tabOrder(tariff->TxtKode),
              (QStringList{"TxtKode", "TxtNama", "TxtMeter1", "TxtHarga1", "TxtMeter2", "TxtHarga2", "TxtHarga3",
                           "TxtBeban", "TxtSumbangan", "CmdSimpan", "CmdKeluar"}));
    tariff->close();
    settle();

    auto* customers = open<AaPelanggan>("AaPelanggan");
    ASSERT_TRUE(customers);
    customers->CmdTambah->click();
    settle();
    auto* customer = dialog<AaPelangganInput>("AaPelangganInput");
    ASSERT_TRUE(customer);
    ASSERT_EQ(customer->focusWidget(), customer->TxtKode);
    // TxtMeter is not among the stops, so Tab goes from the class straight to the buttons; another
    // test reaches it with the mouse.
    EXPECT_EQ(tabOrder(customer->TxtKode), (QStringList{"TxtKode", "TxtNama", "TxtAlamat", "TxtTelpon", "TxtKeterangan",
                                                        "TxtGolongan", "CmdSimpan", "CmdKeluar"}));
}

TEST_P(MasterForms, TariffEditMovesTheClassAndLevelThreeFollowsLevelTwo) {
    TariffClass c;
    c.kode = "R1";
    c.nama = "Rumah";
    c.harga1 = 1500;
    ASSERT_EQ(addTariffClass(*db, c), SaveResult::Saved);
    // Leaves a row the dialog would not write: a third limit of 99 that disagrees with the second,
    // and an empty charge. Opening it has to show 20 and 0, and saving replaces the 99 by 20.
    db->exec("UPDATE \"MASTERGOLONGAN\" SET \"Meter3\" = '99', \"Beban\" = '' WHERE \"Kode\" = 'R1'");
    auto* list = open<AaGolongan>("AaGolongan");
    ASSERT_TRUE(list);
    QTest::keyClick(list->LV1, Qt::Key_E, Qt::ControlModifier);
    auto* dlg = dialog<AaGolonganInput>("AaGolonganInput");
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->mode(), RecordDialog::Mode::Edit);
    EXPECT_EQ(dlg->TxtHarga1->text(), "1500");
    EXPECT_EQ(dlg->TxtBeban->text(), "0");
    EXPECT_EQ(dlg->TxtMeter3->text(), "20");
    dlg->TxtKode->setText("R9");
    {
        Msg::Script script;
        QTest::keyClick(dlg->TxtKode, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text, "Data Golongan berhasil disimpan  ");
    }
    settle();
    // One row still: the edit found the class by its old code R1 and moved it to R9 instead of
    // adding a second.
    EXPECT_EQ(count("MASTERGOLONGAN"), 1);
    EXPECT_EQ(cell("MASTERGOLONGAN", "R9", "Meter3"), "20");
    EXPECT_EQ(list->LV1->text(0, 1), "R9");
}

TEST_P(MasterForms, TariffRightsKeysAndDelete) {
    for (const char* kode : {"A", "B", "C"}) {
        TariffClass c;
        c.kode = kode;
        c.nama = QString("Kelas ") + kode;
        ASSERT_EQ(addTariffClass(*db, c), SaveResult::Saved);
    }
    // Golongan alone lets the operator open the list. Adding, changing and deleting hang on
    // GolonganA, GolonganB and GolonganC, so the buttons are gone, and the keys and the double
    // click, which lead to the same actions, must do nothing either.
    operatorWith({"Golongan"});
    auto* list = open<AaGolongan>("AaGolongan");
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->CmdTambah->isVisible());
    EXPECT_FALSE(list->CmdRubah->isVisible());
    EXPECT_FALSE(list->CmdHapus->isVisible());
    {
        Msg::Script script;
        QTest::keyClick(list->LV1, Qt::Key_H, Qt::ControlModifier);
        QTest::keyClick(list->LV1, Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(list->LV1, Qt::Key_E, Qt::ControlModifier);
        const QRect r = list->LV1->visualRect(list->LV1->listModel()->index(0, 1));
        QTest::mouseDClick(list->LV1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        EXPECT_TRUE(script.shown().isEmpty());
        EXPECT_FALSE(forms.isLoaded("AaGolonganInput"));
    }

    operatorWith({"Golongan", "GolonganC"});
    // Rights are read again when the list becomes active, so a window already open picks up the
    // change.
    reactivate("AaGolongan");
    EXPECT_TRUE(list->CmdHapus->isVisible());
    list->LV1->setCurrentRow(1);
    {
        Msg::Script script;
        script.answerQuestion(true);
        script.answerQuestion(false);
        QTest::keyClick(list->LV1, Qt::Key_H, Qt::AltModifier);
        EXPECT_EQ(script.shown()[0].text,
                  "Apakah anda yakin akan menghapus data berikut:\n\nB\nKelas B\nM <= 10     H: 0\nM <= 20     H: 0\n"
                  "M > 20     H: 0\n0\n0\n\n\nJika yakin HAPUS silakan klik YES\n\n");
        EXPECT_EQ(count("MASTERGOLONGAN"), 3);
    }
    {
        Msg::Script script;
        script.answerQuestion(true);
        script.answerQuestion(true);
        list->CmdHapus->click();
        // The report names the first four cells of the row, while the question showed all seven.
        EXPECT_EQ(script.last().text, "B Kelas B M <= 10     H: 0 M <= 20     H: 0\n\nTelah berhasil dihapus");
    }
    EXPECT_EQ(count("MASTERGOLONGAN"), 2);
    EXPECT_EQ(list->LV1->text(1, 0), "3");

    QTest::keyClick(list->LV1, Qt::Key_K, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(forms.isLoaded("AaGolongan"));
}

TEST_P(MasterForms, CustomerDialogClassLabelAndStoredForms) {
    // The name is given with blanks around it; label, customer row and list have to show it
    // without them.
    addClass("R1", " Rumah Tangga ");
    auto [list, dlg] = newCustomer();
    ASSERT_TRUE(list && dlg);
    EXPECT_EQ(dlg->TxtGolongan->count(), 1);
    EXPECT_EQ(dlg->TxtGolongan->itemText(0), "R1");
    EXPECT_EQ(dlg->TxtGolongan->currentText(), "");
    dlg->TxtKode->setText("A-1 ");
    dlg->TxtNama->setText("Ani");
    {
        Msg::Script script;
        dlg->CmdSimpan->click();
        EXPECT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text, "isi golongan pelanggan ");
    }
    dlg->TxtGolongan->setFocus();
    // Typed in small letters and with a blank, the code still finds the class, and the customer is
    // stored with "R1".
    QTest::keyClicks(dlg->TxtGolongan, "r1 ");
    EXPECT_EQ(dlg->TxtGolonganNama->text(), "Rumah Tangga");
    // A click, because Tab does not stop at this box. The text "abc" has no leading number and is
    // stored as 0.
    QTest::mouseClick(dlg->TxtMeter, Qt::LeftButton);
    QTest::keyClicks(dlg->TxtMeter, "abc");
    {
        Msg::Script script;
        QTest::keyClick(dlg->TxtMeter, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text, "Data pelanggan berhasil disimpan  ");
    }
    settle();
    EXPECT_EQ(cell("MASTERPELANGGAN", "A-1", "Golongan"), "R1");  // the code typed "A-1 " stored without its blank
    EXPECT_EQ(cell("MASTERPELANGGAN", "A-1", "GolonganNama"), "Rumah Tangga");
    EXPECT_EQ(cell("MASTERPELANGGAN", "A-1", "Meter"), "0");
    ASSERT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->LV1->text(0, 5), "R1  (Rumah Tangga)");

    // A class code that no class has: empty label, saved with that code.
    list->CmdTambah->click();
    dlg = dialog<AaPelangganInput>("AaPelangganInput");
    ASSERT_TRUE(dlg);
    dlg->TxtKode->setText("B-2");
    dlg->TxtNama->setText("Budi");
    dlg->TxtGolongan->setEditText("R1");
    // R1 first and then an unknown code: the label of the previous class must not stay behind, or
    // it would be saved with ZZ.
    dlg->TxtGolongan->setEditText("zz");
    EXPECT_EQ(dlg->TxtGolonganNama->text(), "");
    dlg->TxtMeter->setText("150");
    {
        Msg::Script script;
        dlg->CmdSimpan->click();
    }
    EXPECT_EQ(cell("MASTERPELANGGAN", "B-2", "Golongan"), "ZZ");
    EXPECT_EQ(cell("MASTERPELANGGAN", "B-2", "GolonganNama"), "");
    EXPECT_EQ(cell("MASTERPELANGGAN", "B-2", "Meter"), "150");

    // A number that is taken: refused, nothing changes, the dialog stays.
    list->CmdTambah->click();
    dlg = dialog<AaPelangganInput>("AaPelangganInput");
    dlg->TxtKode->setText("b-2");
    dlg->TxtNama->setText("Lain");
    dlg->TxtGolongan->setEditText("R1");
    {
        Msg::Script script;
        dlg->CmdSimpan->click();
        EXPECT_EQ(script.last().text, "Pelanggan dengan kode yang sama sudah ada dalam daftar   ");
    }
    settle();
    EXPECT_TRUE(forms.isLoaded("AaPelangganInput"));
    EXPECT_EQ(cell("MASTERPELANGGAN", "B-2", "Nama"), "Budi");
    EXPECT_EQ(count("MASTERPELANGGAN"), 2);

    // A database that fails: its error, not the duplicate message, and nothing written.
    dlg->TxtKode->setText("C-3");
    // Closes the connection of the forms while db stays open, so the count afterwards can show
    // that nothing was written.
    Db::main().close();
    {
        Msg::Script script;
        dlg->CmdSimpan->click();
        EXPECT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().kind, Msg::Kind::Error);
    }
    settle();
    EXPECT_TRUE(forms.isLoaded("AaPelangganInput"));
    EXPECT_EQ(count("MASTERPELANGGAN"), 2);
}

// The arrow keys choose the tariff class from the empty box of a new customer: Down shows the first
// class, with one class or with two, and the save stores it; in an edited customer Down goes on from
// the stored class.
TEST_P(MasterForms, DownInTheEmptyClassBoxChoosesTheFirstClass) {
    // The first pass has one class, the second two; in both Down must stop at the first, so K-R1
    // and K-R2 are both stored with R1. With a single entry there is nowhere to move on to, which
    // is the case where an empty box could stay empty.
    for (const char* kode : {"R1", "R2"}) {
        SCOPED_TRACE(kode);
        addClass(kode, QString("Kelas ") + kode);
        const auto [list, dlg] = newCustomer();
        ASSERT_TRUE(list && dlg);
        ASSERT_EQ(dlg->TxtGolongan->currentText(), "");
        dlg->TxtKode->setText(QString("K-") + kode);
        dlg->TxtNama->setText("Ani");
        dlg->TxtGolongan->setFocus();
        QTest::keyClick(dlg->TxtGolongan, Qt::Key_Down);
        EXPECT_EQ(dlg->TxtGolongan->currentText(), "R1");
        EXPECT_EQ(dlg->TxtGolonganNama->text(), "Kelas R1");
        Msg::Script script;
        QTest::keyClick(dlg->TxtGolongan, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(script.last().text, "Data pelanggan berhasil disimpan  ");
        settle();
        EXPECT_EQ(cell("MASTERPELANGGAN", QString("K-") + kode, "Golongan"), "R1");
    }
    auto* list = open<AaPelanggan>("AaPelanggan");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->LV1->count(), 2);
    list->LV1->setCurrentRow(list->LV1->text(0, 1) == "K-R1" ? 0 : 1);
    list->CmdRubah->click();
    auto* dlg = dialog<AaPelangganInput>("AaPelangganInput");
    ASSERT_TRUE(dlg);
    ASSERT_EQ(dlg->TxtGolongan->currentText(), "R1");
    dlg->TxtGolongan->setFocus();
    QTest::keyClick(dlg->TxtGolongan, Qt::Key_Down);
    EXPECT_EQ(dlg->TxtGolongan->currentText(), "R2");
    QTest::keyClick(dlg->TxtGolongan, Qt::Key_Up);
    EXPECT_EQ(dlg->TxtGolongan->currentText(), "R1");
}

TEST_P(MasterForms, CustomerTextsLongerThanTheirColumnAreRefusedBeforeTheSave) {
    TariffClass c;
    c.kode = "R1";
    c.nama = "Rumah Tangga";
    ASSERT_EQ(addTariffClass(*db, c), SaveResult::Saved);
    auto* list = open<AaPelanggan>("AaPelanggan");
    ASSERT_TRUE(list);
    list->CmdTambah->click();
    auto* dlg = dialog<AaPelangganInput>("AaPelangganInput");
    ASSERT_TRUE(dlg);
    dlg->TxtKode->setText("A-1");
    dlg->TxtGolongan->setEditText("R1");
    // 300 letters for a column that takes 250. The dialog names the box and moves the focus there,
    // and the save is not tried.
    dlg->TxtNama->setText(QString(300, QLatin1Char('n')));
    {
        Msg::Script script;
        dlg->CmdSimpan->click();
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text, "Nama paling panjang 250 huruf ");
        EXPECT_EQ(dlg->focusWidget(), dlg->TxtNama);
    }
    // The address box is a memo on the screen but a text column in the table.
    dlg->TxtNama->setText("Ani");
    // 251 is the smallest length over the limit, so an error by one in the check would show.
    dlg->TxtAlamat->setPlainText(QString(251, QLatin1Char('a')));
    {
        Msg::Script script;
        QTest::keyClick(dlg->TxtNama, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text, "Alamat paling panjang 250 huruf ");
    }
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"MASTERPELANGGAN\"").toInt(), 0);
    // The notes are a memo column: any length is stored.
    dlg->TxtAlamat->setPlainText("Jl. Mawar");
    dlg->TxtKeterangan->setPlainText(QString(300, QLatin1Char('k')));
    {
        Msg::Script script;
        dlg->CmdSimpan->click();
        EXPECT_EQ(script.last().text, "Data pelanggan berhasil disimpan  ");
    }
    settle();
    EXPECT_EQ(cell("MASTERPELANGGAN", "A-1", "Keterangan").size(), 300);
}

TEST_P(MasterForms, CustomerEditKeepsTheStoredClassNameAndDeleteAsksTwice) {
    TariffClass c;
    c.kode = "R1";
    // The class is now called "Rumah Baru" while the customers are stored with "Rumah Lama"; an
    // edit that leaves the class alone must not bring the new name in.
    c.nama = "Rumah Baru";
    ASSERT_EQ(addTariffClass(*db, c), SaveResult::Saved);
    Customer k;
    k.kode = "10";
    k.nama = "Ani";
    k.alamat = "Jl. A";
    k.telpon = "0812";
    k.golongan = "r1";
    k.golonganNama = "Rumah Lama";
    k.meter = 12.5;
    ASSERT_EQ(addCustomer(*db, k), SaveResult::Saved);
    // Everything but code and name is carried over from the first customer, which is why the
    // question about 9 shows the address and class of 10.
    k.kode = "9";
    k.nama = "Budi";
    ASSERT_EQ(addCustomer(*db, k), SaveResult::Saved);
    operatorWith({"pelanggan", "PelangganB", "PelangganC"});
    // operatorWith() leaves a missing right empty; here it is the text 'False', which has to count
    // as refused too.
    db->exec("UPDATE \"MASTERUSER\" SET \"PelangganA\" = 'False'");

    auto* list = open<AaPelanggan>("AaPelanggan");
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->CmdTambah->isVisible());
    EXPECT_TRUE(list->CmdRefresh->isVisible());
    EXPECT_TRUE(list->CmdRubah->isVisible());
    ASSERT_EQ(list->LV1->count(), 2);
    // Numeric codes are listed by value: as text "10" would come before "9".
    EXPECT_EQ(list->LV1->text(0, 1), "9");
    list->LV1->setCurrentRow(1);
    const QRect r = list->LV1->visualRect(list->LV1->listModel()->index(1, 2));
    QTest::mouseDClick(list->LV1->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    auto* dlg = dialog<AaPelangganInput>("AaPelangganInput");
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->mode(), RecordDialog::Mode::Edit);
    EXPECT_EQ(dlg->TxtKode->text(), "10");
    EXPECT_EQ(dlg->TxtGolongan->currentText(), "R1");
    EXPECT_EQ(dlg->TxtGolonganNama->text(), "Rumah Lama");
    EXPECT_EQ(dlg->TxtMeter->text(), "12.5");
    // Code 9 belongs to the other customer, so the rename is refused; 11 is free, and the same
    // dialog then saves.
    dlg->TxtKode->setText("9");
    {
        Msg::Script script;
        QTest::keyClick(dlg->TxtNama, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(script.last().text, "Pelanggan dengan kode yang sama sudah ada dalam daftar   ");
    }
    dlg->TxtKode->setText("11");
    {
        Msg::Script script;
        QTest::keyClick(dlg->TxtNama, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text, "Data pelanggan berhasil disimpan  ");
    }
    settle();
    // The row of 10 has moved to 11 with its class name unchanged, and the count of 2 shows that
    // none was added.
    EXPECT_EQ(cell("MASTERPELANGGAN", "11", "GolonganNama"), "Rumah Lama");
    EXPECT_EQ(count("MASTERPELANGGAN"), 2);
    EXPECT_EQ(list->LV1->text(0, 1), "9");
    EXPECT_EQ(list->LV1->text(1, 1), "11");

    list->LV1->setCurrentRow(0);
    {
        Msg::Script script;
        script.answerQuestion(true);
        script.answerQuestion(true);
        QTest::keyClick(list->LV1, Qt::Key_H, Qt::ControlModifier);
        ASSERT_EQ(script.shown().size(), 3);
        EXPECT_EQ(script.shown()[0].text,
                  "Apakah anda yakin akan menghapus data berikut:\n\n9\nBudi\nJl. A\n0812\nR1  (Rumah Lama)\n12.5\n\n\n"
                  "Jika yakin HAPUS silakan klik YES\n\n");
        EXPECT_EQ(script.last().text, "9 Budi Jl. A 0812\n\nTelah berhasil dihapus");
    }
    EXPECT_EQ(count("MASTERPELANGGAN"), 1);
    EXPECT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->LV1->text(0, 0), "2");

    // The right withdrawn: the button goes at the next activation, and the key does nothing.
    db->exec("UPDATE \"MASTERUSER\" SET \"PelangganC\" = ''");
    reactivate("AaPelanggan");
    EXPECT_FALSE(list->CmdHapus->isVisible());
    {
        Msg::Script script;
        QTest::keyClick(list->LV1, Qt::Key_H, Qt::ControlModifier);
        // Not even a question or a warning: with the right gone the key is as dead as the hidden
        // button.
        EXPECT_TRUE(script.shown().isEmpty());
    }
}

TEST_P(MasterForms, CustomerSearchFindsUnnamedAndActivationResetsTheBox) {
    // A customer without a name is left out of the normal list, which shows A1 alone, yet the
    // search can find it. The doubled quote is SQL for O'Neil.
    db->exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\", \"Alamat\") VALUES ('X1', '', 'Gang O''Neil')");
    Customer k;
    k.kode = "A1";
    k.nama = "Ani";
    ASSERT_EQ(addCustomer(*db, k), SaveResult::Saved);
    auto* list = open<AaPelanggan>("AaPelanggan");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->LV1->count(), 1);
    list->TxtCari->setFocus();
    QCoreApplication::processEvents();
    // The quote in the keyword must not break the query, and the case of the letters must not
    // matter.
    QTest::keyClicks(list->TxtCari, "o'neil");
    QTest::keyClick(list->TxtCari, Qt::Key_Return);
    ASSERT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->LV1->text(0, 1), "X1");
    reactivate("AaPelanggan");
    EXPECT_EQ(list->TxtCari->text(), "Cari...");
    EXPECT_EQ(list->LV1->text(0, 1), "X1");  // the search result stays
    list->CmdRefresh->click();
    EXPECT_EQ(list->LV1->text(0, 1), "A1");
}

TEST_P(MasterForms, DialogSavesCheckTheRightWhenTheyRun) {
    db->exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\") VALUES ('A', 'Kelas A')");
    db->exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\", \"Golongan\") VALUES ('001', 'Ani', 'A')");
    // Each case opens the dialog with the right granted and takes it away before the save.
    // GolonganA and PelangganA cover adding, GolonganB and PelangganB editing, which run through
    // different save buttons.
    struct Case {
        const char* list;
        const char* dialog;
        const char* window;  // the list's own right
        const char* right;   // the right of the save, taken away while the dialog is open
        bool edit;
    };
    const Case cases[] = {
        {"AaGolongan", "AaGolonganInput", "Golongan", "GolonganA", false},
        {"AaGolongan", "AaGolonganInput", "Golongan", "GolonganB", true},
        {"AaPelanggan", "AaPelangganInput", "Pelanggan", "PelangganA", false},
        {"AaPelanggan", "AaPelangganInput", "Pelanggan", "PelangganB", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        operatorWith({c.window, c.right});
        auto* list = open<ListForm>(c.list);
        ASSERT_TRUE(list);
        list->LV1->setCurrentRow(0);
        (c.edit ? list->CmdRubah : list->CmdTambah)->click();
        auto* dlg = dialog<RecordDialog>(c.dialog);
        ASSERT_TRUE(dlg);
        if (!c.edit) {
            // The boxes are looked up by object name because RecordDialog, the common base, is the
            // type used for both dialogs.
            dlg->findChild<QLineEdit*>("TxtKode")->setText("B");
            dlg->findChild<QLineEdit*>("TxtNama")->setText("Baru");
        } else {
            dlg->findChild<QLineEdit*>("TxtNama")->setText("Diubah");
        }
        db->exec("UPDATE \"MASTERUSER\" SET " + quoteIdentifier(c.right) + " = 'False'");
        {
            Msg::Script script;
            (c.edit ? dlg->CmdSimpanEdit : dlg->CmdSimpan)->click();
            ASSERT_EQ(script.shown().size(), 1);
            EXPECT_EQ(script.last().text, "Operator yang sedang login tidak berwenang menjalankan perintah ini     ");
        }
        const QString table = QString(c.list) == "AaGolongan" ? "MASTERGOLONGAN" : "MASTERPELANGGAN";
        EXPECT_EQ(count(table), 1);
        // The count of 1 rules out an added row but not a changed one, so the names typed are
        // searched for as well.
        EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM " + quotedTable(table) + " WHERE \"Nama\" IN ('Baru', 'Diubah')").toInt(), 0);
        // The refused dialog is still open, so it is taken down before its list; the next case
        // then starts with fresh windows and the rights read anew.
        forms.unload(c.dialog);
        forms.unload(c.list);
        settle();
    }
}

// Customers a file of an earlier version holds as "0031 " and " 0032", billed under "0031" and "0032":
// the customer dialog refuses a new "0031" and "0032", naming the stored codes, and adds "0033"; each
// stored customer keeps its balance, points and bills, on both engines.
TEST_P(MasterForms, ANewCustomerCodeThatFindsOneStoredWithBlanksIsRefusedNamingIt) {
    tk::test::seedBlankCodedMasters(*db);
    addClass("R1", "Rumah");
    // The second line repeats the stored code exactly, blanks included: it is not the code that
    // was typed.
    const QString refusal = "Pelanggan dengan kode yang sama sudah ada dalam daftar   \nKode yang sudah ada: ";
    const struct {
        QString typed, told;  // told: empty when saved
    } adds[] = {{"0031", refusal + "0031 "}, {"0032", refusal + " 0032"}, {"0033", ""}};
    for (const auto& a : adds) {
        auto [list, dlg] = newCustomer();
        ASSERT_TRUE(list && dlg);
        dlg->TxtKode->setText(a.typed);
        dlg->TxtNama->setText("Baru");
        dlg->TxtGolongan->setEditText("R1");
        Msg::Script script;
        dlg->CmdSimpan->click();
        settle();
        EXPECT_EQ(script.last().text, a.told.isEmpty() ? "Data pelanggan berhasil disimpan  " : a.told);
        // Loaded exactly when refused: a saved dialog closes itself, a refused one stays and has
        // to be closed here, or the next pass would find it.
        ASSERT_EQ(forms.isLoaded("AaPelangganInput"), !a.told.isEmpty());
        if (!a.told.isEmpty())
            dlg->close();
        settle();
    }
    EXPECT_EQ(cell("MASTERPELANGGAN", "0033", "Golongan"), "R1");
    // The stored codes are given with their blanks, while the bills hold the code without them, so
    // finding one bill for each shows that unpaidBills() matches over the blanks. The bill keys
    // are "T0031" and "T0032".
    for (const char* kode : {"0031 ", " 0032"}) {
        const QVector<billing::Bill> bills = billing::unpaidBills(*db, kode);
        ASSERT_EQ(bills.size(), 1) << kode;
        EXPECT_EQ(bills[0].kode, "T" + QString(kode).trimmed());
    }
    tk::test::expectBlankCodedMastersKept(*db);
}
