#pragma once
// Gives each row of a list the text colour its form says (red for what is due or unpaid, black
// otherwise); a selected row keeps its colour unless it is black.
#include <QColor>
#include <QStyledItemDelegate>

#include <functional>

namespace tk {

class RowColourDelegate : public QStyledItemDelegate {
public:
    RowColourDelegate(QObject* parent, std::function<QColor(int)> colour)
        : QStyledItemDelegate(parent), colour_(std::move(colour)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QColor c = colour_(index.row());
        option->palette.setColor(QPalette::Text, c);
        option->palette.setColor(QPalette::HighlightedText, c == Qt::black ? QColor(Qt::white) : c);
    }

private:
    std::function<QColor(int)> colour_;
};

}  // namespace tk
