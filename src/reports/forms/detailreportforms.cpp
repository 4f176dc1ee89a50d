#include "reports/forms/detailreportforms.h"

#include "db/connection.h"
#include "finance/forms/debtformparts.h"
#include "reports/forms/reportforms.h"
#include "sales/forms/salelistforms.h"
#include "sales/salelist.h"
#include "users/rights.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

namespace {

const QString kForm = QStringLiteral("EeLaporanJualDetail");
const QString kSansSerif = QStringLiteral("MS Sans Serif");

}  // namespace

EeLaporanJualDetail::EeLaporanJualDetail() : FilteredListForm(QStringLiteral("LAPORAN PENJUALAN"), 0) {
    setObjectName(kForm);
    TxtHeader = Label7;
    TxtHeader->setObjectName(QStringLiteral("TxtHeader"));
    TxtHeader->move(twips(120), 0);
    setReportTextColour(TxtHeader, QColor(0, 0, 0xC0));
    setSource(std::make_unique<TypedListSource<reports::SalesReportRow>>([](Db& db, const ListFilter& f) {
        sales::SaleListFilter filter;
        filter.from = f.from;
        filter.to = f.to;
        filter.tunaiKredit = f.box(QStringLiteral("TxtTunaiKredit"));
        filter.operatorName = f.box(QStringLiteral("TxtOperator"));
        filter.salesKode = f.box(QStringLiteral("TxtSalesKode"));
        filter.pelangganKode = f.box(QStringLiteral("TxtPelangganKode"));
        filter.dokterKode = f.box(QStringLiteral("TxtDokterKode"));
        return ListPage<reports::SalesReportRow>{reports::detailSalesReport(db, filter), {}};
    }));
    placePeriod(this);

    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(QColor(0, 0, 255));
    f.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("TUNAI/KREDIT"), {4800, 1200, 1695, 255}, caption);
    TxtTunaiKredit = addFilterBox(QStringLiteral("TxtTunaiKredit"), {4800, 1440, 1575, 360},
                                  {QStringLiteral("TUNAI"), QStringLiteral("KREDIT")});
    f.label(QStringLiteral("LblOperator"), QStringLiteral("OPERATOR"), {6480, 1200, 1695, 255}, caption);
    TxtOperator = addFilterBox(QStringLiteral("TxtOperator"), {6480, 1440, 1575, 360}, {});

    // A party group: its caption, its code box and the name, address and telephone above the box.
    struct Party {
        const char* caption;
        const char* captionText;
        const char* box;
        double left;
        QComboBox** code;
        QLabel** lines[3];
        const char* lineNames[3];
        void (EeLaporanJualDetail::*show)();
    };
    const Party parties[] = {
        {"Label3", "SALES", "TxtSalesKode", 8160, &TxtSalesKode, {&TxtSalesNama, &TxtSalesAlamat, &TxtSalesTelpon},
         {"TxtSalesNama", "TxtSalesAlamat", "TxtSalesTelpon"}, &EeLaporanJualDetail::TampilkanSalesName},
        {"Label4", "PELANGGAN", "TxtPelangganKode", 9840, &TxtPelangganKode,
         {&TxtPelangganNama, &TxtPelangganAlamat, &TxtPelangganTelpon},
         {"TxtPelangganNama", "TxtPelangganAlamat", "TxtPelangganTelpon"}, &EeLaporanJualDetail::TampilkanPelangganName},
        {"Label8", "DOKTER", "TxtDokterKode", 11520, &TxtDokterKode, {&TxtDokterNama, &TxtDokterAlamat, &TxtDokterTelpon},
         {"TxtDokterNama", "TxtDokterAlamat", "TxtDokterTelpon"}, &EeLaporanJualDetail::TampilkanDokterName},
    };
    const double lineTops[] = {960, 720, 480};
    for (const Party& p : parties) {
        QLabel* label = f.label(QString::fromLatin1(p.caption), QString::fromLatin1(p.captionText), {p.left, 1200, 1695, 255}, caption);
        const auto show = p.show;
        // A change of the code (typed or picked) shows its party, then refills the list.
        *p.code = addFilterBox(QString::fromLatin1(p.box), {p.left, 1440, 1575, 360}, {}, [this, show] { (this->*show)(); });
        for (int i = 0; i < 3; ++i)
            *p.lines[i] = f.label(QString::fromLatin1(p.lineNames[i]), QString(), {p.left, lineTops[i], 1530, 195});
        if (*p.code == TxtDokterKode) {
            label->hide();
            TxtDokterKode->hide();
            for (QLabel** l : p.lines)
                (*l)->hide();
        }
    }
    // Choosing a terms or an operator entry moves on to "Keluar".
    for (QComboBox* box : {TxtTunaiKredit, TxtOperator})
        connect(box, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    CmdCetak->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    CmdKeluar->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    setRefillOnActivate(false);
    setOpenMaximized(true);
}

QList<ListColumn> EeLaporanJualDetail::columns() const {
    QList<ListColumn> c = {{QStringLiteral("No"), 600}, {QStringLiteral("Faktur"), 1800}};
    for (const char* t : {"Tanggal", "Kode", "Nama", "Jumlah", "Satuan", "HargaBersih", "Total"})
        c.append({QString::fromLatin1(t), 1500});
    c.append({QStringLiteral("  =>"), 550});
    for (const char* t : {"Sales Kode", "Sales Nama", "Sales Telpon", "Pelanggan Kode", "Pelanggan Nama", "Pelanggan Alamat",
                          "Pelanggan Telpon"})
        c.append({QString::fromLatin1(t), 1500});
    return c;
}

void EeLaporanJualDetail::IsiLV1() {
    FilteredListForm::IsiLV1();
    TxtHeader->setText(reports::detailSalesReportTitle(TxtTunaiKredit->currentText()));
    TxtHeader->adjustSize();
}

void EeLaporanJualDetail::fillBox(QComboBox* box, const QString& table, const QString& column) {
    QStringList items;
    read([&](Db& db) { items = sales::columnValues(db, table, column); });
    setFilterItems(box, items);
}

void EeLaporanJualDetail::TampilkanUserName() { fillBox(TxtOperator, QStringLiteral("MASTERUSER"), QStringLiteral("Nama")); }
void EeLaporanJualDetail::TampilkanSales() { fillBox(TxtSalesKode, QStringLiteral("MASTERSALES"), QStringLiteral("Kode")); }
void EeLaporanJualDetail::TampilkanPelanggan() {
    fillBox(TxtPelangganKode, QStringLiteral("MASTERPELANGGAN"), QStringLiteral("Kode"));
}
void EeLaporanJualDetail::TampilkanDokter() { fillBox(TxtDokterKode, QStringLiteral("MASTERDOKTER"), QStringLiteral("Kode")); }

void EeLaporanJualDetail::TampilkanSalesName() {
    showPartyLines(this, QStringLiteral("MASTERSALES"), TxtSalesKode->currentText(), TxtSalesNama, TxtSalesAlamat,
                   TxtSalesTelpon);
}

void EeLaporanJualDetail::TampilkanPelangganName() {
    showPartyLines(this, QStringLiteral("MASTERPELANGGAN"), TxtPelangganKode->currentText(), TxtPelangganNama,
                   TxtPelangganAlamat, TxtPelangganTelpon);
}

void EeLaporanJualDetail::TampilkanDokterName() {
    showPartyLines(this, QStringLiteral("MASTERDOKTER"), TxtDokterKode->currentText(), TxtDokterNama, TxtDokterAlamat,
                   TxtDokterTelpon);
}

void EeLaporanJualDetail::loadFilters() {
    TampilkanUserName();
    TampilkanSales();
    TampilkanPelanggan();
}

// Every activation: the operator and party boxes back to "SEMUA" (their labels blank again), then
// the list; the terms box and the dates stay.
void EeLaporanJualDetail::onActivate() {
    FilteredListForm::onActivate();
    TampilkanUserName();
    TampilkanSales();
    TampilkanDokter();
    TampilkanPelanggan();
    TampilkanSalesName();
    TampilkanPelangganName();
    TampilkanDokterName();
    IsiLV1();
}

void EeLaporanJualDetail::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    placeReportButtons(this, W, H);
}

void EeLaporanJualDetail::CetakLAPORAN() {
    reports::DetailSalesSnapshot s;
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.operatorFilter = TxtOperator->currentText();
    s.sales = {TxtSalesKode->currentText(), TxtSalesNama->text(), TxtSalesAlamat->text(), TxtSalesTelpon->text()};
    s.pelanggan = {TxtPelangganKode->currentText(), TxtPelangganNama->text(), TxtPelangganAlamat->text(),
                   TxtPelangganTelpon->text()};
    s.dokter = {TxtDokterKode->currentText(), TxtDokterNama->text(), TxtDokterAlamat->text(), TxtDokterTelpon->text()};
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7, 8});
    s.operatorName = OperatorAktif;
    printOut(this, QStringLiteral("Laporan Penjualan Detail"), s, reports::printDetailSalesReport);
}

void registerSalesDetailReportForms() {
    FormRegistry::instance().registerForm(kForm, FormKind::Child, [] { return new EeLaporanJualDetail; });
}

}  // namespace tk
