// The period report windows on both engines: the frame (defaults at opening, the dates as text, the
// fill at activation and at every change of a date or box, where a choice leaves the focus, the resize
// rule, the exit and a fresh start), the purchase report as the menu presets it, the purchases per
// supplier opening without a supplier, the price changes with their export, and the printouts of what
// the windows show, once as a real PDF.
#include "io/spreadsheetreader.h"
#include "io/userfiles.h"
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "reports/forms/pricechangeforms.h"
#include "reports/forms/purchasereportforms.h"
#include "reports/forms/reportforms.h"
#include "support/pdfprint.h"
#include "support/recordedprints.h"
#include "support/recordedprinter.h"
#include "ui/listview.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tk;

namespace {

// Seeds a small set of purchases and price changes around today's date and checks the windows by
// which of those rows they list. A test opens a window through the form registry, changes a date
// or box, lets the events settle, then reads the list, totals and title from the widgets. The
// offset, terms, supplier and operator of a seeded row decide which filters keep it, so adding or
// altering a row shifts the expected lists and totals of several tests. Printouts land in a
// recorder owned by the fixture, which lives from SetUp to TearDown unless a test releases it
// sooner.
class PeriodReportForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override {
        registerReportForms();
        registerPurchaseReportForms();
        registerPriceChangeReportForms();
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be checked again here; without a database the seeding below would dereference null.
        if (HasFatalFailure() || !db)
            return;
        printouts = std::make_unique<tk::test::RecordedPrints>();
        // Offsets are days from today. B1 to B3 fall on today, B4 three days back, and B5 lies
        // outside even the 30-day default, so it should never be listed.
        purchase("B1", 0, "TUNAI", "S1", "Sumber Jaya", "1000", "Kasir");
        purchase("B2", 0, "1 Minggu", "S1", "Sumber Jaya", "2500", "Ops");
        purchase("B3", 0, "TUNAI", "", "", "300", "Ops");  // saved without a supplier
        purchase("B4", -3, "TUNAI", "", "", "40", "Kasir");
        purchase("B5", -40, "TUNAI", "", "", "5", "Kasir");  // before the 30 days
        test::seedRow(*db, "MASTERUSER", {{"Nama", "Kasir"}});
        test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "S1"}, {"Nama", "Sumber Jaya"}, {"Alamat", "Jl. A"}, {"Telpon", "0812"}});
        // S2 has no purchases at first; it shows that the supplier box lists the master table and
        // not just suppliers that occur in purchases.
        test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "S2"}, {"Nama", "Abadi"}});
        change("P2", 0, "NAIK", "100", "120");
        change("P1", -10, "TURUN", "200", "150.5");
        change("P3", -31, "TETAP", "50", "50");  // before the 30 days
    }
    void TearDown() override {
        printouts.reset();
        setDocumentsFolder(QString());
        // The export test installs an opener that refers to one of its local variables. Clearing
        // it here keeps it from reaching a later test, even when an ASSERT ended that test early.
        setFileOpener({});
        MastersFormsTest::TearDown();
    }
    // Gives midnight of the day as text; a negative offset lies in the past. Seeding relative to
    // the current date keeps the rows inside the windows' default periods whenever the tests run.
    static QString day(int offset) { return QDate::currentDate().addDays(offset).toString("yyyy-MM-dd 00:00:00"); }
    // The due date is set equal to the purchase date whatever the terms, so only the terms text
    // tells a cash purchase from a credit one.
    void purchase(const char* faktur, int offset, const char* terms, const char* kode, const char* nama, const char* grand,
                  const char* op) {
        test::seedRow(*db, "PembelianGlobal", {{"Faktur", faktur}, {"Tanggal", day(offset)}, {"TunaiKredit", terms},
                                                {"JatuhTempo", day(offset)}, {"SuplierKode", kode}, {"SuplierNama", nama},
                                                {"GrandTotal", grand}, {"Operator", op}});
    }
    // Item code and name are the same for each change; the printout check relies on this when it
    // counts rows by the word "Sabun".
    void change(const char* faktur, int offset, const char* kind, const char* lama, const char* baru) {
        test::seedRow(*db, "PerubahanHarga", {{"Faktur", faktur}, {"Tanggal", day(offset)}, {"Kode", "K1"}, {"Nama", "Sabun"},
                                               {"NaikTurun", kind}, {"HargaBeliLama", lama}, {"HargaBeliBaru", baru},
                                               {"Operator", "Ops"}});
    }
    template <class W>
    W* open(const char* name) {
        // The cast yields null when the form did not open or is of another class, so callers
        // assert the pointer before using it.
        auto* w = dynamic_cast<W*>(forms.focus(name));
        settle();
        return w;
    }
    // Joins one column's cells in sorted order, so a comparison says which rows are listed but not
    // in what order; an empty list gives "". The sort is by text, which would put "B10" before
    // "B2". Tests that care about order read a cell directly.
    static QString column(const ListView* list, int c) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->text(i, c);
        out.sort();
        return out.join(" ");
    }
    std::unique_ptr<tk::test::RecordedPrints> printouts;
};
TK_BOTH_ENGINES(PeriodReportForms);

}  // namespace

TEST_P(PeriodReportForms, TabGoesFromKeluarToTheTwoPickersAndOnToPrint) {
    // The dates as text lie under the pickers: Tab never rests on them.
    auto* r = open<EeLaporanBeli>("EeLaporanBeli");
    ASSERT_TRUE(r);
    r->CmdKeluar->setFocus();
    QStringList reached;
    for (int i = 0; i < 3; ++i) {
        // The key goes to whichever widget holds the focus at that moment, so the loop follows the
        // real tab chain. If a date text took the focus, its name would appear in the list and
        // push "CmdCetak" out of the three steps.
        QTest::keyClick(r->focusWidget(), Qt::Key_Tab);
        reached << r->focusWidget()->objectName();
    }
    EXPECT_EQ(reached, (QStringList{"TxtTanggal1", "TxtTanggal2", "CmdCetak"}));
}

TEST_P(PeriodReportForms, TheFrameFillsAtActivationAndAtEveryChangeOfItsPeriodAndBoxes) {
    auto* r = open<EeLaporanBeli>("EeLaporanBeli");
    ASSERT_TRUE(r);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(r->TxtTanggal1->date(), today);
    EXPECT_EQ(r->TxtTanggal2->date(), today);
    // The month name depends on the locale, so the expected text is built through the default
    // QLocale instead of being written out.
    EXPECT_EQ(r->TxtTgl1->text(), QLocale().toString(today, "dd MMMM yyyy"));
    // The names come from MASTERUSER: "Ops" appears on purchases but was not seeded as a user, so
    // the box does not offer it.
    EXPECT_EQ(tk::test::MastersFormsTest::items(r->TxtOperator), (QStringList{"SEMUA", "Kasir"}));
    EXPECT_EQ(column(r->LV1, 1), "B1 B2 B3");
    EXPECT_EQ(r->LV1->text(0, 0), "1");
    // 1000 + 2500 + 300 from B1, B2 and B3, shown with a thousands separator.
    EXPECT_EQ(r->TxtTotalGrandTotal->text(), "3,800");
    EXPECT_EQ(r->TxtHeader->text(), "LAPORAN PEMBELIAN");

    // A new start date refills at once, and its text follows.
    r->TxtTanggal1->setDate(today.addDays(-3));
    settle();
    EXPECT_EQ(column(r->LV1, 1), "B1 B2 B3 B4");
    EXPECT_EQ(r->TxtTgl1->text(), QLocale().toString(today.addDays(-3), "dd MMMM yyyy"));
    // A choice from a box refills and hands the focus to Keluar; typed text refills too.
    r->TxtTanggal1->setFocus();
    pick(r->TxtOperator, "Kasir");
    settle();
    EXPECT_EQ(column(r->LV1, 1), "B1 B4");
    EXPECT_TRUE(r->CmdKeluar->hasFocus());
    // The leading blank and lower case are deliberate: the terms still count as credit. The
    // operator is still Kasir, whose purchases are both cash, so nothing is left, and the total of
    // an empty list is blank rather than "0".
    r->TxtTunaiKredit->setEditText(" kredit");
    settle();
    EXPECT_EQ(r->LV1->count(), 0);
    EXPECT_EQ(r->TxtTotalGrandTotal->text(), "");
    EXPECT_EQ(r->TxtHeader->text(), "LAPORAN PEMBELIAN KREDIT");
    // Activation reads again what another window wrote meanwhile.
    r->TxtOperator->setEditText("SEMUA");
    // The terms box still holds " kredit" and the period still starts three days back, so B6, on
    // credit and dated yesterday, has to join B2 while the cash rows stay out.
    purchase("B6", -1, "2 Minggu", "S2", "Abadi", "7", "Ops");
    forms.focus(kDesktopForm);
    forms.focus("EeLaporanBeli");
    settle();
    EXPECT_EQ(column(r->LV1, 1), "B2 B6");

    // The resize rule.
    r->resize(1000, 700);
    settle();
    // The size is read back after the resize instead of assuming 1000 by 700, then turned into
    // twips because the margins below are given in twips; twips() converts each result to pixels
    // for the comparison.
    const int W = r->width() * kTwipsPerPixel, H = r->height() * kTwipsPerPixel;
    EXPECT_EQ(r->LV1->height(), twips(H - 3100));
    EXPECT_EQ(r->LV1->width(), twips(W - 500));
    EXPECT_EQ(r->CmdKeluar->pos(), QPoint(twips(W - 1600), twips(H - 1000)));
    EXPECT_EQ(r->CmdCetak->y(), twips(H - 1000));

    // Keluar gives the desktop the focus and closes the window; it opens again with its defaults.
    r->CmdKeluar->click();
    settle();
    EXPECT_FALSE(forms.isLoaded("EeLaporanBeli"));
    EXPECT_EQ(forms.mdiArea()->activeSubWindow(), forms.subWindow(kDesktopForm));
    // The closed window is no longer loaded, so r must be assigned anew before anything reads
    // through it.
    r = open<EeLaporanBeli>("EeLaporanBeli");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->TxtTanggal1->date(), today);
    EXPECT_EQ(r->TxtOperator->currentText(), "SEMUA");
    EXPECT_EQ(r->TxtTunaiKredit->currentText(), "SEMUA");
}

TEST_P(PeriodReportForms, TheMenuOpensThePurchaseReportsAndThePriceChanges) {
    QStringList rights;
    // Grants a right for each entry number from 1 to 48, so none of the entries clicked below is
    // disabled for lack of one.
    for (int i = 1; i <= 48; ++i)
        rights << QString("Laporan%1").arg(i);
    operatorWith(rights);
    auto* m = open<EeLaporan>("EeLaporan");
    ASSERT_TRUE(m);
    // One row per menu entry: the terms it presets, whether the operator may still change them,
    // and the resulting list and title. Only the entry for all terms leaves the box enabled. B2,
    // with terms "1 Minggu", is the credit purchase.
    struct Case {
        int entry;
        const char* preset;
        bool enabled;
        const char* listed;
        const char* title;
    } cases[] = {{4, "SEMUA", true, "B1 B2 B3", "LAPORAN PEMBELIAN"},
                 {5, "TUNAI", false, "B1 B3", "LAPORAN PEMBELIAN TUNAI"},
                 {6, "KREDIT", false, "B2", "LAPORAN PEMBELIAN KREDIT"}};
    for (const Case& c : cases) {
        // An open window is reloaded: its period and operator box start afresh.
        if (auto* open = dynamic_cast<EeLaporanBeli*>(forms.loaded("EeLaporanBeli"))) {
            open->TxtTanggal1->setDate(QDate::currentDate().addDays(-5));
            open->TxtOperator->setEditText("Kasir");
        }
        forms.focus("EeLaporan");
        settle();
        ASSERT_TRUE(m->entry(c.entry)->isEnabled()) << c.entry;
        QTest::mouseClick(m->entry(c.entry), Qt::LeftButton);
        settle();
        // Looked up again after the click, since the reload may have replaced the window that was
        // open before.
        auto* r = dynamic_cast<EeLaporanBeli*>(forms.loaded("EeLaporanBeli"));
        ASSERT_TRUE(r) << c.entry;
        EXPECT_EQ(forms.mdiArea()->activeSubWindow(), forms.subWindow("EeLaporanBeli")) << c.entry;
        EXPECT_EQ(r->TxtTunaiKredit->currentText(), c.preset) << c.entry;
        EXPECT_EQ(r->TxtTunaiKredit->isEnabled(), c.enabled) << c.entry;
        EXPECT_TRUE(r->TxtOperator->isEnabled()) << c.entry;
        EXPECT_EQ(r->TxtOperator->currentText(), "SEMUA") << c.entry;
        EXPECT_EQ(r->TxtTanggal1->date(), QDate::currentDate()) << c.entry;
        EXPECT_EQ(column(r->LV1, 1), c.listed) << c.entry;
        EXPECT_EQ(r->TxtHeader->text(), c.title) << c.entry;
    }
    // The price changes and the purchases per supplier come forward, filled.
    forms.focus("EeLaporan");
    settle();
    QTest::mouseClick(m->entry(31), Qt::LeftButton);
    settle();
    auto* p = dynamic_cast<EeLaporanPerubahanHarga*>(forms.loaded("EeLaporanPerubahanHarga"));
    ASSERT_TRUE(p);
    // P3 lies 31 days back, one day before the default period begins.
    EXPECT_EQ(column(p->LV1, 1), "P1 P2");
    forms.focus("EeLaporan");
    settle();
    QTest::mouseClick(m->entry(46), Qt::LeftButton);
    settle();
    EXPECT_EQ(forms.mdiArea()->activeSubWindow(), forms.subWindow("EeLaporanBeliPerSuplier"));
}

TEST_P(PeriodReportForms, PurchasesPerSupplierOpenWithoutASupplierAndShowTheChosenOne) {
    auto* r = open<EeLaporanBeliPerSuplier>("EeLaporanBeliPerSuplier");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->TxtTanggal1->date(), QDate::currentDate().addDays(-30));
    EXPECT_EQ(tk::test::MastersFormsTest::items(r->TxtSuplierKode), (QStringList{"SEMUA", "S1", "S2"}));
    // The empty box stands for the purchases saved without a supplier.
    EXPECT_EQ(r->TxtSuplierKode->currentText(), "");
    EXPECT_EQ(column(r->LV1, 1), "B3 B4");
    EXPECT_EQ(r->TxtSuplierNama->text(), "");
    // 300 + 40 from B3 and B4. An empty box is a filter of its own here, unlike "SEMUA", which
    // lets purchases through with or without a supplier.
    EXPECT_EQ(r->TxtTotalGrandTotal->text(), "340");
    EXPECT_EQ(r->TxtHeader->text(), "LAPORAN PEMBELIAN PERSUPLIER");
    pick(r->TxtSuplierKode, "S1");
    settle();
    EXPECT_EQ(column(r->LV1, 1), "B1 B2");
    EXPECT_EQ((QStringList{r->TxtSuplierKode2->text(), r->TxtSuplierNama->text(), r->TxtSuplierAlamat->text(),
                           r->TxtSuplierTelpon->text()}),
              (QStringList{"S1", "Sumber Jaya", "Jl. A", "0812"}));
    r->TxtTunaiKredit->setEditText("TUNAI");
    settle();
    EXPECT_EQ(column(r->LV1, 1), "B1");
    EXPECT_EQ(r->TxtHeader->text(), "LAPORAN PEMBELIAN PERSUPLIER TUNAI");
    // "SEMUA" is recognised despite the blank and lower case, but the code field and the printout
    // repeat the text exactly as typed. The terms are still TUNAI, so B2 stays out.
    r->TxtSuplierKode->setEditText(" semua");
    settle();
    EXPECT_EQ(column(r->LV1, 1), "B1 B3 B4");
    EXPECT_EQ(r->TxtSuplierKode2->text(), " semua");
    EXPECT_EQ(r->TxtSuplierNama->text(), "");

    // The printout carries the supplier block and the whole list's count, on A4.
    r->CmdCetak->click();
    ASSERT_TRUE(printouts->last);
    EXPECT_EQ(printouts->last->a4Requested(), true);
    const QStringList lines = printouts->last->lines(0);
    EXPECT_TRUE(lines.contains(test::at({{5, "Kode Suplier"}, {24, ":"}, {26, " semua"}})));
    // The count and total cover B1, B3 and B4: 1000 + 300 + 40 = 1,340.
    EXPECT_TRUE(lines.contains(test::at({{5, "Total GrandTotal" + QString(39, '-') + "3 record" + QString(39, '-')}, {125, "1,340"}})))
        << lines.join("\n").toStdString();
}

TEST_P(PeriodReportForms, PriceChangesFollowTheirKindAndPeriodAndExportWithoutAHeaderRow) {
    auto* p = open<EeLaporanPerubahanHarga>("EeLaporanPerubahanHarga");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->TxtTanggal1->date(), QDate::currentDate().addDays(-30));
    EXPECT_EQ(tk::test::MastersFormsTest::items(p->TxtNaikTurun), (QStringList{"SEMUA", "TETAP", "NAIK", "TURUN"}));
    EXPECT_EQ(p->LV1->count(), 2);
    EXPECT_EQ(p->LV1->text(0, 1), "P1");  // by invoice number
    EXPECT_EQ(p->LV1->text(0, 7), "150");  // 150.5 rounds to the even neighbour
    EXPECT_EQ(p->TxtHeader->text(), "LAPORAN PERUBAHAN HARGA");
    // A choice refills and leaves the focus in the box.
    p->TxtNaikTurun->setFocus();
    pick(p->TxtNaikTurun, "TURUN");
    settle();
    EXPECT_TRUE(p->TxtNaikTurun->hasFocus());
    EXPECT_EQ(column(p->LV1, 1), "P1");
    EXPECT_EQ(p->TxtHeader->text(), "LAPORAN HARGA TURUN");
    // A new period refills at once, so a printout never shows one period's rows under another's dates.
    p->TxtNaikTurun->setEditText("SEMUA");
    p->TxtTanggal1->setDate(QDate::currentDate().addDays(-5));
    settle();
    EXPECT_EQ(column(p->LV1, 1), "P2");
    p->CmdCetak->click();
    ASSERT_TRUE(printouts->last);
    const QStringList lines = printouts->last->lines(0);
    EXPECT_TRUE(lines.contains(test::at({{5, "MULAI TANGGAL"}, {30, p->TxtTgl1->text()}})));
    // Both changes of the last 30 days are named "Sabun", so a single matching line means that
    // only P2 was printed.
    EXPECT_EQ(lines.filter("Sabun").size(), 1);

    QTemporaryDir documents;
    setDocumentsFolder(documents.path());
    QString opened;
    // Stands in for opening the exported file: it just notes the path and reports success. The
    // path stays empty if the export never gets that far, which the ASSERT below catches before
    // anything is read.
    setFileOpener([&opened](const QString& path) {
        opened = path;
        return true;
    });
    // Widens the period again so that P1 and P2 are both due in the export.
    p->TxtTanggal1->setDate(QDate::currentDate().addDays(-30));
    p->CmdEksportFilter->click();
    settle();
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(script->last().text, "Data perubahan harga telah diekspor ke " + opened);
    const SheetCells cells = readSpreadsheet(opened);
    // Two changes give exactly two rows; a heading row would make three and move P1 off the first.
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0].value(0).toString(), "P1");
    EXPECT_EQ(cells[1].value(0).toString(), "P2");
}

TEST_P(PeriodReportForms, ThePurchaseReportPrintsWhatItShowsAndOnceAsARealPdf) {
    auto* r = open<EeLaporanBeli>("EeLaporanBeli");
    ASSERT_TRUE(r);
    OperatorAktif = "ADM";
    // Typed rather than picked, as the box does not list "Ops". The rows left are B2 and B3, hence
    // 2500 + 300 = 2,800 in the printout.
    r->TxtOperator->setEditText("Ops");
    settle();
    r->CmdCetak->click();
    ASSERT_TRUE(printouts->last);
    EXPECT_EQ(printouts->last->a4Requested(), false);
    const QStringList lines = printouts->last->lines(0);
    EXPECT_TRUE(lines.contains(test::at({{5, "S/D TANGGAL"}, {30, r->TxtTgl2->text()}, {95, "Total GrandTotal"}, {120, "2,800"}})))
        << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains(test::at({{5, "Operator"}, {30, "Ops"}})));
    EXPECT_EQ(lines.filter("Cetak: ").size(), 1);
    EXPECT_TRUE(lines.filter("Cetak: ").first().endsWith("Oleh: ADM"));

    // An empty list prints nothing and says nothing.
    r->TxtOperator->setEditText("nobody");
    settle();
    // Drops the earlier printout and messages, so the checks below can only see what this click
    // produces. Either no surface at all or one that was never begun counts as printing nothing.
    printouts->last = nullptr;
    script->clear();
    r->CmdCetak->click();
    EXPECT_TRUE(!printouts->last || !printouts->last->begun());
    EXPECT_TRUE(script->shown().isEmpty());

    // The same printout as a real PDF reads back as the recording.
    reports::PurchaseReportSnapshot s;
    s.header = test::header({"Toko Air", "Jl. Mawar", "0811"});
    s.title = "LAPORAN PEMBELIAN";
    s.tgl1 = r->TxtTgl1->text();
    s.tgl2 = r->TxtTgl2->text();
    s.operatorFilter = "SEMUA";
    s.rows = {{"B1", "18-07-2014", "TUNAI", "18-07-2014", "S1", "Sumber Jaya", "1000", "Kasir"}};
    s.total = "1,000";
    s.operatorName = "ADM";
    // A fixed clock gives both renderings the same print time; with the real one they could differ
    // by the moment at which each was made.
    s.clock = [] { return QDateTime(QDate(2024, 3, 1), QTime(9, 0)); };
    // Releases the recorder before a real PDF is produced. TearDown resets the pointer again,
    // which does nothing once it is empty.
    printouts.reset();
    tk::test::expectPdfReadsAsRecorded("Laporan Pembelian", [&s](ColumnPrinter& p) { return reports::printPurchaseReport(p, s); });
}

// The supplier box opens empty, and the first Down gives "SEMUA", the entry before every supplier.
TEST_P(PeriodReportForms, DownInThePurchasesPerSuppliersEmptyBoxChoosesSemua) {
    auto* r = open<EeLaporanBeliPerSuplier>("EeLaporanBeliPerSuplier");
    ASSERT_TRUE(r);
    // The box must start empty: from another entry, Down would step to that entry's neighbour and
    // say nothing about the first choice.
    ASSERT_EQ(r->TxtSuplierKode->currentText(), "");
    EXPECT_EQ(tk::test::MastersFormsTest::afterDown(r->TxtSuplierKode), "SEMUA");
}
