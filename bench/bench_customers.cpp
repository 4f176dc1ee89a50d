// The customer list with 50,000 customers: filling the list form and one search keystroke (Enter
// in the search box) over them, each beside the bare query on the same engine. Prints the resident
// memory with the list open.
#include "benchdb.h"
#include "db/connection.h"
#include "ui/formregistry.h"
#include "ui/listform.h"
#include "water/forms/customerforms.h"
#include "water/customers/customers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSqlQuery>
#include <QKeyEvent>
#include <QSqlRecord>

using namespace tk;

namespace {

constexpr int kCustomers = 50000;
const QString kKeyword = QStringLiteral("Mawar 12");

using bench::engineKey;
using bench::skipWithoutServer;

// One database per engine with 50,000 customers, made once and kept open on Db::main().
void prepare(Engine engine) {
    static int prepared = -1;
    if (prepared == int(engine))
        return;
    Db::main().close();
    Db::main().open(bench::freshDatabase(engine, QStringLiteral("bench_customers")));
    ensureSchema(Db::main());
    Db& db = Db::main();
    Db::Transaction tr(db);
    const QString sql = QStringLiteral(
        "INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\", \"Alamat\", \"Telpon\", \"Golongan\", \"GolonganNama\", "
        "\"Meter\") VALUES (?, ?, ?, ?, ?, ?, ?)");
    QSqlQuery q(db.handle());
    q.prepare(sql);
    for (int i = 0; i < kCustomers; ++i) {
        q.addBindValue(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("Pelanggan Nomor %1").arg(i));
        q.addBindValue(QStringLiteral("Jl. Mawar %1, RT %2").arg(i % 997).arg(i % 13));
        q.addBindValue(QStringLiteral("0812%1").arg(i, 7, 10, QLatin1Char('0')));
        q.addBindValue(i % 3 ? QStringLiteral("R1") : QStringLiteral("N1"));
        q.addBindValue(i % 3 ? QStringLiteral("Rumah Tangga") : QStringLiteral("Niaga"));
        q.addBindValue(QString::number(i % 5000 + 0.5));
        if (!q.exec())
            qFatal("insert failed");
    }
    tr.commit();
    prepared = int(engine);
}

long residentKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

AaPelanggan* openList() {
    auto& forms = FormRegistry::instance();
    registerTariffCustomerForms();
    auto* list = dynamic_cast<AaPelanggan*>(forms.focus(QStringLiteral("AaPelanggan")));
    if (!list)
        qFatal("no customer list");
    list->resize(1280, 900);
    QCoreApplication::processEvents();
    return list;
}

// IsiLV1 of the open list: the query, the cells and the model's reset.
void CustomerListFill(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine);
    AaPelanggan* list = openList();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        list->IsiLV1();
        QCoreApplication::processEvents();
        bench::record(state, ("customer list fill " + engineKey(engine) + "/tirtakas").toStdString(), t.nsecsElapsed() / 1e9);
    }
    if (list->LV1->count() != kCustomers)
        qFatal("list holds %d rows", list->LV1->count());
    state.counters["rss_MB"] = residentKb() / 1024.0;
    std::printf("resident memory with the %s list of %d customers open: %.1f MB\n", qPrintable(engineKey(engine)),
                list->LV1->count(), residentKb() / 1024.0);
}

// Enter in the search box: the LIKE over the joined columns and the refill.
void CustomerSearch(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine);
    AaPelanggan* list = openList();
    list->TxtCari->setText(kKeyword);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(list->TxtCari, &enter);
        QCoreApplication::processEvents();
        bench::record(state, ("customer search " + engineKey(engine) + "/tirtakas").toStdString(), t.nsecsElapsed() / 1e9);
    }
    state.counters["found"] = list->LV1->count();
}

// The bare query: every value fetched once into strings.
void fetchBare(const QString& sql, const QVariantList& params) {
    QSqlQuery q(Db::main().handle());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& p : params)
        q.addBindValue(p);
    if (!q.exec())
        qFatal("%s", qPrintable(sql));
    const int columns = q.record().count();
    long n = 0;
    while (q.next())
        for (int c = 0; c < columns; ++c)
            n += q.value(c).toString().size();
    benchmark::DoNotOptimize(n);
}

void timeBare(benchmark::State& state, const char* what, const QString& sql, const QVariantList& params) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        fetchBare(sql, params);
        bench::record(state, (what + (" " + engineKey(engine)) + "/bare").toStdString(), t.nsecsElapsed() / 1e9);
    }
}

// The columns the list shows.
const QString kListed = QStringLiteral("\"Kode\", \"Nama\", \"Alamat\", \"Telpon\", \"Golongan\", \"GolonganNama\", \"Meter\"");

void CustomerListFillBare(benchmark::State& state) {
    timeBare(state, "customer list fill",
             "SELECT " + kListed + " FROM \"MASTERPELANGGAN\" WHERE \"Nama\" <> '' ORDER BY \"Kode\" DESC", {});
}

void CustomerSearchBare(benchmark::State& state) {
    timeBare(state, "customer search",
             "SELECT " + kListed +
                 " FROM \"MASTERPELANGGAN\" WHERE COALESCE(\"Kode\", '') || COALESCE(\"Nama\", '') || "
                 "COALESCE(\"Alamat\", '') || COALESCE(\"Telpon\", '') LIKE ?",
             {QStringLiteral("%") + kKeyword + QStringLiteral("%")});
}

}  // namespace

// Each engine's benchmarks run together, so its database is made once.
BENCHMARK(CustomerListFill)->Arg(int(Engine::Sqlite))->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomerListFillBare)->Arg(int(Engine::Sqlite))->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomerSearch)->Arg(int(Engine::Sqlite))->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomerSearchBare)->Arg(int(Engine::Sqlite))->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomerListFill)->Arg(int(Engine::MySql))->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomerListFillBare)->Arg(int(Engine::MySql))->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomerSearch)->Arg(int(Engine::MySql))->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomerSearchBare)->Arg(int(Engine::MySql))->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The list form needs widgets: a QApplication on the offscreen platform unless one is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* p : {"customer list fill sqlite", "customer search sqlite", "customer list fill mariadb",
                          "customer search mariadb"}) {
        const auto ours = bench::timings().find(std::string(p) + "/tirtakas");
        const auto bare = bench::timings().find(std::string(p) + "/bare");
        if (ours != bench::timings().end() && bare != bench::timings().end() && bare->second.mean() > 0)
            std::printf("%-40s tirtakas %.1f ms, bare SQL %.1f ms, ratio %.2f\n", p, ours->second.mean() * 1e3,
                        bare->second.mean() * 1e3, ours->second.mean() / bare->second.mean());
    }
    return 0;
}
