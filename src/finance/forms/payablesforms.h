#pragma once
#include "db/posting.h"
// The payables windows: the open payables list `DdHutang`, the debt payment dialog `DdHutangBayar`,
// the payables report `EeLaporanHutang` and the debt payments report `EeLaporanBayarHutang`.
#include "finance/payablepayment.h"
#include "finance/payables.h"
#include "ui/childform.h"
#include "ui/filteredlistform.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class DdHutang : public FilteredListForm {
    Q_OBJECT

public:
    DdHutang();

    QLabel* Label6;
    QComboBox* TxtSuplierKode;
    QLabel* TxtSuplierNama;
    QLabel* TxtSuplierAlamat;
    QLabel* TxtSuplierTelpon;
    QLabel* TxtTotalHutangAwal;
    QLabel* TxtTotalHutangDibayar;
    QLabel* TxtTotalHutang;
    QPushButton* CmdBayar;
    QPushButton* CmdDaftarBayar;

    void IsiLV1() override;
    // The open payables of the period whose joined texts hold the keyword as typed, of every
    // supplier; the totals stay those of the last IsiLV1.
    void LakukanPencarian() override;
    void CetakLAPORAN() override;
    void TampilkanSuplier();
    void TampilkanSuplierName();
    void CmdBayar_Click();

    const QVector<finance::PayableRow>& rows() const { return rows_->rows(); }
    // The row's colour as the last fill saw the day.
    QColor rowColour(int row) const;

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    TypedListSource<finance::PayableRow>* rows_;
    QStringList totals_{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    QDate filledOn_;
    bool searching_ = false;
};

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

    // Fills the dialog for the payable, numbered by the moment it opens.
    void setPayable(const finance::DebtEntry& payable, const QDateTime& opened);
    void CmdSimpan_Click();
    void CetakNota();
    bool saved() const { return saved_; }

protected:
    void onClosed() override;

private:
    void cashChanged();
    void BukaCashDrawer();
    bool saved_ = false;
    double sisaShown_ = 0;  // the remaining amount as read when the payable was opened or last refused
    // The save of the document on the window, carried into the next try after a cut one.
    SaveAttempt saveAttempt_;
};

class EeLaporanHutang : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanHutang();

    QLabel* TxtHeader;
    QComboBox* TxtLunasBelumLunas;
    QLabel* TxtHutangAwal;
    QLabel* TxtHutangDibayar;
    QLabel* TxtHutang;

    void IsiLV1() override;
    void CetakLAPORAN() override;

    // The report menu's entries: the report loaded afresh for the status ("SEMUA", "LUNAS" or
    // "BELUM LUNAS"), its box locked unless "SEMUA".
    static EeLaporanHutang* openFor(const QString& status);

protected:
    QList<ListColumn> columns() const override;

private:
    TypedListSource<finance::PayableReportRow>* rows_;
    QStringList totals_{QString(), QString(), QString()};
};

class EeLaporanBayarHutang : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanBayarHutang();

    QComboBox* TxtSuplierKode;
    QLabel* TxtSuplierKode2;
    QLabel* TxtSuplierNama;
    QLabel* TxtSuplierAlamat;
    QLabel* TxtSuplierTelpon;
    QLabel* TxtTotalTunai;

    void IsiLV1() override;
    void CetakLAPORAN() override;
    void TampilkanDataSuplierTerpilih();

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
};

// Registers the payables windows (again after a registry reset).
void registerPayablesForms();

}  // namespace tk
