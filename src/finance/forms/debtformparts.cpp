#include "finance/forms/debtformparts.h"

#include "print/forms/printtarget.h"
#include "ui/filteredlistform.h"
#include "ui/listview.h"
#include "ui/printnotice.h"

#include <QLineEdit>
#include <QPushButton>

namespace tk {

void printOn(QWidget* parent, const QString& title, const std::function<bool(ColumnPrinter&)>& layout) {
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, title);
    const bool sent = layout(*printer);
    tellPrintResult(parent, sent, printer->destination());
}

QVector<QStringList> listTexts(const ListView* list, const QList<int>& columns) {
    QVector<QStringList> rows;
    rows.reserve(list->count());
    for (int r = 0; r < list->count(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells << list->text(r, c);
        rows << cells;
    }
    return rows;
}

QVector<QStringList> listTextsFrom1(const ListView* list) {
    QList<int> columns;
    for (int c = 1; c < list->columnCount(); ++c)
        columns << c;
    return listTexts(list, columns);
}

void hideSearch(FilteredListForm* form) {
    form->CmdRefresh->hide();
    form->TxtCari->hide();
}

QStringList noteFontSizes() {
    return {QStringLiteral("5"),  QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("8"),
            QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
            QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("24")};
}

}  // namespace tk
