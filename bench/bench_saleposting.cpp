// 5,000 sales of five lines each posted through the sale posting (postSale), beside the same
// statements in bare SQL, each prepared once, one transaction per sale: the day's invoice counter
// drawn (MariaDB: under its named lock), per line the goods' stock read (locked) and written with
// its movement row, a credit customer's rating read and written, the header and the five lines,
// the cash-book row or the receivable with the customer's balance, the five goods-rating rows; the
// header and the cash-book row carry the sale's posting key.
// Every fifth sale is on credit to one customer; the sales fall on two days (2,500 a day).
#include "benchdb.h"
#include "core/docnumbers.h"
#include "core/numbers.h"
#include "db/catalogue.h"
#include "sales/saleposting.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

using namespace tk;
using namespace tk::sales;

namespace {

// Keep this a multiple of five: checkAndReset expects kSales / 5 credit sales, while saleOf makes
// one for each i divisible by five. With 5,000 both give 1,000.
constexpr int kSales = 5000;
// The goods of a sale stay distinct as long as kLines is no larger than kGoods, since saleOf takes
// consecutive numbers modulo kGoods.
constexpr int kLines = 5;
constexpr int kGoods = 50;
// High enough that no stock runs out in a run: goods 0, for example, sell 999 pieces before
// checkAndReset puts the figure back.
constexpr double kStartStock = 1000000;
const QString kCashier = QStringLiteral("KASIR");
const QDateTime kFirstMoment(QDate(2024, 6, 3), QTime(9, 30, 0));
const SaleParty kCustomer{QStringLiteral("PLG0001"), QStringLiteral("Toko Melati"), QStringLiteral("Jl. Kenanga 4"),
                          QStringLiteral("0812")};

using bench::key;
using bench::skipWithoutServer;

// Everything is derived from n, so seed and saleOf agree on codes and prices without sharing a
// list. For n = 7 this gives BRG0007, bought at 1000 + 259 = 1259 and sold at 1450 + 350 = 1800.
LineGoods goods(int n) {
    return {QStringLiteral("BRG%1").arg(n, 4, 10, QLatin1Char('0')), QStringLiteral("Barang Nomor %1").arg(n),
            QStringLiteral("PCS"), QString(), 1000.0 + 37 * n, 1450.0 + 50 * n};
}

// One sale a second from 09:30:00, with a new day after 2,500 sales: sale 2499 falls on 3 June at
// 10:11:39, sale 2500 on 4 June at 09:30:00 again. The moment comes from i and not from the clock,
// so both sides post with the same times.
QDateTime momentOf(int i) { return kFirstMoment.addDays(i / 2500).addSecs(i % 2500); }

// Sale number i: five different goods, quantities 1 to 3, a discount on some lines.
Sale saleOf(int i) {
    Sale s;
    s.header.tanggal = momentOf(i).date();
    // Sale 0 takes goods 0 to 4 in quantities 1, 2, 3, 1, 2, and sale 1 takes goods 5 to 9 in
    // quantities 2, 3, 1, 2, 3. After ten sales the goods start over, so each of them is sold by
    // every tenth sale. The third line is the one with the discount.
    for (int j = 0; j < kLines; ++j)
        s.lines << makeLine(goods((i * kLines + j) % kGoods), 1 + (i + j) % 3, j == 2 ? 5 : 0);
    SaleCalculator calc;
    calc.setRoundingUnit(100);
    calc.setLines(s.lines);
    s.header.totals = calc.totals();
    // Only credit sales name a customer. A cash sale keeps the empty customer code and the
    // header's default terms, so the bare side skips the customer's rating for it, and its row is
    // expected in Kas instead of Piutang.
    if (i % 5 == 0) {
        s.header.tunaiKredit = QStringLiteral("1 Minggu");
        s.header.nHari = QStringLiteral("7");
        s.header.pelanggan = kCustomer;
    } else {
        // Cash sales are paid exactly, with the total after rounding to the unit of 100.
        s.header.tunai = s.header.totals.grandTotal;
    }
    return s;
}

// The sales, made once: both sides post the same documents and time only the posting.
const QVector<Sale>& sales() {
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid. SalePosting makes that first call before its timed loop, which keeps the building out
    // of the figures.
    static const QVector<Sale> all = [] {
        QVector<Sale> v;
        v.reserve(kSales);
        for (int i = 0; i < kSales; ++i)
            v << saleOf(i);
        return v;
    }();
    return all;
}

// The order matters: the array keyed in checkAndReset is matched to this list by position. Goods
// and customers are absent because a posting only updates their rows, so they are set back rather
// than emptied.
const QStringList kWrittenTables = {QStringLiteral("PenjualanGlobal"), QStringLiteral("PenjualanDetail"),
                                    QStringLiteral("KeluarMasuk"),     QStringLiteral("Kas"),
                                    QStringLiteral("Piutang"),         QStringLiteral("RatingBarang"),
                                    QStringLiteral("FakturPenjualan")};

void seed(Db& db) {
    // The schema is made before the transaction opens, because MariaDB commits implicitly at
    // statements that create tables.
    ensureSchema(db);
    Db::Transaction t(db);
    for (int n = 0; n < kGoods; ++n) {
        const LineGoods g = goods(n);
        db.exec("INSERT INTO \"MASTERBARANG\" (\"Kode\", \"Nama\", \"Satuan\", \"HargaBeli\", \"HargaJual\", \"Jumlah\") "
                "VALUES (?, ?, ?, ?, ?, ?)",
                {g.kode, g.nama, g.satuan, plainNumber(g.hargaBeli), plainNumber(g.hargaJual), plainNumber(kStartStock)});
    }
    // The one customer of the run. The balance and both ratings start at '0', the same values
    // checkAndReset restores, so each run starts from the same state.
    db.exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\", \"Alamat\", \"Telpon\", \"SaldoPiutang\", "
            "\"RatingTransaksi\", \"RatingAkumulasi\") VALUES (?, ?, ?, ?, '0', '0', '0')",
            {kCustomer.kode, kCustomer.nama, kCustomer.alamat, kCustomer.telpon});
    t.commit();
}

// Checks what a run wrote, then empties the written tables and sets stock and customer back.
void checkAndReset(Db& db, const char* side) {
    const auto count = [&db](const char* table) {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + quotedTable(QString::fromLatin1(table))).toInt();
    };
    // 1,000 credit sales leave 4,000 cash sales. The counts below follow: 5,000 headers, 25,000
    // rows each of lines, movements and goods ratings, 4,000 rows in Kas and 1,000 in Piutang. The
    // customer's rating can be read without a WHERE since seed stores a single customer.
    const int credit = kSales / 5;
    if (count("PenjualanGlobal") != kSales || count("PenjualanDetail") != kSales * kLines ||
        count("KeluarMasuk") != kSales * kLines || count("RatingBarang") != kSales * kLines ||
        count("Kas") != kSales - credit || count("Piutang") != credit ||
        db.scalar("SELECT \"RatingTransaksi\" FROM \"MASTERPELANGGAN\"").toInt() != credit)
        qFatal("%s side wrote other rows", side);
    // Each sale's rows that carry the key of the posting that wrote them carry one.
    const int keyed[] = {kSales, 0, 0, kSales - credit, 0, 0, 0};
    // Entry i of keyed belongs to table i of kWrittenTables: 5,000 keys among the headers, 4,000
    // in Kas and none elsewhere. A table added to one list needs its entry in the other.
    for (qsizetype i = 0; i < kWrittenTables.size(); ++i) {
        const TableDef* t = findTable(kWrittenTables[i]);
        // A table that is unknown to the schema or has no PostingKey column counts as zero keys,
        // and the query that would fail on it is not run.
        const bool hasKey = t && t->column(QStringLiteral("PostingKey"));
        // COUNT(DISTINCT) passes over NULLs and counts a repeated key once. Together with the row
        // counts above, it shows that each header and each Kas row has a key of its own within its
        // table.
        const int n = hasKey ? db.scalar(QStringLiteral("SELECT COUNT(DISTINCT \"PostingKey\") FROM ") + quotedTable(kWrittenTables[i]))
                                   .toInt()
                             : 0;
        if (n != keyed[i])
            qFatal("%s side keyed %d rows of %s", side, n, qPrintable(kWrittenTables[i]));
    }
    // The expected stock is worked out from the sales themselves. Goods 0 are on the first line of
    // every tenth sale, 500 times in quantities 1, 2, 3 in turn: 166 × 6 + 1 + 2 = 999, so 999001
    // must be left. Only this one item is compared, as text in the form plainNumber gives.
    double sold = 0;
    for (const Sale& s : sales())
        for (const SaleLine& l : s.lines)
            if (l.kode == goods(0).kode)
                sold += l.jumlah;
    if (db.scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ?", {goods(0).kode}).toString() !=
        plainNumber(kStartStock - sold))
        qFatal("%s side left another stock", side);
    Db::Transaction t(db);
    // Emptying FakturPenjualan along with the rest makes the next run draw its invoice numbers
    // from 1 again.
    for (const QString& table : kWrittenTables)
        db.exec(QStringLiteral("DELETE FROM ") + quotedTable(table));
    // There is no WHERE, as all goods were seeded with the same stock.
    db.exec("UPDATE \"MASTERBARANG\" SET \"Jumlah\" = ?", {plainNumber(kStartStock)});
    db.exec("UPDATE \"MASTERPELANGGAN\" SET \"SaldoPiutang\" = '0', \"RatingTransaksi\" = '0', \"RatingAkumulasi\" = '0'");
    t.commit();
}

// The counter is shared by all calls, so no two calls use the same name: the first two give
// bench_sales1 and bench_sales_bare2.
DbTarget database(Engine engine, const char* name) {
    static int made = 0;
    return bench::freshDatabase(engine, QString::fromLatin1(name) + QString::number(++made));
}

// Runs `program` and then the bare side on its own database `db`, run by run: every sale, timed, then
// checked and emptied.
void alternate(benchmark::State& state, Engine engine, const std::function<void()>& program, Db& db);

// Each run of the posting is followed by one of the bare side.
void SalePosting(benchmark::State& state) {
    const Engine engine = static_cast<Engine>(state.range(0));
    // Checked before any database is made, so a skipped engine leaves nothing behind.
    if (skipWithoutServer(state, engine))
        return;
    Db db(QStringLiteral("sales"));
    db.open(database(engine, "bench_sales"));
    seed(db);
    Db bareDb(QStringLiteral("sales-bare"));
    bareDb.open(database(engine, "bench_sales_bare"));
    seed(bareDb);
    // Fetching the sales here also builds them, outside any timed part.
    const QVector<Sale>& all = sales();
    // The program's half of a run, called by alternate at the start of each iteration. It captures
    // by reference, which holds because alternate returns before db goes out of scope. The time is
    // recorded before checkAndReset, so checking and emptying do not count.
    alternate(state, engine, [&] {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kSales; ++i)
            postSale(db, all[i], kCashier, momentOf(i));
        bench::record(state, key("sale-posting", engine, "tirtakas"), t.nsecsElapsed() / 1e9);
        checkAndReset(db, "posting");
    }, bareDb);
    // Counts the program's sales only; the bare side's are not items of this benchmark.
    state.SetItemsProcessed(state.iterations() * kSales);
}

// ---------------------------------------------------------------------------------------------
// The bare side

QSqlQuery prepared(Db& db, const QString& sql) {
    // Forward-only has to be set before the query is prepared. It spares the driver from keeping
    // rows that are read just once.
    QSqlQuery q(db.handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q;
}

// Values are bound by position, so params must follow the order of the placeholders, which for
// inserts is the order of the columns given to insertText. A failing statement ends the program,
// so no figure comes from a partly posted run.
void run(QSqlQuery& q, const QVariantList& params) {
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params[i]);
    if (!q.exec())
        qFatal("%s: %s", qPrintable(q.lastQuery()), qPrintable(q.lastError().text()));
}

// Runs a locked read and gives its first value as a number (0 without a row); found tells whether a row came.
double readNumber(QSqlQuery& q, const QVariantList& params, bool* found = nullptr) {
    run(q, params);
    // A missing row and a stored zero both give 0; found is what tells them apart. The invoice
    // counter needs this to choose between insert and update.
    const bool row = q.next();
    const double v = row ? leadingNumber(q.value(0).toString()) : 0;
    // Lets go of the result before the next statement runs on the connection, and leaves the
    // prepared query ready to be run again.
    q.finish();
    if (found)
        *found = row;
    return v;
}

// For table Kas with the columns Faktur and Tanggal this gives INSERT INTO "Kas" ("Faktur",
// "Tanggal") VALUES (?, ?). Names are put in as they are, so they must come from constants in the
// code.
QString insertText(const char* table, const QStringList& columns) {
    QStringList quoted, marks;
    for (const QString& c : columns) {
        quoted << u'"' + c + u'"';
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
        .arg(QString::fromLatin1(table), quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// These 14 columns stand in both the header and the line table. Their order must match the list
// parties in alternate, which is bound to them by position.
const QStringList kParties = {
    QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama"), QStringLiteral("PelangganAlamat"),
    QStringLiteral("PelangganTelpon"), QStringLiteral("PelangganDiskonPerUnit"), QStringLiteral("PelangganDiskonPerFaktur"),
    QStringLiteral("DokterKode"), QStringLiteral("DokterNama"), QStringLiteral("DokterAlamat"), QStringLiteral("DokterTelpon"),
    QStringLiteral("SalesKode"), QStringLiteral("SalesNama"), QStringLiteral("SalesAlamat"), QStringLiteral("SalesTelpon")};

// 6 columns, the 14 of kParties and 15 more make 35 placeholders. The values bound to the header
// query follow this order one for one, so a column added or moved here needs the same change
// there.
QStringList headerColumns() {
    return QStringList{QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Waktu"),
                       QStringLiteral("TunaiKredit"), QStringLiteral("nHari"), QStringLiteral("JatuhTempo")} +
           kParties +
           QStringList{QStringLiteral("Operator"), QStringLiteral("SubTotal"), QStringLiteral("Pembulatan"),
                       QStringLiteral("DiskonRp"), QStringLiteral("GrandTotal"), QStringLiteral("HPP"), QStringLiteral("Laba"),
                       QStringLiteral("Tunai"), QStringLiteral("DiskonPersen"), QStringLiteral("Kembali"),
                       QStringLiteral("PoinKonversiTotal"), QStringLiteral("PoinNominalTotal"), QStringLiteral("SaldoPoinAwal"),
                       QStringLiteral("SaldoPoinAkhir"), QStringLiteral("PostingKey")};
}

// 19 columns and then the 14 of kParties, 33 in all. The parties come last here but in the middle
// of the header, so the two value lists are put together differently.
QStringList lineColumns() {
    return QStringList{QStringLiteral("Faktur"),    QStringLiteral("Tanggal"),     QStringLiteral("Kode"),
                       QStringLiteral("Nama"),      QStringLiteral("Jumlah"),      QStringLiteral("Satuan"),
                       QStringLiteral("HargaBeli"), QStringLiteral("HargaJual"),   QStringLiteral("Diskon"),
                       QStringLiteral("HargaBersih"), QStringLiteral("Total"),     QStringLiteral("Laba"),
                       QStringLiteral("Level"),     QStringLiteral("LabaPerUnit"), QStringLiteral("Deskripsi"),
                       QStringLiteral("Operator"),  QStringLiteral("TunaiKredit"), QStringLiteral("PoinYaTidak"),
                       QStringLiteral("PoinNominal")} +
           kParties;
}

void alternate(benchmark::State& state, Engine engine, const std::function<void()>& program, Db& db) {
    const bool my = engine == Engine::MySql;
    // SQLite has no FOR UPDATE clause. There the transaction's own write lock covers the reads.
    const QString locked = my ? QStringLiteral(" FOR UPDATE") : QString();
    // The sale numbers' lock, as the program takes it on a server: its row of the lock table, locked
    // until the transaction ends.
    const QString lockName = QStringLiteral("FakturPenjualan");
    QSqlQuery control(db.handle());
    QSqlQuery takeLock(db.handle());
    // The upsert locks the row whether it has to be inserted or is already there, and changes
    // nothing in the second case. On SQLite the query stays unprepared, and the loop does not run
    // it.
    if (my)
        takeLock = prepared(db, "INSERT INTO \"PostingLock\" (\"Name\") VALUES (?) ON DUPLICATE KEY UPDATE \"Name\" = \"Name\"");
    // This and the queries after it are prepared once, before the loop, so the timed part holds
    // only binding and running.
    QSqlQuery counter = prepared(db, "SELECT \"Nilai\" FROM \"FakturPenjualan\" WHERE \"Tanggal\" = ? LIMIT 1" + locked);
    QSqlQuery counterUpdate = prepared(db, "UPDATE \"FakturPenjualan\" SET \"Nilai\" = ? WHERE \"Tanggal\" = ?");
    QSqlQuery counterInsert = prepared(db, "INSERT INTO \"FakturPenjualan\" (\"Tanggal\", \"Nilai\") VALUES (?, ?)");
    QSqlQuery stock = prepared(db, "SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ? LIMIT 1" + locked);
    QSqlQuery stockUpdate = prepared(db, "UPDATE \"MASTERBARANG\" SET \"Jumlah\" = ? WHERE \"Kode\" = ?");
    QSqlQuery movement = prepared(db, insertText("KeluarMasuk", {"Faktur", "Tanggal", "Waktu", "Kode", "Nama", "Masuk", "Keluar",
                                                                 "StokLama", "StokBaru", "Operator", "Status", "Keterangan"}));
    QSqlQuery ratingCount = prepared(db, "SELECT \"RatingTransaksi\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = ? LIMIT 1" + locked);
    QSqlQuery ratingCountUpdate = prepared(db, "UPDATE \"MASTERPELANGGAN\" SET \"RatingTransaksi\" = ? WHERE \"Kode\" = ?");
    QSqlQuery ratingSum = prepared(db, "SELECT \"RatingAkumulasi\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = ? LIMIT 1" + locked);
    QSqlQuery ratingSumUpdate = prepared(db, "UPDATE \"MASTERPELANGGAN\" SET \"RatingAkumulasi\" = ? WHERE \"Kode\" = ?");
    QSqlQuery header = prepared(db, insertText("PenjualanGlobal", headerColumns()));
    QSqlQuery line = prepared(db, insertText("PenjualanDetail", lineColumns()));
    QSqlQuery cash = prepared(db, insertText("Kas", {"Faktur", "Tanggal", "Waktu", "Kategori", "Pemasukan", "Pengeluaran",
                                                     "Keterangan", "Operator", "Status", "PemasukanPengeluaran", "PostingKey"}));
    QSqlQuery debt = prepared(db, insertText("Piutang", {"Faktur", "Tanggal", "Waktu", "Tempo", "JatuhTempo", "PelangganKode",
                                                         "PelangganNama", "PiutangAwal", "PiutangDibayar", "Piutang",
                                                         "Keterangan", "Operator", "Status"}));
    QSqlQuery balance = prepared(db, "SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = ? LIMIT 1" + locked);
    QSqlQuery balanceUpdate = prepared(db, "UPDATE \"MASTERPELANGGAN\" SET \"SaldoPiutang\" = ? WHERE \"Kode\" = ?");
    QSqlQuery rating = prepared(db, insertText("RatingBarang", {"Kode", "Nama", "Tanggal", "Rating1", "Rating2"}));
    // BEGIN IMMEDIATE takes SQLite's write lock at the start, so no other writer can come between
    // reading a counter or stock and writing it back.
    const QString begins = my ? QStringLiteral("START TRANSACTION") : QStringLiteral("BEGIN IMMEDIATE");
    const QVector<Sale>& all = sales();
    for (auto _ : state) {
        program();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kSales; ++i) {
            const Sale& sale = all[i];
            const SaleHeader& s = sale.header;
            const QDateTime now = momentOf(i);
            if (!control.exec(begins))
                qFatal("begin");
            // Taken before the counter is read: on the first sale of a day the counter has no row
            // yet that FOR UPDATE could lock.
            if (my)
                run(takeLock, {lockName});
            // The sale's own key, as every posting stores one in its header and its cash-book row.
            const QString postingKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
            const QString day = Db::isoText(now.date());
            bool counted = false;
            // The stored value is the last number used. Sale 0 finds no row, gets 0 + 1 = 1 and
            // inserts it; sale 1 reads 1 and updates it to 2. Sale 2500 is the first of the second
            // day, finds no row for that day and starts at 1 again.
            const int n = int(readNumber(counter, {day}, &counted)) + 1;
            if (counted)
                run(counterUpdate, {QString::number(n), day});
            else
                run(counterInsert, {day, QString::number(n)});
            const QString faktur = saleInvoiceNumber(now, n, kCashier);
            const QString tanggal = Db::isoText(QDateTime(s.tanggal, QTime(0, 0)));
            // The sale's date with the time of posting, whereas tanggal is the same date at
            // midnight. The movement rows store both.
            const QString moment = Db::isoText(QDateTime(s.tanggal, now.time()));
            for (const SaleLine& l : sale.lines) {
                // The stock is read and written line by line, so each movement row records the
                // stock just before and after it. Goods 0 go from 1000000 to 999999 in sale 0, and
                // sale 10 takes two more, leaving 999997.
                const double before = readNumber(stock, {l.kode});
                const double after = roundHalfEven(before - l.jumlah);
                run(stockUpdate, {plainNumber(after), l.kode});
                run(movement, {faktur, tanggal, moment, l.kode, l.nama, plainNumber(0), plainNumber(l.jumlah),
                               plainNumber(before), plainNumber(after), kCashier, QStringLiteral("Keluar"),
                               QStringLiteral("Penjualan")});
            }
            const QString kode = s.pelanggan.kode;
            const double grandTotal = s.totals.grandTotal;
            // Cash sales have no customer code here, so these four statements run for every fifth
            // sale only. Each read is finished while the parameters are being built, before the
            // update that uses it runs.
            if (!kode.isEmpty()) {
                run(ratingCountUpdate, {plainNumber(readNumber(ratingCount, {kode}) + 1), kode});
                run(ratingSumUpdate, {plainNumber(readNumber(ratingSum, {kode}) + grandTotal), kode});
            }
            const QString jatuhTempo = Db::isoText(QDateTime(dueDate(s.tanggal, s.nHari), QTime(0, 0)));
            // 14 values in the order of kParties, used for the header and again for each line.
            const QVariantList parties = {kode, s.pelanggan.nama, s.pelanggan.alamat, s.pelanggan.telpon,
                                          s.pelangganDiskonPerUnit, s.pelangganDiskonPerFaktur,
                                          s.dokter.kode, s.dokter.nama, s.dokter.alamat, s.dokter.telpon,
                                          s.sales.kode, s.sales.nama, s.sales.alamat, s.sales.telpon};
            // Bound in the order of headerColumns: 6 values, the 14 parties, then 15 from the
            // cashier to the posting key. The four zeros fill the point columns.
            run(header, QVariantList{faktur, tanggal, Db::isoText(now), s.tunaiKredit, s.nHari, jatuhTempo} + parties +
                            QVariantList{kCashier, plainNumber(s.totals.subTotal), plainNumber(s.totals.pembulatan),
                                         plainNumber(s.totals.diskonRp), plainNumber(grandTotal),
                                         plainNumber(s.totals.totalHargaBeli), plainNumber(s.totals.totalLaba),
                                         plainNumber(s.tunai), plainNumber(s.diskonPersen), plainNumber(s.totals.kembali),
                                         plainNumber(0), plainNumber(0), plainNumber(0), plainNumber(0), postingKey});
            for (const SaleLine& l : sale.lines)
                run(line, QVariantList{faktur, tanggal, l.kode, l.nama, plainNumber(l.jumlah), l.satuan,
                                       plainNumber(l.hargaBeli), plainNumber(l.hargaJual), plainNumber(l.diskon),
                                       plainNumber(l.hargaBersih), plainNumber(l.total), plainNumber(l.laba), l.level,
                                       plainNumber(l.labaPerUnit), l.deskripsi, kCashier, s.tunaiKredit, l.poinYaTidak,
                                       QVariant()} +
                              parties);
            // Exactly one branch runs per sale, which is why the rows of Kas and Piutang add up to
            // the number of sales. An empty QVariant is bound as NULL.
            if (isCash(s.tunaiKredit)) {
                run(cash, {faktur, tanggal, QVariant(), QStringLiteral("Penjualan"), plainNumber(grandTotal), plainNumber(0),
                           faktur, kCashier, QStringLiteral("Pemasukan"), QStringLiteral("Pemasukan"), postingKey});
            } else {
                // A new receivable starts with the whole total both as its first amount and as
                // what is still owed, and with NULL as the amount paid.
                run(debt, {faktur, tanggal, QVariant(), s.tunaiKredit, jatuhTempo, kode, s.pelanggan.nama,
                           plainNumber(grandTotal), QVariant(), plainNumber(grandTotal), faktur, kCashier,
                           QStringLiteral("Belum lunas")});
                // The balance builds up over all credit sales of a run, since they share one
                // customer; checkAndReset sets it back to '0'.
                run(balanceUpdate, {plainNumber(readNumber(balance, {kode}) + grandTotal), kode});
            }
            for (const SaleLine& l : sale.lines)
                run(rating, {l.kode, l.nama, tanggal, plainNumber(1), plainNumber(l.jumlah)});
            // On MariaDB the commit also releases the lock row and the rows read FOR UPDATE, so
            // they are held for the whole sale.
            if (!control.exec(QStringLiteral("COMMIT")))
                qFatal("commit: %s", qPrintable(control.lastError().text()));
        }
        // Taken before the check and the emptying, as on the program's side, so both figures cover
        // the same work.
        bench::sample(key("sale-posting", engine, "bare"), t.nsecsElapsed() / 1e9);
        checkAndReset(db, "bare");
    }
}

}  // namespace

// A single argument list with two values, so ArgsProduct registers one case per engine.
// SalePosting casts the value back to Engine.
const auto kEngines = {static_cast<int64_t>(Engine::Sqlite), static_cast<int64_t>(Engine::MySql)};
BENCHMARK(SalePosting)->ArgsProduct({kEngines})->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    using bench::Figure;
    std::vector<Figure> figures;
    for (Engine e : {Engine::Sqlite, Engine::MySql}) {
        // The names must be spelled as in the calls of key in SalePosting and alternate, since the
        // samples are stored under those keys.
        figures.push_back({Figure::Ratio, "sale-posting", e, "sale-posting", "sale-posting"});
        figures.push_back({Figure::Time, "sale-posting", e, "sale-posting"});
    }
    return bench::run(argc, argv, figures);
}
