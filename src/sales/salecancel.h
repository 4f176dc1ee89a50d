#pragma once
// Cancelling a posted sale, in one transaction: every line's quantity still on the sale (what returns
// left of it) goes back to stock with a balancing movement row, the sale's cash-book row and its
// receivable keep their rows with zero amounts and a note, the customer's balance falls by the
// receivable that is zeroed, and the header and every line of the sale are deleted.
#include "db/db.h"
#include "finance/financeledger.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tk::sales {

struct SaleCancellation {
    int lines = 0;               // line rows given back and deleted
    bool cashRowFound = false;   // a `Kas` row carried the number
    bool receivableFound = false;
    double receivableZeroed = 0; // what the receivable still held, taken off the customer's balance
    int headersDeleted = 0;
};

// Cancels the sale `faktur` (selected as given; the movement rows carry it trimmed) at `now` for the
// operator. Throws DbError with "Transaksi gagal dibatalkan" and the database's reason; nothing is
// changed then. A number without rows changes only the cash-book and receivable rows that carry it.
SaleCancellation cancelSale(Db& db, const QString& faktur, const QString& operatorName, const QDateTime& now);

// What a cancellation of a sale or of a purchase takes from its document.
struct CancelledDocument {
    QString headerTable, linesTable;  // `PenjualanGlobal` / `PenjualanDetail`, `PembelianGlobal` / `PembelianDetail`
    bool goodsCameIn = false;         // a purchase: the quantities leave the stock again ("Keluar")
    QString movementNote;             // the movement rows' `Keterangan`
    finance::DebtKind debt = finance::DebtKind::Receivable;
    bool onlyWithDocument = false;    // a number without header or lines changes nothing
};
// The cancellation of either document, as above; the receivable fields tell of the payable for a
// purchase.
SaleCancellation cancelDocument(Db& db, const CancelledDocument& doc, const QString& faktur, const QString& operatorName,
                                const QDateTime& now);

// The question asked before, and the four messages shown after a cancellation.
QString cancelQuestion();
QStringList cancelMessages();
// The explanation the cancellation window shows.
QString cancelExplanation();

}  // namespace tk::sales
