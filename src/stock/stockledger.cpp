/*
 * Changes a goods' stock or a customer's points inside a running posting and logs the change as a
 * movement row. changeStoredNumber() hands the stored value to a lambda and gives back the values
 * before and after; these overwrite whatever the caller's movement holds, so the row agrees with
 * the balance. The record maps pair table columns with struct members and give append() its SQL
 * and parameters. Rating rows are plain inserts without a balance. The writers start with
 * requireTransaction(), because a balance and its row must be kept or dropped together.
 */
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

// Sales and purchase ratings share one column list, so a column added here must exist in both
// tables.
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

// Ends with a posting key column that has no member in PointsMovement; the stock movement map has
// none.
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
    postingKeyField<PointsMovement>(),
});

// SQL and parameters come from the same map, which keeps the columns and their values in the same
// order.
template <class R>
void append(Db& db, const RecordMap<R>& map, const R& record) {
    db.exec(map.insertSql(), map.params(record));
}

}  // namespace

const RecordMap<Movement>& movementRecord() { return kMovementRecord; }
const RecordMap<GoodsRating>& goodsRatingRecord() { return kSalesRatingRecord; }
const RecordMap<PointsMovement>& pointsMovementRecord() { return kPointsRecord; }

StockResult changeStock(Db& db, const StockChange& change, CodeRow which) {
    requireTransaction(db, QStringLiteral("stok barang"));
    const StoredNumberChange stock =
        changeStoredNumber(db, QStringLiteral("MASTERBARANG"), QStringLiteral("Jumlah"), change.kode, [&](double old) {
            // Add with 10 in stock and quantity -2.5 gives 7.5, stored as 8 when wholeNumber is
            // set; from 11 it gives 8.5, also stored as 8. Set ignores the old value.
            const double stock = change.operation == StockOperation::Add ? old + change.quantity : change.quantity;
            return change.wholeNumber ? roundHalfEven(stock) : stock;
        }, which);
    if (change.movement) {
        // A copy, since the change is const. Its code is replaced by the one the stock was looked
        // up with; `masuk` and `keluar` stay as the caller gave them.
        Movement m = *change.movement;
        m.kode = change.kode;
        m.stokLama = stock.before;
        m.stokBaru = stock.after;
        append(db, kMovementRecord, m);
    }
    return {stock.found, stock.before, stock.after};
}

void addGoodsRating(Db& db, const GoodsRating& rating, RatingTable table) {
    requireTransaction(db, QStringLiteral("rating barang"));
    append(db, table == RatingTable::Sales ? kSalesRatingRecord : kPurchaseRatingRecord, rating);
}

// Unlike the stock, the balance is not rounded: 150 with points -25 becomes 125, and the row holds
// 150, -25 and 125. The movement's own customer code and name are written as given, so the caller
// must fill them in.
PointsResult changePoints(Db& db, const PointsChange& change, CodeRow which) {
    requireTransaction(db, QStringLiteral("saldo poin"));
    const StoredNumberChange points =
        changeStoredNumber(db, QStringLiteral("MASTERPELANGGAN"), QStringLiteral("SaldoPoin"), change.pelangganKode,
                           [&](double before) { return before + change.points; }, which);
    if (change.movement) {
        PointsMovement m = *change.movement;
        m.saldoPoinAwal = points.before;
        m.poinKonversi = change.points;
        m.saldoPoinAkhir = points.after;
        append(db, kPointsRecord, m);
    }
    return {points.found, points.before, points.after};
}

}  // namespace tk::stock
