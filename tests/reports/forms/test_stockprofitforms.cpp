// The stock in/out, profit and loss, gross profit and chart windows and the price catalogue on both
// engines: opened as the report menu and the shop tab open them, their boxes and refills, their totals,
// the print buttons chosen by the direction, their printouts on the recording back end and one real PDF,
// the chart's clipboard copy and a picture of the chart window.
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "reports/forms/catalogueforms.h"
#include "reports/forms/chartforms.h"
#include "reports/forms/reportforms.h"
#include "reports/forms/stockprofitforms.h"
#include "support/pdfprint.h"
#include "support/recordedprints.h"
#include "support/recordedprinter.h"
#include "ui/listview.h"
#include "ui/twips.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <QTemporaryDir>

using namespace tk;

namespace {

// Drives the report windows the way an operator does and checks what the widgets, the recorded
// printouts and the message script then hold. Each test seeds rows, grants rights with
// operatorWith, opens its window and fetches it back from forms to read its boxes and list. The
// rights come before click, because click asserts that the menu entry is enabled. The database,
// the script of messages and the print recorder are shared by the steps of one test, so a step
// that looks at the latest message or printout first clears the old one where it could be mistaken
// for the new.
class StockProfitForms : public tk::test::MastersFormsTest {
protected:
    // Both registrations are needed: the tests reach the windows by their names through forms, the
    // menu first and then the window behind its entry.
    void registerForms() override {
        registerReportForms();
        registerStockProfitReportForms();
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so without this
        // check the seeding below could run on a null db.
        if (HasFatalFailure() || !db)
            return;
        // Printouts are recorded for as long as this object lives; the gross profit test destroys
        // it early to reach the real printer.
        printouts = std::make_unique<test::RecordedPrints>(300);
        // The zeros are no format letters, so they pass through as written and the result is today
        // at midnight in the form the tables are seeded with.
        today = QDate::currentDate().toString("yyyy-MM-dd 00:00:00");
        test::seedRow(*db, "MASTERUSER", {{"Nama", "Kasir"}});
        // K1 is the only goods row seeded here. Movements stored under K2 therefore belong to no
        // goods row, which the stock test relies on.
        test::seedRow(*db, "MASTERBARANG", {{"Kode", "K1"}, {"Nama", "Air Galon"}, {"Kategori", "Minuman"}});
        // These three values come back as the heading of the profit and loss printout and as the
        // header of the catalogue, which shows the first one in capitals.
        test::seedRow(*db, "Pengaturan", {{"Jenis", "Header"}, {"Nilai01", "Toko Air"}, {"Nilai02", "Jl. Mawar"}, {"Nilai03", "0811"}});
    }
    void TearDown() override {
        // Released before the base tears down, in the reverse order of SetUp. A test may have
        // released it already, and a second reset does nothing.
        printouts.reset();
        MastersFormsTest::TearDown();
    }
    // The latest printout a window sent, or nullptr.
    RecordingSurface* printed() const { return printouts ? printouts->last : nullptr; }
    // Stores one movement dated today. Quantities are passed as text so that fractions such as
    // "1.25" arrive unchanged. The name and the stock before and after are fixed, whatever the
    // code and quantity, so tests should not read a meaning into them.
    void move(const char* faktur, const char* kode, const char* status, const char* op, const char* masuk, const char* keluar) {
        test::seedRow(*db, "KeluarMasuk", {{"Faktur", faktur}, {"Tanggal", today}, {"Kode", kode}, {"Nama", "Air Galon"},
                                          {"StokLama", "5"}, {"Masuk", masuk}, {"Keluar", keluar}, {"StokBaru", "6"},
                                          {"Operator", op}, {"Status", status}, {"Keterangan", "Pembelian"}});
    }
    // Gives null when the name does not lead to an EeLaporan; click turns that into a test
    // failure.
    EeLaporan* menu() {
        auto* m = dynamic_cast<EeLaporan*>(forms.focus("EeLaporan"));
        settle();
        return m;
    }
    // A mouse click on a disabled button does nothing, so the entry is checked first; otherwise a
    // missing right would only show later as a missing window. The assertions leave this method
    // alone and the caller runs on, which is why callers assert the window pointer themselves.
    void click(int entry) {
        EeLaporan* m = menu();
        ASSERT_TRUE(m);
        ASSERT_TRUE(m->entry(entry)->isEnabled()) << entry;
        QTest::mouseClick(m->entry(entry), Qt::LeftButton);
        settle();
    }
    QString today;
    std::unique_ptr<test::RecordedPrints> printouts;
};
TK_BOTH_ENGINES(StockProfitForms);

}  // namespace

// The window is not closed between the menu entries, so each click has to set the direction,
// title, rows, totals and print button anew. Afterwards the boxes are changed one by one and the
// list is counted after each change.
TEST_P(StockProfitForms, StockInOutFromTheMenuByDirectionOperatorAndGoods) {
    operatorWith({"Laporan19", "Laporan20", "Laporan21"});
    move("B1", "K1", "Masuk", "Kasir", "1.25", "0");
    move("B2", "K2", "Masuk", "Ops", "2", "0");
    move("J1", "K1", "Keluar", "Kasir", "0", "1234");
    struct Case {
        int entry;
        const char* direction;
        bool enabled;
        const char* title;
        int rows;
        // Totals are expected as the window shows them, without decimals and with thousands
        // separated: 1.25 + 2 = 3.25 is shown as "3", and 1234 as "1,234".
        const char* masuk;
        const char* keluar;
        const char* button;
    } cases[] = {
        {19, "SEMUA", true, "LAPORAN BARANG KELUAR-MASUK", 3, "3", "1,234", "CmdCetak"},
        {20, "MASUK", false, "LAPORAN BARANG MASUK", 2, "3", "0", "CmdCetakMasuk"},
        {21, "KELUAR", false, "LAPORAN BARANG KELUAR", 1, "0", "1,234", "CmdCetakKeluar"},
    };
    for (const Case& c : cases) {
        click(c.entry);
        auto* w = dynamic_cast<EeLaporanKeluarMasuk*>(forms.loaded("EeLaporanKeluarMasuk"));
        ASSERT_TRUE(w) << c.entry;
        EXPECT_EQ(w->TxtKeluarMasuk->currentText(), c.direction);
        EXPECT_EQ(w->TxtKeluarMasuk->isEnabled(), c.enabled);
        EXPECT_EQ(w->TxtHeader->text(), c.title);
        EXPECT_EQ(w->LV1->count(), c.rows) << c.entry;
        EXPECT_EQ(w->TxtMasuk->text(), c.masuk) << c.entry;
        EXPECT_EQ(w->TxtKeluar->text(), c.keluar) << c.entry;
        // Exactly one of the three buttons may show. isVisibleTo asks whether the button would be
        // visible if the window were, so the result does not depend on what is on the screen.
        for (QPushButton* b : {w->CmdCetak, w->CmdCetakMasuk, w->CmdCetakKeluar})
            EXPECT_EQ(b->isVisibleTo(w), b->objectName() == c.button) << c.entry << " " << b->objectName().toStdString();
    }
    // The boxes list the operators and goods; a pick refills and hands the focus to Keluar.
    click(19);
    auto* w = dynamic_cast<EeLaporanKeluarMasuk*>(forms.loaded("EeLaporanKeluarMasuk"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(items(w->TxtOperator).contains("Kasir"));
    // The goods box is filled from the goods table and not from the movements: K2 has a movement
    // but is not offered.
    EXPECT_EQ(items(w->TxtBarangKode), (QStringList{"SEMUA", "K1"}));
    EXPECT_EQ(w->TxtBarangNama->text(), "");  // "SEMUA": no goods
    pick(w->TxtBarangKode, "K1");
    settle();
    // K1 has two of the three movements, B1 in and J1 out; B2 is stored under K2.
    EXPECT_EQ(w->LV1->count(), 2);
    EXPECT_EQ(w->TxtBarangNama->text(), "Air Galon");
    EXPECT_EQ(w->TxtBarangKategori->text(), "Minuman");
    EXPECT_TRUE(w->CmdKeluar->hasFocus());
    // The blanks around the name must not count: both K1 movements are Kasir's, so the two rows
    // stay.
    w->TxtOperator->setEditText(" Kasir ");
    EXPECT_EQ(w->LV1->count(), 2);
    w->TxtKeluarMasuk->setEditText("MAS");  // typed in part: nothing, no title, the button shown before stays
    EXPECT_EQ(w->LV1->count(), 0);
    EXPECT_EQ(w->TxtMasuk->text(), "");
    EXPECT_EQ(w->TxtHeader->text(), "");
    EXPECT_TRUE(w->CmdCetak->isVisibleTo(w));
    w->TxtBarangKode->setEditText("K2");  // moved, though no goods has the code
    w->TxtOperator->setEditText("SEMUA");
    // The direction is accepted in lower case. With K2 and all operators that leaves B2 alone, and
    // the goods name stays empty since no goods row has the code.
    w->TxtKeluarMasuk->setEditText("semua");
    EXPECT_EQ(w->LV1->count(), 1);
    EXPECT_EQ(w->TxtBarangNama->text(), "");
    // The period: yesterday only lists nothing.
    w->TxtTanggal2->setDate(QDate::currentDate().addDays(-1));
    EXPECT_EQ(w->LV1->count(), 0);
}

// The 61 rows are one more than a page takes, so the heading and the totals can be checked on both
// pages.
TEST_P(StockProfitForms, StockInOutPrintsWhatItShowsInTheLayoutOfItsButton) {
    for (int i = 1; i <= 61; ++i)
        move(qPrintable(QString("B%1").arg(i, 2, 10, QChar('0'))), "K1", "Masuk", "Kasir", "1", "0");
    operatorWith({"Laporan20"});
    click(20);
    auto* w = dynamic_cast<EeLaporanKeluarMasuk*>(forms.loaded("EeLaporanKeluarMasuk"));
    ASSERT_TRUE(w);
    pick(w->TxtBarangKode, "K1");
    settle();
    ASSERT_EQ(w->LV1->count(), 61);
    w->CmdCetakMasuk->click();
    ASSERT_TRUE(printed());
    ASSERT_EQ(printed()->pageCount(), 2);
    EXPECT_TRUE(printed()->a4Requested());
    for (int p = 0; p < 2; ++p) {
        const QStringList lines = printed()->lines(p);
        EXPECT_TRUE(lines.contains(test::at({{5, "LAPORAN BARANG MASUK"}}))) << p;
        EXPECT_TRUE(lines.contains(test::at({{5, "Nama Barang"}, {24, ":"}, {26, "Air Galon"}}))) << p;
        EXPECT_TRUE(lines.contains(test::at({{5, "Periode"}, {24, ":"}, {26, w->TxtTgl1->text() + " - " + w->TxtTgl2->text()}}))) << p;
        // The total covers the whole list and is repeated on each page: 61 movements of 1 give 61
        // on the first page too, although it holds 60 rows.
        EXPECT_TRUE(lines.contains(test::at({{5, "Total Masuk" + QString(35, '-') + "61 record" + QString(34, '-')}, {105, "61"}}))) << p;
        EXPECT_EQ(lines.filter("Cetak: ").size(), 1) << p;
        // The listed movements are Kasir's, so the name Ops cannot come from the rows; it is the
        // operator at work.
        EXPECT_TRUE(lines.filter("Cetak: ").value(0).endsWith("  Oleh: Ops")) << p;
    }
    EXPECT_EQ(printed()->lines(1).filter("Pembelian").size(), 1);  // the 61st row alone on the second page

    // No movement in the period: nothing is printed.
    printouts->last = nullptr;
    // The start moves first, so for a moment it lies after the end; the list is not looked at
    // until both dates are set.
    w->TxtTanggal1->setDate(QDate::currentDate().addDays(1));
    w->TxtTanggal2->setDate(QDate::currentDate().addDays(1));
    w->CmdCetakMasuk->click();
    // The latest printout was set to null above, so a surface here proves that the button did
    // start a new one, and its page count of 0 that nothing was put on it.
    ASSERT_TRUE(printed());
    EXPECT_EQ(printed()->pageCount(), 0);
}

TEST_P(StockProfitForms, ProfitAndLossFillsItselfAndPrintsOnePage) {
    // J0 lies exactly on the first day of the period the window opens with, so its amounts count
    // only if the start date is included.
    const QString earlier = QDate::currentDate().addDays(-30).toString("yyyy-MM-dd 00:00:00");
    test::seedRow(*db, "PenjualanGlobal", {{"Faktur", "J1"}, {"Tanggal", today}, {"GrandTotal", "100000"}, {"HPP", "60000"}});
    test::seedRow(*db, "PenjualanGlobal", {{"Faktur", "J0"}, {"Tanggal", earlier}, {"GrandTotal", "2.5"}, {"HPP", "1.5"}});
    test::seedRow(*db, "Biaya", {{"Faktur", "C1"}, {"Tanggal", today}, {"Pengeluaran", "10000"}});
    test::seedRow(*db, "Kas", {{"Faktur", "K1"}, {"Tanggal", today}, {"Kategori", "Bayar Piutang"},
                               {"PemasukanPengeluaran", "Pemasukan"}, {"Pemasukan", "5000"}});
    operatorWith({"Laporan28"});
    click(28);
    auto* w = dynamic_cast<EeLaporanLabaRugi*>(forms.loaded("EeLaporanLabaRugi"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->TxtTanggal1->date(), QDate::currentDate().addDays(-30));
    ASSERT_EQ(w->LV1->count(), 13);
    QStringList amounts;
    for (int i = 0; i < 13; ++i)
        amounts << w->LV1->text(i, 5);
    // Amounts are rounded only for display, halves to even. Sales are 100000 + 2.5 = 100002.5,
    // shown as 100002; cost is 60000 + 1.5 = 60001.5, shown as 60002. The gross profit is taken
    // from the unrounded amounts, 100002.5 - 60001.5 = 40001, where the rounded ones would give
    // 40000. Less 10000 of expenses that is 30001, and with the 5000 received 35001.
    EXPECT_EQ(amounts, (QStringList{"", "100002", "60002", "----------- (-)", "40001", "", "10000", "----------- (-)", "30001", "",
                                    "5000", "----------- (+)", "35001"}));
    EXPECT_EQ(w->LV1->text(1, 1), "  Pendapatan dari penjualan");
    EXPECT_EQ(w->LV1->text(1, 2), "Rp");
    // A later start leaves the earlier sale out.
    w->TxtTanggal1->setDate(QDate::currentDate());
    EXPECT_EQ(w->LV1->text(1, 5), "100000");
    // Brought forward by the menu, it keeps its period and fills again.
    test::seedRow(*db, "Biaya", {{"Faktur", "C2"}, {"Tanggal", today}, {"Pengeluaran", "500"}});
    // The new expense went straight into the table, so only a fresh fill can show it: 10000 + 500
    // = 10500.
    click(28);
    EXPECT_EQ(forms.loaded("EeLaporanLabaRugi"), w);
    EXPECT_EQ(w->TxtTanggal1->date(), QDate::currentDate());
    EXPECT_EQ(w->LV1->text(6, 5), "10500");

    w->CmdCetak->click();
    ASSERT_TRUE(printed());
    ASSERT_EQ(printed()->pageCount(), 1);
    // Unlike the stock and gross profit printouts, this one does not ask for A4.
    EXPECT_FALSE(printed()->a4Requested());
    const QStringList lines = printed()->lines(0);
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"", test::at({{5, "Toko Air"}}), test::at({{5, "Jl. Mawar"}}), test::at({{5, "0811"}}),
                                            test::at({{5, "LAPORAN LABA RUGI"}}), ""}));
    EXPECT_TRUE(lines.contains(test::at({{5, "  Pengeluaran Biaya"}, {80, "Rp"}, {90, "10500"}})));
    EXPECT_TRUE(lines.last().startsWith(test::at({{5, "Cetak: "}})));
    EXPECT_TRUE(lines.last().endsWith("  Oleh: Ops"));

    // A table that cannot be read: the error is shown and the statement stands with its amounts 0.
    db->exec("DROP TABLE \"Biaya\"");
    script->clear();
    // The window reads its tables again when a date changes, so this is what runs into the dropped
    // table. The script was cleared before, so the error found next belongs to this refill.
    w->TxtTanggal2->setDate(QDate::currentDate().addDays(1));
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    ASSERT_EQ(w->LV1->count(), 13);
    // The sales table can still be read, yet its line falls to 0 as well: a failed fill does not
    // leave a statement of partly real amounts.
    EXPECT_EQ(w->LV1->text(1, 5), "0");
    EXPECT_EQ(w->LV1->text(12, 1), "  Laba Bersih (*Mengabaikan unsur pajak)");
}

// The first half checks the window and its recorded printout; the second prints a small snapshot
// built by hand, with fixed dates and rows, through the real PDF printer.
TEST_P(StockProfitForms, GrossProfitListsTheSalesWithTotalsAndPrintsAsARealPdf) {
    for (int i = 1; i <= 61; ++i)
        test::seedRow(*db, "PenjualanGlobal", {{"Faktur", QString("J%1").arg(i, 3, 10, QChar('0'))}, {"Tanggal", today},
                                               {"HPP", "1000.5"}, {"Laba", i == 61 ? "-0.25" : "0.25"}});
    operatorWith({"Laporan45"});
    click(45);
    auto* w = dynamic_cast<EeLaporanLabaKotor*>(forms.loaded("EeLaporanLabaKotor"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->TxtHeader->text(), "LAPORAN RUGI LABA KOTOR");
    ASSERT_EQ(w->LV1->count(), 61);
    EXPECT_EQ(w->LV1->text(0, 1), "J001");
    EXPECT_EQ(w->LV1->text(0, 3), "1000.5");
    EXPECT_EQ(w->LV1->text(0, 4), "0.25");
    EXPECT_EQ(w->TxtTotalHPP->text(), "61030");  // 61030.5, half to even
    EXPECT_EQ(w->TxtTotalLaba->text(), "15");    // 60 × 0.25 - 0.25 = 14.75
    w->CmdCetak->click();
    ASSERT_TRUE(printed());
    ASSERT_EQ(printed()->pageCount(), 2);
    EXPECT_TRUE(printed()->a4Requested());
    // The printout separates thousands, "61,030", where the window's box shows the same total as
    // "61030".
    EXPECT_TRUE(printed()->lines(1).contains(test::at({{5, "Total HPP---------------61 record---------------"}, {60, "61,030"}})));
    EXPECT_EQ(printed()->lines(1).last(), test::at({{5, "Halaman--2"}}));
    w->TxtTanggal1->setDate(QDate::currentDate().addDays(1));
    EXPECT_EQ(w->TxtTotalHPP->text(), "0");

    // The same printout as a real PDF reads back as the recording.
    reports::GrossProfitSnapshot s;
    s.header = HeaderLines::read(*db);
    s.title = "LAPORAN RUGI LABA KOTOR";
    s.tgl1 = "01 July 2014";
    s.tgl2 = "31 July 2014";
    // The totals below are handed over as finished text and agree with these rows: 1000.5 + 1000 =
    // 2000.5 gives "2000", and 0.25 - 5 = -4.75 gives "-5".
    s.rows = {{"J001", "01-07-2014", "1000.5", "0.25", ""}, {"J002", "02-07-2014", "1000", "-5", ""}};
    s.totalHpp = "2000";
    s.totalLaba = "-5";
    // From here on printed() returns null.
    printouts.reset();  // the real PDF printer
    tk::test::expectPdfReadsAsRecorded("Laporan Rugi Laba Kotor", [&s](ColumnPrinter& p) { return reports::printGrossProfit(p, s); });
}

// Sales are put on every third day of the current month, so that gaps and bars alternate and a
// shift by one day would show.
TEST_P(StockProfitForms, TheChartDrawsTheMonthOfItsKindAndCopiesItsPicture) {
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    // The chart has 31 values in any month, with day d at index d - 1; days a shorter month lacks
    // stay 0.
    QVector<double> laba(31, 0);
    for (int d = 1; d <= first.daysInMonth(); d += 3) {
        const QString day = first.addDays(d - 1).toString("yyyy-MM-dd 00:00:00");
        test::seedRow(*db, "PenjualanGlobal", {{"Faktur", QString("J%1").arg(d)}, {"Tanggal", day}, {"GrandTotal", "250000"},
                                               {"Laba", QString::number(d * 1500)}});
        // Profit is drawn in thousands: day 4 is stored as 4 × 1500 = 6000 and expected as 6 at
        // index 3.
        laba[d - 1] = d * 1.5;
    }
    operatorWith({"Laporan23"});
    click(23);
    auto* w = dynamic_cast<EeLaporanGrafik*>(forms.loaded("EeLaporanGrafik"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->TxtJenis->currentText(), "LABA PENJUALAN");
    // The month box uses English names whatever the locale of the machine, so the test asks for
    // them explicitly.
    EXPECT_EQ(w->TxtBulan->currentText(), QLocale(QLocale::English).monthName(first.month()));
    EXPECT_EQ(w->TxtTahun->currentText(), QString::number(first.year()));
    EXPECT_EQ(w->TxtHeader->text(), "GRAFIK LABA PENJUALAN");
    EXPECT_EQ(w->chart()->title(),
              "GRAFIK LABA PENJUALAN " + w->TxtBulan->currentText() + " " + w->TxtTahun->currentText() + " (dalam ribuan)");
    EXPECT_EQ(w->values(), laba);
    auto* series = qobject_cast<QBarSeries*>(w->chart()->series().value(0));
    ASSERT_TRUE(series);
    ASSERT_EQ(series->barSets().size(), 1);
    QBarSet* set = series->barSets()[0];
    ASSERT_EQ(set->count(), 31);
    EXPECT_EQ(set->at(3), laba[3]);
    EXPECT_EQ(set->color(), QColor(0, 250, 0));

    // Every change of a box redraws: the count, another month.
    pick(w->TxtJenis, "JUMLAH TANSAKSI PENJUALAN");
    // A count is not divided by a thousand: day 1 has one sale and gives 1.
    EXPECT_EQ(w->values()[0], 1);
    // For the same reason the title loses its "(dalam ribuan)" and ends with the blank after the
    // year.
    EXPECT_TRUE(w->chart()->title().endsWith(w->TxtTahun->currentText() + " "));
    // The year box stays as it is. In December this picks January of the same year, which is empty
    // too, because rows exist only for the current month.
    w->TxtBulan->setEditText(QLocale(QLocale::English).monthName(first.addMonths(1).month()));
    EXPECT_EQ(w->values(), QVector<double>(31, 0));
    // Not an English month name: the values are 31 zeros.
    w->TxtBulan->setEditText("Maret");
    EXPECT_EQ(w->values(), QVector<double>(31, 0));
    w->TxtBulan->setEditText(QLocale(QLocale::English).monthName(first.month()));
    // The kind is recognised despite the outer blanks and lower case. The 250000 sold on day 1 is
    // again drawn in thousands, as 250.
    w->TxtJenis->setEditText(" omzet penjualan ");
    EXPECT_EQ(w->values()[0], 250);

    // The window's own sizes.
    QResizeEvent resized(QSize(800, 540), w->size());  // 12000 by 8100 twips
    // The event is sent directly, so the layout is computed from the size it carries and not from
    // what the screen allows. At 15 twips to a pixel, 800 by 540 is 12000 by 8100.
    QCoreApplication::sendEvent(w, &resized);
    EXPECT_EQ(w->Grafik1->geometry(), QRect(twips(240), twips(1440), twips(11500), twips(5400)));
    EXPECT_EQ(w->CmdKeluar->pos(), QPoint(twips(10400), twips(7100)));

    // The picture reaches the clipboard, and only then the message says so.
    script->clear();
    w->CmdKopi->click();
    // Whether a picture can be placed on the clipboard depends on the platform, so both outcomes
    // are accepted, but the message has to match the one that occurred.
    if (!QGuiApplication::clipboard()->image().isNull()) {
        EXPECT_EQ(script->last().text,
                  "Grafik berhasil dicopy ke clipboard, silakan di Paste ke software desain grafis (Paint, Pothoshop dll)");
        EXPECT_EQ(script->last().title, "");
    } else {
        EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    }

    // A picture of the window, for the record: the month's profit.
    pick(w->TxtJenis, "LABA PENJUALAN");
    w->subWindow()->showNormal();
    w->subWindow()->resize(1200, 760);
    settle();
    const QString shots = qEnvironmentVariable("TK_SHOTS_DIR");
    // Written only when the variable names a folder, and for one engine, since both runs would use
    // the same file name.
    if (!shots.isEmpty() && GetParam() == Engine::Sqlite) {
        QDir().mkpath(shots);
        EXPECT_TRUE(w->grab().save(QDir(shots).filePath("27-chart.png")));
    }
    w->CmdKeluar->click();
    settle();
    EXPECT_FALSE(forms.isLoaded("EeLaporanGrafik"));
}

// With K1 from SetUp there are two goods rows, and each takes five lines in the list, which is
// where the counts 5 and 10 below come from.
TEST_P(StockProfitForms, TheCatalogueFindsTypedAndScannedCodesAndPrintsTheList) {
    test::seedRow(*db, "MASTERBARANG", {{"Kode", "899100"}, {"Nama", "Tutup Galon"}, {"Deskripsi", "Biru"}, {"Satuan", "PCS"},
                                        {"HargaJual", "12500"}});
    operatorWith({"Katalog"});
    forms.focus("FrmKatalog");  // as the shop tab's key "katalog" opens it
    settle();
    auto* k = dynamic_cast<FrmKatalog*>(forms.loaded("FrmKatalog"));
    ASSERT_TRUE(k);
    // The catalogue is a frameless window of its own without a parent, not one inside the main
    // window like the reports.
    EXPECT_TRUE(k->isWindow());
    EXPECT_FALSE(k->parentWidget());
    EXPECT_TRUE(k->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(k->TxtHeader01->text(), "TOKO AIR");
    EXPECT_EQ(k->TxtHeader02->text(), "Jl. Mawar");
    EXPECT_EQ(k->model()->rowCount(), 0);

    // Enter with blanks only does nothing; a scan types the code and its Enter.
    k->TxtCari->setFocus();
    QTest::keyClicks(k->TxtCari, "   ");
    QTest::keyClick(k->TxtCari, Qt::Key_Return);
    EXPECT_EQ(k->model()->rowCount(), 0);
    // Blanks that start no search stay in the box, whereas a code that was found is cleared from
    // it, ready for the next scan.
    EXPECT_EQ(k->TxtCari->text(), "   ");
    k->TxtCari->clear();
    QTest::keyClicks(k->TxtCari, "899100");
    QTest::keyClick(k->TxtCari, Qt::Key_Return);
    EXPECT_EQ(k->lines(), (QStringList{"899100", "Tutup Galon", "Harga 1 PCS =  Rp. 12,500", "Biru", " "}));
    EXPECT_EQ(k->TxtCari->text(), "");
    // Columns 0 and 1 are hidden and the visible text is in column 2; row 1 is the name, the
    // second of the five lines.
    const QModelIndex name = k->model()->index(1, 2);
    EXPECT_EQ(name.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(name.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(k->model()->index(1, 1).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(k->model()->index(2, 2).data(Qt::FontRole).isValid());
    EXPECT_EQ(k->model()->index(4, 0).data().toString(), "1");  // the goods row's number on its five lines
    EXPECT_TRUE(k->LV1->isColumnHidden(0) && k->LV1->isColumnHidden(1));
    // Search with an empty box only gives the box the focus; All lists every goods row.
    k->CmdCari->click();
    // The scan left the box empty, so this click searches nothing and the five lines stay.
    EXPECT_EQ(k->model()->rowCount(), 5);
    k->CmdSemua->click();
    EXPECT_EQ(k->model()->rowCount(), 10);
    k->TxtCari->setText("tidak ada");
    k->CmdCari->click();
    EXPECT_EQ(k->model()->rowCount(), 0);
    // A search without a hit empties the list and shows no message.
    EXPECT_TRUE(script->shown().isEmpty());
    k->CmdSemua->click();

    // The printout asks first; No prints nothing.
    script->answerQuestion(false);
    k->CmdCetak->click();
    EXPECT_EQ(script->last().text, "Apakah Anda ingin mencetak daftar katalog yang muncul .. ?  ");
    EXPECT_EQ(script->last().defaultButton, Msg::Button::No);
    EXPECT_FALSE(printed());
    script->answerQuestion(true);
    k->CmdCetak->click();
    ASSERT_TRUE(printed());
    const QStringList printedLines = printed()->allLines();
    // The printout has the same ten lines as the list, which the click on All filled again after
    // the failed search.
    EXPECT_EQ(printedLines.size(), 10);
    EXPECT_TRUE(printedLines.contains(" Air Galon"));
    // K1 was seeded without a unit or a price: the unit leaves two blanks before the equals sign
    // and the price prints as 0.
    EXPECT_TRUE(printedLines.contains(" Harga 1  =  Rp. 0"));

    // New shop lines in the settings show at the next activation.
    db->exec("UPDATE \"Pengaturan\" SET \"Nilai01\" = 'Toko Tirta', \"Nilai03\" = NULL WHERE \"Jenis\" = 'Header'");
    // The main window is activated first, because activating the catalogue while it is already the
    // active window would cause no change and so no new reading of the settings.
    QApplication::setActiveWindow(main.get());
    QApplication::setActiveWindow(k);
    settle();
    EXPECT_EQ(k->TxtHeader01->text(), "TOKO TIRTA");
    EXPECT_EQ(k->TxtHeader03->text(), "0811");  // a value that cannot be read keeps the line
    EXPECT_TRUE(k->TxtCari->hasFocus());

    // The close label: blue over the window, red over itself; a click closes the window.
    const QPointF over = k->TxtFullScreen->rect().center();
    // The mouse moves are built and sent by hand, so the colours do not depend on where the real
    // pointer is.
    QMouseEvent moved(QEvent::MouseMove, over, k->TxtFullScreen->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(k->TxtFullScreen, &moved);
    EXPECT_EQ(k->TxtFullScreen->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    const QPointF surface(k->width() - 4, k->height() - 4);  // below the list and right of the hint
    // Makes sure the point is bare window. If a child covered it, a real pointer there would reach
    // the child and the move below would test nothing real.
    ASSERT_EQ(k->childAt(surface.toPoint()), nullptr);
    QMouseEvent overSurface(QEvent::MouseMove, surface, k->mapToGlobal(surface), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(k, &overSurface);
    EXPECT_EQ(k->TxtFullScreen->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QTest::mouseClick(k->TxtFullScreen, Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms.isLoaded("FrmKatalog"));
}

// The report menu and the charts window show no control box: "Keluar" is their only way out.
TEST_P(StockProfitForms, TheMenuAndTheChartsShowNoControlBox) {
    operatorWith({"Laporan23"});
    // Opening the charts goes through the menu, so both windows are loaded for the loop.
    click(23);
    for (const char* name : {"EeLaporan", "EeLaporanGrafik"}) {
        // Adds the window's name to a failure, since the assertions below are the same for both.
        SCOPED_TRACE(name);
        QMdiSubWindow* sub = forms.subWindow(name);
        ASSERT_TRUE(sub);
        EXPECT_TRUE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
    }
}
