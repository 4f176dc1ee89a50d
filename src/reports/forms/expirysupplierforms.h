#pragma once
// Two goods reports: `EeLaporanBarangExpired`, the goods whose expiry date falls within a period by
// category and supplier with the sum of their stock; and `EeLaporanStokPerSuplier`, the goods of one
// supplier beside the supplier's details with the sum of their stock. Each prints what it shows.
#include "reports/expiryreport.h"
#include "reports/supplierstockreport.h"
#include "ui/filteredlistform.h"

#include <QLabel>

class QComboBox;

namespace tk {

class EeLaporanBarangExpired : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanBarangExpired();

    QLabel* TxtHeader;
    QComboBox* TxtKategori;
    QComboBox* TxtSuplierKode;
    QLabel* TxtTotalGrandTotal;

    void CetakLAPORAN() override;
    void TampilkanUserName();  // the supplier box: "SEMUA" and every supplier code, "SEMUA" in it
    void IsiKategori();        // the category box: "SEMUA" and every category, "SEMUA" in it
    reports::ExpirySnapshot snapshot() const;

protected:
    QList<ListColumn> columns() const override;
    void onActivate() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    reports::ExpiryReport report_;
};

class EeLaporanStokPerSuplier : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanStokPerSuplier();

    QLabel* TxtHeader;
    QComboBox* TxtSuplierKode;
    QLabel* TxtSuplierKode2;
    QLabel* TxtSuplierNama;
    QLabel* TxtSuplierAlamat;
    QLabel* TxtSuplierTelpon;
    QLabel* TxtTotalStok;

    void IsiLV1() override;
    void CetakLAPORAN() override;
    void TampilkanSuplier();  // the supplier box: "SEMUA" and every supplier code, then empty
    void TampilkanDataSuplierTerpilih();
    reports::SupplierStockSnapshot snapshot() const;

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    reports::SupplierStock report_;
};

void registerExpiryAndSupplierReportForms();

}  // namespace tk
