/*
 * Keeps one receipt printer function for the whole program in a function-local static, empty until
 * one is installed.
 */
#include "sales/forms/receiptprinting.h"

namespace tk::sales {

namespace {
ReceiptPrinter& installed() {
    static ReceiptPrinter printer;
    return printer;
}
}  // namespace

void setReceiptPrinter(ReceiptPrinter printer) { installed() = std::move(printer); }

const ReceiptPrinter& receiptPrinter() { return installed(); }

}  // namespace tk::sales
