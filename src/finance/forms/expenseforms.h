#pragma once
// The expense windows: the expense list (`CdBiaya`) with its printout, the entry dialog
// (`CdBiayaInput`) with its receipt, and the category dialog (`CdBiayaInputKategori`).
#include "finance/expenses.h"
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

class CdBiayaInput : public OwnedDialog {
    Q_OBJECT

public:
    CdBiayaInput();

    QDateEdit* TxtTanggal;
    QLineEdit* TxtFaktur;
    QPushButton* CmdKodeAuto;
    QComboBox* TxtKategori;
    QPushButton* CmdKategori;
    QComboBox* TxtPemasukanPengeluaran;
    QPlainTextEdit* TxtKeterangan;
    QLineEdit* TxtPengeluaran;
    QLineEdit* TxtPemasukan;
    QComboBox* TxtUkuranFont;
    QPushButton* CmdSimpan;
    QPushButton* CmdSimpanEdit;
    QPushButton* CmdCetak;
    QPushButton* CmdKeluar;

    void openForAdd();
    void openForEdit(const finance::CashRow& row);

    void IsiKATEGORI1();
    void IsiKATEGORI2();
    void CmdKodeAuto_Click();
    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CetakStrukKECIL();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void kindSwitch();
    void fillCategories(finance::CashKind kind);
    void save(bool edit);
    finance::CashEntryInput input() const;
    std::optional<finance::CashRow> editing_;
};

class CdBiayaInputKategori : public OwnedDialog {
    Q_OBJECT

public:
    CdBiayaInputKategori();

    ListView* LV1;  // income categories, beyond the window's right edge
    ListView* LV2;  // expense categories
    QLineEdit* TxtKategori1;
    QLineEdit* TxtKategori2;
    QPushButton* CmdTambah1;
    QPushButton* CmdTambah2;
    QPushButton* CmdHapus1;
    QPushButton* CmdHapus2;

    void IsiLV1();
    void IsiLV2();

protected:
    void onActivate() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fill(ListView* list, finance::CashKind kind);
    void add(finance::CashKind kind);
    void remove(finance::CashKind kind);
};

void registerExpenseForms();

}  // namespace tk
