#include "reports/periodreport.h"

#include "print/tabularreport.h"

namespace tk::reports {

void periodCondition(ListQuery& q, const QDate& from, const QDate& to, const QString& column) {
    const QString c = quoteIdentifier(column);
    q.where(c + QStringLiteral(" >= ? AND ") + c + QStringLiteral(" <= ?"),
            {Db::isoText(QDateTime(from, QTime(0, 0))), Db::isoText(QDateTime(to, QTime(0, 0)))});
}

// SQLite's ISO text is rearranged without a date parser, which would cost more than the rest of a row.
QString dayCell(const QVariant& stored) {
    if (stored.typeId() == QMetaType::QString) {
        const QString s = stored.toString();
        if (s.size() >= 10 && s[4] == u'-' && s[7] == u'-')
            return s.mid(8, 2) + u'-' + s.mid(5, 2) + u'-' + s.left(4);
    }
    const QDate d = Row::fromValues({{QStringLiteral("d"), stored}}).date(0);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

void placeAt(ColumnPrinter& p, int column, const QString& text) {
    if (text.isEmpty())
        p.moveTo(column);
    else
        p.print(column, text);
}

void blankLine(ColumnPrinter& p) {
    p.printHere(QStringLiteral(" "));
    p.endLine();
}

bool printPeriodPages(ColumnPrinter& p, const PeriodPageFrame& f) {
    if (f.rowCount <= 0) {  // nothing to print: the document ends at once
        p.endDoc();
        return true;
    }
    p.setFont(QStringLiteral("Verdana"), f.fontSize);
    p.setBold(false);
    p.setColour(Qt::black);
    const QStringList header = f.header.headerLines(HeaderLines::Form::Trimmed);
    int i = 0;
    int page = 0;
    while (i < f.rowCount) {
        ++page;
        for (int b = 0; b < f.blanksAtTop; ++b)
            blankLine(p);
        for (const QString& h : header) {
            placeAt(p, 5, h);
            if (!f.runOnHeader)
                p.endLine();
        }
        blankLine(p);
        p.print(5, f.title.toUpper());
        p.endLine();
        if (f.head)
            f.head(p);
        int onPage = 0;
        while (onPage < f.rowsPerPage && i < f.rowCount) {
            if (f.numbered)
                p.printNumber(5, double(i + 1));
            f.cells(p, i);
            blankLine(p);
            ++onPage;
            ++i;
        }
        if (f.closing)
            f.closing(p);
        if (f.foot)
            f.foot(p, page);
        else
            p.print(5, printedByLine(f.clock ? f.clock() : QDateTime::currentDateTime(), f.operatorName));
        for (int b = 0; b < f.blanksAfterFoot; ++b)
            blankLine(p);
        if (onPage >= 50)
            p.newPage();
    }
    return p.endDoc();
}

}  // namespace tk::reports
