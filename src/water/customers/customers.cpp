#include "water/customers/customers.h"

#include "core/numbers.h"
#include "db/listquery.h"

namespace tk {

namespace {

const QString kTable = QStringLiteral("MASTERPELANGGAN");

// The list reads only the columns it shows.
QString selectListed();

// True when the text is already what plainNumber() writes for its value: an optional "-", a whole
// part without leading zeros, an optional fraction not ending in 0, at most 15 digits in all
// (which a double keeps exactly), and not "-0".
bool isPlainNumberText(const QString& t) {
    const int n = int(t.size());
    int i = 0;
    if (i < n && t[i] == u'-')
        ++i;
    const int wholeStart = i;
    while (i < n && t[i] >= u'0' && t[i] <= u'9')
        ++i;
    const int whole = i - wholeStart;
    if (whole == 0 || (whole > 1 && t[wholeStart] == u'0'))
        return false;
    int digits = whole;
    bool zero = whole == 1 && t[wholeStart] == u'0';
    if (i < n && t[i] == u'.') {
        const int fracStart = ++i;
        while (i < n && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        if (i == fracStart || t[i - 1] == u'0')
            return false;
        digits += i - fracStart;
        zero = false;
    }
    return i == n && digits <= 15 && !(zero && wholeStart == 1);
}

// The meter cell: the stored reading's value as plain number text.
QString meterText(const QString& stored) {
    return isPlainNumberText(stored) ? stored : plainNumber(leadingNumber(stored));
}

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
    static const QString sql = QStringLiteral("SELECT ") +
                               kCustomerRecord.selectList({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                                                           QStringLiteral("Telpon"), QStringLiteral("Golongan"),
                                                           QStringLiteral("GolonganNama"), QStringLiteral("Meter")}) +
                               QStringLiteral(" FROM ") + quotedTable(kTable);
    return sql;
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

Customer customerFromColumns(const QVariantMap& v) {
    auto text = [&v](const char* column) { return v.value(QString::fromLatin1(column)).toString(); };
    Customer c;
    c.kode = text("Kode");
    c.nama = text("Nama");
    c.alamat = text("Alamat");
    c.telpon = text("Telpon");
    c.keterangan = text("Keterangan");
    c.golongan = text("Golongan");
    c.golonganNama = text("GolonganNama");
    c.meter = v.value(QStringLiteral("Meter")).toDouble();
    return c;
}

SaveResult addCustomer(Db& db, const Customer& customer) {
    return insertKeyedRecord(db, kTable, kCustomerRecord.values(customer));
}

SaveResult updateCustomer(Db& db, const QString& oldKode, const Customer& customer) {
    return updateKeyedRecord(db, kTable, oldKode, kCustomerRecord.values(customer));
}

int deleteCustomer(Db& db, const QString& kode) { return deleteKeyedRecord(db, kTable, kode); }

QStringList customerCells(const Row& r) {
    return {r.text(QStringLiteral("Kode")),
            r.text(QStringLiteral("Nama")),
            r.text(QStringLiteral("Alamat")),
            r.text(QStringLiteral("Telpon")),
            r.text(QStringLiteral("Golongan")).toUpper() + QStringLiteral("  (") + r.text(QStringLiteral("GolonganNama")) +
                QStringLiteral(")"),
            meterText(r.text(QStringLiteral("Meter")))};
}

}  // namespace tk
