// The shell's windows driven as an operator would: location form, login, main window, exit.
#include "app/forms/frmlogin.h"
#include "app/forms/frmukeluar.h"
#include "app/forms/frmutama.h"
#include "app/forms/shellforms.h"
#include "app/forms/shopmenu.h"
#include "app/appfixture.h"
#include "app/startup.h"
#include "db/connection.h"
#include "db/schema.h"
#include "io/secretstore.h"
#include "io/settingsstore.h"
#include "support/olderfile.h"
#include "support/testdb.h"
#include "ui/formregistry.h"
#include "ui/icons.h"
#include "ui/childform.h"
#include "ui/messages.h"
#include "ui/ribbon.h"
#include "ui/twips.h"
#include "users/passwords.h"
#include "app/forms/settingsforms.h"
#include "users/forms/operatorforms.h"
#include "users/login.h"
#include "users/rights.h"
#include "water/forms/ccmeterinput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace tk;

namespace {

class Shell : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        registerShellForms();
        setRestartHandler([this] { ++restarts; });
        setEndHandler([this] { ++ends; });
    }
    void TearDown() override {
        BatalkanTutupUtama = 0;
        FormRegistry::instance().unloadAll();
        QCoreApplication::processEvents();
        OperatorAktif.clear();
        AppTest::TearDown();
    }
    QString newDatabase(const QString& name) {
        const QString path = dir.filePath(name);
        // As the location form makes it: a new file with the schema.
        Db d("create-" + name);
        d.open(DbTarget::sqlite(path, true));
        ensureSchema(d);
        return path;
    }
    static QWidget* loaded(const char* name) { return FormRegistry::instance().loaded(QString::fromLatin1(name)); }
    // A new database named in database.ini, taken along the start-up road: the first run's main window.
    FrmUtama* firstRunMainWindow(const QString& name) {
        LokasiDatabase = newDatabase(name);
        SimpanDatabaseIni();
        showRoad(static_cast<int>(KoneksiAccess()));
        QCoreApplication::processEvents();
        return qobject_cast<FrmUtama*>(loaded("FrmUtama"));
    }
    int restarts = 0;
    int ends = 0;
};

// The ribbon tab "TOKO": a shop window's button shows once its form is built and only while its right
// is granted, and the dispatcher refuses the key without the right.
class ShopMenu : public Shell {};

}  // namespace

// A settings file that cannot be read ends the start with its reason: no window, no database.
TEST_F(Shell, AnUnreadableSettingsFileIsToldAndTheProgramEnds) {
    ASSERT_TRUE(QDir().mkpath(SettingsStore::filePath("TKS-01")));
    Msg::Script script;
    showRoad(static_cast<int>(MulaiRoad()));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().kind, Msg::Kind::Error);
    EXPECT_EQ(script.last().title, "Pengaturan tidak dapat dibaca");
    EXPECT_EQ(script.last().text,
              SettingsStore::filePath("TKS-01") + ": Is a directory\nJenis database (file atau server) tercatat di file "
              "ini, jadi program tidak membuka database apa pun. Perbaiki file itu, lalu jalankan program lagi.");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(loaded("FrmLokasiDatabase"), nullptr);
    EXPECT_EQ(loaded("frmLogin"), nullptr);
    EXPECT_FALSE(Db::main().isOpen());
}

// A server that answers but whose database cannot be completed (here an account without the right to
// change its tables, on a database an earlier version left) leads to the login, which tells why before
// anyone logs in; the server location form, which asks for another server, does not show.
TEST_F(Shell, AServerDatabaseThatCannotBeCompletedIsToldAtTheStartNotTakenForAnUnreachableServer) {
    ASSERT_TRUE(test::TestDatabase::mysqlConfigured()) << "MariaDB test server not started (run scripts/test)";
    test::TestDatabase database(Engine::MySql);
    {
        auto db = database.connect();
        ensureSchema(*db);
        test::makeOlderFile(*db, test::OlderFile::WithoutMarkColumn);
    }
    const QString account = QStringLiteral("tk_noalter_%1").arg(QCoreApplication::applicationPid());
    Db admin("shell-admin");
    admin.open(test::TestDatabase::mysqlServer());
    admin.exec("CREATE USER '" + account + "'@'%' IDENTIFIED BY 'rahasia'");
    admin.exec("GRANT SELECT, INSERT, UPDATE, DELETE, CREATE ON " + quoteIdentifier(database.target().database) + ".* TO '" +
               account + "'@'%'");
    const DbTarget server = test::TestDatabase::mysqlServer();
    JenisDatabase = "mysql";
    ServerMySQL = server.host;
    PortMySQL = QString::number(server.port);
    UserMySQL = account;
    PasswordMySQL = "rahasia";
    DatabaseMySQL = database.target().database;

    Msg::Script script;
    showRoad(static_cast<int>(KoneksiMySQL()));
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded("FrmLokasiServer"), nullptr);
    EXPECT_NE(loaded("frmLogin"), nullptr);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().kind, Msg::Kind::Error);
    EXPECT_EQ(script.last().title, "Database");
    EXPECT_TRUE(script.last().text.startsWith("Struktur database tidak bisa dilengkapi")) << script.last().text.toStdString();
    EXPECT_TRUE(script.last().text.contains("ALTER command denied")) << script.last().text.toStdString();
    FormRegistry::instance().unloadAll();
    Db::main().close();
    admin.exec("DROP USER '" + account + "'@'%'");
}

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
    EXPECT_EQ(script.last().text, "Lokasi database yang anda pilih tidak bisa diakses, koneksi gagal !         ");
    EXPECT_EQ(script.last().title, "Koneksi Gagal");
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("database.ini")));

    // A new file in an existing folder: created, completed, the main window (no operator yet), then database.ini.
    const QString path = dir.filePath("kantor.sqlite");
    form->TxtLokasi->setText("  " + path + " ");
    form->CmdOk->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(Db::main().scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").toInt(), 48);
    EXPECT_NE(loaded("FrmUtama"), nullptr);
    QFile ini(dir.filePath("database.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll().trimmed(), path.toUtf8());
}

// A file that an older version wrote, whose cancellation left its cash-book row unmarked: the start-up
// road marks it before anyone logs in, on a file without the mark's column as on one with it empty.
TEST_F(Shell, TheStartUpRoadMarksTheRowsAnOlderVersionsCancellationsKept) {
    for (const test::OlderFile kind : {test::OlderFile::WithoutMarkColumn, test::OlderFile::MarkColumnUnfilled}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const QString path = newDatabase(QStringLiteral("lama%1.sqlite").arg(static_cast<int>(kind)));
        {
            Db d("older");
            d.open(DbTarget::sqlite(path));
            d.exec("INSERT INTO \"Kas\" (\"Faktur\", \"Pemasukan\", \"Pengeluaran\", \"Keterangan\") VALUES "
                   "('PJL1', '0', '0', 'Transaksi dibatalkan (dihapus)'), ('PJL1', '2000', '0', 'Penjualan')");
            test::makeOlderFile(d, kind);
        }
        LokasiDatabase = path;
        SimpanDatabaseIni();
        Db::main().close();
        showRoad(static_cast<int>(KoneksiAccess()));
        ASSERT_NE(loaded("FrmUtama"), nullptr);  // the first run: no operator yet
        EXPECT_EQ(Db::main().scalar("SELECT \"Pemasukan\" FROM \"Kas\" WHERE \"Faktur\" = 'PJL1' AND \"CancelledAt\" IS NULL")
                      .toString(),
                  "2000");
        EXPECT_EQ(Db::main().scalar("SELECT COUNT(*) FROM \"Kas\" WHERE \"CancelledAt\" IS NULL").toInt(), 1);
        FormRegistry::instance().unload("FrmUtama");
    }
}

TEST_F(Shell, LoginThenMainWindowWithTheRightsButtonsThenExit) {
    const QString path = newDatabase("kantor.sqlite");
    LokasiDatabase = path;
    SimpanDatabaseIni();
    {
        Db d("seed");
        d.open(DbTarget::sqlite(path));
        ensureSchema(d);
        d.exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Password\", \"kalkulator\", \"psw\") VALUES (?, ?, 'TRUE', '-1')",
               {"Budi", hashPassword("rahasia")});
    }
    Msg::Script script;
    showRoad(static_cast<int>(KoneksiAccess()));
    auto* login = qobject_cast<frmLogin*>(loaded("frmLogin"));
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->TxtNama->currentText(), "Budi");

    login->TxtNama->setEditText("   ");
    login->CmdLogin->click();
    EXPECT_EQ(script.last().text, "        Isikan Username Anda         ");

    login->TxtNama->setEditText("budi");
    login->TxtPassword->setText("salah");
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
    qobject_cast<FrmUKeluar*>(loaded("FrmUKeluar"))->CmdYa->click();
    EXPECT_EQ(ends, 1);
}

TEST_F(Shell, EmptyOperatorTableOpensTheMainWindowWithEveryButton) {
    Msg::Script script;
    auto* main = firstRunMainWindow("baru.sqlite");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(OperatorAktif, "");
    EXPECT_EQ(main->ACPRibbon1->buttonKeys(),
              (QStringList{"golongan", "pelanggan", "inputmeter", "tagihan", "pembayaran", "daftarpembayaran",
                           "kalkulator", "password", "pengaturan", "barang", "suplier", "sales", "dokter", "etiket",
                           "penjualan", "pembelian", "hutang", "piutang", "kas", "biaya", "stokopname", "PoinTransaksi",
                           "poinhadiah", "pengaturanpoin", "katalog", "laporan", "backoffice"}));
    EXPECT_EQ(main->ACPRibbon1->button("tagihan")->text(), "   TAGIHAN   ");
    // Keys match exactly: "Golongan" opens nothing, "golongan" the tariff class list.
    main->ACPRibbon1_ButtonClick("Golongan");
    EXPECT_EQ(loaded("AaGolongan"), nullptr);
    main->ACPRibbon1_ButtonClick("golongan");
    EXPECT_NE(loaded("AaGolongan"), nullptr);
}

TEST_F(Shell, ARibbonButtonWhoseRightCannotBeReadShowsTheDatabaseError) {
    Msg::Script script;
    auto* main = firstRunMainWindow("baru.sqlite");
    ASSERT_NE(main, nullptr);
    Db::main().close();  // the database is gone under the open main window
    for (const char* key : {"golongan", "suplier"}) {
        script.clear();
        main->ACPRibbon1_ButtonClick(key);
        EXPECT_EQ(script.last().kind, Msg::Kind::Error) << key;
        EXPECT_TRUE(script.last().text.contains("Database belum terhubung")) << key << script.last().text.toStdString();
    }
    EXPECT_EQ(loaded("AaGolongan"), nullptr);
    EXPECT_EQ(loaded("AaSuplier"), nullptr);
}

TEST_F(Shell, EachWaterButtonOpensItsFormOnceAndPaymentOpensOnToday) {
    Msg::Script script;
    auto* main = firstRunMainWindow("air.sqlite");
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
        main->ACPRibbon1_ButtonClick(b.key);
        QCoreApplication::processEvents();
        QWidget* form = loaded(b.form);
        ASSERT_NE(form, nullptr) << b.key;
        EXPECT_EQ(forms.kind(b.form), b.kind) << b.key;
        EXPECT_TRUE(form->isVisible()) << b.key;
        if (b.kind == FormKind::Child) {
            EXPECT_NE(forms.subWindow(b.form), nullptr) << b.key;
        } else if (b.kind == FormKind::Separate) {
            EXPECT_TRUE(form->isWindow() && !form->parentWidget()) << b.key;
        }
        main->ACPRibbon1_ButtonClick(b.key);  // a second click raises the same instance
        EXPECT_EQ(loaded(b.form), form) << b.key;
    }

    // The payment form is owned by the main window, modal to it alone, and its payment date is today's.
    auto* payment = loaded("CcTagihanBayar");
    auto* date = payment->findChild<QDateEdit*>("TxtTanggalPembayaran");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(payment->parentWidget(), main);
    EXPECT_EQ(payment->windowModality(), Qt::WindowModal);
    date->setDate(QDate(2020, 1, 2));
    main->ACPRibbon1_ButtonClick("pembayaran");
    EXPECT_EQ(date->date(), QDate::currentDate());
}

TEST_F(Shell, TheCatalogueKeyOpensTheCatalogueAsAWindowOfItsOwn) {
    Msg::Script script;
    auto* main = firstRunMainWindow("katalog.sqlite");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->ACPRibbon1->buttonKeys().contains("katalog"));
    main->ACPRibbon1_ButtonClick("katalog");
    QCoreApplication::processEvents();
    QWidget* catalogue = loaded("FrmKatalog");
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(FormRegistry::instance().kind("FrmKatalog"), FormKind::Separate);
    EXPECT_TRUE(catalogue->isVisible());
    EXPECT_TRUE(catalogue->isWindow() && !catalogue->parentWidget());
    EXPECT_EQ(catalogue->windowModality(), Qt::NonModal);
    main->ACPRibbon1_ButtonClick("katalog");  // shown again, the same window
    EXPECT_EQ(loaded("FrmKatalog"), catalogue);
}

TEST_F(ShopMenu, TableNamesEveryShopWindowByItsRight) {
    QStringList rights;
    for (const ShopButton& b : shopButtons()) {
        rights << QString::fromLatin1(b.right);
        EXPECT_EQ(shopButton(QString::fromLatin1(b.key)), &b);
    }
    EXPECT_EQ(rights, (QStringList{"barang", "suplier", "sales", "dokter", "etiket", "penjualan", "pembelian", "hutang",
                                   "piutang", "kas", "Biaya", "StokOpname", "PoinTransaksi", "PoinHadiah", "PoinKonversi",
                                   "Katalog", "laporan", "backoffice"}));
    EXPECT_EQ(shopButton("Suplier"), nullptr);  // keys compare exactly
}

TEST_F(ShopMenu, AButtonShowsOnlyWhenItsFormIsBuiltAndItsRightGranted) {
    const auto everyRight = [](const QString&) { return true; };
    const auto keys = [](const QVector<ShopButton>& shown) {
        QStringList k;
        for (const ShopButton& b : shown)
            k << QString::fromLatin1(b.key);
        return k;
    };
    // Which rows show: those whose form is built and whose right is granted.
    EXPECT_TRUE(shownShopButtons([](const QString&) { return false; }, everyRight).isEmpty());
    EXPECT_EQ(keys(shownShopButtons([](const QString& form) { return form == "AaSuplier"; }, everyRight)),
              QStringList{"suplier"});
    EXPECT_TRUE(shownShopButtons([](const QString& form) { return form == "AaSuplier"; },
                                 [](const QString& right) { return right != "suplier"; })
                    .isEmpty());

    // On the ribbon: the master lists, the sales and purchase hubs, the payables and receivables lists and the
    // cash book, the expense list, the stock taking, the points window, the gift list, the price catalogue, the report
    // menu and the back-office menu, which are built, in the table's order.
    const QStringList built{"barang", "suplier", "sales", "dokter", "etiket", "penjualan", "pembelian", "hutang", "piutang", "kas",
                            "biaya", "stokopname", "PoinTransaksi", "poinhadiah", "pengaturanpoin", "katalog", "laporan",
                            "backoffice"};
    {
        Ribbon ribbon;
        ribbon.setImageList(ribbonImageList());  // the main window's pictures
        addShopTab(&ribbon, everyRight);
        ribbon.Refresh();
        EXPECT_EQ(ribbon.tabCaptions(), QStringList{"TOKO"});
        EXPECT_EQ(ribbon.buttonKeys(kShopTab), built);
        EXPECT_EQ(ribbon.button("suplier")->text(), "SUPLIER");
        EXPECT_EQ(ribbon.button("pengaturanpoin")->text(), "SET POIN");
        // Every button of the tab shows its picture, as on the other tabs.
        for (const QString& key : built)
            EXPECT_FALSE(ribbon.button(key)->icon().isNull()) << key.toStdString();
    }
    {
        Ribbon ribbon;
        addShopTab(&ribbon, [&built](const QString& right) {
            return std::none_of(built.begin(), built.end(), [&](const QString& key) { return right == shopButton(key)->right; });
        });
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
        d.exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Password\") VALUES (?, ?)", {"Ani", hashPassword("rahasia")});
    }
    LokasiDatabase = path;
    SimpanDatabaseIni();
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
    EXPECT_EQ(loaded("AaSuplier"), nullptr);

    // The right taken away while the button shows: the dispatcher reads it again and refuses.
    main = openMain("Budi");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->ACPRibbon1->button("suplier"), nullptr);
    Db::main().exec("UPDATE \"MASTERUSER\" SET \"suplier\" = '' WHERE \"Nama\" = 'Budi'");
    main->ACPRibbon1_ButtonClick("suplier");
    EXPECT_EQ(loaded("AaSuplier"), nullptr);
}

namespace {

// Seeds one operator holding the given rights into a new database named in database.ini.
QString seededDatabase(const QString& path, const QString& name, const QString& password, const QStringList& rights) {
    Db d("seed-" + name);
    d.open(DbTarget::sqlite(path));
    ensureSchema(d);
    QStringList cols{"\"Nama\"", "\"Password\""};
    QStringList marks{"?", "?"};
    for (const QString& r : rights) {
        cols << "\"" + r + "\"";
        marks << "'True'";
    }
    d.exec("INSERT INTO \"MASTERUSER\" (" + cols.join(", ") + ") VALUES (" + marks.join(", ") + ")",
           {name, hashPassword(password)});
    return path;
}

}  // namespace

TEST_F(Shell, ALocationFormClosesEveryOtherWindowTheSeparateOnesToo) {
    Msg::Script script;
    auto* main = firstRunMainWindow("tutup.sqlite");
    ASSERT_NE(main, nullptr);
    main->ACPRibbon1_ButtonClick("inputmeter");
    main->ACPRibbon1_ButtonClick("golongan");
    QCoreApplication::processEvents();
    ASSERT_NE(loaded("CcMeterInput"), nullptr);
    for (int road : {int(Road::DatabaseLocation), int(Road::ServerLocation)}) {
        showRoad(road);
        QCoreApplication::processEvents();
        const QString form = road == int(Road::DatabaseLocation) ? "FrmLokasiDatabase" : "FrmLokasiServer";
        EXPECT_EQ(FormRegistry::instance().loadedForms(), QStringList{form});
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                EXPECT_EQ(w->objectName(), form) << w->objectName().toStdString();
            }
        }
        FormRegistry::instance().unload(form);
        QCoreApplication::processEvents();
    }
}

TEST_F(Shell, MeterReadingsOpenClearOfTheRibbonAndKeepTheirMonthWhenClosed) {
    Msg::Script script;
    auto* main = firstRunMainWindow("meter.sqlite");
    ASSERT_NE(main, nullptr);
    main->ACPRibbon1_ButtonClick("inputmeter");
    QCoreApplication::processEvents();
    QWidget* meter = loaded("CcMeterInput");
    ASSERT_NE(meter, nullptr);
    const QRect ribbon(main->ACPRibbon1->mapToGlobal(QPoint(0, 0)), main->ACPRibbon1->size());
    EXPECT_FALSE(meter->frameGeometry().intersects(ribbon));
    EXPECT_GE(meter->geometry().top(), ribbon.bottom());

    // Closed to reach another form and opened again: the month picked stays.
    QDateEdit* month = qobject_cast<CcMeterInput*>(meter)->TxtBulanTagihan;
    const QDate picked = QDate::currentDate().addMonths(-2);
    month->setDate(picked);
    meter->close();
    QCoreApplication::processEvents();
    main->ACPRibbon1_ButtonClick("golongan");
    main->ACPRibbon1_ButtonClick("inputmeter");
    QCoreApplication::processEvents();
    meter = loaded("CcMeterInput");
    ASSERT_NE(meter, nullptr);
    EXPECT_TRUE(meter->isVisible());
    EXPECT_EQ(qobject_cast<CcMeterInput*>(meter)->TxtBulanTagihan->date(), picked);
}

TEST_F(Shell, WrongPasswordsAreSlowedDownPerOperatorForTheWholeProcess) {
    const QString path = seededDatabase(newDatabase("pelan.sqlite"), "Budi", "rahasia", {"psw"});
    {
        Db d("seed-sari");
        d.open(DbTarget::sqlite(path));
        d.exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Password\") VALUES ('Sari', ?)", {hashPassword("kunci")});
    }
    LokasiDatabase = path;
    SimpanDatabaseIni();
    qint64 clock = 1000000;
    LoginThrottle::setClock([&clock] { return clock; });
    Msg::Script script;
    const QString wrong = "         Kombinasi Nama dan Password Salah        ";
    auto login = [&](const QString& name, const QString& password) {
        auto* form = qobject_cast<frmLogin*>(loaded("frmLogin"));
        EXPECT_NE(form, nullptr);
        if (!form)
            return QString();
        script.clear();
        form->TxtNama->setEditText(name);
        form->TxtPassword->setText(password);
        form->CekNamaDanPassword();  // what Login runs; while a wait lasts the button also rests
        return script.shown().isEmpty() ? QString() : script.last().text;
    };
    showRoad(static_cast<int>(KoneksiAccess()));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(login("Budi", "tebak"), wrong);
    // The fourth guess waits, also after the window was closed and opened afresh, and in any letter
    // case; each attempt while the wait lasts is told how long it still lasts, and the button stays
    // usable.
    const QString oneSecond = "Password salah beberapa kali berturut-turut.\nTunggu 1 detik, lalu coba lagi.";
    EXPECT_EQ(login("Budi", "rahasia"), oneSecond);
    EXPECT_TRUE(qobject_cast<frmLogin*>(loaded("frmLogin"))->CmdLogin->isEnabled());
    FormRegistry::instance().unload("frmLogin");
    QCoreApplication::processEvents();
    showRoad(static_cast<int>(Road::Login));
    EXPECT_EQ(login("BUDI", "rahasia"), oneSecond);
    EXPECT_EQ(OperatorAktif, "");
    // Another operator is not held up by them.
    EXPECT_EQ(login("Sari", "salah"), wrong);
    clock += 999;
    EXPECT_EQ(login("budi", "tebak"), oneSecond);
    clock += 1;
    EXPECT_EQ(login("budi", "tebak"), wrong);  // the fourth failure: two seconds now
    EXPECT_EQ(login("Budi", "rahasia"), "Password salah beberapa kali berturut-turut.\nTunggu 2 detik, lalu coba lagi.");
    clock += 1999;
    EXPECT_EQ(login("Budi", "rahasia"), oneSecond);

    // The password window shares the operator's wait.
    clock += 1;
    EXPECT_EQ(login("Budi", "rahasia"), "");
    QCoreApplication::processEvents();
    EXPECT_EQ(OperatorAktif, "Budi");
    for (int i = 0; i < 3; ++i)
        LoginThrottle::forName("budi").recordFailure();
    auto* main = qobject_cast<FrmUtama*>(loaded("FrmUtama"));
    ASSERT_NE(main, nullptr);
    main->ACPRibbon1_ButtonClick("password");
    auto* change = qobject_cast<FrmPassword*>(loaded("FrmPassword"));
    ASSERT_NE(change, nullptr);
    change->TxtNama->setEditText("Budi");
    change->TxtPasswordLama->setText("rahasia");
    change->TxtPasswordBaru1->setText("baru");
    change->TxtPasswordBaru2->setText("baru");
    script.clear();
    change->CmdRubah->click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, oneSecond);
    LoginThrottle::setClock(nullptr);
}

TEST_F(Shell, FirstRunGoesOnAsTheFirstOperatorAndEveryRibbonButtonOpensItsForm) {
    Msg::Script script;
    auto* main = firstRunMainWindow("pertama.sqlite");
    ASSERT_NE(main, nullptr);
    main->ACPRibbon1->button("pengaturan")->click();
    auto* settings = qobject_cast<FrmPengaturan*>(loaded("FrmPengaturan"));
    ASSERT_NE(settings, nullptr);
    settings->CmdBaru->click();
    auto* dialog = qobject_cast<FrmOperator*>(loaded("FrmOperator"));
    ASSERT_NE(dialog, nullptr);
    dialog->TxtNama->setText("Admin");
    dialog->TxtPassword1->setText("kunci");
    dialog->TxtPassword2->setText("kunci");
    for (const char* box : {"Golongan", "Pelanggan", "inputmeter", "Tagihan", "Pembayaran", "DaftarPembayaran",
                            "Password", "Pengaturan"})
        dialog->box(box)->setChecked(true);
    dialog->CmdSimpan->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(script.last().text, "     Data operator berhasil disimpan        ");
    EXPECT_EQ(OperatorAktif, "Admin");

    const struct {
        const char* key;
        const char* form;
    } buttons[] = {
        {"golongan", "AaGolongan"},       {"pelanggan", "AaPelanggan"},         {"inputmeter", "CcMeterInput"},
        {"tagihan", "CcTagihan"},         {"pembayaran", "CcTagihanBayar"},     {"daftarpembayaran", "CcPembayaran"},
        {"password", "FrmPassword"},      {"pengaturan", "FrmPengaturan"},
    };
    QStringList keys;
    for (const auto& b : buttons)
        keys << b.key;
    EXPECT_EQ(main->ACPRibbon1->buttonKeys(), keys);
    for (const auto& b : buttons) {
        QToolButton* button = main->ACPRibbon1->button(b.key);
        ASSERT_NE(button, nullptr) << b.key;
        button->click();
        QCoreApplication::processEvents();
        QWidget* form = loaded(b.form);
        ASSERT_NE(form, nullptr) << b.key;
        EXPECT_TRUE(form->isVisible()) << b.key;
        if (FormRegistry::instance().kind(b.form) != FormKind::Child)
            form->close();
        QCoreApplication::processEvents();
    }
}

// On a 1024 by 768 screen every caption of the tab "TOKO" is read whole, in the faces the program
// measures with.
TEST_F(ShopMenu, OnASmallScreenTheShopCaptionsAreReadWhole) {
    substituteNarrowFaces();  // as the program does at start-up
    Ribbon ribbon;
    ribbon.setImageList(ribbonImageList());
    addShopTab(&ribbon, [](const QString&) { return true; });
    ribbon.Refresh();
    ribbon.resize(1024, ribbon.sizeHint().height());
    ribbon.show();
    QCoreApplication::processEvents();
    const QStringList keys = ribbon.buttonKeys(kShopTab);
    ASSERT_EQ(keys.size(), 18);
    for (const QString& key : keys) {
        QToolButton* b = ribbon.button(key);
        SCOPED_TRACE(b->text().toStdString());
        const QStringList lines = b->text().split('\n');
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, b->fontMetrics().horizontalAdvance(line));
        EXPECT_GE(b->contentsRect().width() - 4, widest) << b->width();
        EXPECT_LE(b->mapTo(&ribbon, QPoint(b->width(), 0)).x(), 1024);
        EXPECT_TRUE(b->isVisible());
    }
}
