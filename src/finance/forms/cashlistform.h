#pragma once
// The base of the cash book list and the cash report (`CashListForm`): their filters, totals, title
// and the three printouts.
#include "finance/forms/cashrowlistform.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tk {

class CashListForm : public CashRowListForm {
    Q_OBJECT

public:
    QComboBox* TxtPemasukanPengeluaran;
    QLabel* TxtHeader;
    QLabel* TxtPemasukan;
    QLabel* TxtPengeluaran;
    QLabel* TxtSaldo;
    QPushButton* CmdCetakPemasukan;
    QPushButton* CmdCetakPengeluaran;

    void IsiLV1() override;
    void CetakLAPORAN() override;  // asks first, then the cash-flow printout
    void print(finance::CashPrint kind);

protected:
    CashListForm(const QString& name, int daysBack);
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void onActivate() override;
    QVector<finance::CashRow> filteredRows(Db& db, const ListFilter& filter) override;
    QVector<finance::CashRow> foundRows(Db& db, const QString& keyword) override;
    QStringList rowCells(const finance::CashRow& row, bool found) const override;
    int deleteRow(Db& db, const finance::CashRow& row) override;

private:
    finance::CashBook totals_;
};

}  // namespace tk
