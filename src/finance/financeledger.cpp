#include "finance/financeledger.h"

#include "db/catalogue.h"
#include "db/posting.h"
#include "db/storednumbers.h"

namespace tk::finance {

namespace {

const QString kFaktur = QStringLiteral("Faktur");
const QString kSettled = QStringLiteral("Lunas");

// The cash book and the expense book have the same ten columns.
RecordMap<CashEntry> makeBookRecord(const QString& table) {
    return RecordMap<CashEntry>(table, {
        textField(kFaktur, &CashEntry::faktur),
        dateTimeField(QStringLiteral("Tanggal"), &CashEntry::tanggal),
        dateTimeField(QStringLiteral("Waktu"), &CashEntry::waktu),
        textField(QStringLiteral("Kategori"), &CashEntry::kategori),
        numberField(QStringLiteral("Pemasukan"), &CashEntry::pemasukan),
        numberField(QStringLiteral("Pengeluaran"), &CashEntry::pengeluaran),
        memoField(QStringLiteral("Keterangan"), &CashEntry::keterangan),
        textField(QStringLiteral("Operator"), &CashEntry::operatorName),
        optionalTextField(QStringLiteral("Status"), &CashEntry::status),
        textField(QStringLiteral("PemasukanPengeluaran"), &CashEntry::pemasukanPengeluaran),
        postingKeyField<CashEntry>(),
    });
}
const RecordMap<CashEntry> kCashRecord = makeBookRecord(QStringLiteral("Kas"));
const RecordMap<CashEntry> kExpenseRecord = makeBookRecord(QStringLiteral("Biaya"));

// Where each kind keeps its rows and its balance.
struct DebtTables {
    QString table, party, awal, dibayar, sisa, partyTable, balance;
};

const DebtTables& tablesOf(DebtKind kind) {
    static const DebtTables receivable{QStringLiteral("Piutang"), QStringLiteral("Pelanggan"), QStringLiteral("PiutangAwal"),
                                       QStringLiteral("PiutangDibayar"), QStringLiteral("Piutang"),
                                       QStringLiteral("MASTERPELANGGAN"), QStringLiteral("SaldoPiutang")};
    static const DebtTables payable{QStringLiteral("Hutang"), QStringLiteral("Suplier"), QStringLiteral("HutangAwal"),
                                    QStringLiteral("HutangDibayar"), QStringLiteral("Hutang"),
                                    QStringLiteral("MASTERSUPLIER"), QStringLiteral("SaldoHutang")};
    return kind == DebtKind::Receivable ? receivable : payable;
}

RecordMap<DebtEntry> makeDebtRecord(DebtKind kind) {
    const DebtTables& t = tablesOf(kind);
    return RecordMap<DebtEntry>(t.table, {
        textField(kFaktur, &DebtEntry::faktur),
        dateTimeField(QStringLiteral("Tanggal"), &DebtEntry::tanggal),
        dateTimeField(QStringLiteral("Waktu"), &DebtEntry::waktu),
        textField(QStringLiteral("Tempo"), &DebtEntry::tempo),
        dateTimeField(QStringLiteral("JatuhTempo"), &DebtEntry::jatuhTempo),
        textField(t.party + QStringLiteral("Kode"), &DebtEntry::partyKode),
        textField(t.party + QStringLiteral("Nama"), &DebtEntry::partyNama),
        numberField(t.awal, &DebtEntry::awal),
        optionalNumberField(t.dibayar, &DebtEntry::dibayar),
        numberField(t.sisa, &DebtEntry::sisa),
        memoField(QStringLiteral("Keterangan"), &DebtEntry::keterangan),
        textField(QStringLiteral("Operator"), &DebtEntry::operatorName),
        textField(QStringLiteral("Status"), &DebtEntry::status),
    });
}
const RecordMap<DebtEntry> kReceivableRecord = makeDebtRecord(DebtKind::Receivable);
const RecordMap<DebtEntry> kPayableRecord = makeDebtRecord(DebtKind::Payable);

// The condition that picks the rows of `table` stored under an invoice's number (as the rule compares
// it, outer blanks counted, never another spelling the server's "=" would take) that no cancellation
// kept, of the party when one is named, on both engines; its parameters follow the statement's own.
// `firstRow` narrows it to the first of them (" WHERE …"); otherwise it is the bare condition.
struct RowOfInvoice {
    QString where;
    QVariantList params;
};
RowOfInvoice liveRowsOf(Db& db, const QString& table, const QString& faktur, const QString& partyColumn = QString(),
                        const std::optional<QString>& party = std::nullopt) {
    QVariantList params;
    QString where = storedNumberCondition(db, table, kFaktur, faktur, params) + QStringLiteral(" AND ") +
                    quoteIdentifier(kCancelledColumn) + QStringLiteral(" IS NULL");
    if (party) {
        // Blanks around a stored code do not count, on either engine; the file compares the trimmed
        // text without regard to case, as the server's collation does.
        const QString column = QStringLiteral("TRIM(COALESCE(") + quoteIdentifier(partyColumn) + QStringLiteral(", ''))") +
                               (db.isMySql() ? QString() : QStringLiteral(" COLLATE NOCASE"));
        where += QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
        params << party->trimmed();
    }
    return {where, params};
}
RowOfInvoice liveRowOf(Db& db, const QString& table, const QString& faktur, const QString& partyColumn = QString(),
                       const std::optional<QString>& party = std::nullopt) {
    RowOfInvoice rows = liveRowsOf(db, table, faktur, partyColumn, party);
    return {firstRowOf(db, table, rows.where), rows.params};
}

// The document's own cash-book row: of its kind (a sale's number may also be a purchase's, a payment's
// or a cash entry's), and not one that an older version's cancellation left with its note and no mark
// (the marking at the start takes those; one it could not tell stays as it is).
RowOfInvoice liveCashRowOf(Db& db, const QString& faktur, const QString& kategori) {
    const QString kas = QStringLiteral("Kas");
    RowOfInvoice rows = liveRowsOf(db, kas, faktur);
    rows.where += QStringLiteral(" AND NOT (COALESCE(\"Keterangan\", '') = ? AND ") +
                  exactTextCondition(db, QStringLiteral("Keterangan")) + u')';
    rows.params << cancelledRowNote() << cancelledRowNote();
    // The kind is a fixed word, compared as every reader compares such words: without regard to case or
    // outer blanks, alike on both engines.
    rows.where += QStringLiteral(" AND TRIM(COALESCE(\"Kategori\", ''))") +
                  (db.isMySql() ? QString() : QStringLiteral(" COLLATE NOCASE")) + QStringLiteral(" = ?");
    rows.params << kategori.trimmed();
    return {firstRowOf(db, kas, rows.where), rows.params};
}

// The condition that picks one stored row by every column of the record as read (`row`, in the map's
// column order): texts byte for byte, an empty column as empty.
QString wholeRowCondition(const Db& db, const RecordMap<DebtEntry>& map, const Row& row, QVariantList& params) {
    QStringList each;
    const QStringList columns = map.columnNames();
    for (int i = 0; i < columns.size(); ++i) {
        const QVariant v = row.value(i);
        if (v.isNull() || v.toString().isEmpty()) {
            each << QStringLiteral("COALESCE(") + quoteIdentifier(columns[i]) + QStringLiteral(", '') = ''");
            continue;
        }
        if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate) {
            each << quoteIdentifier(columns[i]) + QStringLiteral(" = ?");
            params << row.text(i);
            continue;
        }
        each << exactTextCondition(db, columns[i]);
        params << v.toString();
    }
    return each.join(QStringLiteral(" AND "));
}

}  // namespace

bool sameDebt(const DebtEntry& a, const DebtEntry& b) {
    return a.faktur == b.faktur && a.tanggal == b.tanggal && a.tempo == b.tempo && a.jatuhTempo == b.jatuhTempo &&
           a.partyKode == b.partyKode && a.partyNama == b.partyNama && a.awal == b.awal &&
           a.dibayar.value_or(0) == b.dibayar.value_or(0) && a.sisa == b.sisa && a.keterangan == b.keterangan &&
           a.operatorName == b.operatorName && a.status == b.status;
}

const RecordMap<CashEntry>& cashEntryRecord() { return kCashRecord; }
const RecordMap<CashEntry>& expenseEntryRecord() { return kExpenseRecord; }
const RecordMap<DebtEntry>& debtRecord(DebtKind kind) {
    return kind == DebtKind::Receivable ? kReceivableRecord : kPayableRecord;
}

void addCashEntry(Db& db, const CashEntry& entry) {
    requireTransaction(db, QStringLiteral("kas"));
    db.exec(kCashRecord.insertSql(), kCashRecord.params(entry));
}

std::optional<CashEntry> findCashEntry(Db& db, const QString& faktur, const QString& kategori) {
    requireTransaction(db, QStringLiteral("kas"));
    const RowOfInvoice row = liveCashRowOf(db, faktur, kategori);
    const auto found = db.first(kCashRecord.selectSql() + row.where + forUpdate(db), row.params);
    return found ? std::optional<CashEntry>(kCashRecord.read(*found)) : std::nullopt;
}

bool changeCashEntry(Db& db, const QString& faktur, const QString& kategori, const CashEntry& entry,
                     const QStringList& columns, const std::optional<QDateTime>& cancelledAt) {
    requireTransaction(db, QStringLiteral("kas"));
    ColumnValues values = kCashRecord.valuesOf(entry, columns);
    if (values.isEmpty())
        return false;
    if (cancelledAt)
        values.append({kCancelledColumn, Db::isoText(*cancelledAt)});
    const RowOfInvoice row = liveCashRowOf(db, faktur, kategori);
    return db.exec(updateSql(kCashRecord.table(), values) + row.where, bindValues(values) + row.params) > 0;
}

BalanceResult changeBalance(Db& db, DebtKind kind, const QString& partyKode, double amount, CodeRow which) {
    const DebtTables& t = tablesOf(kind);
    const StoredNumberChange b = changeStoredNumber(
        db, t.partyTable, t.balance, partyKode, [amount](double before) { return before + amount; }, which);
    return {b.found, b.before, b.found ? b.after : 0};
}

BalanceResult addDebt(Db& db, DebtKind kind, const DebtEntry& entry, double balanceChange) {
    requireTransaction(db, tablesOf(kind).table);
    const RecordMap<DebtEntry>& map = debtRecord(kind);
    db.exec(map.insertSql(), map.params(entry));
    if (balanceChange == 0)
        return {};
    return changeBalance(db, kind, entry.partyKode, balanceChange, CodeRow::Exact);
}

std::optional<DebtEntry> findDebt(Db& db, DebtKind kind, const QString& faktur, const std::optional<QString>& party,
                                  bool locked) {
    const DebtTables& t = tablesOf(kind);
    if (locked)
        requireTransaction(db, t.table);
    const RecordMap<DebtEntry>& map = debtRecord(kind);
    const RowOfInvoice row = liveRowOf(db, t.table, faktur, t.party + QStringLiteral("Kode"), party);
    const auto found = db.first(map.selectSql() + row.where + (locked ? forUpdate(db) : QString()), row.params);
    return found ? std::optional<DebtEntry>(map.read(*found)) : std::nullopt;
}

DebtResult changeDebt(Db& db, DebtKind kind, const QString& faktur, const DebtChange& change) {
    const DebtTables& t = tablesOf(kind);
    requireTransaction(db, t.table);
    const RecordMap<DebtEntry>& map = debtRecord(kind);
    DebtResult r;
    // Every live row of the number (and party): one is the debt; of several, the one the clerk's line
    // shows, matched on every column, or none.
    const RowOfInvoice live = liveRowsOf(db, t.table, faktur, t.party + QStringLiteral("Kode"), change.rowParty);
    const Rows rows = db.query(map.selectSql() + QStringLiteral(" WHERE ") + live.where + forUpdate(db), live.params);
    std::optional<Row> row;
    RowOfInvoice which{firstRowOf(db, t.table, live.where), live.params};
    if (rows.size() == 1) {
        row = rows.first();
    } else if (rows.size() > 1) {
        for (const Row& candidate : rows)
            if (change.shownRow && sameDebt(map.read(candidate), *change.shownRow)) {
                row = candidate;
                break;
            }
        if (!row) {
            r.rowsShared = true;
            r.sharedRows = rows.size();
            return r;
        }
        QVariantList params = live.params;
        const QString whole = wholeRowCondition(db, map, *row, params);
        which = {firstRowOf(db, t.table, live.where + QStringLiteral(" AND ") + whole), params};
    }
    QString party = change.partyKode;
    if (row) {
        r.rowFound = true;
        DebtEntry e = map.read(*row);
        if (change.expectedRemaining && e.sisa != *change.expectedRemaining) {
            r.remainingChanged = true;
            r.awal = e.awal;
            r.dibayar = e.dibayar.value_or(0);
            r.sisa = e.sisa;
            return r;
        }
        // The balance the document's own posting raised: the row's party, by its code as stored.
        if (!e.partyKode.trimmed().isEmpty())
            party = e.partyKode;
        // Only the columns the change names are written; the others keep their stored text.
        QStringList columns;
        if (change.lowerInitial != 0) {
            e.awal -= change.lowerInitial;
            columns << t.awal;
        }
        if (change.setRemaining || change.lowerRemaining != 0) {
            e.sisa = change.setRemaining.value_or(e.sisa) - change.lowerRemaining;
            columns << t.sisa;
        }
        if (change.raisePaid != 0) {
            e.dibayar = e.dibayar.value_or(0) + change.raisePaid;
            columns << t.dibayar;
        }
        if (change.replaceNote || !change.appendNote.isEmpty()) {
            e.keterangan = change.replaceNote.value_or(e.keterangan) + change.appendNote;
            columns << QStringLiteral("Keterangan");
        }
        // A debt that a payment, a return or a cancellation brings to 0 or below is settled: it leaves
        // the open lists and is offered for payment no more.
        const bool remainingChanged = change.setRemaining || change.lowerRemaining != 0;
        const std::optional<QString> settled =
            change.settledStatus ? change.settledStatus
                                 : (remainingChanged ? std::optional<QString>(kSettled) : std::nullopt);
        if (settled && e.sisa <= 0) {
            e.status = *settled;
            columns << QStringLiteral("Status");
        }
        ColumnValues values = map.valuesOf(e, columns);
        if (change.cancelledAt)
            values.append({kCancelledColumn, Db::isoText(*change.cancelledAt)});
        if (!values.isEmpty())
            db.exec(updateSql(map.table(), values) + which.where, bindValues(values) + which.params);
        r.awal = e.awal;
        r.dibayar = e.dibayar.value_or(0);
        r.sisa = e.sisa;
    }
    if (change.balanceChange != 0 && !party.trimmed().isEmpty())
        r.balance = changeBalance(db, kind, party, change.balanceChange, CodeRow::OfDocument);
    return r;
}

Rows liveDebts(Db& db, DebtKind kind, const QString& faktur, const std::optional<QString>& party) {
    const DebtTables& t = tablesOf(kind);
    const RowOfInvoice live = liveRowsOf(db, t.table, faktur, t.party + QStringLiteral("Kode"), party);
    return db.query(debtRecord(kind).selectSql() + QStringLiteral(" WHERE ") + live.where, live.params);
}

int liveDebtRows(Db& db, DebtKind kind, const QString& faktur, const std::optional<QString>& party) {
    const DebtTables& t = tablesOf(kind);
    const RowOfInvoice live = liveRowsOf(db, t.table, faktur, t.party + QStringLiteral("Kode"), party);
    return int(db.query(QStringLiteral("SELECT 1 FROM ") + quotedTable(t.table) + QStringLiteral(" WHERE ") + live.where,
                        live.params)
                   .size());
}

QString sharedDebtText(DebtKind kind, const QString& faktur, int rows, const QString& refused) {
    const QString word = kind == DebtKind::Receivable ? QStringLiteral("piutang") : QStringLiteral("hutang");
    return QStringLiteral("Nomor faktur ") + faktur + QStringLiteral(" tercatat pada ") + QString::number(rows) +
           QStringLiteral(" baris ") + word +
           QStringLiteral(" yang belum dibatalkan.\r\nBaris yang dimaksud tidak dapat dipastikan, sehingga ") + refused +
           QStringLiteral(".   ");
}

}  // namespace tk::finance
