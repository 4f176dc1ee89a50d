#pragma once
// The goods list's export: the goods that pass the list's filters, one sheet row each, in a new
// spreadsheet of the user's documents folder.
#include "db/db.h"
#include "io/spreadsheetwriter.h"
#include "masters/goods.h"

#include <QDateTime>
#include <QString>

namespace tk {

// The sheet: the header "Kode", "Nama", "Deskripsi", "Kategori", "Satuan", "HargaBeli", "HargaJual",
// "Jumlah", then one row per goods row of the list's query (named goods passing the filter, by
// code). Each cell is the stored value unchanged: a text cell as stored, blanks included, and a
// figure a number cell when its stored text is a plain number ("2.5"), its text otherwise (" 2.5",
// "1.000"); a missing or empty value leaves the cell empty, and so does a text longer than a cell
// holds. Throws DbError when the goods cannot be read.
Sheet goodsSheet(Db& db, const GoodsFilter& filter);

// A sheet of the named columns of the rows under a header of their names: a text cell as stored,
// blanks included, a column named in `figures` a number cell when its stored text is a plain number, a missing or empty value an empty cell.
Sheet columnSheet(const Rows& rows, const QStringList& columns, const QStringList& figures);
// The goods columns that hold figures: HargaBeli, HargaJual and Jumlah.
const QStringList& goodsFigures();


// Writes goodsSheet() into a new file "Barang-yyyy-MM-dd-HHmmss.xlsx" of the user's documents folder
// and returns its path. Throws DbError when the goods cannot be read (no file is made then) and
// UserFileError when the file cannot be written.
QString exportGoods(Db& db, const GoodsFilter& filter, const QDateTime& moment = QDateTime());

// The information that names the written file.
QString goodsExportMessage(const QString& path);

}  // namespace tk
