/*
 * Declares the customer's payment history window, whose labels show a result kept between the
 * query and the display.
 */
#pragma once
// The payments history "HISTORY ANGSURAN PIUTANG" (`EeLaporanBayarPiutang`).
#include "finance/receivables.h"
#include "ui/filteredlistform.h"

class QComboBox;
class QLabel;

namespace tk {

class EeLaporanBayarPiutang : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanBayarPiutang();

    QComboBox* TxtPelangganKode;
    QLabel* TxtPelangganKode2;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QLabel* TxtTotalTunai;
    QLabel* TxtHeader;

    void IsiLV1() override;
    void CetakLAPORAN() override;

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    // Reset at the start of each IsiLV1, overwritten by the list's source, then read for the
    // customer's labels and the total.
    finance::ReceivablePaymentHistory history_;
};

}  // namespace tk
