#pragma once
#include "db/posting.h"
// The sales returns: the return window "Retur Penjualan" (`CcReturJual`), its sold-invoice picker
// (`CcReturJualBarang`) and the list of posted returns "TABEL RETUR JUAL" (`CcReturJualTabel`).
#include "trade/forms/returnwindow.h"
#include "sales/salesreturn.h"

#include <QVector>

#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class ListView;

class CcReturJual : public ReturnWindow {
    Q_OBJECT

public:
    CcReturJual();

    QLineEdit* TxtFakturReturJual;
    QLabel* TxtPelangganKode;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QLineEdit* TxtLabaPerunit;
    QLabel* TxtReturLaba;
    QLabel* LblPiutang;
    QLineEdit* TxtPiutang;

    void AturTransaksiBaru();
    void AturFaktur() override;              // "Auto": the next return number
    void TampilkanDataPENJUALAN();           // the invoice of the box
    void TampilkanDataBarang(bool typed = false) override;  // the sale line of the code box
    void CekBarangCukup() override;          // Enter in the quantity box
    void AturHitungan();                     // the line value and the totals
    void mnuHapus_Click() override;          // removes the selected returned line
    void CmdSimpan_Click() override;
    void CmdCetak_Click() override;
    void CmdBaru_Click() override;

    const std::optional<sales::ReturnInvoice>& invoice() const { return invoice_; }
    const QVector<sales::ReturnLine>& lines() const { return lines_; }

protected:
    void onLoad() override;

private:
    void showLines();
    void splitFrom(QLineEdit* changed);
    std::optional<sales::ReturnInvoice> invoice_;
    QVector<sales::ReturnLine> lines_;
    bool settingSplit_ = false;
    // The save of the document on the window, carried into the next try after a cut one.
    SaveAttempt saveAttempt_;
};

class CcReturJualBarang : public ReturnInvoicePicker {
    Q_OBJECT

public:
    CcReturJualBarang();
};

class CcReturJualTabel : public ReturnListForm {
    Q_OBJECT

public:
    CcReturJualTabel();

    QLabel* TxtTotalMengurangiPiutang;
};

void registerReturnForms();

}  // namespace tk
