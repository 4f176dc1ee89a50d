/*
 * Reads and writes the customers through one column map, kCustomerRecord. The list, the row-by-row
 * visit and the search share the SELECT built from that map, and customerCells turns its rows into
 * list cells. Saves pass a Customer through the map and leave the write, with its check of the
 * account number, to the keyed record functions.
 */
#include "water/customers/customers.h"

#include "core/numbers.h"
#include "db/listquery.h"

namespace tk {

namespace {

// Must stay above kCustomerRecord: objects of one file are constructed in the order they are
// defined, and the record's constructor takes this name.
const QString kTable = QStringLiteral("MASTERPELANGGAN");

// The list reads only the columns it shows.
QString selectListed();

// Names the eight columns a save writes; a column not named here is not touched. The class code is
// cleaned on its way to the table, so " r1 " is stored as "R1".
const RecordMap<Customer> kCustomerRecord(kTable, {
    textField(QStringLiteral("Kode"), &Customer::kode),
    textField(QStringLiteral("Nama"), &Customer::nama),
    textField(QStringLiteral("Alamat"), &Customer::alamat),
    textField(QStringLiteral("Telpon"), &Customer::telpon),
    memoField(QStringLiteral("Keterangan"), &Customer::keterangan),
    textField(QStringLiteral("Golongan"), &Customer::golongan, [](const QString& g) { return g.trimmed().toUpper(); }),
    textField(QStringLiteral("GolonganNama"), &Customer::golonganNama),
    numberField(QStringLiteral("Meter"), &Customer::meter),
});

}  // namespace

const RecordMap<Customer>& customerRecord() { return kCustomerRecord; }

namespace {
QString selectListed() {
    // Built on the first call, when kCustomerRecord already exists, and then reused. A column that
    // customerCells needs has to be named here too.
    static const QString sql = QStringLiteral("SELECT ") +
                               kCustomerRecord.selectList({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                                                           QStringLiteral("Telpon"), QStringLiteral("Golongan"),
                                                           QStringLiteral("GolonganNama"), QStringLiteral("Meter")}) +
                               QStringLiteral(" FROM ") + quotedTable(kTable);
    return sql;
}
}  // namespace

namespace {
// A row whose name is NULL fails the comparison and is left out too. The order is that of text, so
// account number "9" comes before "10".
QString listedSql() { return selectListed() + QStringLiteral(" WHERE \"Nama\" <> '' ORDER BY \"Kode\" DESC"); }
}  // namespace

Rows listCustomers(Db& db) { return db.query(listedSql()); }

void forEachListedCustomer(Db& db, const std::function<void(const Row&)>& visit) { db.forEachRow(listedSql(), {}, visit); }

Rows searchCustomers(Db& db, const QString& keyword) {
    ListQuery q;
    q.search({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"), QStringLiteral("Telpon")},
             keyword);
    // The clause and its parameters come from the same ListQuery and belong together. Neither the
    // name condition nor the ordering of listedSql applies here.
    return db.query(selectListed() + q.whereClause(), q.params());
}

std::optional<Row> findCustomer(Db& db, const QString& kode) { return findKeyedRecord(db, kTable, kode); }

Customer customerFromColumns(const QVariantMap& v) { return kCustomerRecord.read(Row::fromValues(v)); }

SaveResult addCustomer(Db& db, const Customer& customer) {
    return insertKeyedRecord(db, kTable, kCustomerRecord.values(customer));
}

SaveResult updateCustomer(Db& db, const QString& oldKode, const Customer& customer) {
    return updateKeyedRecord(db, kTable, oldKode, kCustomerRecord.values(customer));
}

int deleteCustomer(Db& db, const QString& kode) { return deleteKeyedRecord(db, kTable, kode); }

QStringList customerCells(const Row& r) {
    // Found once for the rows of one query.
    thread_local ColumnPositions at({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                                     QStringLiteral("Telpon"), QStringLiteral("Golongan"), QStringLiteral("GolonganNama"),
                                     QStringLiteral("Meter")});
    // The positions follow the order of the names above, so c[4] is the class code and c[5] the
    // class name. The two go into one cell, which makes six cells out of seven columns.
    const QVector<int>& c = at.of(r);
    return {r.text(c[0]),
            r.text(c[1]),
            r.text(c[2]),
            r.text(c[3]),
            r.text(c[4]).toUpper() + QStringLiteral("  (") + r.text(c[5]) + QStringLiteral(")"),
            plainNumberText(r.text(c[6]))};
}

}  // namespace tk
