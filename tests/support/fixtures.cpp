/*
 * Writes the SQL that tests need to seed, count and break tables. A forced failure is a trigger
 * that refuses the write, so the error comes from the database itself and takes the same path as a
 * real one.
 */
#include "support/fixtures.h"

#include "db/posting.h"
#include "db/schema.h"

namespace tk::test {

namespace {
// The name is built from both parts, "DELETE" on "MASTERBARANG" giving fail_delete_masterbarang,
// so dropFailure finds the trigger without any record of it.
QString triggerName(const QString& table, const QString& operation) {
    return QStringLiteral("fail_") + operation.toLower() + u'_' + table.toLower();
}
}  // namespace

void seedRow(Db& db, const QString& table, const ColumnValues& values) {
    db.exec(insertSql(table, values), bindValues(values));
}

// The condition goes into the SQL as it stands; values belong in `params`.
int rowCount(Db& db, const QString& table, const QString& where, const QVariantList& params) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + quotedTable(table) +
                         (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                     params)
        .toInt();
}

void failWrites(Db& db, const QString& table, const QString& operation, const QString& reason) {
    QString text = reason;
    // The reason ends up inside a quoted SQL literal, where a single quote has to be doubled.
    text.replace(u'\'', QStringLiteral("''"));
    const QString head = QStringLiteral("CREATE TRIGGER ") + triggerName(table, operation) + QStringLiteral(" BEFORE ") +
                         operation + QStringLiteral(" ON ") + quotedTable(table);
    if (db.isMySql())
        db.exec(head + QStringLiteral(" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '") + text + u'\'');
    else
        db.exec(head + QStringLiteral(" BEGIN SELECT RAISE(ABORT, '") + text + QStringLiteral("'); END"));
}

void dropFailure(Db& db, const QString& table, const QString& operation) {
    db.exec(QStringLiteral("DROP TRIGGER ") + triggerName(table, operation));
}

void inPosting(Db& db, const std::function<void()>& body) {
    runPosting(db, QStringLiteral("Posting gagal"), [&]() -> PostingOutcome {
        body();
        return std::nullopt;
    });
}

void SchemaTest::SetUp() {
    EngineTest::SetUp();
    if (db)
        ensureSchema(*db);
}

}  // namespace tk::test
