#pragma once
// The detailed sales report `EeLaporanJualDetail`: every sold line of a period with its sale's sales
// person and customer, narrowed by the cash / credit, operator, sales-person and customer boxes; the
// title names the cash / credit choice. Each activation sets the operator and party boxes back to
// "SEMUA" and lists again; "Cetak" prints what the list shows.
#include "reports/detailreport.h"
#include "ui/filteredlistform.h"

#include <QLabel>

class QComboBox;

namespace tk {

class EeLaporanJualDetail : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanJualDetail();

    QLabel* TxtHeader;
    QComboBox* TxtTunaiKredit;
    QComboBox* TxtOperator;
    QComboBox* TxtSalesKode;
    QComboBox* TxtPelangganKode;
    QComboBox* TxtDokterKode;  // never visible, like its caption and labels
    QLabel* TxtSalesNama;
    QLabel* TxtSalesAlamat;
    QLabel* TxtSalesTelpon;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QLabel* TxtDokterNama;
    QLabel* TxtDokterAlamat;
    QLabel* TxtDokterTelpon;

    void IsiLV1() override;
    void CetakLAPORAN() override;
    void TampilkanUserName();
    void TampilkanSales();
    void TampilkanPelanggan();
    void TampilkanDokter();
    void TampilkanSalesName();
    void TampilkanPelangganName();
    void TampilkanDokterName();

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void onActivate() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    void fillBox(QComboBox* box, const QString& table, const QString& column);
};

void registerSalesDetailReportForms();

}  // namespace tk
