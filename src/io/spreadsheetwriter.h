#pragma once
// Spreadsheet files (.xlsx) the system writes: one sheet "Sheet1" holding a header row and rows of
// cells, never a formula.
#include "io/userfiles.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace tk {

// A row of cells. A text (QString) is written as a text cell whatever it holds: "=1+1" and
// "+62 812" stay text. A number (double, int, …) is a number cell. A null QVariant or an empty text
// leaves the cell empty, and so do cells missing at the end of a row.
using SheetRow = QVector<QVariant>;

struct Sheet {
    // Row 1, in bold blue (palette colour index 5); the bold blue covers A1 to Z1, or to the last
    // header column when there are more.
    QStringList header;
    QVector<SheetRow> rows;  // rows 2 onward
    // False: no header row at all; the rows start in row 1 and no cell is formatted.
    bool headerRow = true;
    // True: a text longer than a cell holds (32,767 characters) leaves its cell empty and the rest of
    // the sheet is written, as a sheet filled cell by cell is; false: such a sheet is refused whole.
    bool skipUnwritableCells = false;
};

// The most rows a sheet holds, its header row included.
int maxSheetRows();

// Writes the sheet into the new file `path` at mode 0600: every column as wide as its longest text
// (within bounds). An existing file is refused and left as it is. Throws UserFileError with the reason
// (no file is left behind then).
void writeSpreadsheet(const QString& path, const Sheet& sheet);

// Writes the sheet into a new file of the user's documents folder named after `stem` and the moment
// ("Barang-2026-12-31-153012.xlsx", see newUserFile) and returns its path. Throws UserFileError.
QString saveSpreadsheet(const QString& stem, const Sheet& sheet, const QDateTime& moment = QDateTime());

// A stored figure as a number cell when its text is exactly a plain number, which the number cell
// gives back unchanged; any other text stays a text cell.
QVariant figureCell(const QVariant& stored);

}  // namespace tk
