#pragma once
// Cancelling a posted sale or purchase, in one transaction: every line's quantity still on the
// document goes back to (for a purchase: leaves) the stock with a balancing movement row, the
// document's cash-book row and its receivable (payable) keep their rows with zero amounts and a note,
// the party's balance falls by what is zeroed, and the header and every line are deleted.
#include "db/db.h"
#include "finance/financeledger.h"

#include <QDateTime>
#include <QString>

namespace tk {

struct SaleCancellation {
    int lines = 0;               // line rows given back and deleted
    bool cashRowFound = false;   // a `Kas` row carried the number
    bool receivableFound = false;
    double receivableZeroed = 0; // what the receivable still held, taken off the customer's balance
    int headersDeleted = 0;
    QString refusal;             // why the sale was not cancelled; nothing was changed then
    double pointsTakenBack = 0;  // the reward points taken back from the customer
    double pointsBalance = 0;    // the customer's points balance after that
    double incomeKept = 0;       // what the sale's cash-book row keeps: the cash its returns paid out
};

// What a cancellation of a sale or of a purchase takes from its document.
struct CancelledDocument {
    QString headerTable, linesTable;  // `PenjualanGlobal` / `PenjualanDetail`, `PembelianGlobal` / `PembelianDetail`
    bool goodsCameIn = false;         // a purchase: the quantities leave the stock again ("Keluar")
    QString movementNote;             // the movement rows' `Keterangan`
    finance::DebtKind debt = finance::DebtKind::Receivable;
    bool onlyWithDocument = false;    // a number without header or lines changes nothing
    bool movementWithoutGoods = true; // a line whose code no goods row has still logs its movement
};
// The cancellation of either document, as above; the receivable fields tell of the payable for a
// purchase.
SaleCancellation cancelDocument(Db& db, const CancelledDocument& doc, const QString& faktur, const QString& operatorName,
                                const QDateTime& now);

// The question asked before a cancellation.
QString cancelQuestion();

}  // namespace tk
