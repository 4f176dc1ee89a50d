/*
 * Builds three period windows, fills their lists through typed sources and prints what the screen
 * shows. In the stock and gross profit windows the source stores the whole report in `report_` and
 * returns its rows; IsiLV1 clears `report_`, lets the base class fill the list, then writes the
 * totals from it, so that order matters. The print methods run no query: they copy list cells and
 * label texts into a snapshot, once stamp has accepted it. The registration function at the end
 * makes these windows, the chart and the price catalogue available by name.
 */
#include "reports/forms/stockprofitforms.h"

#include "reports/forms/catalogueforms.h"
#include "reports/forms/chartforms.h"
#include "reports/forms/reportforms.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

namespace {

const QColor kTitleBlue(0, 0, 0xC0);

}  // namespace

// ---------------------------------------------------------------------------------------------
// EeLaporanKeluarMasuk

EeLaporanKeluarMasuk::EeLaporanKeluarMasuk()
    : PeriodReportForm(QStringLiteral("EeLaporanKeluarMasuk"), QStringLiteral("LAPORAN BARANG KELUAR-MASUK"), 0) {
    // The source runs later than this constructor, so it captures `this` to reach `report_`. The
    // names passed to `f.box` are the same ones the boxes are added under below; renaming a box
    // means changing both places.
    setSource(std::make_unique<TypedListSource<reports::StockMovementRow>>([this](Db& db, const ListFilter& f) {
        reports::StockMovementFilter filter;
        filter.from = f.from;
        filter.to = f.to;
        filter.keluarMasuk = f.box(QStringLiteral("TxtKeluarMasuk"));
        filter.operatorName = f.box(QStringLiteral("TxtOperator"));
        filter.barangKode = f.box(QStringLiteral("TxtBarangKode"));
        // The page returned next carries the rows alone, so the report is kept here for IsiLV1,
        // which takes the two totals from it.
        report_ = reports::stockMovements(db, filter);
        return ListPage<reports::StockMovementRow>{report_.rows, {}};
    }));
    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    LblKeluarMasuk = f.label(QStringLiteral("LblKeluarMasuk"), QStringLiteral("KELUAR/MASUK"), {4800, 600, 1695, 255}, caption);
    // This box has its two directions fixed here, and its text later decides the title and the
    // print button. The operator and goods boxes start without entries and are filled by
    // loadFilters.
    TxtKeluarMasuk = addReportFilter(QStringLiteral("TxtKeluarMasuk"), {4800, 840, 1575, 360},
                                  {QStringLiteral("MASUK"), QStringLiteral("KELUAR")});
    LblOperator = f.label(QStringLiteral("LblOperator"), QStringLiteral("OPERATOR"), {6480, 600, 1695, 255}, caption);
    TxtOperator = addReportFilter(QStringLiteral("TxtOperator"), {6480, 840, 1575, 360}, {});
    LblBarangKode = f.label(QStringLiteral("LblBarangKode"), QStringLiteral("KODE BARANG"), {8160, 600, 1695, 255}, caption);
    TxtBarangKode = addReportFilter(QStringLiteral("TxtBarangKode"), {8160, 840, 1575, 360}, {});
    const Look goods = Look::font(kSansSerif, 9.75).withColour(kTitleBlue);
    // These labels are placed with no width or height, so code that changes their text calls
    // adjustSize afterwards to make room for it.
    TxtBarangKode2 = f.label(QStringLiteral("TxtBarangKode2"), QStringLiteral("--"), {9840, 600, 0, 0}, goods);
    TxtBarangNama = f.label(QStringLiteral("TxtBarangNama"), QStringLiteral("--"), {9840, 840, 0, 0}, goods);
    TxtBarangKategori = f.label(QStringLiteral("TxtBarangKategori"), QStringLiteral("--"), {9840, 1080, 0, 0}, goods);
    Label4 = f.label(QStringLiteral("Label4"), QStringLiteral("TOTAL MASUK"), {12480, 600, 1695, 255}, caption);
    // Until the first IsiLV1 this label shows its own name as text; the same goes for TxtKeluar.
    TxtMasuk = f.label(QStringLiteral("TxtMasuk"), QStringLiteral("TxtMasuk"), {14280, 600, 0, 0}, caption.withColour(kTitleBlue));
    Label5 = f.label(QStringLiteral("Label5"), QStringLiteral("TOTAL KELUAR"), {12480, 1080, 1695, 255}, caption);
    TxtKeluar = f.label(QStringLiteral("TxtKeluar"), QStringLiteral("TxtKeluar"), {14280, 1080, 0, 0}, caption.withColour(kTitleBlue));
    // Bold text is wider, so the size has to be taken again after the font is set. The font is
    // changed on a copy, which has no effect on the label until setFont.
    for (QLabel* total : {TxtMasuk, TxtKeluar}) {
        QFont bold = total->font();
        bold.setBold(true);
        total->setFont(bold);
        total->adjustSize();
    }
    // The three print buttons share one place; the direction shows one of them.
    CmdCetakMasuk = f.button(QStringLiteral("CmdCetakMasuk"), QStringLiteral("Cetak Stok Masuk"), {4800, 7000, 1815, 375});
    CmdCetakKeluar = f.button(QStringLiteral("CmdCetakKeluar"), QStringLiteral("Cetak Stok Keluar"), {4800, 7000, 1815, 375});
    // Both start hidden, because the direction is not looked at before IsiLV1.
    CmdCetakMasuk->hide();
    CmdCetakKeluar->hide();
    connect(CmdCetakMasuk, &QPushButton::clicked, this, [this] { CmdCetakMasuk_Click(); });
    connect(CmdCetakKeluar, &QPushButton::clicked, this, [this] { CmdCetakKeluar_Click(); });
}

// The order is relied on in print, which picks cells 1 to 11 by position. A column inserted here
// shifts those numbers and must match the cells of the row type too.
QList<ListColumn> EeLaporanKeluarMasuk::columns() const {
    return {{QStringLiteral("No"), 600},        {QStringLiteral("Faktur"), 1800},    {QStringLiteral("Tanggal"), 1500},
            {QStringLiteral("Kode"), 1500},     {QStringLiteral("Nama"), 3000},      {QStringLiteral("Stok Lama"), 1200},
            {QStringLiteral("Masuk"), 1200},    {QStringLiteral("Keluar"), 1200},    {QStringLiteral("Stok Baru"), 1200},
            {QStringLiteral("Operator"), 1200}, {QStringLiteral("Status"), 1200},    {QStringLiteral("Keterangan"), 2500}};
}

// Fills the two boxes whose entries come from tables; the direction box needs no query.
void EeLaporanKeluarMasuk::loadFilters() {
    TampilkanUserName();
    TampilkanKodeBarang();
}

void EeLaporanKeluarMasuk::TampilkanUserName() { fillLookupBox(TxtOperator, QStringLiteral("MASTERUSER"), QStringLiteral("Nama")); }

void EeLaporanKeluarMasuk::TampilkanKodeBarang() {
    fillLookupBox(TxtBarangKode, QStringLiteral("MASTERBARANG"), QStringLiteral("Kode"));
}

// A lookup that fails leaves the three labels as they were.
void EeLaporanKeluarMasuk::TampilkanDataPelangganTerpilih() {
    // The result is gathered here first and copied to the labels after success, so code, name and
    // category change together and describe the same goods.
    reports::GoodsLabels goods;
    if (!withDb(this, [&](Db& db) { goods = reports::goodsLabels(db, TxtBarangKode->currentText()); }))
        return;
    const QPair<QLabel*, QString> labels[] = {{TxtBarangKode2, goods.kode}, {TxtBarangNama, goods.nama}, {TxtBarangKategori, goods.kategori}};
    for (const auto& [label, text] : labels) {
        label->setText(text);
        label->adjustSize();
    }
}

// Refreshes the window from its boxes: goods labels, list, totals, title and print button. The
// goods labels come first and do not depend on the list being read.
void EeLaporanKeluarMasuk::IsiLV1() {
    TampilkanDataPelangganTerpilih();
    // The source assigns `report_` after a successful query. Without this reset, a failed read
    // would leave the previous period's totals to be shown as if they belonged to the new one.
    report_ = {};
    // Runs the source, which sets `report_` as a side effect; the totals below are therefore read
    // after this call.
    PeriodReportForm::IsiLV1();
    TxtMasuk->setText(report_.masukText());
    TxtKeluar->setText(report_.keluarText());
    TxtMasuk->adjustSize();
    TxtKeluar->adjustSize();
    const QString direction = TxtKeluarMasuk->currentText();
    setTitle(reports::stockMovementTitle(direction));
    // The same direction text drives title and button, so the two agree on what the list holds.
    const reports::StockPrint which = reports::stockPrintFor(direction);
    if (which == reports::StockPrint::Other)
        return;  // the button shown before stays
    // The three tests exclude one another. For In, CmdCetak is hidden, CmdCetakMasuk shown and
    // CmdCetakKeluar hidden, so no two buttons cover each other at their common place.
    CmdCetak->setVisible(which == reports::StockPrint::All);
    CmdCetakMasuk->setVisible(which == reports::StockPrint::In);
    CmdCetakKeluar->setVisible(which == reports::StockPrint::Out);
}

void EeLaporanKeluarMasuk::layoutForm(int W, int H) {
    PeriodReportForm::layoutForm(W, H);
    // The base layout runs first, then both buttons go 1000 twips above the bottom edge: a height
    // of 9000 puts them at 8000. This replaces the 7000 given in the constructor.
    placeTwips(CmdCetakMasuk, 4800, H - 1000, 1815, 375);
    placeTwips(CmdCetakKeluar, 4800, H - 1000, 1815, 375);
}

// The three entry points differ in the value handed to print. The snapshot is filled the same way
// for each, and printStockMovements receives `which` to tell them apart.
void EeLaporanKeluarMasuk::CetakLAPORAN() { print(reports::StockPrint::All); }
void EeLaporanKeluarMasuk::CmdCetakMasuk_Click() { print(reports::StockPrint::In); }
void EeLaporanKeluarMasuk::CmdCetakKeluar_Click() { print(reports::StockPrint::Out); }

void EeLaporanKeluarMasuk::print(reports::StockPrint which) {
    reports::StockMovementSnapshot s;
    // A refusal by stamp ends the method before anything is copied or printed.
    if (!stamp(s))
        return;
    s.barangKode = TxtBarangKode->currentText();
    s.barangNama = TxtBarangNama->text();
    s.barangKategori = TxtBarangKategori->text();
    s.operatorFilter = TxtOperator->currentText();
    // Cells 1 to 11 run from Faktur to Keterangan; the number in cell 0 is left out, so Faktur
    // becomes index 0 in the snapshot's rows.
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    s.totalMasuk = TxtMasuk->text();
    s.totalKeluar = TxtKeluar->text();
    // The snapshot is captured by reference and lives on this stack frame, so the printing
    // function must have finished with it when printOn returns.
    printOn(this, QStringLiteral("Laporan Barang Keluar Masuk"),
                [&s, which](ColumnPrinter& p) { return reports::printStockMovements(p, s, which); });
}

// ---------------------------------------------------------------------------------------------
// EeLaporanLabaRugi

EeLaporanLabaRugi::EeLaporanLabaRugi() : PeriodReportForm(QStringLiteral("EeLaporanLabaRugi"), QStringLiteral("LAPORAN LABA RUGI"), 30) {
    // Captures nothing, unlike the other two sources: this statement has no totals outside its
    // rows, so no report has to be kept.
    setSource(std::make_unique<TypedListSource<reports::ReportRow>>([](Db& db, const ListFilter& f) {
        QVector<reports::ReportRow> rows;
        for (const QStringList& cells : reports::profitAndLoss(db, f.from, f.to).rows())
            rows.append({cells});
        return ListPage<reports::ReportRow>{rows, {}};
    }));
}

// A read that fails is shown, and the statement stands all the same, its amounts 0.
void EeLaporanLabaRugi::IsiLV1() {
    PeriodReportForm::IsiLV1();
    // The fill gives no result to test, so an empty list is taken as the sign that nothing was
    // read. The replacement rows go straight into the list, without passing through the source.
    if (LV1->isEmpty())
        LV1->setRows(reports::ProfitAndLoss().rows());
}

QList<ListColumn> EeLaporanLabaRugi::columns() const {
    // The number column has width 0 but still counts as column 0, so the printed cells start at 1.
    // Two heads occur twice, Nominal at 3 and 5 and Sp at 4 and 6; tell them apart by position.
    return {{QStringLiteral("No"), 0},   {QStringLiteral("Keterangan"), 7000}, {QStringLiteral("Rp"), 800},
            {QStringLiteral("Nominal"), 200}, {QStringLiteral("Sp"), 800},    {QStringLiteral("Nominal"), 2200},
            {QStringLiteral("Sp"), 800}};
}

// The list keeps its width of 12015 twips.
void EeLaporanLabaRugi::layoutForm(int W, int H) {
    PeriodReportForm::layoutForm(W, H);
    // Below 3100 twips the list height would be negative, so the base class's placement is left
    // alone. A height of 9000 gives a list 5900 high, from 1920 down to 7820.
    if (H - 3100 >= 0)
        placeTwips(LV1, 120, 1920, 12015, H - 3100);
}

void EeLaporanLabaRugi::CetakLAPORAN() {
    reports::ProfitAndLossSnapshot s;
    if (!stamp(s))
        return;
    // Takes the six cells after the zero-width number column, including the currency and spacer
    // cells, in list order.
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6});
    printOn(this, QStringLiteral("Laporan Laba Rugi"), [&s](ColumnPrinter& p) { return reports::printProfitAndLoss(p, s); });
}

// ---------------------------------------------------------------------------------------------
// EeLaporanLabaKotor

EeLaporanLabaKotor::EeLaporanLabaKotor()
    : PeriodReportForm(QStringLiteral("EeLaporanLabaKotor"), QStringLiteral("LAPORAN RUGI LABA KOTOR"), 30) {
    setSource(std::make_unique<TypedListSource<reports::GrossProfitRow>>([this](Db& db, const ListFilter& f) {
        // Keeps the report for the totals in IsiLV1, since the returned page has the rows alone.
        report_ = reports::grossProfit(db, f.from, f.to);
        return ListPage<reports::GrossProfitRow>{report_.rows, {}};
    }));
    const FormBuilder f = builder();
    const QColor red(192, 0, 0), green(0, 128, 0);
    Label15 = f.label(QStringLiteral("Label15"), QStringLiteral("TotalHPP"), {6120, 1200, 0, 0},
                      Look::font(kSansSerif, 9.75, true).withColour(red));
    TxtTotalHPP = f.label(QStringLiteral("TxtTotalHPP"), QStringLiteral("--"), {7320, 1200, 0, 0}, Look::font(kSansSerif, 12, true).withColour(red));
    Label11 = f.label(QStringLiteral("Label11"), QStringLiteral("Total Rugi Laba Kotor"), {4905, 1560, 0, 0},
                      Look::font(kSansSerif, 9.75, true).withColour(green));
    TxtTotalLaba = f.label(QStringLiteral("TxtTotalLaba"), QStringLiteral("--"), {7320, 1560, 0, 0},
                           Look::font(kSansSerif, 12, true).withColour(green));
}

QList<ListColumn> EeLaporanLabaKotor::columns() const {
    // CetakLaporanDetail takes cells 1 to 5, Faktur to JenisPelanggan, by position.
    return {{QStringLiteral("No"), 600},   {QStringLiteral("Faktur"), 2200}, {QStringLiteral("Tanggal"), 2000},
            {QStringLiteral("HPP"), 2000}, {QStringLiteral("Laba"), 2000},   {QStringLiteral("JenisPelanggan"), 2000}};
}

void EeLaporanLabaKotor::IsiLV1() {
    // Cleared before the read for the same reason as in the stock window: a failed query must not
    // leave old totals beside the new period.
    report_ = {};
    PeriodReportForm::IsiLV1();
    // The report formats its own totals; the labels were placed without a size and are fitted once
    // both texts are set.
    TxtTotalHPP->setText(report_.hppText());
    TxtTotalLaba->setText(report_.labaText());
    TxtTotalHPP->adjustSize();
    TxtTotalLaba->adjustSize();
}

// Reached through CetakLAPORAN, which forwards here. The totals are copied from the labels, so
// paper and screen show the same texts.
void EeLaporanLabaKotor::CetakLaporanDetail() {
    reports::GrossProfitSnapshot s;
    if (!stamp(s))
        return;
    s.rows = LV1->texts({1, 2, 3, 4, 5});
    s.totalHpp = TxtTotalHPP->text();
    s.totalLaba = TxtTotalLaba->text();
    printOn(this, QStringLiteral("Laporan Rugi Laba Kotor"), [&s](ColumnPrinter& p) { return reports::printGrossProfit(p, s); });
}

// ---------------------------------------------------------------------------------------------

void registerStockProfitReportForms() {
    // Each entry holds a factory, so a window is constructed when its factory is called and not
    // during registration.
    auto& forms = FormRegistry::instance();
    forms.registerForm(QStringLiteral("EeLaporanKeluarMasuk"), FormKind::Child, [] { return new EeLaporanKeluarMasuk; });
    forms.registerForm(QStringLiteral("EeLaporanLabaRugi"), FormKind::Child, [] { return new EeLaporanLabaRugi; });
    forms.registerForm(QStringLiteral("EeLaporanLabaKotor"), FormKind::Child, [] { return new EeLaporanLabaKotor; });
    forms.registerForm(QStringLiteral("EeLaporanGrafik"), FormKind::Child, [] { return new EeLaporanGrafik; });
    // The callback receives a plain widget, so the cast checks that it really is the chart;
    // another widget, or null, is ignored.
    setReportRefill(QStringLiteral("EeLaporanGrafik"), [](QWidget* w) {
        if (auto* chart = dynamic_cast<EeLaporanGrafik*>(w))
            chart->GambarGrafik();
    });
    // The catalogue is registered as Separate, while the four report windows above are Child.
    forms.registerForm(QStringLiteral("FrmKatalog"), FormKind::Separate, [] { return new FrmKatalog; });
}

}  // namespace tk
