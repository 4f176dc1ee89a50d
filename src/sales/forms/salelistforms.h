#pragma once
// The saved sales: "TABEL PENJUALAN" (`CcJualTabel`), the sales of a range of dates narrowed by the
// cash / credit, operator, sales person and customer boxes, with the total of their grand totals;
// the detail of its current sale (`CcJualTabelDetail`) with print and export; the cancellation of a
// sale (`CcJualHapus`).
#include "trade/forms/invoicewindows.h"
#include "sales/salelist.h"
#include "ui/filteredlistform.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tk {

class ListView;

class CcJualTabel : public FilteredListForm {
    Q_OBJECT

public:
    CcJualTabel();

    QComboBox* TxtTunaiKredit;
    QComboBox* TxtOperator;
    QComboBox* TxtSalesKode;
    QComboBox* TxtPelangganKode;
    QComboBox* TxtDokterKode;  // hidden; never narrows the list
    QLabel* TxtSalesNama;
    QLabel* TxtSalesAlamat;
    QLabel* TxtSalesTelpon;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QLabel* TxtTotalGrandTotal;
    QPushButton* CmdLihat;
    QPushButton* CmdDetail;

    const QVector<sales::SaleListRow>& rows() const { return sales_->rows(); }
    // The invoice number of the current row; empty for an empty list.
    QString currentFaktur() const;
    // The texts of columns 1 to 6 of the current row.
    QStringList currentLabels() const;

    void AturKetersediaanTombol() { ListForm::AturKetersediaanTombol(); }
    void showButtons(const GrantedCheck& granted) override;  // and the three buttons by PenjualanB1 to B3
    void TampilkanSalesName();
    void TampilkanPelangganName();
    void LIHAT();                   // the current sale in cashier screen A
    void CmdLihat_Click();
    void CmdDetail_Click();
    void CmdHapusJual_Click();

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void onActivate() override;
    void layoutForm(int widthTwips, int heightTwips) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refillDetail();
    TypedListSource<sales::SaleListRow>* sales_;
};

class CcJualTabelDetail : public InvoiceDetailWindow {
    Q_OBJECT

public:
    CcJualTabelDetail();
};

class CcJualHapus : public InvoiceCancelWindow {
    Q_OBJECT

public:
    CcJualHapus();
};

// Registers the three windows and the return windows.
void registerSaleListForms();

}  // namespace tk
