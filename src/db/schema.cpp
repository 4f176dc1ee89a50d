#include "db/schema.h"

#include "db/catalogue.h"

#include <QHash>
#include <optional>
#include <QSet>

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

QString key(const QString& name, bool foldCase) { return foldCase ? name.toLower() : name; }

// A right column just added: the operators who hold `pengaturan` held it while it was missing and keep it.
void grantToSettingsHolders(Db& db, const QString& column, SchemaReport& report) {
    const QString sql = QStringLiteral("UPDATE \"MASTERUSER\" SET ") + quoteIdentifier(column) +
                        QStringLiteral(" = 'True' WHERE LOWER(COALESCE(\"pengaturan\", '')) = 'true' OR \"pengaturan\" = '-1'");
    QString error;
    if (!db.tryExec(sql, &error))
        report.errors << QStringLiteral("MASTERUSER.") + column + QStringLiteral(": ") + error;
}

}  // namespace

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
        const QString sql = QStringLiteral("CREATE TABLE ") + quoteIdentifier(t.name) + QStringLiteral(" (") +
                            defs.join(QStringLiteral(", ")) + u')' + tableOptions(db.engine());
        QString error;
        if (db.tryExec(sql, &error))
            ++report.tablesCreated;
        else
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
            } else {
                report.errors << t->name + u'.' + c.name + QStringLiteral(": ") + error;
            }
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

SchemaReport ensureSchema(Db& db) {
    // On SQLite the passes run in one transaction: one write to disk instead of one per statement.
    // MySQL commits each definition statement by itself.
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
    report.columnsAdded = columns.columnsAdded;
    report.indexesCreated = columns.indexesCreated;
    report.errors << columns.errors;
    report.warnings << columns.warnings;
    if (!report.ok())
        throw DbError(QStringLiteral("Struktur database tidak bisa dilengkapi"), report.errors.join(u'\n'));
    return report;
}

}  // namespace tk
