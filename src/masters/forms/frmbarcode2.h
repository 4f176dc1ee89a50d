#pragma once
// The goods label sheet (`FrmBarcode2`, " Cetak Barcode"): fifteen labels of one goods code, printed or
// one label copied. The goods list hands a code over by setting the text of its Text1: the change
// does the rest (look-up, drawing).
#include "masters/forms/barcodearea.h"
#include "ui/childform.h"

#include <QVector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

// The goods label sheet.
class FrmBarcode2 : public ChildForm {
    Q_OBJECT

public:
    FrmBarcode2();

    QLabel* Label1;
    QComboBox* Text1;      // the goods code; setting its text looks the goods up and draws
    QLabel* Label2;
    QComboBox* TxtUkuran;  // the label height in twips
    QLineEdit* TxtNama;
    QLineEdit* TxtHargaJual;
    QPushButton* CmdCetak;
    QPushButton* CmdCopy;
    QFrame* FrameBarcode;
    QVector<BarcodeArea*> Pictures;  // Picture1 ... Picture15, row by row

    void TampilkanBarang();
    void TampilkanDataBarang();
    void Gambar();
    void Ukuran();

protected:
    void onLoad() override;
    void onActivate() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Text1_Change();
    void TxtUkuran_Click();
    void CmdCetak_Click();
    void CmdCopy_Click();
    bool centred_ = false;
};

}  // namespace tk
