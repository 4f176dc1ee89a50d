#include "reports/columnpages.h"

#include "print/pagedrows.h"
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
        if (d.emptyHeaderLineMoves)
            p.moveTo(d.left);
        p.print(d.left, line);
        if (d.headerLinesOwnLines)
            p.endLine();
    }
    for (int i = 0; i < d.blankLinesAfterHeader; ++i)
        blankLine(p);
    p.print(d.left, d.title);
    if (d.afterTitle)
        d.afterTitle(p);
    p.print(d.left, d.rule);
    for (const PageHead& h : d.heads)
        p.print(h.column, h.text);
    p.print(d.left, d.rule);
}

void printRow(ColumnPrinter& p, const ColumnPages& d, const QStringList& cells, int position) {
    p.printNumber(d.numberColumn, double(position));
    for (const PageCell& c : d.cells) {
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

void printLabelledLine(ColumnPrinter& p, const QString& label, const QString& value) {
    p.print(5, label);
    p.print(24, QStringLiteral(":"));
    p.print(26, value);
}

void printPeriodLines(ColumnPrinter& p, const QString& tgl1, const QString& tgl2, const QString& totalLabel,
                      const QString& total) {
    p.print(5, QStringLiteral("MULAI TANGGAL"));
    p.print(30, tgl1);
    p.print(5, QStringLiteral("S/D TANGGAL"));
    p.print(30, tgl2);
    p.print(100, totalLabel);
    p.print(120, total);
}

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
    PagedRows pages;
    pages.count = int(rows.size());
    pages.perPage = std::max(1, d.rowsPerPage);
    pages.breakAt = d.newPageAfter;
    pages.heading = [&] { printHeading(p, d, header); };
    pages.row = [&](int i) { printRow(p, d, rows[i], i + 1); };
    pages.closing = [&](int) {
        p.print(d.left, d.rule);
        if (d.beforeStamp)
            d.beforeStamp(p);
        p.print(d.left, printedByLine(clock ? clock() : QDateTime::currentDateTime(), operatorName));
        if (d.blankLineAfterStamp) {
            blankLine(p);
            blankLine(p);
        }
    };
    printPagedRows(p, pages);
    return p.endDoc();
}

}  // namespace tk::reports
