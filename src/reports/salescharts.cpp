/*
 * Produces the data and title of a monthly chart from the texts of its kind, month and year boxes.
 * chartFigureFor() turns the kind text into a figure, whose kind selects the table and column in
 * chartValues() and whose texts go into chartTitle(). An unknown kind falls back to the turnover,
 * while an unreadable month or year yields a chart of zeros.
 */
#include "reports/salescharts.h"

#include "core/days.h"
#include "db/listquery.h"

#include <QDate>

namespace tk::reports {

const QVector<ChartFigure>& chartFigures() {
    static const QString thousands = QStringLiteral(" (dalam ribuan)");
    static const QVector<ChartFigure> figures = {
        {ChartKind::Omzet, QStringLiteral("OMZET PENJUALAN"), QStringLiteral("GRAFIK OMZET PENJUALAN"), thousands, QColor(250, 0, 0)},
        {ChartKind::Laba, QStringLiteral("LABA PENJUALAN"), QStringLiteral("GRAFIK LABA PENJUALAN"), thousands, QColor(0, 250, 0)},
        // The kind is spelled without the R of TRANSAKSI, in its text and its title alike.
        {ChartKind::JumlahTransaksi, QStringLiteral("JUMLAH TANSAKSI PENJUALAN"), QStringLiteral("GRAFIK JUMLAH TANSAKSI PENJUALAN"),
         QStringLiteral(" "), QColor(250, 250, 0)},
        {ChartKind::TotalPembelian, QStringLiteral("TOTAL NILAI PEMBELIAN"), QStringLiteral("GRAFIK TOTAL NILAI PEMBELIAN"), thousands,
         QColor(0, 0, 250)},
    };
    return figures;
}

const ChartFigure& chartFigureFor(const QString& jenis) {
    const QString t = jenis.trimmed().toLower();
    for (const ChartFigure& f : chartFigures())
        if (f.text.toLower() == t)
            return f;
    // The fallback is the first figure, so the turnover must stay at the head of the table.
    return chartFigures().front();
}

QStringList chartMonthNames() {
    return {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),     QStringLiteral("April"),
            QStringLiteral("May"),     QStringLiteral("June"),     QStringLiteral("July"),      QStringLiteral("August"),
            QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
}

std::optional<int> chartMonth(const QString& bulan) {
    const QString t = bulan.trimmed();
    const QStringList names = chartMonthNames();
    // Only the full name or exactly three letters match: "sep" gives 9, "sept" gives nothing.
    for (int m = 0; m < 12; ++m)
        if (t.compare(names[m], Qt::CaseInsensitive) == 0 || t.compare(names[m].left(3), Qt::CaseInsensitive) == 0)
            return m + 1;
    return std::nullopt;
}

std::optional<int> chartYear(const QString& tahun) {
    const QString t = tahun.trimmed();
    if (t.isEmpty() || t.size() > 4)
        return std::nullopt;
    // isDigit() also accepts digits of other scripts; the code limit leaves only ASCII ones.
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    const int y = t.toInt();
    // The length decides, not the value: "29" is 2029, "30" is 1930 and "7" is 2007, but "007"
    // names no year.
    if (t.size() <= 2)
        return y < 30 ? 2000 + y : 1900 + y;
    return y >= 100 ? std::optional<int>(y) : std::nullopt;
}

QVector<double> chartValues(Db& db, ChartKind kind, const QString& bulan, const QString& tahun) {
    QVector<double> values(31, 0.0);
    const auto month = chartMonth(bulan);
    const auto year = chartYear(tahun);
    if (!month || !year)
        return values;
    // The month is read up to, but not including, the first of the next one; addMonths() carries
    // December over into January.
    const QDate first(*year, *month, 1);
    const bool purchases = kind == ChartKind::TotalPembelian;
    // The transaction count reads GrandTotal too but ignores its value, adding 1 per row.
    const QString column = kind == ChartKind::Laba ? QStringLiteral("Laba") : QStringLiteral("GrandTotal");
    const QString table = purchases ? QStringLiteral("PembelianGlobal") : QStringLiteral("PenjualanGlobal");
    // One read for the month; a row counts for its day when it is dated that day's midnight, as a
    // read for the day itself would find it.
    const Rows rows = db.query(selectColumns({QStringLiteral("Tanggal"), column}, table) +
                                   QStringLiteral(" WHERE \"Tanggal\" >= ? AND \"Tanggal\" < ?"),
                               {Db::isoText(midnight(first)), Db::isoText(midnight(first.addMonths(1)))});
    for (const Row& r : rows) {
        const QDateTime when = r.dateTime(0);
        // An invalid date has day 0 and would index -1 below, so it must be dropped first.
        if (!when.isValid() || when.time() != QTime(0, 0) || when.date() < first || when.date() >= first.addMonths(1))
            continue;
        values[when.date().day() - 1] += kind == ChartKind::JumlahTransaksi ? 1.0 : r.number(1);
    }
    // Amounts are scaled to match the title's "(dalam ribuan)": 1,250,000 becomes 1250. The count
    // stays as it is.
    if (kind != ChartKind::JumlahTransaksi)
        for (double& v : values)
            v /= 1000.0;
    return values;
}

QStringList chartLabels() {
    QStringList labels;
    for (int d = 1; d <= 31; ++d)
        labels << QStringLiteral("Tgl ") + QString::number(d);
    return labels;
}

// The ending brings its own leading blank, giving "GRAFIK LABA PENJUALAN May 2024 (dalam ribuan)".
QString chartTitle(const ChartFigure& figure, const QString& bulan, const QString& tahun) {
    return figure.title + u' ' + bulan + u' ' + tahun + figure.ending;
}

}  // namespace tk::reports
