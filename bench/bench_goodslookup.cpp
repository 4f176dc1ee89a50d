// The cashier screen's goods look-up while a 13-digit barcode is typed or scanned character by
// character: the twelve prefixes before the whole code, none of them a stored code, each looked up as
// the screen looks it up at a change of its code box (entryGoods), among 50,000 and 200,000 goods.
// Beside it the bare side runs, per prefix, the two index look-ups of the same SQL with plain
// QSqlQuery: the goods row by its key, then the codes with outer blanks by the code without them.
// TK_BENCH_BLANK_CODES (default 0) stores that many further goods whose codes have outer blanks
// (other codes than the prefixes, half with a blank before, half behind), as an earlier import left
// them.
#include "benchdb.h"
#include "db/schema.h"
#include "sales/salelookups.h"

#include <QElapsedTimer>
#include <QSqlQuery>

using namespace tk;

namespace {

constexpr int kRuns = 201;
const QString kCode = QStringLiteral("8991234512345");  // a stored code; its prefixes are not

using bench::key;
using bench::skipWithoutServer;

int blankCodes() { return std::max(0, qEnvironmentVariableIntValue("TK_BENCH_BLANK_CODES")); }

// The goods' codes: 13 digits each, kCode among them.
QString goodsCode(int i, int goods) { return i == goods / 2 ? kCode : QStringLiteral("89%1").arg(i, 11, 10, QLatin1Char('0')); }

// One database per engine and size, made once; Db::main() is opened on the one a case needs.
void prepare(Engine engine, int goods) {
    static std::map<std::pair<int, int>, DbTarget> made;
    const auto id = std::make_pair(int(engine), goods);
    if (const auto it = made.find(id); it != made.end()) {
        Db::main().open(it->second);
        return;
    }
    const DbTarget target = bench::freshDatabase(engine, QStringLiteral("bench_goodslookup_%1").arg(goods));
    Db::main().open(target);
    Db& db = Db::main();
    ensureSchema(db);
    const int blanks = blankCodes();
    Db::Transaction tr(db);
    constexpr int kBatch = 500;
    for (int start = 0; start < goods + blanks; start += kBatch) {
        QStringList marks;
        QVariantList values;
        for (int i = start; i < std::min(start + kBatch, goods + blanks); ++i) {
            marks << QStringLiteral("(?, ?, 'PCS', '10', '1000', '1500')");
            const QString code = i < goods ? goodsCode(i, goods) : QStringLiteral("77%1").arg(i, 11, 10, QLatin1Char('0'));
            values << (i < goods ? code : i % 2 ? u' ' + code : code + u' ') << QStringLiteral("Barang Nomor %1").arg(i);
        }
        db.exec(QStringLiteral("INSERT INTO \"MASTERBARANG\" (\"Kode\", \"Nama\", \"Satuan\", \"Jumlah\", \"HargaBeli\", "
                               "\"HargaJual\") VALUES ") +
                    marks.join(QStringLiteral(", ")),
                values);
    }
    tr.commit();
    if (engine == Engine::MySql)
        db.exec(QStringLiteral("ANALYZE TABLE \"MASTERBARANG\""));
    made[id] = target;
}

// The bare side's look-ups of one prefix: the rows each gave.
int bareLookUp(const QSqlDatabase& handle, const QString& blanked, const QString& prefix) {
    int rows = 0;
    for (const QString& sql : {QStringLiteral("SELECT * FROM \"MASTERBARANG\" WHERE \"Kode\" = ?"), blanked}) {
        QSqlQuery q(handle);
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            qFatal("%s", qPrintable(sql));
        q.addBindValue(prefix);
        if (!q.exec())
            qFatal("%s", qPrintable(sql));
        while (q.next())
            ++rows;
    }
    return rows;
}

void prefixes(benchmark::State& state, const char* path, int goods) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine, goods);
    Db& db = Db::main();
    const auto whole = sales::entryGoods(db, kCode);
    if (!whole || whole->goods.kode != kCode)
        qFatal("the whole code finds no goods");
    const QString blanked = blankedCodesSql(engine, QStringLiteral("MASTERBARANG"));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        int found = 0;
        for (int n = 1; n < kCode.size(); ++n)
            found += sales::entryGoods(db, kCode.left(n)) ? 1 : 0;
        const double seconds = t.nsecsElapsed() / 1e9;
        QElapsedTimer b;
        b.start();
        int bareFound = 0;
        for (int n = 1; n < kCode.size(); ++n)
            bareFound += bareLookUp(db.handle(), blanked, kCode.left(n));
        bench::sample(key(path, engine, "bare"), b.nsecsElapsed() / 1e9);
        if (found != 0 || bareFound != 0)
            qFatal("a prefix found goods: %d, bare %d", found, bareFound);
        bench::record(state, key(path, engine, "tirtakas"), seconds);
    }
    state.counters["blank_codes"] = blankCodes();
    std::printf("%s %s: %d goods, %d of them further with outer blanks\n", path, qPrintable(bench::engineKey(engine)),
                goods + blankCodes(), blankCodes());
}

void Prefixes50k(benchmark::State& state) { prefixes(state, "goods-code-prefixes-50k", 50000); }
void Prefixes200k(benchmark::State& state) { prefixes(state, "goods-code-prefixes-200k", 200000); }

}  // namespace

#define LOOKUP_CASES(engine)                                                                                          \
    BENCHMARK(Prefixes50k)->Arg(int(engine))->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond); \
    BENCHMARK(Prefixes200k)->Arg(int(engine))->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);

LOOKUP_CASES(Engine::Sqlite)
LOOKUP_CASES(Engine::MySql)

int main(int argc, char** argv) {
    using bench::Figure;
    std::vector<Figure> figures;
    for (Engine e : {Engine::Sqlite, Engine::MySql}) {
        figures.push_back({Figure::Ratio, "goods-code-prefixes-50k", e, "goods-code-prefixes-50k", "goods-code-prefixes-50k"});
        figures.push_back({Figure::Ratio, "goods-code-prefixes-200k", e, "goods-code-prefixes-200k", "goods-code-prefixes-200k"});
    }
    return bench::run(argc, argv, figures);
}
