#pragma once
// The sales returns: the return window "Retur Penjualan" (`CcReturJual`), its sold-invoice picker
// (`CcReturJualBarang`) and the list of posted returns "TABEL RETUR JUAL" (`CcReturJualTabel`).
#include "sales/salesreturn.h"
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

class CcReturJual : public QWidget, public FormHooks {
    Q_OBJECT

public:
    CcReturJual();

    QDateEdit* TxtTanggal;
    QLineEdit* TxtFakturReturJual;
    QPushButton* CmdNoReturAuto;
    QLineEdit* TxtFaktur;
    QPushButton* CmdNoFakturBrowse;
    QLabel* TxtFaktur2;
    QLabel* TxtTanggalFaktur;
    QLabel* TxtTunaiKredit;
    QLabel* TxtPelangganKode;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    ListView* LVa;
    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QLineEdit* TxtJumlah;
    QLineEdit* TxtSatuan;
    QLineEdit* TxtHargaBersih;
    QLineEdit* TxtTotal;
    QLineEdit* TxtLabaPerunit;
    ListView* LV1;
    QLabel* TxtSubTotal;
    QLabel* TxtReturLaba;
    QLabel* LblTunai;
    QLineEdit* TxtTunai;
    QLabel* LblPiutang;
    QLineEdit* TxtPiutang;
    QComboBox* TxtStruk;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QPushButton* CmdBaru;

    void AturTransaksiBaru();
    void EnableIsian() { setInputs(true); }
    void DisableIsian() { setInputs(false); }
    void AturFaktur();               // "Auto": the next return number
    void TampilkanDataPENJUALAN();   // the invoice of the box
    void TampilkanDataBarang();      // the sale line of the code box
    void CekBarangCukup();           // Enter in the quantity box
    void AturHitungan();             // the line value and the totals
    void mnuHapus_Click();           // removes the selected returned line
    void CmdSimpan_Click();
    void CmdCetak_Click();
    void CmdBaru_Click();
    void CmdNoFakturBrowse_Click();

    const std::optional<sales::ReturnInvoice>& invoice() const { return invoice_; }
    const QVector<sales::ReturnLine>& lines() const { return lines_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void onLoad() override;

private:
    void setInputs(bool on);
    void showLines();
    void splitFrom(QLineEdit* changed);
    std::optional<sales::ReturnInvoice> invoice_;
    QVector<sales::ReturnLine> lines_;
    bool settingSplit_ = false;
};

class CcReturJualBarang : public QDialog, public FormHooks {
    Q_OBJECT

public:
    CcReturJualBarang();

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
};

class CcReturJualTabel : public FilteredListForm {
    Q_OBJECT

public:
    CcReturJualTabel();

    QLabel* TxtTotalNilaiRetur;
    QLabel* TxtTotalDibayar;
    QLabel* TxtTotalMengurangiPiutang;
    QPushButton* CmdLihat;

    void LakukanPencarian() override;
    void LIHAT() {}

protected:
    QList<ListColumn> columns() const override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    void showTotals(const sales::ReturnList& list);
    bool searching_ = false;
    QString keyword_;
};

void registerReturnForms();

}  // namespace tk
