#pragma once
// The stock ledger writers that sales, returns, purchases, cancellations and counts compose: the
// goods' stock with its movement row, the goods rating rows, and the customer's reward points with
// their movement row. Each runs only inside the posting's transaction and changes a balance from
// the value it reads there; the caller gives the row's texts.
#include "db/db.h"
#include "db/posting.h"
#include "db/records.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tk::stock {

// One row of the stock movement log `KeluarMasuk`.
struct Movement {
    QString faktur;
    QDateTime tanggal;
    QDateTime waktu;          // invalid: left empty
    QString kode, nama;
    double masuk = 0, keluar = 0;
    double stokLama = 0, stokBaru = 0;  // filled in by changeStock
    QString operatorName, status, keterangan;
};
const RecordMap<Movement>& movementRecord();

enum class StockOperation {
    Add,  // the stock changes by the quantity (a sale gives a negative one)
    Set,  // the stock becomes the quantity (a count)
};

struct StockChange {
    QString kode;                                 // the goods code, as the document holds it
    StockOperation operation = StockOperation::Add;
    double quantity = 0;
    bool wholeNumber = true;                      // the new stock rounded to a whole number, half to even
    std::optional<Movement> movement;             // its `Kode`, `StokLama` and `StokBaru` are filled in; none: no row
};

struct StockResult {
    bool goodsFound = false;  // false: no goods row has the code; the stock counted as 0 and nothing was stored
    double oldStock = 0, newStock = 0;
};

// Changes `MASTERBARANG.Jumlah` of the goods and appends the movement row (also when no goods row has
// the code). Stock may go below zero. Throws DbError outside a transaction or when the database fails.
StockResult changeStock(Db& db, const StockChange& change, CodeRow which = CodeRow::Exact);

// One row of a goods rating table: one sale (or purchase) of the goods.
struct GoodsRating {
    QString kode, nama;
    QDateTime tanggal;
    double rating1 = 1;  // one sale
    QString rating2;     // the line's quantity as the document shows it
};
const RecordMap<GoodsRating>& goodsRatingRecord();

enum class RatingTable { Sales, Purchases };  // `RatingBarang`, `RatingBeliBarang`

// Appends the rating row. Throws DbError outside a transaction.
void addGoodsRating(Db& db, const GoodsRating& rating, RatingTable table = RatingTable::Sales);

// One row of the point movements `PoinTransaksi`.
struct PointsMovement {
    QString faktur;
    QDateTime tanggal, waktu;
    QString pelangganKode, pelangganNama;  // as the document holds them
    double saldoPoinAwal = 0, poinKonversi = 0, saldoPoinAkhir = 0;  // filled in by changePoints
    QString keterangan, operatorName;
};
const RecordMap<PointsMovement>& pointsMovementRecord();

struct PointsChange {
    QString pelangganKode;  // the customer's code, as the screen found it or the document holds it
    double points = 0;      // added to `SaldoPoin`; a redemption gives a negative number
    std::optional<PointsMovement> movement;  // none: no movement row
};

struct PointsResult {
    bool customerFound = false;  // false: no balance was stored and the movement starts from 0
    double before = 0, after = 0;
};

// Sets the customer's `SaldoPoin` to the stored balance plus the points (also for 0 points, so an
// empty balance becomes 0) and appends the movement row with that balance before and after.
PointsResult changePoints(Db& db, const PointsChange& change, CodeRow which = CodeRow::Exact);

}  // namespace tk::stock
