#pragma once
// The windows the purchase list opens for its current purchase: the detail "Daftar Detail "
// (`BbBeliTabelDetail`) with print and export, and the cancellation "HAPUS SATU TRANSAKSI"
// (`BbBeliHapus`).
#include "purchasing/purchasedetail.h"
#include "ui/childform.h"

#include <QVector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tk {

class ListView;

class BbBeliTabelDetail : public OwnedDialog {
    Q_OBJECT

public:
    BbBeliTabelDetail();

    ListView* LV1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* CmdOk;
    QPushButton* CmdCetak;
    QPushButton* CmdEksport;

    void IsiLV1();      // the lines of the purchase list's current purchase
    void CetakStruk();  // prints the lines shown
    void Eksport();     // the purchase's line rows into a new spreadsheet

protected:
    void onActivate() override;

private:
    QVector<purchasing::PurchaseDetailLine> lines_;
};

class BbBeliHapus : public OwnedDialog {
    Q_OBJECT

public:
    BbBeliHapus();

    QPlainTextEdit* Text1;
    QLineEdit* TxtFaktur;
    QPushButton* CmdHapus;
    QPushButton* CmdKeluar;
    ListView* LV1;

    void LIHAT();           // the lines of the invoice in the box
    void CmdHapus_Click();  // the cancellation

protected:
    void onActivate() override { LIHAT(); }
};

void registerPurchaseListForms();

}  // namespace tk
