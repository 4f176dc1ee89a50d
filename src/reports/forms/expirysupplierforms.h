#pragma once
// Two goods reports: `EeLaporanBarangExpired`, the goods whose expiry date falls within a period by
// category and supplier with the sum of their stock; and `EeLaporanStokPerSuplier`, the goods of one
// supplier beside the supplier's details with the sum of their stock. Each prints what it shows.
#include "reports/expiryreport.h"
#include "reports/supplierstockreport.h"
#include "reports/forms/reportwindow.h"

#include <QLabel>

class QComboBox;

namespace tk {

class EeLaporanBarangExpired : public ReportWindow {
    Q_OBJECT

public:
    EeLaporanBarangExpired();

    QComboBox* TxtKategori;
    QComboBox* TxtSuplierKode;
    QLabel* TxtTotalGrandTotal;

    void CetakLAPORAN() override;
    reports::ExpirySnapshot snapshot() const;

protected:
    QList<ListColumn> columns() const override;

private:
    reports::ExpiryReport report_;
};

class EeLaporanStokPerSuplier : public ReportWindow {
    Q_OBJECT

public:
    EeLaporanStokPerSuplier();

    QComboBox* TxtSuplierKode;
    QLabel* TxtSuplierKode2;
    QLabel* TxtSuplierNama;
    QLabel* TxtSuplierAlamat;
    QLabel* TxtSuplierTelpon;
    QLabel* TxtTotalStok;

    void IsiLV1() override;
    void CetakLAPORAN() override;
    void TampilkanDataSuplierTerpilih();
    reports::SupplierStockSnapshot snapshot() const;

protected:
    QList<ListColumn> columns() const override;

private:
    reports::SupplierStock report_;
};

void registerExpiryAndSupplierReportForms();

}  // namespace tk
