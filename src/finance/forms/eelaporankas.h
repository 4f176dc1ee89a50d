#pragma once
// The cash report (`EeLaporanKas`).
#include "finance/forms/cashlistform.h"

class QFrame;
class QLabel;

namespace tk {

class EeLaporanKas : public CashListForm {
    Q_OBJECT

public:
    EeLaporanKas();

    QLabel* Label10;  // the minus sign after the money-out total
    QFrame* Line1;    // the red rule under it

protected:
    void layoutForm(int widthTwips, int heightTwips) override;
};

// How the report menu opens the cash report: afresh, with the direction box at "SEMUA" (free),
// "PEMASUKAN" or "PENGELUARAN" (fixed), filled.
EeLaporanKas* openCashReport(const QString& direction);

}  // namespace tk
