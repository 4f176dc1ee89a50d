#pragma once
// Customers of the water operator (MASTERPELANGGAN), keyed by the account number `Kode`.
#include "db/db.h"
#include "water/customers/customer.h"
#include "db/keyedrecords.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tk {

// The list's reads give the columns the list shows: Kode, Nama, Alamat, Telpon, Golongan,
// GolonganNama and Meter (findCustomer gives the whole row).
// Every customer with a name, the highest account number (compared as text) first.
Rows listCustomers(Db& db);
// The same rows, each handed to `visit` as it is read.
void forEachListedCustomer(Db& db, const std::function<void(const Row&)>& visit);
// Every customer, named or not, whose account number, name, address and telephone joined contain
// the keyword (literally, any case), in the database's order.
Rows searchCustomers(Db& db, const QString& keyword);
std::optional<Row> findCustomer(Db& db, const QString& kode);

// The customer from the values of its columns, keyed by column name (a dialog's bound boxes), read as
// the stored row is.
Customer customerFromColumns(const QVariantMap& values);

// Saves in one transaction the eight columns the dialog keeps; the other columns of the row stay.
// Duplicate when another customer holds the account number; Missing when the customer to rewrite
// is gone. Throws DbError when the database fails.
SaveResult addCustomer(Db& db, const Customer& customer);
SaveResult updateCustomer(Db& db, const QString& oldKode, const Customer& customer);
// The number of customers deleted (0 or 1). The customer's bills stay as they are.
int deleteCustomer(Db& db, const QString& kode);

// The list cells of a customer, columns 1 to 6: account number, name, address, telephone,
// "R1  (Rumah Tangga)", and the meter as plain number text.
QStringList customerCells(const Row& row);

}  // namespace tk
