/*
 * Holds the names, colour, title label and list placement that the item report windows share.
 */
#include "reports/forms/itemreportparts.h"

#include "ui/filteredlistform.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace tk::itemreports {

const QString kPerItem = QStringLiteral("EeLaporanJualPerBarang");
const QString kPurchasesPerItem = QStringLiteral("EeLaporanBeliPerBarang");
const QColor kTitleBlue(0, 0, 0xC0);

QLabel* titleLabel(QLabel* label, const QString& text) {
    label->setObjectName(QStringLiteral("TxtHeader"));
    label->setText(text);
    label->move(twips(120), 0);
    label->adjustSize();
    return label;
}

void placeList(FilteredListForm* f, const QRect& before, int W, int H) {
    // A W of 5000 gives 4500 twips. A W of 400 would give -100, so the earlier width is kept;
    // before is in pixels and has to be converted to twips.
    const int width = W - 500 >= 0 ? W - 500 : before.width() * kTwipsPerPixel;
    const int height = H - 3100 >= 0 ? H - 3100 : before.height() * kTwipsPerPixel;
    placeTwips(f->LV1, 120, 1920, width, height);
    placeTwips(f->CmdKeluar, W - 1600, H - 1000, 1095, 375);
}

}  // namespace tk::itemreports
