#pragma once
// The cash book list (`FrmKas`).
#include "finance/forms/cashlistform.h"

namespace tk {

class FrmKas : public CashListForm {
    Q_OBJECT

public:
    FrmKas();
};

}  // namespace tk
