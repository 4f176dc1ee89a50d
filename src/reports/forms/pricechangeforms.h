#pragma once
// The price-change report window `EeLaporanPerubahanHarga`: the price changes of a period, of every
// kind or of one, with their printout and their export to a spreadsheet.
#include "reports/forms/periodreportform.h"
#include "reports/pricechangereport.h"

class QComboBox;
class QPushButton;

namespace tk {

class EeLaporanPerubahanHarga : public PeriodReportForm {
    Q_OBJECT

public:
    EeLaporanPerubahanHarga();

    QLabel* Label3;
    QComboBox* TxtNaikTurun;
    QPushButton* CmdEksportFilter;

    void IsiLV1() override;
    void CetakLAPORAN() override;
    // Writes the period's changes of the chosen kind into a new spreadsheet, names it and opens it.
    void CmdEksportFilter_Click();

protected:
    QList<ListColumn> columns() const override;
};

void registerPriceChangeReportForms();

}  // namespace tk
