#pragma once
// The sales hub, cashier screen A and its full-screen backdrop. The screen keeps the sale being
// entered as a document (its lines, the parties it looked up, the totals of a SaleCalculator) and
// maps its controls to it and back; the posting and the holding are the sale services.
#include "sales/forms/cashierscreen.h"
#include "sales/sale.h"
#include "sales/salelookups.h"
#include "ui/childform.h"

#include <QString>
#include <QVector>

#include <optional>

class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;

namespace tk {

class ListView;

// The door to the selling windows: the two cashier screens, the sales list and the returns.
class CcJual0 : public ChildForm {
    Q_OBJECT

public:
    explicit CcJual0(QWidget* parent = nullptr);

    QLabel* Label7;
    QPushButton* CmdTransaksi;
    QPushButton* CmdTransaksi2;
    QPushButton* CmdTabel;
    QPushButton* CmdRetur;
    QPushButton* CmdReturTabel;
    QPushButton* CmdKeluar;

    // Shows each button only while the operator holds its right and its window exists.
    void AturKetersediaanTombol();

    void CmdTransaksi_Click();
    void CmdTransaksi2_Click();
    void CmdTabel_Click();
    void CmdRetur_Click();
    void CmdReturTabel_Click();

protected:
    void onLoad() override;
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;
};

// The borderless, maximised window behind cashier screen A, with the shop's header line. Showing it
// shows the screen above it.
class CcJualBack : public ChildForm {
    Q_OBJECT

public:
    explicit CcJualBack(QWidget* parent = nullptr);

    QLabel* TxtHeader1;

    void MenampilkanHeaderFooter();
    // Closes the backdrop a moment after the screen closed.
    void Keluar();

protected:
    void onLoad() override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// Shows the backdrop of screen A and the screen above it.
void showCashierScreenA();

class CcJual : public OwnedDialog, public CashierScreen {
    Q_OBJECT

public:
    explicit CcJual(QWidget* owner = nullptr);

    // Entry row.
    QLabel* Label6;
    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QPlainTextEdit* TxtDeskripsi;
    QLineEdit* TxtJumlah;
    QLineEdit* TxtSatuan;
    QLineEdit* TxtHargaJual;
    QLineEdit* TxtDiskPersen;
    QLineEdit* TxtDiskRp;
    QLineEdit* TxtHargaBersih;
    QLineEdit* TxtTotal;
    ListView* LV1;
    QMenu* mnuMenu;
    QAction* mnuHapus;

    // Sale header.
    QDateEdit* TxtTanggal;
    QDateTimeEdit* TxtWaktu;
    QComboBox* TxtTunaiKredit;
    QLineEdit* TxtHari;
    QLabel* LblHari;
    QLabel* TxtJatuhTempo;
    QLabel* LblJatuhTempo;
    QLineEdit* TxtFaktur;

    // Customer, sales person, doctor.
    QGroupBox* Frame2;
    QLineEdit* TxtPelangganKode;
    QPushButton* CmdPelanggan;
    QPushButton* CmdPelangganInput;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QLabel* TxtPelangganDiskonPerUnit;
    QLabel* TxtPelangganDiskonPerFaktur;
    QGroupBox* Frame4;
    QComboBox* TxtSalesKode;
    QLabel* TxtSalesNama;
    QLabel* TxtSalesAlamat;
    QLabel* TxtSalesTelpon;
    QGroupBox* Frame3;
    QComboBox* TxtDokterKode;
    QLabel* TxtDokterNama;
    QLabel* TxtDokterAlamat;
    QLabel* TxtDokterTelpon;

    // Totals, payment and actions.
    QGroupBox* FrameBawah;
    QLabel* TxtSubTotal;
    QLabel* TxtDiskonPersen;
    QLineEdit* TxtDiskonRp;
    QLineEdit* TxtPembulatan;
    QLabel* TxtGrandTotal;
    QLineEdit* TxtTunai;
    QLabel* LblTunai;
    QLabel* TxtKembali;
    QLabel* LblKembali;
    QLineEdit* TxtReturRp;
    QFrame* LblCukup;
    QFrame* LblTersimpan;
    QComboBox* TxtStruk;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QPushButton* CmdBaru;
    QPushButton* CmdPending;
    QPushButton* CmdDaftarPending;
    QLabel* LblTampil;
    QLabel* LblTampilKet;

    // While true the totals are not worked out again (a saved sale shown for viewing).
    bool HENTIKANHITUNGAN = false;

    // CashierScreen.
    QWidget* screenWidget() override { return this; }
    void setPelangganKode(const QString& kode) override;
    void TampilkanPelanggan() override;
    void focusEntry() override;

    void Header();
    void AturTransaksiBaru();
    void BersihkanIsianBaru();
    void EnableIsian();
    void DisableIsian();
    void MenampilkanRubahTanggalHarga();

    // Line entry.
    void TampilkanDataBarang();
    void TampilkanDataBarangENTER();
    void CekBarangCukup();
    void IsiKolomBelanja();
    void mnuHapus_Click();
    // Opens the goods lookup with the code of the entry as its keyword.
    void BukaPencarianBarang();

    // Totals.
    void AturHitungan();
    void TampilkanUangFormatAngkaBesar();

    // Parties and terms.
    void IsiSales();
    void IsiDokter();
    void TampilkanSales();
    void TampilkanDokter();
    void Tunai();
    void Kredit();

    // Actions.
    void CmdSimpan_Click();
    void CmdCetak_Click();
    void CmdBaru_Click();
    void CmdPending_Click();
    void CmdDaftarPending_Click();
    void CmdPelanggan_Click();
    void CmdPelangganInput_Click();
    // Holds the unsaved sale on the screen, if there is one, and starts a new sale. False when a
    // sale was to be held and the hold failed (the sale stays on the screen).
    bool PendingPenjualanGLOBAL();
    // Puts the held sale on the screen, then deletes it from the held sales. False when it could
    // not be read (nothing changes) or not be deleted (the screen starts a new sale, the held sale
    // stays held).
    bool recallHeldSale(const QString& heldCode);
    void BukaCashDrawer();

    // The sale as the screen holds it.
    sales::Sale currentSale() const;
    const QVector<sales::SaleLine>& lines() const { return lines_; }
    const sales::SaleCalculator& calculator() const { return calc_; }
    // An unsaved sale with lines is on the screen.
    bool hasUnsavedSale() const;

protected:
    void onLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The box or button a refusal or the print command gives the focus to.
    QWidget* fieldBox(sales::SaleField field) const;
    void build();
    void setIsian(bool enabled);
    bool functionKey(int key);
    void onTermChanged(const QString& text);
    void onHariChanged();
    void entryFigures();
    void refreshTotals();
    void showTotals();
    void clearEntry();
    void showParty(const sales::SaleParty& party, QLabel* nama, QLabel* alamat, QLabel* telpon);
    void copyCustomerDiscounts();
    void showSale(const sales::Sale& sale);

    QVector<sales::SaleLine> lines_;
    std::optional<sales::EntryGoods> entry_;
    sales::SaleCalculator calc_;
    sales::SalePermissions perms_;
    sales::SaleParty pelanggan_, sales_, dokter_;
    QString diskonPerUnit_, diskonPerFaktur_;
};

}  // namespace tk
