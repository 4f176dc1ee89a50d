#include "stock/stockledger.h"

#include "core/numbers.h"
#include "db/posting.h"

namespace tk::stock {

namespace {

const RecordMap<Movement> kMovementRecord(QStringLiteral("KeluarMasuk"), {
    textField(QStringLiteral("Faktur"), &Movement::faktur),
    dateTimeField(QStringLiteral("Tanggal"), &Movement::tanggal),
    dateTimeField(QStringLiteral("Waktu"), &Movement::waktu),
    textField(QStringLiteral("Kode"), &Movement::kode),
    textField(QStringLiteral("Nama"), &Movement::nama),
    numberField(QStringLiteral("Masuk"), &Movement::masuk),
    numberField(QStringLiteral("Keluar"), &Movement::keluar),
    numberField(QStringLiteral("StokLama"), &Movement::stokLama),
    numberField(QStringLiteral("StokBaru"), &Movement::stokBaru),
    textField(QStringLiteral("Operator"), &Movement::operatorName),
    textField(QStringLiteral("Status"), &Movement::status),
    memoField(QStringLiteral("Keterangan"), &Movement::keterangan),
});

RecordMap<GoodsRating> makeRatingRecord(const QString& table) {
    return RecordMap<GoodsRating>(table, {
        textField(QStringLiteral("Kode"), &GoodsRating::kode),
        textField(QStringLiteral("Nama"), &GoodsRating::nama),
        dateTimeField(QStringLiteral("Tanggal"), &GoodsRating::tanggal),
        numberField(QStringLiteral("Rating1"), &GoodsRating::rating1),
        textField(QStringLiteral("Rating2"), &GoodsRating::rating2),
    });
}
const RecordMap<GoodsRating> kSalesRatingRecord = makeRatingRecord(QStringLiteral("RatingBarang"));
const RecordMap<GoodsRating> kPurchaseRatingRecord = makeRatingRecord(QStringLiteral("RatingBeliBarang"));

const RecordMap<PointsMovement> kPointsRecord(QStringLiteral("PoinTransaksi"), {
    textField(QStringLiteral("Faktur"), &PointsMovement::faktur),
    dateTimeField(QStringLiteral("Tanggal"), &PointsMovement::tanggal),
    dateTimeField(QStringLiteral("Waktu"), &PointsMovement::waktu),
    textField(QStringLiteral("PelangganKode"), &PointsMovement::pelangganKode),
    textField(QStringLiteral("PelangganNama"), &PointsMovement::pelangganNama),
    numberField(QStringLiteral("SaldoPoinAwal"), &PointsMovement::saldoPoinAwal),
    numberField(QStringLiteral("PoinKonversi"), &PointsMovement::poinKonversi),
    numberField(QStringLiteral("SaldoPoinAkhir"), &PointsMovement::saldoPoinAkhir),
    memoField(QStringLiteral("Keterangan"), &PointsMovement::keterangan),
    textField(QStringLiteral("Operator"), &PointsMovement::operatorName),
});

template <class R>
void append(Db& db, const RecordMap<R>& map, const R& record) {
    const ColumnValues values = map.values(record);
    db.exec(insertSql(map.table(), values), bindValues(values));
}

// The stored number of a row's column, read and locked inside the transaction; none when no row has the key.
std::optional<double> lockedNumber(Db& db, const QString& table, const QString& column, const QString& kode) {
    const auto row = db.first(QStringLiteral("SELECT ") + quoteIdentifier(column) + QStringLiteral(" FROM ") + quotedTable(table) +
                                  QStringLiteral(" WHERE \"Kode\" = ? LIMIT 1") + forUpdate(db),
                              {kode});
    if (!row)
        return std::nullopt;
    return row->number(column);
}

void storeNumber(Db& db, const QString& table, const QString& column, const QString& kode, double value) {
    db.exec(QStringLiteral("UPDATE ") + quotedTable(table) + QStringLiteral(" SET ") + quoteIdentifier(column) +
                QStringLiteral(" = ? WHERE \"Kode\" = ?"),
            {plainNumber(value), kode});
}

}  // namespace

const RecordMap<Movement>& movementRecord() { return kMovementRecord; }
const RecordMap<GoodsRating>& goodsRatingRecord() { return kSalesRatingRecord; }
const RecordMap<PointsMovement>& pointsMovementRecord() { return kPointsRecord; }

StockResult changeStock(Db& db, const StockChange& change) {
    requireTransaction(db, QStringLiteral("stok barang"));
    const QString goods = QStringLiteral("MASTERBARANG"), jumlah = QStringLiteral("Jumlah");
    StockResult r;
    const std::optional<double> stored = lockedNumber(db, goods, jumlah, change.kode);
    r.goodsFound = stored.has_value();
    r.oldStock = stored.value_or(0);
    r.newStock = change.operation == StockOperation::Add ? r.oldStock + change.quantity : change.quantity;
    if (change.wholeNumber)
        r.newStock = roundHalfEven(r.newStock);
    if (r.goodsFound)
        storeNumber(db, goods, jumlah, change.kode, r.newStock);
    if (change.movement) {
        Movement m = *change.movement;
        m.kode = change.kode;
        m.stokLama = r.oldStock;
        m.stokBaru = r.newStock;
        append(db, kMovementRecord, m);
    }
    return r;
}

void addGoodsRating(Db& db, const GoodsRating& rating, RatingTable table) {
    requireTransaction(db, QStringLiteral("rating barang"));
    append(db, table == RatingTable::Sales ? kSalesRatingRecord : kPurchaseRatingRecord, rating);
}

PointsResult changePoints(Db& db, const PointsChange& change) {
    requireTransaction(db, QStringLiteral("saldo poin"));
    const QString customers = QStringLiteral("MASTERPELANGGAN"), saldo = QStringLiteral("SaldoPoin");
    const QString kode = change.pelangganKode.trimmed();
    PointsResult r;
    const std::optional<double> stored = lockedNumber(db, customers, saldo, kode);
    r.customerFound = stored.has_value();
    r.before = stored.value_or(0);
    r.after = r.before + change.points;
    if (r.customerFound)
        storeNumber(db, customers, saldo, kode, r.after);
    if (change.movement) {
        PointsMovement m = *change.movement;
        m.saldoPoinAwal = r.before;
        m.poinKonversi = change.points;
        m.saldoPoinAkhir = r.after;
        append(db, kPointsRecord, m);
    }
    return r;
}

}  // namespace tk::stock
