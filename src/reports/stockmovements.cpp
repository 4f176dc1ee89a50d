/*
 * Lists the stock movements of a period with their in and out totals, and prints such a list in
 * one of three layouts. stockMovements reads the KeluarMasuk table, narrows it by status, operator
 * and goods box, and sums the quantities as shown. For printing, a StockPrint, which stockPrintFor
 * derives from the text of the status box, selects a Layout that says which cells go where;
 * printPeriodReport then runs the pages. The snapshot's rows have to keep the column order of the
 * list, because the layouts pick cells by index.
 */
#include "reports/stockmovements.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/listquery.h"
#include "reports/chosenparty.h"
#include "reports/periodreport.h"

namespace tk::reports {

namespace {

// A stored quantity as the list shows it: the leading number as plain decimal text; empty when absent.
QString quantityCell(const QVariant& stored) {
    // An absent quantity stays an empty cell; it is not shown as a number.
    if (stored.isNull())
        return QString();
    return plainNumber(leadingNumber(stored.toString()));
}

// A box that is not "SEMUA" narrows to its trimmed text, an empty one included.
void narrow(ListQuery& q, const QString& column, const QString& box) {
    if (!isAllFilter(box))
        q.where(quoteIdentifier(column) + QStringLiteral(" = ?"), {box.trimmed()});
}

QString totalText(const StockMovements& m, double value) { return m.rows.isEmpty() ? QString() : groupedTotal(value); }

}  // namespace

QString StockMovements::masukText() const { return totalText(*this, masuk); }
QString StockMovements::keluarText() const { return totalText(*this, keluar); }

StockMovements stockMovements(Db& db, const StockMovementFilter& f) {
    // One cell is made per column and in the same order, so index 5 is Masuk and 6 is Keluar in
    // the query, in the cells and in the layouts further down.
    static const QStringList columns = {
        QStringLiteral("Faktur"),   QStringLiteral("Tanggal"), QStringLiteral("Kode"),     QStringLiteral("Nama"),
        QStringLiteral("StokLama"), QStringLiteral("Masuk"),   QStringLiteral("Keluar"),   QStringLiteral("StokBaru"),
        QStringLiteral("Operator"), QStringLiteral("Status"),  QStringLiteral("Keterangan")};
    ListQuery q;
    q.days(QStringLiteral("Tanggal"), f.from, f.to);
    narrow(q, QStringLiteral("Status"), f.keluarMasuk);
    narrow(q, QStringLiteral("Operator"), f.operatorName);
    const CodeBox goods(db, QStringLiteral("MASTERBARANG"), f.barangKode);
    goods.narrow(q, QStringLiteral("Kode"));
    StockMovements m;
    for (const Row& r : db.query(selectColumns(columns, QStringLiteral("KeluarMasuk")) + q.whereClause(), q.params())) {
        // The box has the last say on the goods code; a row it turns down adds nothing to the
        // totals either.
        if (!goods.keeps(r.text(2)))
            continue;
        QStringList v;
        v.reserve(11);
        v << r.text(0) << dayCell(r.value(1)) << r.text(2) << r.text(3);
        for (int c = 4; c < 8; ++c)
            v << quantityCell(r.value(c));
        v << r.text(8) << r.text(9) << r.text(10);
        // The totals add the cells as listed.
        m.masuk += leadingNumber(v[5]);
        m.keluar += leadingNumber(v[6]);
        m.rows.append({v});
    }
    return m;
}

GoodsLabels goodsLabels(Db& db, const QString& barangKode) {
    // Relies on chosenGoods giving at least three texts, whatever the code.
    const QStringList g = chosenGoods(db, barangKode);
    return {g[0], g[1], g[2]};
}

// Text that is none of the three words becomes Other, which gets an empty title from
// stockMovementTitle and the full layout from layoutOf.
StockPrint stockPrintFor(const QString& keluarMasuk) {
    const QString t = keluarMasuk.trimmed().toLower();
    if (t == QLatin1String("semua"))
        return StockPrint::All;
    if (t == QLatin1String("masuk"))
        return StockPrint::In;
    if (t == QLatin1String("keluar"))
        return StockPrint::Out;
    return StockPrint::Other;
}

QString stockMovementTitle(const QString& keluarMasuk) {
    switch (stockPrintFor(keluarMasuk)) {
    case StockPrint::All:
        return QStringLiteral("LAPORAN BARANG KELUAR-MASUK");
    case StockPrint::In:
        return QStringLiteral("LAPORAN BARANG MASUK");
    case StockPrint::Out:
        return QStringLiteral("LAPORAN BARANG KELUAR");
    case StockPrint::Other:
        break;
    }
    return QString();
}

// ---------------------------------------------------------------------------------------------

namespace {

struct Cell {
    int list;    // 0-based in the snapshot's row: Faktur … Keterangan
    int length;  // characters printed; 0: the whole cell
};

// `rule` is a length in underscores, and the two hyphen counts frame the record count in a total
// line.
struct Layout {
    double fontSize;
    int rule;
    int rowsPerPage;
    QVector<ReportColumn> heads;  // "No." and then one head per cell
    QVector<Cell> cells;
    int hyphensBefore, hyphensAfter;
    bool masuk, keluar;  // which total lines
};

// The layouts are static, so the reference returned outlives the call and the closing callback of
// printStockMovements can hold it. Their values are given by position in Layout.
const Layout& layoutOf(StockPrint which) {
    static const Layout all = {6, 145, 80,
                               {{5, "No."}, {15, "Faktur"}, {40, "Tanggal"}, {55, "Kode"}, {75, "Nama"}, {105, "StokLama"},
                                {120, "Masuk"}, {135, "Keluar"}, {150, "StokBaru"}, {165, "Operator"}, {180, "Status"},
                                {195, "Keterangan"}},
                               {{0, 0}, {1, 0}, {2, 0}, {3, 20}, {4, 0}, {5, 0}, {6, 0}, {7, 10}, {8, 0}, {9, 0}, {10, 10}},
                               34, 33, true, true};
    // Takes list cell 5, Masuk, at column 105 and leaves out the stock levels, operator and
    // status. Keterangan is printed whole here, while the full layout cuts it at 10 characters.
    static const Layout in = {7, 120, 60,
                              {{5, "No."}, {15, "Faktur"}, {40, "Tanggal"}, {55, "Kode"}, {75, "Nama"}, {105, "Masuk"},
                               {120, "Keterangan"}},
                              {{0, 0}, {1, 0}, {2, 0}, {3, 20}, {5, 0}, {10, 0}},
                              35, 34, true, false};
    // Differs from `in` by cell 6, Keluar, in place of cell 5, and by the total line it asks for.
    static const Layout out = {7, 120, 60,
                               {{5, "No."}, {15, "Faktur"}, {40, "Tanggal"}, {55, "Kode"}, {75, "Nama"}, {105, "Keluar"},
                                {120, "Keterangan"}},
                               {{0, 0}, {1, 0}, {2, 0}, {3, 20}, {6, 0}, {10, 0}},
                               35, 34, false, true};
    return which == StockPrint::In ? in : which == StockPrint::Out ? out : all;
}

}  // namespace

bool printStockMovements(ColumnPrinter& printer, const StockMovementSnapshot& s, StockPrint which) {
    const Layout& l = layoutOf(which);
    const QString n = QString::number(s.rows.size());
    PeriodPrint p;
    // Copies just the PeriodStamp part of the snapshot; the texts for the head and the totals are
    // picked up by the callbacks below.
    static_cast<PeriodStamp&>(p) = s;
    p.layout = {l.fontSize, true, QString(l.rule, u'_'), l.rowsPerPage, 3, HeaderStyle::OwnLines, 2};
    p.heads = l.heads;
    for (const QStringList& cells : s.rows) {
        QStringList printed;
        // A length above 0 cuts the text, so {3, 20} prints the first 20 characters of Nama. Zero
        // has to be tested apart because left(0) would give empty text.
        for (const Cell& c : l.cells)
            printed << (c.length ? cells.value(c.list).left(c.length) : cells.value(c.list));
        p.rows << printed;
    }
    p.headLines = [&s](ColumnPrinter& c) {
        const QPair<const char*, QString> filters[] = {{"Periode", s.tgl1 + QStringLiteral(" - ") + s.tgl2},
                                                       {"Kode Barang", s.barangKode},
                                                       {"Nama Barang", s.barangNama},
                                                       {"Kategori", s.barangKategori},
                                                       {"Operator", s.operatorFilter}};
        for (const auto& [label, value] : filters) {
            c.print(5, QString::fromLatin1(label));
            c.print(24, QStringLiteral(":"));
            tabPrint(c, 26, value);
        }
    };
    const QString rule = p.layout.rule;
    auto totalLine = [&l, n](ColumnPrinter& c, const char* word, const QString& total) {
        // With 250 records the full layout gives 11 + 34 + 3 + 7 + 33 = 88 characters for Total
        // Masuk. The count is that of the listed rows, so it is the same in both total lines.
        c.print(5, QString::fromLatin1(word) + QString(l.hyphensBefore, u'-') + n + QStringLiteral(" record") +
                       QString(l.hyphensAfter, u'-'));
        // Column 105 is where the `in` and `out` layouts have their quantity, so the total stands
        // under it there.
        tabPrint(c, 105, total);
    };
    p.closing = [&s, &l, rule, totalLine](ColumnPrinter& c, int) {
        c.print(5, rule);
        if (l.masuk)
            totalLine(c, "Total Masuk", s.totalMasuk);
        if (l.keluar)
            totalLine(c, "Total Keluar", s.totalKeluar);
        c.print(5, rule);
    };
    return printPeriodReport(printer, p);
}

}  // namespace tk::reports
