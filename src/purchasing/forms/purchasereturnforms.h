#pragma once
// The purchase returns: the return window "Retur Pembelian" (`BbReturBeli`), its purchase-invoice
// picker (`BbReturBeliBarang`) and the list of posted returns "TABEL RETUR BELI" (`BbReturBeliTabel`).
#include "purchasing/purchasereturn.h"
#include "ui/childform.h"
#include "ui/filteredlistform.h"

#include <QVector>

#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class ListView;

class BbReturBeli : public QWidget, public FormHooks {
    Q_OBJECT

public:
    BbReturBeli();

    QDateEdit* TxtTanggal;
    QLineEdit* TxtFakturReturBeli;
    QPushButton* CmdNoReturAuto;
    QLineEdit* TxtFaktur;
    QPushButton* CmdNoFakturBrowse;
    QLabel* TxtSuplierKode;
    QLabel* TxtSuplierNama;
    QLabel* TxtSuplierAlamat;
    QLabel* TxtSuplierTelpon;
    QLabel* TxtFaktur2;
    QLabel* TxtTanggalFaktur;
    QLabel* TxtTunaiKredit;
    ListView* LVa;
    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QLineEdit* TxtJumlah;
    QLineEdit* TxtSatuan;
    QLineEdit* TxtIsi;
    QLineEdit* TxtTotalIsi;
    QLineEdit* TxtHargaBersih;
    QLineEdit* TxtTotal;
    ListView* LV1;
    QLabel* TxtSubTotal;
    QLabel* LblTunai;
    QLineEdit* TxtTunai;
    QLabel* LblHutang;
    QLineEdit* TxtHutang;
    QComboBox* TxtStruk;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QPushButton* CmdBaru;

    void AturTransaksiBaru();
    void EnableIsian() { setInputs(true); }
    void DisableIsian() { setInputs(false); }
    void AturFaktur();              // "Auto": shows the next return number
    void TampilkanDataPembelian();  // the purchase of the invoice box
    void TampilkanDataBarang();     // the purchase line of the code box
    void CekBarangCukup();          // Enter in the quantity box
    void AturHitungan();            // the line value and the return total
    void mnuHapus_Click();          // removes the selected returned line
    void CmdSimpan_Click();
    void CmdCetak_Click();
    void CmdBaru_Click() { AturTransaksiBaru(); }
    void CmdNoFakturBrowse_Click();

    const std::optional<purchasing::BoughtInvoice>& invoice() const { return invoice_; }
    const QVector<purchasing::PurchaseReturnLine>& lines() const { return lines_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void onLoad() override { AturTransaksiBaru(); }

private:
    void setInputs(bool on);
    void showLines();
    void splitFrom(QLineEdit* changed);
    void focusOn(purchasing::ReturnField field);
    std::optional<purchasing::BoughtInvoice> invoice_;
    QVector<purchasing::PurchaseReturnLine> lines_;
    bool settingSplit_ = false;
    bool autoNumber_ = false;  // the number in the box came from "Auto"
};

class BbReturBeliBarang : public QDialog, public FormHooks {
    Q_OBJECT

public:
    BbReturBeliBarang();

    ListView* LV1;
    QLineEdit* TxtCari;
    QPushButton* CmdPilih;
    QPushButton* CmdKeluar;

    void IsiLV1();
    void LakukanPencarian();
    void Pilih();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void onLoad() override { IsiLV1(); }

private:
    void fill(const std::optional<QString>& keyword);
};

class BbReturBeliTabel : public FilteredListForm {
    Q_OBJECT

public:
    BbReturBeliTabel();

    QLabel* TxtTotalNilaiRetur;
    QLabel* TxtTotalDibayar;
    QLabel* TxtTotalMengurangiHutang;
    QPushButton* CmdLihat;

    void LakukanPencarian() override;
    void LIHAT() {}

protected:
    QList<ListColumn> columns() const override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    void showTotals(const purchasing::PurchaseReturnList& list);
    bool searching_ = false;
    QString keyword_;
};

void registerPurchaseReturnForms();

}  // namespace tk
