#pragma once
// The sales lines of one item, with their totals.
#include "reports/forms/itemlinesform.h"

namespace tk {

class EeLaporanJualPerBarang : public ItemLinesForm {
    Q_OBJECT

public:
    EeLaporanJualPerBarang();

    QLabel* TxtTotalJumlah;
    QLabel* TxtTotalHPP;
    QLabel* TxtTotalPPN;
    QLabel* TxtTotalLABA;
    QLabel* TxtTotalDiskonITEM;
    QLabel* TxtTotalTotal;
};

}  // namespace tk
