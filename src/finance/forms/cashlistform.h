#pragma once
// The base of the cash book list and the cash report (`CashListForm`): their filters, totals, title
// and the three printouts.
#include "finance/cashbook.h"
#include "ui/filteredlistform.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tk {

// A listed cash row with the letter case its list shows the direction in.
struct CashListRow {
    finance::CashRow row;
    bool upper = true;
    QStringList cells(int number) const { return row.cells(number, upper); }
};

class CashListForm : public FilteredListForm {
    Q_OBJECT

public:
    QComboBox* TxtOperator;
    QComboBox* TxtPemasukanPengeluaran;
    QLabel* TxtHeader;
    QLabel* TxtPemasukan;
    QLabel* TxtPengeluaran;
    QLabel* TxtSaldo;
    QPushButton* CmdCetakPemasukan;
    QPushButton* CmdCetakPengeluaran;

    const QVector<CashListRow>& rows() const { return rows_->rows(); }
    // The listed row that is selected, or none for an empty list.
    const finance::CashRow* selectedRow() const;

    void IsiLV1() override;
    void LakukanPencarian() override;
    void TampilkanUserName();
    void CetakLAPORAN() override;  // asks first, then the cash-flow printout
    void print(finance::CashPrint kind);

protected:
    CashListForm(const QString& name, int daysBack);
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void onActivate() override;

private:
    TypedListSource<CashListRow>* rows_;
    bool searching_ = false;
    QString keyword_;
    finance::CashBook totals_;
};

}  // namespace tk
