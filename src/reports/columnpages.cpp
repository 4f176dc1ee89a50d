/*
 * Prints a list as pages from a layout description. printColumnPages sets the font once, then
 * repeats heading, a block of rows, closing rule and stamp until the rows run out, and ends the
 * document; printHeading and printRow only place text. Title, rules and stamp are printed at the
 * same column with no endLine between them, which leaves the line break to the printer.
 */
#include "reports/columnpages.h"

#include "print/tabularreport.h"

#include <algorithm>

namespace tk::reports {

namespace {

// A line holding a single blank: the blank at the print position, then the line's end.
void blankLine(ColumnPrinter& p) {
    p.printHere(QStringLiteral(" "));
    p.endLine();
}

void printHeading(ColumnPrinter& p, const ColumnPages& d, const HeaderLines& header) {
    for (int i = 0; i < d.blankLinesAtTop; ++i)
        blankLine(p);
    for (const QString& line : header.headerLines(HeaderLines::Form::Trimmed, 3)) {
        p.print(d.left, line);
        if (d.headerLinesOwnLines)
            p.endLine();
    }
    for (int i = 0; i < d.blankLinesAfterHeader; ++i)
        blankLine(p);
    p.print(d.left, d.title);
    p.print(d.left, d.rule);
    for (const PageHead& h : d.heads)
        p.print(h.column, h.text);
    p.print(d.left, d.rule);
}

void printRow(ColumnPrinter& p, const ColumnPages& d, const QStringList& cells, int position) {
    p.printNumber(d.numberColumn, double(position));
    for (const PageCell& c : d.cells) {
        // A source past the end of the cells gives an empty text, as value() does not fail on a
        // missing index.
        QString text = c.source < 0 ? c.fixed : cells.value(c.source);
        if (c.maxChars > 0)
            text = text.left(c.maxChars);
        p.print(c.column, text);
    }
    if (d.rowEnd.isEmpty()) {
        blankLine(p);
    } else {
        p.endLine();
        p.print(1, d.rowEnd);
    }
}

}  // namespace

bool printColumnPages(ColumnPrinter& p, const ColumnPages& d, const HeaderLines& header,
                      const QVector<QStringList>& rows, const QString& operatorName,
                      const std::function<QDateTime()>& clock) {
    if (rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    p.setFontName(d.fontFamily);
    p.setFontSize(d.fontSize);
    p.setBold(false);
    p.setColour(Qt::black);
    if (d.a4)
        p.requestA4Paper();
    const int count = int(rows.size());
    // At least one row per block: with 0 the inner loop would not advance i and the outer loop
    // would never end.
    const int perPage = std::max(1, d.rowsPerPage);
    int i = 0;
    while (i < count) {
        printHeading(p, d, header);
        int k = 0;
        while (k < perPage && i < count) {
            printRow(p, d, rows[i], i + 1);
            ++k;
            ++i;
        }
        p.print(d.left, d.rule);
        p.print(d.left, printedByLine(clock ? clock() : QDateTime::currentDateTime(), operatorName));
        if (d.blankLineAfterStamp) {
            blankLine(p);
            blankLine(p);
        }
        // With 80 rows per page and a threshold of 50, 100 rows make blocks of 80 and 20, and only
        // the first asks for a new page.
        if (k >= d.newPageAfter)
            p.newPage();
    }
    return p.endDoc();
}

}  // namespace tk::reports
