#pragma once
// Cancelling a posted sale, in one transaction: every line's quantity still on the sale (what returns
// left of it) goes back to stock with a balancing movement row, the sale's cash-book row and its
// receivable keep their rows with zero amounts and a note, the customer's balance falls by the
// receivable that is zeroed, the reward points the sale still gives its customer are taken back, and
// the header and every line of the sale are deleted. The cash-book row of a cash sale with returns
// keeps as income what the returns paid out, so that the sale and its returns add up to 0. A sale
// whose receivable has received payments is not cancelled: its goods come back by a return.
#include "db/db.h"
#include "trade/documentcancel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tk::sales {

// Cancels the one sale that `faktur` finds (trade/documentcancel.h), at `now` for the operator; its
// movement rows carry its number as stored. Throws DbError with "Transaksi gagal dibatalkan" and the
// database's reason; nothing is changed then. A number that finds no sale changes nothing, whatever
// other rows carry it (a purchase's, a payment's). Refuses (`refusal`, nothing changed) a number that
// several stored sales could be, and a sale whose receivable has received payments. The points
// movement has the number as `Faktur`, minus the points the sale still gives as `PoinKonversi`, and
// the number + " Batal Penjualan" as `Keterangan`; the balance may fall below 0. What it did is told
// by DocumentCancellation (trade/documentcancel.h).
DocumentCancellation cancelSale(Db& db, const QString& faktur, const QString& operatorName, const QDateTime& now);

// The refusal of a sale whose receivable has received payments: the payments (number, date, amount)
// and the advice to return the goods instead. `payments` are the `BayarPiutang` rows (Faktur,
// Tanggal, Tunai); `paid` what the receivable records as paid.
QString paidSaleRefusal(const Rows& payments, double paid);
// Told after a cancellation that took the customer's points balance below 0; empty otherwise.
QString pointsBelowZeroMessage(const DocumentCancellation& c);

// The question asked before (trade/documentcancel.h), and the four messages shown after a cancellation.
using ::tk::cancelQuestion;
QStringList cancelMessages();
// The explanation the cancellation window shows.
QString cancelExplanation();

}  // namespace tk::sales
