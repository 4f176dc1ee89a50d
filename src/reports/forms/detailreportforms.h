#pragma once
// The detailed sales report `EeLaporanJualDetail`: every sold line of a period with its sale's sales
// person and customer, narrowed by the cash / credit, operator, sales-person and customer boxes; the
// title names the cash / credit choice. "Cetak" prints what the list shows.
#include "reports/detailreport.h"
#include "reports/forms/salesfilterreport.h"

namespace tk {

class EeLaporanJualDetail : public SalesFilterReport {
    Q_OBJECT

public:
    EeLaporanJualDetail();

    void IsiLV1() override;
    void CetakLAPORAN() override;

protected:
    QList<ListColumn> columns() const override;
};

void registerSalesDetailReportForms();

}  // namespace tk
