// The goods list report's rows over 50,000 goods: every goods row with its ten cells and the two
// value totals made, for all goods and for one category. Beside each, run by run, the bare side runs
// the same SQL and makes the same cells and totals by hand. The report's window is timed in
// bench_shopwindows ("goods-report-all").
// On the same table, the cashier's look-up of a code typed without the blanks a sheet's import stored
// around it (" BRGX01 " typed "brgx01"): the key finds nothing, the index of the codes with outer blanks
// gives the stored code, and the key gives its row. The bare side runs the same three index look-ups
// through plain QSqlQuery statements prepared once for the case and compares the codes by hand; both
// must give the same goods. Goal: the program at most 1.5 times the bare side, on both engines.
#include "barelists.h"
#include "benchdb.h"
#include "core/numbers.h"
#include "db/schema.h"
#include "reports/goodsreport.h"
#include "sales/salelookups.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QSqlError>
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
    db.exec(QStringLiteral("INSERT INTO \"MASTERBARANG\" (\"Kode\", \"Nama\", \"Kategori\", \"Satuan\", \"Jumlah\") "
                           "VALUES (' BRGX01 ', 'Barang impor', 'Kategori 99', 'pcs', '1')"));
    tr.commit();
    made[int(engine)] = target;
}

QString category(bool one) { return one ? QStringLiteral("Kategori 7") : QStringLiteral("SEMUA"); }

// The program's side: the report's rows and their cells.
QVector<QStringList> programRows(bool one) {
    const reports::GoodsList r = reports::goodsList(Db::main(), category(one), QStringLiteral("SEMUA"));
    QVector<QStringList> cells;
    cells.reserve(r.rows.size());
    for (int i = 0; i < r.rows.size(); ++i)
        cells.append(r.rows[i].cells(i + 1));
    benchmark::DoNotOptimize(r.totalNilaiBeli);
    return cells;
}

void run(benchmark::State& state, const char* path, bool one) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine);
    bench::alternate(state, path, engine, [one] { return programRows(one); },
                     [one] { return bench::bareGoodsReport(one ? category(true) : QString()).rows; });
}

const QString kScanTyped = QStringLiteral("brgx01");

// The columns the cashier's look-up reads, by the goods' key.
const QString kGoodsByCode = QStringLiteral("SELECT \"Kode\", \"Nama\", \"Satuan\", \"Deskripsi\", \"HargaBeli\", "
                                            "\"HargaJual\", \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ?");

QVector<QStringList> foundCells(const std::optional<sales::EntryGoods>& e) {
    if (!e)
        return {};
    return {{QStringLiteral("1"), e->goods.kode, e->goods.nama, e->goods.satuan, plainNumber(e->stok)}};
}

// The bare side's statements, prepared once for the case.
struct BareScan {
    QSqlQuery byKey, blanked;

    explicit BareScan(const QSqlDatabase& db) : byKey(db), blanked(db) {
        prepare(byKey, kGoodsByCode);
        prepare(blanked, blankedCodesSql(Db::main().engine(), QStringLiteral("MASTERBARANG")));
    }
    static void prepare(QSqlQuery& q, const QString& sql) {
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    }
    static void run(QSqlQuery& q, const QString& value) {
        q.bindValue(0, value);
        if (!q.exec())
            qFatal("%s: %s", qPrintable(q.lastQuery()), qPrintable(q.lastError().text()));
    }
    static QString upper(const QString& t) {
        QString u = t;
        for (QChar& c : u)
            if (c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - u'a' + u'A');
        return u;
    }

    // The key probe, the stored codes with outer blanks that are the typed code without them, and
    // the row of the one found.
    QVector<QStringList> look(const QString& typedCode) {
        const QString typed = upper(typedCode);
        run(byKey, typedCode);
        while (byKey.next())
            if (upper(byKey.value(0).toString()) == typed)
                qFatal("the key found the code");
        byKey.finish();
        QStringList found;
        run(blanked, typedCode);
        while (blanked.next())
            if (const QString k = blanked.value(0).toString(); upper(k.trimmed()) == typed)
                found << k;
        blanked.finish();
        if (found.size() != 1)
            return {};
        QVector<QStringList> rows;
        run(byKey, found.first());
        while (rows.isEmpty() && byKey.next())
            if (byKey.value(0).toString() == found.first())
                rows.append({byKey.value(0).toString(), byKey.value(1).toString().trimmed(), byKey.value(2).toString().trimmed(),
                             plainNumber(leadingNumber(byKey.value(6).toString()))});
        byKey.finish();
        return rows;
    }
};

void Scan(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine);
    BareScan bare(Db::main().handle());
    bench::alternate(state, "goods-code-blankfree", engine, [] { return foundCells(sales::entryGoods(Db::main(), kScanTyped)); },
                     [&bare] { return bare.look(kScanTyped); });
}

void All(benchmark::State& state) { run(state, "goods-report-rows", false); }
void Category(benchmark::State& state) { run(state, "goods-report-category", true); }

}  // namespace

#define GOODS_REPORT_CASES(engine)                                                                            \
    BENCHMARK(All)->Arg(int(engine))->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);          \
    BENCHMARK(Category)->Arg(int(engine))->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);      \
    BENCHMARK(Scan)->Arg(int(engine))->UseManualTime()->Iterations(201)->Unit(benchmark::kMillisecond);

GOODS_REPORT_CASES(Engine::Sqlite)
GOODS_REPORT_CASES(Engine::MySql)

int main(int argc, char** argv) {
    using bench::Figure;
    std::vector<Figure> figures;
    for (Engine e : {Engine::Sqlite, Engine::MySql}) {
        for (const char* path : {"goods-report-rows", "goods-report-category", "goods-code-blankfree"}) {
            figures.push_back({Figure::Ratio, path, e, path, path});
            figures.push_back({Figure::Time, path, e, path});
        }
    }
    return bench::run(argc, argv, figures);
}
