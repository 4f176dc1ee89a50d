#pragma once
// Reading workbooks, .xlsx and the older .xls (told apart by their first bytes): the names of their
// sheets and the cells of one sheet.
#include "io/userfiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace tk {

// The cells of a sheet by row and column, both from 0 (A1 is [0][0]). A text cell (shared or inline
// string, or a formula's text result) is a QString, a number a double, a truth value a bool; an empty
// or missing cell is a null QVariant. Each row ends at its last cell; rows without cells are empty.
using SheetCells = QVector<QVector<QVariant>>;

// Each throws UserFileError when the file cannot be opened or is not a workbook.
// The sheet names in the workbook's order.
QStringList spreadsheetSheetNames(const QString& path);
// The cells of the sheet at `index` in the workbook's order (the first by default).
SheetCells readSpreadsheet(const QString& path, int index = 0);
// The bytes of one part of an .xlsx workbook ("xl/styles.xml").
QByteArray readSpreadsheetPart(const QString& path, const QString& part);

}  // namespace tk
