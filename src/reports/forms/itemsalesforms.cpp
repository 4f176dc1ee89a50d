#include "reports/forms/itemsalesforms.h"

#include "reports/forms/reportforms.h"

#include "db/connection.h"
#include "io/userfiles.h"
#include "print/forms/printtarget.h"
#include "sales/salelist.h"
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
const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QString kIdle = QStringLiteral("PROSES LIHAT");
const QColor kBlue(0, 0, 255);
const QColor kTitleBlue(0, 0, 0xC0);

// Prints through the system printer (a PDF without one) and tells the operator where it went.
void printReport(QWidget* parent, const QString& title, const std::function<bool(ColumnPrinter&)>& print) {
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, title);
    const bool sent = print(*printer);
    tellPrintResult(parent, sent, printer->destination());
}

// Writes the sheet into a new file of the documents folder, names it, and opens it.
void exportSheet(QWidget* parent, const QString& stem, const std::function<Sheet(Db&)>& sheetOf) {
    QString path;
    if (!withDb(parent, [&](Db& db) { path = saveSpreadsheet(stem, sheetOf(db)); }))
        return;
    Msg::info(parent, QStringLiteral("Data telah diekspor ke ") + path, QString(), Msg::Icon::Information);
    if (!openWithDefaultProgram(path))
        Msg::warning(parent, cannotOpenMessage(path));
}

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
    if (kind_ == reports::TallyKind::QuantitySold)
        c << ListColumn{QStringLiteral("SuplierKode"), 2200} << ListColumn{QStringLiteral("SuplierNama"), 2200};
    c << ListColumn{QStringLiteral("Jumlah Transaksi"), 2200} << ListColumn{QStringLiteral("Jumlah Item Terjual"), 2200};
    if (kind_ == reports::TallyKind::QuantitySold)
        c << ListColumn{QStringLiteral("Stok Akhir"), 2200};
    return c;
}

void ItemTallyForm::loadFilters() {
    TampilkanSuplier();
    TampilkanKATEGORI();
}

void ItemTallyForm::TampilkanKATEGORI() {
    QStringList values;
    withDb(this, [&](Db& db) { values = sales::columnValues(db, QStringLiteral("Kategori"), QStringLiteral("Kategori")); });
    setFilterItems(TxtKategori, values);
}

void ItemTallyForm::TampilkanSuplier() {
    QStringList values;
    withDb(this, [&](Db& db) { values = sales::columnValues(db, QStringLiteral("MASTERSUPLIER"), QStringLiteral("Kode")); });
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
    TxtHeader->setText(kind_ == reports::TallyKind::Ranking ? QStringLiteral("LAPORAN RATING BARANG")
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
    printReport(this, TxtHeader->text(), [&s](ColumnPrinter& p) { return reports::printItemTally(p, s); });
}

void ItemTallyForm::CmdEksport_Click() {
    const QVector<reports::TallyRow> rows = tally_.stored;
    exportSheet(this, QStringLiteral("RatingBarang"), [&rows](Db&) { return reports::tallySheet(rows); });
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
// Sales of one item

EeLaporanJualPerBarang::EeLaporanJualPerBarang() : FilteredListForm(QStringLiteral("LAPORAN PENJUALAN PER OBAT"), 30) {
    setObjectName(kPerItem);
    TxtHeader = titleLabel(Label7, QStringLiteral("LAPORAN PENJUALAN PER OBAT"));
    setSource(std::make_unique<TypedListSource<reports::ItemSalesRow>>([this](Db& db, const ListFilter& f) {
        reports::ItemSalesFilter filter{f.from, f.to, f.box(QStringLiteral("TxtBarangKode"))};
        report_ = reports::itemSalesReport(db, filter);
        return ListPage<reports::ItemSalesRow>{report_.rows, {}};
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
    const char* totalCaptions[] = {"T.Jumlah", "T.HPP", "T.PPN", "T.Laba", "T.Diskon", "T.Total"};
    const char* totalCaptionNames[] = {"Label11", "Label3", "Label5", "Label7", "Label9", "Label15"};
    const char* totalNames[] = {"TxtTotalJumlah", "TxtTotalHPP", "TxtTotalPPN", "TxtTotalLABA", "TxtTotalDiskonITEM",
                                "TxtTotalTotal"};
    QLabel* totals[6];
    for (int i = 0; i < 6; ++i) {
        const double top = 480 + 240 * i;
        f.label(QString::fromLatin1(totalCaptionNames[i]), QString::fromLatin1(totalCaptions[i]), {11200, top, 1200, 240},
                totalCaption);
        totals[i] = f.label(QString::fromLatin1(totalNames[i]), QStringLiteral("--"), {i == 0 ? 12555.0 : 12600.0, top, 2400, 240},
                            figure);
    }
    TxtTotalJumlah = totals[0];
    TxtTotalHPP = totals[1];
    TxtTotalPPN = totals[2];
    TxtTotalLABA = totals[3];
    TxtTotalDiskonITEM = totals[4];
    TxtTotalTotal = totals[5];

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

QList<ListColumn> EeLaporanJualPerBarang::columns() const {
    return {{QStringLiteral("No"), 600},       {QStringLiteral("Faktur"), 1900},  {QStringLiteral("Tanggal"), 1300},
            {QStringLiteral("Kode"), 1800},    {QStringLiteral("Nama"), 3000},    {QStringLiteral("Jumlah"), 1300},
            {QStringLiteral("Satuan"), 1300},  {QStringLiteral("T.HPP"), 1300},   {QStringLiteral("T.PPN"), 1300},
            {QStringLiteral("T.Margin"), 1300}, {QStringLiteral("T.Diskon"), 1300}, {QString(), 0},
            {QStringLiteral("Total"), 1300}};
}

QList<QLabel*> EeLaporanJualPerBarang::totalLabels() const {
    return {TxtTotalJumlah, TxtTotalHPP, TxtTotalPPN, TxtTotalLABA, TxtTotalDiskonITEM, TxtTotalTotal};
}

reports::ItemSalesFilter EeLaporanJualPerBarang::itemFilter() const {
    return {TxtTanggal1->date(), TxtTanggal2->date(), TxtBarangKode->currentText()};
}

// The item box lists every goods code after "SEMUA" and opens empty: the first fill lists nothing
// until a code or "SEMUA" is typed or picked.
void EeLaporanJualPerBarang::TampilkanUserName() {
    QStringList codes;
    withDb(this, [&](Db& db) { codes = sales::columnValues(db, QStringLiteral("MASTERBARANG"), QStringLiteral("Kode")); });
    setFilterItems(TxtBarangKode, codes);
    const QSignalBlocker block(TxtBarangKode);
    TxtBarangKode->setEditText(QString());
}

void EeLaporanJualPerBarang::loadFilters() { TampilkanUserName(); }

void EeLaporanJualPerBarang::TampilkanDataPelangganTerpilih() {
    QStringList details;
    if (!withDb(this, [&](Db& db) { details = reports::itemDetails(db, TxtBarangKode->currentText()); }))
        return;
    TxtBarangKode2->setText(details.value(0));
    TxtBarangNama->setText(details.value(1));
    TxtBarangKategori->setText(details.value(2));
}

void EeLaporanJualPerBarang::IsiLV1() {
    TampilkanDataPelangganTerpilih();
    report_ = {};
    FilteredListForm::IsiLV1();
    const QStringList texts = report_.totalTexts();
    const QList<QLabel*> labels = totalLabels();
    for (int i = 0; i < labels.size(); ++i) {
        labels[i]->setText(texts.value(i));
        labels[i]->adjustSize();
    }
    TxtHeader->setText(QStringLiteral("LAPORAN PENJUALAN PER-OBAT"));
    TxtHeader->adjustSize();
}

void EeLaporanJualPerBarang::CetakLAPORAN() {
    reports::ItemSalesSnapshot s;
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.kode = TxtBarangKode->currentText();
    s.nama = TxtBarangNama->text();
    s.kategori = TxtBarangKategori->text();
    for (QLabel* l : totalLabels())
        s.totals << l->text();
    printReport(this, QStringLiteral("Laporan Penjualan Per Barang"), [&s](ColumnPrinter& p) { return reports::printItemSales(p, s); });
}

void EeLaporanJualPerBarang::CmdEksport_Click() {
    const reports::ItemSalesFilter filter = itemFilter();
    exportSheet(this, QStringLiteral("PenjualanPerBarang"), [&filter](Db& db) { return reports::itemSalesSheet(db, filter); });
}

void EeLaporanJualPerBarang::layoutForm(int W, int H) {
    const QRect before = LV1->geometry();
    FilteredListForm::layoutForm(W, H);
    placeList(this, before, W, H);
    placeTwips(FrameCetak, 0, H - 1000, 18135, 735);
}

// ---------------------------------------------------------------------------------------------

void registerItemSalesReportForms() {
    auto& reg = FormRegistry::instance();
    reg.registerForm(kRanking, FormKind::Child, [] { return new EeLaporanRatingBarang; });
    reg.registerForm(kQuantity, FormKind::Child, [] { return new EeLaporanJualJumlahTerjual; });
    reg.registerForm(kPerItem, FormKind::Child, [] { return new EeLaporanJualPerBarang; });
}

}  // namespace tk
