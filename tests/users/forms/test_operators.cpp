// The operator dialog and the password window, driven through their controls on both engines.
#include "core/scramble.h"
#include "db/catalogue.h"
#include "db/schema.h"
#include "support/maindb.h"
#include "support/operatorseed.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "users/login.h"
#include "users/forms/operatorforms.h"
#include "users/operators.h"
#include "users/passwords.h"
#include "users/rights.h"
#include "users/forms/userforms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace tk;

namespace {

const QString kFirstOperator =
    "Anda harus mencentang Pengaturan untuk membuat usernama baru. Username yang anda buat pertama kali adalah "
    "username utama yang berwenang penuh terhadap akses program ini.";
const QString kSaved = "     Data operator berhasil disimpan        ";
const QString kTaken = "Nama operator yang sama sudah ada dalam daftar, coba dengan nama yang lain     ";

class Operators : public test::MainDbTest {
protected:
    void SetUp() override {
        MainDbTest::SetUp();
        LoginThrottle::forgetAll();
        registerUserForms();
    }
    void TearDown() override {
        FormRegistry::instance().unloadAll();
        QCoreApplication::processEvents();
        OperatorAktif.clear();
        MainDbTest::TearDown();
    }
    std::optional<Row> row(const QString& name) { return operatorRow(*db, name); }
    int count() { return operatorCount(*db); }
    // Fills a fresh dialog in add mode and presses "Simpan".
    void add(FrmOperator& dlg, const QString& name, const QString& password, const QStringList& boxes) {
        dlg.setAddMode();
        dlg.TxtNama->setText(name);
        dlg.TxtPassword1->setText(password);
        dlg.TxtPassword2->setText(password);
        for (const QString& b : boxes)
            dlg.box(b)->setChecked(true);
        dlg.CmdSimpan->click();
    }
    void seed(const QString& name, const QString& password, const QStringList& rights = {"pengaturan"}) {
        ASSERT_EQ(test::seedOperator(*db, name, password, rights), OperatorSave::Saved) << name.toStdString();
    }
};
TK_BOTH_ENGINES(Operators);

}  // namespace

TEST(OperatorFlags, TableOrderGroupsAndBoxes) {
    const auto& flags = rightFlags();
    ASSERT_EQ(flags.size(), 129);
    EXPECT_STREQ(flags.first().column, "Golongan");
    EXPECT_STREQ(flags.at(58).column, "StokOpnameC");  // the first group: 59 flags
    EXPECT_STREQ(flags.at(59).column, "laporan");
    EXPECT_STREQ(flags.at(98).column, "laporan39");
    EXPECT_STREQ(flags.at(107).column, "pengaturan");
    EXPECT_STREQ(flags.at(108).column, "TagihanC");  // the rights that windows read, each with its box
    EXPECT_STREQ(flags.at(119).column, "Katalog");
    EXPECT_STREQ(flags.last().column, "Laporan48");  // the report menu's entries 40 to 48
    int boxes = 0;
    for (const RightFlag& f : flags)
        boxes += f.box[0] != '\0';
    EXPECT_EQ(boxes, 121);
    FrmOperator dlg;
    EXPECT_EQ(dlg.findChildren<QCheckBox*>().size(), 121);  // one box for each flag that has one
    EXPECT_EQ(dlg.Password->text(), "Rubah Password");
    EXPECT_EQ(dlg.Pengaturan->text(), "Jendela Pengaturan");
}

// The dialog fits a 1366 x 768 screen with its frame and title bar; the data part and the fifteen
// rights below it stand where they always stood, and the frame "Wewenang" to their right holds every
// other right, each box with its own caption.
TEST(OperatorDialog, FitsTheScreenWithTheOtherRightsInTheFrameBesideTheDataPart) {
    FrmOperator dlg;
    EXPECT_LE(dlg.width(), 1280 - 16);  // a 1280-pixel screen, with the window frame
    EXPECT_LE(dlg.height(), 768 - 48);
    EXPECT_EQ(dlg.height(), twips(5790));
    EXPECT_EQ(dlg.Frame2->geometry(), QRect(twips(120), twips(60), twips(5340), twips(1560)));
    EXPECT_EQ(dlg.CmdSimpan->pos(), QPoint(twips(240), twips(5160)));
    EXPECT_EQ(dlg.CmdKeluar->pos(), QPoint(twips(4080), twips(5160)));
    EXPECT_EQ(dlg.Pengaturan->geometry(), QRect(twips(2880), twips(3780), twips(2400), twips(285)));
    EXPECT_EQ(dlg.Frame1->title(), "Wewenang");
    EXPECT_TRUE(dlg.rect().contains(dlg.Frame1->geometry()));
    EXPECT_GE(dlg.Frame1->x(), dlg.Frame2->geometry().right());
    int below = 0;
    for (const RightFlag& f : rightFlags()) {
        if (f.box[0] == '\0')
            continue;
        QCheckBox* b = dlg.box(f.box);
        ASSERT_NE(b, nullptr) << f.box;
        EXPECT_EQ(b->objectName(), f.box);
        EXPECT_EQ(b->text(), QString::fromUtf8(f.caption)) << f.box;
        if (dlg.Frame1->isAncestorOf(b)) {
            EXPECT_GE(b->width(), b->sizeHint().width()) << f.box;  // the whole caption shows
            continue;
        }
        ++below;
        EXPECT_TRUE(dlg.rect().contains(QRect(b->mapTo(&dlg, QPoint(0, 0)), b->size()))) << f.box;
        EXPECT_LT(b->geometry().right(), dlg.Frame1->x()) << f.box;
    }
    EXPECT_EQ(below, 15);

    // Tab goes from box to box through the frame, and each box it reaches scrolls into sight; so does
    // the last one when Shift+Tab comes back to it from "Simpan".
    dlg.show();
    QCoreApplication::processEvents();
    dlg.Pengaturan->setFocus();
    for (int i = 0; i < 121 - 15; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* b = qobject_cast<QCheckBox*>(QApplication::focusWidget());
        ASSERT_NE(b, nullptr) << i;
        ASSERT_TRUE(dlg.Frame1->isAncestorOf(b)) << i;
        EXPECT_FALSE(b->visibleRegion().isEmpty()) << b->objectName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dlg.CmdSimpan);
    dlg.rightsArea->ensureWidgetVisible(dlg.box("Suplier"));
    QTest::keyClick(dlg.CmdSimpan, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), dlg.box("Laporan48"));
    EXPECT_FALSE(dlg.box("Laporan39")->visibleRegion().isEmpty());
}

// On a 1024 x 768 screen the dialog with its window frame stands inside the screen: the frame
// "Wewenang" and its scroll bars inside the dialog, and every right, the last report's too, scrolls
// whole into sight when it takes the focus.
TEST(OperatorDialog, StandsInsideA1024PixelScreenAndScrollsToEveryRight) {
    FrmOperator dlg;
    const int wide = dlg.width();
    ASSERT_GT(wide, 1024 - 16);  // all the columns side by side need more than the screen
    dlg.fitScreen(1024);
    EXPECT_LE(dlg.width(), 1024 - 16);
    EXPECT_EQ(dlg.height(), twips(5790));
    EXPECT_TRUE(dlg.rect().contains(dlg.Frame1->geometry()));
    EXPECT_TRUE(dlg.Frame1->rect().contains(dlg.rightsArea->geometry()));
    dlg.show();
    dlg.fitScreen(1024);  // as on a 1024-pixel screen, whatever screen the test runs on
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    ASSERT_TRUE(dlg.rightsArea->horizontalScrollBar()->isVisible());
    const QWidget* viewport = dlg.rightsArea->viewport();
    for (const char* name : {"Laporan48", "Laporan1", "Suplier", "Laporan39"}) {
        QCheckBox* b = dlg.box(name);
        ASSERT_NE(b, nullptr) << name;
        b->setFocus();
        QCoreApplication::processEvents();
        const QRect shown(b->mapTo(viewport, QPoint(0, 0)), b->size());
        EXPECT_TRUE(viewport->rect().contains(shown)) << name;
    }
    // On a wide screen the dialog keeps its whole width, every column in sight.
    dlg.fitScreen(1920);
    EXPECT_EQ(dlg.width(), wide);
    EXPECT_FALSE(dlg.rightsArea->horizontalScrollBar()->isVisible());
}

TEST_P(Operators, FirstOperatorMustHoldTheSettingsRight) {
    FrmOperator dlg;
    Msg::Script script;
    dlg.setAddMode();
    EXPECT_TRUE(dlg.CmdSimpan->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.CmdSimpanEdit->isVisibleTo(&dlg));

    dlg.CmdSimpan->click();  // the first-operator rule comes before the name check
    EXPECT_EQ(script.last().text, kFirstOperator);
    EXPECT_TRUE(dlg.Pengaturan->isChecked());
    dlg.Pengaturan->setChecked(false);

    // Check messages with their own blanks; nothing is written.
    dlg.Pengaturan->setChecked(true);
    dlg.CmdSimpan->click();
    EXPECT_EQ(script.last().text, "        Isikan nama operator      ");
    dlg.TxtNama->setText("Admin");
    dlg.TxtPassword1->setText("Kunci");
    dlg.TxtPassword2->setText("kunci");
    dlg.CmdSimpan->click();
    EXPECT_EQ(script.last().text, "    Password harus diketik 2 kali yang sama      ");
    EXPECT_EQ(count(), 0);

    // Unticked again: the message ticks it, and the second press saves.
    dlg.Pengaturan->setChecked(false);
    dlg.TxtPassword2->setText("Kunci");
    dlg.GolonganA->setChecked(true);
    dlg.box("Laporan7")->setChecked(true);
    dlg.CmdSimpan->click();
    EXPECT_EQ(script.last().text, kFirstOperator);
    EXPECT_EQ(count(), 0);
    int saved = 0;
    QObject::connect(&dlg, &FrmOperator::saved, [&] { ++saved; });
    dlg.CmdSimpan->click();
    EXPECT_EQ(script.last().text, kSaved);
    EXPECT_EQ(script.last().icon, Msg::Icon::Information);
    EXPECT_EQ(saved, 1);

    const auto r = row("Admin");
    ASSERT_TRUE(r);
    const QString stored = r->text("Password");
    EXPECT_TRUE(isPasswordHash(stored));  // never the typed text nor its scramble
    EXPECT_TRUE(passwordMatches(stored, "Kunci"));
    for (const RightFlag& f : rightFlags()) {
        const QString column = f.column;
        const bool on = column == "pengaturan" || column == "GolonganA" || column == "laporan7";
        EXPECT_EQ(r->text(column), on ? "True" : "False") << f.column;
    }
    EXPECT_TRUE(Rights::load(*db, "Admin").granted("pengaturan"));
    EXPECT_TRUE(CekNamaDanPassword(*db, "admin", "Kunci").ok);

    // A session without an operator of its own holds no right once an operator exists; the settings
    // page carries the first run on as the operator just saved.
    EXPECT_FALSE(continueFirstRunAs(*db, "Nobody"));
    EXPECT_EQ(OperatorAktif, "");
    FrmOperator refused;
    add(refused, "Kasir", "", {});
    EXPECT_EQ(script.last().text, "Operator yang sedang login tidak berwenang menjalankan perintah ini     ");
    EXPECT_EQ(count(), 1);

    // With an operator in the table the rule no longer applies; blanks-only names and empty passwords pass.
    OperatorAktif = "Admin";
    FrmOperator second;
    add(second, "   ", "", {"Kalkulator"});
    EXPECT_EQ(script.last().text, kSaved);
    ASSERT_TRUE(row("   "));
    EXPECT_EQ(row("   ")->text("Nama"), "   ");
    EXPECT_TRUE(CekNamaDanPassword(*db, "   ", "").ok);
}

TEST_P(Operators, ATakenNameIsRefusedInAnyLetterCase) {
    seed("Budi", "satu");
    OperatorAktif = "Budi";
    FrmOperator dlg;
    Msg::Script script;
    add(dlg, "BUDI", "dua", {"Tagihan"});
    EXPECT_EQ(script.last().text, kTaken);
    EXPECT_EQ(script.last().icon, Msg::Icon::Critical);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(row("Budi")->text("Tagihan"), "False");
    EXPECT_TRUE(passwordMatches(row("Budi")->text("Password"), "satu"));
    EXPECT_EQ(dlg.TxtNama->text(), "BUDI");  // the dialog keeps what was typed
}

TEST_P(Operators, ANameLongerThanItsColumnIsRefusedBeforeTheSave) {
    seed("Budi", "satu");
    OperatorAktif = "Budi";
    FrmOperator dlg;
    Msg::Script script;
    add(dlg, QString(300, QLatin1Char('n')), "dua", {"Tagihan"});
    EXPECT_EQ(script.last().text, "Nama paling panjang 250 huruf ");
    EXPECT_EQ(count(), 1);
}

TEST_P(Operators, EditKeepsThePasswordWhenLeftEmptyAndRenamesInOneSave) {
    seed("Budi", "satu", {"pengaturan", "pelanggan"});
    seed("Sari", "dua", {"pengaturan", "kalkulator"});
    OperatorAktif = "Sari";
    // Flags in the other forms this system reads as granted or not: "true", "-1", "True", NULL.
    db->exec("UPDATE \"MASTERUSER\" SET \"laporan12\" = 'true', \"dokterB\" = '-1', \"pembelianE\" = 'True', "
             "\"inputmeter\" = NULL WHERE \"Nama\" = 'Budi'");

    FrmOperator dlg;
    Msg::Script script;
    dlg.setEditMode("Budi", row("Budi"));
    EXPECT_FALSE(dlg.CmdSimpan->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.CmdSimpanEdit->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.TxtNama->text(), "Budi");
    EXPECT_EQ(dlg.TxtPassword1->text(), "");  // a stored password is never shown
    EXPECT_TRUE(dlg.Pengaturan->isChecked());
    EXPECT_TRUE(dlg.Pelanggan->isChecked());
    EXPECT_TRUE(dlg.box("Laporan12")->isChecked());
    EXPECT_TRUE(dlg.box("DokterB")->isChecked());
    EXPECT_FALSE(dlg.inputmeter->isChecked());
    EXPECT_FALSE(dlg.box("PoinHadiah")->isChecked());

    // Renaming onto another operator's name, in other letter case: refused, both rows as they were.
    dlg.TxtNama->setText("sari");
    dlg.CmdSimpanEdit->click();
    EXPECT_EQ(script.last().text, kTaken);
    EXPECT_TRUE(row("Budi"));
    EXPECT_EQ(row("Sari")->text("Nama"), "Sari");
    EXPECT_EQ(row("Sari")->text("Pelanggan"), "False");

    // Empty name and differing passwords, with the edit save's own blanks.
    dlg.TxtNama->clear();
    dlg.CmdSimpanEdit->click();
    EXPECT_EQ(script.last().text, "    Isikan nama operator   ");
    dlg.TxtNama->setText("Budi Santoso");
    dlg.TxtPassword1->setText("x");
    dlg.CmdSimpanEdit->click();
    EXPECT_EQ(script.last().text, "   Password harus diketik 2 kali yang sama      ");

    // A free name, password boxes left empty: renamed, password and (hidden) rights kept, the eight
    // flags without a box "False".
    dlg.TxtPassword1->clear();
    dlg.CmdSimpanEdit->click();
    EXPECT_EQ(script.last().text, kSaved);
    EXPECT_FALSE(row("Budi"));
    const auto r = row("Budi Santoso");
    ASSERT_TRUE(r);
    EXPECT_TRUE(CekNamaDanPassword(*db, "Budi Santoso", "satu").ok);
    EXPECT_EQ(r->text("laporan12"), "True");
    EXPECT_EQ(r->text("dokterB"), "True");
    EXPECT_EQ(r->text("pembelianE"), "False");
    EXPECT_EQ(r->text("inputmeter"), "False");
    EXPECT_EQ(count(), 2);

    // A new password in both boxes replaces the old one; a letter-case rename of oneself is allowed.
    FrmOperator again;
    again.setEditMode("Budi Santoso", row("Budi Santoso"));
    again.TxtNama->setText("BUDI SANTOSO");
    again.TxtPassword1->setText("tiga");
    again.TxtPassword2->setText("tiga");
    again.CmdSimpanEdit->click();
    EXPECT_EQ(script.last().text, kSaved);
    EXPECT_TRUE(CekNamaDanPassword(*db, "BUDI SANTOSO", "tiga").ok);
    EXPECT_FALSE(CekNamaDanPassword(*db, "BUDI SANTOSO", "satu").ok);

    // The row being edited was deleted meanwhile: a clear message, nothing added.
    FrmOperator gone;
    gone.setEditMode("Tamu", std::nullopt);
    gone.TxtNama->setText("Tamu");
    gone.CmdSimpanEdit->click();
    EXPECT_EQ(script.last().text, "Data operator yang diedit sudah tidak ada dalam daftar     ");
    EXPECT_EQ(count(), 2);
}

TEST_P(Operators, DeletionRefusesTheLastAndTheLoggedInOperator) {
    seed("Budi", "");
    EXPECT_EQ(deleteOperator(*db, "Budi", ""), OperatorDelete::LastOperator);
    seed("O'Neil", "");
    EXPECT_EQ(deleteOperator(*db, "budi", "Budi"), OperatorDelete::LoggedIn);
    EXPECT_EQ(deleteOperator(*db, "Tamu", "Budi"), OperatorDelete::NotFound);
    EXPECT_EQ(deleteOperator(*db, "O'Neil", "Budi"), OperatorDelete::Deleted);
    EXPECT_EQ(count(), 1);
}

TEST_P(Operators, PasswordWindowChecksTheOldPasswordAndTheNewOneTwice) {
    seed("Budi", "satu", {"pengaturan", "psw"});
    seed("Sari", "dua", {});
    db->exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Password\") VALUES ('Lama', ?)", {AcakPassword("kunci")});
    db->exec("INSERT INTO \"MASTERUSER\" (\"Nama\") VALUES ('Kosong')");
    OperatorAktif = "Budi";
    Msg::Script script;
    auto* form = qobject_cast<FrmPassword*>(FormRegistry::instance().focus("FrmPassword"));
    ASSERT_NE(form, nullptr);
    form->Form_Activate();
    EXPECT_EQ(form->TxtNama->currentText(), "Budi");
    EXPECT_EQ(form->TxtNama->count(), 4);
    EXPECT_EQ(form->TxtPasswordLama->echoMode(), QLineEdit::Password);

    auto attempt = [&](const QString& name, const QString& old, const QString& n1, const QString& n2) {
        script.clear();
        form->TxtNama->setEditText(name);
        form->TxtPasswordLama->setText(old);
        form->TxtPasswordBaru1->setText(n1);
        form->TxtPasswordBaru2->setText(n2);
        form->CmdRubah->click();
        return script.last();
    };
    const QString wrong = " Password Lama Salah !!!          ";
    const QString twice = "     Password baru harus diketik dua kali yang sama      ";
    const QString failed = "Eksekusi tidak dapat dijalankan..";
    const struct {
        const char* name;
        const char* old;
        const char* new1;
        const char* new2;
        QString message;
    } refused[] = {
        {"Budi", "salah", "baru", "lain", wrong},  // the old password is tested first
        {"BUDI", "satu", "baru", "baru", wrong},   // the name must be typed as stored
        {"Budi", "satu", "baru", "Baru", twice},
        {"Budi", "satu", "baru", "baru ", twice},
        {"Tamu", "", "", "", failed},
        {"", "", "", "", failed},
        {"Kosong", "", "", "", failed},  // a row without a password
    };
    for (const auto& c : refused) {
        const Msg::Shown shown = attempt(c.name, c.old, c.new1, c.new2);
        EXPECT_EQ(shown.text, c.message) << c.name << "/" << c.old;
        EXPECT_TRUE(CekNamaDanPassword(*db, "Budi", "satu").ok);
    }
    EXPECT_EQ(script.last().title, "");
    attempt("Budi", "salah", "", "");
    EXPECT_EQ(script.last().title, "GAGAL");
    EXPECT_EQ(script.last().icon, Msg::Icon::Warning);
    EXPECT_EQ(form->TxtPasswordLama->text(), "salah");  // no box is emptied

    // That was the third wrong old password in a row: the next press is not taken until the wait is
    // over, and says how long it lasts.
    script.clear();
    form->CmdRubah->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, "Password salah beberapa kali berturut-turut.\nTunggu 1 detik, lalu coba lagi.");
    EXPECT_TRUE(form->CmdRubah->isEnabled());
    QTest::qWait(int(LoginThrottle::delayAfter(3)) + 200);

    // Another operator with that operator's password; any printable text, and long.
    const QString longPassword = QString("é'\"; DROP `x` ~ ").repeated(6);
    EXPECT_EQ(attempt("Sari", "dua", longPassword, longPassword).text, "  Password berhasil dirubah          ");
    EXPECT_EQ(script.last().icon, Msg::Icon::Information);
    EXPECT_TRUE(form->TxtPasswordLama->text().isEmpty());
    EXPECT_TRUE(form->TxtPasswordBaru1->text().isEmpty());
    EXPECT_TRUE(form->TxtPasswordBaru2->text().isEmpty());
    EXPECT_TRUE(isPasswordHash(row("Sari")->text("Password")));
    EXPECT_TRUE(CekNamaDanPassword(*db, "Sari", longPassword).ok);
    EXPECT_TRUE(CekNamaDanPassword(*db, "Budi", "satu").ok);

    // A row whose password is still in the scrambled form: its old password is read back, the new one stored as a hash. Both new boxes
    // empty are accepted.
    EXPECT_EQ(attempt("Lama", "kunci", "", "").text, "  Password berhasil dirubah          ");
    EXPECT_TRUE(isPasswordHash(row("Lama")->text("Password")));
    EXPECT_TRUE(CekNamaDanPassword(*db, "Lama", "").ok);

    // Activation refills the list and shows the logged-in operator again, password boxes untouched.
    form->TxtPasswordLama->setText("ketikan");
    form->TxtNama->setEditText("Sari");
    db->exec("DELETE FROM \"MASTERUSER\" WHERE \"Nama\" = 'Kosong'");
    form->Form_Activate();
    EXPECT_EQ(form->TxtNama->currentText(), "Budi");
    EXPECT_EQ(form->TxtNama->count(), 3);
    EXPECT_EQ(form->TxtPasswordLama->text(), "ketikan");

    // The right is read again at every press: without it nothing is changed.
    OperatorAktif = "Sari";
    EXPECT_EQ(attempt("Sari", longPassword, "x", "x").text,
              "Operator yang sedang login tidak berwenang menjalankan perintah ini     ");
    EXPECT_TRUE(CekNamaDanPassword(*db, "Sari", longPassword).ok);
    OperatorAktif = "Budi";

    // "Keluar" unloads it: the next opening is empty again.
    form->CmdKeluar->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(FormRegistry::instance().isLoaded("FrmPassword"));
    form = qobject_cast<FrmPassword*>(FormRegistry::instance().focus("FrmPassword"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->TxtPasswordLama->text().isEmpty());
}

TEST_P(Operators, AnEditCannotTakeTheSettingsRightFromItsLastHolder) {
    seed("Budi", "satu", {"pengaturan", "pelanggan"});
    seed("Sari", "dua", {"kalkulator"});
    const OperatorInput withoutSettings{"Budi", std::nullopt, {"pelanggan"}};
    EXPECT_EQ(saveOperator(*db, QString("Budi"), withoutSettings), OperatorSave::LastAdministrator);
    EXPECT_EQ(row("Budi")->text("pengaturan"), "True");
    EXPECT_EQ(row("Budi")->text("pelanggan"), "True");

    // Once another operator holds it, the right can be taken away.
    EXPECT_EQ(saveOperator(*db, QString("Sari"), {"Sari", std::nullopt, {"pengaturan"}}), OperatorSave::Saved);
    EXPECT_EQ(saveOperator(*db, QString("Budi"), withoutSettings), OperatorSave::Saved);
    EXPECT_EQ(row("Budi")->text("pengaturan"), "False");
    EXPECT_TRUE(passwordMatches(row("Budi")->text("Password"), "satu"));
}

TEST_P(Operators, PasswordWindowKeepsKeluarNearTheBottomRightCorner) {
    auto* form = qobject_cast<FrmPassword*>(FormRegistry::instance().focus("FrmPassword"));
    ASSERT_NE(form, nullptr);
    form->resize(900, 640);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->CmdKeluar->pos(), QPoint(900 - twips(1600), 640 - twips(1000)));
}

// The name box shows the logged-in operator among every operator's name, and Down gives the name after
// that one.
TEST_P(Operators, DownInThePasswordWindowsNameBoxGivesTheNextOperator) {
    for (const char* name : {"Adi", "Budi", "Cici"})
        seed(name, "rahasia");
    OperatorAktif = "Budi";
    auto* form = qobject_cast<FrmPassword*>(FormRegistry::instance().focus("FrmPassword"));
    ASSERT_NE(form, nullptr);
    form->Form_Activate();
    ASSERT_EQ(form->TxtNama->currentText(), "Budi");
    form->TxtNama->setFocus();
    QTest::keyClick(form->TxtNama, Qt::Key_Down);
    EXPECT_EQ(form->TxtNama->currentText(), "Cici");
}

TEST_P(Operators, RightsOfTheGoodsGiftPointAndBillWindowsAreSavedAndLoaded) {
    seed("Admin", "a");
    OperatorAktif = "Admin";
    Msg::Script script;
    FrmOperator dlg;
    add(dlg, "Kasir", "k", {"TagihanC", "Katalog", "BarangB", "PoinHadiahA", "PoinTransaksi"});
    EXPECT_EQ(script.last().text, kSaved);
    const auto r = row("Kasir");
    ASSERT_TRUE(r);
    for (const char* held : {"TagihanC", "Katalog", "BarangB", "PoinHadiahA", "PoinTransaksi"})
        EXPECT_EQ(r->text(held), "True") << held;
    for (const char* refused : {"barang", "BarangA", "BarangC", "PoinHadiah", "PoinHadiahB", "PoinHadiahC", "PoinKonversi"})
        EXPECT_EQ(r->text(refused), "False") << refused;
    const Rights rights = Rights::load(*db, "Kasir");
    EXPECT_TRUE(rights.granted("TagihanC"));
    EXPECT_FALSE(rights.granted("BarangA"));  // a column now: the settings right no longer decides

    FrmOperator edit;
    edit.setEditMode("Kasir", row("Kasir"));
    EXPECT_TRUE(edit.box("Katalog")->isChecked());
    EXPECT_TRUE(edit.box("TagihanC")->isChecked());
    EXPECT_FALSE(edit.box("BarangA")->isChecked());
    EXPECT_FALSE(edit.box("PoinKonversi")->isChecked());
}

// Every right is within the user's reach: scrolled to, the box shows inside the dialog, nothing covers
// the spot the user clicks, the click ticks or clears it, the save stores it and an edit loads it back.
// Two patterns (every other right, then the rest) give each right both states.
TEST_P(Operators, EveryRightCanBeTickedByTheUserSavedAndLoadedBack) {
    seed("Admin", "a");
    OperatorAktif = "Admin";
    Msg::Script script;
    QVector<const RightFlag*> boxed;
    for (const RightFlag& f : rightFlags())
        if (f.box[0] != '\0')
            boxed << &f;
    ASSERT_EQ(boxed.size(), 121);

    // Clicks every box whose turn it is, as the user would: scrolled into sight, then clicked.
    const auto clickBoxes = [&](FrmOperator& dlg, int turn) {
        dlg.show();
        QCoreApplication::processEvents();
        for (int i = turn; i < boxed.size(); i += 2) {
            SCOPED_TRACE(boxed[i]->box);
            QCheckBox* b = dlg.box(boxed[i]->box);
            ASSERT_NE(b, nullptr);
            if (dlg.Frame1->isAncestorOf(b))
                dlg.rightsArea->ensureWidgetVisible(b);
            QCoreApplication::processEvents();
            const QRect shown = b->visibleRegion().boundingRect();
            ASSERT_FALSE(shown.isEmpty());
            const QPoint spot(shown.left() + 6, shown.center().y());
            const QPoint inDialog = b->mapTo(&dlg, spot);
            EXPECT_TRUE(dlg.rect().contains(inDialog));
            EXPECT_EQ(dlg.childAt(inDialog), b);
            const bool was = b->isChecked();
            QTest::mouseClick(b, Qt::LeftButton, {}, spot);
            EXPECT_NE(b->isChecked(), was);
        }
    };
    const auto expectStored = [&](const QString& name, int turn) {
        const auto r = row(name);
        ASSERT_TRUE(r);
        for (int i = 0; i < boxed.size(); ++i)
            EXPECT_EQ(r->text(boxed[i]->column), i % 2 == turn ? "True" : "False") << boxed[i]->column;
        FrmOperator edit;
        edit.setEditMode(name, r);
        for (int i = 0; i < boxed.size(); ++i)
            EXPECT_EQ(edit.box(boxed[i]->box)->isChecked(), i % 2 == turn) << boxed[i]->box;
    };

    FrmOperator dlg;
    dlg.setAddMode();
    dlg.TxtNama->setText("Kasir");
    clickBoxes(dlg, 0);
    dlg.CmdSimpan->click();
    EXPECT_EQ(script.last().text, kSaved);
    expectStored("Kasir", 0);

    // In an edit the user clears the first pattern and ticks the other one.
    FrmOperator edit;
    edit.setEditMode("Kasir", row("Kasir"));
    clickBoxes(edit, 0);
    clickBoxes(edit, 1);
    edit.CmdSimpanEdit->click();
    EXPECT_EQ(script.last().text, kSaved);
    expectStored("Kasir", 1);
}

TEST_P(Operators, NewRightColumnsGoToTheSettingsHoldersOfAnOlderDatabase) {
    // An older database: MASTERUSER without the rights that windows read.
    for (const QString& c : rightsOfSettingsHolders())
        db->exec("ALTER TABLE \"MASTERUSER\" DROP COLUMN " + quoteIdentifier(c));
    db->exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"pengaturan\") VALUES ('Admin', 'True'), ('Lama', '-1'), "
             "('Kasir', 'False'), ('Tamu', NULL)");
    EXPECT_TRUE(Rights::load(*db, "Admin").granted("BarangA"));  // missing column: the settings holders'
    EXPECT_FALSE(Rights::load(*db, "Kasir").granted("BarangA"));

    ensureSchema(*db);
    for (const QString& c : rightsOfSettingsHolders()) {
        SCOPED_TRACE(c.toStdString());
        EXPECT_EQ(row("Admin")->text(c), "True");
        EXPECT_EQ(row("Lama")->text(c), "True");
        EXPECT_EQ(row("Kasir")->text(c), "");
        EXPECT_TRUE(Rights::load(*db, "Admin").granted(c));
        EXPECT_FALSE(Rights::load(*db, "Kasir").granted(c));
        EXPECT_FALSE(Rights::load(*db, "Tamu").granted(c));
    }
    // Only when the column is first added: a right taken away later stays away.
    db->exec("UPDATE \"MASTERUSER\" SET \"Katalog\" = 'False' WHERE \"Nama\" = 'Admin'");
    ensureSchema(*db);
    EXPECT_EQ(row("Admin")->text("Katalog"), "False");
}
