/*
 * Turns the cash / credit box into a query condition and a title, and prints every period report
 * through one page loop. printPeriodReport() hands printPagedRows() three callbacks, for a page's
 * heading, one row and a page's closing; they share the local page counter by reference, so they
 * are usable only until the function returns. The heading raises the counter, and the closing and
 * foot lines then read it. A report's own headLines, closing and foot run inside these callbacks.
 */
#include "reports/periodreport.h"

#include "print/pagedrows.h"

#include <algorithm>

namespace tk::reports {

void cashCreditCondition(ListQuery& q, const QString& box, const QString& column) {
    const QString t = box.trimmed();
    const QString quoted = QLatin1Char('"') + column + QLatin1Char('"');
    if (t.compare(QLatin1String("tunai"), Qt::CaseInsensitive) == 0)
        q.where(quoted + QStringLiteral(" = ?"), {QStringLiteral("TUNAI")});
    else if (t.compare(QLatin1String("kredit"), Qt::CaseInsensitive) == 0)
        q.where(quoted + QStringLiteral(" <> ?"), {QStringLiteral("TUNAI")});
    else if (!isAllFilter(t))
        q.where(quoted + QStringLiteral(" = ?"), {t});
}

QString cashCreditTitle(const QString& base, const QString& box) {
    const QString t = box.trimmed();
    if (isAllFilter(t))
        return base;
    if (t.compare(QLatin1String("tunai"), Qt::CaseInsensitive) == 0)
        return base + QStringLiteral(" TUNAI");
    if (t.compare(QLatin1String("kredit"), Qt::CaseInsensitive) == 0)
        return base + QStringLiteral(" KREDIT");
    // cashCreditCondition() does filter by such a text: "GIRO" keeps the rows holding "GIRO" and
    // has no title here.
    return QString();
}

// ---------------------------------------------------------------------------------------------

void labelLine(ColumnPrinter& p, const QString& label, int valueColumn, const QString& value) {
    p.print(5, label);
    p.print(valueColumn, value);
}

namespace {

void printHeader(ColumnPrinter& p, const PeriodPrint& r) {
    const QStringList lines = r.header.headerLines(HeaderLines::Form::Trimmed);
    for (const QString& line : lines) {
        p.print(5, line);
        if (r.layout.headerStyle == HeaderStyle::OwnLines)
            p.endLine();
    }
    blankLine(p);
}

}  // namespace

bool printPeriodReport(ColumnPrinter& p, const PeriodPrint& r) {
    if (r.rows.isEmpty()) {  // nothing to print: no page at all
        p.endDoc();
        return true;
    }
    const PeriodPrintLayout& l = r.layout;
    if (l.a4)
        p.requestA4Paper();
    p.setFont(QStringLiteral("Verdana"), l.fontSize);
    p.setColour(Qt::black);
    p.setBold(false);
    const int perPage = std::max(1, l.rowsPerPage);
    // Explicit cell columns win over the heads. Otherwise the first head is left to the running
    // number: heads at 5, 15 and 35 put the cells at 15 and 35.
    QVector<int> columns = r.cellColumns;
    if (columns.isEmpty())
        for (int c = 1; c < r.heads.size(); ++c)
            columns.append(r.heads[c].column);
    int page = 0;
    PagedRows pages;
    pages.count = int(r.rows.size());
    pages.perPage = perPage;
    pages.heading = [&] {
        ++page;
        for (int b = 0; b < l.blanksAtTop; ++b)
            blankLine(p);
        printHeader(p, r);
        p.print(5, r.title.toUpper());
        p.endLine();
        if (r.headLines)
            r.headLines(p);
        p.print(5, l.rule);
        for (const ReportColumn& h : r.heads)
            p.print(h.column, h.head);
        p.print(5, l.rule);
    };
    // The index runs over the whole list, so the numbering continues across pages: with 60 rows a
    // page, page 2 starts at 61. A row shorter than the columns gives empty cells; cells beyond
    // the last column are not printed.
    pages.row = [&](int i) {
        const QStringList& cells = r.rows[i];
        if (r.numbered)
            p.printNumber(r.heads.isEmpty() ? 5 : r.heads.first().column, double(i + 1));
        for (int c = 0; c < columns.size(); ++c)
            tabPrint(p, columns[c], cells.value(c));
        blankLine(p);
    };
    pages.closing = [&](int) {
        if (r.closing)
            r.closing(p, page);
        p.setItalic(r.footItalic);
        p.print(5, r.foot ? r.foot(page)
                          : printedByLine(r.clock ? r.clock() : QDateTime::currentDateTime(), r.operatorName));
        // The font is set up once, before the first page, so italics must end here or the next
        // page's heading would carry them on.
        p.setItalic(false);
        for (int b = 0; b < l.blanksAfterFoot; ++b)
            blankLine(p);
    };
    printPagedRows(p, pages);
    return p.endDoc();
}

}  // namespace tk::reports
