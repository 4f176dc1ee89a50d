#pragma once
// Reading Excel 97-2003 workbooks (.xls) through libfreexl, in the shape the .xlsx reader gives.
#include "io/sheetcells.h"

#include <QString>
#include <QStringList>

namespace tk {

// Whether the file begins with the compound-document signature of an .xls workbook.
bool isLegacyWorkbook(const QString& path);

// As spreadsheetSheetNames() and readSpreadsheet() for an .xls file. Throw UserFileError when the
// file cannot be read or does not hold together.
QStringList legacySheetNames(const QString& path);
SheetCells readLegacySheet(const QString& path, int index, int* declaredRows = nullptr, int* recordedRows = nullptr);

}  // namespace tk
