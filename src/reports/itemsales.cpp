#include "reports/itemsales.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/listquery.h"
#include "print/pagedrows.h"
#include "print/tabularreport.h"
#include "reports/chosenparty.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace tk::reports {

namespace {

const QString kLines = QStringLiteral("PenjualanDetail");
const QString kPurchaseLines = QStringLiteral("PembelianDetail");

// The counter rows a tally reads and the scratch table it rebuilds: the sales counters for the
// goods ranking and the quantity sold, the purchase counters for the quantity bought.
struct TallyTables {
    QString counters, scratch;
};
TallyTables tallyTables(TallyKind kind) {
    if (kind == TallyKind::QuantityBought)
        return {QStringLiteral("RatingBeliBarang"), QStringLiteral("RatingBeliBarang_Temp")};
    return {QStringLiteral("RatingBarang"), QStringLiteral("RatingBarang_Temp")};
}
// The quantity windows write the stock and narrow by supplier; the ranking does neither.
bool isQuantity(TallyKind kind) { return kind != TallyKind::Ranking; }
const QString kCannotEmpty = QStringLiteral("Data rating barang sementara tidak dapat dikosongkan");
const QString kCannotTally = QStringLiteral("Rating barang tidak dapat dihitung");

// The days `from` to `to`, each bound its midnight: a row stored later on the last day is left out.
void period(ListQuery& q, const QDate& from, const QDate& to) {
    q.where(QStringLiteral("\"Tanggal\" >= ? AND \"Tanggal\" <= ?"), {Db::isoText(from), Db::isoText(to)});
}

QString shown(const QString& stored) { return plainNumber(leadingNumber(stored)); }
QString whole(const QString& stored) { return wholeNumberText(stored); }

// A stored figure as a number cell when its text is exactly a plain number, which the cell gives
// back unchanged; any other text stays text, and an empty one leaves the cell empty.
QVariant figure(const QString& text) {
    if (isPlainNumberText(text))
        return leadingNumber(text);
    return text.isEmpty() ? QVariant() : QVariant(text);
}

}  // namespace

namespace {

// Rows a statement of the scratch fill writes: eight bound values each, 4,000 in all, well below
// SQLite's 32,766 and MySQL's 65,535 placeholders; a catalogue of 50,000 goods takes 100 statements.
constexpr qsizetype kScratchBatch = 500;

QString scratchInsert(const QString& scratch, qsizetype rows) {
    QString sql = QStringLiteral("INSERT INTO ") + scratch +
                  QStringLiteral(" (\"Kode\", \"Nama\", \"Kategori\", \"SuplierKode\", \"SuplierNama\", \"Rating1\", "
                                 "\"Rating2\", \"StokAkhir\") VALUES ");
    sql.reserve(sql.size() + rows * 18);
    for (qsizetype i = 0; i < rows; ++i)
        sql += i ? QLatin1String(", (?, ?, ?, ?, ?, ?, ?, ?)") : QLatin1String("(?, ?, ?, ?, ?, ?, ?, ?)");
    return sql;
}

// Writes the rows into the emptied scratch table in the order given, with the texts as they are (a
// null text as NULL, the stock NULL where it is empty), in bound multi-row statements.
void fillScratch(Db& db, const QString& scratch, const QVector<TallyRow>& rows) {
    const QString full = scratchInsert(scratch, kScratchBatch);
    QVariantList params;
    params.reserve(kScratchBatch * 8);
    for (qsizetype at = 0; at < rows.size(); at += kScratchBatch) {
        const qsizetype n = qMin(kScratchBatch, rows.size() - at);
        params.clear();
        for (qsizetype i = at; i < at + n; ++i) {
            const TallyRow& r = rows[i];
            params << r.kode << r.nama << r.kategori << r.suplierKode << r.suplierNama << r.rating1 << r.rating2
                   << (r.stokAkhir.isEmpty() ? QVariant() : QVariant(r.stokAkhir));
        }
        db.exec(n == kScratchBatch ? full : scratchInsert(scratch, n), params);
    }
}

// The scratch rows that pass `boxes`, in the order written, with their texts as stored.
QVector<TallyRow> readScratch(Db& db, const TallyTables& tables, const ListQuery& boxes) {
    QVector<TallyRow> rows;
    db.forEachRow(selectColumns({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori"),
                                 QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"), QStringLiteral("Rating1"),
                                 QStringLiteral("Rating2"), QStringLiteral("StokAkhir")},
                                tables.scratch) +
                      boxes.whereClause(),
                  boxes.params(), [&rows](const Row& r) {
                      rows.append({r.text(0), r.text(1), r.text(2), r.text(3), r.text(4), r.text(5), r.text(6), r.text(7)});
                  });
    return rows;
}

// A MySQL server: every counter row of the period (`period`, on the counters as r) whose code is a
// goods code, as the database compares codes, under the goods row's own code (a line of "abc" counts
// for goods "ABC"), counted and summed code by code (the leading number of each quantity, as the
// engine reads a number from text); then one row per goods row, in the order the goods are read,
// written by bound inserts. The server reads the counter rows first and looks each one's goods row up
// by the goods key, handing the rows over as they come: grouping them on the server keys a temporary
// table by the long goods code, which spills to disk on a large catalogue, and MariaDB scans the
// counted rows of a derived table once for every goods row. The rows written.
QVector<TallyRow> writeTally(Db& db, TallyKind kind, const TallyTables& tables, const ListQuery& period) {
    struct Count {
        int lines = 0;
        double units = 0;
    };
    QHash<QString, Count> counts;
    const QString counted = QStringLiteral("SELECT b.\"Kode\", CAST(r.\"Rating2\" AS DOUBLE) FROM ") + quotedTable(tables.counters) +
                            QStringLiteral(" r STRAIGHT_JOIN \"MASTERBARANG\" b ON b.\"Kode\" = r.\"Kode\"") + period.whereClause();
    db.forEachRow(counted, period.params(), [&counts](const Row& r) {
        Count& c = counts[r.text(0)];
        ++c.lines;
        c.units += r.value(1).toDouble();
    });
    for (Count& c : counts)
        if (!std::isfinite(c.units))
            c.units = 0;
    QVector<TallyRow> rows;
    db.forEachRow(selectColumns({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori"),
                                 QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"), QStringLiteral("Jumlah")},
                                QStringLiteral("MASTERBARANG")),
                  {}, [&](const Row& g) {
                      const Count c = counts.value(g.text(0));
                      rows.append({g.text(0), g.text(1), g.text(2), g.text(3), g.text(4), QString::number(c.lines),
                                   plainNumber(c.units), isQuantity(kind) ? plainNumber(leadingNumber(g.text(5))) : QString()});
                  });
    fillScratch(db, quotedTable(tables.scratch), rows);
    return rows;
}

// An SQLite file: the engine writes the same rows itself, one statement from the period's sums. Each
// code's counter rows are counted and summed before their goods row is looked up, and every goods row
// is written in the order the goods are read, its figures as the program writes them
// (tk_plain_number, installed on every connection to a file). The rows written, read back.
QVector<TallyRow> fillTallyInFile(Db& db, TallyKind kind, const TallyTables& tables, const ListQuery& period) {
    db.exec(QStringLiteral("INSERT INTO ") + quotedTable(tables.scratch) +
                QStringLiteral(" (\"Kode\", \"Nama\", \"Kategori\", \"SuplierKode\", \"SuplierNama\", \"Rating1\", "
                               "\"Rating2\", \"StokAkhir\") SELECT b.\"Kode\", b.\"Nama\", b.\"Kategori\", b.\"SuplierKode\", "
                               "b.\"SuplierNama\", CAST(COALESCE(t.n, 0) AS TEXT), tk_plain_number(t.u), ") +
                (isQuantity(kind) ? QStringLiteral("tk_plain_leading_number(b.\"Jumlah\")") : QStringLiteral("NULL")) +
                QStringLiteral(" FROM \"MASTERBARANG\" b LEFT JOIN (SELECT r.\"Kode\" AS k, COUNT(*) AS n, "
                               "SUM(CAST(r.\"Rating2\" AS REAL)) AS u FROM ") +
                quotedTable(tables.counters) + QStringLiteral(" r") + period.whereClause() +
                QStringLiteral(" GROUP BY r.\"Kode\") t ON t.k = b.\"Kode\""),
            period.params());
    return readScratch(db, tables, ListQuery());
}

}  // namespace

QStringList TallyRow::cells(TallyKind kind) const {
    if (!isQuantity(kind))
        return {kode, nama, kategori, shown(rating1), shown(rating2)};
    return {kode, nama, kategori, suplierKode, suplierNama, whole(rating1), whole(rating2), whole(stokAkhir)};
}

ItemTally runItemTally(Db& db, TallyKind kind, const QDate& from, const QDate& to, const QString& kategori,
                       const QString& suplierKode) {
    ItemTally tally;
    const TallyTables tables = tallyTables(kind);
    const QString scratch = quotedTable(tables.scratch);
    try {
        Db::Transaction tx(db);
        // One tally at a time on a MySQL server; BEGIN IMMEDIATE keeps an SQLite file to one already.
        try {
            db.lockForTransaction(tables.scratch);
        } catch (const DbError&) {
            throw DbError(kCannotTally, QStringLiteral("workstation lain sedang menghitung rating barang, coba lagi"));
        }
        try {
            db.exec(QStringLiteral("DELETE FROM ") + scratch);
        } catch (const DbError& e) {
            throw DbError(kCannotEmpty, e.reason());
        }

        ListQuery q;
        q.where(QStringLiteral("r.\"Tanggal\" >= ? AND r.\"Tanggal\" <= ?"), {Db::isoText(from), Db::isoText(to)});
        if (db.isMySql())
            tally.stored = writeTally(db, kind, tables, q);
        else
            tally.stored = fillTallyInFile(db, kind, tables, q);

        // The boxes narrow the rows (the category as the database compares text, the supplier as
        // CodeBox); the rows are those this tally wrote.
        ListQuery boxes;
        if (!isAllFilter(kategori))
            boxes.where(QStringLiteral("\"Kategori\" = ?"), {kategori.trimmed()});
        const CodeBox supplier = isQuantity(kind) ? CodeBox(db, QStringLiteral("MASTERSUPLIER"), suplierKode) : CodeBox();
        supplier.narrow(boxes, QStringLiteral("SuplierKode"));
        // An SQLite tally has just read every row it wrote: with no box narrowing, those are the rows.
        if (!db.isMySql() && boxes.whereClause().isEmpty())
            tally.listed = tally.stored;
        else
            tally.listed = readScratch(db, tables, boxes);
        tally.listed.removeIf([&supplier](const TallyRow& r) { return !supplier.keeps(r.suplierKode); });
        tx.commit();
    } catch (const DbError& e) {
        if (e.message() == kCannotEmpty || e.message() == kCannotTally)
            throw;
        throw DbError(kCannotTally, e.reason().isEmpty() ? e.message() : e.reason());
    }
    // Most units first, equal units by code; each row's units read once.
    QVector<std::pair<double, qsizetype>> order;
    order.reserve(tally.listed.size());
    for (qsizetype i = 0; i < tally.listed.size(); ++i)
        order.append({leadingNumber(tally.listed[i].rating2), i});
    std::stable_sort(order.begin(), order.end(), [&tally](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first > b.first;
        return tally.listed[a.second].kode < tally.listed[b.second].kode;
    });
    QVector<TallyRow> sorted;
    sorted.reserve(order.size());
    for (const auto& o : order)
        sorted.append(std::move(tally.listed[o.second]));
    tally.listed = std::move(sorted);
    return tally;
}

Sheet tallySheet(const QVector<TallyRow>& rows) {
    Sheet sheet;
    sheet.headerRow = false;
    sheet.rows.reserve(rows.size());
    for (const TallyRow& r : rows)
        sheet.rows.append({r.kode, r.nama, r.kategori, r.suplierKode, r.suplierNama, QVariant(), figure(r.rating1),
                           figure(r.rating2), figure(r.stokAkhir)});
    return sheet;
}

// ---------------------------------------------------------------------------------------------

namespace {

// The conditions of the list and of the export: the period, and the goods of the item box; a line
// the query gives is listed when `goods` keeps its code.
struct ItemLines {
    ListQuery q;
    CodeBox goods;
};
ItemLines itemSalesConditions(Db& db, const ItemSalesFilter& f) {
    ItemLines l{ListQuery(), CodeBox(db, QStringLiteral("MASTERBARANG"), f.kode)};
    period(l.q, f.from, f.to);
    l.goods.narrow(l.q, QStringLiteral("Kode"));
    return l;
}

}  // namespace

QStringList ItemSalesReport::totalTexts() const {
    QStringList out;
    for (double t : totals)
        out << (rows.isEmpty() ? QString() : groupedTotal(t));
    return out;
}

ItemSalesReport itemSalesReport(Db& db, const ItemSalesFilter& filter) {
    static const QStringList columns = {QStringLiteral("Faktur"), QStringLiteral("Tanggal"),   QStringLiteral("Kode"),
                                        QStringLiteral("Nama"),   QStringLiteral("Jumlah"),    QStringLiteral("Satuan"),
                                        QStringLiteral("HargaBeli"), QStringLiteral("Laba"),   QStringLiteral("Diskon"),
                                        QStringLiteral("Total")};
    const ItemLines l = itemSalesConditions(db, filter);
    ItemSalesReport report;
    for (const Row& r : db.query(selectColumns(columns, kLines) + l.q.whereClause(), l.q.params())) {
        if (!l.goods.keeps(r.text(2)))
            continue;
        ItemSalesRow row;
        row.values = {r.text(0), shortDateTime(r.dateTime(1)), r.text(2), r.text(3), r.text(4), r.text(5),
                      r.text(6), QString(),                r.text(7), r.text(8), QString(), r.text(9)};
        const int summed[6] = {4, 6, 7, 8, 9, 11};
        for (int i = 0; i < 6; ++i)
            report.totals[i] += leadingNumber(row.values[summed[i]]);
        report.rows.append(row);
    }
    return report;
}

QStringList itemDetails(Db& db, const QString& kode) {
    return chosenGoods(db, kode);
}

namespace {

// Every column of the chosen lines of `table`, in table order, no head row: dates as text, the
// columns of `figures` as number cells, the others as stored.
Sheet linesSheet(Db& db, const QString& table, const QSet<QString>& figures, const ItemSalesFilter& filter) {
    const TableDef* def = findTable(table);
    const QStringList columns = def->columnNames();
    const qsizetype kode = columns.indexOf(QStringLiteral("Kode"));
    const ItemLines l = itemSalesConditions(db, filter);
    Sheet sheet;
    sheet.headerRow = false;
    for (const Row& r : db.query(selectColumns(columns, table) + l.q.whereClause(), l.q.params())) {
        if (!l.goods.keeps(r.text(int(kode))))
            continue;
        SheetRow cells;
        cells.reserve(columns.size());
        for (int c = 0; c < columns.size(); ++c) {
            if (r.value(c).isNull())
                cells.append(QVariant());
            else if (def->columns[c].type == ColumnType::Date)
                cells.append(Db::isoText(r.dateTime(c)));
            else if (figures.contains(columns[c]))
                cells.append(figure(r.text(c)));
            else
                cells.append(r.text(c));
        }
        sheet.rows.append(cells);
    }
    return sheet;
}

}  // namespace

Sheet itemSalesSheet(Db& db, const ItemSalesFilter& filter) {
    // The figures of a sales line; codes, names and the operator stay text whatever they hold.
    static const QSet<QString> figures = {QStringLiteral("Jumlah"),      QStringLiteral("JumlahRetur"),
                                          QStringLiteral("HargaBeli"),   QStringLiteral("HargaJual"),
                                          QStringLiteral("Diskon"),      QStringLiteral("HargaBersih"),
                                          QStringLiteral("Total"),       QStringLiteral("Laba"),
                                          QStringLiteral("LabaPerUnit"), QStringLiteral("PoinNominal")};
    return linesSheet(db, kLines, figures, filter);
}

// ---------------------------------------------------------------------------------------------
// Purchases of one item

QStringList ItemPurchaseReport::totalTexts() const {
    QStringList out;
    for (double t : totals)
        out << (rows.isEmpty() ? QString() : groupedTotal(t));
    return out;
}

ItemPurchaseReport itemPurchaseReport(Db& db, const ItemSalesFilter& filter) {
    // The lines carry no `TotalISI` in this catalogue: its cell stays empty and adds 0.
    const bool hasIsi = findTable(kPurchaseLines)->columnNames().contains(QStringLiteral("TotalISI"));
    QStringList columns = {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Kode"),
                           QStringLiteral("Nama"), QStringLiteral("Jumlah")};
    if (hasIsi)
        columns << QStringLiteral("TotalISI");
    const ItemLines l = itemSalesConditions(db, filter);
    ItemPurchaseReport report;
    for (const Row& r : db.query(selectColumns(columns, kPurchaseLines) + l.q.whereClause(), l.q.params())) {
        if (!l.goods.keeps(r.text(2)))
            continue;
        ItemSalesRow row;
        row.values = {r.text(0), shortDateTime(r.dateTime(1)), r.text(2), r.text(3), r.text(4), hasIsi ? r.text(5) : QString()};
        report.totals[0] += leadingNumber(row.values[4]);
        report.totals[1] += leadingNumber(row.values[5]);
        report.rows.append(row);
    }
    return report;
}

Sheet itemPurchaseSheet(Db& db, const ItemSalesFilter& filter) {
    // Every stored figure of a purchase line; the invoice, code, name, unit and operator stay text.
    static const QSet<QString> texts = {QStringLiteral("Faktur"), QStringLiteral("Kode"), QStringLiteral("Nama"),
                                        QStringLiteral("Satuan"), QStringLiteral("Operator")};
    QSet<QString> figures;
    for (const QString& c : findTable(kPurchaseLines)->columnNames())
        if (!texts.contains(c))
            figures.insert(c);
    return linesSheet(db, kPurchaseLines, figures, filter);
}

// ---------------------------------------------------------------------------------------------
// Printouts

namespace {

void emptyLine(ColumnPrinter& p) { p.endLine(); }

void lineAt(ColumnPrinter& p, int column, const QString& text) {
    p.print(column, text);
    p.endLine();
}

// Three empty lines, the shop's header lines (none without the settings row), an empty line and the
// title in capitals: the head of every page of these printouts.
void pageTop(ColumnPrinter& p, const HeaderLines& header, const QString& title) {
    for (int i = 0; i < 3; ++i)
        emptyLine(p);
    for (const QString& h : header.headerLines(HeaderLines::Form::Trimmed)) {
        if (h.isEmpty())
            emptyLine(p);
        else
            lineAt(p, 5, h);
    }
    emptyLine(p);
    lineAt(p, 5, title.toUpper());
}

void labelLine(ColumnPrinter& p, const QString& label, const QString& value) {
    p.print(5, label);
    p.print(24, QStringLiteral(":"));
    p.print(26, value);
    p.endLine();
}

struct PrintedColumn {
    int column;
    const char* head;
    int cell;    // index into the row's cells
    int length;  // characters printed; 0: whole
};

}  // namespace

bool printItemTally(ColumnPrinter& p, const TallySnapshot& s) {
    static const PrintedColumn ranking[] = {{15, "Kode", 0, 0},     {40, "Nama", 1, 0},     {80, "Kategori", 2, 0},
                                            {100, "Jml Trs", 3, 0}, {120, "Jumlah Item Terjual", 4, 0}};
    static const PrintedColumn sold[] = {{15, "Kode", 0, 0},           {40, "Nama", 1, 30},
                                         {80, "Kategori", 2, 15},      {100, "Kode Suplier", 3, 15},
                                         {120, "Nama Suplier", 4, 20}, {145, "n-Trs", 5, 0},
                                         {155, "n-Terjual", 6, 0},     {170, "StokAkhir", 7, 0}};
    static const PrintedColumn bought[] = {{15, "Kode", 0, 0},           {40, "Nama", 1, 30},
                                           {80, "Kategori", 2, 15},      {100, "Kode Suplier", 3, 15},
                                           {120, "Nama Suplier", 4, 20}, {145, "n-Trs", 5, 0},
                                           {155, "n-Dibeli", 6, 0},      {170, "StokAkhir", 7, 0}};
    const bool isRanking = s.kind == TallyKind::Ranking;
    const PrintedColumn* columns = isRanking ? ranking : s.kind == TallyKind::QuantityBought ? bought : sold;
    const int columnCount = isRanking ? 5 : 8;
    const int perPage = isRanking ? 60 : 80;
    const QString rule(isRanking ? 130 : 140, u'_');
    if (s.rows.isEmpty()) {  // nothing to print
        p.endDoc();
        return true;
    }
    // The quantity lists go on A4; the ranking leaves the paper as the printer has it.
    if (!isRanking)
        p.requestA4Paper();
    p.setFont(QStringLiteral("Verdana"), isRanking ? 8 : 6);
    p.setBold(false);
    p.setColour(Qt::black);
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.perPage = perPage;
    pages.heading = [&] {
        pageTop(p, s.header, s.title);
        if (!isRanking)
            labelLine(p, QStringLiteral("Periode"), s.tgl1 + QStringLiteral(" - ") + s.tgl2);
        lineAt(p, 5, rule);
        p.print(5, QStringLiteral("No."));
        for (int c = 0; c < columnCount; ++c)
            p.print(columns[c].column, QString::fromLatin1(columns[c].head));
        p.endLine();
        lineAt(p, 5, rule);
    };
    pages.row = [&](int i) {
        const QStringList& cells = s.rows[i];
        p.printNumber(5, double(i + 1));
        for (int c = 0; c < columnCount; ++c) {
            const QString cell = cells.value(columns[c].cell);
            p.print(columns[c].column, columns[c].length ? cell.left(columns[c].length) : cell);
        }
        p.endLine();
    };
    pages.closing = [&](int) {
        lineAt(p, 5, rule);
        if (isRanking) {
            p.print(5, QStringLiteral("MULAI TANGGAL"));
            lineAt(p, 30, s.tgl1);
            p.print(5, QStringLiteral("S/D TANGGAL"));
            lineAt(p, 30, s.tgl2);
            lineAt(p, 5, rule);
        }
        lineAt(p, 5, printedByLine(s.clock ? s.clock() : QDateTime::currentDateTime(), s.operatorName));
        emptyLine(p);
    };
    // Every page but the last is full, so a new page follows each one that rows follow.
    printPagedRows(p, pages);
    return p.endDoc();
}

namespace {

// The page of the lines of one item: the period and the item under the title, the lines between
// rules, the totals of the whole list, the page's number.
struct LinesLayout {
    const PrintedColumn* columns;
    int columnCount;
    int ruleLength;
    QStringList totalTexts;  // each followed at column 90 by its total label
};

// Pages of at most 60 rows; a page of 50 rows or more is followed by a new page. An empty list
// prints nothing. Ends the document.
bool printItemLines(ColumnPrinter& p, const ItemSalesSnapshot& s, const LinesLayout& layout) {
    const QString rule(layout.ruleLength, u'_');
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    p.requestA4Paper();
    p.setFont(QStringLiteral("Verdana"), 7);
    p.setBold(false);
    p.setItalic(false);
    p.setColour(Qt::black);
    int page = 0;
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.heading = [&] {
        ++page;
        pageTop(p, s.header, s.title);
        labelLine(p, QStringLiteral("Periode"), s.tgl1 + QStringLiteral(" - ") + s.tgl2);
        labelLine(p, QStringLiteral("Kode"), s.kode);
        labelLine(p, QStringLiteral("Nama"), s.nama);
        labelLine(p, QStringLiteral("Kategori"), s.kategori);
        lineAt(p, 5, rule);
        p.print(5, QStringLiteral("No."));
        for (int c = 0; c < layout.columnCount; ++c)
            p.print(layout.columns[c].column, QString::fromLatin1(layout.columns[c].head));
        p.endLine();
        lineAt(p, 5, rule);
    };
    pages.row = [&](int i) {
        const QStringList& cells = s.rows[i];
        p.printNumber(5, double(i + 1));
        for (int k = 0; k < layout.columnCount; ++k) {
            const PrintedColumn& c = layout.columns[k];
            const QString cell = cells.value(c.cell);
            // A figure prints as a whole number in the regional grouping; a blank cell prints 0.
            p.print(c.column, c.length < 0 ? groupedTotalOf(cell) : c.length ? cell.left(c.length) : cell);
        }
        p.endLine();
    };
    pages.closing = [&](int) {
        lineAt(p, 5, rule);
        for (int t = 0; t < layout.totalTexts.size(); ++t) {
            p.print(5, layout.totalTexts[t]);
            lineAt(p, 90, s.totals.value(t));
        }
        lineAt(p, 5, rule);
        p.setItalic(true);
        p.print(5, QStringLiteral("Halaman--") + QString::number(page));
        p.setItalic(false);
        p.endLine();
        emptyLine(p);
    };
    printPagedRows(p, pages);
    return p.endDoc();
}

// The row count line of the totals: `label`, hyphens, the count, " record", hyphens.
QString recordLine(const QString& label, int before, int rows, int after) {
    const QString dash = QStringLiteral("-");
    return label + dash.repeated(before) + QString::number(rows) + QStringLiteral(" record") + dash.repeated(after);
}

}  // namespace

bool printItemSales(ColumnPrinter& p, const ItemSalesSnapshot& s) {
    static const PrintedColumn columns[] = {{13, "Faktur", 0, 0},  {37, "Tanggal", 1, 0}, {53, "Kode", 2, 15},
                                            {70, "Nama", 3, 15},   {90, "Jumlah", 4, -1}, {100, "Satuan", 5, 6},
                                            {110, "T.HPP", 6, -1}, {120, "T.PPN", 7, -1}, {130, "T.LABA", 8, -1},
                                            {140, "T.DISK", 9, -1}, {150, "TOTAL", 11, -1}};
    const QString dash = QStringLiteral("-");
    const LinesLayout layout{columns, 11, 125,
                             {QStringLiteral("Total Unit Jumlah Barang Terjual") + dash.repeated(51),
                              recordLine(QStringLiteral("Total HPP"), 34, s.rows.size(), 32),
                              QStringLiteral("Total PPN") + dash.repeated(77),
                              QStringLiteral("Total Laba") + dash.repeated(76),
                              QStringLiteral("Total Disk Item") + dash.repeated(71),
                              QStringLiteral("Total total") + dash.repeated(76)}};
    return printItemLines(p, s, layout);
}

bool printItemPurchases(ColumnPrinter& p, const ItemSalesSnapshot& s) {
    static const PrintedColumn columns[] = {{13, "Faktur", 0, 0}, {37, "Tanggal", 1, 0}, {53, "Kode", 2, 15},
                                            {70, "Nama", 3, 15},  {90, "Jumlah", 4, -1}, {100, "TotalIsi", 5, 6}};
    const LinesLayout layout{columns, 6, 90,
                             {QStringLiteral("Total Unit Jumlah Barang Terbeli") + QStringLiteral("-").repeated(51),
                              recordLine(QStringLiteral("Total Isi"), 35, s.rows.size(), 33)}};
    return printItemLines(p, s, layout);
}

}  // namespace tk::reports
