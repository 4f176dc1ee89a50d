#pragma once
// The purchase returns: the return window "Retur Pembelian" (`BbReturBeli`), its purchase-invoice
// picker (`BbReturBeliBarang`) and the list of posted returns "TABEL RETUR BELI" (`BbReturBeliTabel`).
#include "db/posting.h"
#include "purchasing/purchasereturn.h"
#include "trade/forms/returnflow.h"

#include <QVector>

#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class ListView;

// What the purchase return window's flow takes of the purchase returns.
struct PurchaseReturnSide {
    using Invoice = purchasing::BoughtInvoice;
    using Line = purchasing::PurchaseReturnLine;
    using Posted = purchasing::PostedPurchaseReturn;
    static std::optional<Invoice> load(Db& db, const QString& faktur) { return purchasing::loadBoughtInvoice(db, faktur); }
    static std::variant<ReturnRefusal, std::optional<Invoice>> find(Db& db, const QString& faktur) {
        return purchasing::returnedPurchase(db, faktur);
    }
    static QStringList party(const Invoice& i) { return {i.suplierKode, i.suplierNama, i.suplierAlamat, i.suplierTelpon}; }
    static double remaining(const Invoice& i, const QVector<Line>& listed, const QString& kode) {
        return purchasing::remainingQuantity(i, listed, kode);
    }
    static void split(const Invoice& i, QVector<Line>& lines) { purchasing::splitPurchaseReturnLines(i, lines); }
    static void value(const Invoice& i, QVector<Line>& lines) { purchasing::valuePurchaseReturnLines(i, lines); }
    static double total(const QVector<Line>& lines) { return purchasing::purchaseReturnValue(lines); }
    static double& owed(Invoice& i) { return i.hutangSisa; }
    static QString right() { return QStringLiteral("PembelianC"); }
    static QString deleteTitle() { return QStringLiteral("Batalkan Retur Pembelian"); }
};

class BbReturBeli : public ReturnFlow<PurchaseReturnSide> {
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
    void AturHitungan();                  // the line value and the return total
    void CmdBaru_Click() override { AturTransaksiBaru(); }

protected:
    void onLoad() override { AturTransaksiBaru(); }
    purchasing::PurchaseReturnLine entryLine(double jumlah) const override;
    void recalculate() override { AturHitungan(); }
    std::variant<ReturnRefusal, purchasing::PostedPurchaseReturn> post(Db& db) override;
    void postedAs(const purchasing::PostedPurchaseReturn& posted) override;
    void owedChanged() override { presetSplit(); }
    void printShown() override;

private:
    // The split the purchase offers for the value shown (presetSplit).
    void presetSplit();
    void splitFrom(QLineEdit* changed);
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
