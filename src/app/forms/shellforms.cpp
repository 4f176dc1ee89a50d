/*
 * Builds the two location windows, one for a database file and one for a server account, registers
 * the program's windows by name and opens the window that belongs to a given road. Building either
 * location window already closes the rest of the program's windows. Its Ok button then puts the
 * entry to use before storing it in the settings: the file form goes on to a fresh login, while
 * the server form takes the road its connection attempt returns and passes it to showRoad().
 * Cancel and the close box end the program. The windows reach each other through the form
 * registry, and the chosen location lives in variables shared with the start-up code.
 */
#include "app/forms/shellforms.h"

#include "app/forms/aaabout.h"
#include "app/forms/frmlogin.h"
#include "app/forms/frmmuka.h"
#include "app/forms/frmukeluar.h"
#include "app/forms/frmutama.h"
#include "app/forms/shellparts.h"

#include "app/forms/settingsforms.h"
#include "app/startup.h"
#include "backoffice/forms/backofficeforms.h"
#include "db/connection.h"
#include "db/schema.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/passwordmask.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/userforms.h"
#include "backoffice/forms/importforms.h"
#include "finance/forms/cashbookforms.h"
#include "finance/forms/expenseforms.h"
#include "finance/forms/receivablesforms.h"
#include "masters/forms/mastersforms.h"
#include "finance/forms/payablesforms.h"
#include "purchasing/forms/purchasingforms.h"
#include "reports/forms/itemsalesforms.h"
#include "reports/forms/goodsreportforms.h"
#include "reports/forms/reportforms.h"
#include "reports/forms/pricechangeforms.h"
#include "reports/forms/purchasereportforms.h"
#include "reports/forms/detailreportforms.h"
#include "reports/forms/commissionforms.h"
#include "reports/forms/salespercustomerforms.h"
#include "reports/forms/expirysupplierforms.h"
#include "reports/forms/stockprofitforms.h"
#include "stock/forms/stocktakingforms.h"
#include "sales/forms/salesforms.h"
#include "stock/forms/pointsforms.h"
#include "water/forms/waterforms.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

using namespace shell;

namespace {

// A note of the database location form: word-wrapped in its 10695 twips, as tall as its text needs.
QLabel* noteLabel(QWidget* parent, const QString& text, double top) {
    // The given 615 twips are only the least height. Font and wrapping are set before
    // heightForWidth() is asked, because its answer depends on both.
    auto* l = label(parent, text, 120, top, 10695, 615);
    l->setFont(fontPt(kSansSerif, 8.25));
    l->setWordWrap(true);
    l->resize(l->width(), std::max(l->height(), l->heightForWidth(l->width())));
    return l;
}

// The location forms have a title bar without minimise and maximise boxes. Qt asks the window
// manager for every function when a window names no button, so the close box stays; closing the
// form with it does what its "Cancel" does.
constexpr Qt::WindowFlags kLocationFormFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The login window, freshly loaded, shown unless the login is skipped.
void showLogin() {
    // Unloading first makes get() start from a new window instead of one with old entries. When
    // load() returns false the login stays hidden.
    reg().unload(QStringLiteral("frmLogin"));
    auto* login = reg().get<frmLogin>(QStringLiteral("frmLogin"));
    if (login && login->load())
        login->show();
}

// Loading either location form closes every other window of the program: the main window with
// its child windows, the login, and the windows of their own (the meter readings), so that none
// goes on working on the database that is about to be replaced.
void closeMainAndLogin() {
    // Reset before closeAll(), so that whatever the closing sets off finds 0 here and not a value
    // left from an earlier attempt.
    BatalkanTutupUtama = 0;
    // The two names are the windows to spare. Both location forms call this from their
    // constructors, so the form being built must not be among those closed.
    reg().closeAll({QStringLiteral("FrmLokasiDatabase"), QStringLiteral("FrmLokasiServer")});
}

// The same note in two languages, shown one below the other; a change to one belongs in the other
// as well.
const QString kTextMuted = QStringLiteral("Software ini menggunakan file database SQLite sebagai media penyimpanan "
                                          "datanya, dengan ekstensi *.sqlite atau *.db. Lokasi database bisa anda "
                                          "tentukan di dalam komputer ini sendiri atau di folder jaringan yang di "
                                          "sharing secara penuh (boleh baca dan modifikasi). Nama file baru di folder "
                                          "yang sudah ada akan dibuat sebagai database baru.");
const QString kTextEnglish = QStringLiteral("This software stores its data in an SQLite database file with the "
                                            "extension *.sqlite or *.db. You can specify the database location within "
                                            "the computer itself or in a folder on the network shared in full (may "
                                            "read and modify). A new file name in an existing folder becomes a new "
                                            "database.");

}  // namespace

// ---------------------------------------------------------------------------------------------
// FrmLokasiDatabase

FrmLokasiDatabase::FrmLokasiDatabase() {
    setObjectName(QStringLiteral("FrmLokasiDatabase"));
    setWindowTitle(QStringLiteral("Select Database Location"));
    setWindowFlags(kLocationFormFlags);
    setFixedSize(twips(11205), twips(3510));
    Theme::instance().applyBackground(this, Theme::Transaksi);
    // The frame is a sibling of the controls, not their parent. Being created first it lies
    // beneath them; created last it would cover them and take their mouse clicks.
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    placeTwips(frame, 20, 0, 11175, 3495);
    label(this, QStringLiteral("Database location"), 120, 120);
    TxtLokasi = new QLineEdit(this);
    placeTwips(TxtLokasi, 120, 360, 9855, 360);
    CmdCari = colourButton(this, QStringLiteral("Browse"), 10080, 360, 975, 345);
    CmdKeluar = colourButton(this, QStringLiteral("Cancel"), 7200, 960, 1215, 375);
    CmdOk = colourButton(this, QStringLiteral("Ok"), 8760, 960, 1215, 375);
    auto* l2 = noteLabel(this, kTextMuted, 1920);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #8080FF"));
    placeTwips(line, 120, 2640, 10800, 15);
    auto* l3 = noteLabel(this, kTextEnglish, 2760);
    // Both notes are shown whole: the English one and the window grow when the Indonesian one needs
    // more lines than its place holds.
    line->move(line->x(), std::max(line->y(), l2->geometry().bottom() + twips(60)));
    // In twips, a first note of 615 ends at 1920 + 615 = 2535, so the line stays at 2640 and this
    // note at 2760. A first note 900 high ends at 2820, which moves the line to about 2880 and
    // this note to about 3000.
    l3->move(l3->x(), std::max(l3->y(), line->y() + twips(120)));
    // The window only ever grows: a second note at 2760, 615 high, needs 3495 with its margin and
    // the height stays 3510, while one moved to 3000 needs about 3735.
    setFixedHeight(std::max(height(), l3->geometry().bottom() + twips(120)));
    // The frame was sized for the starting height, so it follows once the final height is known.
    frame->resize(frame->width(), height() - frame->y());
    connect(CmdCari, &QPushButton::clicked, this, &FrmLokasiDatabase::CmdCari_Click);
    connect(CmdOk, &QPushButton::clicked, this, &FrmLokasiDatabase::CmdOk_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, [] { endProgram(); });

    // This runs in the constructor, so merely creating the form closes the other windows. Create
    // it only when the location is really to be chosen.
    closeMainAndLogin();
    // Comes before the box is filled, so that the box shows LokasiDatabase as it stands after this
    // reading.
    BacaDatabaseIni();
    TxtLokasi->setText(LokasiDatabase);
    centreOnScreen(this);
}

// A close asked for by program code arrives with spontaneous() false and just closes the window.
// Without that test, such a close would end the program too.
void FrmLokasiDatabase::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (e->spontaneous())  // the window manager's close box: as "Cancel"
        endProgram();
}

// The choice is static, so it outlives the form: a window built later in the same run still falls
// back on it, and a cancelled dialog leaves it unchanged.
void FrmLokasiDatabase::CmdCari_Click() {
    static QString lastChoice;  // the dialog remembers the last file chosen in this process
    const QString chosen = Msg::openFile(this, QStringLiteral("Lokasi File Database"), programFolder(),
                                         QStringLiteral("File Database TIRTAKAS (*.sqlite *.db)"));
    if (!chosen.isEmpty())
        lastChoice = chosen;
    TxtLokasi->setText(lastChoice);
}

void FrmLokasiDatabase::CmdOk_Click() {
    if (TxtLokasi->text().isEmpty()) {
        Msg::info(this, QStringLiteral("Please select the database location"), QString());
        TxtLokasi->setFocus();
        return;
    }
    const QString path = TxtLokasi->text().trimmed();
    // A DbError from either step, connecting or preparing the tables, takes the same way out.
    // ensureSchema() works on the main connection and therefore follows TesKon().
    try {
        TesKon(path);
        ensureSchema(Db::main());
    } catch (const DbError&) {
        Msg::warning(this, QStringLiteral("Lokasi database yang anda pilih tidak bisa diakses, koneksi gagal !         "),
                     QStringLiteral("Koneksi Gagal"), Msg::Icon::Warning);
        // The constructor has closed the other windows, so there is no earlier state to go back
        // to. The return keeps the login from opening after a failed connection.
        restartProgram();
        return;
    }
    // The login comes before hide(), so that one window follows the other on screen, and before
    // withFiles(), which looks it up as the owner of its message.
    showLogin();
    hide();
    // The location is in use for this session even when database.ini cannot keep it; the clerk is
    // told over the login.
    withFiles(reg().loaded(QStringLiteral("frmLogin")), [] { SimpanDatabaseIni(); });
    // Deletion waits for the event loop, because this code still runs inside a click signal of the
    // form's own button.
    deleteLater();
}

// ---------------------------------------------------------------------------------------------
// FrmLokasiServer

FrmLokasiServer::FrmLokasiServer() {
    setObjectName(QStringLiteral("FrmLokasiServer"));
    setWindowTitle(QStringLiteral("Lokasi Server MySQL"));
    setWindowFlags(kLocationFormFlags);
    Theme::setBackgroundColor(this, QColor(140, 170, 220));
    setFixedSize(twips(3855), twips(3615));
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The selector names the frame by its object name, so the border depends on the name set just
    // before.
    Frame1->setStyleSheet(QStringLiteral("QFrame#Frame1 { border: 1px solid rgb(80, 100, 150); border-radius: 10px; }"));
    placeTwips(Frame1, 30, 30, 3795, 3555);
    const QFont verdana = fontPt(QStringLiteral("Verdana"), 8);
    // Lays out one row: caption at 240 and input box at 1320, both at the same top. The four rows
    // run from 720 to 2160 in steps of 480.
    auto box = [&](double top, const QString& caption, double labelWidth, double boxWidth) {
        label(this, caption, 240, top, labelWidth, 240)->setFont(verdana);
        auto* e = new QLineEdit(this);
        e->setFont(verdana);
        placeTwips(e, 1320, top, boxWidth, 375);
        return e;
    };
    TxtDatabaseServer = box(720, QStringLiteral("Server"), 720, 2055);
    TxtDatabasePort = box(1200, QStringLiteral("Port"), 450, 1215);
    TxtDatabaseUser = box(1680, QStringLiteral("User"), 495, 2055);
    TxtDatabasePassword = box(2160, QStringLiteral("Password"), 1050, 2055);
    maskPassword(TxtDatabasePassword, QLatin1Char('#'));
    CmdOk = colourButton(this, QStringLiteral("Ok"), 1320, 2760, 855, 375);
    CmdCancel = colourButton(this, QStringLiteral("Cancel"), 2520, 2760, 855, 375);
    CandyButton1 = colourButton(this, QStringLiteral("?"), 3480, 120, 255, 255);
    Picture1 = new QWidget(this);
    Theme::setBackgroundColor(Picture1, QColor(200, 226, 255));
    // The notes begin at 3840, practically the right edge of the 3855 wide window, so they stay
    // out of view until CandyButton1_Click() widens it to 9195. They end at 3840 + 5295 = 9135,
    // inside that width.
    placeTwips(Picture1, 3840, 0, 5295, 1095);
    const QFont note = fontPt(kSansSerif, 8.25);
    Label5 = new QLabel(QStringLiteral("Software ini memerlukan server database MySQL yang bisa diinstal di komputer ini "
                                       "sendiri atau dalam komputer jaringan yang dijadikan server"),
                        Picture1);
    Label6 = new QLabel(QStringLiteral("Driver MySQL/MariaDB untuk Qt: paket libqt6sql6-mysql"), Picture1);
    for (QLabel* l : {Label5, Label6}) {
        // Plain text keeps QLabel from interpreting anything in the notes as markup.
        l->setTextFormat(Qt::PlainText);
        l->setFont(note);
        l->setWordWrap(true);
    }
    placeTwips(Label5, 120, 45, 5055, 660);
    placeTwips(Label6, 120, 735, 5055, 300);
    const char* examples[] = {"Server, contoh: localhost", "Port, contoh: 3306", "User, contoh: root", "Password, contoh: "};
    // The examples stand at tops 1320, 1800, 2280 and 2760, in the order of the input boxes, and
    // like the notes they show only in the wide window.
    for (int i = 0; i < 4; ++i)
        label(this, QString::fromLatin1(examples[i]), 4560, 1320 + 480 * i);  // under the notes
    connect(CmdOk, &QPushButton::clicked, this, &FrmLokasiServer::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, [] { endProgram(); });
    connect(CandyButton1, &QPushButton::clicked, this, &FrmLokasiServer::CandyButton1_Click);

    // As in the database form, building this window is enough to close the others.
    closeMainAndLogin();
    TampilkanServer();
    centreOnScreen(this);
}

void FrmLokasiServer::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (e->spontaneous())  // the window manager's close box: as "Cancel"
        endProgram();
}

// Nothing is read from the settings here: the boxes show the shared variables as they stand, so
// those must be filled before the form is built.
void FrmLokasiServer::TampilkanServer() {
    TxtDatabaseServer->setText(ServerMySQL);
    TxtDatabasePort->setText(PortMySQL);
    TxtDatabaseUser->setText(UserMySQL);
    TxtDatabasePassword->setText(PasswordMySQL);
}

// Switches between the narrow and the wide window: 3855 becomes 9195, and any other width goes
// back to 3855. The comparison holds because the constructor set the width with the same twips()
// call.
void FrmLokasiServer::CandyButton1_Click() {
    setFixedWidth(width() != twips(3855) ? twips(3855) : twips(9195));
}

void FrmLokasiServer::CmdOk_Click() {
    // Server and port lose surrounding blanks, whereas user and password are taken exactly as
    // typed, since a blank may belong to them.
    ServerMySQL = TxtDatabaseServer->text().trimmed();
    PortMySQL = TxtDatabasePort->text().trimmed();
    UserMySQL = TxtDatabaseUser->text();
    PasswordMySQL = TxtDatabasePassword->text();
    // KoneksiMySQL() takes no arguments, so the four variables must be set before it is called.
    // Its result is kept in a local for use after the form is gone.
    const Road road = KoneksiMySQL();
    // The account is in use for this session even when the settings cannot keep it; the clerk is told.
    withFiles(this, [] { SimpanServer(); });
    // The form gives itself up here, so nothing below may touch its members; only the local road
    // is still used.
    reg().unload(QStringLiteral("FrmLokasiServer"));
    showRoad(static_cast<int>(road));
}

// ---------------------------------------------------------------------------------------------

void registerShellForms() {
    // Once in the registry: a registry started afresh (FormRegistry::reset()) takes them again.
    if (FormRegistry::instance().isRegistered(QStringLiteral("FrmUtama")))
        return;
    // Registering only stores a function that builds the form. That matters for the location
    // forms, whose constructors close the other windows. The test above checks FrmUtama alone,
    // which stands for the whole list, so a window added here is covered by it too.
    reg().registerForm(QStringLiteral("FrmLokasiDatabase"), FormKind::Separate, [] { return new FrmLokasiDatabase; });
    reg().registerForm(QStringLiteral("FrmLokasiServer"), FormKind::Separate, [] { return new FrmLokasiServer; });
    reg().registerForm(QStringLiteral("frmLogin"), FormKind::Separate, [] { return new frmLogin; });
    reg().registerForm(QStringLiteral("FrmUtama"), FormKind::Separate, [] { return new FrmUtama; });
    reg().registerForm(QStringLiteral("FrmMuka"), FormKind::Child, [] { return new FrmMuka; });
    // The owner is looked up when the dialog is built, not now, so it is the main window of that
    // moment.
    reg().registerForm(QStringLiteral("FrmUKeluar"), FormKind::OwnedDialog,
                       [] { return new FrmUKeluar(reg().mainWindow()); });
    reg().registerForm(QStringLiteral("AaAbout"), FormKind::OwnedDialog, [] { return new AaAbout(reg().mainWindow()); });
    // The other modules add their own windows. They are called behind the same test, so a second
    // call of this function does not reach them.
    registerUserForms();
    registerSettingsForms();
    registerWaterForms();
    registerMastersForms();
    registerSalesForms();
    registerPurchasingForms();
    registerPayablesForms();
    registerReceivablesForms();
    registerCashBookForms();
    registerExpenseForms();
    registerPointsForms();
    registerStockTakingForms();
    registerReportForms();
    registerStockProfitReportForms();
    registerPurchaseReportForms();
    registerPriceChangeReportForms();
    registerItemSalesReportForms();
    registerImportForms();
    registerSalesDetailReportForms();
    registerCommissionReportForms();
    registerBackOfficeForms();
    registerGoodsReportForms();
    registerSalesPerCustomerReportForms();
    registerExpiryAndSupplierReportForms();
}

// Takes the road as a plain number and turns it back into a Road; a number that matches no case
// opens nothing.
void showRoad(int road) {
    switch (static_cast<Road>(road)) {
    case Road::Login:
        showLogin();
        break;
    case Road::DatabaseLocation:
        // Unlike the server form below, an open database form is not unloaded first, so it keeps
        // what has been typed.
        reg().focus(QStringLiteral("FrmLokasiDatabase"));
        break;
    case Road::ServerLocation:
        // A fresh form reads the shared variables again in its constructor. After an attempt that
        // leads back here, the boxes therefore show the account just entered, with server and port
        // trimmed.
        reg().unload(QStringLiteral("FrmLokasiServer"));
        reg().focus(QStringLiteral("FrmLokasiServer"));
        break;
    case Road::SettingsUnreadable:
        // The message has no owner, so it does not depend on any window being open, and it comes
        // before endProgram() so that the reason is shown first.
        Msg::error(nullptr, SettingsRefusal(), kSettingsUnreadableTitle);
        endProgram();
        break;
    }
}

}  // namespace tk

