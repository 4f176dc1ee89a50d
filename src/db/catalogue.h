#pragma once
// The catalogue of the 48 tables. Schema passes, table-name resolution and whole-table export read it.
#include <QString>
#include <QStringList>
#include <QVector>

namespace tk {

enum class ColumnType { Text, Date, Memo };

struct ColumnDef {
    QString name;
    ColumnType type;
};

struct TableDef {
    QString name;              // canonical spelling, used in every SQL text
    bool firstColumnIsKey;     // the first column is the primary key
    QVector<ColumnDef> columns;
    QStringList indexes;       // single-column indexes for the columns lists and reports filter on

    const ColumnDef* column(const QString& columnName) const;  // case-insensitive; nullptr when absent
    QString keyColumn() const { return firstColumnIsKey ? columns.first().name : QString(); }
    // Keyed by its code (`Kode`): a code a clerk types finds its rows, also one stored with outer blanks
    // (blankedCodesSql(), db/schema.h).
    bool keyedByCode() const { return keyColumn() == QLatin1String("Kode"); }
    QStringList columnNames() const;
};

// Every table, in the order the table pass creates them.
const QVector<TableDef>& catalogue();
// The order in which the column pass completes the tables (the one table without column
// statements is left out).
const QStringList& columnPassOrder();

// The right columns of MASTERUSER that older databases lack: when the column pass adds one to a table
// that holds operators, the operators who hold `pengaturan` get it (until then they held it as a
// missing column), everyone else does not.
const QStringList& rightsOfSettingsHolders();

// The characters a text column holds on either engine (VARCHAR(250) on the server); memo and date
// columns are not limited by it.
inline constexpr int kTextColumnLength = 250;
// False when `column` of `table` is a text column and `text` is longer than it holds; true for memo and
// date columns and for columns the catalogue does not list.
bool fitsColumn(const QString& table, const QString& column, const QString& text);
// What the operator is told when a typed text does not fit: "<caption> paling panjang 250 huruf ".
QString tooLongText(const QString& caption);

// The program's bookkeeping columns beside the tables' own ones: a posting's attempt key
// (`PostingKey`) and the moment a cancellation kept a row (`CancelledAt`). Whole-table exports leave
// them out.
const QStringList& programColumns();
// The note a cancellation writes on the cash-book row and the receivable or payable it keeps under the
// cancelled document's number.
const QString& cancelledRowNote();

// The table of that name, matched without regard to case; nullptr when the catalogue has none.
const TableDef* findTable(const QString& name);
// The canonical spelling of a table name ("bayarhutang" -> "BayarHutang"); empty when unknown.
QString canonicalTable(const QString& name);

}  // namespace tk
