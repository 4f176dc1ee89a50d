/*
 * Fetches the stored lines of one invoice and turns them into a printout or a spreadsheet.
 * detailLines() picks eight columns as texts for display, and detailSheet() queries the table on
 * its own for all its catalogue columns. printDetailLines() reads no database: it prints the
 * snapshot it is given. The functions share no state, so no call depends on an earlier one.
 */
#include "trade/detaillines.h"

#include "db/catalogue.h"
#include "db/listquery.h"
#include "print/pagedrows.h"

namespace tk {

QVector<DocumentDetailLine> detailLines(Db& db, const QString& table, const QString& priceColumn, const QString& faktur) {
    const QStringList columns = {QStringLiteral("Faktur"), QStringLiteral("Kode"),   QStringLiteral("Nama"),
                                 QStringLiteral("Jumlah"), QStringLiteral("Satuan"), priceColumn,
                                 QStringLiteral("Diskon"), QStringLiteral("Total")};
    QVector<DocumentDetailLine> lines;
    // Values are taken by position, so `columns` and the eight texts must change together; the
    // price is index 5 whichever column supplies it.
    for (const Row& r : db.query(selectColumns(columns, table) + QStringLiteral(" WHERE \"Faktur\" = ?"), {faktur}))
        lines.append({r.text(0), r.text(1), r.text(2), r.text(3), r.text(4), r.text(5), r.text(6), r.text(7)});
    return lines;
}

bool printDetailLines(ColumnPrinter& p, const DocumentDetailSnapshot& s, const QString& title, const QString& priceHead,
                      const QString& discountHead) {
    const QVector<QPair<int, QString>> heads = {
        {0, QStringLiteral("No")},    {10, QStringLiteral("No Faktur")}, {38, QStringLiteral("Kode")},
        {60, QStringLiteral("Nama")}, {110, QStringLiteral("Jumlah")},   {125, QStringLiteral("Satuan")},
        {140, priceHead},             {155, discountHead},               {170, QStringLiteral("Total")}};
    const QString rule(150, u'_');
    // On its side, on A4: the price, discount and total columns at 140 to 170 lie beyond an upright
    // sheet, and a roll turned on its side is narrower still.
    p.requestA4Paper(PaperOrientation::Landscape);
    p.setFont(QStringLiteral("Arial"), 7);
    p.setColour(Qt::black);
    p.setBold(true);
    p.print(0, title);
    p.setBold(false);
    for (const QString& label : s.labels)
        p.print(0, label);
    PagedRows pages;
    pages.count = int(s.lines.size());
    pages.perPage = pages.breakAt = 1000;
    pages.heading = [&] {
        p.print(0, rule);
        for (const auto& h : heads)
            p.print(h.first, h.second);
        p.print(0, rule);
    };
    pages.row = [&](int n) {
        const DocumentDetailLine& l = s.lines[n];
        p.printNumber(0, double(n + 1));
        const QStringList cells = {l.faktur, l.kode, l.nama, l.jumlah, l.satuan, l.harga, l.diskon, l.total};
        // heads[0] is the running number, hence the shift by one: cells[0], the invoice, prints at
        // 10 under heads[1], and cells[7], the total, at 170 under heads[8].
        for (int i = 0; i < cells.size(); ++i)
            p.print(heads[i + 1].first, cells[i]);
    };
    printPagedRows(p, pages);
    p.print(0, rule);
    p.print(0, QStringLiteral(" "));
    return p.endDoc();
}

Sheet detailSheet(Db& db, const QString& table, const QString& faktur, const QStringList& figures) {
    Sheet sheet;
    sheet.headerRow = false;  // the first line in row 1, nothing formatted
    const Rows rows = db.query(QStringLiteral("SELECT * FROM ") + quotedTable(table) + QStringLiteral(" WHERE \"Faktur\" = ?"),
                               {faktur});
    // The sheet's order comes from the catalogue, not from SELECT *, so `table` must be a name the
    // catalogue holds.
    const QStringList columns = findTable(table)->columnNames();
    ColumnPositions at(columns);
    for (const Row& r : rows) {
        const QVector<int>& c = at.of(r);
        SheetRow cells;
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant v = r.value(c[i]);
            // An empty value still takes a cell, or later columns would slide left. With `Jumlah`
            // in `figures`, a stored 12 goes through figureCell(), while a `Kode` of 007 stays
            // text and keeps its zeros.
            if (v.isNull() || r.text(c[i]).isEmpty())
                cells.append(QVariant());
            else if (figures.contains(columns[i], Qt::CaseInsensitive))
                cells.append(figureCell(r.text(c[i])));
            else
                cells.append(r.text(c[i]));
        }
        sheet.rows.append(cells);
    }
    return sheet;
}

}  // namespace tk
