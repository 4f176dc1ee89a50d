// The back-office windows on both engines: the menu's entries and buttons (imports only once their
// windows are built, exports handed over as files, backup, wallpaper, rights checked when an action
// runs), the automatic-code window, and the database window's clearing, backup and restore.
#include "backoffice/autocodes.h"
#include "backoffice/dbfile.h"
#include "backoffice/forms/backofficeforms.h"
#include "io/spreadsheetreader.h"
#include "io/userfiles.h"
#include "masters/forms/frmbarcode.h"
#include "masters/forms/frmbarcode2.h"
#include "masters/forms/labelforms.h"
#include "masters/forms/mastersformsfixture.h"
#include "ui/twips.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tk;

namespace {

const QColor kBlue(0, 0, 255), kRed(255, 0, 0);

// Each test runs once per engine, with GetParam() telling which. Connections, window registry,
// scripted message answers and main window are used from the base fixture. This class adds a
// temporary folder tree, a recording file opener and typed ways to reach the two windows.
class BackOfficeForms : public tk::test::MastersFormsTest {
protected:
    // Holds the documents folder, the program folder and the backup files the tests write. It is
    // deleted with its contents when the fixture is destroyed, so a test starts with an empty one.
    QTemporaryDir tmp;
    // Paths handed to the file opener, in order. Its size tells how many exports were handed over,
    // and an empty list proves that none was.
    QStringList opened;

    // The label forms are registered too, because the menu's two barcode buttons open them. The
    // import forms are left out, so their entries start disabled and a test that needs one
    // registers a plain ChildForm under its name.
    void registerForms() override {
        registerBackOfficeForms();
        registerLabelForms();
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        // A fatal assertion inside the base SetUp ends only that function, not this one, so the
        // result has to be asked for before going on. Without a connection there is nothing to set
        // up.
        if (HasFatalFailure() || !db)
            return;
        setDocumentsFolder(tmp.filePath("Dokumen"));
        setProgramFolder(tmp.filePath("program"));
        // The wallpaper test expects its picture in this folder, so it must exist beforehand.
        QDir().mkpath(tmp.filePath("program"));
        // Replaces opening a file in another program by noting its path; returning true reports
        // success. The lambda captures this fixture, so it must be taken out again before the
        // fixture is gone.
        setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    // The opener and both folders are set through free functions and would outlive the test. They
    // are reset here so that the next test finds neither a dangling fixture nor a deleted folder.
    void TearDown() override {
        setFileOpener({});
        setDocumentsFolder(QString());
        setProgramFolder(QString());
        MastersFormsTest::TearDown();
    }
    bool sqlite() const { return GetParam() == Engine::Sqlite; }
    // Brings the menu forward and lets the resulting events run before a test looks at it. The
    // cast gives null when the window is missing or of another class, so callers assert the result
    // first.
    FrmBackOffice* menu() {
        auto* m = dynamic_cast<FrmBackOffice*>(forms.focus("FrmBackOffice"));
        settle();
        return m;
    }
    FrmPengaturanDBHapus* databaseWindow() {
        auto* w = dynamic_cast<FrmPengaturanDBHapus*>(forms.focus("FrmPengaturanDBHapus"));
        settle();
        return w;
    }
    // Sends real mouse events to the middle of the widget, so a disabled widget ignores them as it
    // would for an operator. The tests call click() on a button directly where only its action
    // matters.
    static void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        settle();
    }
    // The height in twips of the part of an entry that its panel shows.
    static int shownTwips(QWidget* entry) {
        // An entry's geometry is in its parent's coordinates, so cutting it with the parent's own
        // rectangle leaves what the panel does not clip. At 96 dots per inch a pixel is 15 twips:
        // 25 visible pixels give 375, a single row gives 15, and an entry wholly outside gives 0.
        const QRect inPanel = entry->geometry().intersected(entry->parentWidget()->rect());
        return inPanel.isEmpty() ? 0 : inPanel.height() * kTwipsPerPixel;
    }
    // Restores `file` in the database window, answering Yes to the first question and `confirmed` to
    // the second.
    void restoreAnswering(FrmPengaturanDBHapus* w, const QString& file, bool confirmed) {
        // Messages of earlier steps are dropped, so that afterwards shown()[0] is the file dialog,
        // [1] the first question and [2] the second.
        script->clear();
        script->answerFile(file);
        script->answerQuestion(true);
        // The second question offers OK and Cancel; false stands for Cancel there.
        script->answerQuestion(confirmed);
        w->Command2->click();
    }
    // Reads through the program's own connection, since the restore tests close the fixture's. The
    // order is fixed by the query, so lists compare directly: "NEW" comes before "OLD".
    QStringList customers() {
        QStringList out;
        for (const Row& r : Db::main().query("SELECT \"Kode\" FROM \"MASTERPELANGGAN\" ORDER BY \"Kode\""))
            out << r.text(0);
        return out;
    }
};
TK_BOTH_ENGINES(BackOfficeForms);

}  // namespace

// The 16 entries are A1 to A6 for imports and A11 to A20 for exports. All exist as widgets, but
// the import panel clips A4 to a single pixel row and hides A5 completely, which is why the title
// speaks of four imports.
TEST_P(BackOfficeForms, TheMenuOffersFourImportsTenExportsAndItsButtons) {
    FrmBackOffice* m = menu();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->entries().size(), 16);
    for (const char* name : {"A1", "A2", "A3", "A6"})
        EXPECT_EQ(shownTwips(m->entry(name)), 375) << name;
    EXPECT_EQ(shownTwips(m->entry("A4")), 15);
    EXPECT_EQ(shownTwips(m->entry("A5")), 0);
    for (const char* name : {"A11", "A12", "A13", "A14", "A15", "A16", "A17", "A18", "A19", "A20"}) {
        EXPECT_EQ(shownTwips(m->entry(name)), 375) << name;
        EXPECT_TRUE(m->entry(name)->isEnabled()) << name;
    }
    // isVisibleTo() asks whether the button would show if the menu does, so the answer does not
    // depend on the window really being on screen.
    EXPECT_TRUE(m->CmdBackUpDatabase->isVisibleTo(m));
    EXPECT_FALSE(m->CmdStokOpname->isVisibleTo(m));
    EXPECT_EQ(m->CmdWallpaper->text(), "Ubah &Walpaper");
}

// An import entry is enabled only while a form is registered under its target name. The test
// covers both states, and that the menu picks up a registration made after it was built.
TEST_P(BackOfficeForms, AnImportEntryOpensItsWindowOnceItIsBuilt) {
    FrmBackOffice* m = menu();
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->entry("A1")->isEnabled());
    // The form behind A1 is not registered, so the click must pass without opening anything.
    click(m->entry("A1"));
    EXPECT_FALSE(forms.isLoaded("FfImport1"));

    forms.registerForm("FfImportSuplier", FormKind::Child, [] { return new ChildForm; });
    // Registering alone does not touch the open menu. Going to the desktop and back makes the menu
    // come forward again, after which A2 must be enabled while A1, still without a form, stays
    // disabled.
    forms.focus(kDesktopForm);
    forms.focus("FrmBackOffice");
    settle();
    EXPECT_FALSE(m->entry("A1")->isEnabled());
    ASSERT_TRUE(m->entry("A2")->isEnabled());
    click(m->entry("A2"));
    EXPECT_TRUE(forms.isLoaded("FfImportSuplier"));
    EXPECT_TRUE(forms.isLoaded("FrmBackOffice"));  // the menu stays beneath
}

TEST_P(BackOfficeForms, TabPassesTheImportEntriesThePanelCutsOff) {
    // The forms are registered before the menu is opened, so that the clipped entries are enabled.
    // Tab skips disabled widgets anyway, and the test would then prove nothing about clipping.
    for (const char* form : {"FfImportSales", "FfImportDokter", "FfImportEtiket"})
        forms.registerForm(form, FormKind::Child, [] { return new ChildForm; });
    FrmBackOffice* m = menu();
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->entry("A4")->isEnabled());
    // From the last entry the import panel shows whole, Tab goes on to the first export and back.
    m->entry("A6")->setFocus();
    // A4 is enabled and shows one pixel row, yet it must not take the focus on the way: an
    // operator could not read what Enter would start.
    QTest::keyClick(m->entry("A6"), Qt::Key_Tab);
    EXPECT_EQ(m->focusWidget(), m->entry("A11"));
    QTest::keyClick(m->entry("A11"), Qt::Key_Backtab);
    EXPECT_EQ(m->focusWidget(), m->entry("A6"));
    // The strip of the doctor entry still opens its import by the mouse.
    QTest::mouseClick(m->entry("A4"), Qt::LeftButton, {}, QPoint(5, 0));
    settle();
    EXPECT_TRUE(forms.isLoaded("FfImportDokter"));
}

TEST_P(BackOfficeForms, BackFromTheWindowItOpenedTheKeyboardIsWhereItWas) {
    forms.registerForm("FfImportSuplier", FormKind::Child, [] { return new ChildForm; });
    FrmBackOffice* m = menu();
    ASSERT_TRUE(m);
    // An import entry and a button, each opened by the keyboard: coming back to the menu, Enter
    // opens the same window again.
    const struct {
        // The two cases differ in widget and key: an entry opened with Return, a push button with
        // Space.
        QWidget* opener;
        Qt::Key key;
        const char* form;
    } cases[] = {{m->entry("A2"), Qt::Key_Return, "FfImportSuplier"}, {m->CmdKodeOtomatis, Qt::Key_Space, "FrmKodeOtomatis"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        c.opener->setFocus();
        QTest::keyClick(c.opener, c.key);
        settle();
        ASSERT_TRUE(forms.isLoaded(c.form));
        // The menu must be the same object as before. A menu built anew would have lost the place
        // of the focus.
        ASSERT_EQ(menu(), m);
        ASSERT_TRUE(m->focusWidget());
        // Names are compared instead of pointers so that a failure prints which widget has the
        // focus.
        EXPECT_EQ(m->focusWidget()->objectName(), c.opener->objectName());
    }
}

// An entry turns blue when the mouse reaches another entry or the window's surface, not merely
// when it leaves the entry. Each move below tests one of these transitions, so their order
// matters.
TEST_P(BackOfficeForms, HoverTurnsOneEntryRedUntilAnotherEntryOrTheWindowIsReached) {
    FrmBackOffice* m = menu();
    ASSERT_TRUE(m);
    QTest::mouseMove(m->entry("A11"), m->entry("A11")->rect().center());
    settle();
    EXPECT_EQ(m->entry("A11")->colour(), kRed);
    QTest::mouseMove(m->entry("A20"), m->entry("A20")->rect().center());
    settle();
    EXPECT_EQ(m->entry("A11")->colour(), kBlue);
    EXPECT_EQ(m->entry("A20")->colour(), kRed);
    // The panel's own surface keeps it red; the window's surface turns it blue.
    QTest::mouseMove(m->Frame2, QPoint(m->Frame2->width() - 5, m->Frame2->height() - 5));
    settle();
    EXPECT_EQ(m->entry("A20")->colour(), kRed);
    // A point close to the right edge at half height lies on the window itself, outside the
    // panels.
    QTest::mouseMove(m, QPoint(m->width() - 5, m->height() / 2));
    settle();
    EXPECT_EQ(m->entry("A20")->colour(), kBlue);
}

// Follows one export from the database to the file: the seeded row must come back from the
// spreadsheet, and the message must name the same path the opener received.
TEST_P(BackOfficeForms, AnExportIsNamedToTheOperatorAndOpened) {
    tk::test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "S1"}, {"Nama", "Sumber Jaya"}});
    FrmBackOffice* m = menu();
    ASSERT_TRUE(m);
    click(m->entry("A12"));
    // Fatal, because the next lines index into the list.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(script->last().text, "Data telah dieksport ke " + opened[0]);
    const SheetCells cells = readSpreadsheet(opened[0]);
    // One seeded supplier gives exactly one row, so the sheet has no heading line and the data
    // starts in the first row.
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells[0].value(0), QVariant("S1"));
    EXPECT_EQ(cells[0].value(1), QVariant("Sumber Jaya"));
}

// The operator may open the menu, but each action checks its own right when it runs. No file
// answers are prepared: a dialog appearing before the refusal would be recorded with another kind
// and fail the loop.
TEST_P(BackOfficeForms, AnOperatorWithoutTheRightGetsNoExportNoBackupAndNoWallpaper) {
    operatorWith({"pengaturan"});
    FrmBackOffice* m = menu();
    ASSERT_TRUE(m);
    click(m->entry("A12"));
    m->CmdBackUpDatabase->click();
    m->CmdWallpaper->click();
    settle();
    EXPECT_TRUE(opened.isEmpty());
    for (const Msg::Shown& s : script->shown())
        EXPECT_EQ(s.kind, Msg::Kind::Warning);  // refusals only, no dialog
    // Three actions, one refusal each; a silent refusal or a doubled message would change the
    // count.
    EXPECT_EQ(script->shown().size(), 3);
}

TEST_P(BackOfficeForms, TheMenusBackupTellsItsOutcome) {
    FrmBackOffice* m = menu();
    ASSERT_TRUE(m);
    // On the server engine the button only shows where to go for a backup: one message and no file
    // dialog.
    if (!sqlite()) {
        m->CmdBackUpDatabase->click();
        EXPECT_EQ(script->last().text, backoffice::serverRoadMessage());
        EXPECT_EQ(script->shown().size(), 1);
        return;
    }
    m->CmdBackUpDatabase->click();  // cancelled
    // After a cancelled dialog nothing more may be said, so the dialog itself is the only message
    // recorded.
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().kind, Msg::Kind::SaveFile);
    EXPECT_EQ(QFileInfo(script->last().text).fileName(),
              backoffice::defaultBackupName(QDate::currentDate(), backoffice::kMenuBackupSuffix));
    const QString target = tmp.filePath("salinan.mdb");
    script->answerFile(target);
    m->CmdBackUpDatabase->click();
    EXPECT_EQ(script->last().text, "Database berhasil dibackup");
    // An empty reason means the file can be used as a database. This checks the copy itself and
    // not only the success message.
    EXPECT_EQ(backoffice::unusableDatabaseReason(target), QString());
    // The folder in this path does not exist, so the backup cannot be written and the failure must
    // be reported.
    script->answerFile(tmp.filePath("tidak-ada/salinan.mdb"));
    m->CmdBackUpDatabase->click();
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    EXPECT_TRUE(script->last().text.startsWith("Database gagal dibackup")) << script->last().text.toStdString();
}

// The content decides, not the file name: text in a .jpg is refused, while a real picture in PNG
// format is accepted although the dialog's filter lists only JPG.
TEST_P(BackOfficeForms, TheWallpaperTakesAReadablePictureOnly) {
    FrmBackOffice* m = menu();
    ASSERT_TRUE(m);
    const QString wallpaper = tmp.filePath("program/wallpaper.jpg");
    m->CmdWallpaper->click();  // cancelled
    EXPECT_EQ(script->last().filter, "File Gambar JPG (*.jpg)");
    EXPECT_FALSE(QFileInfo::exists(wallpaper));

    const QString text = tmp.filePath("catatan.jpg");
    QFile f(text);
    f.open(QIODevice::WriteOnly);
    f.write("bukan gambar");
    // Closing writes the buffered text to disk before the window reads the file.
    f.close();
    script->answerFile(text);
    m->CmdWallpaper->click();
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    EXPECT_FALSE(QFileInfo::exists(wallpaper));

    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString picture = tmp.filePath("biru.png");
    image.save(picture);
    script->answerFile(picture);
    m->CmdWallpaper->click();
    settle();
    // Loading the stored file proves that it holds a readable picture, not just that a file
    // exists.
    EXPECT_FALSE(QImage(wallpaper).isNull());
    EXPECT_TRUE(forms.isLoaded(kDesktopForm));
}

TEST_P(BackOfficeForms, KeluarBringsTheDesktopForwardAndLeavesTheOpenedWindowsOpen) {
    FrmBackOffice* m = menu();
    ASSERT_TRUE(m);
    m->CmdKodeOtomatis->click();
    m->CmdBarcode->click();
    m->CmdBarcode2->click();
    settle();
    ASSERT_TRUE(forms.isLoaded("FrmKodeOtomatis"));
    // The label sheet is a window of its own in front of the main window; the single label a child window.
    ASSERT_TRUE(forms.isLoaded("FrmBarcode2"));
    // The label sheet is a top-level window, yet has the main window as its parent, which keeps it
    // in front of it and ties its lifetime to it.
    EXPECT_TRUE(forms.loaded("FrmBarcode2")->isWindow());
    EXPECT_EQ(forms.loaded("FrmBarcode2")->parentWidget(), main.get());
    ASSERT_TRUE(forms.isLoaded("FrmBarcode"));
    EXPECT_NE(forms.subWindow("FrmBarcode"), nullptr);
    // The windows just opened came to the front, so the menu is fetched back before its own button
    // is used.
    forms.focus("FrmBackOffice");
    m->CmdKeluar->click();
    settle();
    EXPECT_FALSE(forms.isLoaded("FrmBackOffice"));
    EXPECT_TRUE(forms.isLoaded("FrmKodeOtomatis"));
    EXPECT_TRUE(forms.isLoaded("FrmBarcode"));
    EXPECT_TRUE(forms.isLoaded(kDesktopForm));
}

// Runs the window three times in a row, each run building on the table and the opened files the
// one before left: the defaults, a short run with a fraction, and a count that is refused.
TEST_P(BackOfficeForms, TheAutomaticCodeWindowMakesExportsAndRefuses) {
    auto* w = dynamic_cast<FrmKodeOtomatis*>(forms.focus("FrmKodeOtomatis"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->TxtFront->text(), "ABC");
    EXPECT_EQ(w->TxtBanyak->text(), "1000");
    EXPECT_EQ(w->TxtKode->text(), "Hasil");
    EXPECT_TRUE(w->TxtKode->isReadOnly());
    w->CmdEksport->click();
    // The result field shows the last code made: the prefix followed by the number padded to seven
    // digits, so "ABC" and 1000 give ABC0001000.
    EXPECT_EQ(w->TxtKode->text(), "ABC0001000");
    EXPECT_EQ(w->windowTitle(), QString());
    ASSERT_EQ(opened.size(), 1);
    SheetCells cells = readSpreadsheet(opened[0]);
    ASSERT_EQ(cells.size(), 1000);
    for (const auto& row : cells)
        ASSERT_EQ(row.size(), 1);  // column A only
    EXPECT_EQ(tk::test::rowCount(*db, "KodeOtomatis"), 1000);

    w->TxtFront->setText("q");
    // A fraction is cut off, not rounded: 2.7 makes two codes, the last being q0000002.
    w->TxtBanyak->setText("2.7");
    w->CmdEksport->click();
    EXPECT_EQ(w->TxtKode->text(), "q0000002");
    ASSERT_EQ(opened.size(), 2);
    cells = readSpreadsheet(opened[1]);
    ASSERT_EQ(cells.size(), 2);

    // This count has eight digits, while a code has room for seven, up to 9999999. It must be
    // refused before anything is written.
    w->TxtBanyak->setText("10000000");
    w->CmdEksport->click();
    EXPECT_EQ(script->last().text, backoffice::tooManyCodesMessage());
    EXPECT_EQ(opened.size(), 2);
    // Two rows prove two things: the second run replaced the 1000 rows of the first instead of
    // adding to them, and the refused run left the table alone.
    EXPECT_EQ(tk::test::rowCount(*db, "KodeOtomatis"), 2);
    EXPECT_EQ(w->windowTitle(), QString());
}

// Goes through a clearing that is declined, one that succeeds and one that the database rejects,
// checking the rows each time and not only the message.
TEST_P(BackOfficeForms, TheDatabaseWindowShowsThreeEntriesAndClearsAfterYes) {
    tk::test::seedRow(*db, "MASTERGOLONGAN", {{"Kode", "R1"}});
    // A bill that stays behind when the groups are cleared shows that one entry empties only its
    // own table.
    tk::test::seedRow(*db, "MASTERTAGIHAN", {{"Kode", "202601P1"}});
    FrmPengaturanDBHapus* w = databaseWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(w->CmdBackup->isVisibleTo(w));
    EXPECT_TRUE(w->Command2->isVisibleTo(w));
    for (const char* name : {"A1", "A2", "A3"})
        EXPECT_EQ(shownTwips(w->entry(name)), 255) << name;
    EXPECT_EQ(shownTwips(w->entry("A4")), 15);
    // Entries A5 to A12 exist but lie completely outside the panel.
    for (int n = 5; n <= 12; ++n)
        EXPECT_EQ(shownTwips(w->entry(QString("A%1").arg(n))), 0) << n;

    script->answerQuestion(false);
    click(w->entry("A1"));
    EXPECT_EQ(script->last().title, "Peringatan");
    EXPECT_EQ(script->last().defaultButton, Msg::Button::No);
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERGOLONGAN"), 1);

    script->answerQuestion(true);
    click(w->entry("A1"));
    EXPECT_EQ(script->last().text, "Proses hapus Data Golongan berhasil dilaksanakan    ");
    EXPECT_EQ(script->last().title, "Berhasil");
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERGOLONGAN"), 0);
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERTAGIHAN"), 1);  // no cascade

    // Makes deletes on this table fail, so that the operator's Yes leads to an error and the row
    // must still be there.
    tk::test::failWrites(*db, "MASTERTAGIHAN", "DELETE", "terkunci");
    script->answerQuestion(true);
    click(w->entry("A3"));
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    EXPECT_TRUE(script->last().text.contains("gagal")) << script->last().text.toStdString();
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERTAGIHAN"), 1);

    w->CmdClose->click();
    settle();
    EXPECT_FALSE(forms.isLoaded("FrmPengaturanDBHapus"));
}

TEST_P(BackOfficeForms, TabInTheDatabaseWindowPassesTheEntriesItsPanelCutsOff) {
    FrmPengaturanDBHapus* w = databaseWindow();
    ASSERT_TRUE(w);
    // From the last entry that shows whole, Tab goes on to Close and back; Enter never reaches a
    // clearing whose caption cannot be seen.
    w->entry("A3")->setFocus();
    QTest::keyClick(w->entry("A3"), Qt::Key_Tab);
    // A4 shows one pixel row and still has to be passed over, just like the entries that are
    // hidden entirely.
    EXPECT_EQ(w->focusWidget(), w->CmdClose);
    QTest::keyClick(w->CmdClose, Qt::Key_Backtab);
    EXPECT_EQ(w->focusWidget(), w->entry("A3"));
}

// The right to the back office is enough to open this window but not to clear data. The only
// message is the refusal, so the question about deleting is never reached.
TEST_P(BackOfficeForms, ClearingNeedsTheSettingsRight) {
    tk::test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "P1"}});
    operatorWith({"backoffice"});
    FrmPengaturanDBHapus* w = databaseWindow();
    ASSERT_TRUE(w);
    click(w->entry("A2"));
    EXPECT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().kind, Msg::Kind::Warning);
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERPELANGGAN"), 1);
}

TEST_P(BackOfficeForms, TheDatabaseWindowRestoresAGoodBackupAndRefusesJunk) {
    tk::test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "OLD"}});
    FrmPengaturanDBHapus* w = databaseWindow();
    ASSERT_TRUE(w);
    if (!sqlite()) {
        w->Command2->click();
        EXPECT_EQ(script->last().text, backoffice::serverRoadMessage());
        return;
    }
    // The window's own connection is the only one on the file, as on a single workstation.
    db->close();
    const QString backup = tmp.filePath("cadangan.mdb");
    script->answerFile(backup);
    w->CmdBackup->click();
    EXPECT_EQ(script->last().text, "Database berhasil dibackup");
    // The first message recorded is the save dialog, whose text holds the proposed path. This
    // window uses another suffix in the name than the menu does.
    EXPECT_EQ(QFileInfo(script->shown().first().text).fileName(),
              backoffice::defaultBackupName(QDate::currentDate(), backoffice::kFormBackupSuffix));
    // Added after the backup, so this row tells the two states apart: it is present while the live
    // data is untouched and gone once the backup is back.
    tk::test::seedRow(Db::main(), "MASTERPELANGGAN", {{"Kode", "NEW"}});

    // A Cancel to the second question changes nothing. The first asks Yes or No, No the default; the
    // second OK or Cancel, Cancel the default.
    restoreAnswering(w, backup, false);
    ASSERT_EQ(script->shown().size(), 3);
    EXPECT_EQ(script->shown()[1].title, "PERINGATAN !!!");
    EXPECT_EQ(script->shown()[1].kind, Msg::Kind::Question);
    EXPECT_EQ(script->shown()[1].defaultButton, Msg::Button::No);
    EXPECT_EQ(script->shown()[2].title, "Konfirmasi Ulang");
    EXPECT_EQ(script->shown()[2].text, "Tekan OK untuk melanjutkan, tekan CANCEL untuk membatalkan   ");
    EXPECT_EQ(script->shown()[2].kind, Msg::Kind::Confirmation);
    EXPECT_EQ(script->shown()[2].defaultButton, Msg::Button::Cancel);
    EXPECT_EQ(customers(), (QStringList{"NEW", "OLD"}));

    const QString junk = tmp.filePath("rusak.mdb");
    QFile f(junk);
    f.open(QIODevice::WriteOnly);
    // Zero bytes lack the header text that every SQLite database starts with, so the file cannot
    // pass as a backup whatever its name says.
    f.write(QByteArray(2048, '\0'));
    f.close();
    script->answerFile(junk);
    w->Command2->click();
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    EXPECT_TRUE(script->last().text.startsWith("Database tidak di-Restore")) << script->last().text.toStdString();
    EXPECT_EQ(customers(), (QStringList{"NEW", "OLD"}));

    script->answerFile(backup);
    w->Command2->click();
    EXPECT_EQ(script->last().text, "Database berhasil di-Restore  ");
    EXPECT_EQ(script->last().title, "Berhasil");
    // The query runs through the program's connection, so this also shows that the connection
    // works again after the file was exchanged.
    EXPECT_EQ(customers(), QStringList{"OLD"});
}

TEST_P(BackOfficeForms, OnANetworkFolderTheRestoreGoesOnOnlyWhenTheOperatorSaysEveryOtherWorkstationClosed) {
    if (!sqlite())
        GTEST_SKIP() << "the database file road";
    tk::test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "OLD"}});
    FrmPengaturanDBHapus* w = databaseWindow();
    ASSERT_TRUE(w);
    db->close();
    const QString backup = tmp.filePath("cadangan.mdb");
    // The backup is made directly and not through the window, as only the restore is under test
    // here.
    backoffice::backupDatabase(Db::main(), backup);
    tk::test::seedRow(Db::main(), "MASTERPELANGGAN", {{"Kode", "NEW"}});
    // Every workstation opens the file of a network folder with the rollback journal; a second one
    // holds it open, unseen.
    setFileSystemProbe([](const QString&) { return 0x6969L; });
    // The probe must already be in place when the connection is opened, so the existing one is
    // closed and opened anew.
    Db::main().close();
    BukaKoneksi();
    auto second = database->connect();
    // SQLite does not touch the file until the first statement, so this read makes the second
    // connection really open it.
    tk::test::rowCount(*second, "MASTERPELANGGAN");
    setFileSystemProbe({});

    restoreAnswering(w, backup, false);
    ASSERT_EQ(script->shown().size(), 3);
    EXPECT_EQ(script->shown()[2].title, "Konfirmasi Ulang");
    // Since the other connection cannot be noticed from here, the second question asks the
    // operator to make sure the program is closed on every other workstation.
    EXPECT_TRUE(script->shown()[2].text.contains("Pastikan program sudah ditutup di semua workstation lain"))
        << script->shown()[2].text.toStdString();
    // Cancel has to leave the live data as it was, with the row added after the backup still
    // there.
    EXPECT_EQ(customers(), (QStringList{"NEW", "OLD"}));

    // The operator closed the other workstation and says so.
    second.reset();
    restoreAnswering(w, backup, true);
    EXPECT_EQ(script->last().text, "Database berhasil di-Restore  ");
    EXPECT_EQ(customers(), QStringList{"OLD"});
}

// The back office opens maximised without a control box: "Keluar" is its way out.
TEST_P(BackOfficeForms, TheMenuShowsNoControlBox) {
    ASSERT_TRUE(menu());
    // The frame belongs to the MDI subwindow around the form, not to the form, so the flags and
    // the maximised state are read there.
    QMdiSubWindow* sub = forms.subWindow("FrmBackOffice");
    ASSERT_TRUE(sub);
    // Without a frame there is no title bar, and so no control box to close the window with.
    EXPECT_TRUE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(sub->isMaximized());
}
