/*
 * Reads the goods whose expiry date lies in a period, adds up their stock, and prints a snapshot
 * of the result. The query narrows by date, category and supplier, and the supplier box then
 * checks each row once more before it is listed or counted. Printing is mostly a description:
 * columns, heads and page limits are filled into one layout object that printColumnPages carries
 * out.
 */
#include "reports/expiryreport.h"

#include "core/formats.h"
#include "db/listquery.h"
#include "reports/chosenparty.h"
#include "reports/columnpages.h"
#include "reports/reportframe.h"

namespace tk::reports {

QString ExpiryReport::totalText() const { return groupedTotal(jumlah); }

ExpiryReport expiryReport(Db& db, const QDate& from, const QDate& to, const QString& kategori,
                          const QString& suplierKode) {
    static const QStringList columns = {QStringLiteral("Kode"),        QStringLiteral("Nama"),
                                        QStringLiteral("Kategori"),    QStringLiteral("SuplierKode"),
                                        QStringLiteral("SuplierNama"), QStringLiteral("Expired"),
                                        QStringLiteral("Jumlah"),      QStringLiteral("Satuan")};
    ListQuery q;
    q.days(QStringLiteral("Expired"), from, to);
    filterByBox(q, QStringLiteral("Kategori"), kategori);
    const CodeBox supplier(db, QStringLiteral("MASTERSUPLIER"), suplierKode);
    supplier.narrow(q, QStringLiteral("SuplierKode"));
    const Rows rows = db.query(selectColumns(columns, QStringLiteral("MASTERBARANG")) + q.whereClause(), q.params());
    ExpiryReport report;
    report.rows.reserve(rows.size());
    for (const Row& r : rows) {
        // Skipped before the sum below, so the total covers exactly the rows that are listed.
        // Index 3 is SuplierKode in the columns list.
        if (!supplier.keeps(r.text(3)))
            continue;
        const QDate expired = r.date(5);
        const QString jumlah = r.text(6);
        // The number is parsed from the text only for the sum; the row keeps the text as stored.
        report.jumlah += reportNumber(jumlah);
        // The eight values follow the order of the query's columns, which the printout's cell
        // indices 0 to 7 rely on. A good without a valid date gets an empty cell.
        report.rows.append({{r.text(0), r.text(1), r.text(2), r.text(3), r.text(4),
                             expired.isValid() ? englishDate(expired, QStringLiteral("dd-MMM-yyyy")) : QString(),
                             jumlah, r.text(7)}});
    }
    return report;
}

bool printExpiryReport(ColumnPrinter& p, const ExpirySnapshot& s) {
    ColumnPages d;
    d.fontFamily = QStringLiteral("Verdana");
    d.fontSize = 7;
    d.left = 5;
    d.blankLinesAtTop = 2;
    d.emptyHeaderLineMoves = true;
    d.blankLinesAfterHeader = 1;  // closes the third header line
    d.title = s.title.toUpper();
    d.rule = QString(175, u'-');
    d.numberColumn = 5;
    d.heads = {{5, QStringLiteral("No.")},          {15, QStringLiteral("Kode")},        {35, QStringLiteral("Nama")},
               {65, QStringLiteral("Kategori")},    {80, QStringLiteral("SuplierKode")}, {95, QStringLiteral("SuplierNama")},
               {110, QStringLiteral("Expired")},    {130, QStringLiteral("Jumlah")},     {140, QStringLiteral("Satuan")}};
    // Each entry starts with the column of its head, followed by the index of the cell in the row:
    // Expired is cell 5 at column 110. Moving a head means moving its entry here too.
    d.cells = {{15, 0}, {35, 1, 25}, {65, 2, 8}, {80, 3, 10}, {95, 4, 10}, {110, 5}, {130, 6}, {140, 7}};
    d.rowsPerPage = 60;
    d.newPageAfter = 50;
    // Every page closes with the period and the total of the whole list.
    d.beforeStamp = [&](ColumnPrinter& printer) {
        // The total arrives as finished text in the snapshot; nothing is added up again while
        // printing.
        printPeriodLines(printer, s.tgl1, s.tgl2, QStringLiteral("Total Jumlah"), s.total);
        // The lambda refers to this local layout, so d must stay alive until printColumnPages
        // returns.
        printer.print(5, d.rule);
    };
    return printColumnPages(p, d, s.header, s.rows, s.operatorName, s.clock);
}

}  // namespace tk::reports
