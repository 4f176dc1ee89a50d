#pragma once
// The stock per supplier report: the goods of one supplier code, or of every supplier, with the sum
// of their stock; and its printout, a copy of what the window shows.
#include "db/db.h"
#include "db/pengaturan.h"
#include "print/columnprinter.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace tk::reports {

// One listed good: Kode, Nama, Kategori, Jumlah, Satuan as stored.
struct SupplierStockRow {
    QStringList values;
    QStringList cells(int number) const { return QStringList{QString::number(number)} + values; }
};

struct SupplierStock {
    QVector<SupplierStockRow> rows;
    double jumlah = 0;
    QString totalText() const;  // whole and grouped with ","; empty for an empty list
};

// The goods of the supplier the box names (CodeBox on `MASTERSUPLIER`; an empty box: the goods stored
// with an empty supplier code), every good for "SEMUA"; in the database's order.
// Throws DbError.
SupplierStock supplierStock(Db& db, const QString& suplierKode);

struct SupplierStockSnapshot {
    HeaderLines header;
    QString title;
    QString suplierKode;           // the box's text as typed
    QString nama, alamat, telpon;  // the supplier labels
    QVector<QStringList> rows;     // the list's cells 1 to 5
    QString operatorName;
    std::function<QDateTime()> clock;  // the stamp's time, taken for every page; empty: the system clock
};

// Pages of at most 80 rows, each under the header lines, the title, the supplier block and the column
// heads, closed by a rule and the "Cetak: … Oleh: …" line; a new page after a page of 50 rows or more.
// No total. An empty list prints nothing. Ends the document; true when it was sent (or when there was
// nothing to send).
bool printSupplierStock(ColumnPrinter& printer, const SupplierStockSnapshot& snapshot);

}  // namespace tk::reports
