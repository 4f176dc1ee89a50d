/*
 * Supplies what lists of cash rows have in common: a typed source that reads through the
 * subclass's filteredRows or foundRows, and the add, edit and delete actions on the selected row.
 * The source keeps each finance::CashRow beside its display cells, so the actions work on the row
 * as it was read and not on the texts shown.
 */
#include "finance/forms/cashrowlistform.h"

#include "finance/forms/cashentrydialog.h"
#include "ui/listview.h"
#include "users/login.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

CashRowListForm::CashRowListForm(const QString& title, int daysBack, QString entryForm)
    : FilteredListForm(title, daysBack), entryForm_(std::move(entryForm)) {
    Label7->hide();
    CmdRefresh->hide();
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    setRefillOnActivate(true);
    rows_ = setSource(std::make_unique<TypedListSource<CashListRow>>([this](Db& db, const ListFilter& f) {
        const QVector<finance::CashRow> read = f.searched ? foundRows(db, f.search) : filteredRows(db, f);
        QVector<CashListRow> rows;
        rows.reserve(read.size());
        for (const finance::CashRow& r : read) {
            QStringList cells = rowCells(r, f.searched);
            // rowCells puts the running number first, but CashListRow::cells adds the real one for
            // the row's place. Cells "0", "A", "B" are stored as "A", "B" and shown third as "3",
            // "A", "B".
            cells.removeFirst();
            rows.append({r, cells});
        }
        return ListPage<CashListRow>{rows, {}};
    }));
}

// The pointer leads into the source's own rows, so it must not be kept across a refill. It is null
// when nothing is selected or the index lies outside the rows.
const finance::CashRow* CashRowListForm::selectedRow() const {
    const int row = LV1->currentRow();
    return row >= 0 && row < rows().size() ? &rows()[row].row : nullptr;
}

void CashRowListForm::TampilkanUserName() {
    QStringList names;
    read([&](Db& db) { names = operatorNames(db); });
    setFilterItems(TxtOperator, names);
    // The list is filled after the operator box, because its filter reads that box.
    IsiLV1();
}

void CashRowListForm::showEntryButtons(const QString& addRight, const QString& editRight, const QString& deleteRight) {
    setRights(addRight, editRight, deleteRight);
    setButtons(true, true, true);
    keepButtonRow();
    CmdTambah->setText(QStringLiteral("&Tambah"));
    CmdRubah->setText(QStringLiteral("&Edit"));
    CmdHapus->setText(QStringLiteral("&Hapus"));
    setDeleteColumns(8, 4);
}

void CashRowListForm::tambah() { openCashEntry(entryForm_, nullptr); }

void CashRowListForm::rubah(const QString&) {
    if (const finance::CashRow* row = selectedRow())
        openCashEntry(entryForm_, row);
}

// The key is ignored in favour of the selected row; without a selection the count is 0.
int CashRowListForm::hapusData(Db& db, const QString&) {
    const finance::CashRow* row = selectedRow();
    return row ? deleteRow(db, *row) : 0;
}

void CashRowListForm::rowRemoved(int row) {
    FilteredListForm::rowRemoved(row);
    // Reads the rows again after a deletion, which lets a subclass that overrides IsiLV1 renew its
    // totals as well.
    IsiLV1();
}

}  // namespace tk
