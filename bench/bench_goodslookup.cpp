// The cashier screen's goods look-up while a 13-digit barcode is typed or scanned character by
// character: the twelve prefixes before the whole code, none of them a stored code, each looked up as
// the screen looks it up at a change of its code box (entryGoods), among 50,000 and 200,000 goods.
// Beside it the bare side runs, per prefix, the two index look-ups of the same SQL through two plain
// QSqlQuery statements prepared once for the case: the goods row by its key, then the codes with outer
// blanks by the code without them. Both sides must find nothing for every prefix; outside the timing,
// both look up the whole code (and, when there are such goods, a code stored with an outer blank typed
// without it) and must give the same goods, cell by cell.
// Goal of both lines: the program at most 1.5 times the bare side, on both engines.
// TK_BENCH_BLANK_CODES (default 0) stores that many further goods whose codes have outer blanks
// (other codes than the prefixes, half with a blank before, half behind), as an earlier import left
// them.
#include "benchdb.h"
#include "core/numbers.h"
#include "db/schema.h"
#include "sales/salelookups.h"

#include <QElapsedTimer>
#include <QSqlError>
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

// The code of the `i`th further goods (from `goods` on), without its outer blank.
QString blankedGoodsCode(int i) { return QStringLiteral("77%1").arg(i, 11, 10, QLatin1Char('0')); }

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
            const QString code = i < goods ? goodsCode(i, goods) : blankedGoodsCode(i);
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

// The columns the entry line takes, as the program's look-up reads them.
const QString kByKey = QStringLiteral("SELECT \"Kode\", \"Nama\", \"Satuan\", \"Deskripsi\", \"HargaBeli\", \"HargaJual\", "
                                      "\"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ?");

QSqlQuery kept(const QSqlDatabase& handle, const QString& sql) {
    QSqlQuery q(handle);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q;
}

void runKept(QSqlQuery& q, const QString& value) {
    q.bindValue(0, value);
    if (!q.exec())
        qFatal("%s: %s", qPrintable(q.lastQuery()), qPrintable(q.lastError().text()));
}

// The bare side's look-ups of one prefix through its two kept statements: the rows each gave.
int bareLookUp(QSqlQuery& byKey, QSqlQuery& blanked, const QString& prefix) {
    int rows = 0;
    for (QSqlQuery* q : {&byKey, &blanked}) {
        runKept(*q, prefix);
        while (q->next())
            ++rows;
        q->finish();
    }
    return rows;
}

// The goods' cells as the entry line takes them: code as stored, name and unit without outer blanks,
// description, the two prices and the stock.
QStringList entryCells(const sales::EntryGoods& e) {
    return {e.goods.kode,      e.goods.nama,
            e.goods.satuan,    e.goods.deskripsi,
            plainNumber(e.goods.hargaBeli), plainNumber(e.goods.hargaJual),
            plainNumber(e.stok)};
}

// The bare side's road for a code that finds goods (outside the timing): the row by the typed code,
// else the one stored code with outer blanks that is the typed code without them, read by its key.
QStringList bareCells(QSqlQuery& byKey, QSqlQuery& blanked, const QString& typed) {
    const auto sameCode = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    const auto row = [&](const QString& code) {
        QStringList cells;
        runKept(byKey, code);
        while (cells.isEmpty() && byKey.next())
            if (sameCode(byKey.value(0).toString(), code))
                cells = QStringList{byKey.value(0).toString(), byKey.value(1).toString().trimmed(),
                                    byKey.value(2).toString().trimmed(), byKey.value(3).toString(),
                                    plainNumber(leadingNumber(byKey.value(4).toString())),
                                    plainNumber(leadingNumber(byKey.value(5).toString())),
                                    plainNumber(leadingNumber(byKey.value(6).toString()))};
        byKey.finish();
        return cells;
    };
    if (QStringList cells = row(typed); !cells.isEmpty())
        return cells;
    QStringList stored;
    runKept(blanked, typed);
    while (blanked.next())
        if (sameCode(blanked.value(0).toString().trimmed(), typed))
            stored << blanked.value(0).toString();
    blanked.finish();
    return stored.size() == 1 ? row(stored.first()) : QStringList();
}

// The program and the bare side give the same goods for `typed`.
void checkFound(Db& db, QSqlQuery& byKey, QSqlQuery& blanked, const QString& typed) {
    const auto ours = sales::entryGoods(db, typed);
    const QStringList plain = bareCells(byKey, blanked, typed);
    if (!ours || plain.isEmpty() || entryCells(*ours) != plain)
        qFatal("the code \"%s\" finds \"%s\", the bare side \"%s\"", qPrintable(typed),
               qPrintable(ours ? entryCells(*ours).join(u'|') : QString()), qPrintable(plain.join(u'|')));
}

void prefixes(benchmark::State& state, const char* path, int goods) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine, goods);
    Db& db = Db::main();
    QSqlQuery byKey = kept(db.handle(), kByKey);
    QSqlQuery blanked = kept(db.handle(), blankedCodesSql(engine, QStringLiteral("MASTERBARANG")));
    checkFound(db, byKey, blanked, kCode);
    if (blankCodes() > 0)
        checkFound(db, byKey, blanked, blankedGoodsCode(goods));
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
            bareFound += bareLookUp(byKey, blanked, kCode.left(n));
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
