#pragma once
// The records of an Excel 97-2003 (BIFF8) workbook read from the file's bytes: the Workbook stream
// of the compound document, the sheet names and the cells of one sheet. Every offset, length and
// chain the file gives is checked; a file that does not hold together throws XlsDamage.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace tk {

struct XlsDamage {
    QString reason;
};

// The Workbook stream of a compound document; empty when it holds none (Excel 5 and older keep a
// "Book" stream, which libfreexl reads).
QByteArray xlsWorkbookStream(const QByteArray& file);
// Whether the stream begins with the BIFF8 workbook's BOF record.
bool isBiff8Stream(const QByteArray& stream);
// The names of the worksheets, in the workbook's order.
QStringList biff8SheetNames(const QByteArray& stream);
// A cell of a sheet: its row, its column, its value as SheetCells holds it, and the number of the
// shared text it names (-1 for any other cell): the cells that name one shared text get one value.
using Biff8Cell = std::function<void(quint32 row, quint16 column, const QVariant& value, qint64 sharedText)>;
// Reads the worksheet at `index`: `dimension` once with the rows and columns the sheet declares
// (when it declares them), then `cell` for every cell that holds a value. Gives the rows up to the
// last that holds any cell record (a blank cell or a formula whatever its result included).
quint32 readBiff8Sheet(const QByteArray& stream, int index, const std::function<void(quint32, quint16)>& dimension,
                       const Biff8Cell& cell);

}  // namespace tk
