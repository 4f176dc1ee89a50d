/*
 * Draws document numbers and codes by reading the last value from a counter row, working out the
 * next and writing it back through the same `Db`. The lock taken before each read throws outside a
 * transaction, so the draws need one open; `nextReturnNumber` takes no lock and writes nothing.
 * Code and return counters store the whole code and parse its number back out, while the sale
 * count keeps a bare number per day.
 */
#include "db/counters.h"

#include "core/docnumbers.h"
#include "core/numbers.h"

namespace tk {

namespace {

// The counter row of a table found by `Jenis`, locked for the rest of the transaction.
QString readCounter(Db& db, const QString& table, const QString& jenis, bool* exists) {
    // Locked before the read because a first draw finds no row that `FOR UPDATE` could hold. On
    // SQLite this only checks that a transaction is open, whose BEGIN IMMEDIATE already keeps
    // other writers out.
    db.lockForTransaction(table + u'.' + jenis);
    // A locking read on MySQL sees the latest committed value; a plain one could return the
    // transaction's older snapshot after waiting for the lock. SQLite has no such clause.
    const QString forUpdate = db.isMySql() ? QStringLiteral(" FOR UPDATE") : QString();
    const auto row = db.first(QStringLiteral("SELECT \"Nilai\" FROM ") + quotedTable(table) +
                                  QStringLiteral(" WHERE \"Jenis\" = ? LIMIT 1") + forUpdate,
                              {jenis});
    *exists = row.has_value();
    return row ? row->text(QStringLiteral("Nilai")) : QString();
}

// `exists` must come from `readCounter` in the same transaction: its lock keeps two first draws
// from both inserting the row.
void writeCounter(Db& db, const QString& table, const QString& jenis, bool exists, const QString& value) {
    if (exists)
        db.exec(QStringLiteral("UPDATE ") + quotedTable(table) + QStringLiteral(" SET \"Nilai\" = ? WHERE \"Jenis\" = ?"),
                {value, jenis});
    else
        db.exec(QStringLiteral("INSERT INTO ") + quotedTable(table) + QStringLiteral(" (\"Jenis\", \"Nilai\") VALUES (?, ?)"),
                {jenis, value});
}

bool codeTaken(Db& db, const QString& table, const QString& code) {
    return db.first(QStringLiteral("SELECT 1 FROM ") + quotedTable(table) + QStringLiteral(" WHERE \"Kode\" = ? LIMIT 1"),
                    {code})
        .has_value();
}

// Draws from a `KodeAuto` row; passes over codes that `table` already holds unless it is empty.
QString drawAutoCode(Db& db, const QString& jenis, const QString& prefix, const QString& table) {
    bool exists = false;
    qint64 n = numberAfterPrefix(readCounter(db, QStringLiteral("KodeAuto"), jenis, &exists));
    QString code;
    // With PLG0012 stored and PLG0013 already in `table`, the loop tries 13, then stops at
    // PLG0014. Codes are compared whole, so a plain 0013 does not block PLG0013.
    do {
        code = prefixedNumber(prefix, ++n, 4);
    } while (!table.isEmpty() && codeTaken(db, table, code));
    writeCounter(db, QStringLiteral("KodeAuto"), jenis, exists, code);
    return code;
}

}  // namespace

// A new day has no row yet, so its count starts at 1; a stored "6" gives 7.
int drawSaleCount(Db& db, const QDate& today) {
    db.lockForTransaction(QStringLiteral("FakturPenjualan"));
    const QString forUpdate = db.isMySql() ? QStringLiteral(" FOR UPDATE") : QString();
    const QString day = Db::isoText(today);
    const auto row = db.first(
        QStringLiteral("SELECT \"Nilai\" FROM \"FakturPenjualan\" WHERE \"Tanggal\" = ? LIMIT 1") + forUpdate, {day});
    const int n = static_cast<int>(row ? leadingNumber(row->text(QStringLiteral("Nilai"))) : 0) + 1;
    if (row)
        db.exec(QStringLiteral("UPDATE \"FakturPenjualan\" SET \"Nilai\" = ? WHERE \"Tanggal\" = ?"),
                {QString::number(n), day});
    else
        db.exec(QStringLiteral("INSERT INTO \"FakturPenjualan\" (\"Tanggal\", \"Nilai\") VALUES (?, ?)"),
                {day, QString::number(n)});
    return n;
}

// One `now` feeds both the counter's day and the number's text, so they cannot fall on different
// sides of midnight.
QString drawSaleInvoiceNumber(Db& db, const QDateTime& now, const QString& operatorName) {
    return saleInvoiceNumber(now, drawSaleCount(db, now.date()), operatorName);
}

QString drawHeldSaleCode(Db& db, const QDateTime& now, const QString& operatorName) {
    const QString base = heldSaleKey(now, operatorName);
    // Only the length of this pattern is used: cutting 14 characters off the base leaves the part
    // without the time, so an operator keeps one row across all seconds.
    const qsizetype stampLength = QStringLiteral("yyyyMMddHHmmss").size();
    const QString jenis = QStringLiteral("KodePending") + base.mid(stampLength);
    bool exists = false;
    const QString last = readCounter(db, QStringLiteral("KodeAuto"), jenis, &exists);
    // The codes given within this second so far: the last one's number behind the base (none is 1).
    qint64 n = 1;
    // A last code ending in "-3" behind the same base gives 4. One from another second matches
    // neither branch, and `n` stays 1.
    if (last.size() > base.size() && last.startsWith(base) && last.at(base.size()) == u'-')
        n = numberAfterPrefix(last.mid(base.size())) + 1;
    else if (last == base)
        n = 2;
    const auto codeOf = [&base](qint64 k) { return k < 2 ? base : base + u'-' + QString::number(k); };
    const QString forUpdate = db.isMySql() ? QStringLiteral(" FOR UPDATE") : QString();
    QString code = codeOf(n);
    // The counter remembers codes since freed; this look-up also steps over those still held.
    while (db.first(QStringLiteral("SELECT 1 FROM \"PendingPenjualanGlobal\" WHERE \"Faktur\" = ? LIMIT 1") + forUpdate,
                    {code}))
        code = codeOf(++n);
    writeCounter(db, QStringLiteral("KodeAuto"), jenis, exists, code);
    return code;
}

namespace {
QString returnCounterTable(ReturnKind kind) {
    return kind == ReturnKind::Sales ? QStringLiteral("FakturReturJual") : QStringLiteral("FakturReturBeli");
}
// Shared by the draw and the preview so both count alike: RTJ0000041 gives RTJ0000042.
QString returnNumberAfter(ReturnKind kind, const QString& last) {
    return prefixedNumber(kind == ReturnKind::Sales ? QStringLiteral("RTJ") : QStringLiteral("RTB"), numberAfterPrefix(last) + 1, 7);
}
}  // namespace

QString drawReturnNumber(Db& db, ReturnKind kind) {
    const QString table = returnCounterTable(kind);
    bool exists = false;
    // The table's name doubles as the `Jenis` of its counter row; `nextReturnNumber` relies on the
    // same key.
    const QString number = returnNumberAfter(kind, readCounter(db, table, table, &exists));
    writeCounter(db, table, table, exists, number);
    return number;
}

// Without a lock the result is only a forecast: another draw may take the number first.
QString nextReturnNumber(Db& db, ReturnKind kind) {
    const QString table = returnCounterTable(kind);
    const auto row = db.first(QStringLiteral("SELECT \"Nilai\" FROM ") + quotedTable(table) +
                                  QStringLiteral(" WHERE \"Jenis\" = ? LIMIT 1"),
                              {table});
    return returnNumberAfter(kind, row ? row->text(QStringLiteral("Nilai")) : QString());
}

QString drawGoodsCode(Db& db) {
    // The empty table name turns off the search for taken codes in `drawAutoCode`.
    return drawAutoCode(db, QStringLiteral("KodeBarang"), QStringLiteral("BRG"), QString());
}

QString drawCustomerCode(Db& db, CustomerCodeStyle style) {
    return drawAutoCode(db, QStringLiteral("KodePelanggan"),
                        style == CustomerCodeStyle::Prefixed ? QStringLiteral("PLG") : QString(),
                        QStringLiteral("MASTERPELANGGAN"));
}

}  // namespace tk
