#pragma once
// The cashier screen both screens are. A screen keeps the sale being entered as a document (its
// lines, the parties it looked up, the totals of a SaleCalculator) and maps its controls to it and
// back; the posting and the holding are the sale services. Screen A (CcJual, ccjual.h) takes the
// quantity and the code in one entry box, screen B (CbJual, cbjual.h) in two boxes and adds reward
// points to its postings.
#include "db/posting.h"
#include "sales/forms/cashierscreen.h"
#include "sales/sale.h"
#include "sales/saleposting.h"
#include "sales/salelookups.h"
#include "ui/childform.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <functional>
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

class FormBuilder;
class ListView;

// The form names of a cashier screen and of the windows it opens.
struct CashierScreenNames {
    sales::SaleScreen screen = sales::SaleScreen::A;
    QString form, backdrop, goodsLookup, heldList, customerLookup, customerEntry;
};

// A cashier screen: the line list, the entry row, the parties, the terms, the totals and the
// actions (save, print, new sale, hold, held list); its line entry is given by the screen.
class CashierScreenBase : public OwnedDialog, public CashierScreen {
    Q_OBJECT

public:
    CashierScreenBase(const CashierScreenNames& names, QWidget* owner = nullptr);

    const CashierScreenNames& names() const { return names_; }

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
    QString customerLookupForm() const override { return names_.customerLookup; }
    QString customerEntryForm() const override { return names_.customerEntry; }
    QStringList pelangganCandidates() const override { return pelangganKandidat_; }

    void Header();
    void AturTransaksiBaru();
    void BersihkanIsianBaru();
    void EnableIsian();
    // Shows a posted sale as it was stored, for viewing and reprinting: its lines and amounts stand,
    // the calculation stops, the inputs and "Simpan [F8]" are disabled (the sales list's LIHAT).
    void viewSavedSale(const sales::Sale& sale);
    void DisableIsian();
    void MenampilkanRubahTanggalHarga();

    // Line entry.
    // Each step reads the entry once when called alone, or takes the entry its caller read.
    // Looks the code of the entry up and shows the goods (or empties the entry row); moves no focus.
    void TampilkanDataBarang();
    void TampilkanDataBarang(const sales::EntrySplit& entry);
    // Enter or F1 in the code box: the lookup, then the screen's next step.
    virtual void TampilkanDataBarangENTER() = 0;
    void CekBarangCukup();
    void CekBarangCukup(const sales::EntrySplit& entry);
    void IsiKolomBelanja();
    void IsiKolomBelanja(const sales::EntrySplit& entry);
    void mnuHapus_Click();
    // Opens the goods lookup with the code of the entry as its keyword.
    void BukaPencarianBarang();
    void BukaPencarianBarang(const sales::EntrySplit& entry);
    // The goods lookup's pick: the code goes into the entry.
    virtual void goodsPicked(const QString& kode) = 0;
    // Once the goods lookup has hidden after its pick.
    virtual void pickFocus() {}
    // Brings the screen and its backdrop to the front.
    void bringToFront();

    // Totals.
    void AturHitungan();
    void TampilkanUangFormatAngkaBesar();

    // Parties and terms.
    void IsiSales();
    void IsiDokter();
    void TampilkanSales();
    void TampilkanDokter();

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
    // Takes the held sale from the held sales and puts it on the screen. False when the database
    // fails (nothing changes, the sale stays held) or another workstation took it first (the clerk is
    // told and the screen starts a new sale).
    bool recallHeldSale(const QString& heldCode);
    void BukaCashDrawer();
    // The clock that dates the screen's holds and postings; tests give a fixed one. An empty function
    // restores the system clock.
    static void setClock(std::function<QDateTime()> clock);
    static QDateTime now();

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

    // The entry as it stands: the goods code, the quantity the line takes, and the quantity as the
    // cashier typed it, a figure no line can hold included.
    virtual sales::EntrySplit readEntry() const = 0;
    // Tells the cashier that the typed quantity is no figure a line can hold ("Angka Jumlah tidak
    // wajar, ..."), puts the focus back in the box the quantity was typed in, and gives true then.
    bool quantityRefused(const sales::EntrySplit& entry);
    // The box the quantity is typed in.
    virtual QLineEdit* quantityBox() const = 0;
    // After the lookup filled (found) or emptied the entry row.
    virtual void entryLookedUp(const sales::EntrySplit& entry, bool found) = 0;
    // The cashier declined a line for want of stock.
    virtual void stockDeclined() = 0;
    // After a line was added and the entry row emptied.
    virtual void lineAdded() {}
    // Last say before a sale that passed its checks is posted; false keeps it unposted.
    virtual bool confirmSave(const sales::Sale&) { return true; }

    std::optional<sales::EntryGoods> entry_;

private:
    // The box or button a refusal or the print command gives the focus to.
    QWidget* fieldBox(sales::SaleField field) const;
    void build();
    void buildHeader(const FormBuilder& f);
    void buildCustomer(const FormBuilder& f);
    void buildPartners(const FormBuilder& f);
    void buildDisplay(const FormBuilder& f);
    void buildEntryRow(const FormBuilder& f);
    void buildLineList(const FormBuilder& f);
    void buildBottom(const FormBuilder& f);
    void buildTotals(const FormBuilder& b);
    void buildNotices(const FormBuilder& b);
    void buildActions(const FormBuilder& b);
    void wireEntryRow();
    void wireTotals();
    void wireLineList();
    void wireParties();
    void wireActions();
    void setIsian(bool enabled);
    bool functionKey(int key);
    void onTermChanged(const QString& text);
    void onHariChanged();
    void entryFigures();
    void refreshTotals();
    void showTotals();
    void clearEntry();
    void showParty(const sales::SaleParty& party, QLabel* nama, QLabel* alamat, QLabel* telpon);
    sales::SaleParty boxParty(QComboBox* box, sales::SalePartyKind kind);
    void copyCustomerDiscounts();
    void showSale(const sales::Sale& sale);
    // The saved sale the screen shows for viewing and reprinting (none while a sale is entered).
    std::optional<sales::Sale> viewed_;
    // The save and the hold of the sale on the screen, carried into the next try after a cut one.
    SaveAttempt saveAttempt_, holdAttempt_;

    CashierScreenNames names_;
    QVector<sales::SaleLine> lines_;
    sales::SaleCalculator calc_;
    sales::SalePermissions perms_;
    sales::SaleParty pelanggan_, sales_, dokter_;
    QString pelangganKetik_;  // the customer box's text that pelanggan_ was looked up for
    QStringList pelangganKandidat_;  // the stored codes it stands for when it found several
    QString diskonPerUnit_, diskonPerFaktur_;
};

}  // namespace tk
