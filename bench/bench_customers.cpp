// The customer list ("PELANGGAN") through its form: filling it with 50,000 and with 200,000
// customers, and the first search (Enter in the search box) while the whole list of 50,000 is shown.
// Beside each, the bare side runs the same SQL and makes the same cells. Prints the resident memory
// with the list open.
#include "bareview.h"
#include "benchdb.h"
#include "core/numbers.h"
#include "db/connection.h"
#include "db/listquery.h"
#include "ui/formregistry.h"
#include "ui/listform.h"
#include "ui/messages.h"
#include "water/forms/customerforms.h"
#include "water/customers/customers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>

using namespace tk;

namespace {

constexpr int kCustomers = 50000;
constexpr int kManyCustomers = 200000;
const QString kKeyword = QStringLiteral("Mawar 12");

using bench::key;
using bench::skipWithoutServer;

// One database per engine and size, made once; Db::main() is opened on the one a case needs.
void prepare(Engine engine, int customers) {
    static std::map<std::pair<int, int>, DbTarget> made;
    const auto id = std::make_pair(int(engine), customers);
    if (const auto it = made.find(id); it != made.end()) {
        Db::main().open(it->second);
        return;
    }
    const DbTarget target = bench::freshDatabase(engine, QStringLiteral("bench_customers_%1").arg(customers));
    Db::main().open(target);
    Db& db = Db::main();
    ensureSchema(db);
    Db::Transaction tr(db);
    QSqlQuery q(db.handle());
    q.prepare(QStringLiteral("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\", \"Alamat\", \"Telpon\", \"Golongan\", "
                             "\"GolonganNama\", \"Meter\") VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < customers; ++i) {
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
    made[id] = target;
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

// The customer list form, open and showing the whole list of the database Db::main() is on.
AaPelanggan* openList() {
    auto& forms = FormRegistry::instance();
    registerTariffCustomerForms();
    auto* list = dynamic_cast<AaPelanggan*>(forms.focus(QStringLiteral("AaPelanggan")));
    if (!list)
        qFatal("no customer list");
    list->resize(1280, 900);
    list->IsiLV1();
    QCoreApplication::processEvents();
    return list;
}

// The bare side: the same SQL on the same connection, every row made into the same six cells and
// kept in place of the rows of the previous run, as the list's model keeps them in place of the
// rows it showed.
QVector<QStringList> fetchBare(const QString& sql, const QVariantList& params) {
    QSqlQuery q(Db::main().handle());
    q.setForwardOnly(true);
    bool ok;
    if (params.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (int i = 0; ok && i < params.size(); ++i)
            q.bindValue(i, params[i]);
        ok = ok && q.exec();
    }
    if (!ok)
        qFatal("%s", qPrintable(sql));
    QVector<QStringList> rows;
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                     q.value(4).toString().toUpper() + QStringLiteral("  (") + q.value(5).toString() + QStringLiteral(")"),
                     plainNumberText(q.value(6).toString())});
    return rows;
}

const QString kListed = QStringLiteral(
    "SELECT \"Kode\", \"Nama\", \"Alamat\", \"Telpon\", \"Golongan\", \"GolonganNama\", \"Meter\" FROM \"MASTERPELANGGAN\"");

const QString kAll = kListed + QStringLiteral(" WHERE \"Nama\" <> '' ORDER BY \"Kode\" DESC");
const QString kSearch = kListed + QStringLiteral(" WHERE ") +
                        searchCondition({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                                         QStringLiteral("Telpon")});

// IsiLV1 of the open list, as a refill does it: the query, the cells, the model's reset, the view.
// With `bare`, each run is followed by one of the bare side: the same SQL and cells, kept in place of
// the rows of its previous run and painted in a bare view.
void listFill(benchmark::State& state, const char* path, int customers, bool bare) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine, customers);
    AaPelanggan* list = openList();
    bench::BareView view;
    view.showLike(*list->LV1);
    if (bare) {
        (void)view.model.setRows(fetchBare(kAll, {}));
        QCoreApplication::processEvents();
    }
    Msg::Script messages;
    for (auto _ : state) {
        messages.clear();
        QElapsedTimer t;
        t.start();
        list->IsiLV1();
        QCoreApplication::processEvents();
        const double seconds = t.nsecsElapsed() / 1e9;
        if (list->LV1->count() != customers || !messages.shown().isEmpty())
            qFatal("list holds %d rows%s", list->LV1->count(), messages.shown().isEmpty() ? "" : " and said something");
        bench::record(state, key(path, engine, "tirtakas"), seconds);
        if (!bare)
            continue;
        QElapsedTimer b;
        b.start();
        const QVector<QStringList> previous = view.model.setRows(fetchBare(kAll, {}));
        QCoreApplication::processEvents();
        bench::sample(key(path, engine, "bare"), b.nsecsElapsed() / 1e9);
        bench::checkCells(path, *list->LV1, view.model.rows());
    }
    if (list->LV1->count() != customers)
        qFatal("list holds %d rows", list->LV1->count());
    state.counters["rss_MB"] = residentKb() / 1024.0;
    std::printf("resident memory with the %s list of %d customers open: %.1f MB\n", qPrintable(bench::engineKey(engine)),
                list->LV1->count(), residentKb() / 1024.0);
}

void CustomerList(benchmark::State& state) { listFill(state, "customer-list", kCustomers, true); }
void CustomerList200k(benchmark::State& state) { listFill(state, "customer-list-200k", kManyCustomers, false); }

// Enter in the search box while the whole list is shown: the search over the joined columns, the
// list of 50,000 given up, the rows found shown. The whole list comes back before each run (untimed).
// Each run is followed by one of the bare side, whose bare view also shows the whole list before it.
void FirstSearch(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine, kCustomers);
    AaPelanggan* list = openList();
    bench::BareView view;
    view.showLike(*list->LV1);
    Msg::Script messages;
    for (auto _ : state) {
        state.PauseTiming();
        list->IsiLV1();
        if (list->LV1->count() != kCustomers)
            qFatal("whole list holds %d rows", list->LV1->count());
        list->TxtCari->setText(kKeyword);
        QCoreApplication::processEvents();
        messages.clear();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(list->TxtCari, &enter);
        QCoreApplication::processEvents();
        const double seconds = t.nsecsElapsed() / 1e9;
        if (!messages.shown().isEmpty())
            qFatal("the search said \"%s\"", qPrintable(messages.last().text));

        state.PauseTiming();
        (void)view.model.setRows(fetchBare(kAll, {}));  // the whole list shown, as in the form
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer b;
        b.start();
        const QVector<QStringList> whole = view.model.setRows(fetchBare(kSearch, {likePattern(kKeyword)}));
        QCoreApplication::processEvents();
        bench::sample(key("first-search", engine, "bare"), b.nsecsElapsed() / 1e9);
        bench::checkCells("first-search", *list->LV1, view.model.rows());
        bench::record(state, key("first-search", engine, "tirtakas"), seconds);
    }
    state.counters["found"] = list->LV1->count();
}

}  // namespace

// Each engine's cases run together, so that its databases are made once.
#define CUSTOMER_CASES(engine)                                                                                    \
    BENCHMARK(CustomerList)->Arg(int(engine))->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);     \
    BENCHMARK(FirstSearch)->Arg(int(engine))->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);      \
    BENCHMARK(CustomerList200k)->Arg(int(engine))->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

CUSTOMER_CASES(Engine::Sqlite)
CUSTOMER_CASES(Engine::MySql)

int main(int argc, char** argv) {
    using bench::Figure;
    std::vector<Figure> figures;
    for (Engine e : {Engine::Sqlite, Engine::MySql}) {
        figures.push_back({Figure::Ratio, "customer-list", e, "customer-list", "customer-list"});
        figures.push_back({Figure::Time, "customer-list-200k", e, "customer-list-200k"});
        figures.push_back({Figure::Ratio, "first-search", e, "first-search", "first-search"});
        figures.push_back({Figure::Time, "first-search", e, "first-search"});
    }
    return bench::run(argc, argv, figures);
}
