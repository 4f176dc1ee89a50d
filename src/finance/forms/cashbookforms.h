#pragma once
// The cash book windows: the cash book list (`FrmKas`) and the cash report (`EeLaporanKas`), which
// share their filters, totals, title and the three printouts; the cash entry dialog (`FrmKasInput`)
// with its receipt; the category dialog (`FrmKasInputKategori`) and the delete dialog (`FrmKasHapus`).
#include "finance/cashbook.h"
#include "ui/childform.h"
#include "ui/filteredlistform.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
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

class FrmKas : public CashListForm {
    Q_OBJECT

public:
    FrmKas();

protected:
    void tambah() override;
    void rubah(const QString& key) override;
    int hapusData(Db& db, const QString& key) override;
    void rowRemoved(int row) override;
};

class EeLaporanKas : public CashListForm {
    Q_OBJECT

public:
    EeLaporanKas();
};

class FrmKasInput : public OwnedDialog {
    Q_OBJECT

public:
    FrmKasInput();

    QDateEdit* TxtTanggal;
    QLineEdit* TxtFaktur;
    QPushButton* CmdKodeAuto;
    QComboBox* TxtPemasukanPengeluaran;
    QComboBox* TxtKategori;
    QPushButton* CmdKategori;
    QPlainTextEdit* TxtKeterangan;
    QLineEdit* TxtPemasukan;
    QLineEdit* TxtPengeluaran;
    QPushButton* CmdSimpan;
    QPushButton* CmdSimpanEdit;
    QPushButton* CmdCetak;
    QComboBox* TxtUkuranFont;
    QPushButton* CmdKeluar;

    // A new entry dated today, or an edit of the listed row.
    void openForAdd();
    void openForEdit(const finance::CashRow& row);

    void IsiKATEGORI1();
    void IsiKATEGORI2();
    void CmdKodeAuto_Click();
    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CetakStrukKECIL();

protected:
    void onActivate() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void kindSwitch();
    void fillCategories(finance::CashKind kind);
    void save(bool edit);
    finance::CashEntryInput input() const;
    std::optional<finance::CashRow> editing_;
};

class FrmKasInputKategori : public OwnedDialog {
    Q_OBJECT

public:
    FrmKasInputKategori();

    ListView* LV1;
    ListView* LV2;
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
    void add(finance::CashKind kind);
    void remove(finance::CashKind kind);
};

class FrmKasHapus : public OwnedDialog {
    Q_OBJECT

public:
    FrmKasHapus();

    QLabel* TxtKode;
    QLabel* TxtNama;
    QLabel* TxtKategori;
    QPushButton* CmdHapus;
    QPushButton* CmdBatal;
};

// How the report menu opens the cash report: afresh, with the direction box at "SEMUA" (free),
// "PEMASUKAN" or "PENGELUARAN" (fixed), filled.
EeLaporanKas* openCashReport(const QString& direction);

void registerCashBookForms();

}  // namespace tk
