/*
 * Declares a filtered list form with a supplier box and the labels for the chosen supplier and the
 * total. The constructor creates these widgets, and the overridden IsiLV1 refreshes the supplier's
 * lines before the rows.
 */
#pragma once
// The payable payments report `EeLaporanBayarHutang`.
#include "ui/filteredlistform.h"

class QComboBox;
class QLabel;

namespace tk {

class EeLaporanBayarHutang : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanBayarHutang();

    QComboBox* TxtSuplierKode;
    QLabel* TxtSuplierKode2;
    QLabel* TxtSuplierNama;
    QLabel* TxtSuplierAlamat;
    QLabel* TxtSuplierTelpon;
    QLabel* TxtTotalTunai;

    void IsiLV1() override;
    void CetakLAPORAN() override;
    void TampilkanDataSuplierTerpilih();

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void layoutForm(int widthTwips, int heightTwips) override;
};

}  // namespace tk
