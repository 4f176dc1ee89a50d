#pragma once
// Reading workbooks, .xlsx and the older .xls (told apart by their first bytes): the names of their
// sheets and the cells of one sheet.
#include "io/sheetcells.h"
#include "io/userfiles.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace tk {

// A text longer than this is kept once, and the cells that name it (a shared text) share that one
// string: a copy per cell would cost more than the keeping.
constexpr int kLongText = 256;
// The most bytes one part of a workbook may unpack to; a sheet, which is streamed, is bounded by what
// reading it keeps instead.
constexpr quint64 kMaxWorkbookPartBytes = 64ull << 20;

// Each throws UserFileError when the file cannot be opened, is not a workbook or is damaged.
// The sheet names in the workbook's order.
QStringList spreadsheetSheetNames(const QString& path);
// One row of a sheet as it is read: its number (from 0) and the cells of it that hold a value (an
// empty text holds none), by column from 0, in the order of their columns.
struct ReadRow {
    int row = 0;
    QVector<QPair<int, QVariant>> cells;
    // The cell at `column`; null when it holds no value.
    QVariant value(int column) const;
};
using ReadRowVisitor = std::function<void(const ReadRow& row)>;
// The rows of the sheet at `index` that hold a value, in the order of their numbers, each handed to
// `visit` as it is read: what the reader keeps grows with the cells that hold a value (and the shared
// texts), never with empty cells or runs of them. `declaredRows` and `recordedRows` as for
// readSpreadsheet().
void readSpreadsheetRows(const QString& path, int index, const ReadRowVisitor& visit, int* declaredRows = nullptr,
                         int* recordedRows = nullptr);
// Hands the rows of `cells` that hold a value to `visit`, as readSpreadsheetRows() does.
void visitRows(const SheetCells& cells, const ReadRowVisitor& visit);
// The cells of the sheet at `index` in the workbook's order (the first by default). `declaredRows`,
// when given, gets the number of rows the sheet says it holds (its dimension, header included), or
// -1 when it says none. `recordedRows`, when given, gets the rows up to the last that holds any cell
// of the file's own (a formula whatever its result, an empty text, a blank cell the reader reads),
// header included: fewer of these than declared may be a sheet cut by damage.
SheetCells readSpreadsheet(const QString& path, int index = 0, int* declaredRows = nullptr, int* recordedRows = nullptr);
// The bytes of one part of an .xlsx workbook ("xl/styles.xml").
QByteArray readSpreadsheetPart(const QString& path, const QString& part);

}  // namespace tk
