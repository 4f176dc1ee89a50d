#include "db/schema.h"

#include "db/catalogue.h"
#include "core/numbers.h"
#include "db/storednumbers.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <cmath>

#include <optional>

namespace tk {

namespace {

// MySQL counts the full length of every VARCHAR against a 65,535-byte row; a table whose text
// columns would pass it keeps VARCHAR for its key and indexed columns and stores the others as TEXT.
constexpr int kMySqlRowLimit = 60000;
constexpr int kVarcharBytes = 250 * 4 + 2;

bool mysqlWideTable(const TableDef& t) {
    int bytes = 0;
    for (const ColumnDef& c : t.columns)
        bytes += c.type == ColumnType::Text ? kVarcharBytes : 12;
    return bytes > kMySqlRowLimit;
}

QString typeSql(Engine engine, const TableDef& t, const ColumnDef& c) {
    if (engine == Engine::Sqlite)
        return c.type == ColumnType::Date ? QStringLiteral("TEXT") : QStringLiteral("TEXT COLLATE NOCASE");
    switch (c.type) {
    case ColumnType::Date:
        return QStringLiteral("DATETIME NULL");
    case ColumnType::Memo:
        return QStringLiteral("LONGTEXT NULL");
    case ColumnType::Text:
        break;
    }
    const bool keyOrIndexed = (t.firstColumnIsKey && &c == &t.columns.first()) ||
                              t.indexes.contains(c.name, Qt::CaseInsensitive);
    if (!keyOrIndexed && mysqlWideTable(t))
        return QStringLiteral("TEXT NULL");
    return QStringLiteral("VARCHAR(250) NULL");
}

QString tableOptions(Engine engine) {
    return engine == Engine::MySql
               ? QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci")
               : QString();
}

bool mysqlNamesFoldCase(Db& db) {
    return db.scalar(QStringLiteral("SELECT @@lower_case_table_names")).toInt() != 0;
}

// Names of the existing tables, keyed the way the engine matches them.
QHash<QString, QString> existingTables(Db& db, bool foldCase) {
    QHash<QString, QString> names;
    const Rows rows = db.isMySql()
        ? db.query(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"))
        : db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    for (const Row& r : rows) {
        const QString n = r.text(0);
        names.insert(foldCase ? n.toLower() : n, n);
    }
    return names;
}

bool tableFoldsCase(Db& db) { return db.isMySql() ? mysqlNamesFoldCase(db) : true; }

// Whether the table (or its column) stands now: a definition that failed because another start made
// it a moment ago is done, not a failure.
bool standsNow(Db& db, const QString& table, const QString& column = QString()) {
    try {
        if (!db.isMySql())
            return column.isEmpty() ? db.first(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {table}).has_value()
                                    : db.first(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ?"), {table, column}).has_value();
        return column.isEmpty()
                   ? db.first(QStringLiteral("SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"),
                              {table}).has_value()
                   : db.first(QStringLiteral("SELECT 1 FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                             "AND TABLE_NAME = ? AND COLUMN_NAME = ?"),
                              {table, column}).has_value();
    } catch (const DbError&) {
        return false;
    }
}

// The server's schema pass of one database runs on one workstation at a time: workstations started
// together on the day of an update would otherwise each find a column missing and add it twice. The
// lock is the server's named lock of the session, so that a workstation that drops out of the pass
// gives it up with its session.
class SchemaPassLock {
public:
    explicit SchemaPassLock(Db& db) : db_(db) {
        if (!db.isMySql())
            return;
        const QVariant got = db.scalar(QStringLiteral("SELECT GET_LOCK(") + name() + QStringLiteral(", ?)"), {schemaPassWaitSeconds()});
        if (got.isNull() || got.toInt() != 1)
            throw DbError(QStringLiteral("Struktur database tidak bisa dilengkapi"),
                          QStringLiteral("Workstation lain sedang melengkapi struktur database dan belum selesai. "
                                         "Tunggu sebentar, lalu jalankan program lagi."));
        held_ = true;
    }
    ~SchemaPassLock() {
        if (held_)
            db_.tryExec(QStringLiteral("DO RELEASE_LOCK(") + name() + u')');
    }
    SchemaPassLock(const SchemaPassLock&) = delete;
    SchemaPassLock& operator=(const SchemaPassLock&) = delete;

private:
    // One lock per database of the server (a name holds at most 64 characters).
    static QString name() { return QStringLiteral("CONCAT('tks-schema-', MD5(DATABASE()))"); }
    Db& db_;
    bool held_ = false;
};

QString key(const QString& name, bool foldCase) { return foldCase ? name.toLower() : name; }

// A right column just added: the operators who hold `pengaturan` held it while it was missing and keep it.
void grantToSettingsHolders(Db& db, const QString& column, SchemaReport& report) {
    const QString sql = QStringLiteral("UPDATE \"MASTERUSER\" SET ") + quoteIdentifier(column) +
                        QStringLiteral(" = 'True' WHERE LOWER(COALESCE(\"pengaturan\", '')) = 'true' OR \"pengaturan\" = '-1'");
    QString error;
    if (!db.tryExec(sql, &error))
        report.errors << QStringLiteral("MASTERUSER.") + column + QStringLiteral(": ") + error;
}

// The tables whose rows a cancellation keeps under its document's number, with the amounts it leaves
// at 0 there, and whose documents (a sale, a purchase) such a row belongs to.
struct KeptRowTable {
    QString table;
    QStringList amounts;
    bool sales, purchases;
};

const QList<KeptRowTable>& keptRowTables() {
    static const QList<KeptRowTable> tables = {
        {QStringLiteral("Kas"), {QStringLiteral("Pemasukan"), QStringLiteral("Pengeluaran")}, true, true},
        {QStringLiteral("Piutang"), {QStringLiteral("Piutang")}, true, false},
        {QStringLiteral("Hutang"), {QStringLiteral("Hutang")}, false, true},
    };
    return tables;
}

struct DocumentSide {
    QString header, returns;
};
const DocumentSide kSales{QStringLiteral("PenjualanGlobal"), QStringLiteral("ReturJualGlobal")};
const DocumentSide kPurchases{QStringLiteral("PembelianGlobal"), QStringLiteral("ReturBeliGlobal")};

QString cancelledColumn() { return quoteIdentifier(QStringLiteral("CancelledAt")); }

// The rows of a table that still answer to their number and carry the cancellation's note: the
// condition, with the note as a literal, so that the kept-row index below serves it on both engines.
QString unmarkedWithNote() {
    QString note = cancelledRowNote();
    note.replace(u'\'', QStringLiteral("''"));
    return cancelledColumn() + QStringLiteral(" IS NULL AND \"Keterangan\" = '") + note + u'\'';
}

// An index that holds exactly the rows the marking below looks for, so that a file with nothing
// left to mark is not read through at every start: partial on SQLite, on the mark and the note's start
// on MySQL (which has no partial index).
QString keptRowIndexSql(Engine engine, const QString& table, const QString& name) {
    const QString head = QStringLiteral("CREATE INDEX ") + quoteIdentifier(name) + QStringLiteral(" ON ") + quoteIdentifier(table);
    if (engine == Engine::Sqlite)
        return head + QStringLiteral(" (\"Faktur\") WHERE ") + unmarkedWithNote();
    return head + QStringLiteral(" (") + cancelledColumn() + QStringLiteral(", \"Keterangan\"(40))");
}

QString keptRowIndexName(const QString& table) { return (QStringLiteral("ix_") + table + QStringLiteral("_kept")).toLower(); }

// The note compared exactly: case and trailing blanks count on both engines.
QString exactNote(const Db& db) { return exactTextCondition(db, QStringLiteral("Keterangan")); }

QString unmarked() { return cancelledColumn() + QStringLiteral(" IS NULL"); }

// Whether a document of the side stands under the number, as the rule compares numbers.
bool documentStands(Db& db, const DocumentSide& side, const QString& number) {
    return !numberSpellings(db, side.header, QStringLiteral("Faktur"), number).isEmpty();
}

// Whether a cash-book row with the cancellation's note is what a version that kept a cash sale's
// returns' payout left of the sale's row: no sale of its number stands, it keeps nothing out, and
// what it keeps in is what the number's unmarked sales returns paid out.
bool keptSalePayout(Db& db, const QString& number, double pemasukan, double pengeluaran) {
    if (number.trimmed().isEmpty() || pengeluaran != 0 || !(pemasukan > 0))
        return false;
    const QStringList returns = numberSpellings(db, kSales.returns, QStringLiteral("Faktur"), number, unmarked());
    if (returns.isEmpty() || documentStands(db, kSales, number))
        return false;
    QVariantList params;
    const QString which = spellingsCondition(db, QStringLiteral("Faktur"), returns, params);
    double paidOut = 0;
    for (const Row& r : db.query(QStringLiteral("SELECT \"TotalDibayar\" FROM ") + quoteIdentifier(kSales.returns) +
                                     QStringLiteral(" WHERE ") + which + QStringLiteral(" AND ") + unmarked(),
                                 params))
        paidOut = storedValue(paidOut + r.number(0));
    return std::abs(paidOut - pemasukan) < 0.005;
}

// The rows of a table keyed by its code whose code has outer blanks, found by the code without them.
const QString kTrimmedCode = QStringLiteral("TrimmedCode");

QString trimmedCodeIndexName(const QString& table) { return (QStringLiteral("ix_") + table + QStringLiteral("_trimmedcode")).toLower(); }

// SQLite: the code without its outer blanks, and the rows that have such blanks. The index and the
// statement that reads it spell both alike, so that SQLite takes the one for the other.
QString sqliteTrimmedCode() { return QStringLiteral("TRIM(\"Kode\", '") + outerBlanks() + QStringLiteral("')"); }
QString sqliteBlanked() { return QStringLiteral("LENGTH(\"Kode\") <> LENGTH(") + sqliteTrimmedCode() + u')'; }

// The server's generated column: the code without its outer blanks where it has such blanks, otherwise
// no value. The blanks are spelled as the pattern's escapes (\x{00A0}), so that the statement is plain
// ASCII; a session that takes a backslash in a literal as an escape mark is given two.
QString mysqlTrimmedCodeColumn(Db& db) {
    const bool backslashEscapes =
        !db.scalar(QStringLiteral("SELECT @@SESSION.sql_mode")).toString().contains(QLatin1String("NO_BACKSLASH_ESCAPES"));
    QString blank = QStringLiteral("[");
    for (const QChar c : outerBlanks())
        blank += (backslashEscapes ? QStringLiteral("\\\\x{") : QStringLiteral("\\x{")) +
                 QString::number(c.unicode(), 16).rightJustified(4, u'0') + u'}';
    blank += u']';
    return quoteIdentifier(kTrimmedCode) + QStringLiteral(" VARCHAR(%1) AS (IF(\"Kode\" REGEXP '^").arg(kTextColumnLength) +
           blank + u'|' + blank + QStringLiteral("$', REGEXP_REPLACE(\"Kode\", '^") + blank + QStringLiteral("+|") + blank +
           QStringLiteral("+$', ''), NULL)) VIRTUAL");
}

QString trimmedCodeIndexSql(Engine engine, const QString& table) {
    const QString head = QStringLiteral("CREATE INDEX ") + quoteIdentifier(trimmedCodeIndexName(table)) + QStringLiteral(" ON ") +
                         quoteIdentifier(table);
    if (engine == Engine::Sqlite)
        return head + QStringLiteral(" (") + sqliteTrimmedCode() + QStringLiteral(" COLLATE NOCASE) WHERE ") + sqliteBlanked();
    return head + QStringLiteral(" (") + quoteIdentifier(kTrimmedCode) + u')';
}

}  // namespace

const QString& outerBlanks() {
    static const QString blanks = QString::fromUtf16(u" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005"
                                                     u"\u2006\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000");
    return blanks;
}

QString blankedCodesSql(Engine engine, const QString& table) {
    const QString head = QStringLiteral("SELECT \"Kode\" FROM ") + quoteIdentifier(table) + QStringLiteral(" WHERE ");
    if (engine == Engine::Sqlite)
        return head + sqliteTrimmedCode() + QStringLiteral(" = ? COLLATE NOCASE AND ") + sqliteBlanked();
    return head + quoteIdentifier(kTrimmedCode) + QStringLiteral(" = ?");
}

int markRowsKeptByCancellations(Db& db, const QDateTime& now) {
    const QString& note = cancelledRowNote();
    // Every table's candidates in one read (a start with nothing left to mark costs one query), each
    // row as its table's place in the list, the number and the amounts.
    QStringList selects;
    QVariantList notes;
    const QList<KeptRowTable>& tables = keptRowTables();
    for (int i = 0; i < tables.size(); ++i) {
        QString select = QStringLiteral("SELECT %1, COALESCE(\"Faktur\", '')").arg(i);
        for (int a = 0; a < 2; ++a)
            select += a < tables[i].amounts.size()
                          ? QStringLiteral(", COALESCE(") + quoteIdentifier(tables[i].amounts[a]) + QStringLiteral(", '')")
                          : QStringLiteral(", ''");
        selects << select + QStringLiteral(" FROM ") + quoteIdentifier(tables[i].table) + QStringLiteral(" WHERE ") +
                       unmarkedWithNote() + QStringLiteral(" AND ") + exactNote(db);
        notes << note;
    }
    const Rows found = db.query(selects.join(QStringLiteral(" UNION ")), notes);
    if (found.isEmpty())
        return 0;

    Db::Transaction marking(db);
    const QString at = Db::isoText(now);
    QSet<QString> saleNumbers, purchaseNumbers;  // numbers whose kept rows were marked now, as stored
    // Only a row that holds nothing any more; a row with the note and an amount was written so by hand
    // and stands as it is, but for the cash-book row of a cash sale that a version which kept its
    // returns' payout cancelled (below). The rows are marked by their amounts' texts, a few statements
    // for any number of rows.
    QSet<QString> emptied;  // table's place and amount texts, as marked
    int marked = 0;
    for (const Row& r : found) {
        const int place = r.value(0).toInt();
        const KeptRowTable& t = tables.at(place);
        bool empty = true;
        QString texts = QString::number(place);
        for (int a = 0; a < t.amounts.size(); ++a) {
            empty = empty && r.number(a + 2) == 0;
            texts += u'\n' + r.text(a + 2);
        }
        if (!empty) {
            if (t.table == QLatin1String("Kas") && keptSalePayout(db, r.text(1), r.number(2), r.number(3))) {
                QVariantList params = {at, note, r.text(1), r.text(2), r.text(3)};
                marked += db.exec(QStringLiteral("UPDATE \"Kas\" SET ") + cancelledColumn() + QStringLiteral(" = ? WHERE ") +
                                      unmarkedWithNote() + QStringLiteral(" AND ") + exactNote(db) + QStringLiteral(" AND ") +
                                      exactTextCondition(db, QStringLiteral("Faktur")) +
                                      QStringLiteral(" AND COALESCE(\"Pemasukan\", '') = ?") +
                                      QStringLiteral(" AND COALESCE(\"Pengeluaran\", '') = ?"),
                                  params);
                saleNumbers.insert(r.text(1));
            }
            continue;
        }
        if (!emptied.contains(texts)) {
            emptied.insert(texts);
            QString update = QStringLiteral("UPDATE ") + quoteIdentifier(t.table) + QStringLiteral(" SET ") + cancelledColumn() +
                             QStringLiteral(" = ? WHERE ") + unmarkedWithNote() + QStringLiteral(" AND ") + exactNote(db);
            QVariantList params = {at, note};
            for (int a = 0; a < t.amounts.size(); ++a) {
                update += QStringLiteral(" AND COALESCE(") + quoteIdentifier(t.amounts[a]) + QStringLiteral(", '') = ?");
                params << r.text(a + 2);
            }
            marked += db.exec(update, params);
        }
        if (r.text(1).trimmed().isEmpty())
            continue;  // no document's number: no returns to go with it
        if (t.sales)
            saleNumbers.insert(r.text(1));
        if (t.purchases)
            purchaseNumbers.insert(r.text(1));
    }
    // The returns of a document that is gone belong to it and go with it, so that a document entered
    // later under the number does not count them as its own. Where a document of the number stands, its
    // returns cannot be told from the older document's (each workstation stamps them with its own
    // clock) and stay as they are. A return belongs to the number as the rule compares numbers, blanks
    // around a typed number left aside.
    const auto markReturns = [&](const DocumentSide& side, const QSet<QString>& numbers) {
        for (const QString& number : numbers) {
            const QStringList returns = numberSpellings(db, side.returns, QStringLiteral("Faktur"), number, unmarked());
            if (returns.isEmpty() || documentStands(db, side, number))
                continue;
            QVariantList params = {at};
            const QString which = spellingsCondition(db, QStringLiteral("Faktur"), returns, params);
            marked += db.exec(QStringLiteral("UPDATE ") + quoteIdentifier(side.returns) + QStringLiteral(" SET ") +
                                  cancelledColumn() + QStringLiteral(" = ? WHERE ") + which + QStringLiteral(" AND ") +
                                  unmarked(),
                              params);
        }
    };
    markReturns(kSales, saleNumbers);
    markReturns(kPurchases, purchaseNumbers);
    marking.commit();
    return marked;
}

QString columnSql(Engine engine, const QString& table, const QString& column) {
    const TableDef* t = findTable(table);
    const ColumnDef* c = t ? t->column(column) : nullptr;
    return c ? typeSql(engine, *t, *c) : QString();
}

namespace Tabel {

SchemaReport BuatTabel(Db& db) {
    SchemaReport report;
    const bool fold = tableFoldsCase(db);
    const QHash<QString, QString> existing = existingTables(db, fold);
    // A missing table is made whole at once: the same columns, in the same order, that the column
    // pass would add one by one.
    for (const TableDef& t : catalogue()) {
        if (existing.contains(key(t.name, fold)))
            continue;
        QStringList defs;
        for (const ColumnDef& c : t.columns) {
            QString def = quoteIdentifier(c.name) + u' ' + typeSql(db.engine(), t, c);
            if (t.firstColumnIsKey && &c == &t.columns.first()) {
                def.replace(QStringLiteral(" NULL"), QString());
                def += db.isMySql() ? QStringLiteral(" NOT NULL") : QStringLiteral(" NOT NULL PRIMARY KEY");
            }
            defs << def;
        }
        if (t.firstColumnIsKey && db.isMySql())
            defs << QStringLiteral("PRIMARY KEY (") + quoteIdentifier(t.columns.first().name) + u')';
        // A new table on the server gets the column of its codes without outer blanks, and its index, at once.
        if (t.keyedByCode() && db.isMySql())
            defs << mysqlTrimmedCodeColumn(db)
                 << QStringLiteral("INDEX ") + quoteIdentifier(trimmedCodeIndexName(t.name)) + QStringLiteral(" (") +
                        quoteIdentifier(kTrimmedCode) + u')';
        const QString sql = QStringLiteral("CREATE TABLE ") + quoteIdentifier(t.name) + QStringLiteral(" (") +
                            defs.join(QStringLiteral(", ")) + u')' + tableOptions(db.engine());
        QString error;
        if (db.tryExec(sql, &error))
            ++report.tablesCreated;
        else if (!standsNow(db, t.name))
            report.errors << t.name + QStringLiteral(": ") + error;
    }
    return report;
}

SchemaReport TambahKolom(Db& db) {
    SchemaReport report;
    const bool fold = tableFoldsCase(db);

    // Every existing column of every table, read in one query.
    QHash<QString, QSet<QString>> columns;  // table key -> lower-cased column names
    const Rows rows = db.isMySql()
        ? db.query(QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME FROM information_schema.COLUMNS "
                                  "WHERE TABLE_SCHEMA = DATABASE()"))
        : db.query(QStringLiteral("SELECT m.name, p.name FROM sqlite_master m "
                                  "JOIN pragma_table_info(m.name) p WHERE m.type = 'table'"));
    for (const Row& r : rows)
        columns[key(r.text(0), fold)].insert(r.text(1).toLower());

    QStringList order = columnPassOrder();
    for (const TableDef& t : catalogue())
        if (!order.contains(t.name))
            order << t.name;

    for (const QString& name : std::as_const(order)) {
        const TableDef* t = findTable(name);
        const auto it = columns.constFind(key(t->name, fold));
        if (it == columns.cend()) {
            report.errors << t->name + QStringLiteral(": tabel tidak ada");
            continue;
        }
        for (const ColumnDef& c : t->columns) {
            if (it->contains(c.name.toLower()))
                continue;
            const QString sql = QStringLiteral("ALTER TABLE ") + quoteIdentifier(t->name) + QStringLiteral(" ADD COLUMN ") +
                                quoteIdentifier(c.name) + u' ' + typeSql(db.engine(), *t, c);
            QString error;
            if (db.tryExec(sql, &error)) {
                ++report.columnsAdded;
                if (t->name == QLatin1String("MASTERUSER") && rightsOfSettingsHolders().contains(c.name))
                    grantToSettingsHolders(db, c.name, report);
            } else if (!standsNow(db, t->name, c.name)) {
                report.errors << t->name + u'.' + c.name + QStringLiteral(": ") + error;
            }
        }
        // The server's column of the codes without their outer blanks, which its index below holds.
        if (db.isMySql() && t->keyedByCode() && !it->contains(kTrimmedCode.toLower())) {
            const QString sql = QStringLiteral("ALTER TABLE ") + quoteIdentifier(t->name) + QStringLiteral(" ADD COLUMN ") +
                                mysqlTrimmedCodeColumn(db);
            QString error;
            if (db.tryExec(sql, &error))
                ++report.columnsAdded;
            else if (!standsNow(db, t->name, kTrimmedCode))
                report.errors << t->name + u'.' + kTrimmedCode + QStringLiteral(": ") + error;
        }
    }

    // The declared indexes, made once.
    QSet<QString> indexes;
    const Rows ix = db.isMySql()
        ? db.query(QStringLiteral("SELECT DISTINCT INDEX_NAME FROM information_schema.STATISTICS "
                                  "WHERE TABLE_SCHEMA = DATABASE()"))
        : db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    for (const Row& r : ix)
        indexes.insert(r.text(0).toLower());
    for (const TableDef& t : catalogue()) {
        for (const QString& col : t.indexes) {
            const QString ixName = (QStringLiteral("ix_") + t.name + u'_' + col).toLower();
            if (indexes.contains(ixName))
                continue;
            const QString sql = QStringLiteral("CREATE INDEX ") + quoteIdentifier(ixName) + QStringLiteral(" ON ") +
                                quoteIdentifier(t.name) + QStringLiteral(" (") + quoteIdentifier(col) + u')';
            QString error;
            if (db.tryExec(sql, &error))
                ++report.indexesCreated;
            else
                report.warnings << ixName + QStringLiteral(": ") + error;
        }
    }
    for (const TableDef& t : catalogue()) {
        const QString ixName = trimmedCodeIndexName(t.name);
        if (!t.keyedByCode() || indexes.contains(ixName))
            continue;
        QString error;
        if (db.tryExec(trimmedCodeIndexSql(db.engine(), t.name), &error))
            ++report.indexesCreated;
        else
            report.warnings << ixName + QStringLiteral(": ") + error;
    }
    for (const KeptRowTable& t : keptRowTables()) {
        const QString ixName = keptRowIndexName(t.table);
        if (indexes.contains(ixName))
            continue;
        QString error;
        if (db.tryExec(keptRowIndexSql(db.engine(), t.table, ixName), &error))
            ++report.indexesCreated;
        else
            report.warnings << ixName + QStringLiteral(": ") + error;
    }
    return report;
}

}  // namespace Tabel

bool hasCatalogueTables(Db& db) {
    const QHash<QString, QString> existing = existingTables(db, true);
    for (const TableDef& t : catalogue())
        if (existing.contains(t.name.toLower()))
            return true;
    return false;
}

// Below the connection's read limit, which the wait for the lock must not reach.
static int schemaPassWait = 90;

int schemaPassWaitSeconds() { return schemaPassWait; }
void setSchemaPassWaitSeconds(int seconds) { schemaPassWait = seconds; }

SchemaReport ensureSchema(Db& db) {
    // On SQLite the passes run in one transaction: one write to disk instead of one per statement, and
    // a second workstation's pass waits for it. MySQL commits each definition statement by itself, so
    // there the whole pass, the marking included, runs under the pass's lock.
    const SchemaPassLock passLock(db);
    std::optional<Db::Transaction> batch;
    if (!db.isMySql())
        batch.emplace(db);
    SchemaReport report = Tabel::BuatTabel(db);
    // The rows postings lock to take their numbers one at a time on a server (Db::lockForTransaction).
    if (db.isMySql()) {
        QString error;
        if (!db.tryExec(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + quoteIdentifier(kPostingLockTable) +
                            QStringLiteral(" (\"Name\" VARCHAR(%1) NOT NULL, PRIMARY KEY (\"Name\"))").arg(kPostingLockNameLength) +
                            tableOptions(db.engine()),
                        &error))
            report.errors << kPostingLockTable + QStringLiteral(": ") + error;
    }
    const SchemaReport columns = Tabel::TambahKolom(db);
    if (batch)
        batch->commit();
    // Rows that an older version's cancellations kept are marked at every start, so that a file an older
    // version wrote to since is mended too. A failure leaves them for the next start.
    if (columns.ok()) {
        try {
            report.rowsMarked = markRowsKeptByCancellations(db, QDateTime::currentDateTime());
        } catch (const DbError& e) {
            report.warnings << QStringLiteral("CancelledAt: ") + e.reason();
        }
    }
    report.columnsAdded = columns.columnsAdded;
    report.indexesCreated = columns.indexesCreated;
    report.errors << columns.errors;
    report.warnings << columns.warnings;
    if (!report.ok())
        throw DbError(QStringLiteral("Struktur database tidak bisa dilengkapi"), report.errors.join(u'\n'));
    return report;
}

}  // namespace tk
