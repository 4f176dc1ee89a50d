// A backup of a 500 MB SQLite database through the program (backupDatabase: the copy, its flush to
// disk, its check, the copy put in place), beside sqlite3's own backup of the same file (the
// sqlite3 shell's ".backup") and the copy's sync to disk. The two alternate sample by sample.
//
// TK_BENCH_SCALE (a fraction, default 1) shrinks the file for a trial run.
#include "backoffice/dbfile.h"
#include "benchdb.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

using namespace tk;

namespace {

qint64 targetBytes() { return qint64(500.0 * 1024 * 1024 * bench::dataScale()); }

void sqlOrDie(Db& db, const QString& sql, const QVariantList& params = {}) { bench::queryOrDie(db.handle(), sql, params); }

// The database: the schema, then batches of 100,000 sale lines until the file holds the size.
const QString& live() {
    static const QString path = [] {
        const DbTarget target = bench::freshDatabase(Engine::Sqlite, QStringLiteral("bench_backup"));
        Db& db = Db::main();
        db.open(target);
        ensureSchema(db);
        for (int batch = 0; QFileInfo(target.path).size() < targetBytes(); ++batch) {
            Db::Transaction tr(db);
            sqlOrDie(db, QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM c WHERE n < 99999) "
                                        "INSERT INTO \"PenjualanDetail\" (\"Faktur\", \"Tanggal\", \"Kode\", \"Nama\", \"Jumlah\", "
                                        "\"Satuan\", \"HargaBeli\", \"HargaJual\", \"Total\", \"Laba\", \"Operator\") "
                                        "SELECT 'PJL' || (? * 100000 + n), datetime('2024-01-01', '+' || (n % 1096) || ' days'), "
                                        "'BRG' || (n % 50000), 'Barang nomor ' || (n % 50000) || ' ukuran sedang kemasan plastik', "
                                        "CAST(1 + n % 3 AS TEXT), 'PCS', CAST(500 + n % 977 * 25 AS TEXT), "
                                        "CAST(700 + n % 977 * 30 AS TEXT), CAST(700 + n % 977 * 30 AS TEXT), "
                                        "CAST(200 + n % 977 * 5 AS TEXT), 'admin' FROM c"),
                     {batch});
            tr.commit();
            sqlOrDie(db, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        std::fprintf(stderr, "database of %.0f MB\n", QFileInfo(target.path).size() / 1048576.0);
        return target.path;
    }();
    return path;
}

QString shell() {
    const QString path = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (path.isEmpty())
        qFatal("no sqlite3 shell (scripts/setup installs it)");
    return path;
}

void syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0)
        qFatal("cannot sync %s", qPrintable(path));
    ::close(fd);
}

void Backup(benchmark::State& state) {
    const QString path = live();
    const QString ours = bench::scratch().filePath(QStringLiteral("backup-program.mdb"));
    const QString bare = bench::scratch().filePath(QStringLiteral("backup-sqlite3.mdb"));
    const QString sqlite3 = shell();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        backoffice::backupDatabase(Db::main(), ours);
        bench::record(state, bench::key("backup-500mb", Engine::Sqlite, "tirtakas"), t.nsecsElapsed() / 1e9);

        QFile::remove(bare);
        QElapsedTimer b;
        b.start();
        QProcess p;
        p.start(sqlite3, {path, QStringLiteral(".backup '%1'").arg(bare)});
        if (!p.waitForFinished(-1) || p.exitCode() != 0)
            qFatal("sqlite3 backup failed: %s", p.readAllStandardError().constData());
        syncFile(bare);
        bench::sample(bench::key("backup-500mb", Engine::Sqlite, "bare"), b.nsecsElapsed() / 1e9);
    }
    state.counters["MB"] = QFileInfo(path).size() / 1048576.0;
}

}  // namespace

BENCHMARK(Backup)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    using bench::Figure;
    return bench::run(argc, argv,
                      {{Figure::Ratio, "backup-500mb", Engine::Sqlite, "backup-500mb", "backup-500mb"},
                       {Figure::Time, "backup-500mb", Engine::Sqlite, "backup-500mb"}});
}
