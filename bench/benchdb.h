#pragma once
// Shared set-up of the benchmarks: a database on either engine, and the ratio report.
#include "db/db.h"
#include "db/schema.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace bench {

inline QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

inline bool mysqlAvailable() { return !qEnvironmentVariableIsEmpty("TK_TEST_MYSQL_PORT"); }

// The engine's word in a benchmark's name: "sqlite" or "mariadb".
inline QString engineKey(tk::Engine e) { return e == tk::Engine::Sqlite ? QStringLiteral("sqlite") : QStringLiteral("mariadb"); }

// Marks the benchmark skipped when it needs the MariaDB server and none runs.
inline bool skipWithoutServer(benchmark::State& state, tk::Engine engine) {
    if (engine == tk::Engine::MySql && !mysqlAvailable()) {
        state.SkipWithError("no MariaDB server (run scripts/bench)");
        return true;
    }
    return false;
}

// A fresh database with the whole schema; SQLite in a temporary folder, MariaDB from TK_TEST_MYSQL_*.
inline tk::DbTarget freshDatabase(tk::Engine engine, const QString& name) {
    if (engine == tk::Engine::Sqlite)
        return tk::DbTarget::sqlite(scratch().filePath(name + QStringLiteral(".sqlite")), true);
    tk::DbTarget t;
    t.engine = tk::Engine::MySql;
    t.host = qEnvironmentVariable("TK_TEST_MYSQL_HOST", QStringLiteral("127.0.0.1"));
    t.port = qEnvironmentVariableIntValue("TK_TEST_MYSQL_PORT");
    t.user = qEnvironmentVariable("TK_TEST_MYSQL_USER", QStringLiteral("root"));
    t.password = qEnvironmentVariable("TK_TEST_MYSQL_PASSWORD");
    tk::Db server(QStringLiteral("bench-server"));
    server.open(t);
    server.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + tk::quoteIdentifier(name));
    server.exec(QStringLiteral("CREATE DATABASE ") + tk::quoteIdentifier(name));
    t.database = name;
    return t;
}

// Total seconds and iterations of each benchmark, for the ratios of the means printed at the end.
struct Timing {
    double seconds = 0;
    long iterations = 0;
    double mean() const { return iterations ? seconds / iterations : 0; }
};

inline std::map<std::string, Timing>& timings() {
    static std::map<std::string, Timing> t;
    return t;
}

inline void record(benchmark::State& state, const std::string& key, double seconds) {
    Timing& t = timings()[key];
    t.seconds += seconds;
    ++t.iterations;
    state.SetIterationTime(seconds);
}

// Runs the benchmarks, then prints "<name>: tirtakas / bare SQL = ratio" for each pair.
inline int run(int argc, char** argv, const std::vector<std::string>& pairs) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string& p : pairs) {
        const auto ours = timings().find(p + "/tirtakas");
        const auto bare = timings().find(p + "/bare");
        if (ours != timings().end() && bare != timings().end() && bare->second.mean() > 0)
            std::printf("%-40s tirtakas / bare SQL = %.2f\n", p.c_str(), ours->second.mean() / bare->second.mean());
    }
    return 0;
}

}  // namespace bench
