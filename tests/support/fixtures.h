#pragma once
// Small helpers that tests on both engines share: seeding rows, making writes fail the way a broken
// database would, and counting rows.
#include "db/db.h"
#include "db/records.h"
#include "support/testdb.h"

#include <QString>
#include <QVariantList>

#include <functional>

namespace tk::test {

// Appends one row with the given columns (every other column stays empty).
void seedRow(Db& db, const QString& table, const ColumnValues& values);

// The number of rows of the table, of those matching `where` (an SQL condition with ? marks) when given.
int rowCount(Db& db, const QString& table, const QString& where = QString(), const QVariantList& params = {});

// Makes every `operation` ("INSERT", "UPDATE" or "DELETE") on the table fail with `reason` as the
// database's reason, until dropFailure() or the database goes away.
void failWrites(Db& db, const QString& table, const QString& operation, const QString& reason = QStringLiteral("ditolak"));
void dropFailure(Db& db, const QString& table, const QString& operation);

// Runs `body` as one posting that commits unless it throws (the posting's failure is thrown on).
void inPosting(Db& db, const std::function<void()>& body);

// A test once per engine on a database with every table of the catalogue.
class SchemaTest : public EngineTest {
protected:
    void SetUp() override;
};

}  // namespace tk::test
