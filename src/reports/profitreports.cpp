#include "reports/profitreports.h"

#include "core/numbers.h"
#include "db/listquery.h"
#include "reports/periodreport.h"

namespace tk::reports {

namespace {

double sumOf(Db& db, const QString& table, const QString& column, const QDate& from, const QDate& to,
             const QString& extra = QString(), const QVariantList& extraValues = {}) {
    ListQuery q;
    if (!extra.isEmpty())
        q.where(extra, extraValues);
    periodCondition(q, from, to);
    double sum = 0;
    for (const Row& r : db.query(selectColumns({column}, table) + q.whereClause(), q.params()))
        sum += r.number(0);
    return sum;
}

QString whole(double value) { return plainNumber(roundHalfEven(value)); }

}  // namespace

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

ProfitAndLoss profitAndLoss(Db& db, const QDate& from, const QDate& to) {
    ProfitAndLoss r;
    ListQuery q;
    periodCondition(q, from, to);
    const QString sales = selectColumns({QStringLiteral("GrandTotal"), QStringLiteral("HPP")}, QStringLiteral("PenjualanGlobal"));
    for (const Row& row : db.query(sales + q.whereClause(), q.params())) {
        r.penjualan += row.number(0);
        r.hpp += row.number(1);
    }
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
    periodCondition(q, from, to);
    // Every column: the customer kind is read where a database has it and is empty elsewhere.
    const Rows rows = db.query(QStringLiteral("SELECT * FROM ") + quotedTable(QStringLiteral("PenjualanGlobal")) +
                                   q.whereClause() + QStringLiteral(" ORDER BY \"Faktur\""),
                               q.params());
    ColumnPositions at({QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("HPP"), QStringLiteral("Laba"),
                        QStringLiteral("PelangganJenis")});
    GrossProfit g;
    g.rows.reserve(rows.size());
    for (const Row& r : rows) {
        const QVector<int>& c = at.of(r);
        const QVariant hpp = r.value(c[2]);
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
    const QString rule(80, u'_');
    PeriodPageFrame f;
    f.fontSize = 10;
    f.blanksAtTop = 1;
    f.runOnHeader = true;
    f.rowsPerPage = 60;
    f.blanksAfterFoot = 0;
    f.numbered = false;
    f.header = s.header;
    f.title = s.title;
    f.rowCount = int(s.rows.size());
    f.operatorName = s.operatorName;
    f.clock = s.clock;
    f.head = [&](ColumnPrinter& p) {
        blankLine(p);
        p.print(5, QStringLiteral("MULAI TANGGAL"));
        placeAt(p, 30, s.tgl1);
        p.print(5, QStringLiteral("S/D TANGGAL"));
        placeAt(p, 30, s.tgl2);
        p.print(5, rule);
        p.moveTo(5);
        p.print(5, rule);
    };
    f.cells = [&](ColumnPrinter& p, int row) {
        const QStringList& cells = s.rows[row];
        placeAt(p, 5, cells.value(0));
        placeAt(p, 80, cells.value(1));
        placeAt(p, 90, cells.value(4));
    };
    f.closing = [&](ColumnPrinter& p) { p.print(5, rule); };
    return printPeriodPages(printer, f);
}

bool printGrossProfit(ColumnPrinter& printer, const GrossProfitSnapshot& s) {
    const QString rule(100, u'_');
    const QString n = QString::number(s.rows.size());
    auto amount = [](const QString& cell) { return groupDigits(leadingNumber(cell), u','); };
    PeriodPageFrame f;
    f.fontSize = 8;
    f.blanksAtTop = 2;
    f.rowsPerPage = 60;
    f.blanksAfterFoot = 1;
    f.header = s.header;
    f.title = s.title;
    f.rowCount = int(s.rows.size());
    f.head = [&](ColumnPrinter& p) {
        p.print(5, QStringLiteral("Periode  :  ") + s.tgl1 + QStringLiteral(" - ") + s.tgl2);
        p.print(5, rule);
        const QPair<int, const char*> heads[] = {{5, "No."}, {15, "Faktur"}, {40, "Tanggal"}, {60, "HPP"}, {80, "Laba"}, {100, "Jenis Pel"}};
        for (const auto& [column, head] : heads)
            p.print(column, QString::fromLatin1(head));
        p.print(5, rule);
    };
    f.cells = [&](ColumnPrinter& p, int row) {
        const QStringList& cells = s.rows[row];
        placeAt(p, 15, cells.value(0));
        placeAt(p, 40, cells.value(1));
        p.print(60, amount(cells.value(2)));
        p.print(80, amount(cells.value(3)));
        placeAt(p, 100, cells.value(4));
    };
    f.closing = [&](ColumnPrinter& p) {
        p.print(5, rule);
        p.print(5, QStringLiteral("Total HPP") + QString(15, u'-') + n + QStringLiteral(" record") + QString(15, u'-'));
        p.print(60, amount(s.totalHpp));
        p.print(5, QStringLiteral("Total Laba Kotor") + QString(35, u'-'));
        p.print(60, amount(s.totalLaba));
        p.print(5, rule);
    };
    f.foot = [](ColumnPrinter& p, int page) {
        p.setItalic(true);
        p.print(5, QStringLiteral("Halaman--") + QString::number(page));
        p.setItalic(false);
    };
    return printPeriodPages(printer, f);
}

}  // namespace tk::reports
