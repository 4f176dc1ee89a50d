#pragma once
// The pictures of the main window's image list, by number.
#include <QHash>
#include <QIcon>

namespace tk {

// Pictures for the numbers the ribbon buttons use: 18 calculator, 19 password, 25 settings,
// 33 tariff class, 34 customers, 35 meter input, 37 payment, 38 paid list, 39 bills. Each comes
// from the desktop's icon theme when the theme has one, else it is drawn.
QHash<int, QIcon> ribbonImageList();

// The drawn picture for one of those numbers (32 x 32, with a 64 x 64 version for dense screens);
// a null icon for any other number.
QIcon drawnRibbonIcon(int number);

// The program's own icon, which every window shows: a water drop on a blue rounded square, drawn
// at 16, 24, 32, 48 and 64 pixels.
QIcon programIcon();

}  // namespace tk
