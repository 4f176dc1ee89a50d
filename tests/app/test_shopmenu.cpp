// The ribbon tab "TOKO": a shop window's button shows once its form is built and only while its right
// is granted, and the dispatcher refuses the key without the right.
#include "app/shellforms.h"
#include "app/shopmenu.h"
#include "appfixture.h"
#include "db/schema.h"
#include "ui/childform.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/ribbon.h"
#include "users/passwords.h"
#include "users/rights.h"

#include <QCoreApplication>
#include <QToolButton>

using namespace tk;

namespace {

class ShopMenu : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        registerShellForms();
        setRestartHandler([] {});
        setEndHandler([] {});
    }
    void TearDown() override {
        BatalkanTutupUtama = 0;
        FormRegistry::instance().unloadAll();
        FormRegistry::instance().unregisterForm("AaSuplier");
        QCoreApplication::processEvents();
        OperatorAktif.clear();
        AppTest::TearDown();
    }
    // A stand-in for a built shop form.
    static void build(const char* form) {
        FormRegistry::instance().registerForm(QString::fromLatin1(form), FormKind::Child, [form] {
            auto* w = new ChildForm;
            w->setObjectName(QString::fromLatin1(form));
            return w;
        });
    }
    static QWidget* loaded(const char* name) { return FormRegistry::instance().loaded(QString::fromLatin1(name)); }
};

TEST_F(ShopMenu, TableNamesEveryShopWindowByItsRight) {
    QStringList rights;
    for (const ShopButton& b : shopButtons()) {
        rights << QString::fromLatin1(b.right);
        EXPECT_EQ(shopButton(QString::fromLatin1(b.key)), &b);
    }
    EXPECT_EQ(rights, (QStringList{"barang", "suplier", "sales", "dokter", "etiket", "penjualan", "pembelian", "hutang",
                                   "piutang", "kas", "Biaya", "StokOpname", "PoinTransaksi", "PoinHadiah", "Katalog",
                                   "laporan", "backoffice"}));
    EXPECT_EQ(shopButton("Suplier"), nullptr);  // keys compare exactly
}

TEST_F(ShopMenu, AButtonShowsOnlyWhenItsFormIsBuiltAndItsRightGranted) {
    const auto everyRight = [](const QString&) { return true; };
    // No shop form is built: no tab.
    {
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
        d.exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Password\") VALUES (?, ?)", {"Ani", hashPassword("rahasia")});
    }
    LokasiDatabase = path;
    SimpanDatabaseIni();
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
    EXPECT_EQ(loaded("AaSuplier"), nullptr);

    // The right taken away while the button shows: the dispatcher reads it again and refuses.
    main = openMain("Budi");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->ACPRibbon1->button("suplier"), nullptr);
    Db::main().exec("UPDATE \"MASTERUSER\" SET \"suplier\" = '' WHERE \"Nama\" = 'Budi'");
    main->ACPRibbon1_ButtonClick("suplier");
    EXPECT_EQ(loaded("AaSuplier"), nullptr);
}

}  // namespace
