#pragma once
#include "db/posting.h"
// The receivables windows: the open receivables "PIUTANG" (`DdPiutang`) with the due ones in red, the
// payment form "BAYAR PIUTANG" (`DdPiutangBayar`) with its note, the receivables report
// (`EeLaporanPiutang`) and the payments history "HISTORY ANGSURAN PIUTANG" (`EeLaporanBayarPiutang`).
#include "finance/receivables.h"
#include "ui/childform.h"
#include "ui/filteredlistform.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class DdPiutang : public FilteredListForm {
    Q_OBJECT

public:
    DdPiutang();

    QComboBox* TxtPelangganKode;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QLabel* TxtTotalPiutangAwal;
    QLabel* TxtTotalPiutangDibayar;
    QLabel* TxtTotalPiutang;
    QPushButton* CmdBayar;
    QPushButton* CmdDaftarBayar;

    const QVector<finance::ReceivableRow>& rows() const { return rows_->rows(); }
    QColor rowColour(int row) const;

    void IsiLV1() override;
    void LakukanPencarian() override;
    void TampilkanPelangganName();
    void CetakLAPORAN() override;
    void CmdBayar_Click();
    void CmdDaftarBayar_Click();

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    TypedListSource<finance::ReceivableRow>* rows_;
    bool searching_ = false;
    QString keyword_;
};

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

    // Fills the boxes from the receivable, with the payment number drawn now.
    void fillFrom(const finance::ReceivableRow& receivable, const QDateTime& now);
    void CmdSimpan_Click();
    void CetakNota();

protected:
    void onClosed() override;

private:
    void recompute();
    void showAmounts(const finance::ReceivableRow& receivable);
    double sisaShown_ = 0;  // the remaining amount as the form last read it
    // The save of the document on the window, carried into the next try after a cut one.
    SaveAttempt saveAttempt_;
};

class EeLaporanPiutang : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanPiutang();

    QComboBox* TxtLunasBelumLunas;
    QLabel* TxtHeader;
    QLabel* TxtPiutangAwal;
    QLabel* TxtPiutangDibayar;
    QLabel* TxtPiutang;

    void IsiLV1() override;
    void CetakLAPORAN() override;

protected:
    QList<ListColumn> columns() const override;

private:
    finance::ReceivableReport report_;
};

class EeLaporanBayarPiutang : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanBayarPiutang();

    QComboBox* TxtPelangganKode;
    QLabel* TxtPelangganKode2;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QLabel* TxtTotalTunai;
    QLabel* TxtHeader;

    void IsiLV1() override;
    void CetakLAPORAN() override;

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;

private:
    finance::PaymentHistory history_;
};

// How the report menu opens the receivables report: afresh, with the status box at "SEMUA" (free),
// "LUNAS" or "BELUM LUNAS" (fixed), filled.
EeLaporanPiutang* openReceivableReport(const QString& status);

void registerReceivablesForms();

}  // namespace tk
