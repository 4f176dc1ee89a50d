#pragma once
// The cash entry dialog (`FrmKasInput`) with its receipt.
#include "finance/forms/cashentrydialog.h"

namespace tk {

class FrmKasInput : public CashEntryDialog {
    Q_OBJECT

public:
    FrmKasInput();

protected:
    void onActivate() override;
};

}  // namespace tk
