/*
 * Computes the two profit reports and prints them from snapshots. The statement keeps four
 * unrounded sums and derives its three profits from them; the gross profit keeps one row per sale
 * and adds up the cells as listed. Both select by the same date condition on Tanggal, and their
 * totals are rounded only when turned into text. Printing queries nothing: each print function
 * copies the stamp, chooses cells and columns, and leaves the paging to printPeriodReport().
 */
#include "reports/profitreports.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/listquery.h"
#include "reports/periodreport.h"

namespace tk::reports {

namespace {

// Adds up one column over the rows of a period, 0 when there are none. `extra` is SQL text with
// one `?` for each of `extraValues`, in the same order.
double sumOf(Db& db, const QString& table, const QString& column, const QDate& from, const QDate& to,
             const QString& extra = QString(), const QVariantList& extraValues = {}) {
    ListQuery q;
    if (!extra.isEmpty())
        q.where(extra, extraValues);
    q.days(QStringLiteral("Tanggal"), from, to);
    double sum = 0;
    db.forEachRow(selectColumns({column}, table) + q.whereClause(), q.params(), [&sum](const Row& r) { sum += r.number(0); });
    return sum;
}

// Halves go to the even neighbour: 2.5 gives "2", 3.5 gives "4".
QString whole(double value) { return plainNumber(roundHalfEven(value)); }

}  // namespace

// Each amount is rounded by itself, so a shown result can differ by one from its shown parts:
// sales of 100.4 less a cost of 50.6 read 100 and 51, with a gross profit of 50 (from 49.8). The
// amount sits at index 4, where printProfitAndLoss() picks it up.
QVector<QStringList> ProfitAndLoss::rows() const {
    const QString rp = QStringLiteral("Rp");
    auto amount = [&rp](const char* label, double value) {
        return QStringList{QString::fromLatin1(label), rp, QString(), QString(), whole(value), QString()};
    };
    auto rule = [](const char* text) {
        return QStringList{QString(), QString(), QString(), QString(), QString::fromLatin1(text), QString()};
    };
    const QStringList empty(6, QString());
    return {empty,
            amount("  Pendapatan dari penjualan", penjualan),
            amount("  Harga pokok penjualan", hpp),
            rule("----------- (-)"),
            amount("  Laba kotor", labaKotor()),
            empty,
            amount("  Pengeluaran Biaya", biaya),
            rule("----------- (-)"),
            amount("  Laba Usaha", labaUsaha()),
            empty,
            amount("  Pemasukan (Pendapatan selain penjualan)", pemasukan),
            rule("----------- (+)"),
            amount("  Laba Bersih (*Mengabaikan unsur pajak)", labaBersih())};
}

// With sales 1000, cost 700, expenses 100 and other income 50, the result gives 300 gross, 200
// operating and 250 net profit. A cash row whose Kategori is NULL is left out of the other income,
// as SQL's <> is not true for it.
ProfitAndLoss profitAndLoss(Db& db, const QDate& from, const QDate& to) {
    ProfitAndLoss r;
    ListQuery q;
    q.days(QStringLiteral("Tanggal"), from, to);
    const QString sales = selectColumns({QStringLiteral("GrandTotal"), QStringLiteral("HPP")}, QStringLiteral("PenjualanGlobal"));
    db.forEachRow(sales + q.whereClause(), q.params(), [&r](const Row& row) {
        r.penjualan += row.number(0);
        r.hpp += row.number(1);
    });
    r.biaya = sumOf(db, QStringLiteral("Biaya"), QStringLiteral("Pengeluaran"), from, to);
    // Cash sales write their cash rows as "Penjualan"; the database compares both words without regard to case.
    r.pemasukan = sumOf(db, QStringLiteral("Kas"), QStringLiteral("Pemasukan"), from, to,
                        QStringLiteral("\"Kategori\" <> ? AND \"PemasukanPengeluaran\" = ?"),
                        {QStringLiteral("Penjualan"), QStringLiteral("Pemasukan")});
    return r;
}

QString GrossProfit::hppText() const { return whole(hpp); }
QString GrossProfit::labaText() const { return whole(laba); }

GrossProfit grossProfit(Db& db, const QDate& from, const QDate& to) {
    ListQuery q;
    q.days(QStringLiteral("Tanggal"), from, to);
    // Every column: the customer kind is read where a database has it and is empty elsewhere.
    const Rows rows = db.query(QStringLiteral("SELECT * FROM ") + quotedTable(QStringLiteral("PenjualanGlobal")) +
                                   q.whereClause() + QStringLiteral(" ORDER BY \"Faktur\""),
                               q.params());
    ColumnPositions at({QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("HPP"), QStringLiteral("Laba"),
                        QStringLiteral("PelangganJenis")});
    GrossProfit g;
    g.rows.reserve(rows.size());
    for (const Row& r : rows) {
        // Positions come in the order of the names given to `at`, whatever the table's column
        // order: c[2] is HPP, c[3] is Laba.
        const QVector<int>& c = at.of(r);
        const QVariant hpp = r.value(c[2]);
        // A missing HPP stays an empty cell. The total is fed from this cell's text, not from the
        // raw value, so it agrees with the list.
        const QString hppCell = hpp.isNull() ? QString() : plainNumber(leadingNumber(hpp.toString()));
        const QString labaCell = r.text(c[3]);
        g.hpp += leadingNumber(hppCell);
        g.laba += leadingNumber(labaCell);
        g.rows.append({{r.text(c[0]), dayCell(r.value(c[1])), hppCell, labaCell, r.text(c[4])}});
    }
    return g;
}

// ---------------------------------------------------------------------------------------------

bool printProfitAndLoss(ColumnPrinter& printer, const ProfitAndLossSnapshot& s) {
    PeriodPrint p;
    static_cast<PeriodStamp&>(p) = s;
    p.layout = {10, false, QString(80, u'_'), 60, 1, HeaderStyle::RunOn, 0};
    // No column heads and no running numbers: the label, "Rp" and the amount of each row.
    p.numbered = false;
    p.cellColumns = {5, 80, 90};
    // Of a statement row only the label, "Rp" and the amount at index 4 remain, one for each of
    // the three columns above. A row of empty cells still takes its line and shows as a gap.
    for (const QStringList& cells : s.rows)
        p.rows << QStringList{cells.value(0), cells.value(1), cells.value(4)};
    p.headLines = [&s](ColumnPrinter& c) {
        blankLine(c);
        c.print(5, QStringLiteral("MULAI TANGGAL"));
        tabPrint(c, 30, s.tgl1);
        c.print(5, QStringLiteral("S/D TANGGAL"));
        tabPrint(c, 30, s.tgl2);
    };
    const QString rule = p.layout.rule;
    p.closing = [rule](ColumnPrinter& c, int) { c.print(5, rule); };
    return printPeriodReport(printer, p);
}

bool printGrossProfit(ColumnPrinter& printer, const GrossProfitSnapshot& s) {
    const QString n = QString::number(s.rows.size());
    PeriodPrint p;
    static_cast<PeriodStamp&>(p) = s;
    p.layout = {8, true, QString(100, u'_'), 60, 2, HeaderStyle::OwnLines, 1};
    p.heads = {{5, QStringLiteral("No.")}, {15, QStringLiteral("Faktur")}, {40, QStringLiteral("Tanggal")},
               {60, QStringLiteral("HPP")}, {80, QStringLiteral("Laba")},     {100, QStringLiteral("Jenis Pel")}};
    for (const QStringList& cells : s.rows)
        p.rows << QStringList{cells.value(0), cells.value(1), groupedTotalOf(cells.value(2)), groupedTotalOf(cells.value(3)),
                              cells.value(4)};
    p.headLines = [&s](ColumnPrinter& c) { c.print(5, QStringLiteral("Periode  :  ") + s.tgl1 + QStringLiteral(" - ") + s.tgl2); };
    const QString rule = p.layout.rule;
    // Counting one character per column, the two label texts end before the totals at 60: the
    // first has 46 characters plus the count's digits, so 120 records run from column 5 to 53, and
    // the second has 51 and ends at 55. `s` is held by reference, which works because printing
    // finishes before this function returns.
    p.closing = [&s, rule, n](ColumnPrinter& c, int) {
        c.print(5, rule);
        c.print(5, QStringLiteral("Total HPP") + QString(15, u'-') + n + QStringLiteral(" record") + QString(15, u'-'));
        c.print(60, groupedTotalOf(s.totalHpp));
        c.print(5, QStringLiteral("Total Laba Kotor") + QString(35, u'-'));
        c.print(60, groupedTotalOf(s.totalLaba));
        c.print(5, rule);
    };
    // The page number in italics in place of the print stamp.
    p.foot = [](int page) { return QStringLiteral("Halaman--") + QString::number(page); };
    p.footItalic = true;
    return printPeriodReport(printer, p);
}

}  // namespace tk::reports
