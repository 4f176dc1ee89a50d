// The goods import of 5,000 list rows through importRows(), beside the same statements in bare SQL,
// each prepared once, one transaction per row as the import keeps it (begun as the program begins
// its own): the code's holders read (locked on MariaDB), then, where none is the code, the codes stored
// with outer blanks that are it without them (through their index), and the row inserted. Stored rows (a fresh table) and rows refused as
// "Kode sudah ada" (the same list again) are timed apart; each run's table is checked against the
// bare side's, row by row, before it is emptied. Besides the ratios, the time per row is printed.
#include "backoffice/import.h"
#include "benchdb.h"
#include "core/numbers.h"
#include "db/schema.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

using namespace tk;

namespace {

using bench::key;
using bench::skipWithoutServer;

int rowCount() { return std::max(100, int(5000 * bench::dataScale())); }

// The list of the sheet: codes BRG00001 on, blanks around some, prices as a clerk types them.
const ImportList& list() {
    static const ImportList all = [] {
        ImportList l;
        for (int i = 1; i <= rowCount(); ++i) {
            const QString n = QString::number(i);
            l.rows.append({(i % 7 == 0 ? QStringLiteral(" BRG%1 ") : QStringLiteral("BRG%1")).arg(i, 5, 10, QLatin1Char('0')),
                           QStringLiteral("Barang nomor ") + n, QStringLiteral("Gudang ") + QString::number(i % 9),
                           QStringLiteral("Kategori ") + QString::number(i % 20), QStringLiteral("pcs"),
                           QString::number(1000 + i % 977), QStringLiteral("1 ") + QString::number(500 + i % 500),
                           QString::number(i % 50)});
            l.faults.append(QString());
        }
        l.sheetRows = int(l.rows.size()) + 1;
        return l;
    }();
    return all;
}

const QStringList kColumns = {QStringLiteral("Kode"),     QStringLiteral("Nama"),      QStringLiteral("Deskripsi"),
                              QStringLiteral("Kategori"), QStringLiteral("Satuan"),    QStringLiteral("HargaBeli"),
                              QStringLiteral("HargaJual"), QStringLiteral("Jumlah")};

// The goods table as text, row by row in code order: what both sides must have stored.
QStringList storedRows(Db& db) {
    QStringList quoted;
    for (const QString& c : kColumns)
        quoted << u'"' + c + u'"';
    QSqlQuery q = bench::queryOrDie(db.handle(),
                                    QStringLiteral("SELECT %1 FROM \"MASTERBARANG\" ORDER BY \"Kode\"").arg(quoted.join(u',')), {},
                                    true);
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < kColumns.size(); ++c)
            cells << q.value(c).toString();
        out << cells.join(u'|');
    }
    return out;
}

// The bare side: per row its values as the import stores them, then one transaction that reads the
// code's holders, and the codes stored with blanks that are the code without them when no holder is
// the code, and inserts the row when there are none. Gives the rows stored.
int bareImport(Db& db) {
    QSqlDatabase h = db.handle();
    QStringList quoted, marks;
    for (const QString& c : kColumns) {
        quoted << u'"' + c + u'"';
        marks << QStringLiteral("?");
    }
    QSqlQuery holders(h);
    holders.setForwardOnly(true);
    holders.prepare(QStringLiteral("SELECT \"Kode\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ?") +
                    (db.isMySql() ? QStringLiteral(" FOR UPDATE") : QString()));
    QSqlQuery blanked(h);
    blanked.setForwardOnly(true);
    blanked.prepare(blankedCodesSql(db.engine(), QStringLiteral("MASTERBARANG")));
    QSqlQuery insert(h);
    insert.prepare(QStringLiteral("INSERT INTO \"MASTERBARANG\" (%1) VALUES (%2)")
                       .arg(quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    // The transaction begins as the program's does: taking the write lock at once on SQLite.
    QSqlQuery begin(h), end(h);
    const QString begins = db.isMySql() ? QStringLiteral("START TRANSACTION") : QStringLiteral("BEGIN IMMEDIATE");
    int stored = 0;
    const ImportRows& rows = list().rows;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList cells = rows.at(i);
        QVariantList values;
        for (int c = 0; c < kColumns.size(); ++c)
            values << (c < 5 ? cells[c].trimmed() : plainNumber(importedNumber(cells[c])));
        if (!begin.exec(begins))
            qFatal("begin: %s", qPrintable(begin.lastError().text()));
        holders.bindValue(0, values[0]);
        if (!holders.exec())
            qFatal("holders: %s", qPrintable(holders.lastError().text()));
        bool keyEqual = false, taken = false;
        while (holders.next()) {
            keyEqual = true;
            taken = taken || equalCodes(holders.value(0).toString(), values[0].toString());
        }
        holders.finish();
        if (!taken) {
            blanked.bindValue(0, values[0]);
            if (!blanked.exec())
                qFatal("blanked: %s", qPrintable(blanked.lastError().text()));
            while (blanked.next())
                taken = taken || equalCodes(blanked.value(0).toString().trimmed(), values[0].toString());
            blanked.finish();
        }
        taken = taken || keyEqual;
        if (taken) {
            if (!end.exec(QStringLiteral("ROLLBACK")))
                qFatal("rollback: %s", qPrintable(end.lastError().text()));
            continue;
        }
        for (int c = 0; c < values.size(); ++c)
            insert.bindValue(c, values[c]);
        if (!insert.exec())
            qFatal("insert: %s", qPrintable(insert.lastError().text()));
        if (!end.exec(QStringLiteral("COMMIT")))
            qFatal("commit: %s", qPrintable(end.lastError().text()));
        ++stored;
    }
    return stored;
}

DbTarget database(Engine engine, const char* name) {
    static int made = 0;
    return bench::freshDatabase(engine, QString::fromLatin1(name) + QString::number(++made));
}

// Run by run: the program's side stores the list into its empty table and then refuses it whole,
// the bare side does the same on its own database; the two tables must hold the same rows.
void Import(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    Db db(QStringLiteral("import"));
    db.open(database(engine, "bench_import"));
    ensureSchema(db);
    Db bareDb(QStringLiteral("import-bare"));
    bareDb.open(database(engine, "bench_import_bare"));
    ensureSchema(bareDb);
    const int rows = int(list().rows.size());
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const ImportOutcome stored = importRows(db, ImportKind::Barang, list());
        bench::record(state, key("import-stored", engine, "tirtakas"), t.nsecsElapsed() / 1e9);
        t.restart();
        const ImportOutcome refused = importRows(db, ImportKind::Barang, list());
        bench::sample(key("import-refused", engine, "tirtakas"), t.nsecsElapsed() / 1e9);
        if (stored.stored != rows || refused.stored != 0 || refused.refused.size() != rows ||
            refused.refused.last().reason != QStringLiteral("Kode sudah ada"))
            qFatal("the import stored %d and then %d rows", stored.stored, refused.stored);

        t.restart();
        const int bareStored = bareImport(bareDb);
        bench::sample(key("import-stored", engine, "bare"), t.nsecsElapsed() / 1e9);
        t.restart();
        const int bareAgain = bareImport(bareDb);
        bench::sample(key("import-refused", engine, "bare"), t.nsecsElapsed() / 1e9);
        if (bareStored != rows || bareAgain != 0 || storedRows(db) != storedRows(bareDb))
            qFatal("the bare side stored other rows");
        db.exec(QStringLiteral("DELETE FROM \"MASTERBARANG\""));
        bareDb.exec(QStringLiteral("DELETE FROM \"MASTERBARANG\""));
    }
    state.SetItemsProcessed(state.iterations() * rows * 2);
}

}  // namespace

BENCHMARK(Import)->Arg(int(Engine::Sqlite))->Arg(int(Engine::MySql))->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    const std::vector<bench::Figure> figures = {
        {bench::Figure::Ratio, "import-stored", Engine::Sqlite, "import-stored", "import-stored"},
        {bench::Figure::Ratio, "import-refused", Engine::Sqlite, "import-refused", "import-refused"},
        {bench::Figure::Ratio, "import-stored", Engine::MySql, "import-stored", "import-stored"},
        {bench::Figure::Ratio, "import-refused", Engine::MySql, "import-refused", "import-refused"},
    };
    const int result = bench::run(argc, argv, figures);
    // The time per row of each side, from its median.
    for (const auto& [name, samples] : bench::samples())
        std::printf("per-row %s %.1f us\n", name.c_str(), bench::median(samples) / rowCount() * 1e6);
    return result;
}
