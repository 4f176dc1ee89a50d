/*
 * Places what the sales report windows have in common, in twips: title and period frame once at
 * construction, list and buttons again from the window's size at layout.
 */
#include "reports/forms/reportparts.h"

#include "ui/filteredlistform.h"
#include "ui/listview.h"
#include "ui/menulink.h"
#include "ui/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

namespace reportparts {

const QString kJual = QStringLiteral("EeLaporanJual");
const QString kJualPelanggan = QStringLiteral("EeLaporanJualPelanggan");

}  // namespace reportparts

namespace {
const QColor kTitleBlue(0, 0, 0xC0);
}  // namespace

void placeReportPeriod(FilteredListForm* f) {
    f->placePeriodFrame(480);
    f->CmdRefresh->hide();
    f->TxtCari->hide();
}

QLabel* placeTitleAndPeriod(FilteredListForm* f) {
    QLabel* title = f->Label7;
    title->setObjectName(QStringLiteral("TxtHeader"));
    title->move(twips(120), 0);
    setEnabledTextColour(title, kTitleBlue);
    placeReportPeriod(f);
    return title;
}

void placeReportButtons(FilteredListForm* f, int W, int H) {
    // The list is placed only when both sizes hold: with H = 3000 its height would be -100, so it
    // keeps its old place while the buttons still move.
    if (H - 3100 >= 0 && W - 500 >= 0)
        placeTwips(f->LV1, 120, 1920, W - 500, H - 3100);
    placeTwips(f->CmdKeluar, W - 1600, H - 1000, 1095, 375);
    placeTwips(f->CmdCetak, 4800, H - 1000, 1215, 375);
}

}  // namespace tk
