// The shop's windows over three years of data ending today: 50,000 goods and 100,000 sales of five
// lines, with their goods-rating, stock-movement and cash-book rows and the expenses, seeded with
// bulk statements in the forms the postings write (a date as its midnight, a time column with the
// moment, both as "yyyy-MM-dd HH:mm:ss" text on SQLite).
//
// Each case opens the window as the ribbon opens it (a fresh form), sets the period, then times the
// press of its refresh button until the list is filled and painted. Beside it, sample by sample,
// the bare side runs the same SQL with plain QSqlQuery, makes the same cells into text and paints
// them in a plain table view. The sales list, the sales report and the goods ranking are also timed
// over 9 and 18 months, to show how the cost grows.
//
// TK_BENCH_SCALE (a fraction, default 1) shrinks the data for a trial run.
#include "bareview.h"
#include "benchdb.h"
#include "core/numbers.h"
#include "db/connection.h"
#include "db/listquery.h"
#include "masters/forms/goodsforms.h"
#include "masters/goods.h"
#include "reports/forms/goodsreportforms.h"
#include "reports/forms/itemsalesforms.h"
#include "reports/forms/reportforms.h"
#include "reports/forms/stockprofitforms.h"
#include "sales/forms/salelistforms.h"
#include "sales/salelist.h"
#include "ui/formregistry.h"
#include "ui/messages.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

using namespace tk;

namespace {

using bench::key;
using bench::skipWithoutServer;

double scale() { return bench::dataScale(); }
int goodsCount() { return std::max(100, int(50000 * scale())); }
int salesCount() { return std::max(100, int(100000 * scale())); }
constexpr int kDays = 1095;  // three years, the last one today

QDate today() { return QDate::currentDate(); }

void sqlOrDie(Db& db, const QString& sql, const QVariantList& params = {}) { bench::queryOrDie(db.handle(), sql, params); }

// The shop's data, in bulk statements over a table of numbers.
void seed(Db& db) {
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
    const int goods = goodsCount(), sales = salesCount();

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

void prepare(Engine engine) {
    static std::map<int, DbTarget> made;
    if (const auto it = made.find(int(engine)); it != made.end()) {
        setCurrentTarget(it->second);  // the windows open on the connection globals
        Db::main().open(it->second);
        return;
    }
    const DbTarget target = bench::freshDatabase(engine, QStringLiteral("bench_shopwindows"));
    setCurrentTarget(target);
    Db::main().open(target);
    QElapsedTimer t;
    t.start();
    seed(Db::main());
    std::fprintf(stderr, "seeded %s in %.1f s\n", qPrintable(bench::engineKey(engine)), t.nsecsElapsed() / 1e9);
    made[int(engine)] = target;
}

QSqlQuery bareQuery(const QString& sql, const QVariantList& params) {
    return bench::queryOrDie(Db::main().handle(), sql, params, true);
}

QVariantList period(const QDate& from, const QDate& to) {
    return {Db::isoText(QDateTime(from, QTime(0, 0))), Db::isoText(QDateTime(to, QTime(0, 0)))};
}

// A stored day as the lists show it, read as plainly as the driver allows.
QDate dayOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QString)
        return QDate::fromString(v.toString().left(10), Qt::ISODate);
    return v.toDate();
}

// ---------------------------------------------------------------------------------------------
// The bare sides

QVector<QStringList> bareSalesList(const QDate& from, const QDate& to) {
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
    rows.append({groupDigits(sum, u',')});
    return rows;
}

QString wholeText(const QVariant& v) {
    const QString text = v.isNull() ? QString() : v.toString();
    return text.isEmpty() ? QString() : wholeNumberText(text);
}

QVector<QStringList> bareSalesReport(const QDate& from, const QDate& to) {
    QSqlQuery q = bareQuery(QStringLiteral("SELECT \"Faktur\", \"Tanggal\", \"TunaiKredit\", \"JatuhTempo\", \"GrandTotal\", \"Laba\", "
                                           "\"ReturRp\", \"ReturLaba\", \"Pembulatan\", \"DiskonRp\", \"Operator\", \"SalesKode\", "
                                           "\"SalesNama\", \"SalesTelpon\", \"PelangganKode\", \"PelangganNama\", \"PelangganAlamat\", "
                                           "\"PelangganTelpon\", \"Keterangan\" FROM \"PenjualanGlobal\" WHERE \"Tanggal\" >= ? AND "
                                           "\"Tanggal\" <= ? ORDER BY \"Faktur\""),
                            period(from, to));
    QVector<QStringList> rows;
    double sums[6] = {};
    const QString two = QStringLiteral("  ");
    const QString dayForm = QStringLiteral("dd-MM-yyyy");
    while (q.next()) {
        QStringList v{q.value(0).toString(), dayOf(q.value(1)).toString(dayForm), q.value(2).toString(),
                      dayOf(q.value(3)).toString(dayForm)};
        for (int c = 0; c < 6; ++c) {
            const QString cell = wholeText(q.value(4 + c));
            sums[c] += leadingNumber(cell);
            v << cell;
        }
        v << q.value(10).toString() << QStringLiteral("  =>")
          << q.value(11).toString() + two + q.value(12).toString() + two + q.value(13).toString()
          << q.value(14).toString() + two + q.value(15).toString() + two + q.value(16).toString() + two + q.value(17).toString()
          << q.value(18).toString();
        rows.append(v);
    }
    QStringList totals;
    for (double s : sums)
        totals << groupDigits(s, u',');
    rows.append(totals);
    return rows;
}

// The tally: under the server's lock (MariaDB) or BEGIN IMMEDIATE (SQLite), the scratch table
// emptied, the counts summed by the server, the goods read, the scratch rows written in one
// statement and read back, most units first.
QVector<QStringList> bareTally(const QDate& from, const QDate& to, bool quantity) {
    Db& db = Db::main();
    const bool my = db.isMySql();
    QSqlQuery tx(db.handle());
    if (!tx.exec(my ? QStringLiteral("START TRANSACTION") : QStringLiteral("BEGIN IMMEDIATE")))
        qFatal("begin");
    if (my)
        bareQuery(QStringLiteral("SELECT GET_LOCK(?, 10)"), {QStringLiteral("RatingBarang_Temp")});
    bareQuery(QStringLiteral("DELETE FROM \"RatingBarang_Temp\""), {});
    QHash<QString, std::pair<qint64, double>> counts;
    {
        QSqlQuery q = bareQuery(
            my ? QStringLiteral("SELECT b.\"Kode\", COUNT(*), SUM(CAST(r.\"Rating2\" AS DOUBLE)) FROM \"MASTERBARANG\" b JOIN "
                                "\"RatingBarang\" r ON r.\"Kode\" = b.\"Kode\" WHERE r.\"Tanggal\" >= ? AND r.\"Tanggal\" <= ? "
                                "GROUP BY b.\"Kode\"")
               : QStringLiteral("SELECT b.\"Kode\", t.n, t.u FROM (SELECT r.\"Kode\" AS k, COUNT(*) AS n, SUM(CAST(r.\"Rating2\" "
                                "AS REAL)) AS u FROM \"RatingBarang\" r WHERE r.\"Tanggal\" >= ? AND r.\"Tanggal\" <= ? GROUP BY "
                                "r.\"Kode\") t JOIN \"MASTERBARANG\" b ON b.\"Kode\" = t.k"),
            period(from, to));
        while (q.next())
            counts.insert(q.value(0).toString(), {q.value(1).toLongLong(), q.value(2).toDouble()});
    }
    // The scratch rows as one JSON text: strings escaped, the stock null on the ranking.
    QString json = QStringLiteral("[");
    auto add = [&json](const QString& t) {
        json += u'"';
        for (const QChar c : t) {
            if (c == u'"' || c == u'\\')
                json += u'\\';
            if (c.unicode() < 0x20)
                json += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                json += c;
        }
        json += u'"';
    };
    {
        QSqlQuery q = bareQuery(QStringLiteral("SELECT \"Kode\", \"Nama\", \"Kategori\", \"SuplierKode\", \"SuplierNama\", \"Jumlah\" "
                                               "FROM \"MASTERBARANG\""),
                                {});
        while (q.next()) {
            const auto c = counts.value(q.value(0).toString());
            json += json.size() > 1 ? QLatin1String(",[") : QLatin1String("[");
            for (int i = 0; i < 5; ++i) {
                add(q.value(i).toString());
                json += u',';
            }
            add(QString::number(c.first));
            json += u',';
            add(plainNumber(c.second));
            json += u',';
            if (quantity)
                add(plainNumber(leadingNumber(q.value(5).toString())));
            else
                json += QLatin1String("null");
            json += u']';
        }
    }
    json += u']';
    const QString insert = QStringLiteral("INSERT INTO \"RatingBarang_Temp\" (\"Kode\", \"Nama\", \"Kategori\", \"SuplierKode\", "
                                          "\"SuplierNama\", \"Rating1\", \"Rating2\", \"StokAkhir\") ");
    if (my) {
        bareQuery(insert + QStringLiteral("SELECT j.c0, j.c1, j.c2, j.c3, j.c4, j.c5, j.c6, j.c7 FROM JSON_TABLE(?, '$[*]' COLUMNS ("
                                          "c0 VARCHAR(250) CHARSET utf8mb4 PATH '$[0]', c1 VARCHAR(250) CHARSET utf8mb4 PATH '$[1]', "
                                          "c2 VARCHAR(250) CHARSET utf8mb4 PATH '$[2]', c3 VARCHAR(250) CHARSET utf8mb4 PATH '$[3]', "
                                          "c4 VARCHAR(250) CHARSET utf8mb4 PATH '$[4]', c5 VARCHAR(250) CHARSET utf8mb4 PATH '$[5]', "
                                          "c6 VARCHAR(250) CHARSET utf8mb4 PATH '$[6]', c7 VARCHAR(250) CHARSET utf8mb4 PATH '$[7]')) AS j"),
                  {json});
    } else {
        bareQuery(insert + QStringLiteral("SELECT json_extract(value, '$[0]'), json_extract(value, '$[1]'), json_extract(value, '$[2]'), "
                                          "json_extract(value, '$[3]'), json_extract(value, '$[4]'), json_extract(value, '$[5]'), "
                                          "json_extract(value, '$[6]'), json_extract(value, '$[7]') FROM json_each(?)"),
                  {json});
    }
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
    QVector<QStringList> rows;
    rows.reserve(listed.size());
    for (Listed& l : listed)
        rows.append(std::move(l.cells));
    return rows;
}

QVector<QStringList> bareProfitAndLoss(const QDate& from, const QDate& to) {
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
    QVector<QStringList> rows;
    for (double v : {penjualan, hpp, penjualan - hpp, biaya, penjualan - hpp - biaya, pemasukan, penjualan - hpp - biaya + pemasukan})
        rows.append({QStringLiteral("  label"), QStringLiteral("Rp"), QString(), QString(), whole(v), QString()});
    return rows;
}

QVector<QStringList> bareGoodsList(const QDate&, const QDate&) {
    QSqlQuery q = bareQuery(QStringLiteral("SELECT \"Kode\", \"Nama\", \"Deskripsi\", \"Kategori\", \"Satuan\", \"HargaBeli\", "
                                           "\"HargaJual\", \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Nama\" <> '' ORDER BY \"Kode\""),
                            {});
    const QSqlRecord rec = q.record();
    const int c[] = {rec.indexOf(QStringLiteral("Kode")),      rec.indexOf(QStringLiteral("Nama")),
                     rec.indexOf(QStringLiteral("Deskripsi")), rec.indexOf(QStringLiteral("Kategori")),
                     rec.indexOf(QStringLiteral("Jumlah")),    rec.indexOf(QStringLiteral("Satuan")),
                     rec.indexOf(QStringLiteral("HargaBeli")), rec.indexOf(QStringLiteral("HargaJual"))};
    QVector<QStringList> rows;
    while (q.next()) {
        auto whole = [&q](int i) { return q.value(i).isNull() ? QString() : wholeNumberText(q.value(i).toString()); };
        rows.append({q.value(c[0]).toString().trimmed(), q.value(c[1]).toString().trimmed(), q.value(c[2]).toString().trimmed(),
                     q.value(c[3]).toString().trimmed(), whole(c[4]), q.value(c[5]).toString().trimmed(), whole(c[6]), whole(c[7])});
    }
    return rows;
}

double packedNumber(const QString& text) {
    QString packed = text;
    packed.remove(u' ').remove(u'\t').remove(u'\n');
    return leadingNumber(packed);
}

QVector<QStringList> bareGoodsReport(const QDate&, const QDate&) {
    QSqlQuery q = bareQuery(QStringLiteral("SELECT \"Kode\", \"Nama\", \"Kategori\", \"Jumlah\", \"Satuan\", \"HargaBeli\", \"HargaJual\" "
                                           "FROM \"MASTERBARANG\""),
                            {});
    QVector<QStringList> rows;
    double beli = 0, jual = 0;
    while (q.next()) {
        auto value = [&q](int c) -> std::optional<double> {
            const QVariant v = q.value(c);
            if (v.isNull())
                return std::nullopt;
            return packedNumber(v.toString());
        };
        auto cell = [](const std::optional<double>& v) { return v ? plainNumber(*v) : QString(); };
        const auto jumlah = value(3), hb = value(5), hj = value(6);
        const QString tb = jumlah && hb ? plainNumber(*jumlah * *hb) : QString();
        const QString tj = jumlah && hj ? plainNumber(*jumlah * *hj) : QString();
        beli += packedNumber(tb);
        jual += packedNumber(tj);
        rows.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(), cell(jumlah),
                     q.value(4).toString().trimmed(), cell(hb), cell(hj), tb, tj});
    }
    rows.append({QLocale().toString(roundHalfEven(beli), 'f', 0), QLocale().toString(roundHalfEven(jual), 'f', 0)});
    return rows;
}

// ---------------------------------------------------------------------------------------------
// The cases

struct WindowCase {
    const char* path;
    const char* form;
    const char* refresh;  // the button that fills the list
    int days;             // the period, ending today; 0: the window has none
    QVector<QStringList> (*bare)(const QDate&, const QDate&);
    bool asks = false;    // the button asks before it runs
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

void runWindow(benchmark::State& state, const WindowCase& c) {
    const Engine engine = static_cast<Engine>(state.range(0));
    if (skipWithoutServer(state, engine))
        return;
    prepare(engine);
    registerWindows();
    auto& forms = FormRegistry::instance();
    const QDate to = today(), from = today().addDays(-(c.days - 1));
    bench::BareView bare;
    Msg::Script messages;
    qsizetype shown = 0;
    for (auto _ : state) {
        forms.unload(QString::fromLatin1(c.form));
        QWidget* form = forms.focus(QString::fromLatin1(c.form));
        if (!form)
            qFatal("no window %s", c.form);
        form->resize(1280, 800);
        if (c.days) {
            form->findChild<QDateEdit*>(QStringLiteral("TxtTanggal1"))->setDate(from);
            form->findChild<QDateEdit*>(QStringLiteral("TxtTanggal2"))->setDate(to);
        }
        QCoreApplication::processEvents();
        auto* button = form->findChild<QPushButton*>(QString::fromLatin1(c.refresh));
        if (!button)
            qFatal("no button %s", c.refresh);
        if (c.asks)
            messages.answerQuestion(true);
        QElapsedTimer t;
        t.start();
        button->click();
        QCoreApplication::processEvents();
        bench::record(state, key(c.path, engine, "tirtakas"), t.nsecsElapsed() / 1e9);

        QElapsedTimer b;
        b.start();
        QVector<QStringList> rows = c.bare(from, to);
        shown = rows.size();
        bare.model.setRows(std::move(rows));
        QCoreApplication::processEvents();
        bench::sample(key(c.path, engine, "bare"), b.nsecsElapsed() / 1e9);
    }
    forms.unload(QString::fromLatin1(c.form));
    state.counters["rows"] = double(shown);
}

const WindowCase kCases[] = {
    {"sales-list-3y", "CcJualTabel", "CmdRefresh", kDays, &bareSalesList},
    {"sales-list-18m", "CcJualTabel", "CmdRefresh", 548, &bareSalesList},
    {"sales-list-9m", "CcJualTabel", "CmdRefresh", 274, &bareSalesList},
    {"sales-list-today", "CcJualTabel", "CmdRefresh", 1, &bareSalesList},
    {"sales-report-3y", "EeLaporanJual", "CmdRefresh", kDays, &bareSalesReport},
    {"sales-report-18m", "EeLaporanJual", "CmdRefresh", 548, &bareSalesReport},
    {"sales-report-9m", "EeLaporanJual", "CmdRefresh", 274, &bareSalesReport},
    {"goods-ranking-3y", "EeLaporanRatingBarang", "CmdProses", kDays, [](const QDate& f, const QDate& t) { return bareTally(f, t, false); }, true},
    {"goods-ranking-18m", "EeLaporanRatingBarang", "CmdProses", 548, [](const QDate& f, const QDate& t) { return bareTally(f, t, false); }, true},
    {"goods-ranking-9m", "EeLaporanRatingBarang", "CmdProses", 274, [](const QDate& f, const QDate& t) { return bareTally(f, t, false); }, true},
    {"quantity-sold-3y", "EeLaporanJualJumlahTerjual", "CmdProses", kDays, [](const QDate& f, const QDate& t) { return bareTally(f, t, true); }, true},
    {"profit-loss-3y", "EeLaporanLabaRugi", "CmdRefresh", kDays, &bareProfitAndLoss},
    {"goods-list-50k", "AaBarang", "CmdRefresh", 0, &bareGoodsList},
    {"goods-report-all", "EeLaporanBarang", "CmdRefresh", 0, &bareGoodsReport},
};

void Window(benchmark::State& state) { runWindow(state, kCases[state.range(1)]); }

}  // namespace

BENCHMARK(Window)
    ->ArgsProduct({{int(Engine::Sqlite), int(Engine::MySql)}, benchmark::CreateDenseRange(0, std::size(kCases) - 1, 1)})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    using bench::Figure;
    std::vector<Figure> figures;
    for (Engine e : {Engine::Sqlite, Engine::MySql}) {
        for (const WindowCase& c : kCases) {
            figures.push_back({Figure::Ratio, c.path, e, c.path, c.path});
            figures.push_back({Figure::Time, c.path, e, c.path});
        }
    }
    return bench::run(argc, argv, figures);
}
