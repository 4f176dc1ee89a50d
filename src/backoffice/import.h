#pragma once
// Import of master records from a worksheet: goods, suppliers, customers, doctors, dosage labels and
// sales people. Every member reads the same kind of sheet (column names in row 1, one record per
// further row, columns found by name without regard to case) into the rows of its list, and stores
// each row whole or refuses it whole with its reason.
#include "db/db.h"
#include "io/spreadsheetreader.h"
#include "io/spreadsheetwriter.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace tk {

// The kinds of list that can be imported; Count, the number of kinds, is none of them.
enum class ImportKind { Barang, Suplier, Pelanggan, Dokter, Etiket, Sales, Count };

// How a list cell becomes the stored value.
enum class ImportValue {
    Text,         // the cell's text as it stands, blanks included
    TrimmedText,  // without blanks at both ends
    Number,       // importedNumber() of the text, stored as plain number text
};

struct ImportField {
    QString heading;      // the template's heading in row 1
    QString listHeading;  // the list's heading
    QString sheetColumn;  // the sheet column read, found without regard to case
    QString column;       // the table column written
    ImportValue value;
    int widthTwips;       // the list column's width
};

struct ImportDesign {
    ImportKind kind;
    QString form;        // the wizard's form name ("FfImport1")
    QString title;       // "IMPORT DATA BARANG"
    QString table;       // the table written
    QString addRight;    // the right of the member's master list that adds a record
    QString stem;        // the template file's name stem
    QVector<ImportField> fields;
    QString endMessage;  // "Imported    "
    bool busyImport;     // whether the pointer is the hourglass while the rows are stored
};

const ImportDesign& importDesign(ImportKind kind);
// Every kind, in the enum's order.
const QList<ImportKind>& importKinds();

// The template: the member's headings in row 1 (bold blue), nothing else.
Sheet importTemplate(ImportKind kind);
// Writes the template into a new file of the user's documents folder ("Template Barang-….xlsx") and
// returns its path. Throws UserFileError.
QString saveImportTemplate(ImportKind kind, const QDateTime& moment = QDateTime());
QString templateMessage(const QString& path);

// The text of a cell as the list shows it: a text as it stands, a number in plain decimal form
// ("1001", "2500.5"), a truth value "True" or "False", an empty cell or one that cannot be taken
// (CellFault) empty.
QString cellText(const QVariant& cell);

// The number of a text: blanks, tabs and line breaks are left out wherever they stand, then the
// leading decimal number is read ("1 500" is 1500, "15.000" is 15, "Rp 100" is 0).
double importedNumber(const QString& text);

// The list of a sheet: the member's fields of every row after the first, found by the names in the
// first row; a field the sheet lacks is empty in every row. Rows that hold no value in any column
// are left out.
// The rows of an import list, each the texts of the member's fields. The texts of all rows lie one
// after another in one string, so that a list of a million rows holds a few large blocks instead of
// a string per cell; a long text (kLongText) is kept as its string, once for all the fields that
// share it (the cells that name one shared text).
class ImportRows {
public:
    ImportRows() = default;
    ImportRows(const QVector<QStringList>& rows);  // NOLINT: a list of rows is rows
    qsizetype size() const { return ends_.size(); }
    bool isEmpty() const { return ends_.isEmpty(); }
    // The fields of row `row`.
    QStringList at(qsizetype row) const;
    QStringList operator[](qsizetype row) const { return at(row); }
    // Field `field` of row `row`; empty past the row's fields.
    QString cell(qsizetype row, int field) const;
    // Adds a row; none of its fields may hold U+0000.
    void append(const QStringList& fields);
    QVector<QStringList> toList() const;
    bool operator==(const ImportRows& other) const { return toList() == other.toList(); }

private:
    QStringView rowText(qsizetype row) const;
    QString field(QStringView text) const;
    // The fields of each row end at U+0000, which no cell's text holds (textCell() refuses it). A
    // field kept in longs_ is U+FFFF and its number there.
    QString text_;
    QVector<qsizetype> ends_;  // where each row ends in text_
    QVector<QString> longs_;
    QHash<const QChar*, qsizetype> longAt_;  // a kept string's characters -> its number in longs_
};

struct ImportList {
    ImportRows rows;
    // Beside rows: why a field of the row cannot be taken ("Nama: teks berisi karakter NUL"), or
    // empty when every field can.
    QVector<QString> faults;
    // The sheet's rows up to the last that holds any cell (a formula whatever its result, a blank
    // cell the reader reads), headings included.
    int sheetRows = 0;
    int declaredRows = -1;  // the rows the sheet declares, headings included; -1 when it declares none
};
// `recordedRows` as readSpreadsheet() gives them; the rows of `cells` when fewer.
ImportList importList(ImportKind kind, const SheetCells& cells, int declaredRows = -1, int recordedRows = 0);
// The rows of importList().
QVector<QStringList> importListRows(ImportKind kind, const SheetCells& cells);

// The cells of the sheet named `sheet` among the file's own sheets; `declaredRows` and `recordedRows`
// as for readSpreadsheet(). Throws UserFileError when the file cannot be read or holds no such sheet.
SheetCells readImportSheet(const QString& path, const QString& sheet, int* declaredRows = nullptr,
                           int* recordedRows = nullptr);
// The import list of the sheet named `sheet` of the file, read row by row: what it keeps grows with
// the member's cells that hold a value. Throws UserFileError as readImportSheet().
ImportList readImportList(ImportKind kind, const QString& path, const QString& sheet);

struct RefusedRow {
    int number = 0;  // the list row's running number, from 1
    QString kode;
    QString reason;
};

struct ImportOutcome {
    int stored = 0;
    QVector<RefusedRow> refused;
    int sheetRows = 0;      // as the list's, when the list was given
    int declaredRows = -1;
};

// Stores the list rows in order, each whole in a transaction of its own, or refuses it whole with
// its reason: an empty code, a text longer than its column holds, a code the table holds already
// (a code repeated in the sheet included), or the database's failure. A refused row never stops
// the rows after it.
ImportOutcome importRows(Db& db, ImportKind kind, const QVector<QStringList>& rows);
// As above for the rows of a list; a row with a field that cannot be taken is refused with that
// reason, and the outcome carries the sheet's counts of rows. `progress`, when given, is told the
// rows done and the rows of the list after each row, once it is stored or refused (no transaction
// is open then).
using ImportProgress = std::function<void(int done, int total)>;
ImportOutcome importRows(Db& db, ImportKind kind, const ImportList& list, const ImportProgress& progress = {});

// The member's end message followed by the stored and refused counts, the rows the sheet declared
// and the rows read where these differ (the sheet may have been cut by damage), and the refused
// rows' reasons.
QString importEndMessage(ImportKind kind, const ImportOutcome& outcome);

}  // namespace tk
