#pragma once
// Posting a purchase in one transaction, and the reads the purchase form and the purchase list make:
// the goods and the supplier of a code, the lookups' lists, the purchase list and a stored purchase.
//
// The posting raises each line's stock and sets the goods' cost to the moving average worked out from
// the stock and cost stored at that moment (so two lines of one code, or a sale posted since the line
// was entered, give the true average), sets the selling price, logs the price change and the stock
// movement, counts the line in `RatingBeliBarang`, writes the header and the lines, books the cash
// expense or the payable with the supplier's balance, and records the invoice number.
#include "db/db.h"
#include "purchasing/purchase.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tk::purchasing {

// The goods that a typed code finds, as line entry and the cost dialog show them: the code as stored,
// the texts trimmed.
struct GoodsItem {
    QString kode, nama, satuan;
    GoodsState state;
};
std::optional<GoodsItem> findGoodsItem(Db& db, const QString& kode);

// The supplier that the code look-up (findByCode()) finds for `kode`; a column without a value reads
// as empty text.
std::optional<Supplier> findSupplier(Db& db, const QString& kode);

// The goods lookup: every goods row, or those whose code, name and category joined contain the
// keyword as typed; in the database's order. Its cells from column 1: code, name, category, the stock
// whole (half to even; empty when none is stored), unit, cost and price as stored.
Rows purchaseGoods(Db& db, const QString& keyword = QString());
QStringList purchaseGoodsCells(const Row& row);
// The supplier lookup: every supplier, or those whose code and name joined contain the keyword.
// Cells from column 1: code, name, address.
Rows purchaseSuppliers(Db& db, const QString& keyword = QString());
QStringList purchaseSupplierCells(const Row& row);

struct PostedPurchase {
    std::optional<PurchaseRefusal> refusal;  // the check that refused; nothing was written
    QVector<double> hppBaru;                 // per line: the cost the posting stored
    QString faktur;                          // the invoice number the rows carry
    bool numberExtended = false;             // another supplier had the number: it got "/" + the supplier code
};

// Posts the purchase at the moment `now` for the operator, after its checks. Throws DbError with the
// operator's message ("Transaksi gagal disimpan" and the database's reason) when the database fails;
// then nothing is written.
// Every table that follows a purchase knows it by its number alone, so the number stays unique: a
// number that a purchase of another supplier carries is stored as the number + "/" + the supplier's
// code; the same number from the same supplier again is refused as entered already.
PostedPurchase postPurchase(Db& db, const Purchase& purchase, const QString& operatorName, const QDateTime& now);

// The refusal of an invoice entered a second time, what is told after the save of a number that
// another supplier used, and the refusal of one whose number with the supplier's code would not fit
// its column (`stored`: the number it would be stored under).
QString invoiceEnteredText(const QString& faktur);
QString invoiceExtendedText(const QString& typed, const QString& stored);
QString invoiceTooLongText(const QString& stored);

// A database written before the supplier's code was added to a shared number may hold one number for
// the purchases of two suppliers. Only their headers and payables tell them apart; their lines, stock
// movements and cash rows do not, so such a number is neither cancelled nor returned. The headers
// (supplier code and name) stored under the number; more than one when it is shared. Throws DbError.
Rows purchasesUnderNumber(Db& db, const QString& faktur);
// The refusal of a shared number, naming each purchase's supplier; `refused` says what is refused
// ("tidak dapat dibatalkan").
QString sharedNumberText(const QString& faktur, const Rows& headers, const QString& refused);

// ---------------------------------------------------------------------------------------------
// The purchase list

struct PurchaseListRow {
    QString faktur;
    QDateTime tanggal;
    QString tunaiKredit, nHari;
    QDateTime jatuhTempo;
    QString suplierKode, suplierNama, grandTotal, operatorName;
    // The list's cells: the number, then the nine columns as stored, the dates in the short date form
    // (shortDate(): 7/17/2014).
    QStringList cells(int number) const;
};

// The headers dated from `from` to `to` (both included), of the operator unless the filter reads
// "semua" (any case, outer blanks ignored); in the database's order.
QVector<PurchaseListRow> purchaseList(Db& db, const QDate& from, const QDate& to, const QString& operatorFilter);
// Every header whose invoice number, terms, supplier code and name joined contain the keyword.
QVector<PurchaseListRow> searchPurchases(Db& db, const QString& keyword);
// The sum of the grand totals, whole and grouped ("0" for none).
QString purchaseListTotal(const QVector<PurchaseListRow>& rows);

// A stored purchase read back for showing and reprinting: the header (none when its row is gone) and
// the lines in the order read, each with the price paid (kept by the posting; for older rows the total
// over the quantity bought) and the quantity bought (what is left plus what was returned).
struct StoredPurchase {
    std::optional<PurchaseHeader> header;
    double grandTotal = 0;
    QVector<PurchaseLine> lines;
};
StoredPurchase readPurchase(Db& db, const QString& faktur);

// The price paid per unit of a stored `PembelianDetail` row: `HargaBersih`, which the posting keeps;
// for older rows without it the total over the quantity bought (what is left plus what was returned).
double pricePaid(const Row& line);

}  // namespace tk::purchasing
