#pragma once
// The barcode label windows:
//  - AaBarangBarcode " Cetak Barcode": the label of one goods item, copied to the clipboard;
//  - FrmBarcode2 " Cetak Barcode": a sheet of fifteen labels of one goods code, printed or one
//    label copied;
//  - FrmBarcode: any typed text as a label in six heights, each printed on a page of its own.
// The goods list hands a code over by setting the text of AaBarangBarcode's TxtKode or of
// FrmBarcode2's Text1: the change does the rest (look-up, drawing).
#include "masters/code39.h"
#include "ui/childform.h"

#include <QImage>
#include <QVector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tk {

// A picture area that shows a drawn label, at its outer size, with its frame.
class BarcodeArea : public QWidget {
    Q_OBJECT

public:
    BarcodeArea(QWidget* parent, const QString& name, double widthTwips, double heightTwips, int border);

    code39::BarcodePicture& picture() { return picture_; }
    const code39::BarcodePicture& picture() const { return picture_; }
    // The drawing inside the frame.
    const QImage& image() const { return picture_.image(); }

    void draw(const QString& text, code39::LabelKind kind, const QString& secondLine = QString());
    void setHeightTwips(double heightTwips);
    // The left and top in twips (the label sheet places its labels by them).
    void placeAt(double leftTwips, double topTwips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();
    code39::BarcodePicture picture_;
};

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

// The free-text barcode labels.
class FrmBarcode : public ChildForm {
    Q_OBJECT

public:
    FrmBarcode();

    QLabel* Label2;
    QLabel* Label1;
    QLineEdit* Text1;  // the code, at most 23 characters
    QVector<QPushButton*> CmdCetak;  // CmdCetak, CmdCetak2 ... CmdCetak6
    QVector<BarcodeArea*> Pictures;  // Picture1 ... Picture6
    QPushButton* CmdKeluar;

    // The six label heights in twips.
    static const QVector<double>& heights();

protected:
    void onLoad() override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Text1_Change();
    void cetak(int size);
    QLabel* background_ = nullptr;
};

// Registers the three label windows. Once.
void registerLabelForms();

}  // namespace tk
