#pragma once
// The stock-taking windows: the list of counts `DjStokOpname`, the entry of one count
// `DjStokOpnameInput` with its goods picker `DjStokOpnameInputBarang`.
#include "db/posting.h"
#include "stock/stocktaking.h"
#include "ui/childform.h"
#include "ui/filteredlistform.h"
#include "ui/lookupdialog.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class DjStokOpname : public FilteredListForm {
    Q_OBJECT

public:
    DjStokOpname();

    QLabel* TxtJudul;
    QComboBox* TxtAlasan;
    QComboBox* TxtOperator;
    QLabel* TxtTotalGrandTotal;

    const QVector<stock::StockCountRow>& rows() const { return rows_->rows(); }

    void TampilkanUserName();
    void CetakLAPORAN() override;

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void onActivate() override;
    void tambah() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    TypedListSource<stock::StockCountRow>* rows_;
};

class DjStokOpnameInput : public OwnedDialog {
    Q_OBJECT

public:
    explicit DjStokOpnameInput(QWidget* owner = nullptr);

    QLabel* TxtHeader;
    QLineEdit* TxtKode;
    QPushButton* CmdKodeBarang;
    QLineEdit* TxtNama;
    QLineEdit* TxtSatuan;
    QLineEdit* TxtHargaBeli;
    QLineEdit* TxtStokKomputer;
    QLineEdit* TxtStokNyata;
    QLineEdit* TxtSelisih;
    QLineEdit* TxtTotalSelisih;
    QComboBox* TxtAlasan;
    QDateEdit* TxtTanggal;
    QPushButton* CmdSimpan;
    QPushButton* CmdKeluar;

    // `typed`: the code box's text changed; the focus then moves on only when no longer goods code
    // begins with it, otherwise on Enter.
    void TampilkanDataBarang(bool typed = false);
    void CmdKodeBarang_Click();
    void CmdSimpan_Click();

private:
    void hitungSelisih();  // the difference and its value follow the boxes
    // The count on the window, carried into the next try after a cut save.
    SaveAttempt saveAttempt_;
};

class DjStokOpnameInputBarang : public LookupDialog {
    Q_OBJECT

public:
    explicit DjStokOpnameInputBarang(QWidget* owner = nullptr);

protected:
    QList<ListColumn> columns() const override;
    Rows fetchAll(Db& db) override;
    Rows fetchSearch(Db& db, const QString& keyword) override;
    QStringList cells(const Row& row) const override;
};

void registerStockTakingForms();

}  // namespace tk
