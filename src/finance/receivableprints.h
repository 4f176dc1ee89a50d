#pragma once
// The receivable payment note "NOTA BAYAR PIUTANG", a pure function of what the payment form shows,
// on the column printer. The receivables' lists, report and payment history print through the debts'
// sheets (finance/debtsheets.h).
#include "db/pengaturan.h"
#include "print/columnprinter.h"

#include <QDate>
#include <QString>

namespace tk::finance {

// The payment form's boxes after the save.
struct ReceivablePaymentNote {
    HeaderLines header;
    QString fontSize = QStringLiteral("7");  // the size box; no positive number: 7
    QString nomor;
    QDate tanggal;
    QString faktur, pelangganKode, pelangganNama;
    QString piutangAwal, piutangDibayar, tunai, piutangBaru;  // the boxes' texts
    QString operatorName;
};
bool printReceivablePaymentNote(ColumnPrinter& printer, const ReceivablePaymentNote& note);

}  // namespace tk::finance
