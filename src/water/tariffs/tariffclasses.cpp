/*
 * Reads and writes the tariff classes in MASTERGOLONGAN. One RecordMap ties the members of
 * TariffClass to the columns, and reading a class from column values, adding and updating all go
 * through it, so a new column is added there once. Writes and lookups by code are handed to the
 * keyed-record functions, which own the transactions and the duplicate check. The list queries
 * return raw rows, which tariffClassCells() turns into display text.
 */
#include "water/tariffs/tariffclasses.h"

#include "core/numbers.h"
#include "db/listquery.h"

namespace tk {

namespace {

// Must stand before kTariffClassRecord, whose constructor uses it: such constants are initialised
// in the order they are defined within a file.
const QString kTable = QStringLiteral("MASTERGOLONGAN");

// The text ends without a blank, so whatever is appended has to bring its own.
QString selectAll() { return QStringLiteral("SELECT * FROM ") + quotedTable(kTable); }

// Block 3 starts where block 2 ends: `Meter3` is written as `Meter2` whatever the record holds.
const RecordMap<TariffClass> kTariffClassRecord(kTable, {
    textField(QStringLiteral("Kode"), &TariffClass::kode),
    textField(QStringLiteral("Nama"), &TariffClass::nama),
    numberField(QStringLiteral("Meter1"), &TariffClass::meter1),
    numberField(QStringLiteral("Harga1"), &TariffClass::harga1),
    numberField(QStringLiteral("Meter2"), &TariffClass::meter2),
    numberField(QStringLiteral("Harga2"), &TariffClass::harga2),
    {QStringLiteral("Meter3"), ColumnType::Text,
     [](TariffClass& c, const Row& row) { c.meter3 = row.number(QStringLiteral("Meter3")); },
     [](const TariffClass& c) { return QVariant(plainNumber(c.meter2)); }},
    numberField(QStringLiteral("Harga3"), &TariffClass::harga3),
    numberField(QStringLiteral("Beban"), &TariffClass::beban),
    numberField(QStringLiteral("Sumbangan"), &TariffClass::sumbangan),
});

}  // namespace

// Reading and writing are not mirror images for `Meter3`: a class with meter2 = 20 and meter3 = 15
// keeps 15 after a read, but values() gives 20 for the column.
const RecordMap<TariffClass>& tariffClassRecord() { return kTariffClassRecord; }

Rows listTariffClasses(Db& db) { return db.query(selectAll() + QStringLiteral(" ORDER BY \"Kode\"")); }

Rows searchTariffClasses(Db& db, const QString& keyword) {
    ListQuery q;
    q.search({QStringLiteral("Kode"), QStringLiteral("Nama")}, keyword);
    // The parameters fill the placeholders of the clause, so both must come from the same
    // ListQuery. Unlike the full list, the result has no fixed order.
    return db.query(selectAll() + q.whereClause(), q.params());
}

std::optional<Row> findTariffClass(Db& db, const QString& kode) { return findKeyedRecord(db, kTable, kode); }

QStringList tariffClassCodes(Db& db) {
    QStringList codes;
    for (const Row& r : db.query(QStringLiteral("SELECT \"Kode\" FROM ") + quotedTable(kTable)))
        codes.append(r.text(QStringLiteral("Kode")));
    return codes;
}

QString tariffClassName(Db& db, const QString& code) {
    const auto row = findTariffClass(db, code.trimmed());
    return row ? row->text(QStringLiteral("Nama")).trimmed() : QString();
}

TariffClass tariffClassFromColumns(const QVariantMap& v) { return kTariffClassRecord.read(Row::fromValues(v)); }

SaveResult addTariffClass(Db& db, const TariffClass& cls) { return insertKeyedRecord(db, kTable, kTariffClassRecord.values(cls)); }

// `oldKode` selects the row and `cls.kode` is written into it, so differing codes rename the
// class. The statement touches this table only; codes held in other tables are not rewritten.
SaveResult updateTariffClass(Db& db, const QString& oldKode, const TariffClass& cls) {
    return updateKeyedRecord(db, kTable, oldKode, kTariffClassRecord.values(cls));
}

int deleteTariffClass(Db& db, const QString& kode) { return deleteKeyedRecord(db, kTable, kode); }

// The cells are built from the stored texts without parsing them as numbers. Their order must
// match the heads in AaGolongan::columns(), which has one more in front for the running number.
QStringList tariffClassCells(const Row& r) {
    auto level = [&r](const char* prefix, const char* meter, const char* harga) {
        return QString::fromLatin1(prefix) + r.text(QString::fromLatin1(meter)) + QStringLiteral("     H: ") +
               r.text(QString::fromLatin1(harga));
    };
    return {r.text(QStringLiteral("Kode")),
            r.text(QStringLiteral("Nama")),
            level("M <= ", "Meter1", "Harga1"),
            level("M <= ", "Meter2", "Harga2"),
            level("M > ", "Meter3", "Harga3"),
            r.text(QStringLiteral("Beban")),
            r.text(QStringLiteral("Sumbangan"))};
}

}  // namespace tk
