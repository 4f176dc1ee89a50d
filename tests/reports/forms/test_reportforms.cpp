// The report menu and the sales report windows on both engines: the rights grey the entries (no hover,
// no click), each entry opens its window in its way with its preset, an entry whose window is not built
// stays disabled; the sales report's preset, activation and totals; both printouts once as a real PDF.
#include "finance/forms/cashbookforms.h"
#include "finance/forms/eelaporankas.h"
#include "finance/forms/payablesforms.h"
#include "finance/forms/ddpiutang.h"
#include "finance/forms/receivablesforms.h"
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "reports/forms/eelaporanjual.h"
#include "reports/forms/eelaporanjualpelanggan.h"
#include "reports/forms/reportforms.h"
#include "reports/salesreport.h"
#include "io/settingsstore.h"
#include "sales/forms/ccjual.h"
#include "sales/forms/ccjual0.h"
#include "sales/forms/salesforms.h"
#include "support/pdftext.h"
#include "support/recordedprints.h"
#include "ui/listview.h"
#include "ui/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tk;

namespace {

// A stand-in for the chart window, which is not built yet: its type box and its redraw.
class ChartStandIn : public ChildForm {
public:
    ChartStandIn() {
        setObjectName("EeLaporanGrafik");
        TxtJenis = new QComboBox(this);
        TxtJenis->setObjectName("TxtJenis");
        TxtJenis->setEditable(true);
    }
    QComboBox* TxtJenis;
    int drawn = 0;
};

class ReportForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override {
        registerReportForms();
        registerPayablesForms();
        registerReceivablesForms();
        registerCashBookForms();
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        prints = std::make_unique<test::RecordedPrints>();
        const QString today = QDate::currentDate().toString("yyyy-MM-dd 00:00:00");
        auto sale = [&](const char* faktur, const char* terms, const char* customer, const char* op, const char* grand) {
            test::seedRow(*db, "PenjualanGlobal", {{"Faktur", faktur}, {"Tanggal", today}, {"TunaiKredit", terms},
                                                    {"JatuhTempo", today}, {"PelangganKode", customer}, {"Operator", op},
                                                    {"GrandTotal", grand}, {"Laba", "100"}, {"ReturRp", "50"}});
        };
        sale("F1", "TUNAI", "P1", "Ops", "1000");
        sale("F2", "1 Minggu", "P2", "Kasir", "2000");
        sale("F3", "TUNAI", "P2", "Kasir", "1500.5");
        test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "P1"}, {"Nama", "Budi"}, {"Alamat", "Jl. A"}, {"Telpon", "0812"}});
        test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "P2"}, {"Nama", "Sari"}});
        test::seedRow(*db, "MASTERUSER", {{"Nama", "Kasir"}});
    }
    void TearDown() override {
        prints.reset();
        setReportRefill("EeLaporanGrafik", {});
        MastersFormsTest::TearDown();
    }
    EeLaporan* menu() {
        auto* m = dynamic_cast<EeLaporan*>(forms.focus("EeLaporan"));
        settle();
        return m;
    }
    QStringList every(int first, int last) {
        QStringList r;
        for (int i = first; i <= last; ++i)
            r << QString("Laporan%1").arg(i);
        return r;
    }
    RecordingSurface* printed() const { return prints->last; }
    std::unique_ptr<test::RecordedPrints> prints;
    QTemporaryDir settingsDir;
};
TK_BOTH_ENGINES(ReportForms);

}  // namespace

TEST_P(ReportForms, EachEntryOpensItsWindowInItsWayWithItsPreset) {
    forms.registerForm("EeLaporanGrafik", FormKind::Child, [] { return new ChartStandIn; });
    setReportRefill("EeLaporanGrafik", [](QWidget* w) { ++static_cast<ChartStandIn*>(w)->drawn; });
    operatorWith(every(1, 48));
    EeLaporan* m = menu();
    ASSERT_TRUE(m);
    struct Case {
        int entry;
        const char* form;
        const char* box;     // empty: no preset
        const char* preset;
        bool boxEnabled;
        bool fresh;          // the open window is replaced by a new one
    } cases[] = {
        {1, "EeLaporanKas", "TxtPemasukanPengeluaran", "SEMUA", true, true},
        {2, "EeLaporanKas", "TxtPemasukanPengeluaran", "PEMASUKAN", false, true},
        {3, "EeLaporanKas", "TxtPemasukanPengeluaran", "PENGELUARAN", false, true},
        {7, "EeLaporanJual", "TxtTunaiKredit", "SEMUA", true, true},
        {8, "EeLaporanJual", "TxtTunaiKredit", "TUNAI", false, true},
        {9, "EeLaporanJual", "TxtTunaiKredit", "KREDIT", false, true},
        {10, "EeLaporanBayarHutang", "", "", true, false},
        {11, "EeLaporanBayarPiutang", "", "", true, false},
        {13, "EeLaporanHutang", "TxtLunasBelumLunas", "SEMUA", true, true},
        {14, "EeLaporanHutang", "TxtLunasBelumLunas", "LUNAS", false, true},
        {15, "EeLaporanHutang", "TxtLunasBelumLunas", "BELUM LUNAS", false, true},
        {16, "EeLaporanPiutang", "TxtLunasBelumLunas", "SEMUA", true, true},
        {17, "EeLaporanPiutang", "TxtLunasBelumLunas", "LUNAS", false, true},
        {18, "EeLaporanPiutang", "TxtLunasBelumLunas", "BELUM LUNAS", false, true},
        {22, "EeLaporanGrafik", "TxtJenis", "OMZET PENJUALAN", true, true},
        {23, "EeLaporanGrafik", "TxtJenis", "LABA PENJUALAN", true, true},
        {24, "EeLaporanGrafik", "TxtJenis", "JUMLAH TANSAKSI PENJUALAN", true, true},  // without the R, as its box lists it
        {27, "EeLaporanJualPelanggan", "", "", true, true},
    };
    for (const Case& c : cases) {
        QPointer<QWidget> before = forms.focus(c.form);
        ASSERT_TRUE(before) << c.form;
        if (auto* box = before->findChild<QComboBox*>(c.box)) {
            box->setEditText("SEMUA");
            box->setEnabled(true);
        }
        forms.focus("EeLaporan");
        settle();
        ReportLink* link = m->entry(c.entry);
        ASSERT_TRUE(link && link->isEnabled()) << c.entry;
        QTest::mouseClick(link, Qt::LeftButton);
        settle();
        QWidget* after = forms.loaded(c.form);
        ASSERT_TRUE(after) << c.entry;
        EXPECT_EQ(before.isNull(), c.fresh) << c.entry;
        EXPECT_EQ(forms.mdiArea()->activeSubWindow(), forms.subWindow(c.form)) << c.entry;  // in front
        if (*c.box) {
            auto* box = after->findChild<QComboBox*>(c.box);
            ASSERT_TRUE(box) << c.entry;
            EXPECT_EQ(box->currentText(), c.preset) << c.entry;
            EXPECT_EQ(box->isEnabled(), c.boxEnabled) << c.entry;
        }
    }
    EXPECT_EQ(static_cast<ChartStandIn*>(forms.loaded("EeLaporanGrafik"))->drawn, 1);  // the chart's own redraw
    // After the TUNAI entry, the sales report lists the cash sales only.
    QTest::mouseClick(m->entry(8), Qt::LeftButton);
    settle();
    auto* jual = dynamic_cast<EeLaporanJual*>(forms.loaded("EeLaporanJual"));
    ASSERT_TRUE(jual);
    EXPECT_EQ(jual->LV1->count(), 2);
    EXPECT_EQ(jual->TxtHeader->text(), "LAPORAN PENJUALAN TUNAI");
}

TEST_P(ReportForms, RightsAndUnbuiltWindowsGreyTheEntries) {
    operatorWith({"Laporan7", "Laporan4", "Laporan12", "Laporan33", "Laporan39"});
    EeLaporan* m = menu();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->entries().size(), 41);  // 1 to 11, 13 to 33, 40 to 48: no entry 12
    EXPECT_FALSE(m->entry(12));
    for (ReportLink* link : m->entries()) {
        const int n = link->entry().number;
        EXPECT_EQ(link->isEnabled(), n == 7) << n;  // 4 is granted but its window is not built; 33 opens nothing
        EXPECT_EQ(link->isVisibleTo(m), n != 33) << n;
    }
    // A greyed entry neither turns red nor opens its window.
    ReportLink* tunai = m->entry(8);
    QTest::mouseMove(tunai, tunai->rect().center());
    settle();
    EXPECT_EQ(tunai->colour(), QColor(0, 0, 255));
    QTest::mouseClick(tunai, Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms.isLoaded("EeLaporanJual"));
    // Hovering the granted one makes it the only red entry; the window's background turns it blue again.
    ReportLink* all = m->entry(7);
    QTest::mouseMove(all, all->rect().center());
    settle();
    EXPECT_EQ(all->colour(), QColor(255, 0, 0));
    QTest::mouseMove(m, QPoint(m->width() - 5, twips(500)));
    settle();
    EXPECT_EQ(all->colour(), QColor(0, 0, 255));
    // A right withdrawn shows at the next activation.
    db->exec("UPDATE \"MASTERUSER\" SET \"laporan7\" = 'False' WHERE \"Nama\" = 'Ops'");
    forms.focus(kDesktopForm);
    forms.focus("EeLaporan");
    settle();
    EXPECT_FALSE(all->isEnabled());
}

TEST_P(ReportForms, TheSalesReportKeepsPeriodAndTermsAndResetsThePartiesOnActivation) {
    operatorWith(every(1, 11));
    auto* r = dynamic_cast<EeLaporanJual*>(forms.focus("EeLaporanJual"));
    ASSERT_TRUE(r);
    settle();
    EXPECT_EQ(r->LV1->count(), 3);
    EXPECT_EQ(r->TxtTotalGrandTotal->text(), "4,500");  // 1000 + 2000 + 1500 (1500.5 shows 1500)
    EXPECT_EQ(r->TxtGrandtotalSetelahRetur->text(), "4,350");
    r->TxtOperator->setEditText("Kasir");
    settle();
    EXPECT_EQ(r->LV1->count(), 2);
    r->TxtPelangganKode->setEditText("P1");
    settle();
    EXPECT_EQ(r->LV1->count(), 0);
    EXPECT_EQ(r->TxtTotalLaba->text(), "");  // an empty list clears the totals
    EXPECT_EQ(r->TxtPelangganNama->text(), "Budi");
    r->TxtTunaiKredit->setEditText("KREDIT");
    forms.focus(kDesktopForm);
    forms.focus("EeLaporanJual");
    settle();
    EXPECT_EQ(r->TxtOperator->currentText(), "SEMUA");
    EXPECT_EQ(r->TxtPelangganKode->currentText(), "SEMUA");
    EXPECT_EQ(r->TxtTunaiKredit->currentText(), "KREDIT");
    EXPECT_EQ(r->LV1->count(), 1);
    EXPECT_EQ(r->TxtHeader->text(), "LAPORAN PENJUALAN KREDIT");
    EXPECT_EQ(r->LV1->text(0, 14), "P2      ");  // code, name, address, telephone joined by two blanks
}

// On a 1366 and a 1024 pixel wide screen the four total frames stand inside the window, and every
// caption and figure in them shows whole, a total of ten digits too.
TEST_P(ReportForms, TheSalesReportsTotalsShowWholeInsideTheWindow) {
    substituteNarrowFaces();  // as the program does at start-up
    test::seedRow(*db, "PenjualanGlobal", {{"Faktur", "F4"}, {"Tanggal", QDate::currentDate().toString("yyyy-MM-dd 00:00:00")},
                                            {"TunaiKredit", "TUNAI"}, {"GrandTotal", "9876543210"}, {"Laba", "1234567890"},
                                            {"ReturRp", "987654321"}, {"ReturLaba", "98765432"}, {"Pembulatan", "123456789"},
                                            {"DiskonRp", "987654321"}});
    auto* r = dynamic_cast<EeLaporanJual*>(forms.focus("EeLaporanJual"));
    ASSERT_TRUE(r);
    settle();
    ASSERT_EQ(r->TxtTotalGrandTotal->text(), "9,876,547,710");
    for (const int screenWidth : {1366, 1024}) {
        SCOPED_TRACE(screenWidth);
        main->resize(screenWidth, 768);
        QCoreApplication::processEvents();
        ASSERT_LE(r->width(), screenWidth);
        for (QGroupBox* frame : {r->jcFrames1, r->jcFrames2, r->jcFrames3, r->jcFrames4}) {
            SCOPED_TRACE(frame->title().toStdString());
            EXPECT_TRUE(r->rect().contains(frame->geometry())) << frame->geometry().right() << " beyond " << r->width();
            const QList<QLabel*> labels = frame->findChildren<QLabel*>();
            ASSERT_EQ(labels.size(), 4);
            for (QLabel* label : labels) {
                SCOPED_TRACE(label->text().toStdString());
                EXPECT_TRUE(frame->contentsRect().contains(label->geometry()));
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
                for (QLabel* other : labels)
                    if (other != label) {
                        EXPECT_FALSE(label->geometry().intersects(other->geometry())) << other->text().toStdString();
                    }
            }
        }
    }
}

TEST_P(ReportForms, BothReportsPrintWhatTheyShowAndOnceAsARealPdf) {
    auto* r = dynamic_cast<EeLaporanJual*>(forms.focus("EeLaporanJual"));
    ASSERT_TRUE(r);
    settle();
    r->CmdCetak->click();
    ASSERT_TRUE(printed());
    const QStringList lines = printed()->lines(0);
    EXPECT_TRUE(lines.contains(test::at({{1, "GrandTotal:  4,500"}, {35, "Total Retur Rp:  150"}, {70, "GrandTotal:  4,350"},
                                         {105, "Pembulatan:  0"}})))
        << lines.join("\n").toStdString();

    auto* p = dynamic_cast<EeLaporanJualPelanggan*>(forms.focus("EeLaporanJualPelanggan"));
    ASSERT_TRUE(p);
    settle();
    p->TxtPelangganKode->setEditText("P2");
    settle();
    EXPECT_EQ(p->LV1->count(), 2);
    EXPECT_EQ(p->TxtTotalGrandTotal->text(), "3,500");
    prints->last = nullptr;
    p->CmdCetak->click();
    ASSERT_TRUE(printed());
    EXPECT_TRUE(printed()->lines(0).contains(test::at({{5, "PelangganKode"}, {30, "P2"}, {100, "Total Laba"}, {120, "200"}})));

    // The same printout as a real PDF reads back as the recording.
    reports::CustomerSalesSnapshot s;
    s.title = p->TxtHeader->text();
    s.tgl1 = p->TxtTgl1->text();
    s.tgl2 = p->TxtTgl2->text();
    s.pelangganKode = "P2";
    for (int i = 0; i < p->LV1->count(); ++i) {
        QStringList cells;
        for (int c = 1; c <= 8; ++c)
            cells << p->LV1->text(i, c);
        s.rows << cells;
    }
    s.totalGrandTotal = p->TxtTotalGrandTotal->text();
    s.totalLaba = p->TxtTotalLaba->text();
    s.operatorName = "ADM";
    s.clock = [] { return QDateTime(QDate(2024, 3, 1), QTime(9, 0)); };
    tk::test::RecordedPrinter recorded;
    reports::printCustomerSalesReport(*recorded.printer, s);
    prints.reset();
    QTemporaryDir dir;
    const QString path = dir.filePath("laporan.pdf");
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Laporan", path);
    ASSERT_TRUE(reports::printCustomerSalesReport(*pdf, s));
    const QStringList pages = tk::test::pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(tk::test::simplifiedLines(tk::test::pdfLines(pages[0])), tk::test::simplifiedLines(recorded.lines(0)));

    // And the sales report, its bold lines included.
    reports::SalesReportSnapshot j;
    j.tgl1 = r->TxtTgl1->text();
    j.tgl2 = r->TxtTgl2->text();
    j.operatorFilter = "SEMUA";
    j.sales = {"SEMUA", "", "", ""};
    j.pelanggan = {"SEMUA", "", "", ""};
    j.title = r->TxtHeader->text();
    j.rows = r->LV1->texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (QLabel* l : r->totalLabels())
        j.totals << l->text();
    j.operatorName = "ADM";
    j.clock = s.clock;
    tk::test::RecordedPrinter recordedSales;
    reports::printSalesReport(*recordedSales.printer, j);
    const QString salesPath = dir.filePath("penjualan.pdf");
    auto salesPdf = PrintTarget::open(PrintTarget::PdfFile, "Laporan Penjualan", salesPath);
    ASSERT_TRUE(reports::printSalesReport(*salesPdf, j));
    const QStringList salesPages = tk::test::pdfPages(salesPath);
    ASSERT_EQ(salesPages.size(), 1);
    EXPECT_EQ(tk::test::simplifiedLines(tk::test::pdfLines(salesPages[0])), tk::test::simplifiedLines(recordedSales.lines(0)));
}

TEST_P(ReportForms, TheMenuIsUsedFromTheKeyboard) {
    operatorWith({"Laporan7", "Laporan8", "Laporan13", "Laporan16"});
    EeLaporan* m = menu();
    ASSERT_TRUE(m);
    // The keyboard starts on the first entry that opens; Tab goes down the sales panel, then on to
    // the next panel of the grid (payables, then receivables), passing the greyed entries.
    ReportLink* all = m->entry(7);
    EXPECT_EQ(m->focusWidget(), all);
    EXPECT_EQ(all->colour(), QColor(255, 0, 0));
    QStringList reached;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(m->focusWidget(), Qt::Key_Tab);
        reached << m->focusWidget()->objectName();
    }
    EXPECT_EQ(reached, (QStringList{"A8", "A13", "A16"}));
    EXPECT_EQ(m->entry(16)->colour(), QColor(255, 0, 0));
    EXPECT_EQ(all->colour(), QColor(0, 0, 255));
    // Enter opens the entry with the focus.
    m->entry(8)->setFocus();
    QTest::keyClick(m->entry(8), Qt::Key_Return);
    settle();
    auto* jual = forms.loaded("EeLaporanJual");
    ASSERT_TRUE(jual);
    EXPECT_EQ(jual->findChild<QComboBox*>("TxtTunaiKredit")->currentText(), "TUNAI");
    // Back in the menu, the keyboard is on the entry that was opened, so Enter opens it again.
    ASSERT_EQ(menu(), m);
    ASSERT_TRUE(m->focusWidget());
    EXPECT_EQ(m->focusWidget()->objectName(), "A8");
}

TEST_P(ReportForms, TheReceivablesTheCashReportAndTheMenuStandAsDrawn) {
    operatorWith(every(1, 48));
    // The receivables list: both payment buttons in the bottom row, not over the start date.
    auto* receivables = dynamic_cast<DdPiutang*>(forms.focus("DdPiutang"));
    ASSERT_TRUE(receivables);
    settle();
    int H = receivables->height() * kTwipsPerPixel;
    EXPECT_EQ(receivables->CmdBayar->geometry(), twipsRect(240, H - 1000, 1095, 375));
    EXPECT_EQ(receivables->CmdDaftarBayar->geometry(), twipsRect(1440, H - 1000, 1815, 375));

    // The cash report: the three print buttons on one place of the bottom row; the minus sign and
    // the red rule after and under the money-out total.
    EeLaporanKas* cash = openCashReport("SEMUA");
    ASSERT_TRUE(cash);
    settle();
    H = cash->height() * kTwipsPerPixel;
    for (QPushButton* b : {cash->CmdCetak, cash->CmdCetakPemasukan, cash->CmdCetakPengeluaran})
        EXPECT_EQ(b->geometry(), twipsRect(2760, H - 1000, 1815, 375)) << b->objectName().toStdString();
    EXPECT_TRUE(cash->CmdCetak->isVisible());
    ASSERT_TRUE(cash->Label10 && cash->Line1);
    EXPECT_EQ(cash->Label10->text(), "-");
    EXPECT_TRUE(cash->Label10->font().bold());
    EXPECT_EQ(cash->Label10->geometry(), twipsRect(13875, 600, 120, 360));
    EXPECT_GE(cash->Label10->x(), cash->TxtPengeluaran->x());
    EXPECT_EQ(cash->Line1->geometry().topLeft(), twipsRect(9480, 840, 4200, 0).topLeft());
    EXPECT_EQ(cash->Line1->width(), twips(4200));
    EXPECT_EQ(cash->Line1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(cash->Label10->isVisible() && cash->Line1->isVisible());

    // Every panel of the report menu shows its caption whole.
    EeLaporan* m = menu();
    ASSERT_TRUE(m);
    for (const reports::ReportPanel& p : reports::reportPanels()) {
        SCOPED_TRACE(p.title.toStdString());
        auto* frame = m->findChild<QFrame*>(p.frame);
        auto* title = m->findChild<QLabel*>(p.titleLabel);
        ASSERT_TRUE(frame && title && title->parentWidget() == frame);
        EXPECT_EQ(title->text(), p.title);
        EXPECT_GE(title->width(), title->sizeHint().width());
        EXPECT_LE(title->geometry().right(), frame->width() - 1);
    }
}

// The clerk leaves a report, goes to the sales hub from the ribbon and sells on cashier screen A:
// when the screen closes, the hub the clerk came from is in front with the keyboard on it, not the
// report menu, so the next Enter is the hub's.
TEST_P(ReportForms, AfterAReportAndACashierScreenTheSalesHubComesBack) {
    SettingsStore::setRoot(settingsDir.path());
    registerCashierFormsA();
    operatorWith({"Laporan7", "PenjualanA", "Penjualan"});
    EeLaporan* m = menu();
    ASSERT_TRUE(m);
    QTest::keyClick(m->entry(7), Qt::Key_Return);
    settle();
    QWidget* report = forms.loaded("EeLaporanJual");
    ASSERT_TRUE(report);
    report->findChild<QPushButton*>("CmdKeluar")->click();
    settle();

    auto* hub = dynamic_cast<CcJual0*>(forms.focus("CcJual0"));  // the ribbon's "Penjualan"
    ASSERT_TRUE(hub);
    settle();
    hub->CmdTransaksi->setFocus();
    QTest::keyClick(hub->CmdTransaksi, Qt::Key_Return);
    settle();
    QPointer<CcJual> screen = forms.get<CcJual>("CcJual");
    ASSERT_TRUE(screen && screen->isVisible());
    EXPECT_FALSE(main->isVisible());
    QTest::keyClick(screen->focusWidget() ? screen->focusWidget() : screen.data(), Qt::Key_Escape);
    QTest::qWait(300);
    settle();
    EXPECT_TRUE(!screen || !screen->isVisible());
    ASSERT_TRUE(main->isVisible());
    EXPECT_EQ(forms.mdiArea()->activeSubWindow(), forms.subWindow("CcJual0"));
    QWidget* keyboard = QApplication::focusWidget();
    EXPECT_EQ(keyboard, hub->CmdTransaksi) << (keyboard ? keyboard->objectName().toStdString() : "none");
}
