#pragma once
// The expense windows: the expense list (`CdBiaya`) with its printout, the entry dialog
// (`CdBiayaInput`) with its receipt, and the category dialog (`CdBiayaInputKategori`).
#include "finance/expenses.h"
#include "finance/forms/cashentrydialog.h"
#include "finance/forms/cashrowlistform.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tk {

class CdBiaya : public CashRowListForm {
    Q_OBJECT

public:
    CdBiaya();

    QLabel* TxtHeader;
    QComboBox* TxtKategori;
    QLabel* TxtPengeluaran;

    void IsiLV1() override;
    void IsiKATEGORI2();
    void CetakLAPORAN() override;

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void onActivate() override;
    QVector<finance::CashRow> filteredRows(Db& db, const ListFilter& filter) override;
    QVector<finance::CashRow> foundRows(Db& db, const QString& keyword) override;
    QStringList rowCells(const finance::CashRow& row, bool found) const override;
    int deleteRow(Db& db, const finance::CashRow& row) override;

private:
    finance::ExpenseList totals_;
};

class CdBiayaInput : public CashEntryDialog {
    Q_OBJECT

public:
    CdBiayaInput();
};

// LV1 (income categories) stands beyond the window's right edge.
class CdBiayaInputKategori : public CashCategoryDialog {
    Q_OBJECT

public:
    CdBiayaInputKategori();

protected:
    void onClosed() override;
};

void registerExpenseForms();

}  // namespace tk
