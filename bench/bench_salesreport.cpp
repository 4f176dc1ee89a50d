// The sales report over 100,000 sales of three years, for one month, with the report's cells and
// eight totals made. Beside it, run by run, the bare side runs the same SQL and makes the same cells
// and totals.
// The report's window over the three years is timed in bench_shopwindows ("sales-report-3y").
#include "barelists.h"
#include "benchdb.h"
#include "core/numbers.h"
#include "reports/salesreport.h"

#include <QElapsedTimer>
#include <QSqlQuery>

using namespace tk;

namespace {

// The days repeat every 1095 sales, and 100,000 is 91 × 1095 + 355, so the first 355 days hold 92
// sales each and the later ones 91.
constexpr int kSales = 100000;
const QDate kFirstDay(2012, 1, 1);

using bench::key;
using bench::skipWithoutServer;

// Leaves `Db::main()` open on the engine's seeded database. The map outlives the call, so the
// first call for an engine seeds and later ones only reopen the same target.
void prepare(Engine engine) {
    static std::map<int, DbTarget> made;
    if (const auto it = made.find(int(engine)); it != made.end()) {
        Db::main().open(it->second);
        return;
    }
    const DbTarget target = bench::freshDatabase(engine, QStringLiteral("bench_salesreport"));
    Db::main().open(target);
    Db& db = Db::main();
    ensureSchema(db);
    // One transaction spans all the inserts, so they are committed together rather than row by
    // row.
    Db::Transaction tr(db);
    QSqlQuery q(db.handle());
    q.prepare(QStringLiteral(
        "INSERT INTO \"PenjualanGlobal\" (\"Faktur\", \"Tanggal\", \"TunaiKredit\", \"JatuhTempo\", \"GrandTotal\", "
        "\"Laba\", \"ReturRp\", \"ReturLaba\", \"Pembulatan\", \"DiskonRp\", \"Operator\", \"SalesKode\", \"SalesNama\", "
        "\"PelangganKode\", \"PelangganNama\", \"PelangganAlamat\", \"PelangganTelpon\") "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < kSales; ++i) {
        const QDate day = kFirstDay.addDays(i % 1095);
        const bool cash = i % 4 != 0;
        const bool returned = i % 10 == 0;
        // Binding is by position: the seventeen values must keep the order of the column list. The
        // number after the dash counts the rounds over the days, which keeps each `Faktur`
        // distinct: sale 0 gives PJL20120101-0001 and sale 1095 gives PJL20120101-0002.
        q.addBindValue(QStringLiteral("PJL%1-%2").arg(day.toString(QStringLiteral("yyyyMMdd"))).arg(i / 1095 + 1, 4, 10, QLatin1Char('0')));
        q.addBindValue(Db::isoText(QDateTime(day, QTime(0, 0))));
        q.addBindValue(cash ? QStringLiteral("TUNAI") : QStringLiteral("1 Minggu"));
        // Every fourth sale is on credit and falls due a week later; a cash sale falls due on its
        // own day.
        q.addBindValue(Db::isoText(QDateTime(day.addDays(cash ? 0 : 7), QTime(0, 0))));
        // The half gives the totals a fraction to carry. The largest, 97000.5, just fits the six
        // significant digits `QString::number` writes by default.
        q.addBindValue(QString::number(1000 * (i % 97 + 1) + 0.5));
        q.addBindValue(QString::number(100 * (i % 13)));
        // Nine sales in ten have NULL in both return columns, so the report meets missing amounts
        // as well as figures.
        q.addBindValue(returned ? QVariant(QStringLiteral("500")) : QVariant());
        q.addBindValue(returned ? QVariant(QStringLiteral("50")) : QVariant());
        q.addBindValue(QStringLiteral("25"));
        q.addBindValue(QString::number(i % 5 * 100));
        q.addBindValue(QStringLiteral("admin"));
        q.addBindValue(QStringLiteral("S%1").arg(i % 7));
        q.addBindValue(QStringLiteral("Sales %1").arg(i % 7));
        q.addBindValue(QStringLiteral("PLG%1").arg(i % 5000, 4, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("Pelanggan %1").arg(i % 5000));
        q.addBindValue(QStringLiteral("Jl. Mawar %1").arg(i % 997));
        q.addBindValue(QStringLiteral("0812%1").arg(i % 5000));
        if (!q.exec())
            qFatal("insert failed");
    }
    tr.commit();
    // Recorded only after the commit, so a target found in the map is fully seeded.
    made[int(engine)] = target;
}

sales::SaleListFilter period(bool month) {
    sales::SaleListFilter f;
    // June 2013 is days 517 to 546 of the seeded range, at 91 sales a day: 2,730 sales.
    f.from = month ? QDate(2013, 6, 1) : kFirstDay;
    f.to = month ? QDate(2013, 6, 30) : kFirstDay.addDays(1094);
    return f;
}

// The program's side: the report's rows, their cells and the totals.
QVector<QStringList> programRows(bool month) {
    const reports::SalesReport r = reports::salesReport(Db::main(), period(month));
    QVector<QStringList> cells;
    cells.reserve(r.rows.size());
    for (int i = 0; i < r.rows.size(); ++i)
        cells.append(r.rows[i].cells(i + 1));
    // The totals are not returned, so `DoNotOptimize` keeps the compiler from dropping them and
    // their cost stays in the timing.
    const QStringList totals = r.totalTexts();
    benchmark::DoNotOptimize(totals);
    return cells;
}

void run(benchmark::State& state, const char* path, bool month) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    // Must come before the timed runs, since `programRows` reads whatever database `Db::main()`
    // has open.
    prepare(engine);
    const sales::SaleListFilter f = period(month);
    bench::alternate(state, path, engine, [month] { return programRows(month); },
                     [f] { return bench::bareSalesReport(f.from, f.to).rows; });
}

void Month(benchmark::State& state) { run(state, "sales-report-month", true); }

}  // namespace

// The engine travels as the case's argument, which `run` reads back with `state.range(0)`. With
// manual time, the benchmark reports the durations handed to it, not its own clock.
#define SALES_REPORT_CASES(engine)                                                                         \
    BENCHMARK(Month)->Arg(int(engine))->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

SALES_REPORT_CASES(Engine::Sqlite)
SALES_REPORT_CASES(Engine::MySql)

int main(int argc, char** argv) {
    using bench::Figure;
    std::vector<Figure> figures;
    for (Engine e : {Engine::Sqlite, Engine::MySql}) {
        // The name has to match the path `Month` passes to `run`.
        figures.push_back({Figure::Ratio, "sales-report-month", e, "sales-report-month", "sales-report-month"});
        figures.push_back({Figure::Time, "sales-report-month", e, "sales-report-month"});
    }
    return bench::run(argc, argv, figures);
}
