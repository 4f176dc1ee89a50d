#pragma once
// Cashier screen A: the cashier screen whose one entry box takes the quantity and the code.
#include "sales/forms/cashierscreenbase.h"

class QLineEdit;

namespace tk {

// Cashier screen A: the entry box takes a quantity, a star and the code ("3*ABC"), or a code alone
// for one item, and Enter adds the line.
class CcJual : public CashierScreenBase {
    Q_OBJECT

public:
    explicit CcJual(QWidget* owner = nullptr);

    void TampilkanDataBarangENTER() override;
    void goodsPicked(const QString& kode) override;

protected:
    sales::EntrySplit readEntry() const override;
    QLineEdit* quantityBox() const override;
    void entryLookedUp(const sales::EntrySplit& entry, bool found) override;
    void stockDeclined() override;
    void lineAdded() override;
};

}  // namespace tk
