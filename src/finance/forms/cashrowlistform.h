#pragma once
// The base of the lists of cash rows, the cash book (`CashListForm`) and the expense list (`CdBiaya`):
// the rows as they were read, the operator filter, the keyword search that keeps the totals of the last
// filtered fill, and Tambah, Edit and Hapus over the selected row.
#include "finance/cashbook.h"
#include "ui/filteredlistform.h"

class QComboBox;

namespace tk {

// A listed cash row and the cells its list shows.
struct CashListRow {
    finance::CashRow row;
    QStringList shown;  // from FAKTUR on
    QStringList cells(int number) const { return QStringList{QString::number(number)} + shown; }
};

class CashRowListForm : public FilteredListForm {
    Q_OBJECT

public:
    QComboBox* TxtOperator = nullptr;

    const QVector<CashListRow>& rows() const { return rows_->rows(); }
    // The listed row that is selected, or none for an empty list.
    const finance::CashRow* selectedRow() const;

    void TampilkanUserName();

protected:
    // `entryForm`: the entry dialog that Tambah and Edit open.
    CashRowListForm(const QString& title, int daysBack, QString entryForm);
    // The buttons Tambah, Edit and Hapus in the button row, under the window's three rights; the
    // delete question lists the first eight cells, its success message joins four.
    void showEntryButtons(const QString& addRight, const QString& editRight, const QString& deleteRight);

    // The rows of the filters; the window keeps their totals.
    virtual QVector<finance::CashRow> filteredRows(Db& db, const ListFilter& filter) = 0;
    // The rows the keyword finds in the whole book; the totals stay as they are.
    virtual QVector<finance::CashRow> foundRows(Db& db, const QString& keyword) = 0;
    // The list's cells of a row, the running number first; `found`: a row of the keyword search.
    virtual QStringList rowCells(const finance::CashRow& row, bool found) const = 0;
    // Deletes the row the list read; the count of rows deleted.
    virtual int deleteRow(Db& db, const finance::CashRow& row) = 0;

    void tambah() override;
    void rubah(const QString& key) override;
    int hapusData(Db& db, const QString& key) override;
    void rowRemoved(int row) override;

private:
    TypedListSource<CashListRow>* rows_;
    QString entryForm_;
};

}  // namespace tk
