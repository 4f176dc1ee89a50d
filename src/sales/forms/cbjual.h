#pragma once
// Cashier screen B and the windows it opens. The screen is the cashier screen of cashierscreenbase.h
// with its own line entry: the goods code and the quantity are typed into two boxes, and its postings
// add the reward points of the sale to the customer.
#include "sales/forms/cashierscreenbase.h"
#include "sales/forms/ccjualdialogs.h"

class QLabel;
class QLineEdit;

namespace tk {

// Cashier screen B: the code box looks the goods up at every change, Enter goes on to the quantity
// box, and Enter there (or in the price box, when the price may be typed over) checks the stock
// and adds the line.
class CbJual : public CashierScreenBase {
    Q_OBJECT

public:
    explicit CbJual(QWidget* owner = nullptr);

    QLabel* Label5;  // "Jumlah (F2)"

    // The lookup; found: the focus to the quantity box; not found: the goods lookup.
    void TampilkanDataBarangENTER() override;
    void goodsPicked(const QString& kode) override;
    void pickFocus() override;

protected:
    sales::EntrySplit readEntry() const override;
    QLineEdit* quantityBox() const override;
    void entryLookedUp(const sales::EntrySplit& entry, bool found) override;
    void stockDeclined() override;
    // A sale without a customer that would earn points asks whether to post it without them.
    bool confirmSave(const sales::Sale& sale) override;
};

class CbJualBarang : public CcJualBarang {
    Q_OBJECT

public:
    explicit CbJualBarang(QWidget* owner = nullptr);
};

class CbJualPending : public CcJualPending {
    Q_OBJECT

public:
    explicit CbJualPending(QWidget* owner = nullptr);
};

// Registers "CbJualBack", "CbJual" and the windows screen B opens: "CbJualBarang", "CbJualPending",
// "CbJualPelanggan" and "CbJualPelangganUmumInput".
void registerCashierFormsB();

}  // namespace tk
