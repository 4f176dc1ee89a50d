#pragma once
// The payment form "BAYAR PIUTANG" (`DdPiutangBayar`) with its note.
#include "db/posting.h"
#include "finance/debtpayment.h"
#include "finance/receivables.h"
#include "ui/childform.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class DdPiutangBayar : public OwnedDialog {
    Q_OBJECT

public:
    DdPiutangBayar();

    QLineEdit* TxtFakturCicilan;
    QLineEdit* TxtFaktur;
    QDateEdit* TxtTanggal;
    QLineEdit* TxtPelangganKode;
    QLineEdit* TxtPelangganNama;
    QLineEdit* TxtPiutangAwal;
    QLineEdit* TxtPiutangDibayar;
    QLineEdit* TxtPiutang;
    QLineEdit* TxtTunai;
    QLabel* LblTunai;
    QLineEdit* TxtPiutangBaru;
    QComboBox* TxtUkuranFont;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QPushButton* CmdKeluar;

    // Fills the boxes from the receivable (findShownDebt()), with the payment number drawn now.
    void setDebt(const finance::DebtRow& receivable, const QDateTime& now);
    void CmdSimpan_Click();
    void CetakNota();
    bool saved() const { return saved_; }

protected:
    void onClosed() override;

private:
    void recompute();
    void showAmounts(const finance::DebtRow& receivable);
    // The amounts a refused payment found stored; a paid amount never stored stays an empty box.
    void showAmounts(double awal, double dibayar, double sisa);
    bool saved_ = false;
    double sisaShown_ = 0;  // the remaining amount as the form last read it
    finance::DebtEntry shownRow_;  // the receivable's row as the form shows it
    // The save of the document on the window, carried into the next try after a cut one.
    SaveAttempt saveAttempt_;
};

}  // namespace tk
