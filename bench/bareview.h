#pragma once
// The bare side's view of a list: the rows' cells, numbered by their places, in a plain table view
// that the event loop paints as it paints the program's windows; and the checks, made outside the
// timing, that a window shows what its bare side made.
#include "ui/listview.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableView>
#include <QVector>

#include <algorithm>
#include <utility>

namespace bench {

class BareModel : public QAbstractTableModel {
public:
    // Shows `rows` in place of the previous ones, which it hands back: the caller lets them go after
    // its timed part, so that freeing them is not timed.
    [[nodiscard]] QVector<QStringList> setRows(QVector<QStringList> rows) {
        beginResetModel();
        std::swap(rows_, rows);
        endResetModel();
        return rows;
    }
    void insertRow(int at, QStringList cells) {
        beginInsertRows(QModelIndex(), at, at);
        rows_.insert(at, std::move(cells));
        endInsertRows();
        // The running numbers of the rows after it.
        if (at + 1 < rows_.size())
            emit dataChanged(index(at + 1, 0), index(int(rows_.size()) - 1, 0), {Qt::DisplayRole});
    }
    const QVector<QStringList>& rows() const { return rows_; }
    int rowCount(const QModelIndex& = {}) const override { return int(rows_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return rows_.isEmpty() ? 0 : int(rows_.first().size()) + 1; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        if (i.column() == 0)
            return QString::number(i.row() + 1);
        return rows_[i.row()].value(i.column() - 1);
    }

private:
    QVector<QStringList> rows_;
};

struct BareView {
    BareModel model;
    QTableView view;
    QLabel totals{&view};  // the totals' texts of a list that has them, painted over the view's foot
    BareView() {
        view.setModel(&model);
        totals.setGeometry(0, 660, 1200, 40);
        // Fixed row heights and no row heads: nothing is measured per row.
        view.verticalHeader()->hide();
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.setWordWrap(false);
        view.resize(1200, 700);
        view.show();
        QCoreApplication::processEvents();
    }
    // Takes the size and the row height of the program's list beside it, so that both sides paint
    // as many rows of the same height (the columns are of about the same widths).
    void showLike(const QTableView& list) {
        view.resize(list.size());
        view.verticalHeader()->setDefaultSectionSize(list.verticalHeader()->defaultSectionSize());
        totals.setGeometry(0, std::max(0, list.height() - 40), list.width(), 40);
        QCoreApplication::processEvents();
    }
};

// Every cell of the window's list against the bare side's rows: the window numbers its rows from 1
// in its first column, and the bare side's cells follow. Stops the benchmark at the first difference.
inline void checkCells(const char* path, const tk::ListView& list, const QVector<QStringList>& rows, const char* side = "bare") {
    if (list.count() != rows.size())
        qFatal("%s: the window lists %d rows, the %s side %lld", path, list.count(), side, static_cast<long long>(rows.size()));
    const int columns = list.columnCount();
    for (int r = 0; r < list.count(); ++r) {
        const QStringList& cells = rows[r];
        if (list.text(r, 0) != QString::number(r + 1))
            qFatal("%s: row %d of the window is numbered %s", path, r + 1, qPrintable(list.text(r, 0)));
        for (int k = 0; k < std::max<int>(columns - 1, int(cells.size())); ++k)
            if (list.text(r, k + 1) != cells.value(k))
                qFatal("%s: row %d, column %d: the window shows \"%s\", the %s side \"%s\"", path, r + 1, k + 1,
                       qPrintable(list.text(r, k + 1)), side, qPrintable(cells.value(k)));
    }
}

}  // namespace bench
