// The sales return window on both engines: a credit sale picked, its lines shown, a returned line
// refused past what was sold and taken within it, the save, the receipt, and the return list.
#include "io/settingsstore.h"
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "sales/forms/returnforms.h"
#include "sales/saleposting.h"
#include "support/recordedprinter.h"
#include "ui/listview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

using namespace tk;

namespace {

class SalesReturnForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override { registerReturnForms(); }
    void SetUp() override {
        MastersFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        SettingsStore::setRoot(settingsDir.path());
        test::seedRow(*db, "MASTERBARANG", {{"Kode", "B01"}, {"Nama", "Sabun"}, {"Satuan", "pcs"}, {"HargaBeli", "1000"},
                                            {"HargaJual", "1500"}, {"Jumlah", "10"}});
        test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "C1"}, {"Nama", "Budi"}, {"Alamat", "Jl. Mawar"}});
        PrintTarget::setFactory([this](PrintTarget::Kind, const QString&, const QString&) {
            recordings.push_back(std::make_unique<RecordingSurface>());
            return std::make_unique<test::KeptSurface>(recordings.back().get());
        });
        sales::Sale s;
        s.header.tanggal = QDate::currentDate();
        s.header.tunaiKredit = "1 Minggu";
        s.header.nHari = "7";
        s.header.pelanggan = {"C1", "Budi", "Jl. Mawar", ""};
        s.lines = {sales::makeLine({"B01", "Sabun", "pcs", "", 1000, 1500}, 4, 0)};
        sales::SaleCalculator calc;
        calc.setLines(s.lines);
        s.header.totals = calc.totals();
        faktur = sales::postSale(*db, s, "admin", QDateTime::currentDateTime()).faktur;
    }
    void TearDown() override {
        PrintTarget::setFactory({});
        MastersFormsTest::TearDown();
    }
    void enter(CcReturJual* r, const QString& kode, const QString& jumlah) {
        r->TxtKode->setText(kode);
        r->TxtJumlah->setText(jumlah);
        QTest::keyClick(r->TxtJumlah, Qt::Key_Return);
    }
    QString cell(const QString& sql) { return db->scalar(sql).toString(); }
    QTemporaryDir settingsDir;
    std::vector<std::unique_ptr<RecordingSurface>> recordings;
    QString faktur;
};
TK_BOTH_ENGINES(SalesReturnForms);

}  // namespace

TEST_P(SalesReturnForms, AReturnIsTakenFromTheSaleSavedPrintedAndListed) {
    forms.focus("CcReturJual");
    settle();
    auto* r = forms.get<CcReturJual>("CcReturJual");
    ASSERT_TRUE(r);
    // The window opens in the middle of the screen.
    const QPoint middle = r->screen()->availableGeometry().center();
    EXPECT_LE((r->geometry().center() - middle).manhattanLength(), 10);  // the frame aside
    r->TxtFaktur->setText(faktur);
    EXPECT_EQ(r->TxtPelangganNama->text(), "Budi");
    ASSERT_EQ(r->LVa->count(), 1);

    enter(r, "B01", "5");  // more than was sold: refused
    EXPECT_EQ(r->LV1->count(), 0);
    enter(r, "B01", "1");
    ASSERT_EQ(r->LV1->count(), 1);
    EXPECT_EQ(r->TxtSubTotal->text(), "1500");
    // A credit sale with a term: nothing preset; the parts must add up to the return's value.
    r->TxtPiutang->setText("1500");
    EXPECT_EQ(r->TxtTunai->text(), "0");

    r->CmdNoReturAuto->click();
    EXPECT_EQ(r->TxtFakturReturJual->text(), "RTJ0000001");
    script->clear();
    QTest::keyClick(r->TxtKode, Qt::Key_F8);
    EXPECT_EQ(script->last().title, "RETUR");
    EXPECT_FALSE(r->CmdSimpan->isEnabled());
    EXPECT_EQ(test::rowCount(*db, "ReturJualGlobal"), 1);
    EXPECT_EQ(cell("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'B01'"), "7");
    EXPECT_EQ(cell("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'C1'"), "4500");
    // The sale's line now shows what is left on it and what was returned.
    ASSERT_EQ(r->LVa->count(), 1);
    EXPECT_EQ(r->LVa->text(0, 3), "3  (retur: 1)");

    r->CmdCetak_Click();
    ASSERT_EQ(recordings.size(), 1u);
    const QString receipt = recordings[0]->allLines().join(QLatin1Char('\n'));
    EXPECT_TRUE(receipt.contains("RETUR PENJUALAN"));
    EXPECT_TRUE(receipt.contains("Mengurangi Piutang"));

    forms.focus("CcReturJualTabel");
    settle();
    auto* list = forms.get<CcReturJualTabel>("CcReturJualTabel");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->LV1->count(), 1);
}
