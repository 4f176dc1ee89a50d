#pragma once
// The report-style list of the list forms and lookup dialogs (`LV1`): a table view over rows that
// were fetched whole, so a list of tens of thousands of rows holds one text per cell and no widget
// per item.
//
// Column 0 is always the running number: the row's position in the fill that added it, from 1.
// Removing a row leaves the numbers of the others as they were (a gap shows until the next fill).
// Column widths are given in twips; a width of 0 hides the column (its text is still there, and
// text() reads it).
//
//     LV1->setColumns({{"No", 800}, {"Kode", 2000}, {"Nama", 3500}, {"Kunci", 0}});
//     LV1->fill(rows, [](const Row& r) { return QStringList{r.text("Kode"), r.text("Nama"), r.text("Id")}; });
//     const QString code = LV1->selectedText(1);      // the row the operator picked, or the first row
//
// The cells of a row given to fill()/addRow() are those of columns 1, 2, ...: column 0 is made by
// the list itself. A row with fewer cells than columns has empty text in the rest.
#include "db/db.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QVector>

#include <functional>

namespace tk {

struct ListColumn {
    QString title;
    int widthTwips = 1440;  // 0 hides the column
};

// The model behind ListView: the header titles and the rows' texts, running numbers included.
class ListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ListModel(QObject* parent = nullptr);

    void setColumns(const QList<ListColumn>& columns);
    const QList<ListColumn>& columns() const { return columns_; }
    // Changes a column's width without touching the rows.
    void setColumnWidth(int column, int widthTwips);

    // Replaces every row; each row's running number is its position in `rows`, from 1.
    void setRows(QVector<QStringList> rows);
    // Replaces every row with `count` rows whose cells `cellsOf(i)` gives, one row at a time.
    void setRows(qsizetype count, const std::function<QStringList(qsizetype)>& cellsOf);
    // Replaces the rows with those `produce` adds, one row at a time as they are read, numbered by
    // their positions. When `produce` throws, the list is left empty and the exception goes on.
    void setRowsAsRead(const std::function<void(const std::function<void(const QStringList&)>& add)>& produce);
    // As setRows(), each row numbered `numbers[i]` instead of its position (a list that passes over
    // rows of its read and shows where each listed one stood).
    void setRows(QVector<QStringList> rows, const QVector<int>& numbers);
    void setRows(qsizetype count, const std::function<QStringList(qsizetype)>& cellsOf, const QVector<int>& numbers);
    // Adds a row at the end, numbered one past the highest number given so far in this fill.
    void appendRow(const QStringList& cells);
    // The rows appended next are numbered from 1 again (a list of groups, each numbered on its own).
    void restartNumbers() { lastNumber_ = 0; }
    // Puts a row before row `at` (at the end when `at` is the count) and numbers every row by its
    // position from 1, as a fill of the rows in their new order would.
    void insertRowAt(int at, QStringList cells);
    void removeRowAt(int row);
    // Replaces the cells of row `row`; its running number stays.
    void replaceRow(int row, const QStringList& cells);
    void clear();

    int count() const { return int(rows_.size()); }
    // The text of a cell; column 0 is the running number. Empty outside the list.
    QString text(int row, int column) const;
    int number(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The cells of every row lie one after another in one text, so that a list of many rows holds
    // a few large blocks instead of a string per cell, and is given up at once.
    struct Entry {
        qsizetype firstCell = 0;  // its first cell in starts_
        int cells = 0;            // columns 1..cells
        int number = 0;           // the running number
    };
    void append(const QStringList& cells);  // the cells at the end of text_
    void resetRows();

    QList<ListColumn> columns_;
    QVector<Entry> rows_;
    QString text_;               // every cell's text
    QVector<qsizetype> starts_;  // where each cell begins in text_, and where the last one ends
    int lastNumber_ = 0;
};

// What a list shows: its columns (column 0 "No" included), the rows a read fetches, and each row's
// cells from column 1 on. The list forms and the lookup dialogs implement it.
class ListSource {
public:
    virtual ~ListSource() = default;

protected:
    virtual QList<ListColumn> columns() const = 0;
    // The whole list, and the rows matching a search keyword (by default the whole list). Both
    // throw DbError when the read fails.
    virtual Rows fetchAll(Db& db) = 0;
    virtual Rows fetchSearch(Db& db, const QString& keyword) { return fetchAll(db); }
    // The whole list row by row, each row handed on as it is read: by default the rows of fetchAll().
    // A long list reads its rows here so that they are never all held before their cells are made.
    virtual void visitAll(Db& db, const std::function<void(const Row&)>& visit) {
        for (const Row& r : fetchAll(db))
            visit(r);
    }
    virtual QStringList cells(const Row& row) const = 0;
};

class ListView : public QTableView {
    Q_OBJECT

public:
    explicit ListView(QWidget* parent = nullptr);

    // The columns, column 0 ("No") included, with their widths in twips. Replaces the rows too.
    void setColumns(const QList<ListColumn>& columns);
    // Adds one column at the end (the old list view's ColumnHeaders.Add).
    void addColumn(const QString& title, int widthTwips);
    int columnCount() const { return int(model_->columns().size()); }
    void setColumnWidthTwips(int column, int widthTwips);

    // Empties the list and fills it with one row per fetched row, numbered from 1. Given the rows
    // themselves, it lets go of them as soon as the cells are made.
    void fill(const Rows& rows, const std::function<QStringList(const Row&)>& cells);
    void fill(Rows&& rows, const std::function<QStringList(const Row&)>& cells);
    // Empties the list and fills it from a read on Db::main(). A read that throws DbError shows
    // the error (Msg::error) and leaves the list empty; false then.
    bool fillFrom(const std::function<Rows(Db&)>& read, const std::function<QStringList(const Row&)>& cells);
    // As fillFrom(), from a read that hands on each row as it is read; each row's cells are made and
    // kept at once.
    using RowVisit = std::function<void(const Row&)>;
    bool fillAsRead(const std::function<void(Db&, const RowVisit&)>& read, const std::function<QStringList(const Row&)>& cells);
    void setRows(QVector<QStringList> rows);
    void setRows(QVector<QStringList> rows, const QVector<int>& numbers);  // rows numbered as given
    // `count` rows whose cells `cellsOf(i)` gives, made one row at a time (no copy of every row's
    // cells in between); numbered as given, or by their positions when `numbers` is empty.
    void setRows(qsizetype count, const std::function<QStringList(qsizetype)>& cellsOf, const QVector<int>& numbers = {});
    void addRow(const QStringList& cells);
    // The rows added next are numbered from 1 again (ListModel::restartNumbers).
    void restartNumbers() { model_->restartNumbers(); }
    // Puts a row before row `at` and numbers the rows by their positions (ListModel::insertRowAt).
    void insertRow(int at, const QStringList& cells);
    // Rewrites the cells of a row in place (ListModel::replaceRow).
    void replaceRow(int row, const QStringList& cells) { model_->replaceRow(row, cells); }
    void clear();

    int count() const { return model_->count(); }
    bool isEmpty() const { return count() == 0; }
    QString text(int row, int column) const { return model_->text(row, column); }
    // The texts of every row in the given columns, as the list shows them (what a printout copies).
    QVector<QStringList> texts(const QList<int>& columns) const;

    // The selected row: the one the operator picked, or the first row when the list holds rows and
    // none is picked; -1 for an empty list.
    int currentRow() const;
    void setCurrentRow(int row);
    // A cell of the selected row; empty for an empty list.
    QString selectedText(int column) const;
    // The cells 1..`upTo` (inclusive) of the selected row; every column when `upTo` is -1.
    QStringList selectedCells(int upTo = -1) const;
    // Removes the selected row; the others keep their running numbers. The row after it (or the
    // one before, at the end) becomes the selected one.
    void removeCurrentRow();

    ListModel* listModel() const { return model_; }

signals:
    // A double click or Enter on a row.
    void rowActivated(int row);
    // A double click on a row (raised together with rowActivated).
    void rowDoubleClicked(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void applyWidths();
    ListModel* model_;
};

}  // namespace tk
