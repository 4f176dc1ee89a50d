/*
 * Builds and runs the back-office menu, the automatic-code window and the database window, laid
 * out in twips. Database work goes from a click through a test of the operator's right to a
 * backoffice function, which busy runs on the open main connection under a wait cursor. Callers
 * that need a result or a refusal read it from variables captured by reference once busy has
 * returned true, and tell the outcome in a message box. Windows are opened by name through the
 * form registry, so registerBackOfficeForms has to run before the menu can open the code window.
 */
#include "backoffice/forms/backofficeforms.h"

#include "backoffice/autocodes.h"
#include "backoffice/clearing.h"
#include "backoffice/dbfile.h"
#include "backoffice/tableexport.h"
#include "backoffice/wallpaper.h"
#include "db/connection.h"
#include "io/userfiles.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"

#include <QDate>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

namespace tk {

namespace {

const QString kMenu = QStringLiteral("FrmBackOffice");
const QString kCodes = QStringLiteral("FrmKodeOtomatis");
const QString kDatabase = QStringLiteral("FrmPengaturanDBHapus");
// Tested by the menu's actions and by the code export; the database window tests kSettingsRight
// instead, so its backup and the menu's backup depend on different rights.
const QString kRight = QStringLiteral("backoffice");
const QString kSettingsRight = QStringLiteral("pengaturan");
const QColor kRed(255, 0, 0);

FormRegistry& reg() { return FormRegistry::instance(); }

QPushButton* candyButton(QWidget* parent, const char* name, const QString& caption, const Place& place) {
    return FormBuilder(parent).button(QString::fromLatin1(name), caption, place, Look::font(QStringLiteral("Tahoma"), 9));
}

// The written file named to the operator, then opened with the desktop's program for it.
void handOver(QWidget* parent, const QString& path) {
    // The message comes first, so the operator has been told about the file even when no program
    // can open it.
    Msg::info(parent, backoffice::exportMessage(path), QString(), Msg::Icon::Information);
    if (!openWithDefaultProgram(path))
        Msg::info(parent, cannotOpenMessage(path), QString(), Msg::Icon::Information);
}

// Runs `work` on the open main connection with the wait cursor; false after a failure was shown.
bool busy(QWidget* parent, const std::function<void(Db&)>& work) {
    // Qt keeps override cursors on a stack, so this call has to be matched by exactly one restore
    // below; a return added between them would leave the wait cursor on.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = withDb(parent, [&](Db& db) {
        // Opened inside withDb, so a connection that cannot be opened is handled the same way as a
        // failure of the work itself.
        BukaKoneksi();
        work(db);
    });
    QGuiApplication::restoreOverrideCursor();
    return ok;
}

// A backup to where the operator chooses, its outcome always told.
void backUp(QWidget* parent, const QString& suffix) {
    if (usesMySql()) {
        Msg::warning(parent, backoffice::serverRoadMessage());
        return;
    }
    // With the day 2024-03-05 and the menu's suffix, the proposal is "2024-03-05-Database.mdb" in
    // the documents folder.
    const QString proposed = documentsFolder() + QStringLiteral("/") + backoffice::defaultBackupName(QDate::currentDate(), suffix);
    const QString target = Msg::saveFile(parent, QString(), proposed, QString());
    if (target.isEmpty())
        return;
    // A DatabaseFileError is caught inside the work and kept here, so withDb does not see it and
    // busy still returns true. False from busy means another failure, already shown; true with a
    // text here means the backup was refused or failed.
    QString failure;
    const bool ok = busy(parent, [&](Db& db) {
        try {
            backoffice::backupDatabase(db, target);
        } catch (const backoffice::DatabaseFileError& e) {
            failure = e.text();
        }
    });
    if (!ok)
        return;
    if (!failure.isEmpty())
        Msg::error(parent, failure);
    else
        Msg::info(parent, QStringLiteral("Database berhasil dibackup"), QString(), Msg::Icon::Information);
}

// The pictures of the database window's two buttons: a database drum with an arrow up (backup) or
// down (restore) and the words under it.
QIcon databasePicture(bool up, const QString& words) {
    QPixmap pixmap(80, 60);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 120), 1.5));
    p.setBrush(QColor(120, 160, 220));
    // The body is drawn before the two ellipses, which are centred on its upper edge (y 8) and
    // lower edge (y 34) and cover them, giving the drum its round ends.
    p.drawRect(QRectF(10, 8, 28, 26));
    p.drawEllipse(QRectF(10, 3, 28, 10));
    p.drawEllipse(QRectF(10, 29, 28, 10));
    p.setBrush(up ? QColor(40, 170, 60) : QColor(210, 90, 30));
    // Both arrows share the box from x 50 to 70 and y 14 to 38; the second is the first mirrored
    // about y 26, so the tip at y 14 goes to y 38 and the shoulders at y 30 go to y 22.
    const QPolygonF arrow = up ? QPolygonF({{50, 30}, {60, 14}, {70, 30}, {64, 30}, {64, 38}, {56, 38}, {56, 30}})
                               : QPolygonF({{50, 22}, {60, 38}, {70, 22}, {64, 22}, {64, 14}, {56, 14}, {56, 22}});
    p.drawPolygon(arrow);
    p.setPen(Qt::black);
    QFont f = fontPt(QStringLiteral("Tahoma"), 6.5, true);
    p.setFont(f);
    p.drawText(QRectF(0, 42, 80, 18), Qt::AlignCenter, words);
    return QIcon(pixmap);
}

// Ties a menu entry's name and caption to the registry name of the window it opens. The pointers
// are to string literals, which last as long as the program.
struct ImportEntry {
    const char* name;
    const char* caption;
    const char* form;
};

// From the top of the import panel; the panel's lower edge cuts A4 to a strip and hides A5.
const ImportEntry kImports[] = {
    {"A1", "Import Data Barang", "FfImport1"},         {"A2", "Import Data Suplier", "FfImportSuplier"},
    {"A3", "Import Data Pelanggan", "FfImportPelanggan"}, {"A6", "Import Data Sales", "FfImportSales"},
    {"A4", "Import Data Dokter", "FfImportDokter"},     {"A5", "Import Data Etiket", "FfImportEtiket"},
};

// A name that is not in the table gives an empty QString, which open then puts to the registry
// like any other form name.
QString importForm(const QString& entryName) {
    for (const ImportEntry& e : kImports)
        if (entryName == QLatin1String(e.name))
            return QString::fromLatin1(e.form);
    return QString();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// FrmBackOffice

FrmBackOffice::FrmBackOffice() {
    setObjectName(kMenu);
    setOpenMaximized(true);
    setFrameless(true);  // no control box
    // Without tracking, Qt sends move events only while a mouse button is held, and mouseMoveEvent
    // could not turn the entries blue again on a plain hover.
    setMouseTracking(true);
    Label7 = menuTitle(this, QStringLiteral("BACK OFFICE"));
    Frame1 = menuPanel(this, {"Frame1", "Header", "Label2", QStringLiteral("Import Data dari Excel"), 120, 720, 3360, 2175, 3360, 555},
                       &Label2);
    Frame2 = menuPanel(this, {"Frame2", "Header", "Label16", QStringLiteral("Eksport ke Excel"), 3600, 720, 3360, 4335, 3360, 555},
                       &Label16);
    // Makes one entry of either panel. The slot, counted from 0, sets its top at 720 + 360 * slot
    // twips inside the panel, and the entry is filed in entries_ under its name for the later
    // colouring and enabling.
    auto addEntry = [this](QFrame* frame, const QString& name, const QString& caption, int slot, double width,
                           const std::function<void()>& action) {
        auto* link = new MenuLink(name, caption, frame);
        link->setFont(fontPt(kSansSerif, 9.75));
        placeTwips(link, 240, 720 + 360 * slot, width, 375);
        passIfCutOff(link);
        // All entries go blue first and then this one red; in the other order the entry under the
        // mouse would lose its red at once.
        connect(link, &MenuLink::hovered, this, [this, link] {
            BiruSemuaTombol();
            link->setColour(kRed);
        });
        // The enabled state is read when the click arrives, so an import entry that
        // AturKetersediaanTombol has since disabled does nothing.
        connect(link, &MenuLink::clicked, this, [link, action] {
            if (link->isEnabled())
                action();
        });
        entries_.insert(name, link);
    };
    // Position follows the order of the table, not the number in the name: A6 takes slot 3, and A4
    // takes slot 4 with its top at 720 + 1440 = 2160, 15 twips above the panel's height of 2175.
    // A5 starts at 2520, below it.
    int slot = 0;
    for (const ImportEntry& e : kImports) {
        const QString name = QString::fromLatin1(e.name);
        addEntry(Frame1, name, QString::fromLatin1(e.caption), slot++, 3405, [this, name] { bukaImport(name); });
    }
    // Counting starts again for the second panel. An entry in slot 9 ends at 720 + 3240 + 375 =
    // 4335, exactly the panel's height, so a further one would fall outside it.
    slot = 0;
    for (const backoffice::ExportEntry& e : backoffice::exportEntries()) {
        // Copied so that the click handler, which outlives this loop, holds its own name.
        const QString name = e.name;
        addEntry(Frame2, name, e.caption, slot++, name == QLatin1String("A15") ? 3765 : 3405, [this, name] { eksport(name); });
    }

    CmdBarcode = candyButton(this, "CmdBarcode", QStringLiteral("PEMBUATAN BARCODE (Many)"), {7080, 720, 3000, 405});
    CmdBarcode2 = candyButton(this, "CmdBarcode2", QStringLiteral("PEMBUATAN BARCODE (One)"), {7080, 1320, 3000, 405});
    CmdKodeOtomatis = candyButton(this, "CmdKodeOtomatis", QStringLiteral("Buat Kode Otomatis"), {7080, 1920, 3000, 405});
    CmdWallpaper = candyButton(this, "CmdWallpaper", QStringLiteral("Ubah &Walpaper"), {7080, 2520, 3000, 405});
    CmdBackUpDatabase = candyButton(this, "CmdBackUpDatabase", QStringLiteral("Backup &Database"), {7080, 3120, 3000, 405});
    CmdStokOpname = candyButton(this, "CmdStokOpname", QStringLiteral("Stok Opname"), {7080, 3720, 3000, 405});
    CmdStokOpname->hide();  // the ribbon's own button opens stock taking
    CmdKeluar = candyButton(this, "CmdKeluar", QStringLiteral("Keluar"), {9960, 7200, 1095, 375});
    connect(CmdBarcode, &QPushButton::clicked, this, &FrmBackOffice::CmdBarcode_Click);
    connect(CmdBarcode2, &QPushButton::clicked, this, &FrmBackOffice::CmdBarcode2_Click);
    connect(CmdKodeOtomatis, &QPushButton::clicked, this, &FrmBackOffice::CmdKodeOtomatis_Click);
    connect(CmdWallpaper, &QPushButton::clicked, this, &FrmBackOffice::FungsiRubahWallpaper);
    connect(CmdBackUpDatabase, &QPushButton::clicked, this, &FrmBackOffice::FungsiBackUpDatabase);
    connect(CmdStokOpname, &QPushButton::clicked, this, &FrmBackOffice::CmdStokOpname_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmBackOffice::CmdKeluar_Click);
    resize(twips(14880), twips(8115));
}

void FrmBackOffice::onLoad() {
    Theme::instance().applyBackground(this, Theme::Transaksi);
    Theme::setBackgroundColor(Frame1, QColor(216, 229, 248));
    Theme::setBackgroundColor(Frame2, QColor(216, 229, 248));
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    // The result is not looked at: when the connection cannot be opened, the window still loads
    // and sets its entries.
    withDb(this, [](Db&) { BukaKoneksi(); });
    AturKetersediaanTombol();
}

// Runs when the menu comes to the front: the import entries are matched with the registry again,
// and the keyboard goes back to the place that open remembered.
void FrmBackOffice::onActivate() {
    AturKetersediaanTombol();
    opened_.restore(this);
}

void FrmBackOffice::BiruSemuaTombol() {
    // as_const makes the loop use const iterators, so QHash has no reason to detach and copy
    // itself.
    for (MenuLink* link : std::as_const(entries_))
        link->setColour(kBlue);
}

void FrmBackOffice::AturKetersediaanTombol() {
    // operator[] would insert a null pointer for a missing name and the call would then go through
    // it; this relies on the constructor having made an entry for every row of kImports. Export
    // entries are left as they are.
    for (const ImportEntry& e : kImports)
        entries_[QString::fromLatin1(e.name)]->setEnabled(reg().isRegistered(QString::fromLatin1(e.form)));
}

// The registry is asked first, so for a window that is not registered the right is not tested at
// all.
void FrmBackOffice::open(const QString& form) {
    if (!reg().isRegistered(form) || !rightHeld(this, kRight))
        return;
    // Has to come before the new window takes the focus, since afterwards focusWidget may no
    // longer name the control that opened it.
    opened_.remember(focusWidget());
    reg().focus(form);
}

void FrmBackOffice::bukaImport(const QString& entryName) { open(importForm(entryName)); }

// An unknown name or a missing right ends it quietly. The file is written inside busy and handed
// over after it, so the messages appear with the normal cursor back and only when the export
// succeeded.
void FrmBackOffice::eksport(const QString& entryName) {
    const backoffice::ExportEntry* e = backoffice::exportEntry(entryName);
    if (!e || !rightHeld(this, kRight))
        return;
    QString path;
    if (busy(this, [&](Db& db) { path = backoffice::exportEntryFile(db, *e); }))
        handOver(this, path);
}

// The numbers cross: the "(Many)" button CmdBarcode opens FrmBarcode2, and the "(One)" button
// CmdBarcode2 opens FrmBarcode.
void FrmBackOffice::CmdBarcode_Click() { open(QStringLiteral("FrmBarcode2")); }
void FrmBackOffice::CmdBarcode2_Click() { open(QStringLiteral("FrmBarcode")); }
void FrmBackOffice::CmdKodeOtomatis_Click() { open(kCodes); }
void FrmBackOffice::CmdStokOpname_Click() { open(QStringLiteral("DjStokOpname")); }

void FrmBackOffice::FungsiRubahWallpaper() {
    if (!rightHeld(this, kRight))
        return;
    const QString source = Msg::openFile(this, QString(), QString(), QStringLiteral("File Gambar JPG (*.jpg)"));
    if (source.isEmpty())
        return;
    // No database is involved here, so the work runs without busy and its error is caught and
    // shown on the spot.
    try {
        backoffice::changeWallpaper(source, programFolder());
    } catch (const backoffice::WallpaperError& e) {
        Msg::error(this, e.text());
        return;
    }
    // Brings the desktop window to the front and has it set its background again. The method is
    // looked up by name at run time, so renaming AturBackground there would still compile but
    // leave the old picture showing.
    if (QWidget* desktop = reg().focus(QString::fromLatin1(kDesktopForm)))
        QMetaObject::invokeMethod(desktop, "AturBackground");
}

void FrmBackOffice::FungsiBackUpDatabase() {
    if (rightHeld(this, kRight))
        backUp(this, backoffice::kMenuBackupSuffix);
}

void FrmBackOffice::CmdKeluar_Click() { exitToDesktop(); }

void FrmBackOffice::resizeEvent(QResizeEvent* event) {
    // The base class handles the new size first; the exit button is then placed anew for it.
    ChildForm::resizeEvent(event);
    placeKeluar(this, CmdKeluar);
}

// Over the window's own background (not a panel, the title or a button) every entry turns blue.
void FrmBackOffice::mouseMoveEvent(QMouseEvent* event) {
    // The position is in this window's own coordinates, as childAt expects; a null result means
    // that no visible child lies under the mouse.
    if (!childAt(event->position().toPoint()))
        BiruSemuaTombol();
    ChildForm::mouseMoveEvent(event);
}

// ---------------------------------------------------------------------------------------------
// FrmKodeOtomatis

FrmKodeOtomatis::FrmKodeOtomatis() {
    setObjectName(kCodes);
    setFrameless(true);
    resize(twips(13605), twips(9300));
    const FormBuilder f(this);
    const Look box = Look::font(kSansSerif, 12).aligned(Qt::AlignCenter);
    Label1 = f.label(QStringLiteral("Label1"), QStringLiteral("Prefik"), {1800, 1080, 0, 0});
    TxtFront = f.textBox(QStringLiteral("TxtFront"), {1800, 1320, 1095, 420}, box, QStringLiteral("ABC"));
    TxtFront->setMaxLength(3);
    Label2 = f.label(QStringLiteral("Label2"), QStringLiteral("Jumlah"), {3120, 1080, 0, 0});
    TxtBanyak = f.textBox(QStringLiteral("TxtBanyak"), {3120, 1320, 1095, 420}, box, QStringLiteral("1000"));
    // Limits only the typing: 23 characters can hold far more than the permitted count, which is
    // tested against kMaxAutoCodes when the export starts.
    TxtBanyak->setMaxLength(23);
    TxtKode = f.textBox(QStringLiteral("TxtKode"), {4680, 1320, 3135, 375}, Look(), QStringLiteral("Hasil"));
    TxtKode->setReadOnly(true);
    CmdEksport = candyButton(this, "CmdEksport", QStringLiteral("Eksport"), {1800, 2040, 1095, 255});
    CmdKeluar = candyButton(this, "CmdKeluar", QStringLiteral("Keluar"), {9120, 6960, 1095, 375});
    connect(CmdEksport, &QPushButton::clicked, this, &FrmKodeOtomatis::CmdEksport_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { exitToDesktop(); });
    setWindowTitle(QString());
}

void FrmKodeOtomatis::onLoad() {
    Theme::instance().applyBackground(this, Theme::Transaksi);
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
}

// Works in two database steps, making the codes and then exporting their table, with the window
// title as the progress display. Each way out after the title is set has to clear it, or the
// waiting text would stay on the window.
void FrmKodeOtomatis::CmdEksport_Click() {
    if (!rightHeld(this, kRight))
        return;
    const QString wait = QStringLiteral("Tunggu........................");
    setWindowTitle(wait);
    const qint64 count = backoffice::requestedCodeCount(TxtBanyak->text());
    // Tested before the database is touched, so too large a number leaves the existing list as it
    // was.
    if (count > backoffice::kMaxAutoCodes) {
        setWindowTitle(QString());
        Msg::warning(this, backoffice::tooManyCodesMessage());
        return;
    }
    setWindowTitle(wait + QStringLiteral("membuat kode otomatis baru"));
    backoffice::AutoCodeOutcome made;
    // False means that a failure was already shown. A refusal is not a failure: busy returns true
    // and the refusal travels in the outcome tested next.
    if (!busy(this, [&](Db& db) { made = backoffice::makeAutoCodes(db, TxtFront->text(), count); })) {
        setWindowTitle(QString());
        return;
    }
    if (const auto* refusal = std::get_if<backoffice::AutoCodeRefusal>(&made)) {
        setWindowTitle(QString());
        Msg::warning(this, refusal->text);
        return;
    }
    // The refusal was ruled out above, so the outcome holds the QString and std::get cannot throw.
    // When that text is empty the box keeps what it showed, and the export goes on all the same.
    if (const QString last = std::get<QString>(made); !last.isEmpty())
        TxtKode->setText(last);
    setWindowTitle(wait + QStringLiteral("melakukan proses eksport"));
    QString path;
    // A run of its own: if the export fails, TxtKode already shows the last code of the list just
    // made.
    const bool exported = busy(this, [&](Db& db) { path = backoffice::exportWholeTable(db, QStringLiteral("KodeOtomatis")); });
    // Cleared before the result is looked at, which covers success and failure alike.
    setWindowTitle(QString());
    if (exported)
        handOver(this, path);
}

void FrmKodeOtomatis::resizeEvent(QResizeEvent* event) {
    ChildForm::resizeEvent(event);
    placeKeluar(this, CmdKeluar);
}

// ---------------------------------------------------------------------------------------------
// FrmPengaturanDBHapus

FrmPengaturanDBHapus::FrmPengaturanDBHapus(QWidget* owner) : OwnedDialog(owner) {
    setObjectName(kDatabase);
    // CustomizeWindowHint switches off the default title bar hints, so the title and the close
    // button have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString());
    setFixedSize(twips(6855), twips(2745));
    Theme::setBackgroundColor(this, QColor(192, 192, 192));
    const FormBuilder f(this);
    Label1 = f.label(QStringLiteral("Label1"), QStringLiteral("Pengaturan Database"), {120, 0, 4215, 495},
                     Look::font(kSansSerif, 18));
    // The words are painted into the icon and the button's own caption stays empty; the tooltip
    // repeats them as real text. The icon is kept 8 pixels smaller than the button each way.
    auto pictureButton = [&](const char* name, const Place& place, bool up, const QString& words) {
        QPushButton* b = f.button(QString::fromLatin1(name), QString(), place);
        b->setIcon(databasePicture(up, words));
        b->setIconSize(QSize(twips(place.width) - 8, twips(place.height) - 8));
        b->setToolTip(words);
        return b;
    };
    // Shown to the operators who reach this window, who hold `pengaturan`; each click checks it again.
    CmdBackup = pictureButton("CmdBackup", {120, 600, 1335, 975}, true, QStringLiteral("Backup Database"));
    Command2 = pictureButton("Command2", {1680, 600, 1335, 975}, false, QStringLiteral("Restore Database"));
    Frame1 = menuPanel(this, {"Frame1", "Header", "Label5", QStringLiteral("Clear Database"), 3840, 0, 2760, 1695, 2760, 435},
                       &Label5);
    Theme::setBackgroundColor(Frame1, QColor(0x8E, 0xB0, 0xDA));
    Label5->resize(twips(2295), twips(375));
    int slot = 0;
    for (const backoffice::ClearEntry& e : backoffice::clearEntries()) {
        auto* link = new MenuLink(e.name, e.caption, Frame1);
        // The panel is 1695 twips high: slot 3 starts at 600 + 1080 = 1680 and shows only a strip,
        // and slot 4 at 2040 lies wholly below the edge.
        link->move(twips(120), twips(600 + 360 * slot++));
        link->adjustSize();
        // The width comes from adjustSize, which has to run first; the height is then fixed so
        // that neighbouring entries, 360 twips apart, do not overlap.
        link->resize(link->width(), twips(255));
        passIfCutOff(link);
        const QString name = e.name;
        connect(link, &MenuLink::clicked, this, [this, name] { hapus(name); });
        entries_.insert(e.name, link);
    }
    CmdClose = candyButton(this, "CmdClose", QStringLiteral("Close"), {2760, 2040, 1335, 495});
    connect(CmdBackup, &QPushButton::clicked, this, &FrmPengaturanDBHapus::FungsiBackUpDatabase);
    connect(Command2, &QPushButton::clicked, this, &FrmPengaturanDBHapus::FungsiRestoreDatabase);
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::close);
}

// Clears the table of one entry after a confirmation. The question, the success text and its title
// come from the ClearEntry, so a new entry needs no code here. The right is tested before the
// question is asked, and success is told only when busy returned true.
void FrmPengaturanDBHapus::hapus(const QString& entryName) {
    const backoffice::ClearEntry* e = backoffice::clearEntry(entryName);
    if (!e || !rightHeld(this, kSettingsRight))
        return;
    if (!Msg::question(this, e->confirmation, QStringLiteral("Peringatan"), Msg::Icon::Warning, Msg::Button::No))
        return;
    if (busy(this, [&](Db& db) { backoffice::clearTable(db, *e); }))
        Msg::info(this, e->success, e->successTitle, Msg::Icon::Information);
}

void FrmPengaturanDBHapus::FungsiBackUpDatabase() {
    if (rightHeld(this, kSettingsRight))
        backUp(this, backoffice::kFormBackupSuffix);
}

// Asks twice before anything is replaced: first about losing the present data, then once more,
// with the question about other workstations added when it applies. Cancelling at any step returns
// before restoreDatabase is called.
void FrmPengaturanDBHapus::FungsiRestoreDatabase() {
    if (!rightHeld(this, kSettingsRight))
        return;
    if (usesMySql()) {
        Msg::warning(this, backoffice::serverRoadMessage());
        return;
    }
    const QString chosen = Msg::openFile(this, QString(), QString(), QString());
    if (chosen.isEmpty())
        return;
    if (!Msg::question(this,
                       QStringLiteral("Anda akan me-Restore file database dari hasil Backup sebelumnya, Database yang ada "
                                      "akan dihapus Total dan akan diganti dengan Database back up yang telah Anda pilih, "
                                      "untuk melanjutkan tekan YES, untuk membatalkan tekan NO "),
                       QStringLiteral("PERINGATAN !!!"), Msg::Icon::Warning, Msg::Button::No))
        return;
    // In the rollback-journal mode of network folders another workstation's open program leaves no
    // trace the restore could see: the operator answers for it.
    bool unseen = false;
    // Needs the open connection, hence busy. If the mode cannot be found out, the restore stops
    // here rather than going on without asking the operator.
    if (!busy(this, [&](Db& db) { unseen = backoffice::othersHoldingItUnseen(db); }))
        return;
    const QString confirm = QStringLiteral("Tekan OK untuk melanjutkan, tekan CANCEL untuk membatalkan   ");
    // When both texts apply they form one question, so a single OK answers for the closed
    // workstations and for the restore itself.
    if (!Msg::confirm(this, unseen ? backoffice::othersClosedQuestion() + confirm : confirm,
                      QStringLiteral("Konfirmasi Ulang"), Msg::Icon::Warning, Msg::Button::Cancel))
        return;
    backoffice::RestoreResult result;
    // True from busy does not mean restored: restoreDatabase reports its own refusals and failures
    // in the result, so restored decides between the two messages and the text gives the details.
    if (!busy(this, [&](Db& db) { result = backoffice::restoreDatabase(db, chosen); }))
        return;
    if (result.restored)
        Msg::info(this, result.text, QStringLiteral("Berhasil"), Msg::Icon::Information);
    else
        Msg::error(this, result.text);
}

// ---------------------------------------------------------------------------------------------

void registerBackOfficeForms() {
    // The functions given here create the windows when called, not at registration, so
    // mainWindow() for the database window is read at the moment that window is made.
    reg().registerForm(kMenu, FormKind::Child, [] { return new FrmBackOffice; });
    reg().registerForm(kCodes, FormKind::Child, [] { return new FrmKodeOtomatis; });
    reg().registerForm(kDatabase, FormKind::OwnedDialog, [] { return new FrmPengaturanDBHapus(reg().mainWindow()); });
}

}  // namespace tk
