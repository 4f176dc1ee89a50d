#include "water/customers/customers.h"

#include "core/numbers.h"
#include "ui/listquery.h"

namespace tk {

namespace {

const QString kTable = QStringLiteral("MASTERPELANGGAN");

// The list reads only the columns it shows.
QString selectListed() {
    return QStringLiteral("SELECT \"Kode\", \"Nama\", \"Alamat\", \"Telpon\", \"Golongan\", \"GolonganNama\", \"Meter\" FROM ") +
           quotedTable(kTable);
}

ColumnValues columnsOf(const Customer& c) {
    return {
        {QStringLiteral("Kode"), c.kode},
        {QStringLiteral("Nama"), c.nama},
        {QStringLiteral("Alamat"), c.alamat},
        {QStringLiteral("Telpon"), c.telpon},
        {QStringLiteral("Keterangan"), c.keterangan},
        {QStringLiteral("Golongan"), c.golongan.trimmed().toUpper()},
        {QStringLiteral("GolonganNama"), c.golonganNama},
        {QStringLiteral("Meter"), plainNumber(c.meter)},
    };
}

}  // namespace

Rows listCustomers(Db& db) {
    return db.query(selectListed() + QStringLiteral(" WHERE \"Nama\" <> '' ORDER BY \"Kode\" DESC"));
}

Rows searchCustomers(Db& db, const QString& keyword) {
    ListQuery q;
    q.search({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"), QStringLiteral("Telpon")},
             keyword);
    return db.query(selectListed() + q.whereClause(), q.params());
}

std::optional<Row> findCustomer(Db& db, const QString& kode) { return findKeyedRecord(db, kTable, kode); }

SaveResult addCustomer(Db& db, const Customer& customer) {
    return insertKeyedRecord(db, kTable, columnsOf(customer));
}

SaveResult updateCustomer(Db& db, const QString& oldKode, const Customer& customer) {
    return updateKeyedRecord(db, kTable, oldKode, columnsOf(customer));
}

int deleteCustomer(Db& db, const QString& kode) { return deleteKeyedRecord(db, kTable, kode); }

QStringList customerCells(const Row& r) {
    // Found once for the rows of one query.
    thread_local ColumnPositions at({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                                     QStringLiteral("Telpon"), QStringLiteral("Golongan"), QStringLiteral("GolonganNama"),
                                     QStringLiteral("Meter")});
    const QVector<int>& c = at.of(r);
    return {r.text(c[0]),
            r.text(c[1]),
            r.text(c[2]),
            r.text(c[3]),
            r.text(c[4]).toUpper() + QStringLiteral("  (") + r.text(c[5]) + QStringLiteral(")"),
            plainNumberText(r.text(c[6]))};
}

}  // namespace tk
