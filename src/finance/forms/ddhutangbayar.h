#pragma once
// The payable payment dialog `DdHutangBayar`.
#include "db/posting.h"
#include "finance/debtlists.h"
#include "finance/financeledger.h"
#include "ui/childform.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class DdHutangBayar : public OwnedDialog {
    Q_OBJECT

public:
    explicit DdHutangBayar(QWidget* owner = nullptr);

    QGroupBox* jcFrames1;
    QLineEdit* TxtFakturCicilan;
    QDateEdit* TxtTanggal;
    QLineEdit* TxtFaktur;
    QLineEdit* TxtSuplierKode;
    QLineEdit* TxtSuplierNama;
    QLineEdit* TxtHutangAwal;
    QLineEdit* TxtHutangDibayar;
    QLineEdit* TxtHutang;
    QLineEdit* TxtTunai;
    QLabel* LblTunai;
    QLineEdit* TxtHutangBaru;
    QComboBox* TxtUkuranFont;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QPushButton* CmdKeluar;

    // Fills the dialog for the payable (findShownDebt()), numbered by the moment it opens.
    void setDebt(const finance::DebtRow& payable, const QDateTime& opened);
    void CmdSimpan_Click();
    void CetakNota();
    bool saved() const { return saved_; }

protected:
    void onClosed() override;

private:
    void cashChanged();
    bool saved_ = false;
    double sisaShown_ = 0;  // the remaining amount as read when the payable was opened or last refused
    finance::DebtEntry shownRow_;  // the payable's row as the dialog shows it
    // The save of the document on the window, carried into the next try after a cut one.
    SaveAttempt saveAttempt_;
};

}  // namespace tk
