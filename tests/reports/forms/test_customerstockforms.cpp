// The sales-per-customer, expiry and stock-per-supplier windows on both engines: what each shows when
// it opens and after its boxes change, what activation does, the layout that follows the window's
// size, and that each print button prints what the window shows.
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "reports/forms/expirysupplierforms.h"
#include "reports/forms/reportforms.h"
#include "reports/forms/salespercustomerforms.h"
#include "reports/salespercustomer.h"
#include "support/pdftext.h"
#include "support/recordedprinter.h"
#include "support/recordedprints.h"
#include "ui/listview.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tk;

namespace {

// Holds the data that the window tests share: four sales of today, two customers, five goods, two
// suppliers and two categories, written anew for each test on each engine. Expected lists and
// totals rest on these rows, so a change to one row shifts figures in several tests.
class CustomerStockForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override {
        registerReportForms();
        registerSalesPerCustomerReportForms();
        registerExpiryAndSupplierReportForms();
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be asked for
        // here before db is used.
        if (HasFatalFailure() || !db)
            return;
        today = QDate::currentDate();
        const QString day = today.toString("yyyy-MM-dd 00:00:00");
        auto sale = [&](const char* faktur, const char* terms, const char* customer, const char* hpp, const char* grand) {
            test::seedRow(*db, "PenjualanGlobal", {{"Faktur", faktur}, {"Tanggal", day}, {"TunaiKredit", terms},
                                                    {"JatuhTempo", day}, {"PelangganKode", customer}, {"HPP", hpp},
                                                    {"Laba", "100"}, {"GrandTotal", grand}, {"Operator", "Kasir"}});
        };
        sale("F1", "TUNAI", "", "10", "1000");
        // Figures are stored as text, and a comma cuts this one off: 2,500 counts as 2. The
        // customer P1 thus has a total HPP of 2 + 20 = 22, and 1,000,000 + 234,567.6 = 1,234,567.6
        // as the grand total before rounding.
        sale("F2", "1 Minggu", "P1", "2,500", "1000000");
        sale("F3", "TUNAI", "P1", "20", "234567.6");
        sale("F4", "Custom", "P2", "30", "500");
        // The spaces around the name are there to be trimmed: the window and the printout show
        // Budi.
        test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "P1"}, {"Nama", " Budi "}, {"Alamat", "Jl. A"}, {"Telpon", "0812"}});
        test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "P2"}, {"Nama", "Sari"}});
        auto good = [&](const char* kode, int daysAgo, const char* kategori, const char* suplier, const char* jumlah) {
            ColumnValues v = {{"Kode", kode}, {"Nama", QString("Barang ") + kode}, {"Kategori", kategori},
                              {"SuplierKode", suplier}, {"Jumlah", jumlah}, {"Satuan", "pcs"}};
            // A negative number of days leaves the Expired column out altogether; it does not mean
            // a date to come.
            if (daysAgo >= 0)
                v.append(qMakePair(QString("Expired"), QVariant(today.addDays(-daysAgo).toString("yyyy-MM-dd 00:00:00"))));
            test::seedRow(*db, "MASTERBARANG", v);
        };
        // The half in 12.5 gives totals ending in .5, which show how the windows round: 17.5
        // becomes 18 and 20.5 becomes 20.
        good("B1", 0, "OBAT", "S1", "12.5");
        good("B2", 1095, "OBAT", "S2", "3");   // the first day of the default period
        good("B3", 1096, "OBAT", "S1", "1");   // a day before it
        good("B4", -1, "SUSU", "S1", "7");     // no expiry date
        good("B5", 10, "SUSU", "", "2");       // an empty supplier code
        test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "S1"}, {"Nama", "Sumber"}, {"Alamat", "Jl. B"}, {"Telpon", "0813"}});
        test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "S2"}, {"Nama", "Dua"}});
        test::seedRow(*db, "Kategori", {{"Kategori", "OBAT"}});
        test::seedRow(*db, "Kategori", {{"Kategori", "SUSU"}});
    }
    template <class Form>
    Form* open(const char* name) {
        auto* f = dynamic_cast<Form*>(forms.focus(name));
        settle();
        return f;
    }
    // Sorted as text, so the tests compare which rows are shown and not their order.
    static QStringList column(ListView* list, int c) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->text(i, c);
        out.sort();
        return out;
    }
    QDate today;
    tk::test::RecordedPrints prints{200};
    // A reference to the pointer in prints, not a copy: it follows every new printout, and setting
    // it to null clears it there too. It is bound when the fixture is built, so prints has to
    // stand before it.
    RecordingSurface*& printed = prints.last;  // the latest printout
};
TK_BOTH_ENGINES(CustomerStockForms);

}  // namespace

TEST_P(CustomerStockForms, SalesPerCustomerOpensOnTodaysSalesWithoutACustomerAndFollowsItsBoxes) {
    auto* w = open<EeLaporanJualPerPelanggan>("EeLaporanJualPerPelanggan");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->TxtTanggal1->date(), today);
    EXPECT_EQ(w->TxtTanggal2->date(), today);
    EXPECT_EQ(w->TxtPelangganKode->currentText(), "");
    EXPECT_EQ(items(w->TxtPelangganKode), (QStringList{"SEMUA", "P1", "P2"}));
    EXPECT_EQ(items(w->TxtTunaiKredit), (QStringList{"SEMUA", "TUNAI", "KREDIT"}));
    EXPECT_EQ(column(w->LV1, 1), QStringList{"F1"});  // today's sales whose customer code is empty
    EXPECT_EQ(w->TxtPelangganKode2->text(), "");
    EXPECT_EQ(w->TxtPelangganNama->text(), "");
    EXPECT_EQ(w->TxtHeader->text(), "LAPORAN PENJUALAN PER-PELANGGAN");

    // The spaces are ignored when the customer is looked up, and typing is enough: no pick is
    // needed to refill the list.
    w->TxtPelangganKode->setEditText(" P1 ");
    settle();
    EXPECT_EQ(column(w->LV1, 1), (QStringList{"F2", "F3"}));
    EXPECT_EQ(QStringList({w->TxtPelangganKode2->text(), w->TxtPelangganNama->text(), w->TxtPelangganAlamat->text(),
                           w->TxtPelangganTelpon->text()}),
              (QStringList{"P1", "Budi", "Jl. A", "0812"}));
    EXPECT_EQ(w->TxtTotalGrandTotal->text(), "1,234,568");
    EXPECT_EQ(w->TxtTotalHPP->text(), "22");  // 2,500 reads 2
    EXPECT_EQ(w->TxtTotalPPN->text(), "0");
    // A pick refills and leaves the focus on the close button.
    w->TxtTunaiKredit->setFocus();
    pick(w->TxtTunaiKredit, "KREDIT");
    settle();
    EXPECT_EQ(column(w->LV1, 1), QStringList{"F2"});
    EXPECT_EQ(w->TxtHeader->text(), "LAPORAN PENJUALAN KREDIT PER-PELANGGAN");
    // The box was given the focus before the pick, so this cannot hold by chance.
    EXPECT_TRUE(w->CmdKeluar->hasFocus());

    // SEMUA is recognised in lower case and with spaces around it, and KREDIT still holds from
    // before: F2 and F4 remain, while F1 and F3 are cash. The label repeats the text as typed.
    w->TxtPelangganKode->setEditText(" semua ");
    settle();
    EXPECT_EQ(column(w->LV1, 1), (QStringList{"F2", "F4"}));
    EXPECT_EQ(w->TxtPelangganKode2->text(), " semua ");
    w->TxtPelangganKode->setEditText("P9");
    settle();
    EXPECT_EQ(w->LV1->count(), 0);
    EXPECT_EQ(w->TxtPelangganKode2->text(), "P9");
    EXPECT_EQ(w->TxtTotalGrandTotal->text(), "");  // an empty list empties the totals
    // A click on a date picker reads the sales again.
    w->TxtPelangganKode->setEditText("P2");
    settle();
    ASSERT_EQ(w->LV1->count(), 1);
    // F5 is written straight to the database, which the window cannot notice; it can only show up
    // once the sales are read again.
    test::seedRow(*db, "PenjualanGlobal", {{"Faktur", "F5"}, {"Tanggal", today.toString("yyyy-MM-dd 00:00:00")},
                                            {"TunaiKredit", "Custom"}, {"PelangganKode", "P2"}});
    // The click has to land on the line edit inside the date picker, near its left edge and so on
    // the text.
    auto* dayText = w->TxtTanggal2->findChild<QLineEdit*>();
    ASSERT_TRUE(dayText);
    QTest::mouseClick(dayText, Qt::LeftButton, {}, QPoint(3, dayText->height() / 2));
    settle();
    // The click must not have changed the day, or the new date would explain the refill.
    ASSERT_EQ(w->TxtTanggal2->date(), today);
    EXPECT_EQ(column(w->LV1, 1), (QStringList{"F4", "F5"}));
    w->TxtPelangganKode->setEditText("P9");
    settle();
    // The period keeps its days across activations; the boxes keep their texts.
    w->TxtTanggal1->setDate(today.addDays(-1));
    // Going to the desktop and back makes the window active anew. The expiry window, by contrast,
    // resets its boxes on the same path.
    forms.focus(kDesktopForm);
    forms.focus("EeLaporanJualPerPelanggan");
    settle();
    EXPECT_EQ(w->TxtTanggal1->date(), today.addDays(-1));
    EXPECT_EQ(w->TxtPelangganKode->currentText(), "P9");
}

TEST_P(CustomerStockForms, SalesPerCustomerPrintsWhatItShowsFromEachButton) {
    auto* w = open<EeLaporanJualPerPelanggan>("EeLaporanJualPerPelanggan");
    ASSERT_TRUE(w);
    // The shop's header is stored only after the window has opened, yet each printout must carry
    // it, trimmed: a header read once at the opening would miss it.
    test::seedRow(*db, "Pengaturan", {{"Jenis", "Header"}, {"Nilai01", " Toko Air "}, {"Nilai02", "Jl. Mawar"}, {"Nilai03", "0811"}});
    pick(w->TxtPelangganKode, "P1");
    settle();
    // The seven buttons print the same header and sales and differ in title and totals. Total-
    // matches the single total line, whose text runs on in hyphens; the full printout begins its
    // totals with Total HPP.
    struct Case {
        QPushButton* button;
        const char* title;
        const char* total;  // the first totals line
    } cases[] = {
        {w->CmdCetakzzz, "LAPORAN PENJUALAN PER-PELANGGAN", "Total HPP"},
        {w->CmdCetakHPP, "LAPORAN PENJUALAN PER-PELANGGAN- TOTAL HPP", "Total-"},
        {w->CmdCetakPPN, "LAPORAN PENJUALAN PER-PELANGGAN- TOTAL PPN", "Total-"},
        {w->CmdCetakLaba, "LAPORAN PENJUALAN PER-PELANGGAN- TOTAL LABA", "Total-"},
        {w->CmdCetakDiskonItem, "LAPORAN PENJUALAN PER-PELANGGAN- TOTAL DISKON ITEM", "Total-"},
        {w->CandyButton1, "LAPORAN PENJUALAN PER-PELANGGAN- TOTAL DISKON FAKTUR", "Total-"},
        {w->CmdCetakBiayaResep, "LAPORAN PENJUALAN PER-PELANGGAN- TOTAL BIAYA RESEP", "Total-"},
    };
    for (const Case& c : cases) {
        // Cleared before each click, or the printout of the button before would pass for this one.
        printed = nullptr;
        c.button->click();
        ASSERT_TRUE(printed) << c.title;
        const QStringList lines = printed->lines(0);
        EXPECT_EQ(lines.mid(3, 5), (QStringList{test::at({{5, "Toko Air"}}), test::at({{5, "Jl. Mawar"}}),
                                                test::at({{5, "0811"}}), "", test::at({{5, c.title}})}))
            << c.title;
        EXPECT_TRUE(lines.contains(test::at({{5, "Nama Pelanggan"}, {24, ":"}, {26, "Budi"}}))) << c.title;
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains(" F2 ") || l.contains(" F3 "); }),
                  2) << c.title;
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(QString(4, ' ') + c.total); }),
                  1) << c.title;
    }
    // The full printout's grand total is the label's.
    w->CmdCetakzzz->click();
    // The text has 16 characters and the hyphens 69, so from column 5 they fill up to column 89
    // and the value starts at 90.
    EXPECT_TRUE(printed->lines(0).contains(test::at({{5, "Total GrandTotal" + QString(69, '-')}, {90, "1,234,568"}})));
}

TEST_P(CustomerStockForms, ExpiryListsThreeYearsAndEveryActivationResetsItsBoxes) {
    auto* menu = dynamic_cast<EeLaporan*>(forms.focus("EeLaporan"));
    ASSERT_TRUE(menu);
    settle();
    // This window is opened by a click on the report menu's link instead of by name, so the link
    // is tested with it.
    ReportLink* link = menu->entry(29);
    ASSERT_TRUE(link && link->isEnabled());
    QTest::mouseClick(link, Qt::LeftButton);
    settle();
    auto* w = dynamic_cast<EeLaporanBarangExpired*>(forms.loaded("EeLaporanBarangExpired"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->TxtTanggal1->date(), today.addDays(-1095));
    EXPECT_EQ(w->TxtTanggal2->date(), today);
    // The month's name depends on the locale, so the expected text is built with the default
    // QLocale too.
    EXPECT_EQ(w->TxtTgl2->text(), QLocale().toString(today, "dd MMMM yyyy"));
    // B3 expired one day before the period and B4 has no date, so both stay out; the empty
    // supplier code of B5 does not keep it out.
    EXPECT_EQ(column(w->LV1, 1), (QStringList{"B1", "B2", "B5"}));
    EXPECT_EQ(w->TxtTotalGrandTotal->text(), "18");  // 12.5 + 3 + 2 = 17.5, half to even
    EXPECT_EQ(items(w->TxtSuplierKode), (QStringList{"SEMUA", "S1", "S2"}));
    EXPECT_EQ(items(w->TxtKategori), (QStringList{"SEMUA", "OBAT", "SUSU"}));

    pick(w->TxtSuplierKode, "S1");
    settle();
    EXPECT_EQ(column(w->LV1, 1), QStringList{"B1"});
    // Supplier S1 still holds: its one good in SUSU is B4, which has no date. The total of the
    // empty list is 0 here, where the other two windows leave it blank.
    w->TxtKategori->setEditText("SUSU");
    settle();
    EXPECT_EQ(w->LV1->count(), 0);
    EXPECT_EQ(w->TxtTotalGrandTotal->text(), "0");
    w->TxtTanggal1->setDate(today.addDays(-1096));
    forms.focus(kDesktopForm);
    forms.focus("EeLaporanBarangExpired");
    settle();
    // The activation put both boxes back to SEMUA but kept the changed period, which now reaches
    // B3.
    EXPECT_EQ(w->TxtSuplierKode->currentText(), "SEMUA");
    EXPECT_EQ(w->TxtKategori->currentText(), "SEMUA");
    EXPECT_EQ(items(w->TxtKategori), (QStringList{"SEMUA", "OBAT", "SUSU"}));  // refilled, not piled up
    EXPECT_EQ(w->TxtTanggal1->date(), today.addDays(-1096));
    EXPECT_EQ(column(w->LV1, 1), (QStringList{"B1", "B2", "B3", "B5"}));

    w->CmdCetak->click();
    ASSERT_TRUE(printed);
    const QStringList lines = printed->lines(0);
    // 12.5 + 3 + 1 + 2 = 18.5 goes to the even 18; rounding halves up would print 19.
    EXPECT_TRUE(lines.contains(test::at({{5, "S/D TANGGAL"}, {30, w->TxtTgl2->text()}, {100, "Total Jumlah"}, {120, "18"}})))
        << lines.join('\n').toStdString();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("Barang B"); }), 4);

    // "Keluar" closes it; the next opening is back at the default period.
    w->CmdKeluar->click();
    settle();
    EXPECT_FALSE(forms.isLoaded("EeLaporanBarangExpired"));
    auto* again = open<EeLaporanBarangExpired>("EeLaporanBarangExpired");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->TxtTanggal1->date(), today.addDays(-1095));
}

TEST_P(CustomerStockForms, StockPerSupplierOpensEmptyAndShowsTheChosenSupplier) {
    auto* w = open<EeLaporanStokPerSuplier>("EeLaporanStokPerSuplier");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->TxtSuplierKode->currentText(), "");
    EXPECT_EQ(items(w->TxtSuplierKode), (QStringList{"SEMUA", "S1", "S2"}));
    EXPECT_EQ(column(w->LV1, 1), QStringList{"B5"});  // the goods stored with an empty supplier code
    EXPECT_EQ(w->TxtSuplierKode2->text(), "");
    EXPECT_EQ(w->TxtTotalStok->text(), "2");

    w->TxtSuplierKode->setEditText(" S1 ");
    settle();
    EXPECT_EQ(column(w->LV1, 1), (QStringList{"B1", "B3", "B4"}));
    EXPECT_EQ(QStringList({w->TxtSuplierKode2->text(), w->TxtSuplierNama->text(), w->TxtSuplierAlamat->text(),
                           w->TxtSuplierTelpon->text()}),
              (QStringList{"S1", "Sumber", "Jl. B", "0813"}));
    EXPECT_EQ(w->TxtTotalStok->text(), "20");  // 12.5 + 1 + 7 = 20.5, half to even
    // S begins both S1 and S2 and still finds nothing: a code has to match as a whole.
    w->TxtSuplierKode->setEditText("S");
    settle();
    EXPECT_EQ(w->LV1->count(), 0);
    EXPECT_EQ(w->TxtTotalStok->text(), "");
    EXPECT_EQ(w->TxtSuplierKode2->text(), "S");
    w->TxtSuplierKode->setFocus();
    pick(w->TxtSuplierKode, "SEMUA");
    settle();
    EXPECT_EQ(w->LV1->count(), 5);
    EXPECT_TRUE(w->CmdKeluar->hasFocus());
    EXPECT_EQ(w->TxtSuplierKode2->text(), "SEMUA");

    OperatorAktif = "ADM";
    w->CmdCetak->click();
    ASSERT_TRUE(printed);
    const QStringList lines = printed->lines(0);
    EXPECT_TRUE(lines.contains(test::at({{5, "Kode Suplier"}, {24, ":"}, {26, "SEMUA"}})));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("Barang B"); }), 5);
    // The time of printing stands between these two ends and changes from run to run, so only the
    // ends are compared.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const QString& l) { return l.startsWith("    Cetak: ") && l.endsWith("  Oleh: ADM"); }),
              1);
}

TEST_P(CustomerStockForms, TheLayoutFollowsTheWindowsSize) {
    struct Case {
        const char* form;
        int heightOffset;    // the list is H less this high
        const char* bottom;  // a control of the bottom row, moved to top H - 1000 with its left kept
    } cases[] = {
        {"EeLaporanJualPerPelanggan", 3100, "FrameCetak"},
        {"EeLaporanBarangExpired", 2700, "CmdCetak"},
        {"EeLaporanStokPerSuplier", 3100, "CmdCetak"},
    };
    // A window of 8010 by 12000 twips (whole pixels), then one only 1995 high.
    const int H = 8010, W = 12000, low = 1995;
    for (const Case& c : cases) {
        // FilteredListForm is the shared base of the three windows and gives the list and the
        // close button; the third control differs by window and is found by its object name.
        auto* w = dynamic_cast<FilteredListForm*>(forms.focus(c.form));
        ASSERT_TRUE(w) << c.form;
        settle();
        QWidget* bottom = w->findChild<QWidget*>(c.bottom);
        ASSERT_TRUE(bottom) << c.form;
        const int left = bottom->x();
        w->resize(twips(W), twips(H));
        settle();
        // The offset is taken off in twips and only then turned into pixels: 8010 - 3100 = 4910 is
        // no whole number of pixels at 15 twips each, and converting the parts one by one could be
        // a pixel off.
        EXPECT_EQ(w->LV1->height(), twips(H - c.heightOffset)) << c.form;
        EXPECT_EQ(w->LV1->width(), twips(W - 500)) << c.form;
        EXPECT_EQ(w->CmdKeluar->pos(), QPoint(twips(W - 1600), twips(H - 1000))) << c.form;
        EXPECT_EQ(bottom->pos(), QPoint(left, twips(H - 1000))) << c.form;
        // Too low for the list: it keeps its height while the buttons move.
        w->resize(twips(W), twips(low));
        settle();
        // 1995 - 2700 and 1995 - 3100 are below 0, so the list keeps its last height, while the
        // bottom row goes on to 1995 - 1000 = 995.
        EXPECT_EQ(w->LV1->height(), twips(H - c.heightOffset)) << c.form;
        EXPECT_EQ(bottom->y(), twips(low - 1000)) << c.form;
    }
}

// The expiry printout of 61 rows as a real PDF: two pages that read back as the recording's.
TEST(CustomerStockPdf, TheExpiryPrintoutReadsBackFromARealPdf) {
    reports::ExpirySnapshot s;
    s.header = test::header({"Toko Air", "Jl. Mawar", "0811"});
    s.title = "Laporan Barang Expired";
    s.tgl1 = "19 July 2011";
    s.tgl2 = "18 July 2014";
    s.total = "732";
    for (int i = 1; i <= 61; ++i)
        s.rows << QStringList{QString("K%1").arg(i), "Air Mineral", "MINUMAN", "S1", "Sumber", "18-Jul-2014", "12", "btl"};
    s.operatorName = "ADM";
    // A fixed clock: the snapshot is printed twice, and the time of printing must not make the two
    // differ.
    s.clock = [] { return QDateTime(QDate(2014, 7, 18), QTime(14, 5)); };
    tk::test::RecordedPrinter recorded(200);
    ASSERT_TRUE(reports::printExpiryReport(*recorded.printer, s));
    QTemporaryDir dir;
    const QString path = dir.filePath("expired.pdf");
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Laporan Barang Expired", path);
    ASSERT_TRUE(reports::printExpiryReport(*pdf, s));
    // pdf is still alive in this scope, so printExpiryReport has to have finished the file by
    // itself.
    const QStringList pages = tk::test::pdfPages(path);
    ASSERT_EQ(pages.size(), 2);
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(tk::test::simplifiedLines(tk::test::pdfLines(pages[p])), tk::test::simplifiedLines(recorded.lines(p))) << p;
}

// On paper the seven totals of the full sales-per-customer printout stand beside their texts: the
// hyphens are narrower than the average character that the columns count in.
TEST(CustomerStockPdf, TheFullSalesPerCustomerTotalsStandOnTheirLinesOnPaper) {
    reports::SalesPerCustomerSnapshot s;
    s.title = "LAPORAN PENJUALAN PER-PELANGGAN";
    s.tgl1 = s.tgl2 = "18 July 2014";
    s.tunaiKredit = s.pelangganKode = "SEMUA";
    s.rows << QStringList{"F1", "7/18/2014", "TUNAI", "7/18/2014", "100", "", "20", "", "", "", "120"};
    // The totals stand in the order of the row's amounts above: 100 HPP, 20 Laba and 120 as the
    // grand total, with 0 for the others.
    s.totals = {"100", "0", "20", "0", "0", "0", "120"};
    QTemporaryDir dir;
    const QString path = dir.filePath("perpelanggan.pdf");
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Laporan Penjualan Per-Pelanggan", path);
    ASSERT_TRUE(reports::printSalesPerCustomer(*pdf, s));
    const QStringList pages = tk::test::pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    const QStringList lines = tk::test::pdfLines(pages[0]);
    for (const char* text : {"Total PPN", "Total Laba", "Total Disk Item", "Total Disk Faktur", "Total Biaya Resep",
                             "Total GrandTotal"}) {
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(text); });
        ASSERT_NE(line, lines.end()) << text;
        // If the value were set on another line of the page, this line would end in its hyphens.
        EXPECT_FALSE(line->endsWith('-')) << text << ": " << line->toStdString();  // its value follows on the line
    }
}
