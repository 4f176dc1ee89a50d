#pragma once
// Reading Excel 97-2003 workbooks (.xls) through libfreexl, in the shape the .xlsx reader gives.
#include "io/spreadsheetreader.h"

#include <QString>
#include <QStringList>

namespace tk {

// Whether the file begins with the compound-document signature of an .xls workbook.
bool isLegacyWorkbook(const QString& path);

// As spreadsheetSheetNames() and readSpreadsheet() for an .xls file: integers and fractions are
// doubles, texts QStrings, dates and times their ISO text ("2026-12-31", "2026-12-31 08:30:00",
// "08:30:00"). Throw UserFileError when the file cannot be read.
QStringList legacySheetNames(const QString& path);
SheetCells readLegacySheet(const QString& path, int index);

}  // namespace tk
