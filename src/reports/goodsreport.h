#pragma once
// The goods list with the value of the stock, the goods below their minimum stock, and their
// printouts: the goods list, the two stock-taking sheets, the price catalogue and the stock-limit list.
// The printouts are pure functions of what the window's list shows.
#include "db/db.h"
#include "db/pengaturan.h"
#include "print/columnprinter.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace tk::reports {

// One goods row of the goods list: cells 1 to 9, Kode … Total Nilai Jual.
struct GoodsListRow {
    QStringList values;
    QStringList cells(int number) const { return QStringList{QString::number(number)} + values; }
};

struct GoodsList {
    QVector<GoodsListRow> rows;
    QString totalNilaiBeli, totalNilaiJual;  // the two label texts; empty for an empty list
};

// The goods of the category and supplier boxes ("SEMUA": no filter; the supplier box: the goods of the
// supplier it names, CodeBox), in the database's order. Throws DbError.
GoodsList goodsList(Db& db, const QString& kategoriBox, const QString& suplierBox);
inline const char kGoodsListTitle[] = "LAPORAN DATA BARANG";

// One goods row below its minimum stock: cells 1 to 7, Kode … Jumlah, as stored; `readPosition` is its
// place among all the rows read, from 1, and the list numbers it so.
struct StockLimitRow {
    int readPosition = 0;
    QStringList values;
    QStringList cells(int) const { return QStringList{QString::number(readPosition)} + values; }
};

// The goods of the boxes whose minimum stock is above the stock on hand, and those whose minimum or
// stock is missing. Throws DbError.
QVector<StockLimitRow> stockLimitList(Db& db, const QString& kategoriBox, const QString& suplierBox);
inline const char kStockLimitTitle[] = "LAPORAN BARANG DI BAWAH STOK MINIMUM";

// ---------------------------------------------------------------------------------------------
// Printouts

enum class GoodsSheet { GoodsList, StockTaking, RuledStockTaking, PriceCatalogue };

struct GoodsSheetSnapshot {
    HeaderLines header;
    QString title;              // the window's title line (the goods list prints it in capitals)
    QVector<QStringList> rows;  // the list's cells 1 to 7: Kode, Nama, Kategori, Jumlah, Satuan, HargaBeli, HargaJual
    QString operatorName;
    std::function<QDateTime()> clock;  // the stamp's time, taken for every page; empty: the system clock
};
// Prints the sheet page by page, every page with the header lines, title, heads between two rules, its
// rows, a rule and the stamp line; an empty list prints nothing. Ends the document; true when sent (or
// nothing was to be printed).
bool printGoodsSheet(ColumnPrinter& printer, GoodsSheet sheet, const GoodsSheetSnapshot& snapshot);

struct StockLimitSnapshot {
    HeaderLines header;
    QString title;
    QVector<QStringList> rows;  // the list's cells 1 to 7: Kode … Jumlah
    QString operatorName;
    std::function<QDateTime()> clock;
};
// Pages of at most 80 rows numbered 1, 2, 3 across pages, in Verdana 6 points. Ends the document.
bool printStockLimit(ColumnPrinter& printer, const StockLimitSnapshot& snapshot);

}  // namespace tk::reports
