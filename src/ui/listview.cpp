#include "ui/listview.h"

#include "ui/messages.h"
#include "ui/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace tk {

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent) {}

void ListModel::setColumns(const QList<ListColumn>& columns) {
    beginResetModel();
    columns_ = columns;
    rows_.clear();
    numbers_.clear();
    lastNumber_ = 0;
    endResetModel();
}

void ListModel::setColumnWidth(int column, int widthTwips) {
    if (column >= 0 && column < columns_.size())
        columns_[column].widthTwips = widthTwips;
}

void ListModel::setRows(QVector<QStringList> rows) {
    beginResetModel();
    // The previous rows go after the reset, when the view no longer refers to them.
    QVector<QStringList> previous = std::exchange(rows_, std::move(rows));
    const int n = int(rows_.size());
    numbers_.resize(n);
    for (int i = 0; i < n; ++i)
        numbers_[i] = i + 1;
    lastNumber_ = n;
    endResetModel();
}

void ListModel::appendRow(const QStringList& cells) {
    const int at = int(rows_.size());
    beginInsertRows(QModelIndex(), at, at);
    rows_.append(cells);
    numbers_.append(++lastNumber_);
    endInsertRows();
}

void ListModel::insertRowAt(int at, QStringList cells) {
    at = qBound(0, at, int(rows_.size()));
    beginInsertRows(QModelIndex(), at, at);
    rows_.insert(at, std::move(cells));
    const int n = int(rows_.size());
    numbers_.resize(n);
    for (int i = 0; i < n; ++i)
        numbers_[i] = i + 1;
    lastNumber_ = n;
    endInsertRows();
    // The running numbers of the rows after it changed.
    if (at + 1 < n && !columns_.isEmpty())
        emit dataChanged(index(at + 1, 0), index(n - 1, 0), {Qt::DisplayRole});
}

void ListModel::removeRowAt(int row) {
    if (row < 0 || row >= rows_.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    rows_.remove(row);
    numbers_.remove(row);
    endRemoveRows();
}

void ListModel::clear() { setRows({}); }

QString ListModel::text(int row, int column) const {
    if (row < 0 || row >= rows_.size() || column < 0)
        return QString();
    if (column == 0)
        return QString::number(numbers_[row]);
    const QStringList& cells = rows_[row];
    return column - 1 < cells.size() ? cells[column - 1] : QString();
}

int ListModel::number(int row) const {
    return row >= 0 && row < numbers_.size() ? numbers_[row] : 0;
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

void ListView::addColumn(const QString& title, int widthTwips) {
    QList<ListColumn> columns = model_->columns();
    columns.append(ListColumn{title, widthTwips});
    setColumns(columns);
}

void ListView::setColumnWidthTwips(int column, int widthTwips) {
    model_->setColumnWidth(column, widthTwips);
    applyWidths();
}

void ListView::applyWidths() {
    const QList<ListColumn>& columns = model_->columns();
    for (int c = 0; c < columns.size(); ++c) {
        const int w = columns[c].widthTwips;
        setColumnHidden(c, w <= 0);
        if (w > 0)
            setColumnWidth(c, twips(w));
    }
}

void ListView::fill(const Rows& rows, const std::function<QStringList(const Row&)>& cells) {
    QVector<QStringList> texts;
    texts.reserve(rows.size());
    for (const Row& r : rows)
        texts.append(cells(r));
    setRows(std::move(texts));
}

void ListView::fill(Rows&& rows, const std::function<QStringList(const Row&)>& cells) {
    QVector<QStringList> texts;
    texts.reserve(rows.size());
    for (Row& r : rows) {
        texts.append(cells(r));
        r = Row();
    }
    rows = Rows();
    setRows(std::move(texts));
}

bool ListView::fillFrom(const std::function<Rows(Db&)>& read, const std::function<QStringList(const Row&)>& cells) {
    clear();
    try {
        fill(read(Db::main()), cells);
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
    return i.isValid() && i.row() < model_->count() ? i.row() : 0;
}

void ListView::setCurrentRow(int row) {
    if (row < 0 || row >= model_->count())
        return;
    int column = 0;
    while (column < model_->columnCount() && isColumnHidden(column))
        ++column;
    const QModelIndex i = model_->index(row, column);
    setCurrentIndex(i);
    selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QString ListView::selectedText(int column) const { return text(currentRow(), column); }

QStringList ListView::selectedCells(int upTo) const {
    QStringList out;
    const int row = currentRow();
    if (row < 0)
        return out;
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
    setCurrentRow(i.row());
    event->accept();
    emit rowActivated(i.row());
}

}  // namespace tk
