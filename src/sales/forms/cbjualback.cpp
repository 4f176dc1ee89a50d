/*
 * Ties the backdrop form CbJualBack to the cashier screen CbJual, both when built and when shown.
 */
#include "sales/forms/cbjualback.h"

namespace tk {

namespace {

const QString kScreen = QStringLiteral("CbJual");
const QString kBackdrop = QStringLiteral("CbJualBack");

}  // namespace

CbJualBack::CbJualBack(QWidget* parent) : CashierBackdrop(kBackdrop, kScreen, parent) {}

void showCashierScreenB() { showCashierScreen(kBackdrop, kScreen); }

}  // namespace tk
