#pragma once
// A database as the version before the cancellation mark left it: the rows its cancellations kept
// carry no mark, and either the mark's column is there and empty (a file that version's successor
// had already opened) or the tables do not have it at all.
#include "db/db.h"
#include "db/schema.h"
#include "support/testdb.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace tk::test {

enum class OlderFile {
    WithoutMarkColumn,   // the cancellation mark's column is missing
    MarkColumnUnfilled,  // the column is there and empty on every row
};

// Takes every cancellation mark off the database, and the indexes that find unmarked kept rows where
// there are such.
inline void makeOlderFile(Db& db, OlderFile kind) {
    for (const char* table : {"Kas", "Piutang", "Hutang"}) {
        const QString index = QStringLiteral("ix_%1_kept").arg(QString(table).toLower());
        db.tryExec(db.isMySql() ? "DROP INDEX " + quoteIdentifier(index) + " ON " + quoteIdentifier(table)
                                : "DROP INDEX IF EXISTS " + quoteIdentifier(index));
    }
    for (const char* table : {"Kas", "Piutang", "Hutang", "ReturJualGlobal", "ReturBeliGlobal"})
        db.exec(kind == OlderFile::WithoutMarkColumn
                    ? "ALTER TABLE " + quoteIdentifier(table) + " DROP COLUMN \"CancelledAt\""
                    : "UPDATE " + quoteIdentifier(table) + " SET \"CancelledAt\" = NULL");
}

// A test once per engine and kind of older file, on a database with every table of the catalogue.
class OlderFileTest : public ::testing::TestWithParam<std::tuple<Engine, OlderFile>> {
protected:
    void SetUp() override {
        database = std::make_unique<TestDatabase>(std::get<0>(GetParam()));
        restart();
    }
    // The program started (again) on the file.
    void restart() {
        db = database->connect();
        ensureSchema(*db);
    }
    void makeOlder() { makeOlderFile(*db, std::get<1>(GetParam())); }
    // The receivable (payable) rows of the number as "awal|remaining|status", sorted.
    QStringList debtRows(const QString& table, const QString& faktur) {
        const QString prefix = table == QLatin1String("Hutang") ? "Hutang" : "Piutang";
        QStringList out;
        for (const Row& r : db->query("SELECT " + quoteIdentifier(prefix + "Awal") + ", " + quoteIdentifier(prefix) +
                                          ", \"Status\" FROM " + quoteIdentifier(table) + " WHERE \"Faktur\" = ?",
                                      {faktur}))
            out << r.text(0) + "|" + r.text(1) + "|" + r.text(2);
        out.sort();
        return out;
    }
    // What the cash book holds under the number: its income less its expense.
    double cashOf(const QString& faktur) {
        double net = 0;
        for (const Row& k : db->query("SELECT \"Pemasukan\", \"Pengeluaran\" FROM \"Kas\" WHERE \"Faktur\" = ?", {faktur}))
            net += k.number(0) - k.number(1);
        return net;
    }

    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<Db> db;
};

inline std::string olderFileTestName(const ::testing::TestParamInfo<std::tuple<Engine, OlderFile>>& info) {
    return std::string(std::get<0>(info.param) == Engine::Sqlite ? "SQLite" : "MariaDB") +
           (std::get<1>(info.param) == OlderFile::WithoutMarkColumn ? "WithoutMarkColumn" : "MarkColumnUnfilled");
}

#define TK_OLDER_FILES(Suite)                                                                                        \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite,                                                                          \
                             ::testing::Combine(::testing::Values(::tk::Engine::Sqlite, ::tk::Engine::MySql),        \
                                                ::testing::Values(::tk::test::OlderFile::WithoutMarkColumn,          \
                                                                  ::tk::test::OlderFile::MarkColumnUnfilled)),       \
                             ::tk::test::olderFileTestName)

}  // namespace tk::test
