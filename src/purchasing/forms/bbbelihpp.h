#pragma once
// The purchase form's cost-price and selling-price dialog `BbBeliHPP`.
#include "purchasing/purchaseposting.h"
#include "ui/childform.h"

#include <QPointer>

#include <optional>

class QLineEdit;
class QPushButton;

namespace tk {

class BbBeli;

class BbBeliHPP : public OwnedDialog {
    Q_OBJECT

public:
    explicit BbBeliHPP(QWidget* owner = nullptr);

    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QLineEdit* TxtSatuan;
    QLineEdit* TxtStokLama;
    QLineEdit* TxtJumlah;
    QLineEdit* TxtStokBaru;
    QLineEdit* TxtHargaBeliLama;
    QLineEdit* TxtHargaBeli;
    QLineEdit* TxtHargaBeliBaru;
    QLineEdit* TxtTotalHargaBeli;
    QLineEdit* TxtHargaJualLama1;
    QLineEdit* TxtHargaJualBaru1;
    QLineEdit* TxtLabaLama1;
    QLineEdit* TxtLabaBaru1;
    QPushButton* CmdLanjut;
    QPushButton* CmdBatal;

    // The line of the purchase form: the code as typed, the quantity and the price paid.
    void setLine(BbBeli* form, const QString& kode, double jumlah, double hargaBeli);
    void IsiKolomBelanja();
    void margins();

protected:
    void onClosed() override;

private:
    BbBeli* form_ = nullptr;
    QPointer<QWidget> returnTo_;                  // the purchase form's box that had the keyboard
    QString kode_;                                // the code as typed
    std::optional<purchasing::GoodsItem> goods_;  // its goods as stored; none for a code the goods lack
    purchasing::CostFigures figures_;
    double jumlah_ = 0, hargaBeli_ = 0;
};

}  // namespace tk
