/*
 * Reads and adds customers in MASTERPELANGGAN for the cashier screens. The three reads share one
 * SELECT of five columns, and cashierCustomerCells() turns a row of it into the texts of the
 * lookup. The quick entry first draws a code with drawQuickCustomerCode() and later stores the
 * customer with addQuickCustomer(); each runs in a posting of its own.
 */
#include "sales/customers.h"

#include "core/numbers.h"
#include "db/counters.h"
#include "db/keyedrecords.h"
#include "db/listquery.h"

namespace tk {

namespace {

const QString kTable = QStringLiteral("MASTERPELANGGAN");

QString selectListed() {
    static const QString sql = QStringLiteral(
                                   "SELECT \"Kode\", \"Nama\", \"Alamat\", \"DiskonPerUnit\", \"DiskonPerFaktur\" FROM ") +
                               quotedTable(kTable);
    return sql;
}

// A discount cell: the number the field begins with and " %"; empty for a field without a value.
QString percentCell(const Row& r, int column) {
    // The position is tested first, so a column the row does not have is not read at all. A stored
    // "5" becomes "5 %".
    if (column < 0 || r.value(column).isNull())
        return QString();
    return plainNumber(r.number(column)) + QStringLiteral(" %");
}

// A text as typed, stored as text even when empty (a null text would be stored as NULL).
QVariant typed(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

}  // namespace

Rows cashierCustomers(Db& db) { return db.query(selectListed()); }

Rows cashierCustomersOfCodes(Db& db, const QStringList& codes) {
    Rows rows;
    // One query for each code keeps the rows in the order of the codes; a code given twice gives
    // its rows twice, and an empty list runs no query. The database may compare more loosely than
    // equalCodes(), so each row is checked again.
    for (const QString& kode : codes)
        for (const Row& r : db.query(selectListed() + QStringLiteral(" WHERE \"Kode\" = ?"), {kode}))
            if (equalCodes(r.text(0), kode))
                rows.append(r);
    return rows;
}

Rows searchCashierCustomers(Db& db, const QString& keyword) {
    ListQuery q;
    q.search({QStringLiteral("Kode"), QStringLiteral("Nama")}, keyword);
    return db.query(selectListed() + q.whereClause(), q.params());
}

QStringList cashierCustomerCells(const Row& r) {
    // Found once for the rows of one query.
    thread_local ColumnPositions at({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                                     QStringLiteral("DiskonPerUnit"), QStringLiteral("DiskonPerFaktur")});
    // c follows the order of the names above: 0 to 2 are texts, 3 and 4 the discounts.
    const QVector<int>& c = at.of(r);
    return {r.text(c[0]), r.text(c[1]), r.text(c[2]), percentCell(r, c[3]), percentCell(r, c[4])};
}

PostingOutcome addQuickCustomer(Db& db, const QuickCustomer& c) {
    const ColumnValues values{
        {QStringLiteral("Kode"), typed(c.kode)},
        {QStringLiteral("Nama"), typed(c.nama)},
        {QStringLiteral("Alamat"), typed(c.alamat)},
        {QStringLiteral("Telpon"), typed(c.telpon)},
        {QStringLiteral("SaldoPiutang"), QStringLiteral("")},
        {QStringLiteral("SaldoPoin"), QStringLiteral("0")},
        {QStringLiteral("DiskonPerUnit"), QStringLiteral("0")},
        {QStringLiteral("DiskonPerFaktur"), QStringLiteral("0")},
        {QStringLiteral("Keterangan"), typed(c.keterangan)},
    };
    return runPosting(db, QStringLiteral("Data pelanggan tidak bisa disimpan"), [&]() -> PostingOutcome {
        // A taken code leaves as a Refusal, with holder filled in by the insert; std::nullopt
        // means the customer was stored.
        if (QString holder; insertKeyedRecord(db, kTable, values, &holder) == SaveResult::Duplicate)
            return Refusal{duplicateCodeText(QString::fromLatin1(kQuickCustomerDuplicate), c.kode, holder)};
        return std::nullopt;
    });
}

QString drawQuickCustomerCode(Db& db) {
    QString code;
    // The lambda never refuses, so the outcome is not looked at; the code comes back through the
    // captured string.
    runPosting(db, QStringLiteral("Kode pelanggan otomatis tidak bisa dibuat"), [&]() -> PostingOutcome {
        code = drawCustomerCode(db, CustomerCodeStyle::Prefixed);
        return std::nullopt;
    });
    return code;
}

}  // namespace tk
