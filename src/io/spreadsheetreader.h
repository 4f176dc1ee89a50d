#pragma once
// Reading workbooks, .xlsx and the older .xls (told apart by their first bytes): the names of their
// sheets and the cells of one sheet.
#include "io/userfiles.h"

#include <QByteArray>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace tk {

// A cell whose value cannot be taken as it stands (a text with a NUL or longer than a cell may hold,
// a formula without a stored result, a value the reader does not know): the reason, in the clerk's
// words. The cell's text is not kept.
struct CellFault {
    QString reason;
    bool operator==(const CellFault& other) const { return reason == other.reason; }
};

// The cells of a sheet by row and column, both from 0 (A1 is [0][0]). A text cell (shared or inline
// string, or a formula's text result) is a QString, a number a double, a truth value a bool, an error
// value its text ("#DIV/0!"); a formula cell is its stored result. A number under a date or time
// format is its ISO text ("2026-12-31", "2026-12-31 08:30:00", "08:30:00"), from .xls and .xlsx alike.
// A cell that cannot be taken is a CellFault; an empty or missing cell, and one whose text is empty, is
// a null QVariant. Each row
// ends at its last cell; rows without cells are empty.
using SheetCells = QVector<QVector<QVariant>>;

// The most characters a cell's text holds (a spreadsheet's own limit).
constexpr int kMaxCellText = 32767;
// A text longer than this is kept once, and the cells that name it (a shared text) share that one
// string: a copy per cell would cost more than the keeping.
constexpr int kLongText = 256;
// The most bytes one part of a workbook may unpack to.
constexpr quint64 kMaxWorkbookPartBytes = 64ull << 20;

// The most sheets a workbook may name, as an Excel 97-2003 workbook counts them; one that names more
// is refused with tooManySheets().
constexpr int kMaxSheets = 65535;
QString tooManySheets();

// The reason of a CellFault cell; empty for any other cell.
QString cellFault(const QVariant& cell);
// A text as a cell: the text, or a CellFault when it holds a NUL or is longer than kMaxCellText.
QVariant textCell(const QString& text);

// How a number format shows a number.
enum class NumberShape { Number, Date, Time, DateTime };
// The shape of the number format `id` with the format code `code` (empty for a built-in format).
NumberShape numberShapeOf(int id, const QString& code);
// A number of a cell as its format shows it: the ISO text of a date or time (days since the
// workbook's epoch, 1900 or 1904), otherwise the number itself.
QVariant shapedNumber(double value, NumberShape shape, bool date1904);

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

Q_DECLARE_METATYPE(tk::CellFault)
