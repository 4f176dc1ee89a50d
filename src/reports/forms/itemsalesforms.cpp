#include "reports/forms/itemsalesforms.h"

#include "reports/forms/periodreportform.h"
#include "reports/forms/reportforms.h"

#include "db/connection.h"
#include "io/userfiles.h"
#include "print/forms/printtarget.h"
#include "db/listquery.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/rights.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

namespace {

const QString kRanking = QStringLiteral("EeLaporanRatingBarang");
const QString kQuantity = QStringLiteral("EeLaporanJualJumlahTerjual");
const QString kPerItem = QStringLiteral("EeLaporanJualPerBarang");
const QString kBought = QStringLiteral("EeLaporanBeliJumlahDibeli");
const QString kPurchasesPerItem = QStringLiteral("EeLaporanBeliPerBarang");
const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QString kIdle = QStringLiteral("PROSES LIHAT");
const QColor kBlue(0, 0, 255);
const QColor kTitleBlue(0, 0, 0xC0);

QLabel* titleLabel(QLabel* label, const QString& text) {
    label->setObjectName(QStringLiteral("TxtHeader"));
    label->setText(text);
    label->move(twips(120), 0);
    label->adjustSize();
    return label;
}

// The list sized from the window (after the base placed it): a size that would fall below zero stays
// as it was before, `before`.
void placeList(FilteredListForm* f, const QRect& before, int W, int H) {
    const int width = W - 500 >= 0 ? W - 500 : before.width() * kTwipsPerPixel;
    const int height = H - 3100 >= 0 ? H - 3100 : before.height() * kTwipsPerPixel;
    placeTwips(f->LV1, 120, 1920, width, height);
    placeTwips(f->CmdKeluar, W - 1600, H - 1000, 1095, 375);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The tally windows

ItemTallyForm::ItemTallyForm(reports::TallyKind kind, const QString& firstTitle)
    : FilteredListForm(firstTitle, 30), kind_(kind) {
    TxtHeader = titleLabel(Label7, firstTitle);
    placeReportPeriod(this);
    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    LblKeluarMasuk = f.label(QStringLiteral("LblKeluarMasuk"), QStringLiteral("KATEGORI"), {4920, 1200, 1695, 255}, caption);
    TxtKategori = addFilterBox(QStringLiteral("TxtKategori"), {4920, 1440, 2055, 360}, {});
    LblOperator = f.label(QStringLiteral("LblOperator"), QStringLiteral("SUPLIER"), {7080, 1200, 1695, 255}, caption);
    TxtSuplier = addFilterBox(QStringLiteral("TxtSuplier"), {7080, 1440, 2055, 360}, {});
    for (QComboBox* box : {TxtKategori, TxtSuplier})
        connect(box, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    const Look button = Look::font(QStringLiteral("Tahoma"), 9);
    CmdProses = f.button(QStringLiteral("CmdProses"), kIdle, {9240, 1200, 3255, 615}, button);
    connect(CmdProses, &QPushButton::clicked, this, [this] { CmdProses_Click(); });
    CmdCetak->setText(QStringLiteral("Cetak rating barang"));
    CmdCetak->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    CmdEksport = f.button(QStringLiteral("CmdEksport"), QStringLiteral("Eksport ke Excel"), {2280, 2400, 2055, 375}, button);
    connect(CmdEksport, &QPushButton::clicked, this, [this] { CmdEksport_Click(); });
    setFillOnRequest(true);
    setOpenMaximized(true);
}

QList<ListColumn> ItemTallyForm::columns() const {
    QList<ListColumn> c = {{QStringLiteral("No"), 600}, {QStringLiteral("Kode"), 1500}, {QStringLiteral("Nama"), 2500},
                           {QStringLiteral("Kategori"), 2200}};
    const bool quantity = kind_ != reports::TallyKind::Ranking;
    if (quantity)
        c << ListColumn{QStringLiteral("SuplierKode"), 2200} << ListColumn{QStringLiteral("SuplierNama"), 2200};
    c << ListColumn{QStringLiteral("Jumlah Transaksi"), 2200};
    if (kind_ == reports::TallyKind::QuantityBought)
        c << ListColumn{QStringLiteral("Jumlah Item Dibeli (total isi)"), 3200};
    else
        c << ListColumn{QStringLiteral("Jumlah Item Terjual"), 2200};
    if (quantity)
        c << ListColumn{QStringLiteral("Stok Akhir"), 2200};
    return c;
}

void ItemTallyForm::loadFilters() {
    TampilkanSuplier();
    TampilkanKATEGORI();
}

void ItemTallyForm::TampilkanKATEGORI() {
    QStringList values;
    withDb(this, [&](Db& db) { values = columnValues(db, QStringLiteral("Kategori"), QStringLiteral("Kategori")); });
    setFilterItems(TxtKategori, values);
}

void ItemTallyForm::TampilkanSuplier() {
    QStringList values;
    withDb(this, [&](Db& db) { values = columnValues(db, QStringLiteral("MASTERSUPLIER"), QStringLiteral("Kode")); });
    setFilterItems(TxtSuplier, values);
}

void ItemTallyForm::CmdProses_Click() {
    const bool ranking = kind_ == reports::TallyKind::Ranking;
    const bool go = ranking
        ? Msg::question(this,
                        QStringLiteral("Jika data barang lumayan banyak, proses ini akan memakan waktu yang cukup lama. "
                                       "Selama proses anda tidak boleh melakukan klik pada program, karena bisa membuat "
                                       "Not Responding. Apakah anda ingin melanjutkan ?"),
                        QStringLiteral("Konfirmasi"), Msg::Icon::Question, Msg::Button::No)
        : Msg::question(this,
                        QStringLiteral("Jika jumlah data cukup banyak, proses ini akan memerlukan waktu yang agak panjang. "
                                       "Apakah anda ingin melanjutkan?        "),
                        QString(), Msg::Icon::Question, Msg::Button::Yes);
    if (!go)
        return;
    CmdProses->setText(QStringLiteral("Proses, silakan tunggu..."));
    CmdProses->setEnabled(false);
    IsiLV1();
    CmdProses->setText(kIdle);
    CmdProses->setEnabled(true);
}

void ItemTallyForm::IsiLV1() {
    reports::ItemTally t;
    const QDate from = TxtTanggal1->date(), to = TxtTanggal2->date();
    const QString kategori = TxtKategori->currentText(), suplier = TxtSuplier->currentText();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool done = read([&](Db& db) { t = reports::runItemTally(db, kind_, from, to, kategori, suplier); });
    QApplication::restoreOverrideCursor();
    if (!done)
        return;
    tally_ = std::move(t);
    QVector<QStringList> rows;
    rows.reserve(tally_.listed.size());
    for (const reports::TallyRow& r : tally_.listed)
        rows.append(r.cells(kind_));
    LV1->setRows(std::move(rows));
    TxtHeader->setText(kind_ == reports::TallyKind::Ranking         ? QStringLiteral("LAPORAN RATING BARANG")
                       : kind_ == reports::TallyKind::QuantityBought ? QStringLiteral("LAPORAN JUMLAH OBAT DIBELI")
                                                                     : QStringLiteral("LAPORAN JUMLAH OBAT TERJUAL"));
    TxtHeader->adjustSize();
}

void ItemTallyForm::CetakLAPORAN() {
    reports::TallySnapshot s;
    s.kind = kind_;
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    QList<int> cells;
    for (int c = 1; c < columns().size(); ++c)
        cells << c;
    s.rows = LV1->texts(cells);
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.operatorName = OperatorAktif;
    printOn(this, TxtHeader->text(), [&s](ColumnPrinter& p) { return reports::printItemTally(p, s); });
}

void ItemTallyForm::CmdEksport_Click() {
    const QVector<reports::TallyRow> rows = tally_.stored;
    exportSheet(this, kind_ == reports::TallyKind::QuantityBought ? QStringLiteral("RatingBeliBarang") : QStringLiteral("RatingBarang"),
                [&rows](Db&) { return reports::tallySheet(rows); });
}

void ItemTallyForm::layoutForm(int W, int H) {
    const QRect before = LV1->geometry();
    FilteredListForm::layoutForm(W, H);
    placeList(this, before, W, H);
    placeTwips(CmdCetak, 120, H - 1000, 2055, 375);
    placeTwips(CmdEksport, 2280, H - 1000, 2055, 375);
}

EeLaporanRatingBarang::EeLaporanRatingBarang()
    : ItemTallyForm(reports::TallyKind::Ranking, QStringLiteral("LAPORAN RATING BARANG")) {
    setObjectName(kRanking);
    // The ranking never narrows by supplier: its box stays at "SEMUA", out of sight.
    LblOperator->hide();
    TxtSuplier->hide();
}

EeLaporanJualJumlahTerjual::EeLaporanJualJumlahTerjual()
    : ItemTallyForm(reports::TallyKind::QuantitySold, QStringLiteral("LAPORAN JUMLAH TERJUAL")) {
    setObjectName(kQuantity);
}

// ---------------------------------------------------------------------------------------------
// The lines of one item

ItemLinesForm::ItemLinesForm(Design design) : FilteredListForm(design.title, 30), design_(std::move(design)) {
    setObjectName(design_.form);
    TxtHeader = titleLabel(Label7, design_.title);
    setSource(std::make_unique<TypedListSource<reports::ItemSalesRow>>([this](Db& db, const ListFilter& f) {
        Lines lines = design_.read(db, reports::ItemSalesFilter{f.from, f.to, f.box(QStringLiteral("TxtBarangKode"))});
        totalTexts_ = lines.totals;
        return ListPage<reports::ItemSalesRow>{lines.rows, {}};
    }));
    placeReportPeriod(this);
    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    LblOperator = f.label(QStringLiteral("LblOperator"), QStringLiteral("KODE OBAT"), {4920, 1200, 1695, 255}, caption);
    TxtBarangKode = addFilterBox(QStringLiteral("TxtBarangKode"), {4920, 1440, 2535, 360}, {});
    connect(TxtBarangKode, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });

    const Look right = Look::font(kSansSerif, 9.75).right();
    const Look item = Look::font(kSansSerif, 9.75).withColour(kBlue);
    const double itemTops[] = {840, 1200, 1560};
    const char* itemCaptions[] = {"Kode", "Nama", "Kategori"};
    const char* itemCaptionNames[] = {"Label8", "Label6", "Label10"};
    const char* itemNames[] = {"TxtBarangKode2", "TxtBarangNama", "TxtBarangKategori"};
    QLabel* items[3];
    for (int i = 0; i < 3; ++i) {
        f.label(QString::fromLatin1(itemCaptionNames[i]), QString::fromLatin1(itemCaptions[i]), {7425, itemTops[i], 1200, 240},
                right);
        items[i] = f.label(QString::fromLatin1(itemNames[i]), QStringLiteral("--"), {8805, itemTops[i], 2505, 240}, item);
    }
    TxtBarangKode2 = items[0];
    TxtBarangNama = items[1];
    TxtBarangKategori = items[2];

    const Look totalCaption = Look::font(kSansSerif, 9.75).withColour(kTitleBlue).right();
    const Look figure = Look::font(kSansSerif, 9.75, true).withColour(kTitleBlue);
    for (int i = 0; i < design_.totals.size(); ++i) {
        const auto& t = design_.totals[i];
        const double top = 480 + 240 * i;
        f.label(QString::fromLatin1(t[0]), QString::fromLatin1(t[1]), {11200, top, 1200, 240}, totalCaption);
        totals_ << f.label(QString::fromLatin1(t[2]), QStringLiteral("--"), {i == 0 ? 12555.0 : 12600.0, top, 2400, 240}, figure);
    }

    FrameCetak = f.panel(QStringLiteral("FrameCetak"), {0, 2640, 18135, 735}, QFrame::NoFrame);
    CmdCetak->setParent(FrameCetak);
    placeTwips(CmdCetak, 120, 120, 1095, 375);
    CmdCetak->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    CmdEksport = f.in(FrameCetak).button(QStringLiteral("CmdEksport"), QStringLiteral("Eksport ke Excel"), {1320, 120, 2055, 375},
                                         Look::font(QStringLiteral("Tahoma"), 9));
    CmdCetak->show();
    connect(CmdEksport, &QPushButton::clicked, this, [this] { CmdEksport_Click(); });
    setRefillOnActivate(true);
    setOpenMaximized(true);
}

reports::ItemSalesFilter ItemLinesForm::itemFilter() const {
    return {TxtTanggal1->date(), TxtTanggal2->date(), TxtBarangKode->currentText()};
}

// The item box lists every goods code after "SEMUA" and opens empty: the first fill lists nothing
// until a code or "SEMUA" is typed or picked.
void ItemLinesForm::TampilkanUserName() {
    QStringList codes;
    withDb(this, [&](Db& db) { codes = columnValues(db, QStringLiteral("MASTERBARANG"), QStringLiteral("Kode")); });
    setFilterItems(TxtBarangKode, codes);
    const QSignalBlocker block(TxtBarangKode);
    TxtBarangKode->setEditText(QString());
}

void ItemLinesForm::loadFilters() { TampilkanUserName(); }

void ItemLinesForm::TampilkanDataPelangganTerpilih() {
    QStringList details;
    if (!withDb(this, [&](Db& db) { details = reports::itemDetails(db, TxtBarangKode->currentText()); }))
        return;
    TxtBarangKode2->setText(details.value(0));
    TxtBarangNama->setText(details.value(1));
    TxtBarangKategori->setText(details.value(2));
}

void ItemLinesForm::IsiLV1() {
    TampilkanDataPelangganTerpilih();
    totalTexts_.clear();
    FilteredListForm::IsiLV1();
    for (int i = 0; i < totals_.size(); ++i) {
        totals_[i]->setText(totalTexts_.value(i));
        totals_[i]->adjustSize();
    }
    TxtHeader->setText(design_.fillTitle);
    TxtHeader->adjustSize();
}

void ItemLinesForm::CetakLAPORAN() {
    reports::ItemSalesSnapshot s;
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    QList<int> cells;
    for (int c = 1; c < design_.columns.size(); ++c)
        cells << c;
    s.rows = LV1->texts(cells);
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.kode = TxtBarangKode->currentText();
    s.nama = TxtBarangNama->text();
    s.kategori = TxtBarangKategori->text();
    for (QLabel* l : totals_)
        s.totals << l->text();
    printOn(this, design_.printTitle, [this, &s](ColumnPrinter& p) { return design_.print(p, s); });
}

void ItemLinesForm::CmdEksport_Click() {
    const reports::ItemSalesFilter filter = itemFilter();
    exportSheet(this, design_.exportStem, [this, &filter](Db& db) { return design_.sheet(db, filter); });
}

void ItemLinesForm::layoutForm(int W, int H) {
    const QRect before = LV1->geometry();
    FilteredListForm::layoutForm(W, H);
    placeList(this, before, W, H);
    placeTwips(FrameCetak, 0, H - 1000, 18135, 735);
}

EeLaporanJualPerBarang::EeLaporanJualPerBarang()
    : ItemLinesForm({kPerItem,
                     QStringLiteral("LAPORAN PENJUALAN PER OBAT"),
                     QStringLiteral("LAPORAN PENJUALAN PER-OBAT"),
                     QStringLiteral("Laporan Penjualan Per Barang"),
                     QStringLiteral("PenjualanPerBarang"),
                     {{QStringLiteral("No"), 600},       {QStringLiteral("Faktur"), 1900},  {QStringLiteral("Tanggal"), 1300},
                      {QStringLiteral("Kode"), 1800},    {QStringLiteral("Nama"), 3000},    {QStringLiteral("Jumlah"), 1300},
                      {QStringLiteral("Satuan"), 1300},  {QStringLiteral("T.HPP"), 1300},   {QStringLiteral("T.PPN"), 1300},
                      {QStringLiteral("T.Margin"), 1300}, {QStringLiteral("T.Diskon"), 1300}, {QString(), 0},
                      {QStringLiteral("Total"), 1300}},
                     {{"Label11", "T.Jumlah", "TxtTotalJumlah"},
                      {"Label3", "T.HPP", "TxtTotalHPP"},
                      {"Label5", "T.PPN", "TxtTotalPPN"},
                      {"Label7", "T.Laba", "TxtTotalLABA"},
                      {"Label9", "T.Diskon", "TxtTotalDiskonITEM"},
                      {"Label15", "T.Total", "TxtTotalTotal"}},
                     [](Db& db, const reports::ItemSalesFilter& f) {
                         const reports::ItemSalesReport r = reports::itemSalesReport(db, f);
                         return Lines{r.rows, r.totalTexts()};
                     },
                     reports::itemSalesSheet, reports::printItemSales}) {
    const QList<QLabel*>& t = totalLabels();
    TxtTotalJumlah = t[0];
    TxtTotalHPP = t[1];
    TxtTotalPPN = t[2];
    TxtTotalLABA = t[3];
    TxtTotalDiskonITEM = t[4];
    TxtTotalTotal = t[5];
}

EeLaporanBeliPerBarang::EeLaporanBeliPerBarang()
    : ItemLinesForm({kPurchasesPerItem,
                     QStringLiteral("LAPORAN PEMBELIAN PER OBAT"),
                     QStringLiteral("LAPORAN PEMBELIAN PER-OBAT"),
                     QStringLiteral("Laporan Pembelian Per Barang"),
                     QStringLiteral("PembelianPerBarang"),
                     {{QStringLiteral("No"), 600},     {QStringLiteral("Faktur"), 1900}, {QStringLiteral("Tanggal"), 1300},
                      {QStringLiteral("Kode"), 1800},  {QStringLiteral("Nama"), 3000},   {QStringLiteral("Jumlah"), 1300},
                      {QStringLiteral("TotalIsi"), 1300}},
                     {{"Label11", "T.Jumlah", "TxtTotalJumlah"}, {"Label3", "T. TotalIsi", "TxtTotalIsi"}},
                     [](Db& db, const reports::ItemSalesFilter& f) {
                         const reports::ItemPurchaseReport r = reports::itemPurchaseReport(db, f);
                         return Lines{r.rows, r.totalTexts()};
                     },
                     reports::itemPurchaseSheet, reports::printItemPurchases}) {
    TxtTotalJumlah = totalLabels()[0];
    TxtTotalIsi = totalLabels()[1];
}

EeLaporanBeliJumlahDibeli::EeLaporanBeliJumlahDibeli()
    : ItemTallyForm(reports::TallyKind::QuantityBought, QStringLiteral("LAPORAN JUMLAH DIBELI")) {
    setObjectName(kBought);
}

// ---------------------------------------------------------------------------------------------

void registerItemSalesReportForms() {
    auto& reg = FormRegistry::instance();
    reg.registerForm(kRanking, FormKind::Child, [] { return new EeLaporanRatingBarang; });
    reg.registerForm(kQuantity, FormKind::Child, [] { return new EeLaporanJualJumlahTerjual; });
    reg.registerForm(kPerItem, FormKind::Child, [] { return new EeLaporanJualPerBarang; });
    reg.registerForm(kBought, FormKind::Child, [] { return new EeLaporanBeliJumlahDibeli; });
    reg.registerForm(kPurchasesPerItem, FormKind::Child, [] { return new EeLaporanBeliPerBarang; });
}

}  // namespace tk
