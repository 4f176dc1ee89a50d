#pragma once
// The purchase form `BbBeli` with its goods and supplier lookups `BbBeliBarang` and `BbBeliSuplier`.
// The purchase form keeps the purchase as a document (its lines, the supplier and goods it looked up)
// and computes from it; the controls show it.
#include "db/posting.h"
#include "purchasing/purchaseposting.h"
#include "ui/childform.h"
#include "ui/lookupdialog.h"

#include <optional>

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class ListView;

class BbBeli : public OwnedDialog {
    Q_OBJECT

public:
    explicit BbBeli(QWidget* owner = nullptr);

    QDateEdit* TxtTanggal;
    QLineEdit* TxtFaktur;
    QComboBox* TxtTunaiKredit;
    QLineEdit* TxtHari;
    QLabel* LblHari;
    QLabel* LblJatuhTempo;
    QLabel* TxtJatuhTempo;
    QLabel* TxtSuplierKet;
    QLineEdit* TxtSuplierKode;
    QPushButton* CmdSuplier;
    QLabel* TxtSuplierNama;
    QLabel* TxtSuplierAlamat;
    QLabel* TxtSuplierTelpon;
    QLabel* LblTampil;
    QLabel* LblTampilKet;
    QLineEdit* TxtKode;
    QLineEdit* TxtJumlah;
    QLineEdit* TxtHargaBeli;
    QLineEdit* TxtNama;
    QLineEdit* TxtSatuan;
    QLineEdit* TxtTotal;
    ListView* LV1;
    QGroupBox* FrameBawah;
    QLabel* TxtSubTotal;
    QLineEdit* TxtDiskonPersen;
    QLabel* TxtDiskonRp;
    QLabel* TxtGrandTotal;
    QLineEdit* TxtTunai;
    QLabel* LblTunai;
    QLabel* TxtKembali;
    QLabel* LblKembali;
    QFrame* LblCukup;
    QFrame* LblTersimpan;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QComboBox* TxtStruk;
    QPushButton* CmdBaru;

    void AturTransaksiBaru();
    void EnableIsian() { setIsian(true); }
    void DisableIsian() { setIsian(false); }
    void MenampilkanRubahTanggalHarga();
    void BersihkanIsianBaru();
    // `typed`: the code box's text changed; the focus then moves on only when no longer goods code
    // begins with it (the longer one can still be typed), otherwise on Enter.
    void TampilkanDataBarang(bool typed = false);
    void TampilkanDataBarangENTER();
    void TampilkanSuplier();
    void AturHitungan();
    void TampilkanUangFormatAngkaBesar();
    void CmdSimpan_Click();
    void CmdCetak_Click();
    void TxtStruk_Click();
    void mnuHapus_Click();
    void bukaBarang();   // the goods lookup
    void bukaSuplier();  // the supplier lookup
    void bukaHPP();      // the cost-price dialog for the entry line

    // The purchase as the form holds it.
    purchasing::Purchase purchase() const;
    const QVector<purchasing::PurchaseLine>& lines() const { return lines_; }
    // Appends a line from the cost dialog and empties the entry line.
    void appendLine(const purchasing::PurchaseLine& line);
    // Shows a stored purchase, locked, for viewing and reprinting.
    void showStored(const purchasing::StoredPurchase& stored);
    bool posted() const;

protected:
    void onLoad() override;
    void reject() override;  // Esc and the close box ask first
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setIsian(bool on);
    void termsChanged();
    void dueDateChanged();
    void refill();
    // AturHitungan works the totals out; the large display shows the same totals.
    void refresh() { AturHitungan(); TampilkanUangFormatAngkaBesar(); }
    QString jatuhTempoText() const;  // the due date as the form shows and prints it
    bool refuse(const std::optional<purchasing::PurchaseRefusal>& refusal);

    QVector<purchasing::PurchaseLine> lines_;
    // The supplier of the typed code as stored (empty without one); a stored purchase shows the name
    // it was stored with.
    purchasing::Supplier supplier_;
    purchasing::PurchaseTotals totals_;  // as AturHitungan last worked them out
    bool closing_ = false;
    // The save of the document on the window, carried into the next try after a cut one.
    SaveAttempt saveAttempt_;
};

class BbBeliBarang : public LookupDialog {
    Q_OBJECT

public:
    explicit BbBeliBarang(QWidget* owner = nullptr);

protected:
    QList<ListColumn> columns() const override;
    Rows fetchAll(Db& db) override;
    Rows fetchSearch(Db& db, const QString& keyword) override;
    QStringList cells(const Row& row) const override;
};

class BbBeliSuplier : public LookupDialog {
    Q_OBJECT

public:
    explicit BbBeliSuplier(QWidget* owner = nullptr);

protected:
    QList<ListColumn> columns() const override;
    Rows fetchAll(Db& db) override;
    Rows fetchSearch(Db& db, const QString& keyword) override;
    QStringList cells(const Row& row) const override;
};

}  // namespace tk
