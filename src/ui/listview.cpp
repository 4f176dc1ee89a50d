/*
 * Shows rows of text in a table with one selected row. The model joins the cells of all rows into
 * one string and records where each cell ends; a row is just the index of its first cell, a cell
 * count and the running number shown in column 0. The view's fills replace those rows and select
 * the first. Rows added, inserted or replaced later put their text at the end of the string, and a
 * reset gives unused space back.
 */
#include "ui/listview.h"

#include "ui/messages.h"
#include "ui/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace tk {

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent) {}

// Leaves the one boundary 0, so starts_ has one entry more than there are cells and cell k spans
// starts_[k] to starts_[k + 1]. It sends no signal: callers put it between beginResetModel() and
// endResetModel().
void ListModel::resetRows() {
    rows_ = {};
    text_ = QString();
    starts_ = {0};
    lastNumber_ = 0;
}

// The cells "A1", "" and "Budi" turn starts_ from 0 into 0, 2, 2, 6. A new row's Entry has to be
// made before this call, because its firstCell is the number of boundaries at that moment less
// one.
void ListModel::append(const QStringList& cells) {
    for (const QString& c : cells) {
        text_.append(c);
        starts_.append(text_.size());
    }
}

void ListModel::setColumns(const QList<ListColumn>& columns) {
    beginResetModel();
    columns_ = columns;
    resetRows();
    endResetModel();
}

void ListModel::setColumnWidth(int column, int widthTwips) {
    if (column >= 0 && column < columns_.size())
        columns_[column].widthTwips = widthTwips;
}

void ListModel::setRows(QVector<QStringList> rows) {
    setRows(rows.size(), [&rows](qsizetype i) { return std::exchange(rows[i], QStringList()); });
}

void ListModel::setRows(qsizetype count, const std::function<QStringList(qsizetype)>& cellsOf) {
    beginResetModel();
    resetRows();
    rows_.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QStringList cells = cellsOf(i);
        rows_.append(Entry{starts_.size() - 1, int(cells.size()), int(i) + 1});
        append(cells);
        // With five characters in three cells and 1000 rows this reserves 5 * 1000 + 1000 = 6000
        // characters and 3001 boundaries. Longer rows still fit, as the containers grow.
        if (i == 0) {
            // Room for rows like the first one.
            text_.reserve(text_.size() * count + count);
            starts_.reserve(cells.size() * count + 1);
        }
    }
    lastNumber_ = int(count);
    endResetModel();
}

void ListModel::setRowsAsRead(const std::function<void(const std::function<void(const QStringList&)>& add)>& produce) {
    beginResetModel();
    resetRows();
    int count = 0;
    try {
        produce([this, &count](const QStringList& cells) {
            rows_.append(Entry{starts_.size() - 1, int(cells.size()), ++count});
            append(cells);
        });
    } catch (...) {
        // The rows read before the failure go too, and the reset is closed before the exception
        // moves on, so views find an empty but consistent model.
        resetRows();
        endResetModel();
        throw;
    }
    lastNumber_ = count;
    endResetModel();
}

void ListModel::setRows(QVector<QStringList> rows, const QVector<int>& numbers) {
    setRows(rows.size(), [&rows](qsizetype i) { return std::exchange(rows[i], QStringList()); }, numbers);
}

void ListModel::setRows(qsizetype count, const std::function<QStringList(qsizetype)>& cellsOf, const QVector<int>& numbers) {
    setRows(count, cellsOf);
    // Runs after the plain numbering, so rows without a number given keep their position. Three
    // rows with numbers 5 and 9 show 5, 9, 3, and the next appended row gets 10.
    for (qsizetype i = 0; i < rows_.size() && i < numbers.size(); ++i)
        rows_[i].number = numbers[i];
    if (!numbers.isEmpty())
        lastNumber_ = *std::max_element(numbers.begin(), numbers.end());
}

// Numbers go on from lastNumber_, not from the row count: with 2 removed from 1, 2, 3 the new row
// is 4.
void ListModel::appendRow(const QStringList& cells) {
    const int at = int(rows_.size());
    beginInsertRows(QModelIndex(), at, at);
    rows_.append(Entry{starts_.size() - 1, int(cells.size()), ++lastNumber_});
    append(cells);
    endInsertRows();
}

// An index outside the list is moved to its nearest end. All rows are then numbered afresh from 1,
// which closes gaps left by removals and replaces numbers given to setRows().
void ListModel::insertRowAt(int at, QStringList cells) {
    at = qBound(0, at, int(rows_.size()));
    beginInsertRows(QModelIndex(), at, at);
    rows_.insert(at, Entry{starts_.size() - 1, int(cells.size()), 0});
    append(cells);
    const int n = int(rows_.size());
    for (int i = 0; i < n; ++i)
        rows_[i].number = i + 1;
    lastNumber_ = n;
    endInsertRows();
    // The running numbers of the rows after it changed.
    if (at + 1 < n && !columns_.isEmpty())
        emit dataChanged(index(at + 1, 0), index(n - 1, 0), {Qt::DisplayRole});
}

// The other rows keep their numbers, and the removed text stays in text_ until the next reset.
void ListModel::removeRowAt(int row) {
    if (row < 0 || row >= rows_.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    rows_.remove(row);
    endRemoveRows();
}

void ListModel::replaceRow(int row, const QStringList& cells) {
    if (row < 0 || row >= rows_.size())
        return;
    // The new cells go to the end of the text; the old ones stay unused until the next fill.
    rows_[row].firstCell = starts_.size() - 1;
    rows_[row].cells = int(cells.size());
    append(cells);
    if (!columns_.isEmpty())
        emit dataChanged(index(row, 0), index(row, int(columns_.size()) - 1), {Qt::DisplayRole});
}

void ListModel::clear() {
    beginResetModel();
    resetRows();
    endResetModel();
}

QString ListModel::text(int row, int column) const {
    if (row < 0 || row >= rows_.size() || column < 0)
        return QString();
    const Entry& e = rows_[row];
    if (column == 0)
        return QString::number(e.number);
    if (column - 1 >= e.cells)
        return QString();
    // A second row after one of three cells has firstCell 3, so its column 2 is cell 4. The
    // boundary after it exists even for the last cell, as append() adds one per cell.
    const qsizetype cell = e.firstCell + column - 1;
    return text_.mid(starts_[cell], starts_[cell + 1] - starts_[cell]);
}

int ListModel::number(int row) const {
    return row >= 0 && row < rows_.size() ? rows_[row].number : 0;
}

int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int ListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    return text(index.row(), index.column());
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_.size())
        return QVariant();
    return columns_[section].title;
}

ListView::ListView(QWidget* parent) : QTableView(parent), model_(new ListModel(this)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows walk the rows; Tab leaves the list for the next box, as in every other control.
    setTabKeyNavigation(false);
    setAlternatingRowColors(false);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    verticalHeader()->hide();
    // Fixed row heights: no per-row measuring, so long lists stay quick.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(false);
}

void ListView::setColumns(const QList<ListColumn>& columns) {
    model_->setColumns(columns);
    applyWidths();
}

// Goes through setColumns(), which drops the rows: add the columns before filling.
void ListView::addColumn(const QString& title, int widthTwips) {
    QList<ListColumn> columns = model_->columns();
    columns.append(ListColumn{title, widthTwips});
    setColumns(columns);
}

// Sets every column back to its stored width, one the user has dragged included, since dragging
// does not reach the model.
void ListView::setColumnWidthTwips(int column, int widthTwips) {
    model_->setColumnWidth(column, widthTwips);
    applyWidths();
}

void ListView::applyWidths() {
    const QList<ListColumn>& columns = model_->columns();
    for (int c = 0; c < columns.size(); ++c) {
        const int w = columns[c].widthTwips;
        // A width of 0 or less hides the column, but text() still reads it, so a list can carry a
        // key out of sight.
        setColumnHidden(c, w <= 0);
        if (w > 0)
            setColumnWidth(c, twips(w));
    }
}

void ListView::fill(const Rows& rows, const std::function<QStringList(const Row&)>& cells) {
    model_->setRows(rows.size(), [&](qsizetype i) { return cells(rows.at(i)); });
    if (model_->count() > 0)
        setCurrentRow(0);
}

void ListView::fill(Rows&& rows, const std::function<QStringList(const Row&)>& cells) {
    model_->setRows(rows.size(), [&](qsizetype i) { return cells(rows.at(i)); });
    rows = Rows();
    if (model_->count() > 0)
        setCurrentRow(0);
}

bool ListView::fillFrom(const std::function<Rows(Db&)>& read, const std::function<QStringList(const Row&)>& cells) {
    return fillAsRead(
        [&read](Db& db, const RowVisit& visit) {
            for (const Row& r : read(db))
                visit(r);
        },
        cells);
}

// Empties the list before reading, so old rows do not stand behind an error. Only a DbError ends
// here; another exception goes on to the caller. A read that finds no row still returns true.
bool ListView::fillAsRead(const std::function<void(Db&, const RowVisit&)>& read,
                          const std::function<QStringList(const Row&)>& cells) {
    clear();
    try {
        model_->setRowsAsRead([&](const std::function<void(const QStringList&)>& add) {
            read(Db::main(), [&](const Row& r) { add(cells(r)); });
        });
        if (model_->count() > 0)
            setCurrentRow(0);
        return true;
    } catch (const DbError& e) {
        clear();
        Msg::error(window(), e.text());
        return false;
    }
}

void ListView::setRows(QVector<QStringList> rows) {
    model_->setRows(std::move(rows));
    if (model_->count() > 0)
        setCurrentRow(0);
}

void ListView::setRows(QVector<QStringList> rows, const QVector<int>& numbers) {
    model_->setRows(std::move(rows), numbers);
    if (model_->count() > 0)
        setCurrentRow(0);
}

void ListView::setRows(qsizetype count, const std::function<QStringList(qsizetype)>& cellsOf, const QVector<int>& numbers) {
    model_->setRows(count, cellsOf, numbers);
    if (model_->count() > 0)
        setCurrentRow(0);
}

void ListView::addRow(const QStringList& cells) {
    model_->appendRow(cells);
    if (model_->count() == 1)
        setCurrentRow(0);
}

void ListView::insertRow(int at, const QStringList& cells) {
    model_->insertRowAt(at, cells);
    if (model_->count() == 1)
        setCurrentRow(0);
}

void ListView::clear() { model_->clear(); }

int ListView::currentRow() const {
    if (model_->count() == 0)
        return -1;
    const QModelIndex i = currentIndex();
    // A list with rows but no valid current index answers 0, so -1 means empty and callers need
    // only test for that.
    return i.isValid() && i.row() < model_->count() ? i.row() : 0;
}

void ListView::setCurrentRow(int row) {
    if (row < 0 || row >= model_->count())
        return;
    int column = 0;
    // The current cell has to be in a visible column: with only column 0 hidden it is column 1. If
    // all are hidden, index() gives an invalid one and no row is selected.
    while (column < model_->columnCount() && isColumnHidden(column))
        ++column;
    const QModelIndex i = model_->index(row, column);
    setCurrentIndex(i);
    selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QVector<QStringList> ListView::texts(const QList<int>& columns) const {
    QVector<QStringList> rows;
    rows.reserve(count());
    for (int r = 0; r < count(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells << text(r, c);
        rows << cells;
    }
    return rows;
}

QString ListView::selectedText(int column) const { return text(currentRow(), column); }

QStringList ListView::selectedCells(int upTo) const {
    QStringList out;
    const int row = currentRow();
    if (row < 0)
        return out;
    // A limit of 4 on columns No, Kode and Nama ends at column 2, giving two cells; a negative
    // limit takes every column and 0 gives none. Hidden columns count as well.
    const int last = upTo < 0 ? columnCount() - 1 : qMin(upTo, columnCount() - 1);
    for (int c = 1; c <= last; ++c)
        out.append(text(row, c));
    return out;
}

void ListView::removeCurrentRow() {
    const int row = currentRow();
    if (row < 0)
        return;
    model_->removeRowAt(row);
    // The row that moved up takes the selection; after the last of three rows (index 2) goes, it
    // is index 1.
    if (model_->count() > 0)
        setCurrentRow(qMin(row, model_->count() - 1));
}

void ListView::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier &&
        currentRow() >= 0) {
        emit rowActivated(currentRow());
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace tk

namespace tk {

// A double click on a row picks it and activates it.
void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex i = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !i.isValid()) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    // Selected before the signals, so a slot that asks for currentRow() gets the clicked row. Both
    // signals go out, in this order; a slot connected to both runs twice.
    setCurrentRow(i.row());
    event->accept();
    emit rowDoubleClicked(i.row());
    emit rowActivated(i.row());
}

}  // namespace tk
