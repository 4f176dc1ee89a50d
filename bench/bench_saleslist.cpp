// The sales list over 100,000 sales of three years: one month listed under no filter, and a keyword
// searched over every date, each with the list's cells and total made. Beside each, the bare side
// runs the same SQL and makes the same cells, run by run.
#include "benchdb.h"
#include "core/numbers.h"
#include "db/listquery.h"
#include "sales/salelist.h"

#include <QElapsedTimer>
#include <QSqlQuery>

using namespace tk;

namespace {

// Dealt out over 1,095 days this makes 91 full rounds and 355 sales more, so a day has 91 or 92
// sales.
constexpr int kSales = 100000;
// Customer names repeat every 5,000 sales, so 100000 / 5000 = 20 sales carry this one. No other
// name contains it, as the numbers stop at 4999.
const QString kKeyword = QStringLiteral("Pelanggan 4711");
const QDate kFirstDay(2012, 1, 1);

using bench::key;
using bench::skipWithoutServer;

// Fills one database per engine and points Db::main() at it. Later calls for the same engine only
// reopen it, so the month and the search cases share the rows; a case that changed them would
// change the data of those after it.
void prepare(Engine engine) {
    static std::map<int, DbTarget> made;
    if (const auto it = made.find(int(engine)); it != made.end()) {
        Db::main().open(it->second);
        return;
    }
    const DbTarget target = bench::freshDatabase(engine, QStringLiteral("bench_saleslist"));
    Db::main().open(target);
    Db& db = Db::main();
    ensureSchema(db);
    // One transaction around all the inserts; without it each of the 100,000 rows would be
    // committed on its own.
    Db::Transaction tr(db);
    QSqlQuery q(db.handle());
    q.prepare(QStringLiteral(
        "INSERT INTO \"PenjualanGlobal\" (\"Faktur\", \"Tanggal\", \"TunaiKredit\", \"nHari\", \"JatuhTempo\", "
        "\"PelangganKode\", \"PelangganNama\", \"PelangganAlamat\", \"PelangganTelpon\", \"SalesKode\", \"SalesNama\", "
        "\"SubTotal\", \"GrandTotal\", \"Tunai\", \"Operator\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < kSales; ++i) {
        // Consecutive sales fall on consecutive days, from 1 January 2012 to 30 December 2014, and
        // then start over. The rows are therefore not stored in date order.
        const QDate day = kFirstDay.addDays(i % 1095);
        // Three of four sales are cash, which leaves 25,000 on credit, due after seven days.
        const bool cash = i % 4 != 0;
        const QString customer = QStringLiteral("PLG%1").arg(i % 5000, 4, 10, QLatin1Char('0'));
        // i / 1095 counts the rounds through the days and so numbers the sales within a day: sale
        // 0 is PJL20120101-0001-ADM-090000 and sale 1095, on the same day, has 0002. This keeps
        // the numbers unique, and with them the order by Faktur definite.
        q.addBindValue(QStringLiteral("PJL%1-%2-ADM-090000").arg(day.toString(QStringLiteral("yyyyMMdd"))).arg(i / 1095 + 1, 4, 10, QLatin1Char('0')));
        q.addBindValue(Db::isoText(QDateTime(day, QTime(0, 0))));
        q.addBindValue(cash ? QStringLiteral("TUNAI") : QStringLiteral("1 Minggu"));
        q.addBindValue(cash ? QStringLiteral("0") : QStringLiteral("7"));
        q.addBindValue(Db::isoText(QDateTime(day.addDays(cash ? 0 : 7), QTime(0, 0))));
        q.addBindValue(customer);
        q.addBindValue(QStringLiteral("Pelanggan %1").arg(i % 5000));
        q.addBindValue(QStringLiteral("Jl. Mawar %1").arg(i % 997));
        q.addBindValue(QStringLiteral("0812%1").arg(i % 5000));
        q.addBindValue(QStringLiteral("S%1").arg(i % 7));
        q.addBindValue(QStringLiteral("Sales %1").arg(i % 7));
        // Totals run from 1000 to 97000 and repeat every 97 sales.
        const QString total = QString::number(1000 * (i % 97 + 1));
        q.addBindValue(total);
        q.addBindValue(total);
        q.addBindValue(cash ? total : QStringLiteral("0"));
        q.addBindValue(QStringLiteral("admin"));
        if (!q.exec())
            qFatal("insert failed");
    }
    tr.commit();
    // Noted only after the commit, so the map names filled databases only.
    made[int(engine)] = target;
}

sales::SaleListFilter oneMonth() {
    sales::SaleListFilter f;
    // Both ends are included. Each of these 30 days has 91 sales, so the month lists 2,730 rows.
    f.from = QDate(2013, 6, 1);
    f.to = QDate(2013, 6, 30);
    return f;
}

// The list's cells and total, as the window shows them.
QVector<QStringList> cellsOf(const sales::SaleList& list, QString& total) {
    QVector<QStringList> cells;
    cells.reserve(list.rows.size());
    // Rows are numbered from 1, the same as on the bare side, where the number is a cell that gets
    // compared too.
    for (int i = 0; i < list.rows.size(); ++i)
        cells.append(list.rows[i].cells(i + 1));
    total = list.totalText();
    return cells;
}

// The bare side: the same SQL, every row made into the same eighteen cells and the total summed.
QVector<QStringList> fetchBare(const QString& sql, const QVariantList& params, double& sum) {
    QSqlQuery q(Db::main().handle());
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    // The flag ok skips the binding when the prepare failed, and the check below then stops the
    // program with the statement's text.
    for (int i = 0; ok && i < params.size(); ++i)
        q.bindValue(i, params[i]);
    if (!ok || !q.exec())
        qFatal("%s", qPrintable(sql));
    QVector<QStringList> rows;
    sum = 0;
    while (q.next()) {
        const QString grand = q.value(5).toString();
        sum += leadingNumber(grand);
        // The value indexes are positions in kSelect. Its 16 columns, the row number and the fixed
        // arrow cell make the eighteen cells. A NULL in ReturRp becomes an empty cell, not 0.
        rows.append({QString::number(rows.size() + 1), q.value(0).toString(), shortDate(bench::dayOf(q.value(1))),
                     q.value(2).toString(), q.value(3).toString(), shortDate(bench::dayOf(q.value(4))), grand,
                     q.value(6).isNull() ? QString() : plainNumber(leadingNumber(q.value(6).toString())),
                     q.value(7).toString(), QStringLiteral("  =>"), q.value(8).toString(), q.value(9).toString(),
                     q.value(10).toString(), q.value(11).toString(), q.value(12).toString(), q.value(13).toString(),
                     q.value(14).toString(), q.value(15).toString()});
    }
    return rows;
}

// fetchBare reads by position: 5 is GrandTotal, which is also summed, and 6 is ReturRp. Moving a
// column here means changing the indexes there.
const QString kSelect = QStringLiteral(
    "SELECT \"Faktur\", \"Tanggal\", \"TunaiKredit\", \"nHari\", \"JatuhTempo\", \"GrandTotal\", \"ReturRp\", "
    "\"Operator\", \"SalesKode\", \"SalesNama\", \"SalesTelpon\", \"PelangganKode\", \"PelangganNama\", "
    "\"PelangganAlamat\", \"PelangganTelpon\", \"Keterangan\" FROM \"PenjualanGlobal\"");

// The two sides alternate run by run; each run's rows are let go after its timed part, and both
// sides must have made the same cells and the same total, compared after both timed parts.
void run(benchmark::State& state, const char* path, const std::function<sales::SaleList()>& read, const QString& bareSql,
         const QVariantList& bareParams) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    // Filling or reopening the database happens before the loop and is not timed.
    prepare(engine);
    qsizetype rows = 0;
    for (auto _ : state) {
        QString total;
        QElapsedTimer t;
        t.start();
        const QVector<QStringList> shown = cellsOf(read(), total);
        bench::record(state, key(path, engine, "tirtakas"), t.nsecsElapsed() / 1e9);

        double sum = 0;
        QElapsedTimer b;
        b.start();
        const QVector<QStringList> bare = fetchBare(bareSql, bareParams, sum);
        // Formatted inside the timed part, because cellsOf also makes the total's text within the
        // program's time.
        const QString bareTotal = groupDigits(sum, u',');
        bench::sample(key(path, engine, "bare"), b.nsecsElapsed() / 1e9);
        // The sizes are compared first, as the loop below indexes both lists by the rows of the
        // first.
        if (shown.size() != bare.size())
            qFatal("%s: the list made %lld rows, the bare side %lld", path, static_cast<long long>(shown.size()),
                   static_cast<long long>(bare.size()));
        for (qsizetype r = 0; r < shown.size(); ++r)
            if (shown[r] != bare[r])
                qFatal("%s: row %lld of the list is \"%s\", the bare side's \"%s\"", path, static_cast<long long>(r + 1),
                       qPrintable(shown[r].join(u'|')), qPrintable(bare[r].join(u'|')));
        bench::checkTotals(path, {total}, {bareTotal});
        rows = shown.size();
    }
    // The rows of the last run; they are the same in each run, since the data does not change.
    state.counters["rows"] = double(rows);
}

void MonthList(benchmark::State& state) {
    // The sales are stored at midnight of their day, so an upper bound of midnight on 30 June
    // still takes in that whole day. The order by Faktur matters because the two sides are
    // compared row by row.
    run(state, "sales-list-month", [] { return sales::saleList(Db::main(), oneMonth()); },
        kSelect + QStringLiteral(" WHERE \"Tanggal\" >= ? AND \"Tanggal\" <= ? ORDER BY \"Faktur\""),
        {Db::isoText(QDateTime(oneMonth().from, QTime(0, 0))), Db::isoText(QDateTime(oneMonth().to, QTime(0, 0)))});
}

void Search(benchmark::State& state) {
    // The condition and the pattern come from the program's own helpers, so the bare side searches
    // in the same way. One bound pattern serves all four columns.
    run(state, "sales-list-search", [] { return sales::searchSales(Db::main(), kKeyword); },
        kSelect + QStringLiteral(" WHERE ") +
            searchCondition({QStringLiteral("Faktur"), QStringLiteral("TunaiKredit"), QStringLiteral("PelangganKode"),
                             QStringLiteral("PelangganNama")}),
        {likePattern(kKeyword)});
}

}  // namespace

#define SALES_LIST_CASES(engine)                                                                               \
    BENCHMARK(MonthList)->Arg(int(engine))->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond); \
    BENCHMARK(Search)->Arg(int(engine))->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

// The cases run engine by engine, and the first one of each engine pays for filling its database
// in prepare.
SALES_LIST_CASES(Engine::Sqlite)
SALES_LIST_CASES(Engine::MySql)

int main(int argc, char** argv) {
    using bench::Figure;
    std::vector<Figure> figures;
    for (Engine e : {Engine::Sqlite, Engine::MySql}) {
        // Each name must equal the path that MonthList or Search passes to run, because the
        // samples are kept under it.
        figures.push_back({Figure::Ratio, "sales-list-month", e, "sales-list-month", "sales-list-month"});
        figures.push_back({Figure::Time, "sales-list-month", e, "sales-list-month"});
        figures.push_back({Figure::Ratio, "sales-list-search", e, "sales-list-search", "sales-list-search"});
        figures.push_back({Figure::Time, "sales-list-search", e, "sales-list-search"});
    }
    return bench::run(argc, argv, figures);
}
