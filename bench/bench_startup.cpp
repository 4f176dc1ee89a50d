// Start-up schema passes on an existing database, and 10,000 sale-number draws, each beside the
// same work in bare SQL on the same engine.
#include "benchdb.h"
#include "db/catalogue.h"
#include "db/counters.h"

#include <QElapsedTimer>
#include <QSqlQuery>

using namespace tk;

namespace {

using bench::skipWithoutServer;

void sqlOrDie(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql))
        qFatal("%s", qPrintable(sql));
}

// Must be a multiple of the batch size in fillCashBook, whose statement inserts exactly 1,000 rows
// a time: 100,000 rows make 100 runs. It must also be at least kCancelledRows, since their
// quotient is used as a modulus.
constexpr int kCashRows = 100000;
constexpr int kCancelledRows = 500;  // of them, rows that cancellations kept (and marked)

// A cash book of some years: sales' and expenses' rows, and the rows that cancellations kept, each
// marked with its cancellation's moment.
void fillCashBook(Db& db) {
    QSqlDatabase h = db.handle();
    QSqlQuery q(h);
    // One transaction holds all the batches, so the fill pays for a single commit instead of one
    // per batch.
    sqlOrDie(q, db.isMySql() ? "START TRANSACTION" : "BEGIN IMMEDIATE");
    constexpr int kBatch = 1000;
    QString sql = "INSERT INTO \"Kas\" (\"Faktur\", \"Tanggal\", \"Pemasukan\", \"Pengeluaran\", \"Keterangan\", \"CancelledAt\") VALUES ";
    for (int i = 0; i < kBatch; ++i)
        sql += QString(i ? ", " : "") + "(?, ?, ?, ?, ?, ?)";
    // Prepared once with 6,000 placeholders and run for every batch. Each exec resets the position
    // that addBindValue fills, so the next batch binds from the first placeholder again.
    if (!q.prepare(sql))
        qFatal("%s", qPrintable(sql));
    const QDate first(2010, 1, 1);
    for (int start = 0; start < kCashRows; start += kBatch) {
        for (int i = start; i < start + kBatch; ++i) {
            // 100,000 / 500 = 200, so rows 0, 200, 400 and so on are the kept ones. Kept wins over
            // expense: row 1400 is divisible by 7 too, yet gets zero in both amounts, the
            // cancellation note and a mark.
            const bool kept = i % (kCashRows / kCancelledRows) == 0;
            const bool expense = i % 7 == 0;
            // Fifty rows share a day, so the book covers 2,000 consecutive days, from 2010-01-01
            // to 2015-06-23.
            const QString day = Db::isoText(first.addDays(i / 50));
            q.addBindValue(QStringLiteral("F%1").arg(i, 10, 10, QLatin1Char('0')));
            q.addBindValue(day);
            // A row carries at most one amount: row 8 takes in 1008, while row 7 is an expense,
            // with 0 here and 507 in the next column.
            q.addBindValue(kept || expense ? "0" : QString::number(1000 + i % 5000));
            q.addBindValue(!kept && expense ? QString::number(500 + i % 3000) : "0");
            q.addBindValue(kept ? cancelledRowNote() : expense ? "Pembelian" : "Penjualan");
            // A null variant of string type binds as SQL NULL, which the search for unmarked rows
            // tests with IS NULL; an empty string would not match that test.
            q.addBindValue(kept ? QVariant(day) : QVariant(QMetaType(QMetaType::QString)));
        }
        if (!q.exec())
            qFatal("cash book rows");
    }
    sqlOrDie(q, "COMMIT");
}

// The passes on a database that already holds every table and column, and a cash book of 100,000 rows.
void SchemaPasses(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    Db db(QStringLiteral("schema"));
    db.open(bench::freshDatabase(engine, QStringLiteral("bench_schema")));
    ensureSchema(db);
    fillCashBook(db);
    // The tables had to exist before the fill, so this second, untimed pass lets anything the new
    // rows call for happen before the clock starts.
    ensureSchema(db);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const SchemaReport r = ensureSchema(db);
        bench::record(state, bench::key("schema-passes", engine, "tirtakas"), t.nsecsElapsed() / 1e9);
        // Checked after the sample is recorded, so it adds nothing to the time. A count other than
        // zero means the iteration timed changes rather than a pass that found nothing to do.
        if (r.columnsAdded || r.indexesCreated || r.rowsMarked)
            qFatal("the passes changed a database that needed nothing");
    }
}

// The same reads in bare SQL: the list of tables, of columns and of indexes, and of the rows that
// cancellations kept and nothing marks yet.
void SchemaPassesBare(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    Db db(QStringLiteral("schema-bare"));
    db.open(bench::freshDatabase(engine, QStringLiteral("bench_schema_bare")));
    ensureSchema(db);
    fillCashBook(db);
    ensureSchema(db);
    QSqlDatabase h = db.handle();
    const bool my = engine == Engine::MySql;
    QStringList sql = my ? QStringList{
        "SELECT @@lower_case_table_names",
        "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()",
        "SELECT @@lower_case_table_names",
        "SELECT TABLE_NAME, COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE()",
        "SELECT DISTINCT INDEX_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE()"}
        : QStringList{
        "BEGIN IMMEDIATE",
        "SELECT name FROM sqlite_master WHERE type = 'table'",
        "SELECT m.name, p.name FROM sqlite_master m JOIN pragma_table_info(m.name) p WHERE m.type = 'table'",
        "SELECT name FROM sqlite_master WHERE type = 'index'",
        "COMMIT"};
    // The rows that cancellations kept and nothing marks yet, found through their index.
    const QString note = "'" + cancelledRowNote() + "'";
    // The note is compared twice: plain equality under the column's collation leaves an index
    // usable, and this binary comparison then drops values that only the collation treats as
    // equal, such as another letter case. Alone, the cast of the column would keep MySQL from
    // seeking in an ordinary index.
    const QString exact = my ? "CAST(\"Keterangan\" AS BINARY) = CAST(" + note + " AS BINARY)"
                             : "\"Keterangan\" = " + note + " COLLATE BINARY";
    QStringList kept;
    for (const char* table : {"\"Kas\"", "\"Piutang\"", "\"Hutang\""})
        kept << QString("SELECT COALESCE(\"Faktur\", '') FROM ") + table + " WHERE \"CancelledAt\" IS NULL AND \"Keterangan\" = " +
                    note + " AND " + exact;
    // Has to stay the last entry, because the loop below recognises the search by that position.
    // On SQLite it therefore runs after the COMMIT.
    sql << kept.join(" UNION ");
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (const QString& s : sql) {
            QSqlQuery q(h);
            q.setForwardOnly(true);
            sqlOrDie(q, s);
            bool any = false;
            // The rows are read to the end within the timed span, since a forward-only query may
            // fetch them only as it advances.
            while (q.next()) {
                benchmark::DoNotOptimize(q.value(0));
                any = true;
            }
            // Compares addresses, not text, so the loop variable must remain a reference into the
            // list.
            if (any && &s == &sql.last())
                qFatal("unmarked kept rows found in a cash book whose kept rows are all marked");
        }
        bench::record(state, bench::key("schema-passes", engine, "bare"), t.nsecsElapsed() / 1e9);
    }
}

constexpr int kDraws = 10000;

void SaleNumbers(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    Db db(QStringLiteral("draws"));
    db.open(bench::freshDatabase(engine, QStringLiteral("bench_draws")));
    ensureSchema(db);
    // Taken once, so every draw falls on the same day even if the run passes midnight.
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kDraws; ++i) {
            Db::Transaction tr(db);
            benchmark::DoNotOptimize(drawSaleInvoiceNumber(db, now, QStringLiteral("admin")));
            tr.commit();
        }
        bench::record(state, bench::key("sale-numbers-10000", engine, "tirtakas"), t.nsecsElapsed() / 1e9);
        // Empties the numbers after the sample is taken, so each iteration starts from the same
        // state and the delete is not timed.
        db.exec(QStringLiteral("DELETE FROM \"FakturPenjualan\""));
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}

// The same draw in bare SQL: a transaction, the day's row read (and locked), written back.
void SaleNumbersBare(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    Db db(QStringLiteral("draws-bare"));
    db.open(bench::freshDatabase(engine, QStringLiteral("bench_draws_bare")));
    ensureSchema(db);
    const bool my = engine == Engine::MySql;
    const QString day = Db::isoText(QDate::currentDate());
    QSqlDatabase h = db.handle();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kDraws; ++i) {
            QSqlQuery q(h);
            q.setForwardOnly(true);
            sqlOrDie(q, my ? "START TRANSACTION" : "BEGIN IMMEDIATE");
            // The upsert locks the row whether or not it existed, and holds it until COMMIT.
            // SQLite needs no counterpart, as BEGIN IMMEDIATE already takes the write lock.
            if (my) {  // the numbers' lock as the program takes it: its row of the lock table
                q.prepare("INSERT INTO \"PostingLock\" (\"Name\") VALUES (?) ON DUPLICATE KEY UPDATE \"Name\" = \"Name\"");
                q.addBindValue("FakturPenjualan");
                q.exec();
            }
            q.prepare(my ? "SELECT \"Nilai\" FROM \"FakturPenjualan\" WHERE \"Tanggal\" = ? LIMIT 1 FOR UPDATE"
                         : "SELECT \"Nilai\" FROM \"FakturPenjualan\" WHERE \"Tanggal\" = ? LIMIT 1");
            q.addBindValue(day);
            q.exec();
            const bool found = q.next();
            // The number is stored as text: "41" gives 42, and a day without a row starts at 1.
            const int n = found ? q.value(0).toString().toInt() + 1 : 1;
            q.finish();
            // Both statements take the number first and the day second, so the same two binds
            // serve either.
            q.prepare(found ? "UPDATE \"FakturPenjualan\" SET \"Nilai\" = ? WHERE \"Tanggal\" = ?"
                            : "INSERT INTO \"FakturPenjualan\" (\"Nilai\", \"Tanggal\") VALUES (?, ?)");
            q.addBindValue(QString::number(n));
            q.addBindValue(day);
            q.exec();
            sqlOrDie(q, "COMMIT");
            benchmark::DoNotOptimize(n);
        }
        bench::record(state, bench::key("sale-numbers-10000", engine, "bare"), t.nsecsElapsed() / 1e9);
        db.exec(QStringLiteral("DELETE FROM \"FakturPenjualan\""));
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}

const auto kEngines = {static_cast<int64_t>(Engine::Sqlite), static_cast<int64_t>(Engine::MySql)};

}  // namespace

// Manual time makes the reported figure the span passed to bench::record, without set-up or
// checks. The fixed iteration count stops the library from rerunning the whole function, fill
// included, to find one.
BENCHMARK(SchemaPasses)->ArgsProduct({kEngines})->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(SchemaPassesBare)->ArgsProduct({kEngines})->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(SaleNumbers)->ArgsProduct({kEngines})->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(SaleNumbersBare)->ArgsProduct({kEngines})->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Start-up is not among the goals: its cases are reported with their medians only.
    return bench::run(argc, argv, {});
}
