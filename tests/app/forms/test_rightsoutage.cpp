// Windows that set their entries by the operator's rights while the server cannot be reached: the
// entries stay as they were, the window says the rights could not be read, and its next click reads
// them again once the server answers.
#include "app/forms/frmutama.h"
#include "app/forms/shopmenu.h"
#include "db/connection.h"
#include "masters/forms/mastersformsfixture.h"
#include "masters/forms/partylist.h"
#include "reports/forms/reportforms.h"
#include "reports/reportmenu.h"
#include "support/cutrelay.h"
#include "ui/ribbon.h"
#include "users/forms/operatorforms.h"
#include "users/login.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tk;

namespace {

class RightsOutage : public test::MastersFormsTest {
protected:
    // The report menu and stand-ins for the windows its entries and the TOKO tab open.
    void registerForms() override {
        registerReportForms();
        for (const reports::ReportEntry& e : reports::reportEntries())
            if (!forms.isRegistered(e.form))
                forms.registerForm(e.form, FormKind::Child, [] { return new ChildForm; });
        for (const char* form : {"AaSuplier", "AaBarang"})
            forms.registerForm(form, FormKind::Child, [] { return new ChildForm; });
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        if (GetParam() != Engine::MySql)
            GTEST_SKIP() << "a server that goes away";
        db->exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Password\", \"Laporan1\", \"suplier\") VALUES ('Budi', '', 'True', 'True')");
        OperatorAktif = QStringLiteral("Budi");
        relay = test::mainConnectionThroughRelay(database->target());
    }
    void TearDown() override {
        Db::main().close();
        relay.reset();
        OperatorAktif.clear();
        MastersFormsTest::TearDown();
    }
    static void expectNotice(QWidget* window, bool shown) {
        auto* notice = window->findChild<QLabel*>("LblHakAkses");
        if (!shown && !notice)
            return;
        ASSERT_TRUE(notice) << "a failed rights read left the window silent";
        EXPECT_EQ(notice->isVisible(), shown);
    }
    std::unique_ptr<test::CutRelay> relay;
};
TK_BOTH_ENGINES(RightsOutage);

}  // namespace

TEST_P(RightsOutage, TheRibbonKeepsItsButtonsSaysSoAndReadsThemAgainAtTheNextClick) {
    auto main = std::make_unique<FrmUtama>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    EXPECT_NE(main->ACPRibbon1->button("suplier"), nullptr);
    EXPECT_TRUE(main->ACPRibbon1->tabKeys().contains(kShopTab));
    expectNotice(main.get(), false);
    // The ribbon is made again (a new theme) while the server is down.
    relay->setDown(true);
    main->rebuildRibbon();
    EXPECT_NE(main->ACPRibbon1->button("suplier"), nullptr) << "the TOKO tab lost its buttons in silence";
    expectNotice(main.get(), true);
    // Back, with another right given meanwhile: the next click in the main window reads them again.
    relay->setDown(false);
    db->exec("UPDATE \"MASTERUSER\" SET \"barang\" = 'True'");
    QTest::mouseClick(main->centralWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    expectNotice(main.get(), false);
    EXPECT_NE(main->ACPRibbon1->button("suplier"), nullptr);
    EXPECT_NE(main->ACPRibbon1->button("barang"), nullptr);
}

TEST_P(RightsOutage, TheReportMenuKeepsItsEntriesSaysSoAndReadsThemAgainAtTheNextClick) {
    auto* menu = dynamic_cast<EeLaporan*>(forms.focus("EeLaporan"));
    ASSERT_TRUE(menu);
    const auto entry = [menu](int number) -> ReportLink* {
        for (ReportLink* l : menu->findChildren<ReportLink*>())
            if (l->entry().number == number)
                return l;
        return nullptr;
    };
    ASSERT_TRUE(entry(1) && entry(2));
    EXPECT_TRUE(entry(1)->isEnabled());
    EXPECT_FALSE(entry(2)->isEnabled());
    // The menu comes forward again while the server is down.
    relay->setDown(true);
    menu->AturKetersediaanTombol();
    EXPECT_TRUE(entry(1)->isEnabled()) << "the report menu lost its entries";
    expectNotice(menu, true);
    relay->setDown(false);
    db->exec("UPDATE \"MASTERUSER\" SET \"Laporan2\" = 'True'");
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(5, 5));
    expectNotice(menu, false);
    EXPECT_TRUE(entry(1)->isEnabled());
    EXPECT_TRUE(entry(2)->isEnabled());
}

TEST_P(RightsOutage, AListKeepsItsButtonsSaysSoAndReadsThemAgainAtTheNextClick) {
    installRightChecks();  // as every window library does when it registers its windows
    db->exec("UPDATE \"MASTERUSER\" SET \"SalesA\" = 'True'");
    AaSales list;
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.AturKetersediaanTombol();
    EXPECT_TRUE(list.CmdTambah->isVisible());
    EXPECT_FALSE(list.CmdRubah->isVisible());
    // The list comes forward again while the server is down.
    relay->setDown(true);
    list.AturKetersediaanTombol();
    EXPECT_TRUE(list.CmdTambah->isVisible()) << "the list lost its buttons in silence";
    expectNotice(&list, true);
    // Back, with another right given meanwhile: the next click in the list reads them again.
    relay->setDown(false);
    db->exec("UPDATE \"MASTERUSER\" SET \"SalesB\" = 'True'");
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(5, 5));
    expectNotice(&list, false);
    EXPECT_TRUE(list.CmdTambah->isVisible());
    EXPECT_TRUE(list.CmdRubah->isVisible());
    EXPECT_FALSE(list.CmdHapus->isVisible());
}

TEST_P(RightsOutage, AReportEntryClickedWhileTheServerIsDownOpensNothingAndSaysWhy) {
    auto* menu = dynamic_cast<EeLaporan*>(forms.focus("EeLaporan"));
    ASSERT_TRUE(menu);
    ReportLink* link = nullptr;
    for (ReportLink* l : menu->findChildren<ReportLink*>())
        if (l->entry().number == 1)
            link = l;
    ASSERT_TRUE(link && link->isEnabled());
    const QString form = link->entry().form;
    script->clear();
    relay->setDown(true);
    emit link->clicked();
    EXPECT_FALSE(forms.isLoaded(form)) << "the report opened without its right";
    ASSERT_FALSE(script->shown().isEmpty()) << "the click said nothing";
    EXPECT_FALSE(script->last().text.isEmpty());
    // Back: the same click opens the report.
    relay->setDown(false);
    emit link->clicked();
    EXPECT_TRUE(forms.isLoaded(form));
}
