#include "reports/forms/expirysupplierforms.h"

#include "reports/forms/reportforms.h"
#include "reports/reportfilters.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/twips.h"
#include "users/rights.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

namespace {

const QString kExpired = QStringLiteral("EeLaporanBarangExpired");
const QString kStokPerSuplier = QStringLiteral("EeLaporanStokPerSuplier");
const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QColor kBlue(0, 0, 255);

}  // namespace

// ---------------------------------------------------------------------------------------------
// EeLaporanBarangExpired

EeLaporanBarangExpired::EeLaporanBarangExpired() : FilteredListForm(QStringLiteral("LAPORAN BARANG EXPIRED"), 1095) {
    setObjectName(kExpired);
    TxtHeader = reportTitleLabel(Label7, 4800, 120, false);
    setSource(std::make_unique<TypedListSource<reports::ExpiryRow>>([this](Db& db, const ListFilter& f) {
        report_ = reports::expiryReport(db, f.from, f.to, f.box(QStringLiteral("TxtKategori")),
                                        f.box(QStringLiteral("TxtSuplierKode")));
        return ListPage<reports::ExpiryRow>{report_.rows, report_.totalText()};
    }, QStringLiteral("0")));
    placeReportPeriod(this);
    Frame1->move(twips(120), twips(120));
    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    f.label(QStringLiteral("Label3"), QStringLiteral("KATEGORI"), {4920, 840, 1695, 255}, caption);
    TxtKategori = addFilterBox(QStringLiteral("TxtKategori"), {4920, 1080, 1815, 360}, {});
    f.label(QStringLiteral("Label4"), QStringLiteral("SUPLIER"), {6840, 840, 1695, 255}, caption);
    TxtSuplierKode = addFilterBox(QStringLiteral("TxtSuplierKode"), {6840, 1080, 1815, 360}, {});
    f.label(QStringLiteral("Label5"), QStringLiteral("TOTAL JUMLAH"), {8760, 840, 1515, 240}, caption);
    TxtTotalGrandTotal = f.label(QStringLiteral("TxtTotalGrandTotal"), QStringLiteral("TOTAL"), {8760, 1080, 900, 270},
                                 Look::font(QStringLiteral("Verdana"), 12, true).withColour(kBlue));
    setTotalLabel(TxtTotalGrandTotal);
    CmdCetak->setText(QStringLiteral("Cetak"));
    placeTwips(CmdCetak, 4920, 2520, 1095, 375);
    setRefillOnActivate(false);
    setOpenMaximized(true);
}

QList<ListColumn> EeLaporanBarangExpired::columns() const {
    return {{QStringLiteral("No"), 800},          {QStringLiteral("Kode"), 1500},        {QStringLiteral("Nama"), 2500},
            {QStringLiteral("Kategori"), 1500},    {QStringLiteral("SuplierKode"), 1500}, {QStringLiteral("SuplierNama"), 2500},
            {QStringLiteral("Expired"), 1500},     {QStringLiteral("Jumlah"), 1500},      {QStringLiteral("Satuan"), 1500}};
}

void EeLaporanBarangExpired::TampilkanUserName() {
    setFilterItems(TxtSuplierKode, reportBoxItems(this, QStringLiteral("MASTERSUPLIER"), QStringLiteral("Kode")));
}

void EeLaporanBarangExpired::IsiKategori() {
    setFilterItems(TxtKategori, reportBoxItems(this, QStringLiteral("Kategori"), QStringLiteral("Kategori")));
}

// Every activation puts both boxes back to "SEMUA" and lists the period afresh.
void EeLaporanBarangExpired::onActivate() {
    FilteredListForm::onActivate();
    TampilkanUserName();
    IsiKategori();
    IsiLV1();
}

void EeLaporanBarangExpired::layoutForm(int W, int H) {
    const QRect list = LV1->geometry();
    FilteredListForm::layoutForm(W, H);
    followReportSize(this, list, W, H, 1560, 2700, {CmdCetak});
}

reports::ExpirySnapshot EeLaporanBarangExpired::snapshot() const {
    reports::ExpirySnapshot s;
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.total = TxtTotalGrandTotal->text();
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7, 8});
    s.operatorName = OperatorAktif;
    return s;
}

void EeLaporanBarangExpired::CetakLAPORAN() {
    reports::ExpirySnapshot s = snapshot();
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    printReport(this, QStringLiteral("Laporan Barang Expired"), s, reports::printExpiryReport);
}

// ---------------------------------------------------------------------------------------------
// EeLaporanStokPerSuplier

EeLaporanStokPerSuplier::EeLaporanStokPerSuplier() : FilteredListForm(QStringLiteral("LAPORAN STOK PER SUPLIER"), 0) {
    setObjectName(kStokPerSuplier);
    TxtHeader = reportTitleLabel(Label7, 120, 0, false);
    setSource(std::make_unique<TypedListSource<reports::SupplierStockRow>>([this](Db& db, const ListFilter& f) {
        report_ = reports::supplierStock(db, f.box(QStringLiteral("TxtSuplierKode")));
        return ListPage<reports::SupplierStockRow>{report_.rows, report_.totalText()};
    }));
    // No period: the window lists the stock as it stands.
    Frame1->hide();
    CmdRefresh->hide();
    TxtCari->hide();
    const FormBuilder f = builder();
    f.label(QStringLiteral("LblOperator"), QStringLiteral("KODE SUPLIER"), {120, 1440, 1455, 255},
            Look::font(kSansSerif, 9.75).withColour(kBlue));
    TxtSuplierKode = addFilterBox(QStringLiteral("TxtSuplierKode"), {1680, 1320, 2775, 420}, {});
    TxtSuplierKode->setFont(fontPt(kSansSerif, 12));
    connect(TxtSuplierKode, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    const char* captions[] = {"Kode Suplier", "Nama Suplier", "Alamat Suplier", "Telpon Suplier", "Total Stok Persuplier"};
    const double captionLefts[] = {5790, 5715, 5640, 5625, 5130};
    const char* names[] = {"TxtSuplierKode2", "TxtSuplierNama", "TxtSuplierAlamat", "TxtSuplierTelpon", "TxtTotalStok"};
    QLabel* values[5];
    for (int i = 0; i < 5; ++i) {
        const double top = 120 + 360 * i;
        f.label(QString(), QString::fromLatin1(captions[i]), {captionLefts[i], top, 7035 - captionLefts[i], 255},
                Look::font(kSansSerif, 9.75));
        values[i] = f.label(QString::fromLatin1(names[i]), QStringLiteral("--"), {7125, top, 4000, 255},
                            Look::font(kSansSerif, 9.75, true));
    }
    TxtSuplierKode2 = values[0];
    TxtSuplierNama = values[1];
    TxtSuplierAlamat = values[2];
    TxtSuplierTelpon = values[3];
    TxtTotalStok = values[4];
    setTotalLabel(TxtTotalStok);
    CmdCetak->setText(QStringLiteral("Cetak"));
    placeTwips(CmdCetak, 1680, 2520, 1095, 375);
    setRefillOnActivate(true);
    setOpenMaximized(true);
}

QList<ListColumn> EeLaporanStokPerSuplier::columns() const {
    return {{QStringLiteral("No"), 600},       {QStringLiteral("Kode"), 1500},   {QStringLiteral("Nama"), 2500},
            {QStringLiteral("Kategori"), 1500}, {QStringLiteral("Jumlah"), 1500}, {QStringLiteral("Satuan"), 1500}};
}

void EeLaporanStokPerSuplier::TampilkanSuplier() {
    setFilterItems(TxtSuplierKode, reportBoxItems(this, QStringLiteral("MASTERSUPLIER"), QStringLiteral("Kode")));
    const QSignalBlocker block(TxtSuplierKode);
    TxtSuplierKode->setEditText(QString());
}

void EeLaporanStokPerSuplier::loadFilters() { TampilkanSuplier(); }

void EeLaporanStokPerSuplier::TampilkanDataSuplierTerpilih() {
    showChosenParty(this, QStringLiteral("MASTERSUPLIER"), TxtSuplierKode->currentText(), TxtSuplierKode2,
                    TxtSuplierNama, TxtSuplierAlamat, TxtSuplierTelpon);
}

void EeLaporanStokPerSuplier::IsiLV1() {
    TampilkanDataSuplierTerpilih();
    FilteredListForm::IsiLV1();
    TxtHeader->setText(QStringLiteral("LAPORAN STOK PER SUPLIER"));
}

void EeLaporanStokPerSuplier::layoutForm(int W, int H) {
    const QRect list = LV1->geometry();
    FilteredListForm::layoutForm(W, H);
    followReportSize(this, list, W, H, 1920, 3100, {CmdCetak});
}

reports::SupplierStockSnapshot EeLaporanStokPerSuplier::snapshot() const {
    reports::SupplierStockSnapshot s;
    s.title = TxtHeader->text();
    s.suplierKode = TxtSuplierKode->currentText();
    s.nama = TxtSuplierNama->text();
    s.alamat = TxtSuplierAlamat->text();
    s.telpon = TxtSuplierTelpon->text();
    s.rows = LV1->texts({1, 2, 3, 4, 5});
    s.operatorName = OperatorAktif;
    return s;
}

void EeLaporanStokPerSuplier::CetakLAPORAN() {
    reports::SupplierStockSnapshot s = snapshot();
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    printReport(this, QStringLiteral("Laporan Stok Per Suplier"), s, reports::printSupplierStock);
}

// ---------------------------------------------------------------------------------------------

void registerExpiryAndSupplierReportForms() {
    FormRegistry& reg = FormRegistry::instance();
    reg.registerForm(kExpired, FormKind::Child, [] { return new EeLaporanBarangExpired; });
    reg.registerForm(kStokPerSuplier, FormKind::Child, [] { return new EeLaporanStokPerSuplier; });
}

}  // namespace tk
