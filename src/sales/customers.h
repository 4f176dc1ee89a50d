#pragma once
// The customers as the cashier screens use them: the customer lookup's list and search, and the quick
// entry of a new customer at the till with its automatic code.
#include "db/db.h"
#include "db/posting.h"

#include <QString>
#include <QStringList>

namespace tk {

// The reads give the columns the lookup shows: Kode, Nama, Alamat, DiskonPerUnit, DiskonPerFaktur.
// Every customer, in the order the database gives them (no sorting).
Rows cashierCustomers(Db& db);
// The rows of the listed columns of exactly these stored codes, in their order.
Rows cashierCustomersOfCodes(Db& db, const QStringList& codes);
// The customers whose code followed directly by their name contains the keyword exactly as typed
// ("%" any text, "_" any one character; letter case as the database compares text), in the
// database's order. An empty keyword gives every customer.
Rows searchCashierCustomers(Db& db, const QString& keyword);

// The lookup's cells of a customer, columns 1 to 5: code, name, address, and the two discounts as
// "5 %" (an empty text reads as 0). A field without any value (NULL) or missing leaves its cell empty.
QStringList cashierCustomerCells(const Row& row);

// A customer as the quick entry types it; every text is stored exactly as typed.
struct QuickCustomer {
    QString kode;
    QString nama;
    QString alamat;
    QString telpon;
    QString keterangan;
};

// What the quick entry says when the code is taken.
inline constexpr const char kQuickCustomerDuplicate[] = "Pelanggan dengan kode yang sama sudah ada dalam daftar   ";

// Appends the customer in one transaction: its five texts, SaldoPiutang empty, SaldoPoin, DiskonPerUnit
// and DiskonPerFaktur "0", no other column. A code another customer holds is refused with
// kQuickCustomerDuplicate (naming the stored code when it is not the typed one, as a code stored with
// outer blanks or one the server's key holds equal: keyHolderCode(), duplicateCodeText()) and nothing
// is written; any other failure throws DbError with the database's reason.
PostingOutcome addQuickCustomer(Db& db, const QuickCustomer& customer);

// The next automatic customer code, "PLG" and four digits, drawn from the customer counter that every
// customer dialog shares and recorded at once, whether or not the customer is then saved. Throws
// DbError when it cannot be drawn.
QString drawQuickCustomerCode(Db& db);

}  // namespace tk
