#include "app/forms/shellforms.h"

#include "app/forms/regional.h"
#include "app/forms/settingsforms.h"
#include "app/forms/shopmenu.h"
#include "app/startup.h"
#include "backoffice/forms/backofficeforms.h"
#include "core/words.h"
#include "db/connection.h"
#include "db/pengaturan.h"
#include "db/schema.h"
#include "io/externalcommands.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/icons.h"
#include "ui/messages.h"
#include "ui/passwordmask.h"
#include "ui/ribbon.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"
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
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace tk {

namespace {

FormRegistry& reg() { return FormRegistry::instance(); }

// The shell windows' buttons (Tahoma 9) and labels, placed by the form builder. The buttons keep
// the push button's own default behaviour.
QPushButton* colourButton(QWidget* parent, const QString& text, double l, double t, double w, double h) {
    auto* b = new QPushButton(text, parent);
    FormBuilder(parent).apply(b, QString(), {l, t, w, h}, Look::font(QStringLiteral("Tahoma"), 9));
    return b;
}

QLabel* label(QWidget* parent, const QString& text, double l, double t, double w = 0, double h = 0) {
    return FormBuilder(parent).label(QString(), text, {l, t, w, h});
}

// A note of the database location form: word-wrapped in its 10695 twips, as tall as its text needs.
QLabel* noteLabel(QWidget* parent, const QString& text, double top) {
    auto* l = label(parent, text, 120, top, 10695, 615);
    l->setFont(fontPt(QStringLiteral("MS Sans Serif"), 8.25));
    l->setWordWrap(true);
    l->resize(l->width(), std::max(l->height(), l->heightForWidth(l->width())));
    return l;
}

// The location forms have a title bar without minimise and maximise boxes. Qt asks the window
// manager for every function when a window names no button, so the close box stays; closing the
// form with it does what its "Cancel" does.
constexpr Qt::WindowFlags kLocationFormFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

void centreOnScreen(QWidget* w) {
    if (QScreen* s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
}

// The login window, freshly loaded, shown unless the login is skipped.
void showLogin() {
    reg().unload(QStringLiteral("frmLogin"));
    auto* login = reg().get<frmLogin>(QStringLiteral("frmLogin"));
    if (login && login->load())
        login->show();
}

// Loading either location form closes every other window of the program: the main window with
// its child windows, the login, and the windows of their own (the meter readings), so that none
// goes on working on the database that is about to be replaced.
void closeMainAndLogin() {
    BatalkanTutupUtama = 0;
    reg().closeAll({QStringLiteral("FrmLokasiDatabase"), QStringLiteral("FrmLokasiServer")});
}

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
    l3->move(l3->x(), std::max(l3->y(), line->y() + twips(120)));
    setFixedHeight(std::max(height(), l3->geometry().bottom() + twips(120)));
    frame->resize(frame->width(), height() - frame->y());
    connect(CmdCari, &QPushButton::clicked, this, &FrmLokasiDatabase::CmdCari_Click);
    connect(CmdOk, &QPushButton::clicked, this, &FrmLokasiDatabase::CmdOk_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, [] { endProgram(); });

    closeMainAndLogin();
    BacaDatabaseIni();
    TxtLokasi->setText(LokasiDatabase);
    centreOnScreen(this);
}

void FrmLokasiDatabase::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (e->spontaneous())  // the window manager's close box: as "Cancel"
        endProgram();
}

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
    try {
        TesKon(path);
        ensureSchema(Db::main());
    } catch (const DbError&) {
        Msg::warning(this, QStringLiteral("Lokasi database yang anda pilih tidak bisa diakses, koneksi gagal !         "),
                     QStringLiteral("Koneksi Gagal"), Msg::Icon::Warning);
        restartProgram();
        return;
    }
    showLogin();
    hide();
    SimpanDatabaseIni();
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
    Frame1->setStyleSheet(QStringLiteral("QFrame#Frame1 { border: 1px solid rgb(80, 100, 150); border-radius: 10px; }"));
    placeTwips(Frame1, 30, 30, 3795, 3555);
    const QFont verdana = fontPt(QStringLiteral("Verdana"), 8);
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
    placeTwips(Picture1, 3840, 0, 5295, 1095);
    const QFont note = fontPt(QStringLiteral("MS Sans Serif"), 8.25);
    Label5 = new QLabel(QStringLiteral("Software ini memerlukan server database MySQL yang bisa diinstal di komputer ini "
                                       "sendiri atau dalam komputer jaringan yang dijadikan server"),
                        Picture1);
    Label6 = new QLabel(QStringLiteral("Driver MySQL/MariaDB untuk Qt: paket libqt6sql6-mysql"), Picture1);
    for (QLabel* l : {Label5, Label6}) {
        l->setTextFormat(Qt::PlainText);
        l->setFont(note);
        l->setWordWrap(true);
    }
    placeTwips(Label5, 120, 45, 5055, 660);
    placeTwips(Label6, 120, 735, 5055, 300);
    const char* examples[] = {"Server, contoh: localhost", "Port, contoh: 3306", "User, contoh: root", "Password, contoh: "};
    for (int i = 0; i < 4; ++i)
        label(this, QString::fromLatin1(examples[i]), 4560, 1320 + 480 * i);  // under the notes
    connect(CmdOk, &QPushButton::clicked, this, &FrmLokasiServer::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, [] { endProgram(); });
    connect(CandyButton1, &QPushButton::clicked, this, &FrmLokasiServer::CandyButton1_Click);

    closeMainAndLogin();
    TampilkanServer();
    centreOnScreen(this);
}

void FrmLokasiServer::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (e->spontaneous())  // the window manager's close box: as "Cancel"
        endProgram();
}

void FrmLokasiServer::TampilkanServer() {
    TxtDatabaseServer->setText(ServerMySQL);
    TxtDatabasePort->setText(PortMySQL);
    TxtDatabaseUser->setText(UserMySQL);
    TxtDatabasePassword->setText(PasswordMySQL);
}

void FrmLokasiServer::CandyButton1_Click() {
    setFixedWidth(width() != twips(3855) ? twips(3855) : twips(9195));
}

void FrmLokasiServer::CmdOk_Click() {
    ServerMySQL = TxtDatabaseServer->text().trimmed();
    PortMySQL = TxtDatabasePort->text().trimmed();
    UserMySQL = TxtDatabaseUser->text();
    PasswordMySQL = TxtDatabasePassword->text();
    const Road road = KoneksiMySQL();
    SimpanServer();
    reg().unload(QStringLiteral("FrmLokasiServer"));
    showRoad(static_cast<int>(road));
}

// ---------------------------------------------------------------------------------------------
// frmLogin

namespace {

// A panel of the login window: the theme's colour, and the theme's picture drawn at its own size
// from the top-left corner when it has one.
class ThemePanel : public QWidget {
public:
    ThemePanel(QWidget* parent, bool withPicture) : QWidget(parent), withPicture_(withPicture) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Theme::instance().ribbonBackColor());
        if (withPicture_)
            p.drawPixmap(0, 0, Theme::instance().ribbonBackground());
    }

private:
    bool withPicture_;
};

// The narrow orange band around the login window's outer panel (drawn, not styled, so that the
// boxes inside keep their own style).
class OrangeBand : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(QColor(255, 128, 0), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
};

}  // namespace

frmLogin::frmLogin() {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login User"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(twips(5400), twips(2400));
    // The look of the ribbon's theme: the window and the inner panel show its colour and picture,
    // the outer panel and the button faces its colour; a narrow orange band surrounds the outer panel.
    const QColor back = Theme::instance().ribbonBackColor();
    auto* window = new ThemePanel(this, true);
    window->setGeometry(rect());
    auto* band = new OrangeBand(this);  // Frame1
    band->setObjectName(QStringLiteral("Frame1"));
    placeTwips(band, 90, 90, 5220, 2220);
    auto* outer = new ThemePanel(band, false);  // Picture1
    outer->setObjectName(QStringLiteral("Picture1"));
    outer->setGeometry(band->rect().adjusted(3, 3, -3, -3));
    auto* inner = new ThemePanel(outer, true);  // Picture2
    inner->setObjectName(QStringLiteral("Picture2"));
    placeTwips(inner, 90, 90, 4950, 1080);
    // Controls are placed in window twips; the panels only hold them.
    const QPoint innerOrigin = inner->mapTo(this, QPoint(0, 0));
    const QPoint outerOrigin = outer->mapTo(this, QPoint(0, 0));
    auto inInner = [&](QWidget* w) { w->move(w->pos() - innerOrigin); };
    auto inOuter = [&](QWidget* w) { w->move(w->pos() - outerOrigin); };
    auto* userLabel = label(inner, QStringLiteral("User Name"), 0, 0);
    auto* passLabel = label(inner, QStringLiteral("Password"), 0, 0);
    userLabel->move(twips(360) - innerOrigin.x(), twips(480) - innerOrigin.y());
    passLabel->move(twips(360) - innerOrigin.x(), twips(960) - innerOrigin.y());
    for (QLabel* l : {userLabel, passLabel})
        l->setStyleSheet(QStringLiteral("color: rgb(0,0,128);"));
    TxtNama = new QComboBox(inner);
    TxtNama->setEditable(true);
    TxtNama->setInsertPolicy(QComboBox::NoInsert);
    placeTwips(TxtNama, 1680, 420, 3240, 375);
    inInner(TxtNama);
    TxtPassword = new QLineEdit(inner);
    maskPassword(TxtPassword);
    placeTwips(TxtPassword, 1680, 900, 3240, 375);
    inInner(TxtPassword);
    CmdLogin = colourButton(outer, QStringLiteral("Login"), 1680, 1560, 1500, 450);
    CmdBatal = colourButton(outer, QStringLiteral("Batal"), 3420, 1560, 1500, 450);
    for (QPushButton* b : {CmdLogin, CmdBatal}) {
        inOuter(b);
        QPalette face = b->palette();
        face.setColor(QPalette::Button, back);
        b->setPalette(face);
    }
    connect(CmdLogin, &QPushButton::clicked, this, &frmLogin::CekNamaDanPassword);
    connect(CmdBatal, &QPushButton::clicked, this, [] { endProgram(); });
    connect(TxtPassword, &QLineEdit::returnPressed, CmdLogin, &QPushButton::click);
    connect(TxtNama, qOverload<int>(&QComboBox::activated), this, [this] { TxtPassword->setFocus(); });
    centreOnScreen(this);
}

bool frmLogin::load() {
    CekRegionalSetting(this);
    QStringList names;
    try {
        BukaKoneksi();
        ensureSchema(Db::main());
        names = operatorNames(Db::main());
    } catch (const DbError& e) {
        // The window still shows; every check then fails.
        Msg::error(this, e.text(), QStringLiteral("Database"), Msg::Icon::Critical);
        return true;
    }
    if (names.isEmpty()) {
        OperatorAktif.clear();
        reg().focus(QStringLiteral("FrmUtama"));
        return false;
    }
    TxtNama->addItems(names);
    TxtNama->setCurrentIndex(names.size() - 1);
    return true;
}

void frmLogin::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    TxtPassword->setFocus();
}

void frmLogin::CekNamaDanPassword() {
    if (TxtNama->currentText().trimmed().isEmpty()) {
        Msg::info(this, QStringLiteral("        Isikan Username Anda         "), QString());
        return;
    }
    LoginThrottle& throttle = LoginThrottle::forName(TxtNama->currentText());
    if (const qint64 wait = throttle.waitMs(); wait > 0) {
        // Repeated failures: no attempt is taken until the wait is over, and the operator is told
        // how long it still lasts.
        Msg::info(this, LoginThrottle::waitText(wait), QString());
        TxtPassword->setFocus();
        return;
    }
    LoginCheck check;
    try {
        check = tk::CekNamaDanPassword(Db::main(), TxtNama->currentText(), TxtPassword->text());
    } catch (const DbError&) {
        check.ok = false;
    }
    if (!check.ok) {
        throttle.recordFailure();
        Msg::info(this, QStringLiteral("         Kombinasi Nama dan Password Salah        "), QString());
        TxtPassword->setFocus();
        return;
    }
    throttle.recordSuccess();
    OperatorAktif = check.storedName;
    reg().focus(QStringLiteral("FrmUtama"));
    reg().unload(QStringLiteral("frmLogin"));
}

// ---------------------------------------------------------------------------------------------
// FrmUtama

namespace {

struct MenuButton {
    const char* right;
    const char* key;
    const char* category;
    const char* caption;
    int picture;
};

const MenuButton kMenu[] = {
    {"Golongan", "golongan", "1", "GOLONGAN", 33},
    {"pelanggan", "pelanggan", "1", "PELANGGAN", 34},
    {"inputmeter", "inputmeter", "1", "INPUT METER", 35},
    {"Tagihan", "tagihan", "1", "   TAGIHAN   ", 39},
    {"Pembayaran", "pembayaran", "1", "PEMBAYARAN", 37},
    {"daftarpembayaran", "daftarpembayaran", "1", "DFTR PMBYRN", 38},
    {"kalkulator", "kalkulator", "2", "KALKULATOR", 18},
    {"psw", "password", "2", "PASSWORD", 19},
    {"pengaturan", "pengaturan", "2", "PENGATURAN", 25},
};

// Ribbon keys and the form each opens; the right the ribbon button needs, where it has one.
struct Dispatch {
    const char* key;
    const char* form;
    const char* right;
};

const Dispatch kDispatch[] = {
    {"golongan", "AaGolongan", "Golongan"},        {"pelanggan", "AaPelanggan", "pelanggan"},
    {"inputmeter", "CcMeterInput", "inputmeter"},  {"tagihan", "CcTagihan", "Tagihan"},
    {"pembayaran", "CcTagihanBayar", "Pembayaran"}, {"daftarpembayaran", "CcPembayaran", "daftarpembayaran"},
    {"password", "FrmPassword", "psw"},            {"pengaturan", "FrmPengaturan", "pengaturan"},
};

}  // namespace

FrmUtama::FrmUtama() {
    setObjectName(QStringLiteral("FrmUtama"));
    setWindowTitle(QStringLiteral("-"));
    setAttribute(Qt::WA_DeleteOnClose);
    mdi = new QMdiArea(this);
    mdi->setObjectName(QStringLiteral("mdi"));
    setCentralWidget(mdi);
    BatalkanTutupUtama = 1;
    try {
        BukaKoneksi();
    } catch (const DbError&) {
    }
    PaksaEnglishUS();
    TemaRibbon = Theme::instance().ribbonTheme();
    ACPRibbon1 = nullptr;
    makeRibbon();
    mdi->setBackground(ACPRibbon1->BackColor());
    reg().setMainWindow(this);
    reg().setMdiArea(mdi);
    if (QWidget* login = reg().loaded(QStringLiteral("frmLogin")))
        login->hide();
    // F10 gives the keyboard to the ribbon, as it gives it to a menu bar.
    auto* ribbonKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(ribbonKey, &QShortcut::activated, this, [this] {
        if (ACPRibbon1)
            ACPRibbon1->focusSelectedTab();
    });
    showMaximized();
    QTimer::singleShot(0, this, [] { reg().focus(QStringLiteral("FrmMuka")); });
}

void FrmUtama::makeRibbon() {
    // Rights that cannot be read keep the ribbon as it stands (bare at the start); the main window
    // says so and reads them again at its next click or key.
    showByRights(this, [this](const Rights& rights) { placeRibbon(&rights); });
    if (!ACPRibbon1)
        placeRibbon(nullptr);
}

void FrmUtama::rebuildRibbon() { makeRibbon(); }

void FrmUtama::placeRibbon(const Rights* rights) {
    ACPRibbon1 = new Ribbon(this);
    ACPRibbon1->setObjectName(QStringLiteral("ACPRibbon1"));
    setMenuWidget(ACPRibbon1);  // a ribbon made again replaces the old one, which is deleted
    ACPRibbon1->setVisible(MerekSoftware.toLower() == QStringLiteral("velarta"));
    ACPRibbon1->setTheme(TemaRibbon);
    buildRibbon(rights);
    connect(ACPRibbon1, &Ribbon::ButtonClick, this, [this](const QString& key, const QString&) { ACPRibbon1_ButtonClick(key); });
}

void FrmUtama::buildRibbon(const Rights* rights) {
    ACPRibbon1->setImageList(ribbonImageList());
    ACPRibbon1->setButtonCenter(false);
    ACPRibbon1->AddTab(QStringLiteral("1"), QStringLiteral("TRANSAKSI"));
    ACPRibbon1->AddTab(QStringLiteral("2"), QStringLiteral("    >>    "));
    ACPRibbon1->AddCat(QStringLiteral("1"), QStringLiteral("1"), QString(), false);
    ACPRibbon1->AddCat(QStringLiteral("2"), QStringLiteral("2"), QString(), false);
    const auto granted = [rights](const QString& right) { return rights && rights->granted(right); };
    for (const MenuButton& b : kMenu)
        if (granted(QString::fromLatin1(b.right)))
            ACPRibbon1->AddButton(QString::fromLatin1(b.key), QString::fromLatin1(b.category),
                                  QString::fromLatin1(b.caption), b.picture);
    addShopTab(ACPRibbon1, granted);
    ACPRibbon1->Refresh();
}

void FrmUtama::ACPRibbon1_ButtonClick(const QString& key) {
    // The right is read again now; one that cannot be read shows the database's error.
    const auto held = [this](const QString& right) {
        bool yes = false;
        return withDb(this, [&](Db&) { yes = grantedNow(right); }) && yes;
    };
    if (key == QStringLiteral("kalkulator")) {
        if (held(QStringLiteral("kalkulator")))
            startConfiguredProgram(QStringLiteral("Kalkulator"),
                                   {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                    QStringLiteral("galculator"), QStringLiteral("mate-calc"), QStringLiteral("xcalc")});
        return;
    }
    if (dispatchShopKey(key, held))
        return;
    for (const Dispatch& d : kDispatch) {
        if (key != QLatin1String(d.key))
            continue;
        if (d.right && !held(QString::fromLatin1(d.right)))
            return;
        const QString form = QString::fromLatin1(d.form);
        if (!reg().isRegistered(form))
            return;
        if (key == QStringLiteral("pembayaran")) {
            // The payment form opens on today's date; as a window-modal dialog it keeps the main
            // window from taking input until it closes.
            if (QWidget* payment = reg().form(form))
                if (auto* date = payment->findChild<QDateEdit*>(QStringLiteral("TxtTanggalPembayaran")))
                    date->setDate(QDate::currentDate());
        }
        reg().focus(form);
        return;
    }
}

void FrmUtama::MenampilkanTitleBar() {
    if (windowTitle().size() < 2)
        setWindowTitle(JudulSoftware);
    try {
        if (const auto title = titleBarText(Db::main(), JudulSoftware))
            setWindowTitle(*title);
    } catch (const DbError&) {
    }
}

bool FrmUtama::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        reg().unload(QStringLiteral("frmLogin"));
        MenampilkanTitleBar();
    }
    return QMainWindow::event(e);
}

void FrmUtama::closeEvent(QCloseEvent* e) {
    if (!BatalkanTutupUtama) {
        e->accept();
        return;
    }
    e->ignore();
    reg().focus(QStringLiteral("FrmUKeluar"));
}

// ---------------------------------------------------------------------------------------------
// FrmMuka

FrmMuka::FrmMuka() {
    setObjectName(QStringLiteral("FrmMuka"));
    // The desktop behind every child window: maximised, without title bar, frame or close box.
    setOpenMaximized(true);
    setFrameless(true);
    Theme::instance().applyBackground(this, Theme::Transaksi);
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    imgKotak = new QLabel(this);
    imgKotak->setFixedSize(twips(2535), twips(2415));
    imgKotak->setStyleSheet(QStringLiteral("background: rgba(255,255,255,60); border: 2px solid white; border-radius: 12px;"));
    imgKotak->hide();
    TxtJudul = new QLabel(QStringLiteral("SOFTWARE"), this);
    TxtJudul->setTextFormat(Qt::PlainText);
    TxtJudul->setFont(fontPt(QStringLiteral("Arial"), 14.25, true));
    TxtJudul->setStyleSheet(QStringLiteral("color: white;"));
    TxtJudul->hide();
    LblLihatSekarang = new QLabel(this);
    LblLihatSekarang->setTextFormat(Qt::PlainText);
    LblLihatSekarang->setFont(fontPt(QStringLiteral("MS Sans Serif"), 13.5));
    LblLihatSekarang->setStyleSheet(QStringLiteral("color: white;"));
    LblLihatSekarang->setFixedSize(twips(3615), twips(375));
    LblLihatSekarang->hide();
    TimerJam = new QTimer(this);
    TimerJam->setInterval(500);
    connect(TimerJam, &QTimer::timeout, this, &FrmMuka::AturPenampilanJam);
    TimerJam->start();
    MenampilkanTitleBar();
    AturBackground();
}

void FrmMuka::MenampilkanTitleBar() {
    if (TxtJudul->text().size() < 2)
        TxtJudul->setText(JudulSoftware);
    try {
        if (const auto title = titleBarText(Db::main(), JudulSoftware))
            TxtJudul->setText(*title);
    } catch (const DbError&) {
    }
    TxtJudul->adjustSize();
}

void FrmMuka::AturBackground() {
    QPixmap picture(programFolder() + QStringLiteral("/wallpaper.jpg"));  // read by content, any format
    if (picture.isNull())
        return;
    wallpaper_ = picture;
    Image1->setPixmap(wallpaper_);
    // A picture chosen while the desktop is open shows at once, over the whole desktop, under the
    // title and the clock.
    Image1->setGeometry(rect());
    Image1->setVisible(true);
    Image1->lower();
}

void FrmMuka::AturPenampilanJam() {
    LblLihatSekarang->setText(FormatHariTanggal(QDateTime::currentDateTime()));
    LblLihatSekarang->show();
    LblLihatSekarang->raise();
}

void FrmMuka::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawPixmap(0, 0, Theme::instance().background(Theme::instance().ribbonTheme()));
}

void FrmMuka::resizeEvent(QResizeEvent*) {
    const double W = width(), H = height();
    LblLihatSekarang->move(int(W - LblLihatSekarang->width()), twips(240));
    Image1->setGeometry(0, 0, int(W), int(H));
    Image1->setVisible(!wallpaper_.isNull());
    const double left = (W - (W / 6 + TxtJudul->width())) / 2;
    TxtJudul->move(int(left), int((H - TxtJudul->height()) / 2));
    imgKotak->move(int(left - imgKotak->width() / 2.0), int((H - imgKotak->height()) / 2));
    imgKotak->show();
    TxtJudul->show();
    TxtJudul->raise();
    LblLihatSekarang->raise();
}

// ---------------------------------------------------------------------------------------------
// FrmUKeluar

FrmUKeluar::FrmUKeluar(QWidget* owner) : OwnedDialog(owner) {
    setObjectName(QStringLiteral("FrmUKeluar"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(JudulSoftware);
    setFixedSize(twips(5655), twips(1455));
    Theme::instance().applyBackground(this, Theme::Konfirmasi);
    auto* q = new QLabel(QStringLiteral("Keluar dari program ini ?"), this);
    q->setTextFormat(Qt::PlainText);
    q->setFont(fontPt(QStringLiteral("MS Sans Serif"), 18));
    q->setStyleSheet(QStringLiteral("color: red;"));
    q->setAlignment(Qt::AlignCenter);
    placeTwips(q, 0, 120, 5655, 500);
    CmdYa = colourButton(this, QStringLiteral("Ya"), 360, 780, 1800, 450);
    CmDTidak = colourButton(this, QStringLiteral("Tidak"), 3360, 780, 1800, 450);
    connect(CmdYa, &QPushButton::clicked, this, &FrmUKeluar::CmdYa_Click);
    connect(CmDTidak, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmUKeluar::CmdYa_Click() {
    // The backup programs run by themselves; missing ones are skipped.
    startConfiguredProgram(QStringLiteral("AutoBackupD"), {QStringLiteral("AutoBackupD")});
    startConfiguredProgram(QStringLiteral("AutoBackupE"), {QStringLiteral("AutoBackupE")});
    endProgram();
}

void FrmUKeluar::done(int r) {
    QDialog::done(r);
    reg().focus(QStringLiteral("FrmMuka"));
}

// ---------------------------------------------------------------------------------------------
// AaAbout

AaAbout::AaAbout(QWidget* owner) : OwnedDialog(owner) {
    setObjectName(QStringLiteral("AaAbout"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Theme::instance().applyBackground(this, Theme::Transaksi);
    auto* layout = new QVBoxLayout(this);
    TxtJudul = new QLabel(JudulSoftware, this);
    TxtJudul->setTextFormat(Qt::PlainText);
    TxtJudul->setFont(fontPt(QStringLiteral("Verdana"), 9.75, true));
    TxtJudul->setStyleSheet(QStringLiteral("color: blue;"));
    TxtVersi = new QLabel(VersiSoftware.trimmed(), this);
    TxtVersi->setTextFormat(Qt::PlainText);
    TxtVersi->setFont(fontPt(QStringLiteral("Verdana"), 8.25));
    TxtVersi->setStyleSheet(QStringLiteral("color: darkblue;"));
    auto* text = new QPlainTextEdit(this);
    text->setReadOnly(true);
    text->setPlainText(QStringLiteral("Perangkat lunak ini dipakai sesuai perjanjian lisensi dengan pengelola "
                                      "layanan air bersih pemiliknya. Data yang disimpan tetap milik pengguna."));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(TxtJudul);
    layout->addWidget(TxtVersi);
    layout->addWidget(text);
    layout->addWidget(ok, 0, Qt::AlignRight);
    setFixedSize(twips(6000), twips(4200));
}

// ---------------------------------------------------------------------------------------------

void registerShellForms() {
    static bool done = false;
    if (done)
        return;
    done = true;
    reg().registerForm(QStringLiteral("FrmLokasiDatabase"), FormKind::Separate, [] { return new FrmLokasiDatabase; });
    reg().registerForm(QStringLiteral("FrmLokasiServer"), FormKind::Separate, [] { return new FrmLokasiServer; });
    reg().registerForm(QStringLiteral("frmLogin"), FormKind::Separate, [] { return new frmLogin; });
    reg().registerForm(QStringLiteral("FrmUtama"), FormKind::Separate, [] { return new FrmUtama; });
    reg().registerForm(QStringLiteral("FrmMuka"), FormKind::Child, [] { return new FrmMuka; });
    reg().registerForm(QStringLiteral("FrmUKeluar"), FormKind::OwnedDialog,
                       [] { return new FrmUKeluar(reg().mainWindow()); });
    reg().registerForm(QStringLiteral("AaAbout"), FormKind::OwnedDialog, [] { return new AaAbout(reg().mainWindow()); });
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

void showRoad(int road) {
    switch (static_cast<Road>(road)) {
    case Road::Login:
        showLogin();
        break;
    case Road::DatabaseLocation:
        reg().focus(QStringLiteral("FrmLokasiDatabase"));
        break;
    case Road::ServerLocation:
        reg().unload(QStringLiteral("FrmLokasiServer"));
        reg().focus(QStringLiteral("FrmLokasiServer"));
        break;
    }
}

}  // namespace tk
