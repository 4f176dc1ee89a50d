#pragma once
// What the item report windows share: the names of the windows of one item's lines, the fonts and
// colours, the title label and the list placed from the window.
#include <QColor>
#include <QString>

class QLabel;
class QRect;

namespace tk {

class FilteredListForm;

namespace itemreports {

extern const QString kPerItem;
extern const QString kPurchasesPerItem;
extern const QColor kTitleBlue;

QLabel* titleLabel(QLabel* label, const QString& text);

// The list sized from the window (after the base placed it): a size that would fall below zero stays
// as it was before, `before`.
void placeList(FilteredListForm* f, const QRect& before, int W, int H);

}  // namespace itemreports

}  // namespace tk
