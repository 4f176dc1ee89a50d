/*
 * Sets up the shared cashier backdrop for the purchase form by handing its names, caption and font
 * to the base.
 */
#include "purchasing/forms/bbbeliback.h"

#include "ui/formbuilder.h"

#include <QLabel>

namespace tk {

BbBeliBack::BbBeliBack()
    : CashierBackdrop({QStringLiteral("BbBeliBack"), QStringLiteral("BbBeli"), QStringLiteral("Label7"),
                       QStringLiteral("INPUT PEMBELIAN DARI SUPLIER"), {120, 0, 5295, 375},
                       Look::font(QStringLiteral("Arial Black"), 9.75, true).withColour(QColor(0, 0, 0xC0)), true}) {
    // Another pointer to the base's header label, not a second label.
    Label7 = TxtHeader1;
}

}  // namespace tk
