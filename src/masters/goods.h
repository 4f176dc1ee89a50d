#pragma once
// The goods master (MASTERBARANG), keyed by the goods code `Kode`, which is also the item's barcode;
// and the two pick lists of units (`Satuan`) and categories (`Kategori`).
#include "db/db.h"
#include "db/keyedrecords.h"
#include "db/posting.h"
#include "db/records.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tk {

// The eight columns the goods dialog keeps. The columns from SuplierKode on are written by no
// dialog: an added row leaves them empty, an edit leaves them as they are.
struct Goods {
    QString kode;       // stored without outer blanks
    QString nama;       // stored without outer blanks
    QString deskripsi;  // stored as typed
    QString kategori;   // stored without outer blanks
    QString satuan;     // stored without outer blanks
    double hargaBeli = 0;
    double hargaJual = 0;
    double jumlah = 0;  // the stock, in the item's unit
    QString poinYaTidak;  // "YA" when the goods earn reward points, else empty
};

// Whether a goods row's `PoinYaTidak` marks goods that earn reward points: "YA", "Y", "TRUE", "1" or
// "-1", outer blanks and letter case aside.
bool earnsPoints(const QString& poinYaTidak);
// What the goods dialog's box writes: "YA" when ticked, else the empty text.
QString poinYaTidakText(bool earns);

const RecordMap<Goods>& goodsRecord();

// The list's three filter boxes. A box whose text is "semua" in any case (outer blanks ignored)
// filters nothing; any other text, the empty one included, must equal the column exactly.
struct GoodsFilter {
    QString kategori = QStringLiteral("SEMUA");
    QString satuan = QStringLiteral("SEMUA");
    QString barangJasa = QStringLiteral("SEMUA");
};

// Every column of the goods with a name that pass the filter, by code.
Rows listGoods(Db& db, const GoodsFilter& filter);
// Every goods row, named or not, whose code, name, description, category, supplier code, supplier
// name and place joined contain the keyword (as typed; "%" and "_" are wildcards), in the
// database's order.
Rows searchGoods(Db& db, const QString& keyword);
// The goods of the code without outer blanks, compared by the code rule (findByCode()).
std::optional<Row> findGoods(Db& db, const QString& kode);
// Every goods code without outer blanks, in the database's order (the label forms' code lists).
QStringList goodsCodes(Db& db);
// The distinct categories and units the goods rows hold, in the database's order; an empty value is
// kept as an empty text, a missing one is left out (the list's filter items).
QStringList goodsCategoriesInUse(Db& db);
QStringList goodsUnitsInUse(Db& db);

// The goods from the dialog's boxes keyed by column name, the figures read as their leading number
// (the texts are trimmed when written).
Goods goodsFromColumns(const QVariantMap& values);

// Each in one transaction. Duplicate when another row holds the code; Missing when the row to
// rewrite is gone. Throws DbError when the database fails otherwise.
SaveResult addGoods(Db& db, const Goods& goods);
// Rewrites the eight columns of the row whose code is `oldKode`, the code among them.
SaveResult updateGoods(Db& db, const QString& oldKode, const Goods& goods);
int deleteGoods(Db& db, const QString& kode);

// The next automatic goods code, drawn and recorded in its own transaction (see drawGoodsCode).
QString nextGoodsCode(Db& db);

// The list cells of a goods row, columns 2 to 9 of the list: code, name, description, category, the
// stock as a whole number, unit, cost and selling price as whole numbers. Texts without outer
// blanks; a whole number is the leading number rounded half to even; a missing value is empty.
QStringList goodsCells(const Row& row);
// A figure shown whole: "2" for 2.5, "-2" for -1.5, "0" for text without a number; "" for NULL.
QString wholeCell(const QVariant& stored);

// The profit margin in percent, (price - cost) / cost * 100 rounded to two decimals half to even;
// 0 when the cost is 0.
double marginPercent(double cost, double price);
enum class MarginLevel { Normal, Loss, High };
// Loss below 0, High above 100.
MarginLevel marginLevel(double margin);

// The pick lists of the goods dialog.
enum class PickList { Satuan, Kategori };
// The values of the list's table, one per row (duplicates kept), in the database's order.
QStringList pickValues(Db& db, PickList list);
// Adds one row holding the value trimmed. Refused when nothing is left after trimming ("Masukkan
// satuan " / "Masukkan kategori") or when the value is longer than the column's 250 characters.
PostingOutcome addPickValue(Db& db, PickList list, const QString& value);
// Deletes one row holding exactly the value, letter case included (of several that hold it, one);
// the rows deleted (0 or 1).
int deletePickValue(Db& db, PickList list, const QString& value);

}  // namespace tk
