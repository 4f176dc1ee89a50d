// The purchase windows on both engines: a purchase entered through the form and its cost dialog,
// posted, locked and printed; the refusals; an invoice number another supplier used; the hub's
// buttons by right; the purchase list showing a stored purchase read-only and reprinting it; the note
// as a real PDF.
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "purchasing/forms/bbbeli.h"
#include "purchasing/forms/bbbeli0.h"
#include "purchasing/forms/bbbelihpp.h"
#include "purchasing/forms/bbbelitabel.h"
#include "purchasing/forms/purchasingforms.h"
#include "purchasing/purchasedetail.h"
#include "purchasing/purchasenote.h"
#include "purchasing/purchaseposting.h"
#include "io/settingsstore.h"
#include "support/cutrelay.h"
#include "support/pdftext.h"
#include "support/privatecups.h"
#include "support/recordedprinter.h"
#include "support/recordedprints.h"
#include "ui/listview.h"
#include "ui/twips.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

using namespace tk;
using namespace tk::purchasing;

namespace {

// Hands every statement to a recording the test keeps after the printer is gone.
class KeptSurface : public PrintSurface {
public:
    explicit KeptSurface(RecordingSurface* kept) : kept_(kept) {}
    bool begin() override { return kept_->begin(); }
    double columns(const QString& text, const QFont& font) override { return kept_->columns(text, font); }
    double lineShare(const QFont& font) override { return kept_->lineShare(font); }
    void draw(double column, double lineTop, const QString& text, const QFont& font, const QColor& colour) override {
        kept_->draw(column, lineTop, text, font, colour);
    }
    void newPage() override { kept_->newPage(); }
    bool end() override { return kept_->end(); }

private:
    RecordingSurface* kept_;
};

class PurchaseForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override { registerPurchasingForms(); }
    void SetUp() override {
        MastersFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        SettingsStore::setRoot(settingsDir.path());
        test::seedRow(*db, "MASTERBARANG", {{"Kode", "B01"}, {"Nama", "Sabun"}, {"Satuan", "pcs"}, {"HargaBeli", "100"},
                                            {"HargaJual", "150"}, {"Jumlah", "10"}});
        test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "S01"}, {"Nama", "Toko Maju"}, {"Alamat", "Jl. Kenari"}});
        test::seedRow(*db, "Pengaturan", {{"Jenis", "RubahTanggalHarga"}, {"Nilai02", "  harga pembelian bisa dirubah "}});
    }
    BbBeli* openForm() {
        forms.focus("BbBeliBack");
        settle();
        return forms.get<BbBeli>("BbBeli");
    }
    // Types a line through the entry row and the cost dialog, with the selling price the operator leaves;
    // `inDialog` acts on the cost dialog before "Lanjutkan".
    void enterLine(BbBeli* f, const QString& kode, const QString& jumlah, const QString& harga, const QString& jual = {},
                   const std::function<void(BbBeliHPP*)>& inDialog = {}) {
        f->TxtKode->setText(kode);
        f->TxtJumlah->setText(jumlah);
        f->TxtHargaBeli->setText(harga);
        emit f->TxtHargaBeli->returnPressed();
        auto* hpp = forms.get<BbBeliHPP>("BbBeliHPP");
        ASSERT_TRUE(hpp);
        if (!jual.isEmpty())
            hpp->TxtHargaJualBaru1->setText(jual);
        if (inDialog)
            inDialog(hpp);
        hpp->CmdLanjut->click();
        settle();
    }
    QTemporaryDir settingsDir;
    tk::test::RecordedPrints prints{66};
    RecordingSurface*& printed = prints.last;  // the latest printout
};
TK_BOTH_ENGINES(PurchaseForms);

}  // namespace

TEST_P(PurchaseForms, APurchaseIsEnteredPostedLockedAndPrinted) {
    BbBeli* f = openForm();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->TxtFaktur->text().endsWith('-'));
    EXPECT_FALSE(f->TxtHargaBeli->isReadOnly());  // the price permission, any case and blanks
    EXPECT_FALSE(f->TxtDiskonPersen->isEnabled());

    // The cost dialog shows the average and the proposal keeping the mark-up.
    f->TxtKode->setText("B01");
    EXPECT_EQ(f->TxtNama->text(), "Sabun");
    EXPECT_EQ(f->TxtHargaBeli->text(), "100");
    f->TxtJumlah->setText("10");
    f->TxtHargaBeli->setText("120");
    EXPECT_EQ(f->TxtTotal->text(), "1200");
    emit f->TxtHargaBeli->returnPressed();
    auto* hpp = forms.get<BbBeliHPP>("BbBeliHPP");
    ASSERT_TRUE(hpp);
    EXPECT_EQ((QStringList{hpp->TxtStokLama->text(), hpp->TxtStokBaru->text(), hpp->TxtHargaBeliBaru->text(),
                           hpp->TxtHargaJualBaru1->text(), hpp->TxtLabaLama1->text(), hpp->TxtLabaBaru1->text()}),
              (QStringList{"10", "20", "110", "165", "50", "50"}));
    hpp->TxtHargaJualBaru1->setText("100");
    EXPECT_EQ(hpp->TxtLabaBaru1->text(), "-9.09");
    EXPECT_EQ(hpp->TxtLabaBaru1->palette().color(QPalette::Base), QColor(255, 0, 0));
    hpp->TxtHargaJualBaru1->setText("165");
    hpp->CmdLanjut->click();
    settle();
    ASSERT_EQ(f->LV1->count(), 1);
    EXPECT_EQ(f->TxtKode->text(), "");
    // A second line of the same code starts from the first.
    enterLine(f, "B01", "10", "120");
    ASSERT_EQ(f->lines().size(), 2);
    EXPECT_EQ(f->lines()[1].hppBaru, 113);
    EXPECT_EQ(f->TxtGrandTotal->text(), "2400");
    EXPECT_EQ(f->LblTampilKet->text(), "   Total");

    // Printing before saving is refused; short cash is refused.
    f->TxtTunai->setText("2500");
    f->CmdCetak_Click();
    EXPECT_EQ(script->last().text, "    Simpan dulu transaksinya sebelum dicetak    ");
    f->TxtTunai->setText("2000");
    f->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, "    Jumlah Tunai Belum Cukup     ");
    EXPECT_EQ(script->last().title, "PEMBELIAN TUNAI");
    EXPECT_TRUE(f->CmdSimpan->isEnabled());

    f->TxtTunai->setText("2500");
    EXPECT_TRUE(f->LblCukup->isVisibleTo(f));
    f->CmdSimpan_Click();
    EXPECT_FALSE(f->CmdSimpan->isEnabled());
    EXPECT_TRUE(f->LblTersimpan->isVisibleTo(f));
    EXPECT_EQ(f->LblTampil->text(), "100");
    EXPECT_EQ(f->LblTampilKet->text(), "   Kembali");
    EXPECT_FALSE(f->TxtKode->isEnabled());
    EXPECT_FALSE(f->LV1->isEnabled());
    EXPECT_TRUE(f->CmdCetak->isEnabled());
    EXPECT_EQ(test::rowCount(*db, "PembelianGlobal"), 1);
    EXPECT_EQ(db->first("SELECT \"Jumlah\", \"HargaBeli\" FROM \"MASTERBARANG\"")->text("HargaBeli"), "113");
    // F8 again posts nothing.
    f->CmdSimpan_Click();
    EXPECT_EQ(test::rowCount(*db, "PembelianGlobal"), 1);

    f->CmdCetak_Click();
    ASSERT_TRUE(printed);
    const QStringList lines = printed->lines(0);
    EXPECT_TRUE(lines.contains(QStringLiteral(" 2  B01                 Sabun                              10        pcs       120       113       1200")))
        << lines.join('\n').toStdString();

    // F5 starts the next purchase.
    f->AturTransaksiBaru();
    EXPECT_TRUE(f->CmdSimpan->isEnabled());
    EXPECT_EQ(f->LV1->count(), 0);
    EXPECT_FALSE(f->LblTersimpan->isVisibleTo(f));
}

TEST_P(PurchaseForms, ACreditPurchaseNeedsItsSupplierAndAFailureLeavesItEditable) {
    BbBeli* f = openForm();
    ASSERT_TRUE(f);
    f->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, "    Daftar Belanja Masih Kosong, Silakan Dilengkapi Dengan Isian Anda     ");
    enterLine(f, "B01", "5", "100");
    f->TxtTunaiKredit->setCurrentText("2 minggu");
    EXPECT_EQ(f->TxtHari->text(), "14");
    EXPECT_EQ(f->windowTitle(), "Pembelian KREDIT");
    EXPECT_FALSE(f->TxtTunai->isVisibleTo(f));
    f->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, "    Untuk pembelian kredit, identitas suplier harus diisi        ");

    f->TxtSuplierKode->setText(" S01 ");
    EXPECT_EQ(f->TxtSuplierNama->text(), "Toko Maju");  // no telephone: still the supplier
    test::failWrites(*db, "Hutang", "INSERT", "ditolak");
    f->CmdSimpan_Click();
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    EXPECT_TRUE(script->last().text.contains("ditolak"));
    EXPECT_TRUE(f->CmdSimpan->isEnabled());
    EXPECT_TRUE(f->TxtKode->isEnabled());
    EXPECT_EQ(test::rowCount(*db, "PembelianGlobal"), 0);
    test::dropFailure(*db, "Hutang", "INSERT");
    f->CmdSimpan_Click();
    EXPECT_FALSE(f->CmdSimpan->isEnabled());
    EXPECT_EQ(db->first("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\"")->text(0), "500");
}

// A label or a read-only box may show a figure formatted or a name cut to its width: what is stored
// and printed comes from the supplier and goods records and the figures the form worked out, as the
// form first showed them.
TEST_P(PurchaseForms, TheStoredAndPrintedPurchaseCarryTheSupplierAndTotalsTheFormHoldsNotItsLabelsTexts) {
    db->exec("UPDATE \"Pengaturan\" SET \"Nilai03\" = 'dapat memberi diskon pembelian perfaktur' "
             "WHERE \"Jenis\" = 'RubahTanggalHarga'");
    BbBeli* f = openForm();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->TxtDiskonPersen->isEnabled());
    f->TxtFaktur->setText("INV-D");
    f->TxtTunaiKredit->setCurrentText("1 Minggu");
    f->TxtSuplierKode->setText("S01");
    enterLine(f, "B01", "10", "120", {}, [](BbBeliHPP* hpp) {
        hpp->TxtNama->setText("Sab");
        hpp->TxtSatuan->setText("p");
    });
    f->TxtDiskonPersen->setText("110");  // above 100: the whole percent modulo 100
    EXPECT_EQ((QStringList{f->TxtDiskonPersen->text(), f->TxtSubTotal->text(), f->TxtDiskonRp->text(), f->TxtGrandTotal->text()}),
              (QStringList{"10", "1200", "120", "1080"}));
    const QStringList shown = {f->TxtSuplierNama->text(), f->TxtSuplierAlamat->text(), f->TxtJatuhTempo->text()};

    f->TxtSuplierNama->setText("Toko M");
    f->TxtSuplierAlamat->setText("Jl. Ke");
    f->CmdSimpan_Click();
    ASSERT_FALSE(f->CmdSimpan->isEnabled()) << script->last().text.toStdString();
    const auto stored = db->first("SELECT \"SuplierNama\", \"DiskonFakturPersen\", \"GrandTotal\" FROM \"PembelianGlobal\"");
    ASSERT_TRUE(stored);
    EXPECT_EQ((QStringList{stored->text(0), plainNumber(stored->number(1)), plainNumber(stored->number(2))}),
              (QStringList{"Toko Maju", "10", "1080"}));
    EXPECT_EQ(db->first("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\"")->text(0), "1080");
    const auto line = db->first("SELECT \"Nama\", \"Satuan\" FROM \"PembelianDetail\"");
    ASSERT_TRUE(line);
    EXPECT_EQ((QStringList{line->text(0), line->text(1)}), (QStringList{"Sabun", "pcs"}));

    f->TxtSubTotal->setText("1,200");
    f->TxtDiskonRp->setText("120,-");
    f->TxtGrandTotal->setText("1,080");
    f->TxtJatuhTempo->setText("7 hari");
    f->CmdCetak_Click();
    ASSERT_TRUE(printed);
    QStringList note;
    for (const QString& line : printed->lines(0))
        note << line.simplified();
    for (const QString& line : {shown[0], shown[1], QStringLiteral("Total--- 1 ---item(s). Rp. 1,200,-"),
                                QStringLiteral("Diskon Rp. 120,-"), "GrandTotal Rp. 1,080 Jatuh Tempo : " + shown[2]})
        EXPECT_TRUE(note.contains(line)) << line.toStdString() << "\n" << note.join('\n').toStdString();
}

TEST_P(PurchaseForms, AnotherSuppliersInvoiceNumberIsExtendedAndTheSameInvoiceTwiceIsRefused) {
    test::seedRow(*db, "PembelianGlobal", {{"Faktur", "INV-9"}, {"SuplierKode", "S00"}, {"GrandTotal", "100"}});
    BbBeli* f = openForm();
    ASSERT_TRUE(f);
    const auto enter = [&] {
        f->TxtFaktur->setText("INV-9");
        f->TxtTunaiKredit->setCurrentText("1 Minggu");
        f->TxtSuplierKode->setText("S01");
        enterLine(f, "B01", "2", "100");
        f->CmdSimpan_Click();
    };
    enter();
    EXPECT_FALSE(f->CmdSimpan->isEnabled());
    EXPECT_EQ(script->last().text, invoiceExtendedText("INV-9", "INV-9/S01"));
    EXPECT_EQ(f->TxtFaktur->text(), "INV-9/S01");
    EXPECT_EQ(test::rowCount(*db, "Hutang", "\"Faktur\" = 'INV-9/S01' AND \"SuplierKode\" = 'S01'"), 1);
    f->CmdCetak_Click();
    ASSERT_TRUE(printed);
    EXPECT_TRUE(printed->lines(0).join('\n').contains("INV-9/S01"));

    f->AturTransaksiBaru();
    enter();
    EXPECT_EQ(script->last().text, invoiceEnteredText("INV-9"));
    EXPECT_TRUE(f->CmdSimpan->isEnabled());
    EXPECT_EQ(test::rowCount(*db, "PembelianGlobal"), 2);
    EXPECT_EQ(db->first("SELECT \"Jumlah\" FROM \"MASTERBARANG\"")->text(0), "12");
}

// The supplier's code added to a number another supplier used must still fit the number's column: a
// number it would take past 250 characters is refused, naming it, and the entry stays in the form.
TEST_P(PurchaseForms, AnInvoiceNumberTheSupplierCodeWouldTakePastItsColumnIsRefused) {
    const QString longest(246, u'7');  // 246 + "/S01" is 250
    for (const QString& number : {longest + "8", longest})
        test::seedRow(*db, "PembelianGlobal", {{"Faktur", number}, {"SuplierKode", "S00"}, {"GrandTotal", "100"}});
    BbBeli* f = openForm();
    ASSERT_TRUE(f);
    f->TxtFaktur->setText(longest + "8");
    f->TxtTunaiKredit->setCurrentText("1 Minggu");
    f->TxtSuplierKode->setText("S01");
    enterLine(f, "B01", "2", "100");
    f->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, invoiceTooLongText(longest + "8/S01"));
    EXPECT_TRUE(script->last().text.startsWith("NO. FAKTUR paling panjang 250 huruf ")) << script->last().text.toStdString();
    EXPECT_TRUE(f->CmdSimpan->isEnabled());
    EXPECT_TRUE(f->TxtKode->isEnabled());
    EXPECT_EQ(f->TxtFaktur->text(), longest + "8");
    EXPECT_EQ(f->LV1->count(), 1);
    EXPECT_EQ(test::rowCount(*db, "PembelianGlobal"), 2);
    EXPECT_EQ(test::rowCount(*db, "Hutang"), 0);
    EXPECT_EQ(db->first("SELECT \"Jumlah\" FROM \"MASTERBARANG\"")->text(0), "10");

    // One character shorter, the number with the code is 250 long and is stored.
    f->TxtFaktur->setText(longest);
    f->CmdSimpan_Click();
    EXPECT_FALSE(f->CmdSimpan->isEnabled()) << script->last().text.toStdString();
    EXPECT_EQ(test::rowCount(*db, "Hutang", "\"Faktur\" = ?", {longest + "/S01"}), 1);
}

TEST_P(PurchaseForms, TheHubShowsTheButtonsOfTheOperatorsRights) {
    operatorWith({"PembelianB", "PembelianC"});
    forms.focus("BbBeli0");
    auto* hub = forms.get<BbBeli0>("BbBeli0");
    ASSERT_TRUE(hub);
    settle();
    // Maximised, without title bar or control box.
    ASSERT_TRUE(hub->subWindow());
    EXPECT_TRUE(hub->subWindow()->isMaximized());
    EXPECT_TRUE(hub->subWindow()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ((QList<bool>{hub->CmdTransaksi->isVisibleTo(hub), hub->CmdTabel->isVisibleTo(hub), hub->CmdRetur->isVisibleTo(hub),
                           hub->CmdReturTabel->isVisibleTo(hub)}),
              (QList<bool>{false, true, true, false}));
    // The posting right is checked again when the button is pressed.
    hub->CmdTransaksi->click();
    EXPECT_FALSE(forms.isLoaded("BbBeli"));
    hub->CmdTabel->click();
    EXPECT_TRUE(forms.isLoaded("BbBeliTabel"));
}

// The purchase list opened from the hub and the hub brought back from the ribbon: the keyboard is on
// "Tabel Pembelian", so Enter opens the list again, not the return of the next button.
TEST_P(PurchaseForms, TheHubBroughtBackKeepsTheKeyboardOnTheButtonPressed) {
    operatorWith({"PembelianB", "PembelianC"});
    auto* hub = dynamic_cast<BbBeli0*>(forms.focus("BbBeli0"));
    ASSERT_TRUE(hub);
    settle();
    ASSERT_TRUE(hub->CmdTabel->isVisible() && hub->CmdRetur->isVisible());
    expectHubBroughtBackOnButton("BbBeli0", hub->CmdTabel, "BbBeliTabel", "BbReturBeli");
}

// The note reads again, each time it prints, the right that opened the form: the entry's right for a
// purchase typed here, the list's right for a stored purchase the list shows.
TEST_P(PurchaseForms, TheNoteReadsTheRightThatOpenedTheFormAgainWhenItPrints) {
    operatorWith({"PembelianA", "PembelianB"});
    const auto takeAway = [this](const char* right) {
        db->exec(QStringLiteral("UPDATE \"MASTERUSER\" SET \"%1\" = 'False'").arg(QLatin1String(right)));
    };
    BbBeli* f = openForm();
    ASSERT_TRUE(f);
    enterLine(f, "B01", "2", "100");
    f->TxtTunai->setText("200");
    f->CmdSimpan_Click();
    ASSERT_FALSE(f->CmdSimpan->isEnabled()) << script->last().text.toStdString();
    takeAway("PembelianA");
    script->clear();
    f->CmdCetak->click();  // what F9 does
    EXPECT_EQ(script->last().text, QString::fromLatin1(kRightRefused));
    EXPECT_TRUE(prints.all().empty());

    // Shown from the list, the stored purchase prints on the list's right alone, until it goes too.
    forms.focus("BbBeliTabel");
    auto* list = forms.get<BbBeliTabel>("BbBeliTabel");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->LV1->count(), 1);
    list->LIHAT();
    settle();
    ASSERT_FALSE(f->CmdSimpan->isEnabled());
    f->CmdCetak_Click();
    ASSERT_EQ(prints.all().size(), 1u);
    takeAway("PembelianB");
    script->clear();
    f->CmdCetak_Click();
    EXPECT_EQ(script->last().text, QString::fromLatin1(kRightRefused));
    EXPECT_EQ(prints.all().size(), 1u);
}

TEST_P(PurchaseForms, TheListShowsAStoredPurchaseReadOnlyAndReprintsIt) {
    test::seedRow(*db, "PembelianGlobal", {{"Faktur", "F1"}, {"Tanggal", Db::isoText(QDateTime(QDate::currentDate(), QTime(0, 0)))},
                                           {"TunaiKredit", "TUNAI"}, {"nHari", "0"}, {"DiskonFakturPersen", "10"},
                                           {"GrandTotal", "1080"}, {"Tunai", "2000"}, {"Operator", "admin"}});
    test::seedRow(*db, "PembelianDetail", {{"Faktur", "F1"}, {"Kode", "B01"}, {"Nama", "Sabun"}, {"Jumlah", "8"},
                                           {"JumlahRetur", "2"}, {"Satuan", "pcs"}, {"HargaBeli", "110"}, {"HargaBersih", "120"},
                                           {"Total", "1200"}, {"HargaJual", "165"}});
    forms.focus("BbBeliTabel");
    auto* list = forms.get<BbBeliTabel>("BbBeliTabel");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->TxtTotal->text(), "1,080");
    list->TxtOperator->setCurrentText("budi");
    EXPECT_EQ(list->LV1->count(), 0);
    list->TxtOperator->setCurrentText("SEMUA");
    list->LIHAT();
    settle();
    auto* f = forms.get<BbBeli>("BbBeli");
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->CmdSimpan->isEnabled());
    EXPECT_FALSE(f->TxtKode->isEnabled());
    ASSERT_EQ(f->LV1->count(), 1);
    EXPECT_EQ((QStringList{f->LV1->text(0, 3), f->LV1->text(0, 5), f->LV1->text(0, 6)}), (QStringList{"10", "120", "110"}));
    EXPECT_EQ(f->TxtSubTotal->text(), "1200");
    EXPECT_EQ(f->TxtGrandTotal->text(), "1080");
    EXPECT_TRUE(f->LblTersimpan->isVisibleTo(f));
    f->CmdCetak_Click();
    ASSERT_TRUE(printed);
    EXPECT_TRUE(printed->allLines().join('\n').contains("F1-"));
    EXPECT_EQ(test::rowCount(*db, "PembelianGlobal"), 1);
}

// A stored purchase's cash and days stand whole in their boxes however many characters the clerk may
// type there, and its note is printed again with them.
TEST_P(PurchaseForms, AStoredPurchaseShowsItsFiguresWholeAndReprintsThem) {
    const QDate today = QDate::currentDate();
    struct Case {
        const char* faktur;
        const char* terms;
        const char* hari;
        const char* tunai;
        QString printed;  // what the note carries of them
    };
    const Case cases[] = {{"F1", "TUNAI", "0", "1234567890", "1,234,567,890"},
                          {"F2", "1 Minggu", "1000", "0", QLocale().toString(today.addDays(1000), "dd-MMMM-yyyy")}};
    for (const Case& c : cases) {
        test::seedRow(*db, "PembelianGlobal", {{"Faktur", c.faktur}, {"Tanggal", Db::isoText(QDateTime(today, QTime(0, 0)))},
                                               {"TunaiKredit", c.terms}, {"nHari", c.hari}, {"SuplierKode", "S01"},
                                               {"SuplierNama", "Toko Maju"}, {"GrandTotal", "1234567890"},
                                               {"Tunai", c.tunai}, {"Operator", "admin"}});
        test::seedRow(*db, "PembelianDetail", {{"Faktur", c.faktur}, {"Kode", "B01"}, {"Nama", "Sabun"}, {"Jumlah", "1"},
                                               {"Satuan", "pcs"}, {"HargaBeli", "1234567890"}, {"HargaBersih", "1234567890"},
                                               {"Total", "1234567890"}, {"HargaJual", "1234567890"}});
    }
    forms.focus("BbBeliTabel");
    auto* list = forms.get<BbBeliTabel>("BbBeliTabel");
    ASSERT_TRUE(list);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faktur);
        const int row = rowWith(list->LV1, 1, c.faktur);
        ASSERT_GE(row, 0);
        list->LV1->setCurrentRow(row);
        list->LIHAT();
        settle();
        auto* f = forms.get<BbBeli>("BbBeli");
        ASSERT_TRUE(f);
        EXPECT_EQ(f->TxtHari->text(), c.hari);
        EXPECT_EQ(f->TxtTunai->text(), c.tunai);
        const size_t before = prints.all().size();
        f->CmdCetak_Click();
        ASSERT_EQ(prints.all().size(), before + 1) << script->last().text.toStdString();
        EXPECT_TRUE(printed->allLines().join('\n').contains(c.printed)) << printed->allLines().join('\n').toStdString();
    }
}

// The print system refuses the note's job: the clerk is told so, with its reason and the PDF the note
// went to instead, in both layouts.
TEST_P(PurchaseForms, ANoteThePrintSystemRefusesIsToldWithItsReasonAndThePdf) {
    test::PrivateHome home;
    test::PrivateCups cups;
    if (const QString reason = cups.start(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    QString out;
    ASSERT_TRUE(cups.rejectJobs("Kasir", &out)) << out.toStdString();
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), "Kasir");
    PrintTarget::setFactory({});
    BbBeli* f = openForm();
    ASSERT_TRUE(f);
    enterLine(f, "B01", "10", "120");
    f->TxtTunai->setText("1200");
    f->CmdSimpan_Click();
    ASSERT_EQ(test::rowCount(*db, "PembelianGlobal"), 1);
    for (const char* layout : {"Model 1", "Model 2"}) {
        SCOPED_TRACE(layout);
        f->TxtStruk->setCurrentText(layout);
        script->clear();
        f->CmdCetak_Click();
        ASSERT_EQ(script->shown().size(), 1);
        const Msg::Shown told = script->last();
        EXPECT_EQ(told.kind, Msg::Kind::Warning);
        EXPECT_TRUE(told.text.startsWith("Printer menolak pekerjaan cetak, tidak ada yang tercetak")) << told.text.toStdString();
        EXPECT_TRUE(told.text.contains("not accepting jobs")) << told.text.toStdString();
        const QString kept = test::pdfNamedIn(told.text);
        ASSERT_FALSE(kept.isEmpty()) << told.text.toStdString();
        EXPECT_EQ(QFileInfo(kept).absolutePath(), home.documents());
        EXPECT_TRUE(test::pdfPages(kept).join(' ').contains("Sabun")) << kept.toStdString();
    }
}

TEST_P(PurchaseForms, ALongerCodeThatBeginsWithAnotherCanBeTypedInTheCodeBox) {
    // The automatic codes go on from BRG9999 to BRG10000: both can be typed or scanned.
    test::seedRow(*db, "MASTERBARANG", {{"Kode", "BRG1000"}, {"Nama", "Teh"}, {"Satuan", "pak"}, {"HargaBeli", "50"}});
    test::seedRow(*db, "MASTERBARANG", {{"Kode", "BRG10000"}, {"Nama", "Kopi"}, {"Satuan", "pak"}, {"HargaBeli", "70"}});
    BbBeli* f = openForm();
    ASSERT_TRUE(f);
    f->TxtKode->setFocus();
    QTest::keyClicks(f->TxtKode, "BRG1000");
    EXPECT_EQ(f->TxtNama->text(), "Teh");
    EXPECT_EQ(QApplication::focusWidget(), f->TxtKode);  // BRG10000 begins with it: wait
    QTest::keyClicks(f->TxtKode, "0");
    EXPECT_EQ(f->TxtNama->text(), "Kopi");
    EXPECT_EQ(QApplication::focusWidget(), f->TxtJumlah);  // no longer code: on at once
    f->TxtKode->setFocus();
    QTest::keyClick(f->TxtKode, Qt::Key_Backspace);
    EXPECT_EQ(f->TxtNama->text(), "Teh");
    EXPECT_EQ(QApplication::focusWidget(), f->TxtKode);
    QTest::keyClick(f->TxtKode, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->TxtJumlah);
    // A code that no other begins with moves on as soon as it is typed, as before.
    f->TxtKode->setFocus();
    f->TxtKode->clear();
    QTest::keyClicks(f->TxtKode, "B01");
    EXPECT_EQ(QApplication::focusWidget(), f->TxtJumlah);
}

TEST_P(PurchaseForms, EnterInAnEmptySearchBoxListsEveryPurchaseOfEveryDateAndOperator) {
    const QString old = Db::isoText(QDateTime(QDate::currentDate().addYears(-2), QTime(0, 0)));
    const QString today = Db::isoText(QDateTime(QDate::currentDate(), QTime(0, 0)));
    test::seedRow(*db, "PembelianGlobal", {{"Faktur", "F-LAMA"}, {"Tanggal", old}, {"TunaiKredit", "TUNAI"},
                                           {"GrandTotal", "500"}, {"Operator", "budi"}});
    test::seedRow(*db, "PembelianGlobal", {{"Faktur", "F-BARU"}, {"Tanggal", today}, {"TunaiKredit", "TUNAI"},
                                           {"GrandTotal", "700"}, {"Operator", "admin"}});
    forms.focus("BbBeliTabel");
    auto* list = forms.get<BbBeliTabel>("BbBeliTabel");
    ASSERT_TRUE(list);
    list->TxtOperator->setCurrentText("admin");
    ASSERT_EQ(list->LV1->count(), 1);  // today's purchases of admin
    list->TxtCari->setFocus();
    list->TxtCari->clear();
    QTest::keyClick(list->TxtCari, Qt::Key_Return);
    EXPECT_EQ(list->LV1->count(), 2);
    EXPECT_EQ(list->TxtTotal->text(), "1,200");
    // A keyword searches every purchase too; a filter change lists by the filters again.
    list->TxtCari->setText("LAMA");
    QTest::keyClick(list->TxtCari, Qt::Key_Return);
    ASSERT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->LV1->text(0, 1), "F-LAMA");
    list->TxtOperator->setCurrentText("SEMUA");
    EXPECT_EQ(list->LV1->count(), 1);
}

TEST(PurchaseNotePdf, TheNoteReadsBackFromARealPdf) {
    PurchaseNoteSnapshot n;
    n.suplierKode = "S01";
    n.suplierNama = "Toko Maju";
    for (int i = 1; i <= 41; ++i)
        n.lines.append({"B" + QString::number(i), "Sabun", "10", "pcs", "120", "110", "1200", "165"});
    n.subTotal = 49200;
    n.grandTotal = 49200;
    n.tunai = 50000;
    n.kembali = 800;
    n.faktur = "INV-1";
    n.operatorName = "admin";
    n.printedAt = QDateTime(QDate(2014, 7, 20), QTime(10, 25));
    QTemporaryDir dir;
    const QString path = dir.filePath("beli.pdf");
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Pembelian", path);
    ASSERT_TRUE(printPurchaseNote(*pdf, n, NoteModel::Model1));
    const QStringList pages = test::pdfPages(path);
    ASSERT_EQ(pages.size(), 2);
    const QStringList first = test::pdfLines(pages[0]);
    EXPECT_TRUE(first.contains("Suplier:"));
    EXPECT_EQ(first.last().simplified(), "40 B40 Sabun 10 pcs 120 110 1200");
    const QStringList second = test::pdfLines(pages[1]);
    EXPECT_EQ(second[3].simplified(), "41 B41 Sabun 10 pcs 120 110 1200");
    EXPECT_TRUE(second.join('\n').contains("Total--- 41 ---item(s)."));
    EXPECT_EQ(second.last(), "INV-1-20/07/2014 10:25 Opr: admin");
}

// Both layouts of the note go on A4 and every word of them, the widest figures too, lies on it.
TEST(PurchaseNotePdf, BothLayoutsAskForA4AndLieWhollyOnIt) {
    PurchaseNoteSnapshot n;
    n.suplierKode = "SUP0001";
    n.suplierNama = "PT SUMBER MAKMUR SENTOSA";
    n.lines.append({"BRG10000", "Genset diesel 500 kVA tiga fase", "100", "UNIT", "12500000", "12500000", "1250000000",
                    "13750000"});
    n.subTotal = n.grandTotal = n.tunai = 1250000000;
    n.faktur = "PB-2026-12-31-0001";
    n.operatorName = "ADMINISTRATOR";
    n.printedAt = QDateTime(QDate(2026, 12, 31), QTime(9, 30));
    QTemporaryDir dir;
    for (const NoteModel model : {NoteModel::Model1, NoteModel::Model2}) {
        SCOPED_TRACE(int(model));
        test::RecordedPrinter recorded;
        ASSERT_TRUE(printPurchaseNote(*recorded.printer, n, model));
        EXPECT_TRUE(recorded.surface->a4Requested());
        EXPECT_EQ(recorded.surface->a4Orientation(), PaperOrientation::Portrait);
        const QString path = dir.filePath(QStringLiteral("beli%1.pdf").arg(int(model)));
        auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Pembelian", path);
        ASSERT_TRUE(printPurchaseNote(*pdf, n, model));
        EXPECT_EQ(test::pdfWordsOffThePage(path), QStringList());
        const QString text = test::pdfPages(path).join(' ');
        EXPECT_TRUE(text.contains("1250000000") || text.contains("1,250,000,000")) << text.toStdString();
    }
}

// The detail of a purchase goes on A4 on its side, where its price and total columns lie on the sheet
// (a roll turned on its side would lose them).
TEST(PurchaseDetailPdf, TheDetailLiesWhollyOnItsPaperTurnedOnItsSide) {
    const PurchaseDetailSnapshot s{{"PB-2026-12-31-0001", "12/31/2026", "TUNAI", "0", "12/31/2026", "SUP0001"},
                                   {{"PB-2026-12-31-0001", "BRG10000", "Genset diesel 500 kVA tiga fase", "100", "UNIT",
                                     "12500000", "0", "1250000000"}}};
    test::RecordedPrinter recorded;
    ASSERT_TRUE(printPurchaseDetail(*recorded.printer, s));
    EXPECT_TRUE(recorded.surface->a4Requested());
    EXPECT_EQ(recorded.surface->a4Orientation(), PaperOrientation::Landscape);
    QTemporaryDir dir;
    const QString path = dir.filePath("detailbeli.pdf");
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Detail Pembelian", path);
    ASSERT_TRUE(printPurchaseDetail(*pdf, s));
    const QList<test::PdfPage> pages = test::pdfPageBoxes(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_GT(pages[0].width, pages[0].height);
    EXPECT_EQ(test::pdfWordsOffThePage(path), QStringList());
    const QString text = test::simplifiedLines(test::pdfLines(test::pdfPages(path).value(0))).join('\n');
    EXPECT_TRUE(text.contains("Satuan HargaBeli Total")) << text.toStdString();
    EXPECT_TRUE(text.contains("100 UNIT 12500000 0 1250000000")) << text.toStdString();
}

TEST_P(PurchaseForms, LeavingTheEntryFormTakesItsBackdropAlong) {
    // Esc and the window's close box both ask, and both leave the main window uncovered.
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Esc" : "close box");
        BbBeli* f = openForm();
        ASSERT_TRUE(f);
        ASSERT_TRUE(forms.isLoaded("BbBeliBack"));
        script->answerQuestion(true);
        if (byEscape)
            QTest::keyClick(f, Qt::Key_Escape);
        else
            f->close();
        settle();
        EXPECT_EQ(script->last().text, "Keluar dari jendela pembelian ?     ");
        EXPECT_FALSE(forms.isLoaded("BbBeli"));
        QTest::qWait(300);
        settle();
        EXPECT_FALSE(forms.isLoaded("BbBeliBack"));
    }
}

TEST_P(PurchaseForms, TheLookupsAreUsedFromTheKeyboard) {
    BbBeli* f = openForm();
    ASSERT_TRUE(f);
    // Goods: F1, a keyword and Enter put the focus on the matches; Enter there picks the line.
    QTest::keyClick(f, Qt::Key_F1);
    settle();
    auto* goods = forms.get<BbBeliBarang>("BbBeliBarang");
    ASSERT_TRUE(goods);
    goods->TxtCari->setText("sab");
    QTest::keyClick(goods->TxtCari, Qt::Key_Return);
    EXPECT_EQ(goods->focusWidget(), goods->LV1);
    ASSERT_EQ(goods->LV1->count(), 1);
    QTest::keyClick(goods->LV1, Qt::Key_Return);
    settle();
    EXPECT_FALSE(forms.isLoaded("BbBeliBarang"));
    EXPECT_EQ(f->TxtKode->text(), "B01");
    EXPECT_EQ(f->TxtNama->text(), "Sabun");

    // Suppliers: a search leaves the focus in the keyword box; Ctrl+P goes to the list.
    QTest::keyClick(f->TxtSuplierKode, Qt::Key_Return);
    settle();
    auto* suppliers = forms.get<BbBeliSuplier>("BbBeliSuplier");
    ASSERT_TRUE(suppliers);
    suppliers->TxtCari->setFocus();
    suppliers->TxtCari->setText("maju");
    QTest::keyClick(suppliers->TxtCari, Qt::Key_Return);
    EXPECT_EQ(suppliers->focusWidget(), suppliers->TxtCari);
    EXPECT_EQ(suppliers->LV1->count(), 1);
    QTest::keyClick(suppliers->TxtCari, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(suppliers->focusWidget(), suppliers->LV1);
    QTest::keyClick(suppliers->LV1, Qt::Key_Return);
    settle();
    EXPECT_EQ(f->TxtSuplierKode->text(), "S01");
}

// A pick from a look-up that found nothing: the goods look-up empties the code box and shows no
// goods, the supplier look-up leaves the supplier box as it was; both close.
TEST_P(PurchaseForms, APickFromAnEmptyLookupDoesWhatEachLookupGives) {
    BbBeli* f = openForm();
    ASSERT_TRUE(f);
    f->TxtKode->setText("B01");
    ASSERT_EQ(f->TxtNama->text(), "Sabun");
    QTest::mouseDClick(f->TxtKode, Qt::LeftButton);  // the look-up, also for a known code
    settle();
    // Searches the open look-up `name` for what no row holds and picks.
    auto pickNothing = [&](const char* name) {
        auto* lookup = dynamic_cast<LookupDialog*>(forms.loaded(name));
        ASSERT_TRUE(lookup);
        lookup->TxtCari->setText("tidak ada");
        QTest::keyClick(lookup->TxtCari, Qt::Key_Return);
        ASSERT_EQ(lookup->LV1->count(), 0);
        lookup->CmdPilih->click();
        settle();
        EXPECT_FALSE(forms.isLoaded(name));
    };
    pickNothing("BbBeliBarang");
    EXPECT_TRUE(f->TxtKode->text().isEmpty()) << f->TxtKode->text().toStdString();
    EXPECT_TRUE(f->TxtNama->text().isEmpty()) << f->TxtNama->text().toStdString();

    f->TxtSuplierKode->setText("S01");
    const QString name = f->TxtSuplierNama->text();
    QTest::keyClick(f->TxtSuplierKode, Qt::Key_Return);
    settle();
    pickNothing("BbBeliSuplier");
    EXPECT_EQ(f->TxtSuplierKode->text(), "S01");
    EXPECT_EQ(f->TxtSuplierNama->text(), name);
    EXPECT_TRUE(f->isEnabled());
}

TEST_P(PurchaseForms, FiguresNoStoredTextCanHoldAreRefusedBeforePosting) {
    const struct {
        const char* jumlah;
        const char* harga;
        const char* figure;  // the box the message names
    } cases[] = {
        {"1e306", "100", "Jumlah"},
        {"2", "1e15", "Harga Beli"},
        {"1e13", "100", "Total"},  // each figure fits, the line total does not
    };
    for (const auto& c : cases) {
        BbBeli* f = openForm();
        ASSERT_TRUE(f);
        f->TxtFaktur->setText(QStringLiteral("INV-") + c.jumlah);
        enterLine(f, "B01", c.jumlah, c.harga, "150");
        ASSERT_EQ(f->LV1->count(), 1) << c.jumlah << " " << c.harga;
        f->CmdSimpan_Click();
        EXPECT_EQ(script->last().text, figureProblem({{c.figure, 1e306}})) << c.jumlah << " " << c.harga;
        EXPECT_TRUE(f->CmdSimpan->isEnabled());
        f->close();
        settle();
        forms.unload("BbBeli");
    }
    EXPECT_EQ(test::rowCount(*db, "PembelianGlobal"), 0);
    EXPECT_EQ(test::rowCount(*db, "KeluarMasuk"), 0);
    EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\"").toString(), "10");
}

TEST_P(PurchaseForms, TheLookupsStandWhereTheyAreDrawnWithTheirCaptionsAndKeys) {
    BbBeli* f = openForm();
    ASSERT_TRUE(f);
    const struct {
        const char* name;
        QSize size;
        QRect list, label, search, pick, close, hint;
    } cases[] = {
        {"BbBeliBarang", {twips(11940), twips(5055)}, twipsRect(120, 120, 11655, 4335), twipsRect(120, 4080, 615, 375),
         twipsRect(4080, 4560, 3015, 420), twipsRect(7920, 4560, 2415, 375), twipsRect(10560, 4560, 1215, 375),
         twipsRect(120, 4680, 3975, 255)},
        {"BbBeliSuplier", {twips(8520), twips(4575)}, twipsRect(120, 120, 8175, 3855), twipsRect(120, 4080, 615, 375),
         twipsRect(720, 4080, 3735, 420), twipsRect(4560, 4080, 2415, 375), twipsRect(7200, 4080, 1215, 375), QRect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* d = forms.get<LookupDialog>(c.name);
        ASSERT_TRUE(d);
        d->show();
        settle();
        EXPECT_EQ(d->size(), c.size);
        EXPECT_EQ(d->LV1->geometry(), c.list);
        ASSERT_TRUE(d->Label1);
        EXPECT_EQ(d->Label1->text(), "Cari");
        EXPECT_EQ(d->Label1->geometry(), c.label);
        EXPECT_EQ(d->TxtCari->geometry(), c.search);
        EXPECT_EQ(d->CmdPilih->text(), "&Pilih, Enter Atau Dobel Klik");
        EXPECT_EQ(d->CmdPilih->geometry(), c.pick);
        EXPECT_EQ(d->CmdKeluar->text(), "Keluar (Esc)");
        EXPECT_EQ(d->CmdKeluar->geometry(), c.close);
        if (c.hint.isNull()) {
            EXPECT_FALSE(d->Label2);
        } else {
            ASSERT_TRUE(d->Label2);
            EXPECT_EQ(d->Label2->text(), "Masukkan kata kunci pencarian lalu tekan [ENTER]");
            EXPECT_EQ(d->Label2->geometry(), c.hint);
        }
        // Alt+P goes to the list and picks nothing; Escape closes and picks nothing.
        d->TxtCari->setFocus();
        QTest::keyClick(d->TxtCari, Qt::Key_P, Qt::AltModifier);
        settle();
        EXPECT_TRUE(forms.isLoaded(c.name));
        EXPECT_EQ(d->focusWidget(), d->LV1);
        QTest::keyClick(d->LV1, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(forms.isLoaded(c.name));
    }
    EXPECT_TRUE(f->TxtKode->text().isEmpty());
    EXPECT_TRUE(f->TxtSuplierKode->text().isEmpty());
}

TEST_P(PurchaseForms, TheListsButtonsStandSideBySideSoHapusIsReachedByTheMouse) {
    operatorWith({"PembelianB"});
    auto* list = dynamic_cast<BbBeliTabel*>(forms.focus("BbBeliTabel"));
    ASSERT_TRUE(list);
    settle();
    const int top = twips(list->height() * kTwipsPerPixel - 1000);
    QPushButton* row[] = {list->CmdLihat, list->CmdDetail, list->CmdHapus};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(row[i]->text().toStdString());
        EXPECT_TRUE(row[i]->isVisible());
        EXPECT_EQ(row[i]->y(), top);
        EXPECT_EQ(list->childAt(row[i]->geometry().center()), row[i]);
        if (i > 0) {
            EXPECT_GT(row[i]->x(), row[i - 1]->geometry().right());
        }
    }
}

// After "Lanjutkan" the keyboard is back in the price box, where Enter opened the dialog, and the next
// line is typed by keys alone: Shift+Tab to the code, the code, the quantity, Enter, Enter, "Lanjutkan".
TEST_P(PurchaseForms, AfterTheCostDialogTheKeyboardIsBackInThePriceBoxAndTheNextLineIsTyped) {
    BbBeli* f = openForm();
    ASSERT_TRUE(f);
    const auto typeLine = [&](const char* kode, const char* jumlah) {
        QTest::keyClicks(QApplication::focusWidget(), kode);
        ASSERT_EQ(QApplication::focusWidget(), f->TxtJumlah);
        QTest::keyClicks(f->TxtJumlah, jumlah);
        QTest::keyClick(f->TxtJumlah, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), f->TxtHargaBeli);
        QTest::keyClick(f->TxtHargaBeli, Qt::Key_Return);
        settle();
        auto* hpp = forms.get<BbBeliHPP>("BbBeliHPP");
        ASSERT_TRUE(hpp && hpp->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), hpp->TxtHargaJualBaru1);
        QTest::keyClick(hpp->TxtHargaJualBaru1, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), hpp->CmdLanjut);
        QTest::keyClick(hpp->CmdLanjut, Qt::Key_Return);
        settle();
        EXPECT_FALSE(hpp->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), f->TxtHargaBeli);
    };
    f->TxtKode->setFocus();
    typeLine("B01", "2");
    ASSERT_EQ(f->lines().size(), 1);
    for (int i = 0; i < 2 && QApplication::focusWidget(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), f->TxtKode);
    typeLine("B01", "3");
    ASSERT_EQ(f->lines().size(), 2);
    EXPECT_EQ(f->lines()[1].jumlah, 3);
}

// Goods stored with outer blanks, typed in two other spellings on two lines: each line carries the
// goods' code as stored, so the second line's cost dialog starts from the first line, and the
// purchase raises that row's stock under its own code.
TEST_P(PurchaseForms, LinesOfOneGoodsTypedInOtherSpellingsCarryItsStoredCode) {
    test::seedRow(*db, "MASTERBARANG", {{"Kode", " G9 "}, {"Nama", "Gula"}, {"Satuan", "kg"}, {"HargaBeli", "500"},
                                        {"HargaJual", "600"}, {"Jumlah", "10"}});
    BbBeli* f = openForm();
    ASSERT_TRUE(f);
    f->TxtFaktur->setText("F-G9");
    f->TxtSuplierKode->setText("S01");
    enterLine(f, "g9", "10", "700");
    QStringList seen;
    enterLine(f, "G9", "20", "900", {}, [&](BbBeliHPP* hpp) { seen << hpp->TxtStokLama->text() << hpp->TxtHargaBeliBaru->text(); });
    EXPECT_EQ(seen, (QStringList{"20", "750"}));  // 10 at 500 and 10 at 700 before, 20 at 900 now
    ASSERT_EQ(f->lines().size(), 2);
    for (const PurchaseLine& l : f->lines())
        EXPECT_EQ(l.kode, " G9 ");
    f->TxtTunai->setText("25000");
    f->CmdSimpan_Click();
    ASSERT_EQ(test::rowCount(*db, "PembelianGlobal"), 1) << script->last().text.toStdString();
    for (const Row& g : db->query("SELECT \"Kode\", \"Jumlah\", \"HargaBeli\" FROM \"MASTERBARANG\""))
        if (g.text(0) == " G9 ") {
            EXPECT_EQ(QStringList({g.text(1), g.text(2)}), (QStringList{"40", "750"}));
        }
    double moved = 0;
    int movements = 0;
    for (const Row& m : db->query("SELECT \"Kode\", \"Masuk\" FROM \"KeluarMasuk\""))
        if (m.text(0) == " G9 ") {
            moved += m.number(1);
            ++movements;
        }
    EXPECT_EQ(movements, 2);
    EXPECT_EQ(moved, 30);
    EXPECT_EQ(test::rowCount(*db, "PembelianDetail"), 2);
    for (const Row& d : db->query("SELECT \"Kode\" FROM \"PembelianDetail\""))
        EXPECT_EQ(d.text(0), " G9 ");
}

// A purchase saved while the server cannot be reached is told under the posting's own title, with the
// connection's failure as its reason, and nothing is stored.
TEST_P(PurchaseForms, APurchaseThatCannotReachTheServerIsToldUnderThePostingsTitle) {
    if (GetParam() != Engine::MySql)
        GTEST_SKIP() << "a server that cannot be reached";
    const auto relay = test::mainConnectionThroughRelay(database->target());
    BbBeli* f = openForm();
    ASSERT_TRUE(f);
    f->TxtFaktur->setText("F-RELAY");
    f->TxtSuplierKode->setText("S01");
    enterLine(f, "B01", "2", "100");
    ASSERT_EQ(f->lines().size(), 1);
    relay->setDown(true);
    script->clear();
    f->CmdSimpan_Click();
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    EXPECT_TRUE(script->last().text.startsWith("Transaksi gagal disimpan\n\nKoneksi ke server database gagal"))
        << script->last().text.toStdString();
    EXPECT_TRUE(f->CmdSimpan->isEnabled());  // the purchase stays to be saved again
    EXPECT_EQ(test::rowCount(*db, "PembelianGlobal"), 0);
    f->close();
    settle();
    Db::main().close();
}
