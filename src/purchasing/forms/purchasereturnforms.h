#pragma once
#include "db/posting.h"
// The purchase returns: the return window "Retur Pembelian" (`BbReturBeli`), its purchase-invoice
// picker (`BbReturBeliBarang`) and the list of posted returns "TABEL RETUR BELI" (`BbReturBeliTabel`).
#include "purchasing/purchasereturn.h"
#include "trade/forms/returnwindow.h"

#include <QVector>

#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class ListView;

class BbReturBeli : public ReturnWindow {
    Q_OBJECT

public:
    BbReturBeli();

    QLineEdit* TxtFakturReturBeli;
    QLabel* TxtSuplierKode;
    QLabel* TxtSuplierNama;
    QLabel* TxtSuplierAlamat;
    QLabel* TxtSuplierTelpon;
    QLineEdit* TxtIsi;
    QLineEdit* TxtTotalIsi;
    QLabel* LblHutang;
    QLineEdit* TxtHutang;

    void AturTransaksiBaru();
    void AturFaktur() override;           // "Auto": shows the next return number
    void TampilkanDataPembelian();        // the purchase of the invoice box
    void TampilkanDataBarang(bool typed = false) override;  // the purchase line of the code box
    void CekBarangCukup() override;       // Enter in the quantity box
    void AturHitungan();                  // the line value and the return total
    void mnuHapus_Click() override;       // removes the selected returned line
    void CmdSimpan_Click() override;
    void CmdCetak_Click() override;
    void CmdBaru_Click() override { AturTransaksiBaru(); }

    const std::optional<purchasing::BoughtInvoice>& invoice() const { return invoice_; }
    const QVector<purchasing::PurchaseReturnLine>& lines() const { return lines_; }

protected:
    void onLoad() override { AturTransaksiBaru(); }

private:
    void showLines();
    void splitFrom(QLineEdit* changed);
    std::optional<purchasing::BoughtInvoice> invoice_;
    QVector<purchasing::PurchaseReturnLine> lines_;
    bool settingSplit_ = false;
    bool autoNumber_ = false;  // the number in the box came from "Auto"
    // The save of the document on the window, carried into the next try after a cut one.
    SaveAttempt saveAttempt_;
};

class BbReturBeliBarang : public ReturnInvoicePicker {
    Q_OBJECT

public:
    BbReturBeliBarang();
};

class BbReturBeliTabel : public ReturnListForm {
    Q_OBJECT

public:
    BbReturBeliTabel();

    QLabel* TxtTotalMengurangiHutang;
};

void registerPurchaseReturnForms();

}  // namespace tk
