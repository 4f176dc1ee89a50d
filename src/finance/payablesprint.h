#pragma once
// The payable payment note, a pure function of what the payment dialog shows. The payables' lists,
// report and payment history print through the debts' sheets (finance/debtsheets.h).
#include "db/pengaturan.h"
#include "print/columnprinter.h"

#include <QDate>
#include <QString>

namespace tk::finance {

struct PayablePaymentNote {
    HeaderLines header;        // the 'Header' settings row; none: no header lines
    QString number;            // the payment number
    QDate tanggal;             // the payment date
    QString fakturHutang, suplierKode, suplierNama;
    double awal = 0, dibayarBefore = 0, tunai = 0, sisa = 0;
    QString fontSize;          // the size box's text; a size that cannot be used leaves 7
    QString operatorName;
};

// Arial in the chosen size: the header lines (1 to 3 bold, 4 and 5 when not blank), "NOTA BAYAR
// HUTANG" between rules, the payment, the cash with its words, what remains, the operator and the
// thank-you line. Ends the document; gives what endDoc() gives.
bool printPayablePaymentNote(ColumnPrinter& printer, const PayablePaymentNote& note);

}  // namespace tk::finance
