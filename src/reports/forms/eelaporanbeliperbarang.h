#pragma once
// The purchase lines of one item.
#include "reports/forms/itemlinesform.h"

namespace tk {

// The purchase lines of one item, with the total quantity and the total of `TotalISI`.
class EeLaporanBeliPerBarang : public ItemLinesForm {
    Q_OBJECT

public:
    EeLaporanBeliPerBarang();

    QLabel* TxtTotalJumlah;
    QLabel* TxtTotalIsi;
};

}  // namespace tk
