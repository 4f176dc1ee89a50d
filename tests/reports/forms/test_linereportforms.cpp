// The detailed sales report and the commission report windows on both engines: both open from their
// report menu entries; the detailed report's boxes narrow the list and show the chosen party, an
// activation resets them, its printout copies the list and the filters; the commission report numbers
// each kind on its own, refills on a date change and prints its split; one printout as a real PDF.
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "reports/forms/commissionforms.h"
#include "reports/forms/detailreportforms.h"
#include "reports/forms/reportforms.h"
#include "support/pdftext.h"
#include "support/recordedprints.h"
#include "ui/listview.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tk;

namespace {

class LineReportForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override {
        registerReportForms();
        registerSalesDetailReportForms();
        registerCommissionReportForms();
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        prints = std::make_unique<test::RecordedPrints>();
        today = QDate::currentDate().toString("yyyy-MM-dd 00:00:00");
        test::seedRow(*db, "MASTERSALES", {{"Kode", "S1"}, {"Nama", "Ani"}, {"Alamat", "Jl. Melati"}, {"Telpon", "0813"}});
        test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "P1"}, {"Nama", "Budi"}, {"Alamat", "Jl. Mawar"}, {"Telpon", "0812"}});
        test::seedRow(*db, "MASTERUSER", {{"Nama", "Kasir"}});
        test::seedRow(*db, "Pengaturan", {{"Jenis", "Header"}, {"Nilai01", "Toko Air"}, {"Nilai02", "Jl. Mawar"}, {"Nilai03", "0811"}});
    }
    void TearDown() override {
        prints.reset();
        MastersFormsTest::TearDown();
    }
    void line(const char* faktur, const char* kode, const char* terms, const char* op, const char* sales, const char* pelanggan) {
        test::seedRow(*db, "PenjualanDetail",
                      {{"Faktur", faktur}, {"Tanggal", today}, {"Kode", kode}, {"Nama", QString("Barang ") + kode},
                       {"Jumlah", "2"}, {"Satuan", "pcs"}, {"HargaBersih", "1500"}, {"Total", "3000"}, {"TunaiKredit", terms},
                       {"Operator", op}, {"SalesKode", sales}, {"SalesNama", *sales ? "Ani" : ""},
                       {"PelangganKode", pelanggan}, {"PelangganNama", *pelanggan ? "Budi" : ""}});
    }
    // Opens the window of the report menu's entry as the operator does.
    QWidget* openFromMenu(int entry, const char* form) {
        operatorWith({QString("Laporan%1").arg(entry)});
        auto* menu = dynamic_cast<EeLaporan*>(forms.focus("EeLaporan"));
        settle();
        if (!menu || !menu->entry(entry) || !menu->entry(entry)->isEnabled())
            return nullptr;
        QTest::mouseClick(menu->entry(entry), Qt::LeftButton);
        settle();
        return forms.loaded(form);
    }
    RecordingSurface* printed() const { return prints->last; }
    QString today;
    std::unique_ptr<test::RecordedPrints> prints;
};
TK_BOTH_ENGINES(LineReportForms);

}  // namespace

TEST_P(LineReportForms, TheDetailedReportNarrowsByItsBoxesAndResetsThePartiesOnActivation) {
    line("F1", "B01", "TUNAI", "Ops", "S1", "P1");
    line("F1", "B02", "TUNAI", "Ops", "S1", "P1");
    line("F2", "B01", "1 Minggu", "Kasir", "", "P1");
    line("F3", "B03", "TUNAI", "Kasir", "S1", "");
    auto* r = dynamic_cast<EeLaporanJualDetail*>(openFromMenu(32, "EeLaporanJualDetail"));
    ASSERT_TRUE(r);
    EXPECT_EQ(forms.mdiArea()->activeSubWindow(), forms.subWindow("EeLaporanJualDetail"));
    ASSERT_EQ(r->LV1->count(), 4);
    EXPECT_EQ(r->TxtHeader->text(), "LAPORAN PENJUALAN DETAIL");
    QStringList first;
    for (int c = 0; c < 17; ++c)
        first << r->LV1->text(0, c);
    EXPECT_EQ(first, (QStringList{"1", "F1", QDate::currentDate().toString("dd-MM-yyyy"), "B01", "Barang B01", "2", "pcs",
                                  "1500", "3000", "  =>", "S1", "Ani", "", "P1", "Budi", "", ""}));

    // The sales person's box narrows the list and shows the party; the operator's box narrows further.
    r->TxtSalesKode->setEditText("S1");
    settle();
    EXPECT_EQ(r->LV1->count(), 3);
    EXPECT_EQ(r->TxtSalesNama->text(), "Ani");
    EXPECT_EQ(r->TxtSalesAlamat->text(), "Jl. Melati");
    EXPECT_EQ(r->TxtSalesTelpon->text(), "0813");
    r->TxtOperator->setEditText("Kasir");
    settle();
    EXPECT_EQ(r->LV1->count(), 1);
    EXPECT_EQ(r->LV1->text(0, 1), "F3");
    r->TxtPelangganKode->setEditText("P1");
    settle();
    EXPECT_EQ(r->LV1->count(), 0);
    EXPECT_EQ(r->TxtPelangganNama->text(), "Budi");

    // Terms: typing refills with the credit condition and no title until a word is whole.
    r->TxtTunaiKredit->setEditText("KRE");
    settle();
    EXPECT_EQ(r->TxtHeader->text(), "");
    // Another window and back: the operator and the parties are "SEMUA" again, the terms stay.
    forms.focus(kDesktopForm);
    forms.focus("EeLaporanJualDetail");
    settle();
    EXPECT_EQ(r->TxtOperator->currentText(), "SEMUA");
    EXPECT_EQ(r->TxtSalesKode->currentText(), "SEMUA");
    EXPECT_EQ(r->TxtPelangganKode->currentText(), "SEMUA");
    EXPECT_EQ(r->TxtSalesNama->text(), "");
    EXPECT_EQ(r->TxtPelangganNama->text(), "");
    EXPECT_EQ(r->TxtTunaiKredit->currentText(), "KRE");
    ASSERT_EQ(r->LV1->count(), 1);
    EXPECT_EQ(r->LV1->text(0, 1), "F2");
    // The operator boxes list the operators.
    EXPECT_GE(r->TxtOperator->findText("Kasir"), 1);
    EXPECT_GE(r->TxtSalesKode->findText("S1"), 1);
    EXPECT_FALSE(r->TxtDokterKode->isVisibleTo(r));

    r->TxtTunaiKredit->setEditText("TUNAI");
    settle();
    EXPECT_EQ(r->TxtHeader->text(), "LAPORAN PENJUALAN DETAIL TUNAI");
    r->TxtPelangganKode->setEditText("P1");
    settle();
    ASSERT_EQ(r->LV1->count(), 2);
    r->CmdCetak->click();
    ASSERT_TRUE(printed());
    const QStringList lines = printed()->lines(0);
    EXPECT_TRUE(lines.contains(test::at({{5, "LAPORAN PENJUALAN DETAIL TUNAI"}})));
    EXPECT_TRUE(lines.contains(test::at({{6, "2"}, {15, "F1"}, {37, QDate::currentDate().toString("dd-MM-yyyy")}, {55, "B02"},
                                         {75, "Barang B02"}, {120, "2"}, {130, "pcs"}, {140, "1500"}, {155, "3000"}})));
    EXPECT_TRUE(lines.contains(test::at({{5, "Pelanggan"}, {30, "P1 - Budi - Jl. Mawar - 0812"}})));
    EXPECT_TRUE(lines.contains(test::at({{5, "Sales"}, {30, "SEMUA -  -  - "}})));
    EXPECT_TRUE(lines.contains(test::at({{5, "MULAI TANGGAL"}, {30, r->TxtTgl1->text()}})));
    EXPECT_EQ(lines.mid(2, 3), (QStringList{test::at({{5, "Toko Air"}}), test::at({{5, "Jl. Mawar"}}), test::at({{5, "0811"}})}));
}

TEST_P(LineReportForms, TheCommissionReportNumbersEachKindAndPrintsItsSplit) {
    auto sale = [&](const char* faktur, const QString& tanggal, const char* jenis, const char* laba) {
        test::seedRow(*db, "PenjualanGlobal", {{"Faktur", faktur}, {"Tanggal", tanggal}, {"HPP", "1000"}, {"Laba", laba},
                                                {"PelangganJenis", jenis}});
    };
    sale("U2", today, "UMUM", "40");
    sale("U1", today, "UMUM", "40");
    sale("R1", today, "RS", "3");
    sale("R2", today, "RS", "2");
    sale("R3", today, "RS", "2");
    sale("L1", today, "LAIN", "1000");
    sale("U9", QDate::currentDate().addDays(-40).toString("yyyy-MM-dd 00:00:00"), "UMUM", "1000");  // before the period
    auto* k = dynamic_cast<EeLaporanKomisi*>(openFromMenu(42, "EeLaporanKomisi"));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->TxtTanggal1->date(), QDate::currentDate().addDays(-30));
    ASSERT_EQ(k->LV1->count(), 5);
    QStringList numbers, fakturs;
    for (int i = 0; i < 5; ++i) {
        numbers << k->LV1->text(i, 0);
        fakturs << k->LV1->text(i, 1);
    }
    EXPECT_EQ(numbers, (QStringList{"1", "2", "1", "2", "3"}));
    EXPECT_EQ(fakturs, (QStringList{"U1", "U2", "R1", "R2", "R3"}));
    EXPECT_EQ(k->LV1->text(2, 5), "RS");
    QStringList shown;
    for (QLabel* l : k->amountLabels())
        shown << l->text();
    // 80 of general customers: 17.5 rounds to 18, 2.5 to 2; 7 of the staff: 3.5 rounds to 4.
    EXPECT_EQ(shown, (QStringList{"80", "18", "10", "18", "5", "16", "2", "7", "4", "4"}));
    EXPECT_EQ(k->TxtTotalHPP->text(), "--");
    EXPECT_FALSE(k->TxtTotalHPP->isVisibleTo(k));

    // "Cetak" prints the split, with every row numbered straight through.
    k->CmdCetak->click();
    ASSERT_TRUE(printed());
    const QStringList split = printed()->lines(0);
    EXPECT_TRUE(split.contains(test::at({{3, "KomisiRS (2%Umum + 2.5%RS)"}, {47, ":"}, {50, "10+4 = Rp. 14"}})));
    EXPECT_TRUE(split.contains(test::at({{6, "5"}, {15, "R3"}, {40, QDate::currentDate().toString("dd-MM-yyyy")}, {60, "1000"},
                                         {80, "2"}, {100, "RS"}})));
    EXPECT_TRUE(split.filter("MULAI TANGGAL").isEmpty());  // the split names no filter and no print time
    // The summary prints the same rows in pages with their foot.
    prints->last = nullptr;
    k->CetakLAPORAN();
    ASSERT_TRUE(printed());
    EXPECT_TRUE(printed()->lines(0).contains(test::at({{5, "Operator"}, {100, "Total Laba"}, {120, "--"}})));

    // A date change refills: a start after the end lists nothing and every amount shows 0.
    k->TxtTanggal1->setDate(QDate::currentDate().addDays(1));
    settle();
    EXPECT_EQ(k->LV1->count(), 0);
    EXPECT_EQ(k->TxtTotalLabaUMUM->text(), "0");
    EXPECT_EQ(k->TxtKomisiRS2->text(), "0");
}

TEST_P(LineReportForms, TheDetailedReportPrintsTheSameAsARealPdf) {
    reports::DetailSalesSnapshot s;
    s.header = test::header({"Toko Air", "Jl. Mawar", "0811"});
    s.title = "LAPORAN PENJUALAN DETAIL";
    s.tgl1 = "01 July 2014";
    s.tgl2 = "31 July 2014";
    s.operatorFilter = "SEMUA";
    s.sales = {"S1", "Ani", "Jl. Melati", "0813"};
    s.pelanggan = s.dokter = {"SEMUA", "", "", ""};
    for (int i = 1; i <= 61; ++i)
        s.rows << QStringList{QString("F%1").arg(i), "01-07-2014", "B01", "Sabun", "3", "pcs", "1500", "4500"};
    s.operatorName = "ADM";
    s.clock = [] { return QDateTime(QDate(2014, 8, 1), QTime(9, 0)); };
    tk::test::RecordedPrinter recorded(400);
    reports::printDetailSalesReport(*recorded.printer, s);
    prints.reset();
    QTemporaryDir dir;
    const QString path = dir.filePath("detail.pdf");
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Laporan Penjualan Detail", path);
    ASSERT_TRUE(reports::printDetailSalesReport(*pdf, s));
    const QStringList pages = tk::test::pdfPages(path);
    ASSERT_EQ(pages.size(), 2);
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(tk::test::simplifiedLines(tk::test::pdfLines(pages[p])), tk::test::simplifiedLines(recorded.lines(p))) << p;
}
