// The settings window with its pages and the point conversion window, driven through their controls
// on both engines.
#include "app/forms/settingsforms.h"
#include "app/forms/frmutama.h"
#include "app/forms/shellforms.h"
#include "app/startup.h"
#include "db/pengaturan.h"
#include "io/secretstore.h"
#include "io/settingsstore.h"
#include "support/fulldisk.h"
#include "support/maindb.h"
#include "support/operatorseed.h"
#include "ui/childform.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/ribbon.h"
#include "ui/twips.h"
#include "users/forms/operatorforms.h"
#include "users/operators.h"
#include "users/passwords.h"
#include "users/rights.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace tk;

namespace {

// The tests compare these texts in full, so the blanks at the end count and a new wording in the
// window has to be repeated here.
const QString kHeaderSaved = "Pengaturan Header, Footer struk nota berhasil disimpan ke database pusat    ";
const QString kTitleSaved = "Pengaturan Title bar berhasil disimpan ke database pusat    ";
const QString kShortTitle = "Jika kurang dari 5 karakter maka yg ditampilkann adalah title bar default";
const QString kFailed = "Eksekusi tidak dapat dijalankan..";

FormRegistry& reg() { return FormRegistry::instance(); }

// Opens the real windows on a database of the engine under test, with program folder and settings
// store in a temporary directory and the keyring off. OperatorAktif and BatalkanTutupUtama are
// globals shared by the whole test program, so TearDown resets them.
class SettingsForms : public test::MainDbTest {
protected:
    void SetUp() override {
        // The folder and the settings root are redirected first, so that the steps after them, and
        // the windows later, find this test's empty store and not the one of the machine.
        setProgramFolder(dir.path());
        SettingsStore::setRoot(dir.filePath("config"));
        setKeyringEnabled(false);
        AturVariabelAplikasi();
        MainDbTest::SetUp();
        registerShellForms();
        // Empty handlers take the place of restarting and ending the program, so a window that
        // asks for either leaves the test process running.
        setRestartHandler([] {});
        setEndHandler([] {});
    }
    void TearDown() override {
        BatalkanTutupUtama = 0;
        // The windows are unloaded and their pending events run before the base class, which set
        // up the database, is torn down; a window outliving that could still reach for it.
        reg().unloadAll();
        QCoreApplication::processEvents();
        OperatorAktif.clear();
        setProgramFolder(QString());
        MainDbTest::TearDown();
    }
    // Calls Form_Activate directly, so the tests do not wait for the window system to activate the
    // window. Gives null when the registry has no such window, which callers check before use.
    FrmPengaturan* open() {
        auto* form = qobject_cast<FrmPengaturan*>(reg().focus("FrmPengaturan"));
        if (form)
            form->Form_Activate();
        return form;
    }
    // ASSERT_EQ leaves this helper only: after a failed seed the test is marked failed but goes
    // on.
    void seed(const QString& name, const QString& password, const QStringList& rights) {
        ASSERT_EQ(test::seedOperator(*db, name, password, rights), OperatorSave::Saved) << name.toStdString();
    }
    // The operator must exist, because the row is dereferenced without a check.
    QString row(const QString& name, const QString& column) { return operatorRow(*db, name)->text(column); }
    // Reads the column from top to bottom, so a position in the result is also the row's
    // topLevelItem index; the tests look an operator up that way.
    static QStringList listed(QTreeWidget* list, int column) {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(column);
        return out;
    }
    QTemporaryDir dir;
};
TK_BOTH_ENGINES(SettingsForms);

}  // namespace

TEST_P(SettingsForms, LoadShowsTheProductTheLocationAndTheOperators) {
    seed("Budi", "satu", {"pengaturan", "GolonganA"});
    seed("O'Neil", "dua", {});
    seed("Sari", "", {"GolonganB"});
    Msg::Script script;
    FrmPengaturan* form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TxtJudulSoftware->text(), "TIRTAKAS (TKS-01)");
    EXPECT_EQ(form->TxtKodeSoftware->text(), "TKS-01");
    EXPECT_EQ(form->TxtVersiSoftware->text(), "Versi 18 Juli 2014");
    // SQLite has a file to show and leaves two lines as dashes; MySQL fills the three lines with
    // server, port and user.
    if (GetParam() == Engine::Sqlite) {
        EXPECT_EQ(form->TxtLokasiDatabase->text(), LokasiDatabase);
        EXPECT_EQ(form->TxtLokasiDatabase2->text(), "---");
        EXPECT_EQ(form->TxtLokasiDatabase3->text(), "---");
    } else {
        EXPECT_EQ(form->TxtLokasiDatabase->text(), "Server MySQL: " + ServerMySQL);
        EXPECT_EQ(form->TxtLokasiDatabase2->text(), "Port MySQL: " + PortMySQL);
        EXPECT_EQ(form->TxtLokasiDatabase3->text(), "User MySQL: " + UserMySQL);
    }

    QTreeWidget* list = form->LV1;
    EXPECT_EQ(list->columnCount(), 30);
    EXPECT_EQ(list->headerItem()->text(0), "No");
    EXPECT_EQ(list->headerItem()->text(1), "Nama");
    EXPECT_EQ(list->headerItem()->text(2), "Psw");
    EXPECT_TRUE(list->isColumnHidden(3));
    EXPECT_FALSE(list->isColumnHidden(6));
    EXPECT_EQ(listed(list, 0), (QStringList{"1", "2", "3"}));
    // Sari has no password, yet her row shows the same mark, so the list does not tell which
    // operators lack one.
    EXPECT_EQ(listed(list, 2), (QStringList{"   ?   ", "   ?   ", "   ?   "}));
    EXPECT_EQ(listed(list, 4), (QStringList{"", "", ""}));  // the table's Password column: never shown
    // Sorted before comparing, so the test does not depend on the order in which the operators are
    // listed.
    QStringList names = listed(list, 1);
    names.sort();
    EXPECT_EQ(names, (QStringList{"Budi", "O'Neil", "Sari"}));
    const int budi = listed(list, 1).indexOf("Budi");
    // Budi was given GolonganA and not Golongan, so values shifted by one column would show up
    // here.
    EXPECT_EQ(list->topLevelItem(budi)->text(5), "False");  // Golongan
    EXPECT_EQ(list->topLevelItem(budi)->text(6), "True");   // GolonganA
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));

    form->resize(1200, 800);
    QCoreApplication::processEvents();
    // The controls follow the window's size: at 1200 x 800 the frame gives up twips(600) of the
    // width, the list a further twips(400), and CmdKeluar keeps its distance from the lower right
    // corner.
    EXPECT_EQ(form->Frame1->width(), 1200 - twips(600));
    EXPECT_EQ(form->LV1->width(), 1200 - twips(600) - twips(400));
    EXPECT_EQ(form->CmdKeluar->pos(), QPoint(1200 - twips(1600), 800 - twips(1000)));
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_P(SettingsForms, HeaderFooterAndTitleSavesAndTheMainCaption) {
    Msg::Script script;
    // The main window is opened first, because a saved title has to reach its caption without a
    // restart.
    auto* main = qobject_cast<FrmUtama*>(reg().focus("FrmUtama"));
    ASSERT_NE(main, nullptr);
    main->MenampilkanTitleBar();
    EXPECT_EQ(main->windowTitle(), "TIRTAKAS (TKS-01)");
    FrmPengaturan* form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->TxtHeader[0]->text().isEmpty());

    // The blanks around the first line must survive the save, and the fourth line shows that an
    // empty one is accepted.
    const QString header[4] = {" PDAM Tirta ", "Jl. Air 1", "0812", ""};
    for (int i = 0; i < 4; ++i)
        form->TxtHeader[i]->setText(header[i]);
    for (int i = 0; i < 8; ++i)
        form->TxtFooter[i]->setText(QString("Footer %1").arg(i + 1));
    script.clear();
    form->CmdHeader->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, kHeaderSaved);
    EXPECT_EQ(script.last().icon, Msg::Icon::Information);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"Pengaturan\" WHERE \"Jenis\" = 'Header'").toInt(), 1);
    const HeaderLines lines = HeaderLines::read(*db);
    // The boxes count from 0 and HeaderLines from 1: TxtHeader[0] is header(1) and TxtFooter[7] is
    // footer(8).
    EXPECT_EQ(lines.header(1), " PDAM Tirta ");
    EXPECT_EQ(lines.footer(8), "Footer 8");
    form->TxtHeader[1]->setText("Jl. Air 2");
    form->CmdHeader->click();
    // Saving again rewrites the stored row; a second one would make the count 2.
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"Pengaturan\" WHERE \"Jenis\" = 'Header'").toInt(), 1);
    EXPECT_EQ(HeaderLines::read(*db).header(2), "Jl. Air 2");
    // A line longer than a settings value takes is refused on both engines, and the stored lines stay.
    for (auto [box, button, caption] : {std::tuple{form->TxtFooter[7], form->CmdHeader, "Footer"},
                                        std::tuple{form->TxtTitleBar, form->CmdTitleBar, "Title Bar"}}) {
        const QString kept = box->text();
        // 300 letters are over the limit of 250. SQLite does not enforce a declared column length
        // by itself, so the refusal has to come from the program to be the same on both engines.
        box->setText(QString(300, 'x'));
        script.clear();
        button->click();
        ASSERT_EQ(script.shown().size(), 1) << caption;
        EXPECT_EQ(script.last().text, QString(caption) + " paling panjang 250 huruf ");
        box->setText(kept);
    }
    EXPECT_EQ(HeaderLines::read(*db).footer(8), "Footer 8");
    EXPECT_FALSE(readPengaturan(*db, "TitleBar"));

    // A short title: the notice, the save, and the default caption at once; five characters: as typed.
    script.clear();
    // Eight characters as typed, but four without the blanks, so the title counts as short. It is
    // stored as typed all the same, and the caption stays at the default.
    form->TxtTitleBar->setText("  Abcd  ");
    form->CmdTitleBar->click();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown().at(0).text, kShortTitle);
    EXPECT_EQ(script.shown().at(0).icon, Msg::Icon::None);
    EXPECT_EQ(script.shown().at(1).text, kTitleSaved);
    EXPECT_EQ(readPengaturan(*db, "TitleBar")->text("Nilai01"), "  Abcd  ");
    EXPECT_EQ(main->windowTitle(), "TIRTAKAS (TKS-01)");
    script.clear();
    // Five characters without the blanks are enough, and the caption then takes the text with its
    // blanks.
    form->TxtTitleBar->setText(" Abcde ");
    form->CmdTitleBar->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(main->windowTitle(), " Abcde ");

    // Opened again, the boxes show what is stored.
    form->CmdKeluar->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(reg().isLoaded("FrmPengaturan"));
    form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TxtHeader[0]->text(), " PDAM Tirta ");
    EXPECT_EQ(form->TxtFooter[4]->text(), "Footer 5");
    EXPECT_EQ(form->TxtTitleBar->text(), " Abcde ");

    // A save that cannot write shows the error, never the success message.
    db->exec("DROP TABLE \"Pengaturan\"");
    script.clear();
    form->CmdHeader->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().kind, Msg::Kind::Error);
    EXPECT_TRUE(script.last().text.startsWith("Pengaturan Header tidak dapat disimpan"));
}

// Reads that fail say so instead of showing empty pages as if nothing were stored.
TEST_P(SettingsForms, FailedReadsShowTheirError) {
    Msg::Script script;
    // The tables go before the window opens, so that its first reads already fail.
    db->exec("DROP TABLE \"Pengaturan\"");
    db->exec("DROP TABLE \"MASTERUSER\"");
    FrmPengaturan* form = open();
    ASSERT_NE(form, nullptr);
    // The operator list and the four settings rows each report their failed read.
    EXPECT_EQ(script.shown().size(), 5);
    for (const auto& shown : script.shown())
        EXPECT_EQ(shown.kind, Msg::Kind::Error);
    // The list looks the same as for a table without operators; the messages alone tell the
    // difference.
    EXPECT_EQ(form->LV1->topLevelItemCount(), 0);
}

TEST_P(SettingsForms, RoundingPermissionsAndTheCashDrawer) {
    Msg::Script script;
    FrmPengaturan* form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TxtPort->text(), "NO");
    EXPECT_EQ(form->TxtKodeLaci->text(), "27,112,0,25,250");
    for (QCheckBox* box : form->ChkRubahTanggalHarga)
        EXPECT_FALSE(box->isChecked());

    form->TxtPembulatanPenjualan->setText("100 rupiah");
    form->CmdPembulatanPenjualan->click();
    EXPECT_EQ(script.last().icon, Msg::Icon::Information);
    // The number at the start is kept and the word after it dropped: "100 rupiah" is stored as
    // 100.
    EXPECT_EQ(readPengaturan(*db, "PembulatanPenjualan")->text("Nilai01"), "100");

    form->ChkRubahTanggalHarga[0]->setChecked(true);
    form->ChkRubahTanggalHarga[4]->setChecked(true);
    form->CmdRubahTanggalHarga->click();
    // on[] counts from 0 and the stored values from 1, so the tick in box 4 is found below in
    // Nilai05.
    const RubahTanggalHarga p = RubahTanggalHarga::read(*db);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p.on[i], i == 0 || i == 4) << i;
    EXPECT_EQ(readPengaturan(*db, "RubahTanggalHarga")->text("Nilai05"), "HARGA PENJUALAN BISA DIRUBAH");

    // Saving the other panels leaves the drawer entries of the settings store alone.
    form->CmdHeader->click();
    // (none) is the fallback passed to GetSetting, so getting it back shows that no port has been
    // stored.
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port", "(none)"), "(none)");

    // The drawer test: "NO" means no drawer; a regular file is never written.
    script.clear();
    form->CmdTesLaci->click();
    EXPECT_EQ(script.last().text, "Tes telah dilaksanan");
    const QString plain = dir.filePath("bukan-laci.txt");
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("isi");
    file.close();
    form->TxtPort->setText(" " + plain + " ");
    form->CmdTesLaci->click();
    EXPECT_EQ(script.last().text, "Belum cocok, coba dengan nomor port dan atau kode escape yang lain");
    // Still the three bytes of "isi", so no drawer code was appended.
    EXPECT_EQ(QFileInfo(plain).size(), 3);
    form->TxtPort->setText(" /dev/usb/lp0 ");
    form->TxtKodeLaci->setText(" 27,112,0,50,250 ");
    form->CmdSimpanLaci->click();
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Port"), "/dev/usb/lp0");
    EXPECT_EQ(SettingsStore::GetSetting("CashDrawer", "CashDrawer", "Kode"), "27,112,0,50,250");

    form->CmdKeluar->click();
    QCoreApplication::processEvents();
    form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TxtPembulatanPenjualan->text(), "100");
    EXPECT_TRUE(form->ChkRubahTanggalHarga[0]->isChecked());
    EXPECT_FALSE(form->ChkRubahTanggalHarga[1]->isChecked());
    EXPECT_EQ(form->TxtPort->text(), "/dev/usb/lp0");
}

// On a settings folder full or almost full (room for a page or two, not for the new file) the drawer's
// settings are told not saved, with the reason; the file keeps its bytes, and the window opened again
// shows what it still holds.
TEST_P(SettingsForms, TheCashDrawerOnAFullOrAlmostFullDiskIsToldNotSavedAndKeepsItsFile) {
    test::FullDisk disk;
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    disk.makeRoom();
    // This replaces the folder chosen in SetUp, before the window is opened and reads its
    // settings.
    SettingsStore::setRoot(disk.filePath("config"));
    Msg::Script script;
    FrmPengaturan* form = open();
    ASSERT_NE(form, nullptr);
    // A first save with room on the disk gives the bytes that each failed save has to leave
    // untouched.
    form->TxtPort->setText("/dev/ttyS0");
    form->CmdSimpanLaci->click();
    ASSERT_EQ(script.last().text, "Pengaturan Cash Drawer berhasil disimpan     ");
    QFile file(SettingsStore::filePath("CashDrawer"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray held = file.readAll();
    file.close();
    ASSERT_FALSE(held.isEmpty());

    // Zero, one and two blocks of 4096 bytes. With a little room a write can begin and fail
    // halfway, a case that a disk with no room at all does not reach.
    for (const qint64 room : {qint64(0), qint64(4096), qint64(8192)}) {
        SCOPED_TRACE(std::to_string(room) + " bytes free");
        disk.fill(room);
        script.clear();
        form->TxtPort->setText("/dev/usb/lp0");
        form->TxtKodeLaci->setText("27,112,0,50,250");
        form->CmdSimpanLaci->click();
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().kind, Msg::Kind::Error);
        EXPECT_TRUE(script.last().text.startsWith("Pengaturan tidak dapat disimpan")) << script.last().text.toStdString();
        EXPECT_TRUE(script.last().text.endsWith(SettingsStore::filePath("CashDrawer") + ": No space left on device"))
            << script.last().text.toStdString();
        disk.makeRoom();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), held);
        file.close();

        form->CmdKeluar->click();
        QCoreApplication::processEvents();
        form = open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->TxtPort->text(), "/dev/ttyS0");
        // The first save was made with the code at its default, so that code comes back and not
        // the one just typed.
        EXPECT_EQ(form->TxtKodeLaci->text(), "27,112,0,25,250");
    }
}

TEST_P(SettingsForms, OperatorPageAddsEditsAndDeletes) {
    Msg::Script script;
    auto* main = reg().focus("FrmUtama");
    ASSERT_NE(main, nullptr);
    FrmPengaturan* form = open();
    ASSERT_NE(form, nullptr);

    // An empty table: Edit does nothing, Hapus cannot run.
    EXPECT_EQ(form->LV1->topLevelItemCount(), 0);
    form->CmdEdit->click();
    EXPECT_FALSE(reg().isLoaded("FrmOperator"));
    form->CmdHapus->click();
    EXPECT_EQ(script.last().text, kFailed);

    // The first operator through the dialog, which is modal to the main window alone.
    form->CmdBaru->click();
    auto* dlg = qobject_cast<FrmOperator*>(reg().loaded("FrmOperator"));
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    // Window modality blocks the parent and the windows above it, so the parent decides what is
    // blocked. Qt holds back the input without disabling the widget, which is why main still
    // counts as enabled.
    EXPECT_EQ(dlg->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dlg->parentWidget(), main);
    EXPECT_TRUE(main->isEnabled());
    dlg->TxtNama->setText("Admin");
    dlg->Pengaturan->setChecked(true);
    dlg->CmdSimpan->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(script.last().text, "     Data operator berhasil disimpan        ");
    EXPECT_FALSE(reg().isLoaded("FrmOperator"));
    // The dialog's save has refreshed the list: the test has not called IsiLV1 here.
    EXPECT_EQ(listed(form->LV1, 1), (QStringList{"Admin"}));
    // The first run goes on as the operator just saved: its ribbon, and its right to the settings.
    EXPECT_EQ(OperatorAktif, "Admin");
    auto* utama = qobject_cast<FrmUtama*>(main);
    ASSERT_NE(utama, nullptr);
    // Pengaturan was the one right ticked, so the ribbon now holds that single button.
    EXPECT_EQ(utama->ACPRibbon1->buttonKeys(), QStringList{"pengaturan"});
    utama->ACPRibbon1->button("pengaturan")->click();
    EXPECT_EQ(reg().loaded("FrmPengaturan"), form);
    form->CmdBaru->click();
    dlg = qobject_cast<FrmOperator*>(reg().loaded("FrmOperator"));
    ASSERT_NE(dlg, nullptr);
    dlg->close();
    QCoreApplication::processEvents();
    script.clear();
    form->TxtTitleBar->setText("PDAM TIRTA SEJAHTERA");
    form->CmdTitleBar->click();
    EXPECT_NE(script.last().text, "Operator yang sedang login tidak berwenang menjalankan perintah ini     ");
    EXPECT_EQ(readPengaturan(*db, "TitleBar")->text("Nilai01"), "PDAM TIRTA SEJAHTERA");
    seed("Kasir", "k", {"Tagihan"});
    // seed() writes straight to the database, so the list has to be filled again by hand.
    form->IsiLV1();

    // Edit opens the selected operator; after an edit opening, "Tambah" is empty again.
    const int kasir = listed(form->LV1, 1).indexOf("Kasir");
    form->LV1->setCurrentItem(form->LV1->topLevelItem(kasir));
    form->CmdEdit->click();
    dlg = qobject_cast<FrmOperator*>(reg().loaded("FrmOperator"));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->TxtNama->text(), "Kasir");
    EXPECT_TRUE(dlg->Tagihan->isChecked());
    EXPECT_TRUE(dlg->CmdSimpanEdit->isVisible());
    dlg->Pembayaran->setChecked(true);
    dlg->CmdSimpanEdit->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(row("Kasir", "Pembayaran"), "True");
    // The password box was left alone during the edit, so the old password must still match.
    EXPECT_TRUE(passwordMatches(row("Kasir", "Password"), "k"));
    EXPECT_EQ(form->LV1->currentItem(), form->LV1->topLevelItem(0));

    form->LV1->setCurrentItem(form->LV1->topLevelItem(kasir));
    emit form->LV1->itemDoubleClicked(form->LV1->topLevelItem(kasir), 1);
    dlg = qobject_cast<FrmOperator*>(reg().loaded("FrmOperator"));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->TxtNama->text(), "Kasir");
    // The dialog still shows Kasir for editing when a new operator is asked for, so name, rights
    // and save button must be reset.
    form->CmdBaru->click();
    dlg = qobject_cast<FrmOperator*>(reg().loaded("FrmOperator"));
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->TxtNama->text().isEmpty());
    EXPECT_FALSE(dlg->Tagihan->isChecked());
    EXPECT_TRUE(dlg->CmdSimpan->isVisible());
    dlg->CmdKeluar->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(reg().isLoaded("FrmOperator"));

    // Deleting: one question; No keeps the row; the logged-in operator is refused.
    seed("Tamu", "", {});
    form->IsiLV1();
    // The name must be listed: otherwise indexOf gives -1, topLevelItem null, and no row is
    // selected.
    auto select = [&](const QString& name) {
        form->LV1->setCurrentItem(form->LV1->topLevelItem(listed(form->LV1, 1).indexOf(name)));
    };
    select("Tamu");
    // The answer is set before the click, because the question comes up and is answered inside
    // click().
    script.answerQuestion(false);
    form->CmdHapus->click();
    EXPECT_EQ(script.last().text, "Yakin hapus:    Tamu   ??");
    EXPECT_EQ(script.last().kind, Msg::Kind::Question);
    EXPECT_EQ(form->LV1->topLevelItemCount(), 3);
    script.answerQuestion(true);
    form->CmdHapus->click();
    EXPECT_EQ(listed(form->LV1, 0), (QStringList{"1", "2"}));
    EXPECT_FALSE(listed(form->LV1, 1).contains("Tamu"));
    select("Admin");
    form->CmdHapus->click();
    EXPECT_EQ(script.last().text, "Operator yang sedang login tidak dapat dihapus     ");
    select("Kasir");
    form->CmdHapus->click();
    EXPECT_EQ(listed(form->LV1, 1), (QStringList{"Admin"}));
    OperatorAktif = "Orang Lain";  // no row, no right: refused before the question
    script.clear();
    select("Admin");
    form->CmdHapus->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, "Operator yang sedang login tidak berwenang menjalankan perintah ini     ");
    // The right is checked for the operator active at the click, not the one who opened the
    // window, and Admin's row stays.
    EXPECT_EQ(operatorCount(*db), 1);
}

TEST_P(SettingsForms, LocationAndClearingQuestions) {
    Msg::Script script;
    ASSERT_NE(reg().focus("FrmUtama"), nullptr);
    FrmPengaturan* form = open();
    ASSERT_NE(form, nullptr);

    // The clearing window opens after two Yes answers only, modal to the main window.
    reg().registerForm("FrmPengaturanDBHapus", FormKind::OwnedDialog, [] { return new OwnedDialog; });
    script.answerQuestion(false);
    form->CmdDatabaseHapus->click();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, "Masuk ke hapus data ? Untuk melanjutkan klik Yes !   ");
    EXPECT_EQ(script.last().title, "Peringatan");
    // No is the default button, so pressing Enter does not lead into the clearing.
    EXPECT_EQ(script.last().defaultButton, Msg::Button::No);
    // Answers are used in order: Yes passes the first question and No stops at the second.
    script.answerQuestion(true);
    script.answerQuestion(false);
    form->CmdDatabaseHapus->click();
    EXPECT_EQ(script.last().text, "Klik YES untuk melanjutkan masuk ke hapus database, klik NO untuk membatalkan ");
    EXPECT_FALSE(reg().isLoaded("FrmPengaturanDBHapus"));
    script.answerQuestion(true);
    script.answerQuestion(true);
    form->CmdDatabaseHapus->click();
    ASSERT_TRUE(reg().isLoaded("FrmPengaturanDBHapus"));
    EXPECT_EQ(reg().loaded("FrmPengaturanDBHapus")->windowModality(), Qt::WindowModal);
    reg().unload("FrmPengaturanDBHapus");

    // No at the location question: nothing changes; Yes: the location window, and the main window goes.
    script.clear();
    script.answerQuestion(false);
    form->CmdLokasiDatabase->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(script.last().text, "    Apakah Anda yakin akan menentukan lokasi database ?        ");
    EXPECT_EQ(script.last().title, "Konfirmasi");
    EXPECT_TRUE(reg().isLoaded("FrmPengaturan"));
    script.answerQuestion(true);
    form->CmdLokasiDatabase->click();
    QCoreApplication::processEvents();
    // Qt's processEvents() leaves DeferredDelete events waiting, so they are sent here to finish
    // windows given to deleteLater() before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const char* location = GetParam() == Engine::Sqlite ? "FrmLokasiDatabase" : "FrmLokasiServer";
    EXPECT_TRUE(reg().isLoaded(location));
    EXPECT_FALSE(reg().isLoaded("FrmUtama"));
    EXPECT_FALSE(reg().isLoaded("FrmPengaturan"));
}

TEST(PointAmount, TypedTextReadsAsTheNumberItBeginsWith) {
    // Blanks, tabs and line ends are skipped, so "10 000" gives 10000 and " 1\t2\n3" gives 123.
    // The point is the decimal sign and a comma ends the number: "10.000" and "10,000" both give
    // 10. E and D start an exponent, so "2d2" is 2 x 100; &H and &o read hexadecimal and octal, 1F
    // as 16 + 15 = 31 and 17 as 8 + 7 = 15. Text that begins with no number gives 0.
    const struct {
        const char* typed;
        double value;
    } cases[] = {{"10000", 10000}, {"10 000", 10000}, {"10.000", 10}, {"10,000", 10},  {"Rp 5000", 0},
                 {"", 0},          {"abc", 0},        {"2500.75", 2500.75}, {"-25", -25}, {" 1\t2\n3", 123},
                 {"1E3", 1000},    {"2d2", 200},      {"&H1F", 31},   {"&o17", 15},   {"12abc", 12}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(typedAmount(c.typed), c.value) << c.typed;
}

TEST_P(SettingsForms, PointConversionWindowEchoesSavesAndReadsBack) {
    const QString first = "Pelanggan yang terdaftar di daftar pelanggan, belanja produk yang mengandung poin senilai ";
    const QString second = " akan mendapatkan 1 poin hadiah. Berlaku kelipatannya.";
    Msg::Script script;
    auto* form = qobject_cast<FrmPengaturanPoin*>(reg().focus("FrmPengaturanPoin"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->TxtPoinKonversi->text().isEmpty());
    // A box not yet touched shows no sentence; once emptied again it echoes 0, as the table below
    // has it.
    EXPECT_EQ(form->LblPoinKonversi->text(), "  ");
    EXPECT_EQ(form->Text3->text(), "1");

    // The echo is rounded to a whole number with commas between thousands, while the stored text
    // keeps the decimals: 2500.75 is shown as 2,501 and stored as 2500.75. The empty text must not
    // come first, because QLineEdit reports no change when an empty box is set to empty.
    const struct {
        const char* typed;
        const char* echo;
        const char* stored;
    } cases[] = {{"10.000", "10", "10"}, {"abc", "0", "0"}, {"2500.75", "2,501", "2500.75"},
                 {"", "0", "0"},        {"10 000", "10,000", "10000"}};
    for (const auto& c : cases) {
        script.clear();
        form->TxtPoinKonversi->setText(c.typed);
        EXPECT_EQ(form->LblPoinKonversi->text(), first + c.echo + second) << c.typed;
        form->CmdPoinKonversi->click();
        ASSERT_EQ(script.shown().size(), 1) << c.typed;
        EXPECT_EQ(script.last().text, "Pengaturan PoinKonversi berhasil disimpan     ");
        EXPECT_EQ(readPengaturan(*db, "PoinKonversi")->text("Nilai01"), c.stored) << c.typed;
    }
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"Pengaturan\" WHERE \"Jenis\" = 'PoinKonversi'").toInt(), 1);

    // Typed and not saved: dropped at "Keluar"; the next opening shows the stored number.
    form->TxtPoinKonversi->setText("5");
    form->CmdKeluar->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(reg().isLoaded("FrmPengaturanPoin"));
    db->exec("UPDATE \"Pengaturan\" SET \"Nilai01\" = '2500.75 poin' WHERE \"Jenis\" = 'PoinKonversi'");
    form = qobject_cast<FrmPengaturanPoin*>(reg().focus("FrmPengaturanPoin"));
    ASSERT_NE(form, nullptr);
    // The word after the stored number is dropped on loading, and the sentence is echoed without
    // any typing.
    EXPECT_EQ(form->TxtPoinKonversi->text(), "2500.75");
    EXPECT_EQ(form->LblPoinKonversi->text(), first + "2,501" + second);

    form->resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->CmdKeluar->pos(), QPoint(1000 - twips(1600), 700 - twips(1000)));
}

TEST_P(SettingsForms, EveryFrameFitsTheWorkAreaOfA1366By768Screen) {
    FrmPengaturan* form = open();
    ASSERT_TRUE(form);
    // Under the main window's title bar and ribbon a 1366 x 768 screen leaves 1366 x 640 pixels.
    QWidget* holder = form->subWindow() ? static_cast<QWidget*>(form->subWindow()) : form;
    // The form sits in its MDI subwindow, so the subwindow is what gets resized when there is one.
    holder->resize(1366, 640);
    QCoreApplication::processEvents();
    // The room ends where CmdKeluar begins, so that no frame covers the button.
    const QRect room(0, 0, form->width(), form->CmdKeluar->y());
    // A nested frame's geometry is relative to its own parent and cannot be compared with room, so
    // direct children alone are taken.
    for (QGroupBox* frame : form->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(frame->title().toStdString());
        EXPECT_TRUE(room.contains(frame->geometry())) << frame->geometry().bottom() << " over " << room.bottom();
    }
    EXPECT_TRUE(room.contains(form->FrameCashDrawer->geometry()));
}

// On a 1024 x 768 screen (1024 x 640 under the title bar and the ribbon) the right column stands inside
// the window beside the middle one, one frame under another, each control whole inside its frame.
TEST_P(SettingsForms, TheRightColumnStandsInsideA1024By768Screen) {
    // The button texts are measured further down, so the fonts have to be in place before the
    // window is made.
    substituteNarrowFaces();  // as the program does at start-up
    FrmPengaturan* form = open();
    ASSERT_TRUE(form);
    QWidget* holder = form->subWindow() ? static_cast<QWidget*>(form->subWindow()) : form;
    holder->resize(1024, 640);
    QCoreApplication::processEvents();
    const QRect room(0, 0, form->width(), form->CmdKeluar->y());
    const QList<QGroupBox*> frames = form->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    for (QGroupBox* frame : frames) {
        SCOPED_TRACE(frame->title().toStdString());
        EXPECT_TRUE(room.contains(frame->geometry())) << frame->geometry().right() << " beyond " << room.right();
        // Each pair is met from both sides; Frame1 is left out in either role.
        for (QGroupBox* other : frames)
            if (other != frame && other != form->Frame1 && frame != form->Frame1) {
                EXPECT_FALSE(frame->geometry().intersects(other->geometry())) << other->title().toStdString();
            }
        // A child's geometry is relative to its frame, hence the comparison with rect().
        // isHidden() skips what was hidden on purpose.
        for (QWidget* w : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden()) {
                EXPECT_TRUE(frame->rect().contains(w->geometry())) << w->objectName().toStdString();
                if (auto* b = qobject_cast<QPushButton*>(w)) {
                    // fontMetrics gives the width of the bare text, so a narrower button would cut
                    // its caption.
                    EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << b->text().toStdString();
                }
            }
    }
    for (QLabel* label : {form->Label2, form->TxtLokasiDatabase, form->TxtLokasiDatabase2, form->TxtLokasiDatabase3})
        EXPECT_TRUE(room.contains(label->geometry())) << label->objectName().toStdString();
    EXPECT_EQ(form->jcFrames3->x(), form->Frame11->x());
    EXPECT_EQ(form->Frame11->x(), form->FrameCashDrawer->x());
    // right() is the last pixel inside: a frame at x 300 with width 200 ends at 499, so 500
    // passes.
    EXPECT_GT(form->jcFrames3->x(), form->Frame10->geometry().right());
}
