// A backup of a 500 MB SQLite database through the program (backupDatabase: the copy, its flush to
// disk, its check, the copy put in place), beside the same work done plainly on SQLite's C library:
// the online backup of the file into a new one, its sync to disk beside the quick check of the copy,
// and the copy put in place. The two alternate sample by sample.
//
// TK_BENCH_SCALE (a fraction, default 1) shrinks the file for a trial run.
#include "backoffice/dbfile.h"
#include "benchdb.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sqlite3.h>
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

void syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0)
        qFatal("cannot sync %s", qPrintable(path));
    ::close(fd);
}

sqlite3* openOrDie(const QString& path, int flags) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK)
        qFatal("cannot open %s: %s", qPrintable(path), db ? sqlite3_errmsg(db) : "no memory");
    return db;
}

// The plain backup, the fastest plain way SQLite's library gives for the same steps: the online
// backup of the live file into a new file in one step, without a journal or a sync of its own; the
// copy marked a file of the rollback journal; then its sync to disk while its pages are read through
// memory mapping by the quick check; the copy renamed into place and the folder synced.
void plainBackup(const QString& live, const QString& copyPath) {
    const QString scratch = copyPath + QStringLiteral(".part");
    QFile::remove(scratch);
    sqlite3* source = openOrDie(live, SQLITE_OPEN_READONLY);
    sqlite3* copy = openOrDie(scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (sqlite3_exec(copy, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("pragma failed: %s", sqlite3_errmsg(copy));
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
    if (!backup || sqlite3_backup_step(backup, -1) != SQLITE_DONE || sqlite3_backup_finish(backup) != SQLITE_OK)
        qFatal("online backup failed: %s", sqlite3_errmsg(copy));
    if (sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("pragma failed: %s", sqlite3_errmsg(copy));
    sqlite3_close(copy);
    sqlite3_close(source);
    std::thread sync([&scratch] { syncFile(scratch); });
    sqlite3* check = openOrDie(scratch, SQLITE_OPEN_READONLY);
    const QByteArray mmap = "PRAGMA mmap_size=" + QByteArray::number(QFileInfo(scratch).size());
    sqlite3_stmt* q = nullptr;
    if (sqlite3_exec(check, mmap.constData(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(check, "PRAGMA quick_check", -1, &q, nullptr) != SQLITE_OK || sqlite3_step(q) != SQLITE_ROW ||
        qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)), "ok") != 0)
        qFatal("quick check of the copy failed: %s", sqlite3_errmsg(check));
    sqlite3_finalize(q);
    sqlite3_close(check);
    sync.join();
    if (std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(copyPath).constData()) != 0)
        qFatal("cannot rename %s", qPrintable(scratch));
    syncFile(QFileInfo(copyPath).absolutePath());
}

void Backup(benchmark::State& state) {
    const QString path = live();
    const QString ours = bench::scratch().filePath(QStringLiteral("backup-program.mdb"));
    const QString bare = bench::scratch().filePath(QStringLiteral("backup-plain.mdb"));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        backoffice::backupDatabase(Db::main(), ours);
        bench::record(state, bench::key("backup-500mb", Engine::Sqlite, "tirtakas"), t.nsecsElapsed() / 1e9);

        QElapsedTimer b;
        b.start();
        plainBackup(path, bare);
        bench::sample(bench::key("backup-500mb", Engine::Sqlite, "bare"), b.nsecsElapsed() / 1e9);
        if (QFileInfo(ours).size() != QFileInfo(bare).size())
            qFatal("the copies differ in size: %lld and %lld bytes", QFileInfo(ours).size(), QFileInfo(bare).size());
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
