#pragma once
// What the period reports share: the period as bound bounds, the date cell, and the page frame of
// their printouts.
//
// The page frame: every page repeats the blanks at the top, the shop's three header lines, the title,
// the report's head block, then holds its share of the rows, the report's closing lines and the foot
// line ("Cetak: … Oleh: …", or the report's own), then the blanks after the foot. A page of 50 rows or
// more asks for a new page after it; since the printer begins a page only when something follows,
// the request after the last page adds no blank page. An empty list prints nothing.
#include "db/db.h"
#include "db/listquery.h"
#include "db/pengaturan.h"
#include "print/columnprinter.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace tk::reports {

// One listed row of a report: the list's cells after the running number.
struct ReportRow {
    QStringList values;
    QStringList cells(int number) const { return QStringList{QString::number(number)} + values; }
};

// "Tanggal" from midnight of `from` to midnight of `to`, both bound as ISO text: a row stored later
// on the last day is left out, a row at any time on the first day is in.
void periodCondition(ListQuery& q, const QDate& from, const QDate& to, const QString& column = QStringLiteral("Tanggal"));

// A stored date as "dd-MM-yyyy", empty when there is none.
QString dayCell(const QVariant& stored);

// A text placed at a column, or, for an empty text, only the move to that column: an empty cell
// still moves the line on when the line is past its column.
void placeAt(ColumnPrinter& p, int column, const QString& text);
// A single blank that closes the open line, or leaves an empty line when the line is closed.
void blankLine(ColumnPrinter& p);

struct PeriodPageFrame {
    double fontSize = 7;
    int blanksAtTop = 3;
    bool runOnHeader = false;  // the header values continue one another instead of ending their lines
    int rowsPerPage = 60;
    int blanksAfterFoot = 2;
    bool numbered = true;      // the running number at column 5 before each row's cells
    HeaderLines header;
    QString title;             // printed in upper case
    int rowCount = 0;
    std::function<void(ColumnPrinter&)> head;                // after the title
    std::function<void(ColumnPrinter&, int row)> cells;     // the cells of a row (0-based), left open
    std::function<void(ColumnPrinter&)> closing;             // after the rows
    std::function<void(ColumnPrinter&, int page)> foot;      // empty: the "Cetak: … Oleh: …" line
    QString operatorName;
    std::function<QDateTime()> clock;  // the print time, taken for every page; empty: the system clock
};

// Prints the pages and ends the document; true when sent, and for an empty list, which prints nothing.
bool printPeriodPages(ColumnPrinter& printer, const PeriodPageFrame& frame);

}  // namespace tk::reports
