#pragma once
// Cancelling a posted purchase, in one transaction: every line's quantity still held (what returns
// left of it) leaves the stock again with a balancing movement row, the purchase's cash-book row and
// its payable keep their rows with zero amounts and a note, the supplier's balance falls by the
// payable that is zeroed, and the header and every line of the purchase are deleted. The cash-book
// row of a cash purchase with returns keeps as its expense the cash the returns brought back, so that
// the purchase and its returns add up to 0. A purchase whose payable has received payments is not
// cancelled: its goods go back by a return. Neither is a number that two stored purchases share (an
// older file): their lines, movements and cash rows do not tell which purchase they belong to; nor
// is a number that several stored purchases could be (" P-31" and "P-31 " for "P-31"). The rows the
// cancellation keeps answer to the number no more, so that the purchase entered again under it is a
// purchase of its own. A number that no purchase has changes nothing.
#include "db/db.h"
#include "trade/documentcancel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tk::purchasing {

struct PurchaseCancellation {
    int lines = 0;              // line rows taken out of stock and deleted
    bool cashRowFound = false;  // the purchase's own `Kas` row was found
    bool payableFound = false;
    double payableZeroed = 0;   // what the payable still held, taken off the supplier's balance
    int headersDeleted = 0;
    QString refusal;            // why the purchase was not cancelled; nothing was changed then
    double expenseKept = 0;     // what the cash-book row keeps: the cash the purchase's returns brought back
};

// Cancels the one purchase that `faktur` finds (trade/documentcancel.h), at `now` for the operator;
// its movement rows carry its number as stored. Throws DbError with "Transaksi gagal dibatalkan" and
// the database's reason; nothing is changed then.
PurchaseCancellation cancelPurchase(Db& db, const QString& faktur, const QString& operatorName, const QDateTime& now);

// The refusal of a purchase whose payable has received payments: the payments (number, date, amount)
// and the advice to return the goods instead. `payments` are the `BayarHutang` rows (Faktur, Tanggal,
// Tunai); `paid` what the payable records as paid.
QString paidPurchaseRefusal(const Rows& payments, double paid);

// The four messages shown, in their order, after a cancellation; the explanation of the window.
QStringList purchaseCancelMessages();
QString purchaseCancelExplanation();

}  // namespace tk::purchasing
