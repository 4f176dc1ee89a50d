// 10,000 meter readings saved through the posting, and the billing month's list over 10,000 bills,
// each beside the same work in bare SQL on the same engine.
#include "benchdb.h"
#include "core/numbers.h"
#include "water/billing/billlists.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace tk;
using namespace tk::billing;

namespace {

constexpr int kCustomers = 10000;
const QDate kMonth(2024, 3, 15);

using bench::engineKey;
using bench::skipWithoutServer;

// A new database for every run of a benchmark (repetitions run it again).
DbTarget freshDatabase(Engine engine, const QString& name) {
    static int runs = 0;
    return bench::freshDatabase(engine, name + QString::number(++runs));
}

QString account(int i) { return QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')); }

// A class and 10,000 customers at meter 100.
void seed(Db& db) {
    ensureSchema(db);
    Db::Transaction t(db);
    db.exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\", \"Meter1\", \"Meter2\", \"Meter3\", \"Harga1\", \"Harga2\", "
            "\"Harga3\", \"Beban\", \"Sumbangan\") VALUES ('R1', 'Rumah', '10', '20', '20', '1000', '1500', '2000', '5000', '2000')");
    for (int i = 0; i < kCustomers; ++i)
        db.exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\", \"Alamat\", \"Golongan\", \"GolonganNama\", \"Meter\") "
                "VALUES (?, ?, 'Jl. Mawar', 'R1', 'Rumah', '100')",
                {account(i), QStringLiteral("Pelanggan %1").arg(i)});
    t.commit();
}

void reset(Db& db) {
    db.exec("DELETE FROM \"MASTERTAGIHAN\"");
    db.exec("UPDATE \"MASTERPELANGGAN\" SET \"Meter\" = '100'");
}

MeterReading readingOf(int i) {
    MeterReading r;
    r.tanggalMeter = kMonth;
    r.bulanTagihan = kMonth;
    r.pelangganKode = account(i);
    r.pelangganNama = QStringLiteral("Pelanggan %1").arg(i);
    r.pelangganAlamat = QStringLiteral("Jl. Mawar");
    r.golongan = QStringLiteral("R1");
    r.golonganNama = QStringLiteral("Rumah");
    r.meterLama = 100;
    r.meterBaru = 100 + i % 40 + 1;
    r.tariff = Tariff{10, 20, 1000, 1500, 2000, 5000, 2000};
    return r;
}

void SaveReadings(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    Db db(QStringLiteral("readings"));
    db.open(freshDatabase(engine, QStringLiteral("bench_readings")));
    seed(db);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kCustomers; ++i)
            if (!saveReading(db, readingOf(i)).saved())
                qFatal("reading refused");
        bench::record(state, ("10000 readings " + engineKey(engine) + "/tirtakas").toStdString(), t.nsecsElapsed() / 1e9);
        reset(db);
    }
    state.SetItemsProcessed(state.iterations() * kCustomers);
}

void exec(QSqlQuery& q, const QString& sql, const QVariantList& params = {}) {
    bool ok = params.isEmpty() ? q.exec(sql) : q.prepare(sql);
    if (ok && !params.isEmpty()) {
        for (const QVariant& p : params)
            q.addBindValue(p);
        ok = q.exec();
    }
    if (!ok)
        qFatal("%s", qPrintable(sql));
}

// The same reading in bare SQL: a transaction, the duplicate test, the customer's meter read (and
// locked), the bill row, the meter written.
void SaveReadingsBare(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    Db db(QStringLiteral("readings-bare"));
    db.open(freshDatabase(engine, QStringLiteral("bench_readings_bare")));
    seed(db);
    const bool my = engine == Engine::MySql;
    QSqlDatabase h = db.handle();
    const QString insert =
        "INSERT INTO \"MASTERTAGIHAN\" (\"Kode\",\"TanggalMeter\",\"BulanTagihan\",\"TahunBulan\",\"Bulan\",\"Tahun\","
        "\"PelangganKode\",\"PelangganNama\",\"PelangganAlamat\",\"Golongan\",\"GolonganNama\",\"MeterLama\",\"MeterBaru\","
        "\"Volume\",\"Meter1\",\"Harga1\",\"Total1\",\"Meter2\",\"Harga2\",\"Total2\",\"Meter3\",\"Harga3\",\"Total3\","
        "\"Rekening\",\"Beban\",\"Sumbangan\",\"Total\",\"Status\") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    const QString day = Db::isoText(kMonth);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kCustomers; ++i) {
            const MeterReading r = readingOf(i);
            const BillFigures f = computeBill(r.meterLama, r.meterBaru, r.tariff);
            const QString key = QStringLiteral("202403") + r.pelangganKode;
            QSqlQuery q(h);
            q.setForwardOnly(true);
            exec(q, my ? "START TRANSACTION" : "BEGIN IMMEDIATE");
            exec(q, "SELECT 1 FROM \"MASTERTAGIHAN\" WHERE \"Kode\" = ? LIMIT 1", {key});
            if (q.next())
                qFatal("duplicate");
            exec(q, my ? "SELECT \"Meter\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = ? LIMIT 1 FOR UPDATE"
                       : "SELECT \"Meter\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = ? LIMIT 1",
                 {r.pelangganKode});
            q.next();
            const double meter = leadingNumber(q.value(0).toString()) + f.volume;
            q.finish();
            exec(q, insert,
                 {key, day, day, "202403", "Maret", "2024", r.pelangganKode, r.pelangganNama, r.pelangganAlamat, r.golongan,
                  r.golonganNama, plainNumber(r.meterLama), plainNumber(r.meterBaru), plainNumber(f.volume),
                  plainNumber(f.meter1), "1000", plainNumber(f.total1), plainNumber(f.meter2), "1500",
                  plainNumber(f.total2), plainNumber(f.meter3), "2000", plainNumber(f.total3),
                  plainNumber(f.rekening), "5000", "2000", plainNumber(f.total), "Belum Lunas"});
            exec(q, "UPDATE \"MASTERPELANGGAN\" SET \"Meter\" = ? WHERE \"Kode\" = ?",
                 {plainNumber(meter), r.pelangganKode});
            exec(q, "COMMIT");
        }
        bench::record(state, ("10000 readings " + engineKey(engine) + "/bare").toStdString(), t.nsecsElapsed() / 1e9);
        reset(db);
    }
    state.SetItemsProcessed(state.iterations() * kCustomers);
}

// A database holding one month of 10,000 bills (and the same in the month before, which the list
// must pass over).
Db& billsDatabase(Engine engine) {
    static std::map<Engine, std::unique_ptr<Db>> dbs;
    auto& db = dbs[engine];
    if (!db) {
        db = std::make_unique<Db>(QStringLiteral("month-") + engineKey(engine));
        db->open(bench::freshDatabase(engine, QStringLiteral("bench_month")));
        seed(*db);
        for (int i = 0; i < kCustomers; ++i) {
            saveReading(*db, readingOf(i));
            MeterReading next = readingOf(i);
            next.bulanTagihan = kMonth.addMonths(1);
            next.meterLama = next.meterBaru;
            next.meterBaru += 5;
            saveReading(*db, next);
        }
    }
    return *db;
}

void MonthList(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    Db& db = billsDatabase(engine);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const MonthBillList list = monthBills(db, kMonth);
        if (list.rows.size() != kCustomers)
            qFatal("month list has %d rows", int(list.rows.size()));
        benchmark::DoNotOptimize(list.nominal);
        bench::record(state, ("month list of 10000 " + engineKey(engine) + "/tirtakas").toStdString(), t.nsecsElapsed() / 1e9);
    }
}

// The same list in bare SQL: the month's rows read whole, the twelve shown columns taken and summed.
void MonthListBare(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    Db& db = billsDatabase(engine);
    QSqlDatabase h = db.handle();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QSqlQuery q(h);
        q.setForwardOnly(true);
        exec(q, "SELECT * FROM \"MASTERTAGIHAN\" WHERE \"TahunBulan\" = ? ORDER BY \"Kode\"", {QStringLiteral("202403")});
        const QSqlRecord rec = q.record();
        const int cols[] = {rec.indexOf("Kode"), rec.indexOf("PelangganKode"), rec.indexOf("PelangganNama"),
                            rec.indexOf("PelangganAlamat"), rec.indexOf("Golongan")};
        const int nums[] = {rec.indexOf("MeterLama"), rec.indexOf("MeterBaru"), rec.indexOf("Volume"), rec.indexOf("Rekening"),
                            rec.indexOf("Beban"), rec.indexOf("Sumbangan"), rec.indexOf("Total")};
        QVector<QStringList> rows;
        double sum = 0;
        while (q.next()) {
            QStringList cells;
            for (int c : cols)
                cells << q.value(c).toString().trimmed();
            for (int c : nums)
                cells << plainNumber(leadingNumber(q.value(c).toString()));
            sum += leadingNumber(q.value(nums[6]).toString());
            rows << cells;
        }
        if (rows.size() != kCustomers)
            qFatal("bare month list has %d rows", int(rows.size()));
        benchmark::DoNotOptimize(sum);
        bench::record(state, ("month list of 10000 " + engineKey(engine) + "/bare").toStdString(), t.nsecsElapsed() / 1e9);
    }
}

const auto kEngines = {static_cast<int64_t>(Engine::Sqlite), static_cast<int64_t>(Engine::MySql)};

}  // namespace

BENCHMARK(SaveReadings)->ArgsProduct({kEngines})->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveReadingsBare)->ArgsProduct({kEngines})->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MonthList)->ArgsProduct({kEngines})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MonthListBare)->ArgsProduct({kEngines})->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::run(argc, argv, {"10000 readings sqlite", "10000 readings mariadb", "month list of 10000 sqlite",
                                   "month list of 10000 mariadb"});
}
