// The goods list report's rows over 50,000 goods: every goods row with its ten cells and the two
// value totals made, for all goods and for one category. Beside each, the bare side runs the same
// SQL and makes the same cells and totals by hand. The report's window is timed in
// bench_shopwindows ("goods-report-all").
#include "benchdb.h"
#include "core/numbers.h"
#include "reports/goodsreport.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QSqlQuery>

using namespace tk;

namespace {

constexpr int kGoods = 50000;

using bench::key;
using bench::skipWithoutServer;

void prepare(Engine engine) {
    static std::map<int, DbTarget> made;
    if (const auto it = made.find(int(engine)); it != made.end()) {
        Db::main().open(it->second);
        return;
    }
    const DbTarget target = bench::freshDatabase(engine, QStringLiteral("bench_goodsreport"));
    Db::main().open(target);
    Db& db = Db::main();
    ensureSchema(db);
    Db::Transaction tr(db);
    QSqlQuery q(db.handle());
    q.prepare(QStringLiteral(
        "INSERT INTO \"MASTERBARANG\" (\"Kode\", \"Nama\", \"Kategori\", \"Satuan\", \"Jumlah\", \"HargaBeli\", "
        "\"HargaJual\", \"SuplierKode\", \"SuplierNama\", \"StokMin\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < kGoods; ++i) {
        q.addBindValue(QStringLiteral("BRG%1").arg(i, 6, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("Barang nomor %1").arg(i));
        q.addBindValue(QStringLiteral("Kategori %1").arg(i % 20));
        q.addBindValue(QStringLiteral("pcs"));
        q.addBindValue(i % 11 == 0 ? QStringLiteral("2.5") : QString::number(i % 300 - 20));
        q.addBindValue(QString::number(500 + i % 977 * 25));
        q.addBindValue(i % 50 == 0 ? QVariant() : QVariant(QString::number(700 + i % 977 * 30)));
        q.addBindValue(QStringLiteral("SUP%1").arg(i % 40));
        q.addBindValue(QStringLiteral("Suplier %1").arg(i % 40));
        q.addBindValue(QString::number(i % 25));
        if (!q.exec())
            qFatal("insert failed");
    }
    tr.commit();
    made[int(engine)] = target;
}

QString category(bool one) { return one ? QStringLiteral("Kategori 7") : QStringLiteral("SEMUA"); }

void run(benchmark::State& state, const char* path, bool one) {
    qsizetype rows = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const reports::GoodsList r = reports::goodsList(Db::main(), category(one), QStringLiteral("SEMUA"));
        QVector<QStringList> cells;
        cells.reserve(r.rows.size());
        for (int i = 0; i < r.rows.size(); ++i)
            cells.append(r.rows[i].cells(i + 1));
        rows = cells.size();
        benchmark::DoNotOptimize(r.totalNilaiBeli);
        bench::record(state, key(path, static_cast<Engine>(state.range(0)), "tirtakas"), t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(rows);
}

// The bare side: the same SQL, the same ten cells and two totals.
double number(const QString& text) {
    QString packed = text;
    packed.remove(u' ').remove(u'\t').remove(u'\n');
    return leadingNumber(packed);
}

void runBare(benchmark::State& state, const char* path, bool one) {
    QString sql = QStringLiteral(
        "SELECT \"Kode\", \"Nama\", \"Kategori\", \"Jumlah\", \"Satuan\", \"HargaBeli\", \"HargaJual\" FROM \"MASTERBARANG\"");
    if (one)
        sql += QStringLiteral(" WHERE \"Kategori\" = ?");
    qsizetype count = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QSqlQuery q(Db::main().handle());
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            qFatal("prepare failed");
        if (one)
            q.bindValue(0, category(true));
        if (!q.exec())
            qFatal("query failed");
        QVector<QStringList> rows;
        double beli = 0, jual = 0;
        while (q.next()) {
            auto value = [&q](int c) -> std::optional<double> {
                const QVariant v = q.value(c);
                if (v.isNull())
                    return std::nullopt;
                return number(v.toString());
            };
            auto cell = [](const std::optional<double>& v) { return v ? plainNumber(*v) : QString(); };
            const auto jumlah = value(3), hb = value(5), hj = value(6);
            const QString tb = jumlah && hb ? plainNumber(*jumlah * *hb) : QString();
            const QString tj = jumlah && hj ? plainNumber(*jumlah * *hj) : QString();
            beli += number(tb);
            jual += number(tj);
            rows.append({QString::number(rows.size() + 1), q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                         q.value(2).toString().trimmed(), cell(jumlah), q.value(4).toString().trimmed(), cell(hb), cell(hj), tb, tj});
        }
        const QString totals = QStringLiteral("Total Nilai Beli : ") + QLocale().toString(roundHalfEven(beli), 'f', 0) +
                               QStringLiteral("Total Nilai Jual : ") + QLocale().toString(roundHalfEven(jual), 'f', 0);
        benchmark::DoNotOptimize(totals);
        count = rows.size();
        bench::record(state, key(path, static_cast<Engine>(state.range(0)), "bare"), t.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = double(count);
}

void All(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine);
    run(state, "goods-report-rows", false);
}

void AllBare(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine);
    runBare(state, "goods-report-rows", false);
}

void Category(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine);
    run(state, "goods-report-category", true);
}

void CategoryBare(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine);
    runBare(state, "goods-report-category", true);
}

}  // namespace

#define GOODS_REPORT_CASES(engine)                                                                            \
    BENCHMARK(All)->Arg(int(engine))->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);          \
    BENCHMARK(AllBare)->Arg(int(engine))->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);      \
    BENCHMARK(Category)->Arg(int(engine))->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);     \
    BENCHMARK(CategoryBare)->Arg(int(engine))->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

GOODS_REPORT_CASES(Engine::Sqlite)
GOODS_REPORT_CASES(Engine::MySql)

int main(int argc, char** argv) {
    using bench::Figure;
    std::vector<Figure> figures;
    for (Engine e : {Engine::Sqlite, Engine::MySql}) {
        for (const char* path : {"goods-report-rows", "goods-report-category"}) {
            figures.push_back({Figure::Ratio, path, e, path, path});
            figures.push_back({Figure::Time, path, e, path});
        }
    }
    return bench::run(argc, argv, figures);
}
