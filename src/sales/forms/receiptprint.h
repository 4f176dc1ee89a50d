#pragma once
// Printing a sale's receipt from a cashier screen: on the default printer, or into a PDF in the
// user's documents folder when no printer is installed or the print system refuses the job (the
// operator is told where, and the print system's reason).
#include "sales/receipts.h"

class QWidget;

namespace tk::sales {

// Prints the posted sale in the layout for the operator logged in, with the 'Header' row read on the
// main connection (a failed read is shown and the receipt prints without header and footer lines),
// the print time now, and the due-date label `jatuhTempo` as the screen shows it. Opens no drawer.
// True when the document was sent.
bool printSaleReceipt(QWidget* parent, const Sale& sale, const QDateTime& waktu, const QString& jatuhTempo,
                      ReceiptLayout layout);

}  // namespace tk::sales
