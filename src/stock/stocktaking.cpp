/*
 * Posts stock counts and reads them back for the lists, the search and the printed report.
 * postStockCount() works inside one posting: it resolves the typed code, checks the input, sets
 * the stock through changeStock(), then writes a movement row and a `StokOpname` row, both based
 * on the stock that changeStock() read. The period list and the search share listOf(), which also
 * sums the total. Printing takes its data from a snapshot and does not touch the database.
 */
#include "stock/stocktaking.h"

#include "core/days.h"
#include "core/formats.h"
#include "core/numbers.h"
#include "db/keyedrecords.h"
#include "db/listquery.h"
#include "db/records.h"
#include "print/pagedrows.h"
#include "print/tabularreport.h"
#include "stock/stockledger.h"

#include <cmath>

namespace tk::stock {

namespace {

const QString kTable = QStringLiteral("StokOpname");

struct CountRecord {
    QString id, kode, nama, satuan;
    double hargaBeli = 0, stokKomputer = 0, stokNyata = 0, selisih = 0, totalSelisih = 0;
    QString alasan;
    QDateTime tanggal;
    QString operatorName;
};

// Reads kTable while it is being initialised, so kTable must stay defined above it: globals of one
// source file are initialised from top to bottom.
const RecordMap<CountRecord> kCountRecord(kTable, {
    textField(QStringLiteral("Id"), &CountRecord::id),
    textField(QStringLiteral("Kode"), &CountRecord::kode),
    textField(QStringLiteral("Nama"), &CountRecord::nama),
    textField(QStringLiteral("Satuan"), &CountRecord::satuan),
    numberField(QStringLiteral("HargaBeli"), &CountRecord::hargaBeli),
    numberField(QStringLiteral("StokKomputer"), &CountRecord::stokKomputer),
    numberField(QStringLiteral("StokNyata"), &CountRecord::stokNyata),
    numberField(QStringLiteral("Selisih"), &CountRecord::selisih),
    numberField(QStringLiteral("TotalSelisih"), &CountRecord::totalSelisih),
    textField(QStringLiteral("Alasan"), &CountRecord::alasan),
    dateTimeField(QStringLiteral("Tanggal"), &CountRecord::tanggal),
    textField(QStringLiteral("Operator"), &CountRecord::operatorName),
    postingKeyField<CountRecord>(),
});

// listOf() picks its values by their index in this list, so a column inserted in the middle shifts
// the ones behind it and needs the indexes there changed too.
const QStringList kListColumns = {
    QStringLiteral("Id"),        QStringLiteral("Kode"),         QStringLiteral("Nama"),
    QStringLiteral("Satuan"),    QStringLiteral("HargaBeli"),    QStringLiteral("StokKomputer"),
    QStringLiteral("StokNyata"), QStringLiteral("Selisih"),      QStringLiteral("TotalSelisih"),
    QStringLiteral("Alasan"),    QStringLiteral("Tanggal"),      QStringLiteral("Operator")};

StockCountList listOf(const Rows& rows) {
    StockCountList list;
    list.rows.reserve(rows.size());
    ColumnPositions at(kListColumns);
    for (const Row& r : rows) {
        const QVector<int>& c = at.of(r);
        StockCountRow s{r.text(c[0]), r.text(c[1]), r.text(c[2]), r.text(c[3]), r.text(c[4]),  r.text(c[5]),
                        r.text(c[6]), r.text(c[7]), r.text(c[8]), r.text(c[9]), r.dateTime(c[10]), r.text(c[11])};
        // Sums the stored text's leading number: rows of -6000 and 2000 give -4000. This has to
        // come before the move below, which may leave the row's texts empty.
        list.total += leadingNumber(s.totalSelisih);
        list.rows.append(std::move(s));
    }
    return list;
}

// Stores the count under its `Id`: the moment and the code, with "-n" behind it when the second
// already holds one. The insert itself finds an Id taken: a locking read of a missing Id would lock
// the gap around it on MySQL, and two counts of different goods would then wait on each other.
void insertWithFreeId(Db& db, CountRecord& r, const QString& base) {
    // If the base is taken the next tries are base-2, base-3 and so on, without an upper limit.
    // Only a duplicate key leads to another try; other errors go up to the posting. On return
    // `r.id` holds the Id that was stored, which the caller reports.
    for (int n = 1;; ++n) {
        r.id = n == 1 ? base : base + u'-' + QString::number(n);
        try {
            db.exec(kCountRecord.insertSql(), kCountRecord.params(r));
            return;
        } catch (const DbError& e) {
            if (!e.duplicateKey())
                throw;
        }
    }
}

}  // namespace

// The code is tested first, so with both texts empty the message asks for the barcode.
std::optional<Refusal> checkStockCount(const QString& kode, const QString& nama) {
    if (kode.isEmpty())
        return Refusal{QStringLiteral("    Isikan barcode / kode barang   ")};
    if (nama.isEmpty())
        return Refusal{QStringLiteral("    data belum terplih    ")};
    return std::nullopt;
}

// Checks the two derived figures beside the two typed ones, because all four are stored in the
// count row. A difference of -3 at a price of 2000 is checked as -3 and as -6000. An empty text
// from figureProblem() means nothing to refuse.
std::optional<Refusal> checkCountFigures(const StockCount& count, double difference) {
    const QString problem = figureProblem({{QStringLiteral("Stok Nyata"), count.stokNyata},
                                           {QStringLiteral("Harga Beli"), count.hargaBeli},
                                           {QStringLiteral("Selisih"), difference},
                                           {QStringLiteral("Total Selisih"), difference * count.hargaBeli}});
    if (problem.isEmpty())
        return std::nullopt;
    return Refusal{problem};
}

QString countRightRefusedText() {
    return QStringLiteral("Operator yang sedang login tidak berwenang menjalankan perintah ini     ");
}

QString stockSetMessage(const StockCount& count) {
    return QStringLiteral("Data stok (jumlah) barang di set menjadi = ") + plainNumber(count.stokNyata) + u' ' + count.satuan;
}

QString countSavedMessage() { return QStringLiteral("Data StokOpname berhasil disimpan  "); }
QString countFailedMessage() { return QStringLiteral("Tidak bisa menyimpan data stok opname   "); }

// The result is either a refusal or the posted figures. `posted` is filled in before runPosting()
// has finished, so a caller must look at `refusal` first.
CountOutcome postStockCount(Db& db, const StockCount& count, const std::function<bool(Db&)>& mayCount) {
    CountOutcome outcome;
    QString kode;
    outcome.refusal = runPosting(db, countFailedMessage(), kTable, [&]() -> PostingOutcome {
        // The goods of the typed code, by their code as stored (blanks included).
        kode = storedCodeFor(db, QStringLiteral("MASTERBARANG"), count.kode);
        if (auto refused = checkStockCount(count.kode, count.nama))
            return refused;
        // The right is asked with the posting's own database handle, before anything is written.
        // An empty function means that no right is asked for.
        if (mayCount && !mayCount(db))
            return Refusal{countRightRefusedText()};
        // A first pass without a real difference, so that unusable typed figures are refused
        // before the stock is touched.
        if (auto refused = checkCountFigures(count))
            return refused;
        // The difference is taken from the stock read and locked here, not from the figure the window
        // showed: a sale posted meanwhile is part of what the count replaces.
        const StockResult stock = changeStock(db, {kode, StockOperation::Set, count.stokNyata, true, std::nullopt});
        // With 10 in stock and 7 counted the difference is -3; with 7 in stock and 10 counted it
        // is 3.
        const double difference = count.stokNyata - stock.oldStock;
        // The difference is known only now, after the stock has been set. Refusing here therefore
        // relies on runPosting() undoing the work of a refused posting.
        if (auto refused = checkCountFigures(count, difference))
            return refused;
        // Built here and not passed to changeStock(), since its direction depends on the old stock
        // which that call returns. The code and both stock figures must therefore be filled in by
        // hand.
        Movement m;
        m.faktur = count.moment.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral("SO");
        m.tanggal = midnight(count.moment.date());
        m.waktu = count.moment;
        m.kode = kode;
        m.nama = count.nama.trimmed();
        // The quantity is logged as a positive number: a difference of -3 becomes "Keluar" with 3.
        // With no difference the status stays empty and both quantities 0, but the row is still
        // written.
        if (difference > 0) {
            m.status = QStringLiteral("Masuk");
            m.masuk = difference;
        } else if (difference < 0) {
            m.status = QStringLiteral("Keluar");
            m.keluar = -difference;
        }
        m.stokLama = stock.oldStock;
        m.stokBaru = stock.newStock;
        m.operatorName = count.operatorName;
        m.keterangan = QStringLiteral("StokOpname");
        db.exec(movementRecord().insertSql(), movementRecord().params(m));
        // The goods row stays locked to the end, so counts of one item take their Ids one after the other.
        CountRecord r;
        r.kode = kode;
        r.nama = count.nama.trimmed();
        r.satuan = count.satuan.trimmed();
        r.hargaBeli = count.hargaBeli;
        r.stokKomputer = stock.oldStock;
        r.stokNyata = count.stokNyata;
        r.selisih = difference;
        r.totalSelisih = difference * count.hargaBeli;
        r.alasan = count.alasan.trimmed();
        // The date of the count, which stockCountList() filters by. The movement row takes its day
        // from `moment` instead, so the two may differ.
        r.tanggal = midnight(count.tanggal);
        r.operatorName = count.operatorName;
        // Uses the typed code, not the stored one. The day comes first in the Id, so sorting by Id
        // does not sort by time.
        insertWithFreeId(db, r, (count.moment.toString(QStringLiteral("ddMMyyyyHHmmss")) + count.kode.trimmed()).trimmed());
        outcome.posted = {r.id, stock.oldStock, stock.newStock};
        return std::nullopt;
    });
    return outcome;
}

QStringList StockCountRow::cells(int number) const {
    return {QString::number(number), id, kode, nama, satuan, hargaBeli, stokKomputer, stokNyata,
            selisih, totalSelisih, alasan, shortDateTime(tanggal), operatorName};
}

// Only the sum is rounded, not the rows: three rows of 0.5 make 1.5 and show as 2, where rounding
// each first would give 3.
QString StockCountList::totalText() const {
    const double whole = std::round(total);  // a half away from zero
    return groupedTotal(whole);
}

// A filter that stands for all adds no condition. The reason is trimmed here just as
// postStockCount() trims it on saving, so that the two compare equal.
StockCountList stockCountList(Db& db, const QDate& from, const QDate& to, const QString& alasan, const QString& operatorName) {
    ListQuery q;
    q.days(QStringLiteral("Tanggal"), from, to);
    if (!isAllFilter(alasan))
        q.where(QStringLiteral("\"Alasan\" = ?"), {alasan.trimmed()});
    if (!isAllFilter(operatorName))
        q.where(QStringLiteral("\"Operator\" = ?"), {operatorName.trimmed()});
    return listOf(db.query(selectColumns(kListColumns, kTable) + q.whereClause(), q.params()));
}

// Searches the counts of all days, without the list's period and filters. One parameter is passed
// for the three columns, so the condition must hold exactly one placeholder.
StockCountList searchStockCounts(Db& db, const QString& keyword) {
    return listOf(db.query(selectColumns(kListColumns, kTable) + QStringLiteral(" WHERE ") +
                               searchCondition({QStringLiteral("Alasan"), QStringLiteral("Kode"), QStringLiteral("Nama")}),
                           {likePattern(keyword)}));
}

namespace {

// goodsOf() and countGoodsCells() read these by index: 4 is the stock and 5 the price. Keep the
// order in step with both.
const QStringList kGoodsColumns = {QStringLiteral("Kode"),   QStringLiteral("Nama"),   QStringLiteral("Kategori"),
                                   QStringLiteral("Satuan"), QStringLiteral("Jumlah"), QStringLiteral("HargaBeli")};

CountGoods goodsOf(const Row& r) { return {r.text(0), r.text(1), r.text(2), r.text(3), r.text(4), r.text(5)}; }

}  // namespace

// Without a keyword there is no condition and every goods row is returned.
Rows countGoods(Db& db, const QString& keyword) {
    QString sql = selectColumns(kGoodsColumns, QStringLiteral("MASTERBARANG"));
    QVariantList params;
    if (!keyword.isEmpty()) {
        sql += QStringLiteral(" WHERE ") +
               searchCondition({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori")});
        params << likePattern(keyword);
    }
    return db.query(sql, params);
}

QStringList countGoodsCells(const Row& r) {
    return {r.text(0).trimmed(), r.text(1).trimmed(), r.text(2).trimmed(),
            groupedTotal(std::round(r.number(5))), plainNumber(roundHalfEven(r.number(4)))};
}

// Gives the texts as stored, neither trimmed nor rounded, unlike the cells of the goods list.
std::optional<CountGoods> countGoodsByCode(Db& db, const QString& kode) {
    const auto r = findByCode(db, selectColumns(kGoodsColumns, QStringLiteral("MASTERBARANG")) + QStringLiteral(" WHERE \"Kode\" = ?"),
                              kode);
    if (!r)
        return std::nullopt;
    return goodsOf(*r);
}

// ---------------------------------------------------------------------------------------------

bool printStockCounts(ColumnPrinter& p, const StockCountSnapshot& s) {
    // The document is still ended, and the result is true whatever endDoc() gives; a report with
    // rows returns the result of endDoc().
    if (s.rows.isEmpty()) {  // nothing to print
        p.endDoc();
        return true;
    }
    const QString rule(145, u'_');
    const struct {
        int column;
        const char* head;
    } heads[] = {{2, "No."},        {9, "Kode"},        {30, "Nama"},       {70, "Satuan"},       {85, "HargaBeli"},
                 {100, "StokKptr"}, {115, "StokNyata"}, {130, "Selisih"},   {145, "TotalSelisih"}, {160, "Alasan"}};
    p.setFont(QStringLiteral("Arial"), 7);
    p.setBold(false);
    p.setColour(Qt::black);
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed);
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.heading = [&] {
        if (!header.isEmpty()) {
            p.print(2, header[0]);
            p.print(2, header[1]);
            p.print(2, header[2] + u' ');
        } else {
            p.printHere(QStringLiteral(" "));
        }
        p.endLine();
        p.printHere(QStringLiteral(" "));
        p.endLine();
        p.print(2, QStringLiteral("LAPORAN STOK OPNAME/KOREKSI STOK"));
        p.print(2, rule);
        for (const auto& h : heads)
            p.print(h.column, QString::fromLatin1(h.head));
        p.print(2, rule);
    };
    pages.row = [&](int i) {
        const QStringList& cells = s.rows[i];
        p.printNumber(2, double(i + 1));
        // A snapshot row starts at `Kode`, without the number and Id that StockCountRow::cells()
        // puts in front. Cell 0 thus goes under heads[1] and cell 8 under heads[9], "Alasan".
        // value() gives an empty text for a cell the row lacks.
        for (int c = 0; c < 9; ++c)
            p.print(heads[c + 1].column, cells.value(c));
        p.printHere(QStringLiteral(" "));
        p.endLine();
    };
    pages.closing = [&](int) {
        p.print(2, rule);
        p.print(2, QStringLiteral("MULAI TANGGAL"));
        p.print(25, s.tgl1);
        p.print(2, QStringLiteral("S/D TANGGAL"));
        p.print(25, s.tgl2);
        p.print(2, QStringLiteral("Total Selisih"));
        // Printed as the snapshot holds it, not summed from the printed rows; whoever fills the
        // snapshot must keep the two in step.
        p.print(25, s.total);
        p.print(2, QStringLiteral("Alasan"));
        p.print(25, s.alasan);
        p.print(2, QStringLiteral("Operator"));
        p.print(25, s.operatorFilter);
        p.print(2, rule);
        // A clock in the snapshot fixes the printed time; without one the current time is used.
        p.print(2, printedByLine(s.clock ? s.clock() : QDateTime::currentDateTime(), s.operatorName));
    };
    printPagedRows(p, pages);
    return p.endDoc();
}

}  // namespace tk::stock
