#pragma once
// Counters of document numbers and automatic codes. Every draw runs inside the caller's transaction
// (Db::Transaction), so that two workstations never get the same number and a failed posting
// gives its number back.
#include "db/db.h"

namespace tk {

// The day's sale count from `FakturPenjualan`: the row of `today` is added when missing, its
// `Nilai` raised by one and returned.
int drawSaleCount(Db& db, const QDate& today);
// The next sale invoice number for the moment and operator (PJL20150302-0007-ADM-093005).
QString drawSaleInvoiceNumber(Db& db, const QDateTime& now, const QString& operatorName);

// The held code of a hold at `now` by the operator: yyyyMMddhhmmss-PENDING-OPERATOR, with "-2",
// "-3", ... behind it when that code is taken: held now, or given to an earlier hold of the same
// second and operator that was recalled or deleted since (a held-sales list may still show it). The
// last code given to each operator is kept in its `KodeAuto` row ('KodePending' + "-PENDING-" + the
// operator), so that a freed code is never given again. Runs inside the hold's transaction.
QString drawHeldSaleCode(Db& db, const QDateTime& now, const QString& operatorName);

enum class ReturnKind { Sales, Purchase };
// The next return number: RTJ0000001 (sales returns) or RTB0000001 (purchase returns),
// stored whole in the counter row of `FakturReturJual` / `FakturReturBeli`.
QString drawReturnNumber(Db& db, ReturnKind kind);
// The number the next draw would give, read without drawing it (outside a transaction too).
QString nextReturnNumber(Db& db, ReturnKind kind);

// The next goods code, "BRG" and four digits, five after BRG9999 (`KodeAuto` row 'KodeBarang',
// whose number behind its letters counts on). The code is not compared with the goods: a code a
// goods row already holds is refused when that row is saved.
QString drawGoodsCode(Db& db);

enum class CustomerCodeStyle { Plain, Prefixed };
// The next customer code from the shared 'KodePelanggan' row: four digits alone (water customers)
// or "PLG" and four digits (cashier screens). Both read the number behind any letters, so each
// continues from the last code either issued; a code a customer already holds is passed over.
QString drawCustomerCode(Db& db, CustomerCodeStyle style);

}  // namespace tk
