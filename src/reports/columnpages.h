#pragma once
// The page procedure of the goods and stock printouts: every page repeats the heading block (blank
// lines, the header lines of the 'Header' row, the title, the heads between two rules), holds up to a
// page's rows, and closes with a rule and the stamp line "Cetak: dd-mm-yyyy hh:mm  Oleh: operator".
// The rows are what the window's list shows; the first printed column numbers them 1, 2, 3 across
// pages. An empty list prints nothing.
#include "db/pengaturan.h"
#include "print/columnprinter.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace tk::reports {

// One printed cell of a row: a list cell (cut to `maxChars` when given) or a fixed text, at its column.
struct PageCell {
    int column = 1;
    int source = -1;     // index into the row's cells; -1: `fixed`
    int maxChars = 0;    // 0: the whole cell
    QString fixed{};
};

struct PageHead {
    int column = 1;
    QString text;
};

struct ColumnPages {
    QString fontFamily;
    double fontSize = 10;
    bool a4 = false;                  // asks for A4 paper (refused, the printer's own stays)
    int left = 1;                     // column of the header lines, title, rules and stamp
    int blankLinesAtTop = 0;          // lines holding a single blank, first on every page
    // true: each header line on a line of its own, an empty one an empty line; false: an empty header
    // line takes no line (the lines below move up).
    bool headerLinesOwnLines = false;
    // With headerLinesOwnLines false: an empty header line still moves to its column as a printed one
    // would, so an empty first or second line takes no line of its own while an empty last one leaves
    // the blank after the header lines on a line of its own.
    bool emptyHeaderLineMoves = false;
    int blankLinesAfterHeader = 1;    // lines holding a single blank after the header lines
    QString title;
    std::function<void(ColumnPrinter&)> afterTitle;  // lines between the title and the first rule
    QString rule;
    int numberColumn = 1;             // the row's place in the list, printed as a number
    QVector<PageHead> heads;
    QVector<PageCell> cells;
    int rowsPerPage = 80;
    int newPageAfter = 50;            // a page of at least this many rows begins a new one
    QString rowEnd;                   // empty: a blank and a line end; else this text at column 1 of the next line, left open
    bool blankLineAfterStamp = false; // the stamp line ends with a blank and a line end, then one line holding a blank
    std::function<void(ColumnPrinter&)> beforeStamp;  // lines between the closing rule and the stamp line
};

// A labelled line of a printout's heading: the label at column 5, ":" at 24 and the value at 26.
void printLabelledLine(ColumnPrinter& printer, const QString& label, const QString& value);

// The period lines of a printout's closing block: "MULAI TANGGAL" at 5 and the first day at 30, then
// "S/D TANGGAL" at 5, the last day at 30, `totalLabel` at 100 and `total` at 120.
void printPeriodLines(ColumnPrinter& printer, const QString& tgl1, const QString& tgl2, const QString& totalLabel,
                      const QString& total);

// Prints the rows and ends the document; true when it was sent, or when there was nothing to print.
bool printColumnPages(ColumnPrinter& printer, const ColumnPages& pages, const HeaderLines& header,
                      const QVector<QStringList>& rows, const QString& operatorName,
                      const std::function<QDateTime()>& clock = {});

}  // namespace tk::reports
