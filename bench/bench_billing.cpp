// The water bills' hot paths, each beside the same work in bare SQL on the same engine or, for the
// window's save, beside the posting alone:
//  - 10,000 meter readings saved through the posting (saveReading);
//  - the billing month's bill list of 10,000 bills through the meter-reading window (its IsiLV1);
//  - one reading saved through the meter-reading window (Save) and the repaint after it, with 0, 1,000
//    and 10,000 bills in the month, beside the posting of one reading alone with its row put into a
//    bare view of the month's list and repainted; the window's repaint also on its own.
#include "bareview.h"
#include "benchdb.h"
#include "core/numbers.h"
#include "db/connection.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "water/billing/billlists.h"
#include "water/forms/billingforms.h"
#include "water/forms/ccmeterinput.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlError>
#include <QUuid>

using namespace tk;
using namespace tk::billing;

namespace {

constexpr int kCustomers = 10000;
const QDate kMonth(2024, 3, 15);

using bench::engineKey;
using bench::key;
using bench::skipWithoutServer;

// A new database for every run of a benchmark (repetitions run it again).
DbTarget freshDatabase(Engine engine, const QString& name) {
    static int runs = 0;
    return bench::freshDatabase(engine, name + QString::number(++runs));
}

QString account(int i) { return QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')); }

// A class and `customers` customers at meter 100.
void seed(Db& db, int customers = kCustomers) {
    ensureSchema(db);
    Db::Transaction t(db);
    db.exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Nama\", \"Meter1\", \"Meter2\", \"Meter3\", \"Harga1\", \"Harga2\", "
            "\"Harga3\", \"Beban\", \"Sumbangan\") VALUES ('R1', 'Rumah', '10', '20', '20', '1000', '1500', '2000', '5000', '2000')");
    for (int i = 0; i < customers; ++i)
        db.exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\", \"Alamat\", \"Golongan\", \"GolonganNama\", \"Meter\") "
                "VALUES (?, ?, 'Jl. Mawar', 'R1', 'Rumah', '100')",
                {account(i), QStringLiteral("Pelanggan %1").arg(i)});
    t.commit();
}

void reset(Db& db) {
    db.exec("DELETE FROM \"MASTERTAGIHAN\"");
    db.exec("UPDATE \"MASTERPELANGGAN\" SET \"Meter\" = '100'");
}

MeterReading readingOf(int i, const QDate& month = kMonth, double meter = 100) {
    MeterReading r;
    r.tanggalMeter = month;
    r.bulanTagihan = month;
    r.pelangganKode = account(i);
    r.pelangganNama = QStringLiteral("Pelanggan %1").arg(i);
    r.pelangganAlamat = QStringLiteral("Jl. Mawar");
    r.golongan = QStringLiteral("R1");
    r.golonganNama = QStringLiteral("Rumah");
    r.meterLama = meter;
    r.meterBaru = meter + i % 40 + 1;
    r.tariff = Tariff{10, 20, 1000, 1500, 2000, 5000, 2000};
    return r;
}

// ---------------------------------------------------------------------------------------------
// 10,000 readings through the posting, each run followed by one of the bare side on a database of
// its own; the bills both sides stored are compared column by column before each reset

// A statement prepared once and run with its values.
void run(QSqlQuery& q, const QVariantList& params = {}) {
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params[i]);
    if (!q.exec())
        qFatal("%s: %s", qPrintable(q.lastQuery()), qPrintable(q.lastError().text()));
}

QSqlQuery prepared(Db& db, const QString& sql) {
    QSqlQuery q(db.handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        qFatal("%s", qPrintable(sql));
    return q;
}

// The same readings in bare SQL, each statement prepared once: per reading a transaction, the same
// checks, the duplicate test, the customer's meter read (and locked), the bill row with the same
// texts and a key of its own in `PostingKey` (as every posting stores one), the meter written.
class BareReadings {
public:
    explicit BareReadings(Db& db)
        : my_(db.engine() == Engine::MySql), begin_(db.handle()), commit_(db.handle()),
          duplicate_(prepared(db, "SELECT 1 FROM \"MASTERTAGIHAN\" WHERE \"Kode\" = ? LIMIT 1")),
          meter_(prepared(db, my_ ? "SELECT \"Meter\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = ? LIMIT 1 FOR UPDATE"
                                  : "SELECT \"Meter\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = ? LIMIT 1")),
          insert_(prepared(
              db, "INSERT INTO \"MASTERTAGIHAN\" (\"Kode\",\"TanggalMeter\",\"BulanTagihan\",\"TahunBulan\",\"Bulan\",\"Tahun\","
                  "\"PelangganKode\",\"PelangganNama\",\"PelangganAlamat\",\"Golongan\",\"GolonganNama\",\"MeterLama\",\"MeterBaru\","
                  "\"Volume\",\"Meter1\",\"Harga1\",\"Total1\",\"Meter2\",\"Harga2\",\"Total2\",\"Meter3\",\"Harga3\",\"Total3\","
                  "\"Rekening\",\"Beban\",\"Sumbangan\",\"Total\",\"Status\",\"PostingKey\") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")),
          update_(prepared(db, "UPDATE \"MASTERPELANGGAN\" SET \"Meter\" = ? WHERE \"Kode\" = ?")),
          begins_(my_ ? QStringLiteral("START TRANSACTION") : QStringLiteral("BEGIN IMMEDIATE")) {}

    void post(int i) {
        const MeterReading r = readingOf(i);
        const BillFigures f = computeBill(r.meterLama, r.meterBaru, r.tariff);
        if (checkReading(r) != ReadingCheck::Ok)
            qFatal("reading refused");
        const QDate& month = r.bulanTagihan;
        const QString key = billKey(month, r.pelangganKode);
        if (!begin_.exec(begins_))
            qFatal("begin");
        run(duplicate_, {key});
        if (duplicate_.next())
            qFatal("duplicate");
        duplicate_.finish();
        run(meter_, {r.pelangganKode});
        if (!meter_.next())
            qFatal("no customer");
        const double moved = storedValue(leadingNumber(meter_.value(0).toString()) + f.volume);
        meter_.finish();
        run(insert_, {key, Db::isoText(r.tanggalMeter), Db::isoText(month), month.toString(QStringLiteral("yyyyMM")),
                      monthName(month), month.toString(QStringLiteral("yyyy")), r.pelangganKode, r.pelangganNama,
                      r.pelangganAlamat, r.golongan, r.golonganNama, plainNumber(r.meterLama), plainNumber(r.meterBaru),
                      plainNumber(f.volume), plainNumber(f.meter1), plainNumber(r.tariff.harga1), plainNumber(f.total1),
                      plainNumber(f.meter2), plainNumber(r.tariff.harga2), plainNumber(f.total2), plainNumber(f.meter3),
                      plainNumber(r.tariff.harga3), plainNumber(f.total3), plainNumber(f.rekening), plainNumber(f.beban),
                      plainNumber(f.sumbangan), plainNumber(f.total), BelumLunas,
                      QUuid::createUuid().toString(QUuid::WithoutBraces)});
        run(update_, {plainNumber(moved), r.pelangganKode});
        if (update_.numRowsAffected() < 1)
            qFatal("meter not written");
        if (!commit_.exec(QStringLiteral("COMMIT")))
            qFatal("commit");
    }

private:
    bool my_;
    QSqlQuery begin_, commit_, duplicate_, meter_, insert_, update_;
    QString begins_;
};

// The bills as stored, row by row in key order and column by column: every column that the bare side
// writes but the key of its posting, which is each save's own.
QVector<QStringList> storedBills(Db& db) {
    static const char* const columns[] = {
        "Kode",      "TanggalMeter", "BulanTagihan", "TahunBulan", "Bulan",    "Tahun",     "PelangganKode",
        "PelangganNama", "PelangganAlamat", "Golongan", "GolonganNama", "MeterLama", "MeterBaru", "Volume",
        "Meter1",    "Harga1",       "Total1",       "Meter2",     "Harga2",   "Total2",    "Meter3",
        "Harga3",    "Total3",       "Rekening",     "Beban",      "Sumbangan", "Total",    "Status"};
    QStringList quoted;
    for (const char* c : columns)
        quoted << u'"' + QString::fromLatin1(c) + u'"';
    QSqlQuery q = bench::queryOrDie(db.handle(), QStringLiteral("SELECT %1 FROM \"MASTERTAGIHAN\" ORDER BY \"Kode\"").arg(quoted.join(u',')),
                                    {}, true);
    QVector<QStringList> rows;
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < quoted.size(); ++c)
            cells << q.value(c).toString();
        rows << cells;
    }
    return rows;
}

void ReadingsPosting(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    Db db(QStringLiteral("readings"));
    db.open(freshDatabase(engine, QStringLiteral("bench_readings")));
    seed(db);
    Db bareDb(QStringLiteral("readings-bare"));
    bareDb.open(freshDatabase(engine, QStringLiteral("bench_readings_bare")));
    seed(bareDb);
    BareReadings bare(bareDb);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kCustomers; ++i)
            if (!saveReading(db, readingOf(i)).saved())
                qFatal("reading refused");
        bench::record(state, key("readings-posting", engine, "tirtakas"), t.nsecsElapsed() / 1e9);

        QElapsedTimer b;
        b.start();
        for (int i = 0; i < kCustomers; ++i)
            bare.post(i);
        bench::sample(key("readings-posting", engine, "bare"), b.nsecsElapsed() / 1e9);

        const QVector<QStringList> ours = storedBills(db), theirs = storedBills(bareDb);
        if (ours.size() != kCustomers || ours != theirs) {
            for (qsizetype r = 0; r < std::min(ours.size(), theirs.size()); ++r)
                for (qsizetype c = 0; c < ours[r].size(); ++c)
                    if (ours[r][c] != theirs[r].value(c))
                        qFatal("bill %lld, column %lld: stored \"%s\", the bare side \"%s\"", static_cast<long long>(r + 1),
                               static_cast<long long>(c + 1), qPrintable(ours[r][c]), qPrintable(theirs[r].value(c)));
            qFatal("%lld bills stored, the bare side %lld", static_cast<long long>(ours.size()), static_cast<long long>(theirs.size()));
        }
        reset(db);
        reset(bareDb);
    }
    state.SetItemsProcessed(state.iterations() * kCustomers);
}

// ---------------------------------------------------------------------------------------------
// The meter-reading window

// The months of the window's cases: the bill list's month, and the saves' months with 0, 1,000 and
// 10,000 bills before the first save.
const QDate kListMonth(2024, 3, 15);
const QDate kSaveMonths[] = {QDate(2024, 5, 15), QDate(2024, 6, 15), QDate(2024, 7, 15)};
const int kSaveBills[] = {0, 1000, 10000};
constexpr int kSaves = 21;              // runs of each save case
constexpr int kFormSaver = kCustomers;   // the window saves customers from here on ...
constexpr int kPostingSaver = kCustomers + 1000;  // ... the posting alone from here on
constexpr int kAllCustomers = kCustomers + 2000;

// One database per engine on Db::main() (the window reads it), with 10,000 bills in the list's
// month (and 10,000 in the month after it, which the list passes over) and the saves' months.
void prepareWindowDatabase(Engine engine) {
    static std::map<Engine, DbTarget> made;
    if (const auto it = made.find(engine); it != made.end()) {
        setCurrentTarget(it->second);  // the window opens on the connection globals
        Db::main().open(it->second);
        return;
    }
    const DbTarget target = bench::freshDatabase(engine, QStringLiteral("bench_window"));
    Db::main().open(target);
    Db& db = Db::main();
    seed(db, kAllCustomers);
    Db::Transaction t(db);
    for (int i = 0; i < kCustomers; ++i) {
        for (const QDate& month : {kListMonth, kListMonth.addMonths(1)})
            if (!saveReading(db, readingOf(i, month)).saved())
                qFatal("seed reading refused");
        for (int m = 0; m < 3; ++m)
            if (i < kSaveBills[m] && !saveReading(db, readingOf(i, kSaveMonths[m])).saved())
                qFatal("seed reading refused");
    }
    t.commit();
    made[engine] = target;
    setCurrentTarget(target);
}

CcMeterInput* openWindow(const QDate& month) {
    auto& forms = FormRegistry::instance();
    static bool registered = false;
    if (!registered) {
        registerBillingForms();
        registered = true;
    }
    forms.unload(QStringLiteral("CcMeterInput"));
    auto* form = dynamic_cast<CcMeterInput*>(forms.focus(QStringLiteral("CcMeterInput")));
    if (!form)
        qFatal("no meter-reading window");
    form->TxtBulanTagihan->setDate(month);
    QCoreApplication::processEvents();
    return form;
}

// The window's IsiLV1 over the list's month: the query, the rows, the cells, the totals, the view.
// Each run is followed by one of the bare side: the same query, the same twelve cells and five
// totals' texts, kept in place of the rows of its previous run and painted in a bare view.
void MonthList(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepareWindowDatabase(engine);
    CcMeterInput* form = openWindow(kListMonth);
    QSqlQuery q = prepared(Db::main(), "SELECT \"Kode\", \"PelangganKode\", \"PelangganNama\", \"PelangganAlamat\", "
                                       "\"Golongan\", \"MeterLama\", \"MeterBaru\", \"Volume\", \"Rekening\", \"Beban\", "
                                       "\"Sumbangan\", \"Total\" FROM \"MASTERTAGIHAN\" WHERE \"TahunBulan\" = ? ORDER BY \"Kode\"");
    bench::BareView bare;
    bare.showLike(*form->LV1);
    QStringList totals;
    Msg::Script messages;
    for (auto _ : state) {
        messages.clear();
        QElapsedTimer t;
        t.start();
        form->IsiLV1();
        QCoreApplication::processEvents();
        const double seconds = t.nsecsElapsed() / 1e9;

        QElapsedTimer b;
        b.start();
        run(q, {kListMonth.toString(QStringLiteral("yyyyMM"))});
        QVector<QStringList> rows;
        double sums[5] = {};
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << q.value(c).toString().trimmed();
            for (int c = 5; c < 12; ++c) {
                const double v = leadingNumber(q.value(c).toString());
                cells << plainNumber(v);
                if (c >= 7)
                    sums[c - 7] += v;
            }
            rows << cells;
        }
        q.finish();
        totals.clear();
        for (double s : sums)
            totals << groupDigits(s, u',');
        const QVector<QStringList> previous = bare.model.setRows(std::move(rows));
        bare.totals.setText(totals.join(QStringLiteral("   ")));
        QCoreApplication::processEvents();
        bench::sample(key("month-bill-list", engine, "bare"), b.nsecsElapsed() / 1e9);
        if (bare.model.rowCount() != kCustomers)
            qFatal("the bare month list has %d rows", bare.model.rowCount());
        bench::checkCells("month-bill-list", *form->LV1, bare.model.rows());
        bench::checkTotals("month-bill-list",
                           {form->TxtTotalVolume->text(), form->TxtTotalRekening->text(), form->TxtTotalBeban->text(),
                            form->TxtTotalSumbangan->text(), form->TxtTotalNominal->text()},
                           totals);
        if (!messages.shown().isEmpty())
            qFatal("the month list said \"%s\"", qPrintable(messages.last().text));
        bench::record(state, key("month-bill-list", engine, "tirtakas"), seconds);
    }
}

// Save in the window beside the posting alone, one of each in every run so that both meet the same
// state of the machine. The posting alone saves a reading of a customer of its own in the same
// month, and its bill is put at its place in a bare view of the month's list, which is repainted.
// In the window the account number and the reading are typed (untimed), then Save is pressed: the
// posting, the list's new row and totals, the emptied entry, the confirmation, and the repaint that
// the event loop does afterwards (also timed on its own, "...-repaint").
void MeterFormSave(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    const int m = int(state.range(1));
    if (skipWithoutServer(state, engine))
        return;
    prepareWindowDatabase(engine);
    Db& db = Db::main();
    CcMeterInput* form = openWindow(kSaveMonths[m]);
    bench::BareView bare;
    bare.showLike(*form->LV1);
    {
        QVector<QStringList> rows;
        for (const MonthBillRow& r : monthBills(db, kSaveMonths[m]).rows)
            rows.append(r.cells(0).mid(1));
        (void)bare.model.setRows(std::move(rows));
        QCoreApplication::processEvents();
    }
    Msg::Script messages;
    int formSaver = kFormSaver, postingSaver = kPostingSaver;
    const std::string path = "meter-form-save-" + std::to_string(kSaveBills[m]);
    for (auto _ : state) {
        const int i = postingSaver++;
        const auto customer = billing::findCustomer(db, account(i));
        const MeterReading r = readingOf(i, kSaveMonths[m], customer ? customer->meter : 0);
        QElapsedTimer posting;
        posting.start();
        const ReadingResult result = saveReading(db, r);
        if (result.saved()) {
            QStringList cells = monthBillRow(r, result).cells(0).mid(1);
            const auto& rows = bare.model.rows();
            const auto at = std::lower_bound(rows.begin(), rows.end(), cells.first(),
                                             [](const QStringList& row, const QString& k) { return row.first() < k; });
            bare.model.insertRow(int(at - rows.begin()), std::move(cells));
            QCoreApplication::processEvents();
        }
        bench::sample(key(path.c_str(), engine, "bare"), posting.nsecsElapsed() / 1e9);
        if (!result.saved())
            qFatal("posting refused");

        form->TxtPelangganKode->setText(account(formSaver++));
        form->TxtMeterBaru->setText(plainNumber(leadingNumber(form->TxtMeterLama->text()) + 12));
        messages.clear();
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        form->CmdSimpan->click();
        QElapsedTimer paint;
        paint.start();
        QCoreApplication::processEvents();
        bench::sample(key((path + "-repaint").c_str(), engine, "tirtakas"), paint.nsecsElapsed() / 1e9);
        bench::record(state, key(path.c_str(), engine, "tirtakas"), t.nsecsElapsed() / 1e9);
        if (messages.last().text != QStringLiteral("Data berhasil disimpan, silakan lanjutkan"))
            qFatal("save refused: %s", qPrintable(messages.last().text));
    }
    // The posting alone added its bills after the window's list was read.
    if (form->LV1->count() != kSaveBills[m] + kSaves)
        qFatal("window lists %d bills", form->LV1->count());
}

}  // namespace

#define WINDOW_CASES(engine)                                                                                       \
    BENCHMARK(MonthList)->Arg(int(engine))->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);     \
    BENCHMARK(MeterFormSave)->Args({int(engine), 0})->Args({int(engine), 1})->Args({int(engine), 2})               \
        ->UseManualTime()->Iterations(kSaves)->Unit(benchmark::kMillisecond);

WINDOW_CASES(Engine::Sqlite)
WINDOW_CASES(Engine::MySql)

const auto kEngines = {static_cast<int64_t>(Engine::Sqlite), static_cast<int64_t>(Engine::MySql)};
BENCHMARK(ReadingsPosting)->ArgsProduct({kEngines})->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    using bench::Figure;
    std::vector<Figure> figures;
    for (Engine e : {Engine::Sqlite, Engine::MySql}) {
        figures.push_back({Figure::Ratio, "meter-form-save", e, "meter-form-save-10000", "meter-form-save-10000"});
        figures.push_back({Figure::Ratio, "readings-posting", e, "readings-posting", "readings-posting"});
        figures.push_back({Figure::Ratio, "month-bill-list", e, "month-bill-list", "month-bill-list"});
    }
    return bench::run(argc, argv, figures);
}
