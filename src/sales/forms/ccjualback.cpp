/*
 * Ties the backdrop form CcJualBack to the cashier screen CcJual, both when built and when shown.
 */
#include "sales/forms/ccjualback.h"

namespace tk {

namespace {

const QString kScreen = QStringLiteral("CcJual");
const QString kBackdrop = QStringLiteral("CcJualBack");

}  // namespace

CcJualBack::CcJualBack(QWidget* parent) : CashierBackdrop(kBackdrop, kScreen, parent) {}

void showCashierScreenA() { showCashierScreen(kBackdrop, kScreen); }

}  // namespace tk
