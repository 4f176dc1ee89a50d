#pragma once
// The free-text barcode labels (`FrmBarcode`): any typed text as a label in six heights, each printed
// on a page of its own.
#include "masters/forms/barcodearea.h"
#include "ui/childform.h"

#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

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

}  // namespace tk
