#pragma once
// The sales returns: the return window "Retur Penjualan" (`CcReturJual`), its sold-invoice picker
// (`CcReturJualBarang`) and the list of posted returns "TABEL RETUR JUAL" (`CcReturJualTabel`).
#include "db/posting.h"
#include "sales/salesreturn.h"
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

// What the sales return window's flow takes of the sales returns.
struct SalesReturnSide {
    using Invoice = sales::ReturnInvoice;
    using Line = sales::ReturnLine;
    using Posted = sales::PostedReturn;
    static std::optional<Invoice> load(Db& db, const QString& faktur) { return sales::loadReturnInvoice(db, faktur); }
    static std::variant<ReturnRefusal, std::optional<Invoice>> find(Db& db, const QString& faktur) { return load(db, faktur); }
    static QStringList party(const Invoice& i) {
        return {i.pelangganKode, i.pelangganNama, i.pelangganAlamat, i.pelangganTelpon};
    }
    static double remaining(const Invoice& i, const QVector<Line>& listed, const QString& kode) {
        return sales::remainingQuantity(i, listed, kode);
    }
    static void split(const Invoice& i, QVector<Line>& lines) { sales::splitReturnLines(i, lines); }
    static void value(const Invoice& i, QVector<Line>& lines) { sales::valueReturnLines(i, lines); }
    static double total(const QVector<Line>& lines) { return sales::returnValue(lines); }
    static double& owed(Invoice& i) { return i.piutangSisa; }
    static QString right() { return QStringLiteral("PenjualanC"); }
    static QString deleteTitle() { return QStringLiteral("Batalkan Penjualan"); }
};

class CcReturJual : public ReturnFlow<SalesReturnSide> {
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
    void AturHitungan();                     // the line value and the totals
    void CmdBaru_Click() override;

protected:
    void onLoad() override;
    sales::ReturnLine entryLine(double jumlah) const override;
    void recalculate() override { AturHitungan(); }
    std::variant<ReturnRefusal, sales::PostedReturn> post(Db& db) override;
    void printShown() override;

private:
    void splitFrom(QLineEdit* changed);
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
