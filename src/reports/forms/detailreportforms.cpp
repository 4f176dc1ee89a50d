/*
 * Lists the sold lines that match the filter boxes and prints the list as it stands. The
 * constructor installs a source that turns the current ListFilter into a detail report read;
 * IsiLV1() lets the base class do the fill and then renews the title. Printing copies texts from
 * the list and the boxes, and reads only the header lines from the database.
 */
#include "reports/forms/detailreportforms.h"

#include "sales/salelist.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/printnotice.h"
#include "users/rights.h"

#include <QComboBox>
#include <QLineEdit>

namespace tk {

namespace {
const QString kForm = QStringLiteral("EeLaporanJualDetail");
}  // namespace

EeLaporanJualDetail::EeLaporanJualDetail() : SalesFilterReport(QString(), true) {
    setObjectName(kForm);
    setSource(std::make_unique<TypedListSource<reports::SalesReportRow>>([](Db& db, const ListFilter& f) {
        return ListPage<reports::SalesReportRow>{reports::detailSalesReport(db, saleListFilter(f)), {}};
    }));
}

QList<ListColumn> EeLaporanJualDetail::columns() const {
    QList<ListColumn> c = {{QStringLiteral("No"), 600}, {QStringLiteral("Faktur"), 1800}};
    for (const char* t : {"Tanggal", "Kode", "Nama", "Jumlah", "Satuan", "HargaBersih", "Total"})
        c.append({QString::fromLatin1(t), 1500});
    // The arrow is column 9. CetakLAPORAN() takes columns 1 to 8, so the sales-person and customer
    // columns after it are not in the printed rows.
    c.append({QStringLiteral("  =>"), 550});
    for (const char* t : {"Sales Kode", "Sales Nama", "Sales Telpon", "Pelanggan Kode", "Pelanggan Nama", "Pelanggan Alamat",
                          "Pelanggan Telpon"})
        c.append({QString::fromLatin1(t), 1500});
    return c;
}

void EeLaporanJualDetail::IsiLV1() {
    FilteredListForm::IsiLV1();
    // The title depends on the cash / credit box, so it is set again on each fill.
    TxtHeader->setText(reports::detailSalesReportTitle(TxtTunaiKredit->currentText()));
    TxtHeader->adjustSize();
}

void EeLaporanJualDetail::CetakLAPORAN() {
    reports::DetailSalesSnapshot s;
    // Without the header lines nothing is printed.
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.operatorFilter = TxtOperator->currentText();
    s.sales = salesLine();
    s.pelanggan = pelangganLine();
    s.dokter = dokterLine();
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7, 8});
    s.operatorName = OperatorAktif;
    printOut(this, QStringLiteral("Laporan Penjualan Detail"), s, reports::printDetailSalesReport);
}

void registerSalesDetailReportForms() {
    FormRegistry::instance().registerForm(kForm, FormKind::Child, [] { return new EeLaporanJualDetail; });
}

}  // namespace tk
