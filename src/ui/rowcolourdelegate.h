#pragma once
// A list's rows in the text colour a form gives each row (the due receivables and unpaid bills in red).
#include "ui/formbuilder.h"

#include <QColor>
#include <QLabel>
#include <QStyledItemDelegate>

#include <functional>

namespace tk {

class RowColourDelegate : public QStyledItemDelegate {
public:
    RowColourDelegate(QObject* parent, std::function<QColor(int row)> colour)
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

// A square of 135 by 135 twips filled with the colour: the legend beside a list of coloured rows.
inline QLabel* legendSquare(const FormBuilder& form, const QString& name, const QColor& colour, double left, double top) {
    QLabel* s = form.label(name, QString(), {left, top, 135, 135});
    s->setAutoFillBackground(true);
    QPalette p = s->palette();
    p.setColor(QPalette::Window, colour);
    s->setPalette(p);
    return s;
}

}  // namespace tk
