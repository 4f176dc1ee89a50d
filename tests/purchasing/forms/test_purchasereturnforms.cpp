// The purchase return windows on both engines: a purchase picked, its lines shown, a returned line
// refused past what is held and taken within it, another purchase dropping the lines, "Auto", the save
// and the note; the return list's search by its right; the purchase list's detail window printing, and
// its cancellation window with the question and the four messages after the commit.
#include "finance/forms/ddhutang.h"
#include "finance/forms/ddhutangbayar.h"
#include "finance/forms/payablesforms.h"
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "purchasing/forms/bbbelitabel.h"
#include "purchasing/forms/purchaselistforms.h"
#include "purchasing/forms/purchasereturnforms.h"
#include "purchasing/forms/purchasingforms.h"
#include "purchasing/purchasecancel.h"
#include "purchasing/purchaseposting.h"
#include "trade/returnreceipt.h"
#include "finance/payablepayment.h"
#include "io/settingsstore.h"
#include "support/books.h"
#include "support/olderfile.h"
#include "support/cutrelay.h"
#include "support/pdftext.h"
#include "support/recordedprinter.h"
#include "support/recordedprints.h"
#include "ui/listview.h"
#include "ui/searchbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

using namespace tk;
using namespace tk::purchasing;

namespace {

class PurchaseReturnForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override {
        registerPurchasingForms();
        registerPayablesForms();
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        SettingsStore::setRoot(settingsDir.path());
        test::seedRow(*db, "MASTERBARANG", {{"Kode", "B01"}, {"Nama", "Sabun"}, {"Satuan", "pcs"}, {"HargaBeli", "100"},
                                            {"HargaJual", "150"}, {"Jumlah", "10"}});
        test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "S01"}, {"Nama", "Toko Maju"}, {"Alamat", "Jl. Kenari"}, {"SaldoHutang", "0"}});
        buy("F1", "1 Minggu", 5, 120);
        buy("F2", "TUNAI", 3, 100);
    }
    // A purchase of S01 dated today on the terms given, its lines still to add.
    Purchase purchaseOf(const QString& faktur, const QString& terms) {
        Purchase p;
        p.header.faktur = faktur;
        p.header.tanggal = QDate::currentDate();
        p.header.tunaiKredit = terms;
        p.header.suplierKode = "S01";
        p.header.suplier = *findSupplier(*db, "S01");
        return p;
    }
    // A line of the goods item at the price paid, costed on its stock as it stands.
    void addLine(Purchase& p, const QString& kode, double jumlah, double harga) {
        const auto g = findGoodsItem(*db, kode);
        const CostFigures f = costFigures(g->state, jumlah, harga);
        p.lines.append(makeLine(kode, g->nama, g->satuan, jumlah, harga, f, f.hargaJualBaru));
    }
    // Posts the purchase, paid in full when its terms are cash.
    void post(Purchase& p) {
        p.header.tunai = isCash(p.header.tunaiKredit) ? p.totals().grandTotal : 0;
        ASSERT_FALSE(postPurchase(*db, p, "admin", QDateTime::currentDateTime()).refusal);
    }
    void buy(const QString& faktur, const QString& terms, double jumlah, double harga) {
        Purchase p = purchaseOf(faktur, terms);
        p.header.nHari = "7";
        addLine(p, "B01", jumlah, harga);
        post(p);
    }
    // A purchase for cash of B01 on two lines, 2 at 100, then 3 at 130, less 10 %.
    void buyOneCodeOnTwoLines(const QString& faktur) {
        Purchase p = purchaseOf(faktur, "TUNAI");
        p.header.diskonPersen = 10;
        for (const auto& [jumlah, harga] : {std::pair{2.0, 100.0}, std::pair{3.0, 130.0}})
            addLine(p, "B01", jumlah, harga);
        post(p);
    }
    // A second stored purchase F2, of supplier S02, beside S01's.
    void shareF2WithAnotherSupplier() {
        test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "S02"}, {"Nama", "Toko Baru"}});
        test::seedRow(*db, "PembelianGlobal", {{"Faktur", "F2"}, {"Tanggal", Db::isoText(QDate::currentDate())},
                                               {"TunaiKredit", "TUNAI"}, {"SuplierKode", "S02"}, {"SuplierNama", "Toko Baru"},
                                               {"GrandTotal", "50"}, {"Operator", "admin"}});
    }
    // The purchase list, opened; none when it did not open.
    BbBeliTabel* openPurchaseList() {
        forms.focus("BbBeliTabel");
        settle();
        return forms.get<BbBeliTabel>("BbBeliTabel");
    }
    // The purchase return window, opened; none when it did not open.
    BbReturBeli* openReturnWindow() {
        forms.focus("BbReturBeli");
        settle();
        return forms.get<BbReturBeli>("BbReturBeli");
    }
    void enter(BbReturBeli* r, const QString& kode, const QString& jumlah) {
        r->TxtKode->setText(kode);
        r->TxtJumlah->setText(jumlah);
        QTest::keyClick(r->TxtJumlah, Qt::Key_Return);
    }
    // The return window with two of purchase F1's goods listed and a return number drawn.
    BbReturBeli* twoReturnedOfF1() {
        auto* r = openReturnWindow();
        if (!r)
            return nullptr;
        r->TxtFaktur->setText("F1");
        enter(r, "B01", "2");
        r->CmdNoReturAuto->click();
        return r;
    }
    QString cell(const QString& sql) { return db->scalar(sql).toString(); }
    // The payables list, holding one payable, and the payment dialog opened on it from there.
    void openPaymentOfTheOnlyPayable(DdHutang*& list, DdHutangBayar*& pay) {
        list = qobject_cast<DdHutang*>(forms.focus("DdHutang"));
        settle();
        ASSERT_TRUE(list);
        ASSERT_EQ(list->LV1->count(), 1);
        list->LV1->setCurrentRow(0);
        list->CmdBayar->click();
        pay = qobject_cast<DdHutangBayar*>(forms.loaded("DdHutangBayar"));
    }
    QTemporaryDir settingsDir;
    tk::test::RecordedPrints prints{66};
    RecordingSurface*& printed = prints.last;  // the latest printout
};
TK_BOTH_ENGINES(PurchaseReturnForms);

}  // namespace

TEST_P(PurchaseReturnForms, ALongerCodeOfThePurchaseCanBeTypedAfterAShorterOne) {
    test::seedRow(*db, "MASTERBARANG", {{"Kode", "B010"}, {"Nama", "Sabun besar"}, {"Satuan", "pcs"}, {"HargaBeli", "200"},
                                        {"HargaJual", "300"}, {"Jumlah", "0"}});
    Purchase p = purchaseOf("F3", "TUNAI");
    for (const char* kode : {"B01", "B010"})
        addLine(p, kode, 4, 100);
    ASSERT_NO_FATAL_FAILURE(post(p));
    auto* r = openReturnWindow();
    ASSERT_TRUE(r);
    r->TxtFaktur->setText("F3");
    ASSERT_EQ(r->LVa->count(), 2);
    r->TxtKode->setFocus();
    QTest::keyClicks(r->TxtKode, "B01");
    EXPECT_EQ(r->focusWidget(), r->TxtKode);  // "B010" may still follow
    QTest::keyClick(r->TxtKode, Qt::Key_Return);
    EXPECT_EQ(r->focusWidget(), r->TxtJumlah);
    EXPECT_EQ(r->TxtNama->text(), "Sabun");
    r->TxtKode->clear();
    r->TxtKode->setFocus();
    QTest::keyClicks(r->TxtKode, "B010");
    EXPECT_EQ(r->focusWidget(), r->TxtJumlah);
    EXPECT_EQ(r->TxtNama->text(), "Sabun besar");
}

TEST_P(PurchaseReturnForms, AReturnIsTakenFromThePurchaseSavedAndPrinted) {
    auto* r = openReturnWindow();
    ASSERT_TRUE(r);
    // The window opens in the middle of the screen.
    const QPoint middle = r->screen()->availableGeometry().center();
    EXPECT_LE((r->geometry().center() - middle).manhattanLength(), 10);  // the frame aside
    r->TxtFaktur->setText(" F1 ");
    EXPECT_EQ(r->TxtSuplierAlamat->text(), "Jl. Kenari");
    EXPECT_EQ(r->TxtTunaiKredit->text(), "1 MINGGU");
    ASSERT_EQ(r->LVa->count(), 1);
    EXPECT_EQ(r->LVa->text(0, 7), "120");  // the price paid, not the average cost
    EXPECT_FALSE(r->TxtHutang->isHidden());

    enter(r, "B01", "6");
    EXPECT_EQ(script->last().text, "Jumlah melebihi          \r\njumlah = 5 pcs");
    EXPECT_EQ(r->LV1->count(), 0);
    enter(r, "B01", "3");
    enter(r, "B01", "3");  // with 3 listed only 2 are left
    EXPECT_EQ(script->last().text, "Jumlah melebihi          \r\njumlah = 2 pcs");
    enter(r, "B01", "2");
    ASSERT_EQ(r->LV1->count(), 2);
    EXPECT_EQ(r->TxtSubTotal->text(), "600");
    EXPECT_EQ(r->TxtTunai->text() + "|" + r->TxtHutang->text(), "0|600");
    r->TxtHutang->setText("500");
    EXPECT_EQ(r->TxtTunai->text(), "100");

    // Another purchase drops the lines; coming back starts again.
    r->TxtFaktur->setText("F2");
    EXPECT_EQ(r->LV1->count(), 0);
    EXPECT_TRUE(r->TxtHutang->isHidden());
    r->TxtFaktur->setText("F1");
    enter(r, "B01", "5");
    EXPECT_EQ(r->TxtTunai->text() + "|" + r->TxtHutang->text(), "0|600");

    script->clear();
    r->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, "   Isikan nomor faktur retur     ");
    r->CmdNoReturAuto->click();
    EXPECT_EQ(r->TxtFakturReturBeli->text(), "RTB0000001");
    EXPECT_EQ(test::rowCount(*db, "FakturReturBeli"), 0);  // shown, not drawn
    QTest::keyClick(r->TxtKode, Qt::Key_F8);
    EXPECT_EQ(script->last().text, "Transaksi retur berhasil disimpan  ");
    EXPECT_EQ(script->last().title, "RETUR");
    EXPECT_FALSE(r->CmdSimpan->isEnabled());
    EXPECT_EQ(cell("SELECT \"Hutang\" FROM \"Hutang\" WHERE \"Faktur\" = 'F1'"), "0");
    EXPECT_EQ(cell("SELECT \"Nilai\" FROM \"FakturReturBeli\""), "RTB0000001");
    EXPECT_EQ(test::rowCount(*db, "ReturBeliGlobal"), 1);
    // The purchase's line now shows what is left on it and what was returned.
    ASSERT_EQ(r->LVa->count(), 1);
    EXPECT_EQ(r->LVa->text(0, 3), "0  (retur: 5)");

    r->CmdCetak_Click();
    ASSERT_TRUE(printed);
    const QString note = printed->allLines().join('\n');
    EXPECT_TRUE(note.contains("RETUR PEMBELIAN"));
    EXPECT_TRUE(note.contains("Mengurangi Hutang"));
    EXPECT_TRUE(note.contains("Rp.  600,-"));

    // The return list shows it with its totals.
    forms.focus("BbReturBeliTabel");
    settle();
    auto* list = forms.get<BbReturBeliTabel>("BbReturBeliTabel");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->TxtTotalMengurangiHutang->text(), "600");
}

TEST_P(PurchaseReturnForms, TheReturnListSearchesEveryDayOnlyForAClerkWithTheListsRight) {
    const auto returned = [&](const QString& noRetur, const QDate& day, const QString& nama, const QString& value) {
        test::seedRow(*db, "ReturBeliGlobal", {{"NoRetur", noRetur}, {"Faktur", "F1"}, {"Tanggal", Db::isoText(day)},
                                               {"SuplierKode", "S01"}, {"SuplierNama", nama}, {"TotalNilaiRetur", value},
                                               {"TotalDibayar", "0"}, {"TotalMengurangiHutang", value}, {"Operator", "admin"}});
    };
    returned("RB-NEW", QDate::currentDate(), "Toko Maju", "200");
    returned("RB-OLD", QDate::currentDate().addDays(-90), "Toko Lama", "500");  // before the list's period
    operatorWith({});
    forms.focus("BbReturBeliTabel");
    settle();
    auto* list = forms.get<BbReturBeliTabel>("BbReturBeliTabel");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->LV1->count(), 1);

    // Without the right Enter in the search box is refused and the period's returns stay listed.
    script->clear();
    searchFor(list->TxtCari, "Lama");
    EXPECT_EQ(script->last().text, QString::fromLatin1(kRightRefused));
    ASSERT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->LV1->text(0, 1), "RB-NEW");
    EXPECT_EQ(list->TxtTotalMengurangiHutang->text(), "200");

    // With it the keyword finds a return of any day, with its totals.
    db->exec("UPDATE \"MASTERUSER\" SET \"PembelianD\" = 'True'");
    script->clear();
    QTest::keyClick(list->TxtCari, Qt::Key_Return);
    EXPECT_TRUE(script->shown().isEmpty());
    ASSERT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->LV1->text(0, 1), "RB-OLD");
    EXPECT_EQ(list->TxtTotalMengurangiHutang->text(), "500");
    // The empty box ("Cari...") finds every return.
    searchFor(list->TxtCari, QString::fromLatin1(kSearchPlaceholder));
    EXPECT_EQ(list->LV1->count(), 2);
}

TEST_P(PurchaseReturnForms, TheNoteReadsTheReturnRightAgainWhenItPrints) {
    operatorWith({"PembelianC"});
    BbReturBeli* r = twoReturnedOfF1();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->LV1->count(), 1);
    // The right is taken away while the window stands open.
    db->exec("UPDATE \"MASTERUSER\" SET \"PembelianC\" = 'False'");
    script->clear();
    r->CmdCetak_Click();
    EXPECT_EQ(script->last().text, QString::fromLatin1(kRightRefused));
    EXPECT_FALSE(printed);
    db->exec("UPDATE \"MASTERUSER\" SET \"PembelianC\" = 'True'");
    r->CmdCetak_Click();
    EXPECT_TRUE(printed);
}

TEST_P(PurchaseReturnForms, ACodeOnTwoLinesIsListedFromEachAtItsPricePaid) {
    // F3 has B01 twice: 2 at 100, then 3 at 130, less 10 %.
    ASSERT_NO_FATAL_FAILURE(buyOneCodeOnTwoLines("F3"));
    auto* r = openReturnWindow();
    ASSERT_TRUE(r);
    r->TxtFaktur->setText("F3");
    enter(r, "B01", "6");
    EXPECT_EQ(script->last().text, "Jumlah melebihi          \r\njumlah = 5 pcs");
    // The price box shows the price of the line an entry draws on first: the first line, then, once
    // the listed rows took all it holds, the second.
    r->TxtKode->setText("B01");
    EXPECT_EQ(r->TxtHargaBersih->text(), "100");
    enter(r, "B01", "2");
    r->TxtKode->clear();
    r->TxtKode->setText("B01");
    EXPECT_EQ(r->TxtHargaBersih->text(), "130");
    r->LV1->setCurrentRow(0);
    r->LV1->setFocus();
    QTest::keyClick(r->LV1, Qt::Key_Delete);
    ASSERT_EQ(r->LV1->count(), 0);
    enter(r, "B01", "4");
    ASSERT_EQ(r->LV1->count(), 2);
    // 2 × 100 and 2 × 130, each less 10 %.
    EXPECT_EQ(QStringList({r->LV1->text(0, 3), r->LV1->text(0, 7), r->LV1->text(0, 8)}), QStringList({"2", "100", "180"}));
    EXPECT_EQ(QStringList({r->LV1->text(1, 3), r->LV1->text(1, 7), r->LV1->text(1, 8)}), QStringList({"2", "130", "234"}));
    EXPECT_EQ(r->TxtSubTotal->text(), "414");
    enter(r, "B01", "1");  // the last unit takes what is left of the 531 paid
    ASSERT_EQ(r->LV1->count(), 3);
    EXPECT_EQ(r->LV1->text(2, 8), "117");
    EXPECT_EQ(r->TxtSubTotal->text(), "531");
    r->TxtFakturReturBeli->setText("RTB-F3");
    QTest::keyClick(r->TxtKode, Qt::Key_F8);
    EXPECT_EQ(script->last().title, "RETUR");
    EXPECT_EQ(cell("SELECT \"Pemasukan\" FROM \"Kas\" WHERE \"Faktur\" = 'RTB-F3'"), "531");
    EXPECT_DOUBLE_EQ(cell("SELECT SUM(\"JumlahRetur\") FROM \"PembelianDetail\" WHERE \"Faktur\" = 'F3'").toDouble(), 5);
}

TEST_P(PurchaseReturnForms, TheListOpensTheDetailAndCancelsAPurchase) {
    auto* list = openPurchaseList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->LV1->count(), 2);
    list->LV1->selectRow(1);
    ASSERT_EQ(list->currentFaktur(), "F2");

    list->CmdDetail->click();
    settle();
    auto* detail = forms.get<BbBeliTabelDetail>("BbBeliTabelDetail");
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->LV1->count(), 1);
    EXPECT_EQ(detail->Label1->text(), "F2");
    detail->CmdCetak->click();
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->allLines().value(0), "DETAIL Pembelian");

    list->CmdHapus->click();
    settle();
    auto* cancel = forms.get<BbBeliHapus>("BbBeliHapus");
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->TxtFaktur->text(), "F2");
    ASSERT_EQ(cancel->LV1->count(), 1);
    script->clear();
    script->answerQuestion(false);
    cancel->CmdHapus->click();
    EXPECT_EQ(test::rowCount(*db, "PembelianGlobal"), 2);
    script->clear();
    script->answerQuestion(true);
    cancel->CmdHapus->click();
    const auto& shown = script->shown();
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0].text, "Yakin akan menghapus transaksi dengan No Faktur yang anda pilih ?");
    EXPECT_EQ(shown[1].text, "Kas dengan nomor faktur yang dipilih berhasil dihapus ");
    EXPECT_EQ(shown[4].text, "PembelianDetail dengan nomor faktur yang dipilih berhasil dihapus  ");
    EXPECT_EQ(test::rowCount(*db, "PembelianGlobal"), 1);
    EXPECT_EQ(cell("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'B01'"), "15");
    EXPECT_TRUE(cancel->TxtFaktur->text().isEmpty());
    EXPECT_EQ(list->LV1->count(), 1);

    // A blank box asks nothing.
    script->clear();
    cancel->CmdHapus->click();
    EXPECT_TRUE(script->shown().isEmpty());
}

// A purchase cancelled and entered again under the supplier's number is paid from the payables list
// on its own payable.
TEST_P(PurchaseReturnForms, APurchaseEnteredAgainIsPaidOnItsOwnPayable) {
    ASSERT_TRUE(cancelPurchase(*db, "F1", "admin", QDateTime::currentDateTime()).refusal.isEmpty());
    buy("F1", "1 Minggu", 5, 120);
    DdHutang* list = nullptr;
    DdHutangBayar* pay = nullptr;
    openPaymentOfTheOnlyPayable(list, pay);
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->TxtFaktur->text(), "F1");
    EXPECT_EQ(pay->TxtHutangAwal->text(), "600");
    EXPECT_EQ(pay->TxtHutang->text(), "600");
    pay->TxtTunai->setText("600");
    pay->CmdSimpan->click();
    ASSERT_TRUE(pay->saved()) << script->last().text.toStdString();
    EXPECT_EQ(list->LV1->count(), 0);
    QStringList payables;
    for (const Row& r : db->query("SELECT \"HutangAwal\", \"HutangDibayar\", \"Hutang\", \"Status\" FROM \"Hutang\""))
        payables << r.text(0) + "|" + r.text(1) + "|" + r.text(2) + "|" + r.text(3);
    payables.sort();
    EXPECT_EQ(payables, (QStringList{"600|600|0|Lunas", "600||0|Lunas"}));
    EXPECT_EQ(cell("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\""), "0");
}

// A file an older version wrote, its cancellation's payable unmarked though the mark's column is there:
// once the program has started on it, the payment dialog of the purchase entered again shows and pays
// its own payable.
TEST_P(PurchaseReturnForms, OnAnOlderFileThePaymentDialogShowsAndPaysThePayableOfThePurchaseEnteredAgain) {
    ASSERT_TRUE(cancelPurchase(*db, "F1", "admin", QDateTime::currentDateTime()).refusal.isEmpty());
    buy("F1", "1 Minggu", 5, 120);
    test::makeOlderFile(*db, test::OlderFile::MarkColumnUnfilled);
    ensureSchema(*db);
    DdHutang* list = nullptr;
    DdHutangBayar* pay = nullptr;
    openPaymentOfTheOnlyPayable(list, pay);
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->TxtHutang->text(), "600");
    pay->TxtTunai->setText("200");
    pay->CmdSimpan->click();
    ASSERT_TRUE(pay->saved()) << script->last().text.toStdString();
    ASSERT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(cell("SELECT \"Hutang\" FROM \"Hutang\" WHERE \"CancelledAt\" IS NULL"), "400");
    EXPECT_EQ(cell("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\""), "400");
}

// The cancellation window tells why it cancels nothing: a payable that received a payment, and a
// number that two stored purchases share.
TEST_P(PurchaseReturnForms, TheCancellationWindowRefusesAPaidPurchaseAndASharedNumber) {
    ASSERT_FALSE(finance::payDebt(*db, finance::DebtKind::Payable, {.number = "BH-F1-1", .tanggal = QDate(2014, 7, 20),
                                                                    .faktur = "F1", .partyKode = "S01", .partyNama = "Toko Maju",
                                                                    .tunai = "100", .operatorName = "admin"}).refusal);
    shareF2WithAnotherSupplier();
    auto* list = openPurchaseList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->LV1->count(), 3);
    const auto cancel = [&](int row) {
        list->LV1->selectRow(row);
        list->CmdHapus->click();
        settle();
        auto* window = forms.get<BbBeliHapus>("BbBeliHapus");
        script->clear();
        script->answerQuestion(true);
        window->CmdHapus->click();
        return script->shown();
    };
    const auto paid = cancel(0);
    ASSERT_EQ(paid.size(), 2);
    EXPECT_EQ(paid[1].text, paidPurchaseRefusal(db->query("SELECT \"Faktur\", \"Tanggal\", \"Tunai\" FROM \"BayarHutang\""), 100));
    EXPECT_TRUE(paid[1].text.contains("BH-F1-1 tanggal 20-07-2014 sebesar 100")) << paid[1].text.toStdString();
    const auto shared = cancel(1);
    ASSERT_EQ(shared.size(), 2);
    EXPECT_TRUE(shared[1].text.startsWith(
        "Nomor faktur F2 tersimpan untuk 2 pembelian: suplier S01 (Toko Maju) dan suplier S02 (Toko Baru)."))
        << shared[1].text.toStdString();
    EXPECT_EQ(test::rowCount(*db, "PembelianGlobal"), 3);
    EXPECT_EQ(test::rowCount(*db, "PembelianDetail"), 2);
    EXPECT_EQ(cell("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'B01'"), "18");
    EXPECT_EQ(cell("SELECT \"Hutang\" FROM \"Hutang\""), "500");
    EXPECT_EQ(list->LV1->count(), 3);
}

// A number two stored purchases share is refused as soon as it is found, naming both suppliers: none
// of the lines of either purchase is offered for a return.
TEST_P(PurchaseReturnForms, ANumberTwoStoredPurchasesShareIsRefusedWhenItIsFound) {
    shareF2WithAnotherSupplier();
    auto* r = openReturnWindow();
    ASSERT_TRUE(r);
    script->clear();
    r->TxtFaktur->setText(" F2");
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_TRUE(script->last().text.startsWith(
        "Nomor faktur F2 tersimpan untuk 2 pembelian: suplier S01 (Toko Maju) dan suplier S02 (Toko Baru)."))
        << script->last().text.toStdString();
    EXPECT_TRUE(script->last().text.contains("tidak dapat diretur")) << script->last().text.toStdString();
    EXPECT_EQ(r->LVa->count(), 0);
    EXPECT_EQ(r->TxtSuplierAlamat->text(), "");
    EXPECT_EQ(r->focusWidget(), r->TxtFaktur);
    enter(r, "B01", "1");
    EXPECT_EQ(r->LV1->count(), 0);
    // The save and the print give the same reason, not a number without lines.
    const QString refusal = script->shown().front().text;
    r->TxtFakturReturBeli->setText("RTB-F2");
    for (Qt::Key key : {Qt::Key_F8, Qt::Key_F9}) {
        script->clear();
        QTest::keyClick(r->TxtKode, key);
        ASSERT_EQ(script->shown().size(), 1);
        EXPECT_EQ(script->last().text, refusal);
        EXPECT_EQ(r->focusWidget(), r->TxtFaktur);
    }
    EXPECT_EQ(test::rowCount(*db, "ReturBeliGlobal"), 0);
    // A number of one purchase is found as before.
    script->clear();
    r->TxtFaktur->setText("F1");
    EXPECT_TRUE(script->shown().empty());
    EXPECT_EQ(r->LVa->count(), 1);
    EXPECT_EQ(r->TxtSuplierAlamat->text(), "Jl. Kenari");
}

TEST(PurchaseReturnNotePdf, TheNoteReadsBackFromARealPdf) {
    ReturnReceipt r = purchaseReturnReceipt();
    r.partyKode = "S01";
    r.partyNama = "Toko Maju";
    r.lines = {{"Sabun", "5", "120", "600"}};
    r.subTotal = "600";
    r.tunai = "100";
    r.debtReduction = "500";
    QTemporaryDir dir;
    const QString path = dir.filePath("returbeli.pdf");
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Retur Pembelian", path);
    ASSERT_TRUE(printReturnReceipt(*pdf, r, purchaseReturnPointSize("SEDANG")));
    const QStringList pages = test::pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    const QString text = test::pdfLines(pages[0]).join('\n');
    EXPECT_TRUE(text.contains("RETUR PEMBELIAN"));
    EXPECT_TRUE(text.contains("Suplier:"));
    EXPECT_TRUE(text.contains("Mengurangi Hutang"));
    EXPECT_TRUE(text.simplified().contains("Total--- 1 ---item(s). Rp. 600,-"));
}

TEST_P(PurchaseReturnForms, TheEntryPreviewsWhatIsListedAndDeletingAsksOnlyForAPickedRow) {
    // F3 has B01 twice: 2 at 100, then 3 at 130, less 10 %.
    ASSERT_NO_FATAL_FAILURE(buyOneCodeOnTwoLines("F3"));
    auto* r = openReturnWindow();
    ASSERT_TRUE(r);
    r->TxtFaktur->setText("F3");
    const struct {
        const char* jumlah;
        const char* total;  // what the entry row shows
    } previews[] = {{"6", ""}, {"0", ""}, {"2", "180"}, {"4", "414"}, {"5", "531"}};
    for (const auto& c : previews) {
        r->TxtKode->setText("B01");
        r->TxtJumlah->setText(c.jumlah);
        EXPECT_EQ(r->TxtTotal->text(), c.total) << c.jumlah;
    }
    QTest::keyClick(r->TxtJumlah, Qt::Key_Return);  // the 5
    ASSERT_EQ(r->LV1->count(), 2);
    EXPECT_EQ(r->TxtSubTotal->text(), "531");

    script->clear();
    r->LV1->setFocus();
    r->LV1->clearSelection();  // the clerk took the mark off the row
    QTest::keyClick(r->LV1, Qt::Key_Delete);
    EXPECT_TRUE(script->shown().isEmpty());
    EXPECT_EQ(r->LV1->count(), 2);
    r->LV1->setCurrentRow(0);
    script->answerQuestion(true);
    r->mnuHapus_Click();
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().title, "Batalkan Retur Pembelian");
    // The 3 left are drawn again from the first line: 2 at 100 and 1 at 130.
    ASSERT_EQ(r->LV1->count(), 2);
    EXPECT_EQ(QStringList({r->LV1->text(0, 3), r->LV1->text(0, 7), r->LV1->text(1, 3), r->LV1->text(1, 7)}),
              QStringList({"2", "100", "1", "130"}));
    EXPECT_EQ(r->TxtSubTotal->text(), "297");
    EXPECT_EQ(r->focusWidget(), r->TxtKode);
}

TEST_P(PurchaseReturnForms, APayablePaidWhileTheReturnWasTypedIsRefusedAndTheSplitFollowsWhatRemains) {
    auto* r = openReturnWindow();
    ASSERT_TRUE(r);
    r->TxtFaktur->setText("F1");  // 5 at 120 on credit: 600 owed
    enter(r, "B01", "2");
    EXPECT_EQ(r->TxtSubTotal->text(), "240");
    EXPECT_EQ(r->TxtHutang->text(), "240");
    EXPECT_EQ(r->TxtTunai->text(), "0");
    // Another workstation pays 500 of the 600 meanwhile.
    ASSERT_FALSE(finance::payDebt(*db, finance::DebtKind::Payable,
                                  {.number = "BH-F1-1", .tanggal = QDate::currentDate(), .faktur = "F1", .partyKode = "S01",
                                   .partyNama = "Toko Maju", .tunai = "500", .operatorName = "kasir2", .sisaShown = 600}).refusal);
    r->TxtFakturReturBeli->setText("RTB-P");
    script->clear();
    QTest::keyClick(r->TxtKode, Qt::Key_F8);
    EXPECT_EQ(script->last().text, "   Total mengurangi hutang melebihi sisa hutang faktur ini (100)     ");
    EXPECT_EQ(test::rowCount(*db, "ReturBeliGlobal"), 0);
    EXPECT_TRUE(r->CmdSimpan->isEnabled());
    EXPECT_EQ(r->TxtHutang->text(), "100");
    EXPECT_EQ(r->TxtTunai->text(), "140");
    QTest::keyClick(r->TxtKode, Qt::Key_F8);
    EXPECT_EQ(script->last().title, "RETUR");
    EXPECT_EQ(cell("SELECT \"Hutang\" FROM \"Hutang\" WHERE \"Faktur\" = 'F1'"), "0");
    EXPECT_EQ(cell("SELECT \"Pemasukan\" FROM \"Kas\" WHERE \"Faktur\" = 'RTB-P'"), "140");
}

TEST_P(PurchaseReturnForms, AReturnTypedInOtherSpellingsTakesThePurchaseLinesGoodsAndGoesWithTheCancellation) {
    for (const auto& [kode, stock] : {std::pair<QString, QString>{"CAFÉ", "20"}, {"G8 ", "10"}})
        test::seedRow(*db, "MASTERBARANG", {{"Kode", kode}, {"Nama", "Barang " + kode.trimmed()}, {"Satuan", "pcs"},
                                            {"HargaBeli", "500"}, {"HargaJual", "1000"}, {"Jumlah", stock}});
    Purchase p = purchaseOf("INV-K", "1 Minggu");
    p.header.nHari = "7";
    for (const auto& [kode, jumlah] : {std::pair<QString, double>{"CAFÉ", 4}, {"G8 ", 2}}) {
        const auto g = findGoodsItem(*db, kode);
        const CostFigures f = costFigures(g->state, jumlah, 500);
        p.lines.push_back(makeLine(g->kode, g->nama, g->satuan, jumlah, 500, f, 1000));
    }
    ASSERT_NO_FATAL_FAILURE(post(p));
    const auto stock = [&](const QString& kode) {
        for (const Row& g : db->query("SELECT \"Kode\", \"Jumlah\" FROM \"MASTERBARANG\""))
            if (g.text(0) == kode)
                return g.text(1);
        return QString();
    };
    ASSERT_EQ(stock("CAFÉ"), "24");
    ASSERT_EQ(stock("G8 "), "12");

    // The number and the codes typed in other spellings: the window shows and lists what the purchase holds.
    auto* r = openReturnWindow();
    ASSERT_TRUE(r);
    r->CmdBaru_Click();
    r->TxtFaktur->setText("inv-k");
    EXPECT_EQ(r->TxtFaktur2->text(), "INV-K");
    enter(r, "café", "4");
    enter(r, "G8", "2");
    ASSERT_EQ(r->LV1->count(), 2);
    EXPECT_EQ(r->LV1->text(0, 1), "CAFÉ");
    EXPECT_EQ(r->LV1->text(1, 1), "G8 ");
    EXPECT_EQ(r->TxtHutang->text(), "3000");
    r->TxtFakturReturBeli->setText("RTB-1");
    QTest::keyClick(r->TxtKode, Qt::Key_F8);
    EXPECT_EQ(script->last().title, "RETUR");
    EXPECT_EQ(stock("CAFÉ"), "20");
    EXPECT_EQ(stock("G8 "), "10");
    EXPECT_EQ(cell("SELECT \"Faktur\" FROM \"ReturBeliGlobal\""), "INV-K");

    // The cancellation window, the number typed as the return's was: the return goes with the purchase.
    auto* w = dynamic_cast<BbBeliHapus*>(FormRegistry::instance().focus("BbBeliHapus"));
    ASSERT_TRUE(w);
    w->TxtFaktur->setText("inv-k");
    script->answerQuestion(true);
    w->CmdHapus->click();
    EXPECT_EQ(test::rowCount(*db, "PembelianGlobal", "\"Faktur\" = 'INV-K'"), 0);
    EXPECT_EQ(test::rowCount(*db, "ReturBeliGlobal", "\"CancelledAt\" IS NOT NULL"), 1);
    EXPECT_EQ(stock("CAFÉ"), "20");
    EXPECT_EQ(stock("G8 "), "10");
    double open = 0;
    for (const Row& h : db->query("SELECT \"Hutang\" FROM \"Hutang\" WHERE \"CancelledAt\" IS NULL"))
        open += h.number(0);
    EXPECT_EQ(cell("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\" WHERE \"Kode\" = 'S01'").toDouble(), open);
    EXPECT_EQ(test::cashBookTotal(*db), -300);  // the fixture's cash purchase F2
    for (const QString kode : {"CAFÉ", "G8 "})
        EXPECT_EQ(test::movedStock(*db, kode), 0) << kode.toStdString();
}

// A file an older version left with two live payables of one number and supplier: the kept row of a
// cancelled purchase that a clerk edited back to 200 (its balance with it), beside the purchase
// entered again. The payment dialog opened from either line shows and pays that line's row; a
// payment, return or cancellation that cannot tell the rows apart is refused, naming the number.
TEST_P(PurchaseReturnForms, OfTwoLivePayablesOfOneNumberThePaymentPaysTheLineChosen) {
    ASSERT_TRUE(cancelPurchase(*db, "F1", "admin", QDateTime::currentDateTime()).refusal.isEmpty());
    buy("F1", "1 Minggu", 5, 120);
    test::makeOlderFile(*db, test::OlderFile::MarkColumnUnfilled);
    db->exec("UPDATE \"Hutang\" SET \"Hutang\" = '200', \"Status\" = 'Belum Lunas', \"Keterangan\" = 'dicek ulang' "
             "WHERE \"Faktur\" = 'F1' AND \"Hutang\" = '0'");
    db->exec("UPDATE \"MASTERSUPLIER\" SET \"SaldoHutang\" = '800'");
    ensureSchema(*db);
    const auto payables = [&] {
        QStringList rows;
        for (const Row& r : db->query("SELECT \"Hutang\", \"Keterangan\" FROM \"Hutang\" WHERE \"Faktur\" = 'F1'"))
            rows << r.text(0) + "|" + r.text(1).left(5);
        rows.sort();
        return rows;
    };
    ASSERT_EQ(payables().size(), 2);
    const auto shared = [](const QString& refused) {
        return finance::sharedDebtText(finance::DebtKind::Payable, "F1", 2, refused);
    };
    EXPECT_EQ(cancelPurchase(*db, "F1", "admin", QDateTime::currentDateTime()).refusal,
              shared("transaksi ini tidak dapat dibatalkan"));
    const auto bought = loadBoughtInvoice(*db, "F1");
    ASSERT_TRUE(bought);
    PurchaseReturn ret{"RTB-9", false, "F1", QDate::currentDate(), {returnLineOf("B01", bought->lines[0], 1)}, 0, 0};
    valuePurchaseReturnLines(*bought, ret.lines);
    ret.hutang = purchaseReturnValue(ret.lines);
    const auto returned = postPurchaseReturn(*db, ret, "admin", QDateTime::currentDateTime());
    ASSERT_TRUE(std::holds_alternative<ReturnRefusal>(returned));
    EXPECT_EQ(std::get<ReturnRefusal>(returned).message, shared(kReturnRefused));

    auto* list = qobject_cast<DdHutang*>(forms.focus("DdHutang"));
    settle();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->LV1->count(), 2);
    for (const QString& sisa : {QString("200"), QString("600")}) {
        SCOPED_TRACE(sisa.toStdString());
        int row = 0;
        while (row < list->LV1->count() && leadingNumber(list->LV1->text(row, 9)) != sisa.toDouble())
            ++row;
        ASSERT_LT(row, list->LV1->count());
        list->LV1->setCurrentRow(row);
        list->CmdBayar->click();
        auto* pay = qobject_cast<DdHutangBayar*>(forms.loaded("DdHutangBayar"));
        ASSERT_TRUE(pay);
        EXPECT_EQ(pay->TxtHutang->text(), sisa);
        pay->TxtTunai->setText("100");
        pay->CmdSimpan->click();
        ASSERT_TRUE(pay->saved()) << script->last().text.toStdString();
        pay->close();
        settle();
    }
    EXPECT_EQ(payables(), (QStringList{"100|dicek", "500|Pembe"}));
    double open = 0;
    for (const Row& h : db->query("SELECT \"Hutang\" FROM \"Hutang\" WHERE \"CancelledAt\" IS NULL"))
        open += h.number(0);
    EXPECT_EQ(cell("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\"").toDouble(), open);
    EXPECT_EQ(open, 600);
}

// A purchase return saved while the server cannot be reached is told under the return posting's own
// title, with the connection's failure as its reason, and nothing is stored.
TEST_P(PurchaseReturnForms, AReturnThatCannotReachTheServerIsToldUnderTheReturnPostingsTitle) {
    if (GetParam() != Engine::MySql)
        GTEST_SKIP() << "a server that cannot be reached";
    const auto relay = test::mainConnectionThroughRelay(database->target());
    BbReturBeli* r = twoReturnedOfF1();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->LV1->count(), 1);
    relay->setDown(true);
    script->clear();
    r->CmdSimpan_Click();
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    EXPECT_TRUE(script->last().text.startsWith("Transaksi retur gagal disimpan\n\nKoneksi ke server database gagal"))
        << script->last().text.toStdString();
    EXPECT_EQ(test::rowCount(*db, "ReturBeliGlobal"), 0);
    r->close();
    settle();
    Db::main().close();
}
