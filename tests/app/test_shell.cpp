// The shell's windows driven as an operator would: location form, login, main window, exit.
#include "app/shellforms.h"
#include "app/shopmenu.h"
#include "appfixture.h"
#include "app/startup.h"
#include "db/connection.h"
#include "db/schema.h"
#include "io/secretstore.h"
#include "io/settingsstore.h"
#include "support/testdb.h"
#include "ui/formregistry.h"
#include "ui/childform.h"
#include "ui/messages.h"
#include "ui/ribbon.h"
#include "users/passwords.h"
#include "users/rights.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace tk;

namespace {

// Runs the shell from database.ini to the exit form by clicking the real widgets, with the restart
// and end handlers replaced by counters. A test usually makes a database, names it in
// database.ini, lets KoneksiAccess choose the road and showRoad open its window, then finds the
// windows by name in FormRegistry. Messages go to a Msg::Script, whose last text and title are
// compared. The operator's name, the database path and the registry are shared by the whole
// process, so each test must leave them clean for the next. ShopMenu builds on the same fixture
// and adds a shop form registered by the test itself.
class Shell : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        registerShellForms();
        setRestartHandler([this] { ++restarts; });
        setEndHandler([this] { ++ends; });
    }
    void TearDown() override {
        // Zeroed before the forms are unloaded, here as in openMain, so that a value left by an
        // earlier attempt to close does not meet the unloading.
        BatalkanTutupUtama = 0;
        FormRegistry::instance().unloadAll();
        QCoreApplication::processEvents();
        // Without this the next test would start with the last operator still active; the test of
        // an empty operator table expects "".
        OperatorAktif.clear();
        AppTest::TearDown();
    }
    // Only makes the file; the caller must still put the path in LokasiDatabase and save
    // database.ini. The connection is local, so it is gone before the program opens the file.
    QString newDatabase(const QString& name) {
        const QString path = dir.filePath(name);
        // As the location form makes it: a new file with the schema.
        Db d("create-" + name);
        d.open(DbTarget::sqlite(path, true));
        ensureSchema(d);
        return path;
    }
    static QWidget* loaded(const char* name) { return FormRegistry::instance().loaded(QString::fromLatin1(name)); }
    int restarts = 0;
    int ends = 0;
};

// The ribbon tab "TOKO": a shop window's button shows once its form is built and only while its right
// is granted, and the dispatcher refuses the key without the right.
class ShopMenu : public Shell {
protected:
    void TearDown() override {
        // The registry outlives the test, so a form left registered would bring its button into
        // later ribbons. This also runs after the table test, which never registers the form.
        FormRegistry::instance().unregisterForm("AaSuplier");
        Shell::TearDown();
    }
    // A stand-in for a built shop form.
    static void build(const char* form) {
        // The factory keeps the bare pointer and reads it each time a form is made, so the name
        // must outlive the registration, as a string literal does.
        FormRegistry::instance().registerForm(QString::fromLatin1(form), FormKind::Child, [form] {
            auto* w = new ChildForm;
            w->setObjectName(QString::fromLatin1(form));
            return w;
        });
    }
};

}  // namespace

TEST_F(Shell, LocationFormRoads) {
    Msg::Script script;
    showRoad(static_cast<int>(KoneksiAccess()));  // no database.ini
    auto* form = qobject_cast<FrmLokasiDatabase*>(loaded("FrmLokasiDatabase"));
    ASSERT_NE(form, nullptr);

    // Empty box.
    form->TxtLokasi->clear();
    form->CmdOk->click();
    EXPECT_EQ(script.last().text, "Please select the database location");
    EXPECT_EQ(script.last().title, "");

    // A path that cannot be opened: the message, and the program starts anew; database.ini untouched.
    form->TxtLokasi->setText(dir.filePath("tidak/ada/db.sqlite"));
    form->CmdOk->click();
    // The texts are compared whole, trailing blanks included.
    EXPECT_EQ(script.last().text, "Lokasi database yang anda pilih tidak bisa diakses, koneksi gagal !         ");
    EXPECT_EQ(script.last().title, "Koneksi Gagal");
    // The handler only counts, so the form is still there and the next attempt can use it.
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("database.ini")));

    // A new file in an existing folder: created, completed, the main window (no operator yet), then database.ini.
    const QString path = dir.filePath("kantor.sqlite");
    // The blanks around the path must not reach the file name or database.ini, where the bare path
    // is expected below.
    form->TxtLokasi->setText("  " + path + " ");
    form->CmdOk->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(path));
    // The number is the whole schema's table count, so adding a table to the schema means changing
    // it here too.
    EXPECT_EQ(Db::main().scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").toInt(), 48);
    EXPECT_NE(loaded("FrmUtama"), nullptr);
    QFile ini(dir.filePath("database.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll().trimmed(), path.toUtf8());
}

TEST_F(Shell, LoginThenMainWindowWithTheRightsButtonsThenExit) {
    const QString path = newDatabase("kantor.sqlite");
    // SimpanDatabaseIni writes what LokasiDatabase holds, so the path has to be set first.
    LokasiDatabase = path;
    SimpanDatabaseIni();
    {
        Db d("seed");
        d.open(DbTarget::sqlite(path));
        ensureSchema(d);
        // The password is stored as its hash. The two rights are written differently, 'TRUE' and
        // '-1', and both must count as granted: the ribbon below shows a button for each, the
        // column psw giving the key "password".
        d.exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Password\", \"kalkulator\", \"psw\") VALUES (?, ?, 'TRUE', '-1')",
               {"Budi", hashPassword("rahasia")});
    }
    Msg::Script script;
    showRoad(static_cast<int>(KoneksiAccess()));
    auto* login = qobject_cast<frmLogin*>(loaded("frmLogin"));
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->TxtNama->currentText(), "Budi");

    // A name made only of blanks is treated as no name.
    login->TxtNama->setEditText("   ");
    login->CmdLogin->click();
    EXPECT_EQ(script.last().text, "        Isikan Username Anda         ");

    // Typed in small letters on purpose: the login finds "Budi" all the same, and OperatorAktif
    // takes the spelling of the table, not the one typed.
    login->TxtNama->setEditText("budi");
    login->TxtPassword->setText("salah");
    // Enter in the password box must do the same as the login button.
    QTest::keyClick(login->TxtPassword, Qt::Key_Return);
    EXPECT_EQ(script.last().text, "         Kombinasi Nama dan Password Salah        ");
    EXPECT_EQ(login->TxtPassword->text(), "salah");

    login->TxtPassword->setText("rahasia");
    QTest::keyClick(login->TxtPassword, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(OperatorAktif, "Budi");
    auto* main = qobject_cast<FrmUtama*>(loaded("FrmUtama"));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->ACPRibbon1->tabCaptions(), (QStringList{"TRANSAKSI", "    >>    "}));
    // Two of the nine buttons that an empty operator table gives; the rights not set in the row
    // leave theirs out.
    EXPECT_EQ(main->ACPRibbon1->buttonKeys(), (QStringList{"kalkulator", "password"}));

    // The desktop is open in the MDI area; the caption follows the title rule.
    EXPECT_NE(loaded("FrmMuka"), nullptr);
    QMdiSubWindow* desktop = FormRegistry::instance().subWindow("FrmMuka");
    ASSERT_NE(desktop, nullptr);
    EXPECT_TRUE(desktop->isMaximized());
    EXPECT_TRUE(desktop->windowFlags() & Qt::FramelessWindowHint);
    main->MenampilkanTitleBar();
    EXPECT_EQ(main->windowTitle(), "TIRTAKAS (TKS-01)");

    // Closing asks; "Tidak" returns to the desktop.
    main->close();
    QCoreApplication::processEvents();
    auto* exitForm = qobject_cast<FrmUKeluar*>(loaded("FrmUKeluar"));
    ASSERT_NE(exitForm, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isEnabled());
    exitForm->CmDTidak->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded("FrmUKeluar"), nullptr);
    EXPECT_EQ(ends, 0);
    main->close();
    QCoreApplication::processEvents();
    // Fetched again from the registry, because "Tidak" unloaded the first exit form and its
    // pointer is no longer valid.
    qobject_cast<FrmUKeluar*>(loaded("FrmUKeluar"))->CmdYa->click();
    EXPECT_EQ(ends, 1);
}

// With no operator in the table there is nobody to log in, so the road skips the login and
// OperatorAktif stays empty. Such a start is given every button, where a named operator gets only
// those granted.
TEST_F(Shell, EmptyOperatorTableOpensTheMainWindowWithEveryButton) {
    LokasiDatabase = newDatabase("baru.sqlite");
    SimpanDatabaseIni();
    Msg::Script script;
    showRoad(static_cast<int>(KoneksiAccess()));
    QCoreApplication::processEvents();
    auto* main = qobject_cast<FrmUtama*>(loaded("FrmUtama"));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(OperatorAktif, "");
    EXPECT_EQ(main->ACPRibbon1->buttonKeys(),
              (QStringList{"golongan", "pelanggan", "inputmeter", "tagihan", "pembayaran", "daftarpembayaran",
                           "kalkulator", "password", "pengaturan"}));
    EXPECT_EQ(main->ACPRibbon1->button("tagihan")->text(), "   TAGIHAN   ");
    // Keys match exactly: "Golongan" opens nothing, "golongan" the tariff class list.
    main->ACPRibbon1_ButtonClick("Golongan");
    EXPECT_EQ(loaded("AaGolongan"), nullptr);
    main->ACPRibbon1_ButtonClick("golongan");
    EXPECT_NE(loaded("AaGolongan"), nullptr);
}

TEST_F(Shell, EachWaterButtonOpensItsFormOnceAndPaymentOpensOnToday) {
    LokasiDatabase = newDatabase("air.sqlite");
    SimpanDatabaseIni();
    Msg::Script script;
    showRoad(static_cast<int>(KoneksiAccess()));
    QCoreApplication::processEvents();
    auto* main = qobject_cast<FrmUtama*>(loaded("FrmUtama"));
    ASSERT_NE(main, nullptr);
    auto& forms = FormRegistry::instance();
    const struct {
        const char* key;
        const char* form;
        FormKind kind;
    } buttons[] = {
        {"golongan", "AaGolongan", FormKind::Child},          {"pelanggan", "AaPelanggan", FormKind::Child},
        {"inputmeter", "CcMeterInput", FormKind::Separate},   {"tagihan", "CcTagihan", FormKind::Child},
        {"daftarpembayaran", "CcPembayaran", FormKind::Child}, {"pembayaran", "CcTagihanBayar", FormKind::OwnedDialog},
    };
    for (const auto& b : buttons) {
        // The handler is called directly, not through a mouse click, so a modal form does not
        // block the calls that follow it.
        main->ACPRibbon1_ButtonClick(b.key);
        QCoreApplication::processEvents();
        QWidget* form = loaded(b.form);
        ASSERT_NE(form, nullptr) << b.key;
        EXPECT_EQ(forms.kind(b.form), b.kind) << b.key;
        EXPECT_TRUE(form->isVisible()) << b.key;
        // A child form sits in an MDI subwindow and a separate one is a window without a parent.
        // The owned dialog is neither, so its parent and modality are checked after the loop.
        if (b.kind == FormKind::Child)
            EXPECT_NE(forms.subWindow(b.form), nullptr) << b.key;
        else if (b.kind == FormKind::Separate)
            EXPECT_TRUE(form->isWindow() && !form->parentWidget()) << b.key;
        main->ACPRibbon1_ButtonClick(b.key);  // a second click raises the same instance
        EXPECT_EQ(loaded(b.form), form) << b.key;
    }

    // The payment form is owned by the main window, modal to it alone, and its payment date is today's.
    auto* payment = loaded("CcTagihanBayar");
    auto* date = payment->findChild<QDateEdit*>("TxtTanggalPembayaran");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(payment->parentWidget(), main);
    EXPECT_EQ(payment->windowModality(), Qt::WindowModal);
    // The form is already open with today's date, so an old date is set first; otherwise a second
    // click that did nothing would pass as well.
    date->setDate(QDate(2020, 1, 2));
    main->ACPRibbon1_ButtonClick("pembayaran");
    EXPECT_EQ(date->date(), QDate::currentDate());
}

TEST_F(ShopMenu, TableNamesEveryShopWindowByItsRight) {
    QStringList rights;
    for (const ShopButton& b : shopButtons()) {
        rights << QString::fromLatin1(b.right);
        // Addresses are compared, so the lookup must return the table's own entry. Two rows with
        // the same key would fail here, since one lookup cannot give both.
        EXPECT_EQ(shopButton(QString::fromLatin1(b.key)), &b);
    }
    // The order counts as well as the names, and so does the mixed case: "Biaya" and "StokOpname"
    // stand beside "barang".
    EXPECT_EQ(rights, (QStringList{"barang", "suplier", "sales", "dokter", "etiket", "penjualan", "pembelian", "hutang",
                                   "piutang", "kas", "Biaya", "StokOpname", "PoinTransaksi", "PoinHadiah", "Katalog",
                                   "laporan", "backoffice"}));
    EXPECT_EQ(shopButton("Suplier"), nullptr);  // keys compare exactly
}

TEST_F(ShopMenu, AButtonShowsOnlyWhenItsFormIsBuiltAndItsRightGranted) {
    const auto everyRight = [](const QString&) { return true; };
    // No shop form is built: no tab.
    {
        // Each block uses a new Ribbon, so nothing added by an earlier call can be counted in a
        // later one.
        Ribbon ribbon;
        addShopTab(&ribbon, everyRight);
        EXPECT_FALSE(ribbon.tabKeys().contains(kShopTab));
    }
    build("AaSuplier");
    {
        Ribbon ribbon;
        addShopTab(&ribbon, everyRight);
        EXPECT_EQ(ribbon.tabCaptions(), QStringList{"TOKO"});
        EXPECT_EQ(ribbon.buttonKeys(kShopTab), QStringList{"suplier"});
        EXPECT_EQ(ribbon.button("suplier")->text(), "SUPLIER");
    }
    {
        Ribbon ribbon;
        // The other sixteen rights are granted here, but their forms are not registered, so no
        // button is left, and the tab itself must not appear empty.
        addShopTab(&ribbon, [](const QString& right) { return right != "suplier"; });
        EXPECT_TRUE(ribbon.buttonKeys().isEmpty());
        EXPECT_FALSE(ribbon.tabKeys().contains(kShopTab));
    }
}

TEST_F(ShopMenu, MainWindowShowsTheShopButtonByTheRightAndTheDispatcherChecksItAgain) {
    const QString path = dir.filePath("toko.sqlite");
    {
        Db d("seed");
        d.open(DbTarget::sqlite(path, true));
        ensureSchema(d);
        d.exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Password\", \"suplier\", \"pengaturan\") VALUES (?, ?, 'True', 'True')",
               {"Budi", hashPassword("rahasia")});
        // Ani's row names no right at all, so she stands for an operator to whom nothing was
        // granted.
        d.exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Password\") VALUES (?, ?)", {"Ani", hashPassword("rahasia")});
    }
    LokasiDatabase = path;
    SimpanDatabaseIni();
    // Registered before any main window opens, because the ribbon is filled when the window is
    // built and a button needs its form by then.
    build("AaSuplier");
    Msg::Script script;
    // A fresh main window builds its ribbon for the operator.
    auto openMain = [](const QString& operatorName) {
        BatalkanTutupUtama = 0;
        FormRegistry::instance().unloadAll();
        QCoreApplication::processEvents();
        OperatorAktif = operatorName;
        return qobject_cast<FrmUtama*>(FormRegistry::instance().focus("FrmUtama"));
    };

    // Budi holds `suplier`.
    FrmUtama* main = openMain("Budi");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->ACPRibbon1->buttonKeys(kShopTab).contains("suplier"));
    main->ACPRibbon1_ButtonClick("suplier");
    EXPECT_NE(loaded("AaSuplier"), nullptr);

    // Ani holds neither: no button, and the key opens nothing.
    main = openMain("Ani");
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->ACPRibbon1->tabKeys().contains(kShopTab));
    main->ACPRibbon1_ButtonClick("suplier");
    // Budi opened this form earlier, but openMain unloaded it, so a null here means that Ani's
    // call was refused.
    EXPECT_EQ(loaded("AaSuplier"), nullptr);

    // The right taken away while the button shows: the dispatcher reads it again and refuses.
    main = openMain("Budi");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->ACPRibbon1->button("suplier"), nullptr);
    // An empty value counts as no right. The window is not rebuilt, so its button is still there
    // and only a fresh look at the table can stop the call.
    Db::main().exec("UPDATE \"MASTERUSER\" SET \"suplier\" = '' WHERE \"Nama\" = 'Budi'");
    main->ACPRibbon1_ButtonClick("suplier");
    EXPECT_EQ(loaded("AaSuplier"), nullptr);
}
