#pragma once
// The goods barcode picture (`AaBarangBarcode`, " Cetak Barcode"): the label of one goods item, copied to
// the clipboard. The goods list hands a code over by setting the text of its TxtKode: the change does
// the rest (look-up, drawing).
#include "masters/forms/barcodearea.h"
#include "ui/childform.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tk {

// The goods barcode picture.
class AaBarangBarcode : public ChildForm {
    Q_OBJECT

public:
    AaBarangBarcode();

    QFrame* jcFrames1;
    QPlainTextEdit* Text2;
    QLabel* Label1;
    QLabel* Label2;
    QComboBox* TxtKode;    // the goods code; setting its text looks the goods up and draws
    QComboBox* TxtUkuran;  // the label height in twips
    QPushButton* CmdClipboard;
    QLineEdit* TxtNama;
    QLineEdit* TxtHargaJual;
    BarcodeArea* Picture1;

    void TampilkanBarang();
    void TampilkanDataBarang();
    void Gambar();

protected:
    void onLoad() override;
    void onActivate() override;
    void showEvent(QShowEvent* event) override;

private:
    void TxtKode_Change();
    void TxtUkuran_Click();
    void CmdClipboard_Click();
    bool centred_ = false;
};

}  // namespace tk
