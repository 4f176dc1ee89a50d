#pragma once
// The purchase report windows: `EeLaporanBeli` (the purchases of a period by cash / credit and operator,
// opened preset by the report menu) and `EeLaporanBeliPerSuplier` (the purchases of one supplier, or of
// all, with the supplier's details).
#include "reports/forms/periodreportform.h"
#include "reports/purchasereport.h"

class QComboBox;

namespace tk {

class EeLaporanBeli : public PeriodReportForm {
    Q_OBJECT

public:
    EeLaporanBeli();

    QLabel* LblTunaiKredit;
    QComboBox* TxtTunaiKredit;
    QLabel* LblOperator;
    QComboBox* TxtOperator;
    QLabel* Label5;
    QLabel* TxtTotalGrandTotal;

    void IsiLV1() override;
    void CetakLAPORAN() override;
    void TampilkanUserName();

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override { TampilkanUserName(); }

private:
    TypedListSource<reports::ReportRow>* purchases_;
};

class EeLaporanBeliPerSuplier : public PeriodReportForm {
    Q_OBJECT

public:
    EeLaporanBeliPerSuplier();

    QComboBox* TxtTunaiKredit;
    QComboBox* TxtSuplierKode;
    QLabel* TxtSuplierKode2;
    QLabel* TxtSuplierNama;
    QLabel* TxtSuplierAlamat;
    QLabel* TxtSuplierTelpon;
    QLabel* TxtTotalGrandTotal;

    void IsiLV1() override;
    void CetakLAPORAN() override;
    // Fills the supplier box: "SEMUA" and every supplier's code; the box's text is left empty.
    void TampilkanUserName();
    void TampilkanDataSuplierTerpilih();

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override { TampilkanUserName(); }

private:
    TypedListSource<reports::ReportRow>* purchases_;
};

void registerPurchaseReportForms();

}  // namespace tk
