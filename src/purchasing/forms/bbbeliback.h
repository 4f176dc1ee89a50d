#pragma once
// The backdrop `BbBeliBack` behind the purchase form.
#include "trade/forms/backdrop.h"

class QLabel;

namespace tk {

// The backdrop behind the purchase form, with its caption across the top.
class BbBeliBack : public CashierBackdrop {
    Q_OBJECT

public:
    BbBeliBack();
    QLabel* Label7;
};

}  // namespace tk
