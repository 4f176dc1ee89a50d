#pragma once
// The expense windows: the expense list (`CdBiaya`) with its printout, the entry dialog
// (`CdBiayaInput`) with its receipt, and the category dialog (`CdBiayaInputKategori`).
#include "finance/expenses.h"
#include "finance/forms/cashentrydialog.h"
#include "ui/childform.h"
#include "ui/filteredlistform.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tk {

struct ExpenseListRow {
    finance::CashRow row;
    QStringList cells(int number) const { return finance::expenseCells(row, number); }
};

class CdBiaya : public FilteredListForm {
    Q_OBJECT

public:
    CdBiaya();

    QLabel* TxtHeader;
    QComboBox* TxtKategori;
    QComboBox* TxtOperator;
    QLabel* TxtPengeluaran;

    const QVector<ExpenseListRow>& rows() const { return rows_->rows(); }
    const finance::CashRow* selectedRow() const;

    void IsiLV1() override;
    void LakukanPencarian() override;
    void TampilkanUserName();
    void IsiKATEGORI2();
    void CetakLAPORAN() override;

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void onActivate() override;
    void tambah() override;
    void rubah(const QString& key) override;
    int hapusData(Db& db, const QString& key) override;
    void rowRemoved(int row) override;

private:
    TypedListSource<ExpenseListRow>* rows_;
    bool searching_ = false;
    QString keyword_;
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
