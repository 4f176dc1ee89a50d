/*
 * Builds the goods list window and the stock-limit window, which share their two filter boxes
 * through addGoodsBoxes. A fill runs the source callback inside the base IsiLV1; for the goods
 * list the callback also leaves two totals in members, which IsiLV1 then copies to the labels. The
 * goods list has four printouts that all go through printSheet and differ in the sheet kind and
 * document title. Printing takes its rows from the list on screen and does not query again.
 */
#include "reports/forms/goodsreportforms.h"

#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/theme.h"
#include "users/rights.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tk {

namespace {

// Used both to build the window and to register it, so the two names cannot drift apart.
const QString kBarang = QStringLiteral("EeLaporanBarang");
const QString kStokLimit = QStringLiteral("EeLaporanBarangStokLimit");

// The category and supplier boxes with their captions, as both goods windows have them.
template <class Window>
void addGoodsBoxes(Window* w) {
    // A template because the two windows each declare these four members themselves and
    // ReportWindow is their shared base without them. Any window passed in must have members of
    // exactly these names.
    const FormBuilder f(w);
    const Look caption = Look::font(kSansSerif, 9.75).withColour(QColor(0, 0, 255));
    w->LblKeluarMasuk = f.label(QStringLiteral("LblKeluarMasuk"), QStringLiteral("KATEGORI"), {120, 1200, 1695, 255}, caption);
    // The source callbacks fetch this box through f.box with the same string, as they do
    // TxtSuplier, so the names must stay equal.
    w->TxtKategori = w->addReportBox(QStringLiteral("TxtKategori"), {120, 1440, 2055, 360});
    w->LblOperator = f.label(QStringLiteral("LblOperator"), QStringLiteral("SUPLIER"), {2280, 1200, 1695, 255}, caption);
    w->TxtSuplier = w->addReportBox(QStringLiteral("TxtSuplier"), {2280, 1440, 2055, 360});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// EeLaporanBarang

EeLaporanBarang::EeLaporanBarang() : ReportWindow(kBarang, QStringLiteral("LAPORAN BARANG")) {
    // The page has room for one total text and this report has two, so the callback puts them in
    // totalBeli_ and totalJual_ and leaves the page's text empty.
    setSource(std::make_unique<TypedListSource<reports::GoodsListRow>>([this](Db& db, const ListFilter& f) {
        reports::GoodsList list = reports::goodsList(db, f.box(QStringLiteral("TxtKategori")), f.box(QStringLiteral("TxtSuplier")));
        totalBeli_ = list.totalNilaiBeli;
        totalJual_ = list.totalNilaiJual;
        // The list is local and its totals are already copied out, so its rows can be moved
        // instead of copied.
        return ListPage<reports::GoodsListRow>{std::move(list.rows), {}};
    }));
    addGoodsBoxes(this);
    const FormBuilder f = builder();
    const Look figure = Look::font(kSansSerif, 9.75, true).withColour(QColor(0, 0, 255));
    // Both figures start blank and get their text only from IsiLV1.
    TxtTotalNilaiBeli = f.label(QStringLiteral("TxtTotalNilaiBeli"), QString(), {4560, 1200, 4500, 255}, figure);
    TxtTotalNilaiJual = f.label(QStringLiteral("TxtTotalNilaiJual"), QString(), {4560, 1560, 4500, 255}, figure);
    CmdCetakKatalog = bottomButton(QStringLiteral("CmdCetakKatalog"));
    CmdCetakStok = bottomButton(QStringLiteral("CmdCetakStok"));
    CmdCetakStok2 = bottomButton(QStringLiteral("CmdCetakStok2"));
    // These three buttons start the additional sheets; CetakLAPORAN itself is not connected here.
    connect(CmdCetakKatalog, &QPushButton::clicked, this, [this] { CmdCetakKatalog_Click(); });
    connect(CmdCetakStok, &QPushButton::clicked, this, [this] { CetakLAPORANStok(); });
    connect(CmdCetakStok2, &QPushButton::clicked, this, [this] { CetakLAPORANStok2(); });
}

// Ten columns, numbered from 0. printSheet takes cells 1 to 7, Kode to HargaJual, so the two value
// columns at 8 and 9 are shown on screen but not handed to the printouts. A change of order here
// must be followed there.
QList<ListColumn> EeLaporanBarang::columns() const {
    return {{QStringLiteral("No"), 600},        {QStringLiteral("Kode"), 1500},      {QStringLiteral("Nama"), 2500},
            {QStringLiteral("Kategori"), 1500}, {QStringLiteral("Jumlah"), 1100},    {QStringLiteral("Satuan"), 1100},
            {QStringLiteral("HargaBeli"), 1100}, {QStringLiteral("HargaJual"), 1100}, {QStringLiteral("Total Nilai Beli"), 1500},
            {QStringLiteral("Total Nilai Jual"), 1500}};
}

// The order matters: the totals are cleared, the base fill runs the callback that sets them, and
// only then are they shown. If the fill ends without the callback setting them, the labels go
// blank instead of keeping the totals of the previous list.
void EeLaporanBarang::IsiLV1() {
    totalBeli_.clear();
    totalJual_.clear();
    ReportWindow::IsiLV1();
    TxtTotalNilaiBeli->setText(totalBeli_);
    TxtTotalNilaiJual->setText(totalJual_);
    TxtHeader->setText(QString::fromLatin1(reports::kGoodsListTitle));
    TxtHeader->adjustSize();
}

// Common path of the four printouts. Every sheet gets the same snapshot, and the sheet kind alone
// tells printGoodsSheet which layout to use, so a column needed by one layout has to be added for
// all of them.
void EeLaporanBarang::printSheet(reports::GoodsSheet sheet, const QString& documentTitle) {
    reports::GoodsSheetSnapshot s;
    s.header = reportHeader();
    s.title = TxtHeader->text();
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7});
    s.operatorName = OperatorAktif;
    // Both sheet and s are captured by reference and live only until this function returns.
    printReport(documentTitle, [&](ColumnPrinter& p) { return reports::printGoodsSheet(p, sheet, s); });
}

void EeLaporanBarang::CetakLAPORAN() { printSheet(reports::GoodsSheet::GoodsList, QStringLiteral("Laporan Data Barang")); }
void EeLaporanBarang::CetakLAPORANStok() { printSheet(reports::GoodsSheet::StockTaking, QStringLiteral("Stok Opname")); }
// Shares its document title with CetakLAPORANStok; only the sheet kind tells the two apart.
void EeLaporanBarang::CetakLAPORANStok2() { printSheet(reports::GoodsSheet::RuledStockTaking, QStringLiteral("Stok Opname")); }
void EeLaporanBarang::CmdCetakKatalog_Click() { printSheet(reports::GoodsSheet::PriceCatalogue, QStringLiteral("Katalog Harga")); }

// ---------------------------------------------------------------------------------------------
// EeLaporanBarangStokLimit

EeLaporanBarangStokLimit::EeLaporanBarangStokLimit()
    : ReportWindow(kStokLimit, QStringLiteral("LAPORAN BARANG DI BAWAH STOK MIN")) {
    // Captures nothing, since this report has no totals to keep and everything it needs comes from
    // the filter.
    setSource(std::make_unique<TypedListSource<reports::StockLimitRow>>([](Db& db, const ListFilter& f) {
        return ListPage<reports::StockLimitRow>{
            reports::stockLimitList(db, f.box(QStringLiteral("TxtKategori")), f.box(QStringLiteral("TxtSuplier"))), {}};
    }));
    addGoodsBoxes(this);
}

// Eight columns, numbered from 0; CetakLAPORAN prints 1 to 7, that is, all but the row number.
QList<ListColumn> EeLaporanBarangStokLimit::columns() const {
    return {{QStringLiteral("No"), 600},          {QStringLiteral("Kode"), 1500},        {QStringLiteral("Nama"), 2500},
            {QStringLiteral("Kategori"), 1500},    {QStringLiteral("SuplierKode"), 1500}, {QStringLiteral("SuplierNama"), 1500},
            {QStringLiteral("StokMin"), 1500},     {QStringLiteral("Jumlah"), 1500}};
}

// The heading is set after the base fill, so from the first fill on it shows kStockLimitTitle in
// place of the title given to the constructor.
void EeLaporanBarangStokLimit::IsiLV1() {
    ReportWindow::IsiLV1();
    TxtHeader->setText(QString::fromLatin1(reports::kStockLimitTitle));
    TxtHeader->adjustSize();
}

void EeLaporanBarangStokLimit::CetakLAPORAN() {
    // The rows are the texts now in the list, so a box changed without a refill does not alter the
    // printout.
    reports::StockLimitSnapshot s;
    s.header = reportHeader();
    s.title = TxtHeader->text();
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7});
    s.operatorName = OperatorAktif;
    printReport(QStringLiteral("Laporan Barang Stok Limit"), [&](ColumnPrinter& p) { return reports::printStockLimit(p, s); });
}

// ---------------------------------------------------------------------------------------------

void registerGoodsReportForms() {
    // Each lambda makes a fresh window per call, so nothing is built at registration.
    FormRegistry& reg = FormRegistry::instance();
    reg.registerForm(kBarang, FormKind::Child, [] { return new EeLaporanBarang; });
    reg.registerForm(kStokLimit, FormKind::Child, [] { return new EeLaporanBarangStokLimit; });
}

}  // namespace tk
