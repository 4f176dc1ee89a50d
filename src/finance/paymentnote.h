#pragma once
// The payment note both debt payments print ("NOTA BAYAR HUTANG", "NOTA BAYAR PIUTANG"): what the
// two notes write differently comes in as the captions and texts of the note.
#include "db/pengaturan.h"
#include "print/columnprinter.h"

#include <QString>

namespace tk::finance {

struct PaymentNoteLines {
    HeaderLines header;   // the 'Header' settings row; none: no header lines
    QString fontSize;     // the size box's text; a size that cannot be used leaves 7
    QString title;        // "NOTA BAYAR HUTANG" / "NOTA BAYAR PIUTANG"
    QString number;       // the payment number
    QString tanggal;      // the payment day as the note writes it
    // The captions of the debt's invoice, the party's code and name, the debt's initial and remaining
    // amounts ("Faktur Hutang", "Kode Suplier", …).
    QString debtCaption, codeCaption, nameCaption, awalCaption, sisaCaption;
    QString faktur, partyKode, partyNama;
    QString awal, dibayar, tunai, terbilang, sisa;  // as printed
    QString operatorName;
    // The three top header lines keep a line of their own also when empty (the receivable's note).
    bool emptyTopLinesKeepTheirLine = false;
};

// Arial in the chosen size: the header lines (1 to 3 bold, 4 and 5 when not blank), the title between
// rules, the payment, the cash with its words, what remains, the operator and the thank-you line.
// Ends the document; gives what endDoc() gives.
bool printPaymentNote(ColumnPrinter& p, const PaymentNoteLines& n);

}  // namespace tk::finance
