#include "reports/expiryreport.h"

#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/listquery.h"
#include "print/pagedrows.h"
#include "print/tabularreport.h"
#include "reports/reportfilters.h"

#include <QLocale>

namespace tk::reports {

QString ExpiryReport::totalText() const { return reportTotalText(jumlah); }

ExpiryReport expiryReport(Db& db, const QDate& from, const QDate& to, const QString& kategori,
                          const QString& suplierKode) {
    static const QStringList columns = {QStringLiteral("Kode"),        QStringLiteral("Nama"),
                                        QStringLiteral("Kategori"),    QStringLiteral("SuplierKode"),
                                        QStringLiteral("SuplierNama"), QStringLiteral("Expired"),
                                        QStringLiteral("Jumlah"),      QStringLiteral("Satuan")};
    ListQuery q;
    q.where(QStringLiteral("\"Expired\" >= ? AND \"Expired\" <= ?"),
            {Db::isoText(QDateTime(from, QTime(0, 0))), Db::isoText(QDateTime(to, QTime(0, 0)))});
    equalUnlessAll(q, QStringLiteral("Kategori"), kategori);
    equalUnlessAll(q, QStringLiteral("SuplierKode"), suplierKode);
    const Rows rows = db.query(selectColumns(columns, QStringLiteral("MASTERBARANG")) + q.whereClause(), q.params());
    const QLocale english(QLocale::English);
    ExpiryReport report;
    report.rows.reserve(rows.size());
    for (const Row& r : rows) {
        const QDate expired = r.date(5);
        const QString jumlah = r.text(6);
        report.jumlah += leadingNumber(jumlah);
        report.rows.append({{r.text(0), r.text(1), r.text(2), r.text(3), r.text(4),
                             expired.isValid() ? english.toString(expired, QStringLiteral("dd-MMM-yyyy")) : QString(),
                             jumlah, r.text(7)}});
    }
    return report;
}

namespace {

// An item at a column, moving there even when it is empty (so an empty header value still moves the
// next one to a line of its own only when the print position is already beyond the column).
void at(ColumnPrinter& p, int column, const QString& text) {
    p.moveTo(column);
    p.print(column, text);
}

void endWithBlank(ColumnPrinter& p) {
    p.printHere(QStringLiteral(" "));
    p.endLine();
}

}  // namespace

bool printExpiryReport(ColumnPrinter& p, const ExpirySnapshot& s) {
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    const QString rule(175, u'-');
    static const QPair<int, const char*> heads[] = {{5, "No."},          {15, "Kode"},         {35, "Nama"},
                                                    {65, "Kategori"},    {80, "SuplierKode"}, {95, "SuplierNama"},
                                                    {110, "Expired"},    {130, "Jumlah"},      {140, "Satuan"}};
    static const int widths[8] = {-1, 25, 8, 10, 10, -1, -1, -1};  // characters printed of each cell; -1: whole
    p.setFont(QStringLiteral("Verdana"), 7);
    p.setBold(false);
    p.setColour(Qt::black);
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed);
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.heading = [&] {
        endWithBlank(p);
        endWithBlank(p);
        for (const QString& h : header)
            at(p, 5, h);
        endWithBlank(p);
        at(p, 5, s.title.toUpper());
        p.endLine();
        at(p, 5, rule);
        for (const auto& [column, head] : heads)
            at(p, column, QString::fromLatin1(head));
        at(p, 5, rule);
    };
    pages.row = [&](int i) {
        const QStringList& cells = s.rows[i];
        p.printNumber(5, double(i + 1));
        for (int c = 0; c < 8; ++c)
            at(p, heads[c + 1].first, widths[c] < 0 ? cells.value(c) : cells.value(c).left(widths[c]));
        endWithBlank(p);
    };
    pages.closing = [&](int) {
        at(p, 5, rule);
        at(p, 5, QStringLiteral("MULAI TANGGAL"));
        at(p, 30, s.tgl1);
        at(p, 5, QStringLiteral("S/D TANGGAL"));
        at(p, 30, s.tgl2);
        at(p, 100, QStringLiteral("Total Jumlah"));
        at(p, 120, s.total);
        at(p, 5, rule);
        at(p, 5, printedByLine(s.clock ? s.clock() : QDateTime::currentDateTime(), s.operatorName));
    };
    printPagedRows(p, pages);
    return p.endDoc();
}

}  // namespace tk::reports
