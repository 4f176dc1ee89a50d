// The reward point windows on both engines: the gift list's rights and its record dialog; the points
// window's movement cells; an exchange of one point more refused and of exactly the balance saved,
// locking the window, refreshing the points window and printing its receipt.
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "stock/forms/aapoinhadiah.h"
#include "stock/forms/cepointransaksi.h"
#include "stock/forms/cepointransaksiinput.h"
#include "stock/forms/pointsforms.h"
#include "stock/forms/pointsparts.h"
#include "support/recordedprinter.h"
#include "support/recordedprints.h"
#include "ui/listview.h"
#include "ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace tk;

namespace {

// Drives the reward point windows over a small seeded set of customers, gifts and movements. Each
// test first grants rights with operatorWith, since the windows are opened for that operator, then
// reaches a window through forms and sets its controls directly. Results are read back from four
// places: the controls, the last message in script, the rows in db and the printout behind
// printed. The seeded figures depend on each other: the gifts cost 60, 40 and 1 against a balance
// of 100, so changing one of them moves the limit that the exchange test checks.
class PointsForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override { registerPointsForms(); }
    // The base SetUp has to run first because it provides db. A fatal assertion there leaves only
    // that function, so the failure is checked again here before *db is dereferenced for seeding.
    void SetUp() override {
        MastersFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "P001"}, {"Nama", "Ani"}, {"Alamat", "Jl. Mawar"}, {"SaldoPoin", "100"}});
        // P002 has points but a one-character name. The points window still lists this customer,
        // while the exchange window does not accept the code.
        test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "P002"}, {"Nama", "B"}, {"SaldoPoin", "50"}});
        test::seedRow(*db, "MASTERPoinHadiah", {{"Kode", "H01"}, {"Nama", "Tas Ransel"}, {"PoinKonversi", "60"}});
        test::seedRow(*db, "MASTERPoinHadiah", {{"Kode", "H02"}, {"Nama", "Payung"}, {"PoinKonversi", "40"}});
        test::seedRow(*db, "MASTERPoinHadiah", {{"Kode", "H03"}, {"Nama", "Pin"}, {"PoinKonversi", "1"}});
        // J1 is the later movement but is seeded before J0, so a list in time order can be told
        // from one in insertion order. The balances chain: J0 takes 110 to 125, J1 takes 125 to
        // 100, which is the balance P001 holds.
        test::seedRow(*db, "PoinTransaksi", {{"Faktur", "J1"}, {"Tanggal", "2024-03-01 00:00:00"}, {"Waktu", "2024-03-01 10:00:00"},
                                             {"PelangganKode", "P001"}, {"PelangganNama", "Ani"}, {"SaldoPoinAwal", "125"},
                                             {"PoinKonversi", "-25"}, {"SaldoPoinAkhir", "100"}});
        test::seedRow(*db, "PoinTransaksi", {{"Faktur", "J0"}, {"Tanggal", "2024-02-01 00:00:00"}, {"Waktu", "2024-02-01 10:00:00"},
                                             {"PelangganKode", "P001"}, {"PelangganNama", "Ani"}, {"SaldoPoinAwal", "110"},
                                             {"PoinKonversi", "15"}, {"SaldoPoinAkhir", "125"}});
    }
    tk::test::RecordedPrints prints{200};
    // A reference to the pointer, not a copy, so it follows prints.last when a later print
    // replaces it. It is declared after prints because members are initialised in declaration
    // order.
    RecordingSurface*& printed = prints.last;  // the latest printout
    // The exchange window opened from the points window by an operator who may exchange.
    CePoinTransaksiInput* openExchange() {
        // This is the right the exchange receipt test later takes away and gives back. A null
        // result means that one of the two windows did not open, so callers assert on it before
        // use.
        operatorWith({"PoinTransaksi"});
        auto* points = dynamic_cast<CePoinTransaksi*>(forms.focus("CePoinTransaksi"));
        if (!points)
            return nullptr;
        settle();
        points->CmdTukarPoin->click();
        settle();
        return dynamic_cast<CePoinTransaksiInput*>(forms.loaded("CePoinTransaksiInput"));
    }
};
TK_BOTH_ENGINES(PointsForms);

}  // namespace

TEST_P(PointsForms, TheGiftListFollowsItsRightsAndItsDialogRefusesATakenCode) {
    // The operator holds the list right and those ending in A and C, but not one for changing.
    // That is why the add and delete buttons show below and the change button does not.
    operatorWith({"PoinHadiah", "PoinHadiahA", "PoinHadiahC"});
    auto* list = dynamic_cast<AaPoinHadiah*>(forms.focus("AaPoinHadiah"));
    ASSERT_TRUE(list);
    settle();
    EXPECT_TRUE(list->CmdTambah->isVisibleTo(list));
    EXPECT_FALSE(list->CmdRubah->isVisibleTo(list));
    EXPECT_TRUE(list->CmdHapus->isVisibleTo(list));
    ASSERT_EQ(list->LV1->count(), 3);
    EXPECT_EQ(list->LV1->text(0, 3), "60 poin");
    list->CmdTambah_Click();
    settle();
    auto* input = forms.get<AaPoinHadiahInput>("AaPoinHadiahInput");
    ASSERT_TRUE(input);
    // The stored code is H01. Typing it in lower case shows that the check for a taken code
    // ignores case, on both engines.
    input->TxtKode->setText("h01");
    input->TxtNama->setText("Lain");
    input->TxtPoinKonversi->setText("5");
    input->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, stock::kGiftCodeTaken);
    // The refused dialog stays open with its name and points, so changing the code alone is enough
    // for the second save.
    input->TxtKode->setText("H04");
    input->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, stock::kGiftSaved);
    settle();
    // The three seeded gifts and H04. The list object is the one opened at the start, so the save
    // has refreshed it without a reopening.
    EXPECT_EQ(list->LV1->count(), 4);
}

TEST_P(PointsForms, AnExchangeOfOnePointMoreIsRefusedAndOfTheBalanceSaved) {
    operatorWith({"PoinTransaksi"});
    auto* points = dynamic_cast<CePoinTransaksi*>(forms.focus("CePoinTransaksi"));
    ASSERT_TRUE(points);
    settle();
    ASSERT_EQ(points->LVPelanggan->count(), 2);
    // The movements stay unlisted until the show button asks for them.
    EXPECT_EQ(points->LVPoinTransaksi->count(), 0);
    points->CmdShowTransaksi->click();
    ASSERT_EQ(points->LVPoinTransaksi->count(), 2);
    // J0 comes first although it was seeded last: the rows run from older to newer. The sign of
    // the points picks the wording, 15 as an increase and -25 as a decrease.
    EXPECT_EQ(points->LVPoinTransaksi->text(0, 5), "15  [bertambah]");
    EXPECT_EQ(points->LVPoinTransaksi->text(1, 5), "-25  (berkurang)");

    points->CmdTukarPoin->click();
    settle();
    auto* x = dynamic_cast<CePoinTransaksiInput*>(forms.loaded("CePoinTransaksiInput"));
    ASSERT_TRUE(x);
    EXPECT_FALSE(x->CmdSimpan->isEnabled());
    EXPECT_EQ(x->TxtSaldoPoinAwal->text(), "0 poin");
    EXPECT_EQ(x->TxtPoinKonversiTotal->text(), "");
    x->TxtPelangganKode->setText("P002");  // a one-character name is no customer
    EXPECT_FALSE(x->CmdSimpan->isEnabled());
    x->TxtPelangganKode->setText("P001");
    EXPECT_EQ(x->TxtPelangganSaldoPoin->text(), "100 poin");
    EXPECT_TRUE(x->CmdSimpan->isEnabled());
    // A valid customer is enough to enable the button, so the empty gift list has to be caught by
    // the save itself.
    x->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, stock::kExchangeEmpty);
    for (const char* gift : {"H01", "H02", "H03"}) {
        x->TxtPoinHadiahKode->setText(gift);
        // Takes the gift whose code is in the box into the exchange list and brings the totals up
        // to date.
        x->IsiKolomBelanja();
    }
    // 60 + 40 + 1 = 101 points against a balance of 100 leaves -1. The window shows the negative
    // balance and leaves the refusal to the save.
    EXPECT_EQ(x->TxtPoinKonversiTotal->text(), "101 poin");
    EXPECT_EQ(x->TxtSaldoPoinAkhir->text(), "-1 poin");
    x->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, stock::kPointsShort);
    // Still the two seeded movements, so the refused exchange has stored none.
    EXPECT_EQ(test::rowCount(*db, "PoinTransaksi"), 2);

    // Changing the customer empties the list, also when the same code is typed again.
    x->TxtPelangganKode->setText("P00");
    // P00 matches no customer, and going back to P001 must not bring the old gifts back. Were they
    // kept, the next two gifts would be added to the 101 points and the save refused again.
    x->TxtPelangganKode->setText("P001");
    EXPECT_EQ(x->LV1->count(), 0);
    // 60 + 40 = 100, exactly the balance. The remainder of 0 is allowed, which puts the limit
    // between this exchange and the previous one.
    for (const char* gift : {"H01", "H02"}) {
        x->TxtPoinHadiahKode->setText(gift);
        x->IsiKolomBelanja();
    }
    x->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, stock::kExchangeSaved);
    EXPECT_EQ(script->last().title, "Sukses");
    EXPECT_EQ(db->scalar("SELECT \"SaldoPoin\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'P001'").toString(), "0");
    EXPECT_EQ(x->TxtSaldoPoinAkhir->text(), "0 poin");
    // After the save the window is locked: neither the customer nor the save button can be used,
    // so the same exchange cannot be posted twice from it, and the print button appears instead.
    EXPECT_FALSE(x->TxtPelangganKode->isEnabled());
    EXPECT_FALSE(x->CmdSimpan->isEnabled());
    EXPECT_TRUE(x->CmdCetak->isVisibleTo(x));
    EXPECT_TRUE(x->faktur().startsWith("TPH"));
    // No button of the points window was clicked since the save, so the third row comes from the
    // exchange refreshing it. Being the newest, the movement stands last.
    ASSERT_EQ(points->LVPoinTransaksi->count(), 3);
    EXPECT_EQ(points->LVPoinTransaksi->text(2, 5), "-100  (berkurang)");

    x->CetakStrukKECIL();
    ASSERT_TRUE(printed);
    const QStringList lines = printed->lines(0);
    EXPECT_TRUE(lines.contains("TUKAR POIN DENGAN HADIAH"));
    // The receipt is compared by column: test::at builds the expected line with each text at its
    // given position, so a shifted column fails as well as a wrong text.
    EXPECT_TRUE(lines.contains(test::at({{1, "Tas Ransel"}, {44, "60 poin"}})));
    EXPECT_TRUE(lines.contains(test::at({{1, "Saldo poin anda saat ini"}, {30, ":"}, {35, "0 poin"}})));
}

TEST_P(PointsForms, TheExchangeReceiptReadsTheExchangeRightAgainWhenItPrints) {
    auto* x = openExchange();
    ASSERT_TRUE(x);
    x->TxtPelangganKode->setText("P001");
    // H02 costs 40 of the 100 points, so the save goes through and the window holds an exchange
    // that can be printed.
    x->TxtPoinHadiahKode->setText("H02");
    x->IsiKolomBelanja();
    x->CmdSimpan_Click();
    ASSERT_EQ(script->last().text, stock::kExchangeSaved);
    // The right is taken away while the saved exchange stands in the window.
    db->exec("UPDATE \"MASTERUSER\" SET \"PoinTransaksi\" = 'False'");
    // Clearing the script keeps the earlier success message from being taken for the answer to the
    // print click.
    script->clear();
    x->CmdCetak->click();
    EXPECT_EQ(script->last().text, QString::fromLatin1(kRightRefused));
    EXPECT_FALSE(printed);
    // With the right back, the same window prints. The refusal has therefore left the saved
    // exchange in place and did not lock the print button.
    db->exec("UPDATE \"MASTERUSER\" SET \"PoinTransaksi\" = 'True'");
    x->CmdCetak->click();
    EXPECT_TRUE(printed);
}

// A pick from a list that found nothing writes nothing: the customer box keeps its code, and the
// gift picker shows the gift of the code already in its box.
TEST_P(PointsForms, APickFromAnEmptyPickerWritesNothingAndLeavesThePicker) {
    auto* x = openExchange();
    ASSERT_TRUE(x);
    // Opens the picker of `opener`, searches for what no row holds and picks.
    auto pickNothing = [&](QPushButton* opener, const QString& name) {
        opener->click();
        settle();
        auto* picker = dynamic_cast<PointsPicker*>(forms.loaded(name));
        // An ASSERT inside this lambda leaves the lambda, not the test, so the expectations after
        // each call still run.
        ASSERT_TRUE(picker && picker->isVisible());
        picker->TxtCari->setText("tidak ada");
        picker->LakukanPencarian();
        ASSERT_EQ(picker->LV1->count(), 0);
        picker->pick();
        settle();
    };
    x->TxtPelangganKode->setText("P001");
    pickNothing(x->CmdPelanggan, pointsparts::kCustomerPicker);
    // The two pickers end differently: the customer picker is unloaded, while the gift picker
    // further down stays loaded and is hidden.
    EXPECT_FALSE(forms.isLoaded(pointsparts::kCustomerPicker));
    EXPECT_EQ(x->TxtPelangganKode->text(), "P001");
    EXPECT_EQ(x->TxtPelangganSaldoPoin->text(), "100 poin");

    x->TxtPoinHadiahKode->setText("H01");
    // A false name typed over the gift's own. It turning back into "Tas Ransel" shows that the
    // pick looked the gift up again by the code H01, and not that the box was left alone.
    x->TxtPoinHadiahNama->setText("diubah");
    pickNothing(x->CmdPoinHadiahKode, pointsparts::kGiftPicker);
    EXPECT_FALSE(forms.loaded(pointsparts::kGiftPicker)->isVisible());
    EXPECT_EQ(x->TxtPoinHadiahKode->text(), "H01");
    EXPECT_EQ(x->TxtPoinHadiahNama->text(), "Tas Ransel");
}

TEST_P(PointsForms, TheWindowHoldsItsCustomersAndMovementsInTwoCaptionedFrames) {
    operatorWith({"PoinTransaksi"});
    auto* points = dynamic_cast<CePoinTransaksi*>(forms.focus("CePoinTransaksi"));
    ASSERT_TRUE(points);
    settle();
    ASSERT_TRUE(points->FramePelanggan && points->FramePoinTransaksi);
    EXPECT_EQ(points->FramePelanggan->title(), "PELANGGAN");
    EXPECT_EQ(points->FramePoinTransaksi->title(), "TRANSAKSI POIN");
    // The expected rectangles are in twips while Qt measures in pixels, so the window's size is
    // converted first.
    const int W = points->width() * kTwipsPerPixel, H = points->height() * kTwipsPerPixel;
    EXPECT_EQ(points->FramePelanggan->geometry(), twipsRect(240, 720, 4215, H - 1000));
    // The left frame ends at 240 + 4215 = 4455, so 105 twips separate the two. The right frame
    // takes the remaining width less 1800 twips, and both grow in height with the window.
    EXPECT_EQ(points->FramePoinTransaksi->geometry(), twipsRect(4560, 720, W - 4560 - 1800, H - 1000));
    for (QWidget* w : {(QWidget*)points->CmdPelangganRefresh, (QWidget*)points->LVPelanggan, (QWidget*)points->TxtCariPelanggan})
        EXPECT_EQ(w->parentWidget(), points->FramePelanggan) << w->objectName().toStdString();
    for (QWidget* w : {(QWidget*)points->CmdShowTransaksi, (QWidget*)points->CmdShowTransaksiAll, (QWidget*)points->LVPoinTransaksi,
                       (QWidget*)points->TxtCariPoinTransaksi})
        EXPECT_EQ(w->parentWidget(), points->FramePoinTransaksi) << w->objectName().toStdString();
    // Taken from the frames as they stand in pixels, since the controls inside are placed from
    // these sizes and not from the window's.
    const int frameH = points->FramePelanggan->height() * kTwipsPerPixel;
    const int frameW = points->FramePoinTransaksi->width() * kTwipsPerPixel;
    // The captions read whole: every control of a frame stands inside it, under its caption, and the
    // lists begin under the buttons, their bottom edges where the frames leave them.
    for (QGroupBox* frame : {points->FramePelanggan, points->FramePoinTransaksi}) {
        SCOPED_TRACE(frame->title().toStdString());
        // The strip above the contents rectangle, where the caption is drawn. It must be large
        // enough for the text, and no visible control may reach into it.
        const QRect caption(0, 0, frame->width(), frame->contentsRect().top());
        EXPECT_GE(caption.height(), frame->fontMetrics().height());
        EXPECT_GE(caption.width(), frame->fontMetrics().horizontalAdvance(frame->title()));
        for (QWidget* w : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible()) {
                EXPECT_FALSE(w->geometry().intersects(caption)) << w->objectName().toStdString();
                EXPECT_TRUE(frame->contentsRect().contains(w->geometry())) << w->objectName().toStdString();
            }
    }
    // Each y is relative to its own frame. Both frames start at the same height, so a button of
    // the right frame can be compared with the list of the left one.
    for (QWidget* button : {(QWidget*)points->CmdPelangganRefresh, (QWidget*)points->CmdShowTransaksi})
        EXPECT_LT(button->geometry().bottom(), points->LVPelanggan->y());
    // Only the bottom edge is compared, because the top may move down to clear the buttons. It
    // lies at 480 + frameH - 1100 = frameH - 620, which leaves 120 twips above the search box at
    // frameH - 500.
    EXPECT_EQ(points->LVPelanggan->geometry().bottom(), twipsRect(120, 480, 3975, frameH - 1100).bottom());
    EXPECT_EQ(points->LVPoinTransaksi->geometry().bottom(), twipsRect(120, 480, frameW - 500, frameH - 1100).bottom());
    EXPECT_EQ(points->LVPoinTransaksi->width(), twips(frameW - 500));
    EXPECT_EQ(points->TxtCariPoinTransaksi->geometry(), twipsRect(120, frameH - 500, frameW - 500, 360));
}

// The points window shows no control box: "Keluar" and its key are the ways out.
TEST_P(PointsForms, TheWindowShowsNoControlBox) {
    operatorWith({"PoinTransaksi"});
    ASSERT_TRUE(forms.focus("CePoinTransaksi"));
    settle();
    QMdiSubWindow* sub = forms.subWindow("CePoinTransaksi");
    ASSERT_TRUE(sub);
    // Without a frame the subwindow has no title bar to carry the buttons, and it fills the area
    // by being maximized.
    EXPECT_TRUE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(sub->isMaximized());
}
