#pragma once
// What the report menu and its report windows share: the names of the two sales report windows, the
// font and the blue of their labels (ui/theme.h), and the placing of the windows' title, period and
// buttons.
#include "ui/theme.h"

#include <QString>

class QLabel;

namespace tk {

class FilteredListForm;

namespace reportparts {

extern const QString kJual;
extern const QString kJualPelanggan;

}  // namespace reportparts

// The period frame of the report windows: "MULAI TANGGAL" and "S/D TANGGAL" with their pickers and
// the date texts under them; no Refresh button and no search box.
void placeReportPeriod(FilteredListForm* form);

// What the report windows share: the title label `TxtHeader` (the form's title label, at the top
// left in dark blue) and the period frame placed as the sales reports place them, Refresh and the
// search box hidden, which gives the title label; and the list and the buttons placed for a window
// of W by H twips.
QLabel* placeTitleAndPeriod(FilteredListForm* form);
void placeReportButtons(FilteredListForm* form, int widthTwips, int heightTwips);

}  // namespace tk
