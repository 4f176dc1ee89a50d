#pragma once
// The full-screen backdrop of cashier screen A.
#include "trade/forms/backdrop.h"

namespace tk {

// The backdrop of screen A.
class CcJualBack : public CashierBackdrop {
    Q_OBJECT

public:
    explicit CcJualBack(QWidget* parent = nullptr);
};

// Shows the backdrop of screen A and the screen above it.
void showCashierScreenA();

}  // namespace tk
