#pragma once
// Shared set-up of the benchmarks: a database on either engine, the samples of every case, and the
// report: each case's median with its spread, then one line per figure that a script can read:
//
//     ratio <path> <engine> <median of the program's side / median of the bare side>
//     time <path> <engine> <median seconds of the program's side>
//
// A case whose bare side is timed in two plain ways takes the faster one's median as its floor.
#include "db/db.h"
#include "db/schema.h"

#ifdef TK_BENCH_WINDOWS
#include <QApplication>
using BenchApplication = QApplication;
#else
#include <QCoreApplication>
using BenchApplication = QCoreApplication;
#endif
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// A stored day as the lists show it, read as plainly as the driver allows: the text's first ten
// characters (SQLite) or the typed value (MySQL).
inline QDate dayOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QString)
        return QDate::fromString(v.toString().left(10), Qt::ISODate);
    return v.toDate();
}

inline QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

inline bool mysqlAvailable() { return !qEnvironmentVariableIsEmpty("TK_TEST_MYSQL_PORT"); }

// TK_BENCH_SCALE, a fraction in (0, 1]: how much of their full data the benchmarks that honour it
// seed, for a trial run; 1 when unset or out of range.
inline double dataScale() {
    const double s = qEnvironmentVariable("TK_BENCH_SCALE", QStringLiteral("1")).toDouble();
    return s > 0 && s <= 1 ? s : 1;
}

// A statement prepared, bound and run on `db`; the benchmark stops with the database's reason when
// it fails. `forwardOnly` reads the rows once, as a bare list does.
inline QSqlQuery queryOrDie(const QSqlDatabase& db, const QString& sql, const QVariantList& params = {},
                            bool forwardOnly = false) {
    QSqlQuery q(db);
    q.setForwardOnly(forwardOnly);
    if (!q.prepare(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params[i]);
    if (!q.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q;
}

// The engine's word in a figure's line: "sqlite" or "mariadb".
inline QString engineKey(tk::Engine e) { return e == tk::Engine::Sqlite ? QStringLiteral("sqlite") : QStringLiteral("mariadb"); }

// Marks the benchmark skipped when it needs the MariaDB server and none runs.
inline bool skipWithoutServer(benchmark::State& state, tk::Engine engine) {
    if (engine == tk::Engine::MySql && !mysqlAvailable()) {
        state.SkipWithError("no MariaDB server (run scripts/bench)");
        return true;
    }
    return false;
}

// The MariaDB server of TK_TEST_MYSQL_*, without a database.
inline tk::DbTarget serverTarget() {
    tk::DbTarget t;
    t.engine = tk::Engine::MySql;
    t.host = qEnvironmentVariable("TK_TEST_MYSQL_HOST", QStringLiteral("127.0.0.1"));
    t.port = qEnvironmentVariableIntValue("TK_TEST_MYSQL_PORT");
    t.user = qEnvironmentVariable("TK_TEST_MYSQL_USER", QStringLiteral("root"));
    t.password = qEnvironmentVariable("TK_TEST_MYSQL_PASSWORD");
    return t;
}

// A fresh database with the whole schema; SQLite in a temporary folder, MariaDB from TK_TEST_MYSQL_*.
inline tk::DbTarget freshDatabase(tk::Engine engine, const QString& name) {
    if (engine == tk::Engine::Sqlite)
        return tk::DbTarget::sqlite(scratch().filePath(name + QStringLiteral(".sqlite")), true);
    tk::DbTarget t = serverTarget();
    tk::Db server(QStringLiteral("bench-server"));
    server.open(t);
    server.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + tk::quoteIdentifier(name));
    server.exec(QStringLiteral("CREATE DATABASE ") + tk::quoteIdentifier(name));
    t.database = name;
    return t;
}

// The key of one side of a case: "<path> <engine>/tirtakas" or ".../bare".
inline std::string key(const char* path, tk::Engine engine, const char* side) {
    return std::string(path) + ' ' + engineKey(engine).toStdString() + '/' + side;
}

// Every timed sample of every case, in seconds.
inline std::map<std::string, std::vector<double>>& samples() {
    static std::map<std::string, std::vector<double>> s;
    return s;
}

// A sample of a case that is timed beside the iteration's own (a bare side run in the same loop).
inline void sample(const std::string& key, double seconds) { samples()[key].push_back(seconds); }

// A sample that is also the iteration's time.
inline void record(benchmark::State& state, const std::string& key, double seconds) {
    sample(key, seconds);
    state.SetIterationTime(seconds);
}

// The totals a window or a list shows against the bare side's.
inline void checkTotals(const char* path, const QStringList& shown, const QStringList& bare, const char* side = "bare") {
    if (shown == bare)
        return;
    for (qsizetype i = 0; i < std::max(shown.size(), bare.size()); ++i)
        if (shown.value(i) != bare.value(i))
            qFatal("%s: total %lld is \"%s\", the %s side's \"%s\"", path, static_cast<long long>(i + 1), qPrintable(shown.value(i)),
                   side, qPrintable(bare.value(i)));
}

inline double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One figure of the goals: the ratio of the medians of the program's side and the bare side, or the
// program's median time.
struct Figure {
    enum Kind { Ratio, Time } kind;
    const char* path;
    tk::Engine engine;
    const char* ours;          // the case of the program's side
    const char* bare = nullptr;  // the case of the bare side (ratios)
    const char* otherSide = nullptr;  // the side's name of the bare case's second plain way, if any
};

// Prints every case's median and spread (lowest and highest sample), then the figures' lines.
inline void report(const std::vector<Figure>& figures) {
    std::printf("\n%-50s %10s %21s %4s\n", "case", "median ms", "spread (min-max) ms", "runs");
    for (const auto& [name, v] : samples()) {
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        std::printf("%-50s %10.3f %10.3f-%-10.3f %4d\n", name.c_str(), median(v) * 1e3, *lo * 1e3, *hi * 1e3,
                    int(v.size()));
    }
    std::printf("\n");
    for (const Figure& f : figures) {
        const std::string engine = engineKey(f.engine).toStdString();
        const auto ours = samples().find(key(f.ours, f.engine, "tirtakas"));
        if (ours == samples().end())
            continue;
        if (f.kind == Figure::Time) {
            std::printf("time %s %s %.6f\n", f.path, engine.c_str(), median(ours->second));
            continue;
        }
        const auto bare = samples().find(key(f.bare, f.engine, "bare"));
        if (bare == samples().end() || median(bare->second) <= 0)
            continue;
        double floor = median(bare->second);
        if (f.otherSide) {
            const auto other = samples().find(key(f.bare, f.engine, f.otherSide));
            if (other != samples().end() && median(other->second) > 0)
                floor = std::min(floor, median(other->second));
        }
        std::printf("ratio %s %s %.2f\n", f.path, engine.c_str(), median(ours->second) / floor);
    }
    std::fflush(stdout);
}

// Runs the benchmarks with an application object (for those that drive the program's windows a
// widget application, offscreen unless a platform is set), then reports.
inline int run(int argc, char** argv, const std::vector<Figure>& figures) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report(figures);
    return 0;
}

}  // namespace bench
