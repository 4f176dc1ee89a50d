// The shop's windows over three years of data ending today: 50,000 goods and 100,000 sales of five
// lines, with their goods-rating, stock-movement and cash-book rows and the expenses, seeded with
// bulk statements in the forms the postings write (a date as its midnight, a time column with the
// moment, both as "yyyy-MM-dd HH:mm:ss" text on SQLite).
//
// Each case opens the window as the ribbon opens it (a fresh form), sets the period, then times the
// press of its refresh button until the list is filled and painted (the goods list report, whose
// list fills as it opens, is timed from its opening). Beside it, sample by sample, the bare side runs
// the same SQL with plain QSqlQuery, makes the same cells into text and paints them in a plain table
// view. A sample counts only when the window's list holds the bare side's rows, every cell the same
// and in the same order (checked after both are timed), and the window showed no message but the
// question the case answers "yes"; anything else stops the bench. The sales list, the sales report
// and the goods ranking are also timed over 9 and 18 months, and the goods ranking and the quantity
// sold over a catalogue of 200,000 goods with the same sales, to show how the cost grows.
//
// TK_BENCH_SCALE (a fraction, default 1) shrinks the data for a trial run.
#include "barelists.h"
#include "bareview.h"
#include "benchdb.h"
#include "core/numbers.h"
#include "db/connection.h"
#include "db/listquery.h"
#include "masters/forms/aabarang.h"
#include "masters/forms/goodsforms.h"
#include "masters/goods.h"
#include "reports/forms/goodsreportforms.h"
#include "reports/forms/itemsalesforms.h"
#include "reports/forms/reportforms.h"
#include "reports/forms/stockprofitforms.h"
#include "sales/forms/salelistforms.h"
#include "sales/salelist.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/messages.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

using namespace tk;

namespace {

using bench::dayOf;
using bench::key;
using bench::skipWithoutServer;

double scale() { return bench::dataScale(); }
constexpr int kGoods = 50000;  // the shop's catalogue; the ranking is also timed over a larger one
int goodsCount(int goods) { return std::max(100, int(goods * scale())); }
int salesCount() { return std::max(100, int(100000 * scale())); }
constexpr int kDays = 1095;  // three years, the last one today

QDate today() { return QDate::currentDate(); }

void sqlOrDie(Db& db, const QString& sql, const QVariantList& params = {}) { bench::queryOrDie(db.handle(), sql, params); }

// The shop's data, in bulk statements over a table of numbers.
void seed(Db& db, int goodsInCatalogue) {
    ensureSchema(db);
    const bool my = db.isMySql();
    const QString text = my ? QStringLiteral("CHAR") : QStringLiteral("TEXT");
    auto t = [&](const QString& e) { return QStringLiteral("CAST(%1 AS %2)").arg(e, text); };
    auto padded = [&](const QString& prefix, const QString& e, int width) {
        return QStringLiteral("'%1' || SUBSTR('%2' || %3, -%4)").arg(prefix, QString(width, u'0'), t(e)).arg(width);
    };
    // Sale n falls on one of the days (the first three years back, the last today): its dates hold
    // the day's midnight, its times a moment between 08:00 and 18:00, as the postings write them.
    const QString first = QStringLiteral("'") + today().addDays(-kDays).toString(Qt::ISODate) + QStringLiteral("'");
    const QString day = my ? QStringLiteral("TIMESTAMPADD(DAY, n % 1096, CAST(%1 AS DATETIME))").arg(first)
                           : QStringLiteral("datetime(%1, '+' || (n % 1096) || ' days')").arg(first);
    const QString moment = my ? QStringLiteral("TIMESTAMPADD(SECOND, 28800 + n * 37 % 36000, %1)").arg(day)
                              : QStringLiteral("datetime(%1, '+' || (28800 + n * 37 % 36000) || ' seconds')").arg(day);
    const int goods = goodsCount(goodsInCatalogue), sales = salesCount();

    sqlOrDie(db, QStringLiteral("CREATE TABLE bench_d (d INTEGER)"));
    sqlOrDie(db, QStringLiteral("INSERT INTO bench_d (d) VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)"));
    sqlOrDie(db, QStringLiteral("CREATE TABLE bench_n (n INTEGER)"));
    sqlOrDie(db, QStringLiteral("INSERT INTO bench_n (n) SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 10000 * f.d + 100000 * g.d "
                                "FROM bench_d a, bench_d b, bench_d c, bench_d e, bench_d f, bench_d g "
                                "WHERE a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 10000 * f.d + 100000 * g.d < ?"),
             {std::max(goods, sales)});
    sqlOrDie(db, QStringLiteral("CREATE TABLE bench_s (n INTEGER, k INTEGER, g INTEGER, q INTEGER)"));
    sqlOrDie(db, QStringLiteral("INSERT INTO bench_s (n, k, g, q) SELECT n, d, (n * 5 + d) * 7919 % ?, 1 + (n + d) % 3 "
                                "FROM bench_n, bench_d WHERE n < ? AND d < 5"),
             {goods, sales});

    sqlOrDie(db, QStringLiteral("INSERT INTO \"MASTERBARANG\" (\"Kode\", \"Nama\", \"Kategori\", \"Satuan\", \"Jumlah\", "
                                "\"HargaBeli\", \"HargaJual\", \"SuplierKode\", \"SuplierNama\", \"StokMin\") SELECT ") +
                 padded(QStringLiteral("BRG"), QStringLiteral("n"), 6) + QStringLiteral(", 'Barang nomor ' || ") + t(QStringLiteral("n")) +
                 QStringLiteral(", 'Kategori ' || ") + t(QStringLiteral("n % 20")) + QStringLiteral(", 'PCS', ") +
                 t(QStringLiteral("n % 300 - 20")) + QStringLiteral(", ") + t(QStringLiteral("500 + n % 977 * 25")) +
                 QStringLiteral(", ") + t(QStringLiteral("700 + n % 977 * 30")) + QStringLiteral(", 'SUP' || ") +
                 t(QStringLiteral("n % 40")) + QStringLiteral(", 'Suplier ' || ") + t(QStringLiteral("n % 40")) +
                 QStringLiteral(", ") + t(QStringLiteral("n % 25")) + QStringLiteral(" FROM bench_n WHERE n < ?"),
             {goods});

    const QString faktur = padded(QStringLiteral("PJL"), QStringLiteral("n"), 7);
    const QString grand = t(QStringLiteral("1000 * (n % 97 + 1)"));
    sqlOrDie(db, QStringLiteral("INSERT INTO \"PenjualanGlobal\" (\"Faktur\", \"Tanggal\", \"TunaiKredit\", \"nHari\", \"JatuhTempo\", "
                                "\"PelangganKode\", \"PelangganNama\", \"PelangganAlamat\", \"PelangganTelpon\", \"SalesKode\", "
                                "\"SalesNama\", \"SubTotal\", \"GrandTotal\", \"HPP\", \"Laba\", \"Tunai\", \"Pembulatan\", "
                                "\"DiskonRp\", \"Operator\", \"Waktu\") SELECT ") +
                 faktur + QStringLiteral(", ") + day +
                 QStringLiteral(", CASE WHEN n % 4 = 0 THEN '1 Minggu' ELSE 'TUNAI' END, CASE WHEN n % 4 = 0 THEN '7' ELSE '0' END, ") +
                 day + QStringLiteral(", ") + padded(QStringLiteral("PLG"), QStringLiteral("n % 5000"), 4) +
                 QStringLiteral(", 'Pelanggan ' || ") + t(QStringLiteral("n % 5000")) + QStringLiteral(", 'Jl. Mawar ' || ") +
                 t(QStringLiteral("n % 997")) + QStringLiteral(", '0812' || ") + t(QStringLiteral("n % 5000")) +
                 QStringLiteral(", 'S' || ") + t(QStringLiteral("n % 7")) + QStringLiteral(", 'Sales ' || ") + t(QStringLiteral("n % 7")) +
                 QStringLiteral(", ") + grand + QStringLiteral(", ") + grand + QStringLiteral(", ") +
                 t(QStringLiteral("700 * (n % 97 + 1)")) + QStringLiteral(", ") + t(QStringLiteral("300 * (n % 97 + 1)")) +
                 QStringLiteral(", CASE WHEN n % 4 = 0 THEN '0' ELSE ") + grand +
                 QStringLiteral(" END, '0', '0', 'admin', ") + moment + QStringLiteral(" FROM bench_n WHERE n < ?"),
             {sales});

    const QString code = padded(QStringLiteral("BRG"), QStringLiteral("g"), 6);
    const QString name = QStringLiteral("'Barang nomor ' || ") + t(QStringLiteral("g"));
    sqlOrDie(db, QStringLiteral("INSERT INTO \"PenjualanDetail\" (\"Faktur\", \"Tanggal\", \"Kode\", \"Nama\", \"Jumlah\", \"Satuan\", "
                                "\"HargaBeli\", \"HargaJual\", \"Total\", \"Laba\", \"Operator\") SELECT ") +
                 faktur + QStringLiteral(", ") + day + QStringLiteral(", ") + code + QStringLiteral(", ") + name +
                 QStringLiteral(", ") + t(QStringLiteral("q")) + QStringLiteral(", 'PCS', ") + t(QStringLiteral("500 + g % 977 * 25")) +
                 QStringLiteral(", ") + t(QStringLiteral("700 + g % 977 * 30")) + QStringLiteral(", ") +
                 t(QStringLiteral("q * (700 + g % 977 * 30)")) + QStringLiteral(", ") + t(QStringLiteral("q * (200 + g % 977 * 5)")) +
                 QStringLiteral(", 'admin' FROM bench_s"));
    sqlOrDie(db, QStringLiteral("INSERT INTO \"RatingBarang\" (\"Kode\", \"Nama\", \"Tanggal\", \"Rating1\", \"Rating2\") SELECT ") +
                 code + QStringLiteral(", ") + name + QStringLiteral(", ") + day + QStringLiteral(", '1', ") + t(QStringLiteral("q")) +
                 QStringLiteral(" FROM bench_s"));
    sqlOrDie(db, QStringLiteral("INSERT INTO \"KeluarMasuk\" (\"Faktur\", \"Tanggal\", \"Waktu\", \"Kode\", \"Nama\", \"Masuk\", \"Keluar\", "
                                "\"StokLama\", \"StokBaru\", \"Operator\", \"Status\") SELECT ") +
                 faktur + QStringLiteral(", ") + day + QStringLiteral(", ") + moment + QStringLiteral(", ") + code +
                 QStringLiteral(", ") + name + QStringLiteral(", '0', ") + t(QStringLiteral("q")) + QStringLiteral(", '100', ") +
                 t(QStringLiteral("100 - q")) + QStringLiteral(", 'admin', 'Penjualan' FROM bench_s"));
    // Cash sales' cash rows, other income on every 50th sale, an expense on every 20th.
    sqlOrDie(db, QStringLiteral("INSERT INTO \"Kas\" (\"Faktur\", \"Tanggal\", \"Waktu\", \"Kategori\", \"Pemasukan\", \"Pengeluaran\", "
                                "\"Keterangan\", \"Operator\", \"Status\", \"PemasukanPengeluaran\") SELECT ") +
                 faktur + QStringLiteral(", ") + day + QStringLiteral(", ") + moment +
                 QStringLiteral(", CASE WHEN n % 50 = 1 THEN 'Lain-lain' ELSE 'Penjualan' END, ") + grand +
                 QStringLiteral(", '0', 'Penjualan tunai', 'admin', 'Penjualan', 'Pemasukan' FROM bench_n WHERE n < ? AND n % 4 <> 0"),
             {sales});
    sqlOrDie(db, QStringLiteral("INSERT INTO \"Biaya\" (\"Faktur\", \"Tanggal\", \"Waktu\", \"Kategori\", \"Pemasukan\", \"Pengeluaran\", "
                                "\"Keterangan\", \"Operator\", \"Status\", \"PemasukanPengeluaran\") SELECT ") +
                 padded(QStringLiteral("BYA"), QStringLiteral("n"), 7) + QStringLiteral(", ") + day + QStringLiteral(", ") + moment +
                 QStringLiteral(", 'Listrik', '0', ") + t(QStringLiteral("1000 * (n % 200 + 1)")) +
                 QStringLiteral(", 'Biaya', 'admin', 'Biaya', 'Pengeluaran' FROM bench_n WHERE n < ? AND n % 20 = 0"),
             {sales});
    for (const char* scratch : {"bench_s", "bench_n", "bench_d"})
        sqlOrDie(db, QStringLiteral("DROP TABLE ") + QString::fromLatin1(scratch));
}

void prepare(Engine engine, int goods) {
    static std::map<std::pair<int, int>, DbTarget> made;
    if (const auto it = made.find({int(engine), goods}); it != made.end()) {
        setCurrentTarget(it->second);  // the windows open on the connection globals
        Db::main().open(it->second);
        return;
    }
    const DbTarget target = bench::freshDatabase(
        engine, goods == kGoods ? QStringLiteral("bench_shopwindows") : QStringLiteral("bench_shopwindows_%1").arg(goods));
    setCurrentTarget(target);
    Db::main().open(target);
    QElapsedTimer t;
    t.start();
    seed(Db::main(), goods);
    std::fprintf(stderr, "seeded %s with %d goods in %.1f s\n", qPrintable(bench::engineKey(engine)), goodsCount(goods),
                 t.nsecsElapsed() / 1e9);
    made[{int(engine), goods}] = target;
}

QSqlQuery bareQuery(const QString& sql, const QVariantList& params) {
    return bench::queryOrDie(Db::main().handle(), sql, params, true);
}

QVariantList period(const QDate& from, const QDate& to) {
    return {Db::isoText(QDateTime(from, QTime(0, 0))), Db::isoText(QDateTime(to, QTime(0, 0)))};
}

// ---------------------------------------------------------------------------------------------
// The bare sides

// A bare side's list: its rows and the texts of its totals, shown under it.
using bench::BareList;

BareList bareSalesList(const QDate& from, const QDate& to) {
    QSqlQuery q = bareQuery(QStringLiteral("SELECT \"Faktur\", \"Tanggal\", \"TunaiKredit\", \"nHari\", \"JatuhTempo\", \"GrandTotal\", "
                                           "\"ReturRp\", \"Operator\", \"SalesKode\", \"SalesNama\", \"SalesTelpon\", \"PelangganKode\", "
                                           "\"PelangganNama\", \"PelangganAlamat\", \"PelangganTelpon\", \"Keterangan\" FROM "
                                           "\"PenjualanGlobal\" WHERE \"Tanggal\" >= ? AND \"Tanggal\" <= ? ORDER BY \"Faktur\""),
                            period(from, to));
    QVector<QStringList> rows;
    double sum = 0;
    while (q.next()) {
        const QString grand = q.value(5).toString();
        sum += leadingNumber(grand);
        rows.append({q.value(0).toString(), shortDate(dayOf(q.value(1))), q.value(2).toString(), q.value(3).toString(),
                     shortDate(dayOf(q.value(4))), grand,
                     q.value(6).isNull() ? QString() : plainNumber(leadingNumber(q.value(6).toString())), q.value(7).toString(),
                     QStringLiteral("  =>"), q.value(8).toString(), q.value(9).toString(), q.value(10).toString(),
                     q.value(11).toString(), q.value(12).toString(), q.value(13).toString(), q.value(14).toString()});
    }
    return {rows, {groupDigits(sum, u',')}};
}

// The tally, in either of two plain ways: under BEGIN IMMEDIATE (SQLite) or the scratch table's row
// of the lock table, taken as the program takes it (MariaDB), the scratch table emptied, then filled
// with every goods row and its period's count and units, then read back, most units first.
enum class TallyFill {
    Select,   // one INSERT ... SELECT that the server fills from the period's sums
    Inserts,  // the sums read by the client and written back by bound multi-row inserts
};

// One INSERT ... SELECT. On SQLite it is the program's own fill: each code's rows counted first, then
// joined to the goods. On MariaDB, where the program counts in the client as fillTallyByInserts()
// does, it is the server's way of the same sums, the goods joined first.
void fillTallyBySelect(bool my, const QDate& from, const QDate& to, bool quantity) {
    const QString units = my ? QStringLiteral("SUM(CAST(r.\"Rating2\" AS DOUBLE))") : QStringLiteral("SUM(CAST(r.\"Rating2\" AS REAL))");
    const QString stock = !quantity ? QStringLiteral("NULL")
                          : my      ? QStringLiteral("CAST(b.\"Jumlah\" AS DOUBLE)")
                                    : QStringLiteral("CAST(b.\"Jumlah\" AS REAL)");
    const QString insert = QStringLiteral("INSERT INTO \"RatingBarang_Temp\" (\"Kode\", \"Nama\", \"Kategori\", \"SuplierKode\", "
                                          "\"SuplierNama\", \"Rating1\", \"Rating2\", \"StokAkhir\") ");
    if (my)
        bareQuery(insert + QStringLiteral("SELECT b.\"Kode\", MIN(b.\"Nama\"), MIN(b.\"Kategori\"), MIN(b.\"SuplierKode\"), "
                                          "MIN(b.\"SuplierNama\"), COUNT(r.\"Kode\"), COALESCE(") +
                      units + QStringLiteral(", 0), MIN(") + stock +
                      QStringLiteral(") FROM \"MASTERBARANG\" b LEFT JOIN \"RatingBarang\" r ON r.\"Kode\" = b.\"Kode\" AND "
                                     "r.\"Tanggal\" >= ? AND r.\"Tanggal\" <= ? GROUP BY b.\"Kode\""),
                  period(from, to));
    else
        bareQuery(insert + QStringLiteral("SELECT b.\"Kode\", b.\"Nama\", b.\"Kategori\", b.\"SuplierKode\", b.\"SuplierNama\", "
                                          "COALESCE(t.n, 0), COALESCE(t.u, 0), ") +
                      stock + QStringLiteral(" FROM \"MASTERBARANG\" b LEFT JOIN (SELECT r.\"Kode\" AS k, COUNT(*) AS n, ") + units +
                      QStringLiteral(" AS u FROM \"RatingBarang\" r WHERE r.\"Tanggal\" >= ? AND r.\"Tanggal\" <= ? GROUP BY "
                                     "r.\"Kode\") t ON t.k = b.\"Kode\""),
                  period(from, to));
}

void fillTallyByInserts(bool my, const QDate& from, const QDate& to, bool quantity) {
    QHash<QString, std::pair<qint64, double>> counts;
    if (my) {
        // The counter rows as they come, each under its goods row's code, counted by the client.
        QSqlQuery q = bareQuery(QStringLiteral("SELECT b.\"Kode\", CAST(r.\"Rating2\" AS DOUBLE) FROM \"RatingBarang\" r STRAIGHT_JOIN "
                                               "\"MASTERBARANG\" b ON b.\"Kode\" = r.\"Kode\" WHERE r.\"Tanggal\" >= ? AND "
                                               "r.\"Tanggal\" <= ?"),
                                period(from, to));
        while (q.next()) {
            auto& c = counts[q.value(0).toString()];
            ++c.first;
            c.second += q.value(1).toDouble();
        }
    } else {
        QSqlQuery q = bareQuery(QStringLiteral("SELECT b.\"Kode\", t.n, t.u FROM (SELECT r.\"Kode\" AS k, COUNT(*) AS n, SUM(CAST(r.\"Rating2\" "
                                               "AS REAL)) AS u FROM \"RatingBarang\" r WHERE r.\"Tanggal\" >= ? AND r.\"Tanggal\" <= ? GROUP BY "
                                               "r.\"Kode\") t JOIN \"MASTERBARANG\" b ON b.\"Kode\" = t.k"),
                                period(from, to));
        while (q.next())
            counts.insert(q.value(0).toString(), {q.value(1).toLongLong(), q.value(2).toDouble()});
    }
    constexpr int kBatch = 500;
    auto insertOf = [](int rows) {
        QString sql = QStringLiteral("INSERT INTO \"RatingBarang_Temp\" (\"Kode\", \"Nama\", \"Kategori\", \"SuplierKode\", "
                                     "\"SuplierNama\", \"Rating1\", \"Rating2\", \"StokAkhir\") VALUES ");
        for (int i = 0; i < rows; ++i)
            sql += i ? QLatin1String(", (?, ?, ?, ?, ?, ?, ?, ?)") : QLatin1String("(?, ?, ?, ?, ?, ?, ?, ?)");
        return sql;
    };
    QSqlQuery full(Db::main().handle());
    if (!full.prepare(insertOf(kBatch)))
        qFatal("prepare: %s", qPrintable(full.lastError().text()));
    QVariantList values;
    values.reserve(kBatch * 8);
    auto flush = [&] {
        const int rows = int(values.size() / 8);
        if (rows == 0)
            return;
        if (rows == kBatch) {
            for (int i = 0; i < values.size(); ++i)
                full.bindValue(i, values[i]);
            if (!full.exec())
                qFatal("insert: %s", qPrintable(full.lastError().text()));
        } else {
            bareQuery(insertOf(rows), values);
        }
        values.clear();
    };
    QSqlQuery q = bareQuery(QStringLiteral("SELECT \"Kode\", \"Nama\", \"Kategori\", \"SuplierKode\", \"SuplierNama\", \"Jumlah\" "
                                           "FROM \"MASTERBARANG\""),
                            {});
    while (q.next()) {
        const auto c = counts.value(q.value(0).toString());
        values << q.value(0) << q.value(1) << q.value(2) << q.value(3) << q.value(4) << QString::number(c.first)
               << QString::number(c.second) << (quantity ? QVariant(QString::number(q.value(5).toDouble())) : QVariant());
        if (values.size() == kBatch * 8)
            flush();
    }
    flush();
}

BareList bareTally(const QDate& from, const QDate& to, bool quantity, TallyFill fill) {
    Db& db = Db::main();
    const bool my = db.isMySql();
    QSqlQuery tx(db.handle());
    if (!tx.exec(my ? QStringLiteral("START TRANSACTION") : QStringLiteral("BEGIN IMMEDIATE")))
        qFatal("begin");
    if (my)
        bareQuery(QStringLiteral("INSERT INTO \"PostingLock\" (\"Name\") VALUES (?) ON DUPLICATE KEY UPDATE \"Name\" = \"Name\""),
                  {QStringLiteral("RatingBarang_Temp")});
    bareQuery(QStringLiteral("DELETE FROM \"RatingBarang_Temp\""), {});
    if (fill == TallyFill::Select)
        fillTallyBySelect(my, from, to, quantity);
    else
        fillTallyByInserts(my, from, to, quantity);
    struct Listed {
        QStringList cells;
        double units;
    };
    QVector<Listed> listed;
    {
        QSqlQuery q = bareQuery(QStringLiteral("SELECT \"Kode\", \"Nama\", \"Kategori\", \"SuplierKode\", \"SuplierNama\", \"Rating1\", "
                                               "\"Rating2\", \"StokAkhir\" FROM \"RatingBarang_Temp\""),
                                {});
        while (q.next()) {
            const double units = leadingNumber(q.value(6).toString());
            QStringList cells{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
            if (quantity) {
                auto whole = [](const QVariant& v) { return wholeNumberText(v.toString()); };
                cells << q.value(3).toString() << q.value(4).toString() << whole(q.value(5)) << whole(q.value(6)) << whole(q.value(7));
            } else {
                cells << plainNumber(leadingNumber(q.value(5).toString())) << plainNumber(units);
            }
            listed.append({cells, units});
        }
    }
    if (!tx.exec(QStringLiteral("COMMIT")))
        qFatal("commit");
    std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        return a.units != b.units ? a.units > b.units : a.cells[0] < b.cells[0];
    });
    BareList out;
    out.rows.reserve(listed.size());
    for (Listed& l : listed)
        out.rows.append(std::move(l.cells));
    return out;
}

BareList bareProfitAndLoss(const QDate& from, const QDate& to) {
    double penjualan = 0, hpp = 0, biaya = 0, pemasukan = 0;
    QSqlQuery q = bareQuery(QStringLiteral("SELECT \"GrandTotal\", \"HPP\" FROM \"PenjualanGlobal\" WHERE \"Tanggal\" >= ? AND \"Tanggal\" <= ?"),
                            period(from, to));
    while (q.next()) {
        penjualan += leadingNumber(q.value(0).toString());
        hpp += leadingNumber(q.value(1).toString());
    }
    q = bareQuery(QStringLiteral("SELECT \"Pengeluaran\" FROM \"Biaya\" WHERE \"Tanggal\" >= ? AND \"Tanggal\" <= ?"), period(from, to));
    while (q.next())
        biaya += leadingNumber(q.value(0).toString());
    q = bareQuery(QStringLiteral("SELECT \"Pemasukan\" FROM \"Kas\" WHERE \"Kategori\" <> ? AND \"PemasukanPengeluaran\" = ? AND "
                                 "\"Tanggal\" >= ? AND \"Tanggal\" <= ?"),
                  QVariantList{QStringLiteral("Penjualan"), QStringLiteral("Pemasukan")} + period(from, to));
    while (q.next())
        pemasukan += leadingNumber(q.value(0).toString());
    auto whole = [](double v) { return plainNumber(roundHalfEven(v)); };
    // The statement's thirteen rows: seven amounts, three rules and three empty rows between them.
    auto amount = [&](const char* label, double v) {
        return QStringList{QString::fromLatin1(label), QStringLiteral("Rp"), QString(), QString(), whole(v), QString()};
    };
    auto rule = [](const char* sign) {
        return QStringList{QString(), QString(), QString(), QString(), QStringLiteral("----------- (%1)").arg(QLatin1String(sign)),
                           QString()};
    };
    const QStringList empty(6, QString());
    const double kotor = penjualan - hpp, usaha = kotor - biaya;
    return {{empty, amount("  Pendapatan dari penjualan", penjualan), amount("  Harga pokok penjualan", hpp), rule("-"),
             amount("  Laba kotor", kotor), empty, amount("  Pengeluaran Biaya", biaya), rule("-"), amount("  Laba Usaha", usaha),
             empty, amount("  Pemasukan (Pendapatan selain penjualan)", pemasukan), rule("+"),
             amount("  Laba Bersih (*Mengabaikan unsur pajak)", usaha + pemasukan)},
            {}};
}

// The goods list's cells made the plain way: the texts as stored, the figures as whole numbers.
BareList bareGoodsList(const QDate&, const QDate&) {
    QSqlQuery q = bareQuery(QStringLiteral("SELECT \"Kode\", \"Nama\", \"Deskripsi\", \"Kategori\", \"Jumlah\", \"Satuan\", "
                                           "\"HargaBeli\", \"HargaJual\" FROM \"MASTERBARANG\" WHERE \"Nama\" <> '' ORDER BY \"Kode\""),
                            {});
    QVector<QStringList> rows;
    while (q.next()) {
        auto whole = [&q](int i) { return q.value(i).isNull() ? QString() : QString::number(qRound64(q.value(i).toDouble())); };
        rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), whole(4),
                     q.value(5).toString(), whole(6), whole(7)});
    }
    return {rows, {}};
}

BareList bareSalesReportOf(const QDate& from, const QDate& to) { return bench::bareSalesReport(from, to); }
BareList bareGoodsReportOf(const QDate&, const QDate&) { return bench::bareGoodsReport(); }

// ---------------------------------------------------------------------------------------------
// The cases

struct WindowCase {
    const char* path;
    const char* form;
    const char* refresh;  // the button that fills the list; nullptr: the window fills as it opens
    int days;             // the period, ending today; 0: the window has none
    BareList (*bare)(const QDate&, const QDate&);
    bool asks = false;    // the button asks before it runs
    // A second plain way for the bare side, timed beside the first; the faster of the two is the floor.
    BareList (*otherBare)(const QDate&, const QDate&) = nullptr;
    int goods = kGoods;   // the goods in the catalogue
};

void registerWindows() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerSaleListForms();
    registerReportForms();
    registerItemSalesReportForms();
    registerStockProfitReportForms();
    registerGoodsForms();
    registerGoodsReportForms();
}

// Stops the bench unless the window showed nothing but the question the case answers "yes".
void checkMessages(const WindowCase& c, const Msg::Script& messages) {
    for (const Msg::Shown& m : messages.shown())
        if (!(c.asks && m.kind == Msg::Kind::Question))
            qFatal("%s: the window said \"%s\"", c.path, qPrintable(m.text));
    if (c.asks && (messages.shown().size() != 1 || messages.unusedAnswers() != 0))
        qFatal("%s: the window did not ask its question", c.path);
}

// Stops the bench unless the window's list holds the bare side's rows, cell by cell and in their
// order, each under its running number.
void checkCells(const WindowCase& c, QWidget* form, const QVector<QStringList>& rows, const char* side) {
    auto* list = form->findChild<ListView*>(QStringLiteral("LV1"));
    if (!list)
        qFatal("%s: no list", c.path);
    bench::checkCells(c.path, *list, rows, side);
}

// The labels that show a window's totals, in the order its bare side gives them, each with the
// caption its text begins with.
QVector<QPair<QString, QString>> totalLabels(const WindowCase& c) {
    const QLatin1String form(c.form);
    if (form == QLatin1String("CcJualTabel"))
        return {{QStringLiteral("TxtTotalGrandTotal"), QString()}};
    if (form == QLatin1String("EeLaporanJual")) {
        QVector<QPair<QString, QString>> labels;
        for (const char* name : {"TxtTotalGrandTotal", "TxtTotalLaba", "TxtReturRp", "TxtReturLaba", "TxtTotalPembulatan",
                                 "TxtTotalDiskonRp", "TxtGrandtotalSetelahRetur", "TxtLabaSetelahRetur"})
            labels.append({QString::fromLatin1(name), QString()});
        return labels;
    }
    if (form == QLatin1String("EeLaporanBarang"))
        return {{QStringLiteral("TxtTotalNilaiBeli"), QStringLiteral("Total Nilai Beli : ")},
                {QStringLiteral("TxtTotalNilaiJual"), QStringLiteral("Total Nilai Jual : ")}};
    return {};
}

// Every total the window shows against the bare side's, outside the timing.
void checkTotals(const WindowCase& c, QWidget* form, const QStringList& totals, const char* side) {
    QStringList shown, bare;
    const auto labels = totalLabels(c);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const auto* label = form->findChild<QLabel*>(labels[i].first);
        if (!label)
            qFatal("%s: no label %s", c.path, qPrintable(labels[i].first));
        shown << label->text();
        bare << (i < totals.size() ? labels[i].second + totals[i] : QString());
    }
    for (qsizetype i = labels.size(); i < totals.size(); ++i)
        bare << totals[i];
    bench::checkTotals(c.path, shown, bare, side);
}

// The bare side's list in its view, timed under `side`; the rows it replaces go after the sample.
// Gives the number of rows, and the totals in `totals`.
qsizetype showBare(bench::BareView& bare, const WindowCase& c, BareList (*make)(const QDate&, const QDate&), const QDate& from,
                   const QDate& to, Engine engine, const char* side, QStringList& totals) {
    QElapsedTimer b;
    b.start();
    BareList list = make(from, to);
    const qsizetype rows = list.rows.size();
    const QVector<QStringList> previous = bare.model.setRows(std::move(list.rows));
    bare.totals.setText(list.totals.join(QStringLiteral("   ")));
    QCoreApplication::processEvents();
    bench::sample(key(c.path, engine, side), b.nsecsElapsed() / 1e9);
    totals = std::move(list.totals);
    return rows;
}

void runWindow(benchmark::State& state, const WindowCase& c) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine, c.goods);
    registerWindows();
    auto& forms = FormRegistry::instance();
    const QDate to = today(), from = today().addDays(-(c.days - 1));
    bench::BareView bare;
    Msg::Script messages;
    qsizetype shown = 0;
    for (auto _ : state) {
        forms.unload(QString::fromLatin1(c.form));
        QCoreApplication::processEvents();
        messages.clear();
        QElapsedTimer t;
        QWidget* form = nullptr;
        auto open = [&] {
            form = forms.focus(QString::fromLatin1(c.form));
            if (!form)
                qFatal("no window %s", c.form);
            form->resize(1280, 800);
        };
        if (!c.refresh) {
            t.start();
            open();
            QCoreApplication::processEvents();
        } else {
            open();
            if (c.days) {
                form->findChild<QDateEdit*>(QStringLiteral("TxtTanggal1"))->setDate(from);
                form->findChild<QDateEdit*>(QStringLiteral("TxtTanggal2"))->setDate(to);
            }
            QCoreApplication::processEvents();
            auto* button = form->findChild<QPushButton*>(QString::fromLatin1(c.refresh));
            if (!button)
                qFatal("no button %s", c.refresh);
            messages.clear();
            if (c.asks)
                messages.answerQuestion(true);
            t.start();
            button->click();
            QCoreApplication::processEvents();
        }
        const double seconds = t.nsecsElapsed() / 1e9;

        if (auto* list = form->findChild<ListView*>(QStringLiteral("LV1")))
            bare.showLike(*list);
        checkMessages(c, messages);
        QStringList totals;
        shown = showBare(bare, c, c.bare, from, to, engine, "bare", totals);
        checkCells(c, form, bare.model.rows(), "bare");
        checkTotals(c, form, totals, "bare");
        if (c.otherBare) {
            showBare(bare, c, c.otherBare, from, to, engine, "bare-other", totals);
            checkCells(c, form, bare.model.rows(), "other bare");
            checkTotals(c, form, totals, "other bare");
        }
        bench::record(state, key(c.path, engine, "tirtakas"), seconds);
    }
    forms.unload(QString::fromLatin1(c.form));
    state.counters["rows"] = double(shown);
}

BareList rankingInserts(const QDate& f, const QDate& t) { return bareTally(f, t, false, TallyFill::Inserts); }
BareList rankingSelect(const QDate& f, const QDate& t) { return bareTally(f, t, false, TallyFill::Select); }
BareList quantityInserts(const QDate& f, const QDate& t) { return bareTally(f, t, true, TallyFill::Inserts); }
BareList quantitySelect(const QDate& f, const QDate& t) { return bareTally(f, t, true, TallyFill::Select); }

const WindowCase kCases[] = {
    {"sales-list-3y", "CcJualTabel", "CmdRefresh", kDays, &bareSalesList},
    {"sales-list-18m", "CcJualTabel", "CmdRefresh", 548, &bareSalesList},
    {"sales-list-9m", "CcJualTabel", "CmdRefresh", 274, &bareSalesList},
    {"sales-list-today", "CcJualTabel", "CmdRefresh", 1, &bareSalesList},
    {"sales-report-3y", "EeLaporanJual", "CmdRefresh", kDays, &bareSalesReportOf},
    {"sales-report-18m", "EeLaporanJual", "CmdRefresh", 548, &bareSalesReportOf},
    {"sales-report-9m", "EeLaporanJual", "CmdRefresh", 274, &bareSalesReportOf},
    {"goods-ranking-3y", "EeLaporanRatingBarang", "CmdProses", kDays, &rankingInserts, true, &rankingSelect},
    {"goods-ranking-18m", "EeLaporanRatingBarang", "CmdProses", 548, &rankingInserts, true, &rankingSelect},
    {"goods-ranking-9m", "EeLaporanRatingBarang", "CmdProses", 274, &rankingInserts, true, &rankingSelect},
    {"quantity-sold-3y", "EeLaporanJualJumlahTerjual", "CmdProses", kDays, &quantityInserts, true, &quantitySelect},
    {"goods-ranking-200k", "EeLaporanRatingBarang", "CmdProses", kDays, &rankingInserts, true, &rankingSelect, 200000},
    {"quantity-sold-200k", "EeLaporanJualJumlahTerjual", "CmdProses", kDays, &quantityInserts, true, &quantitySelect, 200000},
    {"profit-loss-3y", "EeLaporanLabaRugi", "CmdRefresh", kDays, &bareProfitAndLoss},
    {"goods-list-50k", "AaBarang", "CmdRefresh", 0, &bareGoodsList},
    {"goods-report-all", "EeLaporanBarang", nullptr, 0, &bareGoodsReportOf},
};

void Window(benchmark::State& state) { runWindow(state, kCases[state.range(1)]); }

}  // namespace

BENCHMARK(Window)
    ->ArgsProduct({{int(Engine::Sqlite), int(Engine::MySql)}, benchmark::CreateDenseRange(0, std::size(kCases) - 1, 1)})
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    using bench::Figure;
    std::vector<Figure> figures;
    for (Engine e : {Engine::Sqlite, Engine::MySql}) {
        for (const WindowCase& c : kCases) {
            figures.push_back({Figure::Ratio, c.path, e, c.path, c.path, c.otherBare ? "bare-other" : nullptr});
            figures.push_back({Figure::Time, c.path, e, c.path});
        }
    }
    return bench::run(argc, argv, figures);
}
