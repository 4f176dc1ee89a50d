#pragma once
// Cancelling a posted purchase, in one transaction: every line's quantity still held (what returns
// left of it) leaves the stock again with a balancing movement row, the purchase's cash-book row and
// its payable keep their rows with zero amounts and a note, the supplier's balance falls by the
// payable that is zeroed, and the header and every line of the purchase are deleted. A number that
// no purchase has changes nothing.
#include "db/db.h"
#include "trade/documentcancel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tk::purchasing {

struct PurchaseCancellation {
    int lines = 0;              // line rows taken out of stock and deleted
    bool cashRowFound = false;  // a `Kas` row carried the number
    bool payableFound = false;
    double payableZeroed = 0;   // what the payable still held, taken off the supplier's balance
    int headersDeleted = 0;
};

// Cancels the purchase `faktur` (selected as given; the movement rows carry it trimmed) at `now` for
// the operator. Throws DbError with "Transaksi gagal dibatalkan" and the database's reason; nothing
// is changed then.
PurchaseCancellation cancelPurchase(Db& db, const QString& faktur, const QString& operatorName, const QDateTime& now);

// The four messages shown, in their order, after a cancellation; the explanation of the window.
QStringList purchaseCancelMessages();
QString purchaseCancelExplanation();
using ::tk::cancelQuestion;

}  // namespace tk::purchasing
