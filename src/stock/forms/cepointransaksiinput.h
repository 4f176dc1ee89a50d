/*
 * Declares the window that collects gift lines for one customer and posts them, and a picker class
 * used for both customers and gifts. The exchange window keeps the loaded customer, the loaded
 * gift and the lines beside the widgets, and its methods keep the two in step.
 */
#pragma once
// The point exchange (`CePoinTransaksiInput`) with its receipt, and its two pickers
// (`CePoinTransaksiInputPelanggan`, `CePoinTransaksiInputBarang`).
#include "db/posting.h"
#include "stock/points.h"
#include "ui/childform.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class ListView;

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
    // Besides opening or closing the entry it empties the lines, so it must not be called merely
    // to refresh the buttons.
    void availability();
    // Empty while the typed code matches no customer; the balance then counts as 0.
    std::optional<stock::PointsCustomer> customer_;
    std::optional<stock::Gift> gift_;
    // One entry for each row of LV1, in the same order.
    QVector<stock::ExchangeLine> lines_;
    // Invoice number of the saved exchange, empty until a save succeeds.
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

    // The constructor already calls this, so a new picker opens with its rows loaded.
    void IsiLV1();
    void LakukanPencarian();
    void pick();

protected:
    void onActivate() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void leave();
    // Set once by the constructor; it chooses the queries and whether the picker closes or hides.
    Kind kind_;
};

}  // namespace tk
