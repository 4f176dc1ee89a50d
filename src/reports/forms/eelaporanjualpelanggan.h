/*
 * Declares a filtered list form whose list and two totals come from one report, held in report_
 * between the read and the display.
 */
#pragma once
// The customer sales report window.
#include "reports/salesreport.h"
#include "ui/filteredlistform.h"

class QComboBox;
class QLabel;

namespace tk {

class EeLaporanJualPelanggan : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanJualPelanggan();

    QLabel* TxtHeader;
    QComboBox* TxtTunaiKredit;
    QComboBox* TxtPelangganKode;
    QLabel* TxtTotalGrandTotal;
    QLabel* TxtTotalLaba;

    void IsiLV1() override;
    void CetakLAPORAN() override;
    // Refills the customer box with the codes of MASTERPELANGGAN.
    void TampilkanPelanggan();

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void onActivate() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    // Assigned by the list source and emptied at the start of each IsiLV1().
    reports::CustomerSalesReport report_;
};

}  // namespace tk
