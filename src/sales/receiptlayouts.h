#pragma once
// The layouts behind printReceipt(), and the pieces they share.
#include "core/formats.h"
#include "sales/receipts.h"

#include <optional>

namespace tk::sales::receiptparts {

using Text = std::optional<QString>;

// Header line n (1 to 5) and footer line n (1 to 8) of the 'Header' row; none without the row, so
// the statement prints nothing and does not move.
Text headerLine(const HeaderLines& header, int n, HeaderLines::Form form);
Text footerLine(const HeaderLines& header, int n);
// A figure as the sale's line list holds it: the plain number text (15000, 2.5).
QString stored(double value);
// The figure rounded to a whole number and grouped with "," (15,000), with ",-" behind it.
QString groupedMoney(double value);

// The five roll receipts; the full-page receipt; the delivery note; the invoice with or without prices.
bool printRollReceipt(ColumnPrinter& p, const ReceiptSnapshot& s, ReceiptLayout layout);
bool printLargeReceipt(ColumnPrinter& p, const ReceiptSnapshot& s);
bool printDeliveryNote(ColumnPrinter& p, const ReceiptSnapshot& s);
bool printInvoice(ColumnPrinter& p, const ReceiptSnapshot& s, bool withPrices);

}  // namespace tk::sales::receiptparts
