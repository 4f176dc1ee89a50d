#pragma once
// The bill payment window "PEMBAYARAN TAGIHAN": the operator types an account number, picks one of
// the customer's unpaid bills and types the amount received; Simpan marks the bill paid and locks the
// window, after which Cetak prints the payment note.
#include "ui/childform.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tk {

class CcTagihanBayar : public OwnedDialog {
    Q_OBJECT

public:
    explicit CcTagihanBayar(QWidget* owner = nullptr);

    QLabel* TxtHeader;
    QDateEdit* TxtTanggalPembayaran;
    QLabel* TxtStatus;
    QLineEdit* TxtPelangganKode;
    QLineEdit* TxtPelangganNama;
    QPlainTextEdit* TxtPelangganAlamat;
    QLineEdit* TxtPelangganGolongan;
    QComboBox* TxtTagihanKode;
    QLineEdit* TxtBulan;
    QLineEdit* TxtTotal;
    QPlainTextEdit* LblTotal;
    QLineEdit* TxtPembayaran;
    QLineEdit* TxtKembali;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QPushButton* CmdClose;

    void TampilkanDataPelanggan();     // the customer of the typed account number, then the bills
    void IsiTagihanKode();             // the customer's unpaid bills
    void PilihTagihanKlik();           // the chosen bill's month and total
    void HitungKembali();              // the change
    void SimpanTransaksiPembayaran();  // writes the payment
    void DisableIsian();               // locks the window as paid
    void CetakStrukKECIL();            // the payment note of the chosen bill

    void CmdSimpan_Click();
    void CmdCetak_Click();

    // True once a payment was stored from this window.
    bool paid() const { return paid_; }

private:
    void totalChanged();
    bool paid_ = false;
};

}  // namespace tk
