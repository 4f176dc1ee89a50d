#pragma once
// The meter-reading window "Input Meter": one customer after another, the operator types the account
// number and the new meter reading; the window prices the reading in the class's three blocks, Save
// stores the bill, and the list below shows the bills of the billing month with their totals.
#include "ui/childform.h"
#include "water/billing/billposting.h"
#include "water/billing/billlists.h"

#include <QString>

#include <optional>

class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class ListView;

class CcMeterInput : public ChildForm {
    Q_OBJECT

public:
    explicit CcMeterInput(QWidget* parent = nullptr);

    // Title band
    QLabel* ImageBack;
    QLabel* ImageBackJudul;
    QLabel* TxtJudul;
    // Entry
    QDateEdit* TxtTanggalMeter;
    QDateEdit* TxtBulanTagihan;
    QGroupBox* FramePelanggan;
    QLineEdit* TxtPelangganKode;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganGolongan;
    QLabel* TxtPelangganGolonganNama;
    QGroupBox* FrameMeteran;
    QLabel* TxtMeterLama;
    QLineEdit* TxtMeterBaru;
    QLabel* TxtVolume;
    QGroupBox* FrameTarif;
    QLabel* TxtGolonganMeter1;
    QLabel* TxtGolonganMeter2;
    QLabel* TxtGolonganMeter3;
    QLabel* TxtMeter1;
    QLabel* TxtMeter2;
    QLabel* TxtMeter3;
    QLabel* TxtHarga1;
    QLabel* TxtHarga2;
    QLabel* TxtHarga3;
    QLabel* TxtTotal1;
    QLabel* TxtTotal2;
    QLabel* TxtTotal3;
    QLabel* TxtBeban;
    QLabel* TxtSumbangan;
    QLabel* TxtTotal;
    QCheckBox* OpsiCetak;
    QPushButton* CmdSimpan;
    // The month's bills
    ListView* LV1;
    QGroupBox* FrameTotal;
    QLabel* TxtTotalVolume;
    QLabel* TxtTotalRekening;
    QLabel* TxtTotalBeban;
    QLabel* TxtTotalSumbangan;
    QLabel* TxtTotalNominal;

    // The form's procedures.
    void TampilkanDataPelanggan();  // the customer of the typed account number
    void TampilkanGolongan();       // the class of the code shown
    void AturHitunganMeter();       // prices the reading shown
    void TentukanBulanTagihan();    // the title from the billing month
    void SimpanMasterTagihan();     // stores the reading (bill and customer's meter together), lists the bill
    void CetakStruk();              // prints the stored bill when OpsiCetak is ticked
    void CetakStrukKECIL();         // the small bill receipt of the form's month and account number
    void BersihkanIsian();          // empties the entry, confirms
    void Header();                  // the columns of LV1
    void IsiLV1();                  // the month's bills and their totals

    // The button and the Enter keys.
    void CmdSimpan_Click();
    void TxtPelangganKode_Enter();
    void TxtMeterBaru_Enter();
    void OpsiCetak_Click();

    // The reading to post: the date, month, account number and new reading as typed, the customer and
    // the class as they were looked up (not as their labels read).
    billing::MeterReading reading() const;
    const std::optional<billing::Customer>& customer() const { return customer_; }
    const std::optional<billing::TariffClass>& tariffClass() const { return class_; }

    // Where the print option is kept in the user's settings store.
    static constexpr const char* kOpsiApp = "OpsiCetak";
    static constexpr const char* kOpsiSection = "Opsi";
    static constexpr const char* kOpsiKey = "Opsi";

protected:
    void onLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void clearClass();
    void layoutForm();
    void billingMonthChanged();

    std::optional<billing::Customer> customer_;  // the customer of the typed account number
    std::optional<billing::TariffClass> class_;  // the class shown, as read when it was shown

    // Shows the month's totals of the list held.
    void showTotals();
    // Adds the bill just saved to the list held, where a refill would show it.
    void addSavedBill(const billing::MeterReading& reading, const billing::ReadingResult& saved);

    // The month's bills as listed, and the month they are of ("yyyyMM"; empty until read).
    billing::MonthBillList list_;
    QString listMonth_;
};

}  // namespace tk
