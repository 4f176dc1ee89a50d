#pragma once
// The printed bill of the meter-reading form ("TAGIHAN REKENING AIR") and the payment note of the
// payment form ("NOTA PEMBAYARAN TAGIHAN"): layouts from a snapshot of the bill and the header lines to
// column-printer statements. They read nothing themselves; readBillSnapshot() gathers what they print.
#include "db/db.h"
#include "db/pengaturan.h"
#include "print/columnprinter.h"
#include "water/billing/billposting.h"

#include <optional>

namespace tk::printouts {

// What a bill printout shows.
struct BillSnapshot {
    HeaderLines header;                  // the 'Header' settings row; default: no row, no lines
    std::optional<billing::Bill> bill;   // none when no bill has the key: labels and rules only
};

// The 'Header' row and the bill whose `Kode` equals the key without outer blanks. Throws DbError.
BillSnapshot readBillSnapshot(Db& db, const QString& key);

// The small bill receipt, Arial 10: header lines 1-5, the bill, the total in figures (bold) and
// words, footer lines 1-5, then the end of the document. Returns what endDoc() gives.
bool printBillReceipt(ColumnPrinter& printer, const BillSnapshot& snapshot);

// The payment note: the bill receipt's lines with its own title and a 130-character rule, then the
// payment date, amount paid, change and status, and footer lines 1-8; ends the document.
bool printPaymentNote(ColumnPrinter& printer, const BillSnapshot& snapshot);

}  // namespace tk::printouts
