#pragma once
// Where cashier screen A hands a posted sale for its receipt: the receipt printing installs itself
// here with the layout chosen on the screen ("KECIL", "FAKTUR", ...). While none is installed the
// screen tells the cashier that receipts cannot be printed yet.
#include "sales/sale.h"

#include <QString>

#include <functional>

namespace tk::sales {

using ReceiptPrinter = std::function<void(const Sale& sale, const QString& layout)>;

// Installs the printer (an empty function removes it).
void setReceiptPrinter(ReceiptPrinter printer);
const ReceiptPrinter& receiptPrinter();

}  // namespace tk::sales
