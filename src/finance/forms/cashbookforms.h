#pragma once
// The cash book windows: the cash book list (`FrmKas`) and the cash report (`EeLaporanKas`), which
// share their filters, totals, title and the three printouts; the cash entry dialog (`FrmKasInput`)
// with its receipt; the category dialog (`FrmKasInputKategori`) and the delete dialog (`FrmKasHapus`).
#include "finance/cashbook.h"
#include "finance/forms/cashentrydialog.h"
#include "ui/childform.h"
#include "ui/filteredlistform.h"

class QComboBox;
class QDateEdit;
class QFrame;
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

    QLabel* Label10;  // the minus sign after the money-out total
    QFrame* Line1;    // the red rule under it

protected:
    void layoutForm(int widthTwips, int heightTwips) override;
};

class FrmKasInput : public CashEntryDialog {
    Q_OBJECT

public:
    FrmKasInput();

protected:
    void onActivate() override;
};

class FrmKasInputKategori : public CashCategoryDialog {
    Q_OBJECT

public:
    FrmKasInputKategori();

protected:
    void onClosed() override;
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
