/*
 * Picks the display's figure first and its hints second.
 */
#include "core/bigdisplay.h"

namespace tk {

DisplayState displayState(int lines, double g, double t, double k, double h, bool open) {
    DisplayState d;
    if (lines >= 1 && g > 0 && t <= 0 && open)
        d = {DisplayFigure::Total, g, QStringLiteral("   Total")};
    else if (lines >= 1 && g > 0 && t > 0 && open)
        d = {DisplayFigure::Tunai, t, QStringLiteral("   Tunai")};
    else if (lines >= 1 && g > 0 && t > 0 && !open)
        d = {DisplayFigure::Kembali, k, QStringLiteral("   Kembali")};
    else if (lines == 0)
        d = {DisplayFigure::Empty, 0, QString()};
    // The hints must come after the figure, whose assignments replace the whole state. A posted
    // credit sale without cash (t 0, h 30) keeps the figure but sets tersimpan.
    if (lines >= 1 && g > 0 && t > 0 && k >= 0)
        (open ? d.cukup : d.tersimpan) = true;
    else if (lines >= 1 && g > 0 && h > 0 && !open)
        d.tersimpan = true;
    return d;
}

}  // namespace tk
