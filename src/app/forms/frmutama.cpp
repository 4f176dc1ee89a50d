/*
 * Runs the main window: an MDI area under a ribbon whose buttons depend on the operator's rights.
 * The constructor connects to the database, builds the ribbon, registers the window and its MDI
 * area, and opens the desktop once the event loop runs. A ribbon click arrives as a key, which
 * starts the calculator, goes to the shop menu, or is looked up in kDispatch to open a form. The
 * right is checked twice, when the button is built and again at the click, because it may change
 * in between. Closing leads to the exit question while BatalkanTutupUtama is set.
 */
#include "app/forms/frmutama.h"

#include "app/forms/regional.h"
#include "app/forms/shopmenu.h"
#include "app/startup.h"
#include "db/connection.h"
#include "db/pengaturan.h"
#include "io/externalcommands.h"
#include "ui/formregistry.h"
#include "ui/icons.h"
#include "ui/ribbon.h"
#include "ui/theme.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QMdiArea>
#include <QShortcut>
#include <QTimer>
#include "app/forms/shellparts.h"

namespace tk {

using namespace shell;

namespace {

// One ribbon button: the right that makes it appear, the key its click sends, the tab category
// that holds it, its caption and its picture number.
struct MenuButton {
    const char* right;
    const char* key;
    const char* category;
    const char* caption;
    int picture;
};

// The buttons appear in this order. Each key needs a row in kDispatch or, like kalkulator, a
// branch of its own in ACPRibbon1_ButtonClick; otherwise the click does nothing.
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
    // Null opens the form without a check. A right is spelled as in kMenu, which can differ from
    // the key: the key password goes with the right psw.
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
    // While this is not zero, closeEvent refuses to close the window and asks first.
    BatalkanTutupUtama = 1;
    try {
        BukaKoneksi();
    } catch (const DbError&) {
    }
    PaksaEnglishUS();
    TemaRibbon = Theme::instance().ribbonTheme();
    // makeRibbon tests this pointer to learn whether a ribbon exists, so it must be null before
    // the first call.
    ACPRibbon1 = nullptr;
    makeRibbon();
    // makeRibbon leaves a ribbon in place even when the rights could not be read, so the pointer
    // can be used here.
    mdi->setBackground(ACPRibbon1->BackColor());
    reg().setMainWindow(this);
    reg().setMdiArea(mdi);
    // The login window is only hidden here; event() unloads it once this window becomes active.
    if (QWidget* login = reg().loaded(QStringLiteral("frmLogin")))
        login->hide();
    // F10 gives the keyboard to the ribbon, as it gives it to a menu bar.
    auto* ribbonKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(ribbonKey, &QShortcut::activated, this, [this] {
        if (ACPRibbon1)
            ACPRibbon1->focusSelectedTab();
    });
    showMaximized();
    // The zero timer waits for the event loop, so the desktop opens after the constructor has
    // finished.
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
    // Without rights nothing is granted, so the two tabs are built but stay empty.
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
        // Both parts are needed: a failed read gives false from withDb, and a successful one can
        // still answer no.
        return withDb(this, [&](Db&) { yes = grantedNow(right); }) && yes;
    };
    // The calculator is an outside program and not a form, so it is handled before the form table.
    if (key == QStringLiteral("kalkulator")) {
        if (held(QStringLiteral("kalkulator")))
            startConfiguredProgram(QStringLiteral("Kalkulator"),
                                   {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                    QStringLiteral("galculator"), QStringLiteral("mate-calc"), QStringLiteral("xcalc")});
        return;
    }
    // True means that the key belonged to the shop menu and has been dealt with, even if nothing
    // opened.
    if (dispatchShopKey(key, held))
        return;
    for (const Dispatch& d : kDispatch) {
        if (key != QLatin1String(d.key))
            continue;
        if (d.right && !held(QString::fromLatin1(d.right)))
            return;
        const QString form = QString::fromLatin1(d.form);
        // A form that was never registered makes the click do nothing.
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
    // The constructor's title "-" has one character, so the first call replaces it with
    // JudulSoftware; a title from the database then takes precedence. If the read fails, the title
    // stays as it is.
    if (windowTitle().size() < 2)
        setWindowTitle(JudulSoftware);
    try {
        if (const auto title = titleBarText(Db::main(), JudulSoftware))
            setWindowTitle(*title);
    } catch (const DbError&) {
    }
}

bool FrmUtama::event(QEvent* e) {
    // Activation happens each time the user comes back to the window, so the title is read again
    // then. The event still goes on to QMainWindow.
    if (e->type() == QEvent::WindowActivate) {
        reg().unload(QStringLiteral("frmLogin"));
        MenampilkanTitleBar();
    }
    return QMainWindow::event(e);
}

void FrmUtama::closeEvent(QCloseEvent* e) {
    // Zero lets the close go through without a question.
    if (!BatalkanTutupUtama) {
        e->accept();
        return;
    }
    e->ignore();
    reg().focus(QStringLiteral("FrmUKeluar"));
}

}  // namespace tk
