#pragma once
// The cells of a sheet as both workbook readers (.xlsx and .xls) give them: the values, the faults
// of cells that cannot be taken, and the shapes that number formats give numbers.
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVector>

namespace tk {

// A cell whose value cannot be taken as it stands (a text with a NUL or longer than a cell may hold,
// a formula without a stored result, a value the reader does not know): the reason, in the clerk's
// words. The cell's text is not kept.
struct CellFault {
    QString reason;
    bool operator==(const CellFault& other) const { return reason == other.reason; }
};

// The cells of a sheet by row and column, both from 0 (A1 is [0][0]). A text cell (shared or inline
// string, or a formula's text result) is a QString, a number a double, a truth value a bool; a formula
// cell is its stored result. An error value ("#N/A", "#DIV/0!", a formula's or one typed) is a CellFault
// that names it: it is no data. A number under a date or time
// format is its ISO text ("2026-12-31", "2026-12-31 08:30:00", "08:30:00"), from .xls and .xlsx alike.
// A cell that cannot be taken is a CellFault; an empty or missing cell, and one whose text is empty, is
// a null QVariant. Each row
// ends at its last cell; rows without cells are empty.
using SheetCells = QVector<QVector<QVariant>>;

// The most characters a cell's text holds (a spreadsheet's own limit).
constexpr int kMaxCellText = 32767;
// The most sheets a workbook may name, as an Excel 97-2003 workbook counts them; one that names more
// is refused with tooManySheets().
constexpr int kMaxSheets = 65535;
QString tooManySheets();

// The reason of a CellFault cell; empty for any other cell.
QString cellFault(const QVariant& cell);
// A text as a cell: the text, or a CellFault when it holds a NUL or is longer than kMaxCellText.
QVariant textCell(const QString& text);
// An error value as a cell: a CellFault naming `code` ("#N/A"), or saying the value cannot be read
// when the file gives no code.
QVariant errorCell(const QString& code);
// The place of a cell as a spreadsheet names it: "A2" for row 1, column 0 (both from 0).
QString cellName(int row, int column);
// Why a sheet that gives one cell place twice in a row is damaged: it cannot say which value holds.
QString placeGivenTwice(int row, int column);

// How a number format shows a number.
enum class NumberShape { Number, Date, Time, DateTime };
// The shape of the number format `id` with the format code `code` (empty for a built-in format).
NumberShape numberShapeOf(int id, const QString& code);
// A number of a cell as its format shows it: the ISO text of a date or time (days since the
// workbook's epoch, 1900 or 1904), otherwise the number itself.
QVariant shapedNumber(double value, NumberShape shape, bool date1904);

}  // namespace tk

Q_DECLARE_METATYPE(tk::CellFault)
