#pragma once
#include "db/posting.h"
// The reward point windows: the gift list (`AaPoinHadiah`) with its record dialog
// (`AaPoinHadiahInput`), the points window (`CePoinTransaksi`), the point exchange
// (`CePoinTransaksiInput`) with its receipt, and its two pickers (`CePoinTransaksiInputPelanggan`,
// `CePoinTransaksiInputBarang`).
#include "stock/points.h"
#include "ui/childform.h"
#include "ui/listform.h"
#include "ui/recorddialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class AaPoinHadiah : public ListForm {
    Q_OBJECT

public:
    AaPoinHadiah();

protected:
    QList<ListColumn> columns() const override;
    Rows fetchAll(Db& db) override;
    Rows fetchSearch(Db& db, const QString& keyword) override;
    QStringList cells(const Row& row) const override;
    void tambah() override;
    void rubah(const QString& key) override;
    int hapusData(Db& db, const QString& key) override;
    QStringList deletedMessages(int row) const override;
};

class AaPoinHadiahInput : public RecordDialog {
    Q_OBJECT

public:
    AaPoinHadiahInput();

    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QLineEdit* TxtPoinKonversi;

protected:
    void simpanBaru() override { save(); }
    void simpanEdit() override { save(); }

private:
    void save();
};

class CePoinTransaksi : public ChildForm {
    Q_OBJECT

public:
    CePoinTransaksi();

    QPushButton* CmdTukarPoin;
    QGroupBox* FramePelanggan;      // "PELANGGAN": the customers
    QGroupBox* FramePoinTransaksi;  // "TRANSAKSI POIN": the movements
    QPushButton* CmdPelangganRefresh;
    ListView* LVPelanggan;
    QLineEdit* TxtCariPelanggan;
    QPushButton* CmdShowTransaksi;
    QPushButton* CmdShowTransaksiAll;
    ListView* LVPoinTransaksi;
    QLineEdit* TxtCariPoinTransaksi;
    QPushButton* CmdKeluar;

    void IsiLVPelanggan();
    void LakukanPencarianPelanggan();
    void IsiLVPoinTransaksi();
    void IsiLVPoinTransaksiAll();
    void LakukanPencarianPoinTransaksi();

protected:
    void onLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillCustomers(const std::function<QVector<QStringList>(Db&)>& read);
    void fillMovements(const std::function<QVector<QStringList>(Db&)>& read);
};

class CePoinTransaksiInput : public OwnedDialog {
    Q_OBJECT

public:
    CePoinTransaksiInput();

    QLineEdit* TxtPelangganKode;
    QPushButton* CmdPelanggan;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QLabel* TxtPelangganSaldoPoin;
    QLineEdit* TxtPoinHadiahKode;
    QPushButton* CmdPoinHadiahKode;
    QLineEdit* TxtPoinHadiahNama;
    QLineEdit* TxtPoinHadiahPoinKonversi;
    QPushButton* CmdMasukkan;
    ListView* LV1;
    QLineEdit* TxtSaldoPoinAwal;
    QLineEdit* TxtPoinKonversiTotal;
    QLineEdit* TxtSaldoPoinAkhir;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QPushButton* CmdKeluar;

    void TampilkanPelanggan();
    void TampilkanPoinHadiah();
    void IsiKolomBelanja();
    void AturHitungan();
    void CmdSimpan_Click();
    void CetakStrukKECIL();

    const QString& faktur() const { return faktur_; }

private:
    void availability();
    std::optional<stock::PointsCustomer> customer_;
    std::optional<stock::Gift> gift_;
    QVector<stock::ExchangeLine> lines_;
    QString faktur_;
    // The exchange on the window, carried into the next try after a cut save.
    SaveAttempt saveAttempt_;
};

// The two pickers of the exchange window.
class PointsPicker : public OwnedDialog {
    Q_OBJECT

public:
    enum class Kind { Customer, Gift };
    explicit PointsPicker(Kind kind);

    ListView* LV1;
    QLineEdit* TxtCari;
    QPushButton* CmdPilih;
    QPushButton* CmdKeluar;

    void IsiLV1();
    void LakukanPencarian();
    void pick();

protected:
    void onActivate() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void leave();
    Kind kind_;
};

void registerPointsForms();

}  // namespace tk
