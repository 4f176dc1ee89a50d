/*
 * Prints a list page by page, repeating the heading and the closing lines around each share of the
 * rows. printTabularReport() sets the font once, steps through the rows in blocks and ends the
 * document itself, while printCells() places both the ordinary rows and the total row.
 */
#include "print/tabularreport.h"

#include <algorithm>

namespace tk {

QString printedByLine(const QDateTime& when, const QString& operatorName) {
    return QStringLiteral("Cetak: ") + when.toString(QStringLiteral("dd-MM-yyyy HH:mm")) + QStringLiteral("  Oleh: ") +
           operatorName;
}

namespace {

// The cells of one row in the columns after the running number (or in all of them).
void printCells(ColumnPrinter& p, const TabularReport& r, const QStringList& cells) {
    // With numbering on, cell 0 belongs under the second column, so column c takes cell c - 1.
    // value() gives an empty text for a row with too few cells.
    const qsizetype first = r.numbered ? 1 : 0;
    for (qsizetype c = first; c < r.columns.size(); ++c)
        p.print(r.columns[c].column, cells.value(c - first));
}

}  // namespace

bool printTabularReport(ColumnPrinter& p, const TabularReport& r) {
    if (r.rows.isEmpty() && !r.printWhenEmpty) {
        p.endDoc();
        return true;
    }
    const QString rule(r.ruleWidth, QLatin1Char('_'));
    p.setFontName(r.fontFamily);
    p.setColour(Qt::black);
    p.setFontSize(r.fontSize);
    p.setBold(false);

    // At least 1, since this is the loop's step.
    const qsizetype perPage = std::max(1, r.rowsPerPage);
    const qsizetype count = r.rows.size();
    // The test for 0 lets an empty report with printWhenEmpty still get its one page. With 130
    // rows at 60 a page, first takes 0, 60 and 120, and the last page holds 10 rows.
    for (qsizetype first = 0; first == 0 || first < count; first += perPage) {
        if (first > 0)
            p.newPage();
        p.endLine();
        for (const QString& line : r.header)
            p.print(r.left, line);
        p.endLine();
        p.endLine();
        p.print(r.left, r.title);
        p.endLine();
        p.endLine();
        for (const auto& [label, value] : r.filters) {
            p.print(r.left, label);
            p.print(r.filterValueColumn, value);
        }
        p.print(r.left, rule);
        for (const ReportColumn& c : r.columns)
            p.print(c.column, c.head);
        p.print(r.left, rule);

        const qsizetype end = std::min(first + perPage, count);
        for (qsizetype i = first; i < end; ++i) {
            if (r.numbered && !r.columns.isEmpty())
                p.printNumber(r.columns.first().column, static_cast<double>(i + 1));
            printCells(p, r, r.rows[i]);
            p.endLine();
        }
        if (end == count && r.totalRow) {
            printCells(p, r, *r.totalRow);
            p.endLine();
        }

        p.print(r.left, rule);
        for (const QString& line : r.totals)
            p.print(r.left, line);
        p.print(r.left, printedByLine(r.clock ? r.clock() : QDateTime::currentDateTime(), r.operatorName));
    }
    return p.endDoc();
}

}  // namespace tk
