#pragma once
// The cash category dialog (`FrmKasInputKategori`).
#include "finance/forms/cashentrydialog.h"

namespace tk {

class FrmKasInputKategori : public CashCategoryDialog {
    Q_OBJECT

public:
    FrmKasInputKategori();

protected:
    void onClosed() override;
};

}  // namespace tk
