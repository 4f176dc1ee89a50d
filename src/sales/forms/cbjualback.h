#pragma once
// The full-screen backdrop of cashier screen B.
#include "trade/forms/backdrop.h"

namespace tk {

// The backdrop of screen B.
class CbJualBack : public CashierBackdrop {
    Q_OBJECT

public:
    explicit CbJualBack(QWidget* parent = nullptr);
};

// Shows the backdrop of screen B and the screen above it.
void showCashierScreenB();

}  // namespace tk
