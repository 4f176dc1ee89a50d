/*
 * Lists, exports and prints the logged price changes of a period. The list and the export build
 * their SQL from the same conditions() and sort order, so both select the same rows; a change to
 * the filter belongs there to reach both. Printing reads no database: it takes the cells, title
 * and dates of a snapshot and gives them to the shared page frame.
 */
#include "reports/pricechangereport.h"

#include "db/listquery.h"

namespace tk::reports {

namespace {

const QString kChanges = QStringLiteral("PerubahanHarga");

ListQuery conditions(const QDate& from, const QDate& to, const QString& naikTurun) {
    ListQuery q;
    q.days(QStringLiteral("Tanggal"), from, to);
    if (!isAllFilter(naikTurun))
        q.where(QStringLiteral("\"NaikTurun\" = ?"), {naikTurun});
    return q;
}

// The leading blank separates it from the where clause it is appended to. Rows with the same
// invoice number have no further order.
const QString kByInvoice = QStringLiteral(" ORDER BY \"Faktur\"");

}  // namespace

QVector<ReportRow> priceChangeReport(Db& db, const QDate& from, const QDate& to, const QString& naikTurun) {
    static const QStringList columns = {
        QStringLiteral("Faktur"),        QStringLiteral("Tanggal"),       QStringLiteral("Kode"),
        QStringLiteral("Nama"),          QStringLiteral("NaikTurun"),     QStringLiteral("HargaBeliLama"),
        QStringLiteral("HargaBeliBaru"), QStringLiteral("HargaJualLama"), QStringLiteral("HargaJualBaru"),
        QStringLiteral("Operator")};
    const ListQuery q = conditions(from, to, naikTurun);
    QVector<ReportRow> rows;
    // Indexes follow the order of `columns`: 1 is the date and 5 to 8 are the four prices, which
    // go through the cell formatters as raw values; the rest is plain text.
    for (const Row& r : db.query(selectColumns(columns, kChanges) + q.whereClause() + kByInvoice, q.params()))
        rows.append({{r.text(0), dayCell(r.value(1)), r.text(2), r.text(3), r.text(4), wholeCell(r.value(5)),
                      wholeCell(r.value(6)), wholeCell(r.value(7)), wholeCell(r.value(8)), r.text(9)}});
    return rows;
}

QString priceChangeTitle(const QString& naikTurun) {
    const QString t = naikTurun.trimmed();
    if (isAllFilter(t))
        return QStringLiteral("LAPORAN PERUBAHAN HARGA");
    for (const char* kind : {"TETAP", "NAIK", "TURUN"})
        if (t.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0)
            return QStringLiteral("LAPORAN HARGA ") + QLatin1String(kind);
    return QString();
}

Sheet priceChangeSheet(Db& db, const QDate& from, const QDate& to, const QString& naikTurun) {
    const ListQuery q = conditions(from, to, naikTurun);
    Sheet sheet;
    sheet.headerRow = false;
    for (const Row& r : db.query(QStringLiteral("SELECT * FROM \"PerubahanHarga\"") + q.whereClause() + kByInvoice, q.params())) {
        SheetRow cells;
        cells.reserve(r.size());
        // NULL becomes an empty QVariant, which keeps a missing value distinct from a stored empty
        // text.
        for (int c = 0; c < r.size(); ++c)
            cells.append(r.value(c).isNull() ? QVariant() : QVariant(r.text(c)));
        sheet.rows.append(cells);
    }
    return sheet;
}

bool printPriceChangeReport(ColumnPrinter& printer, const PriceChangeSnapshot& s) {
    PeriodPrint p;
    static_cast<PeriodStamp&>(p) = s;
    p.layout = {6, false, QString(200, u'-'), 60, 2, HeaderStyle::RunOn, 0};
    // Eight heads: the first takes the running number, the other seven take the snapshot's cells
    // in order, so the two must change together.
    p.heads = {{5, QStringLiteral("No.")},         {15, QStringLiteral("Faktur")},    {50, QStringLiteral("Tanggal")},
               {67, QStringLiteral("Kode")},       {87, QStringLiteral("Nama")},      {130, QStringLiteral("Naik/Turun")},
               {145, QStringLiteral("HPP Lama")},  {160, QStringLiteral("HPP Baru")}};
    p.rows = s.rows;
    const QString rule = p.layout.rule;
    p.closing = [&s, rule](ColumnPrinter& c, int) {
        c.print(5, rule);
        labelLine(c, QStringLiteral("MULAI TANGGAL"), 30, s.tgl1);
        labelLine(c, QStringLiteral("S/D TANGGAL"), 30, s.tgl2);
        c.print(5, rule);
    };
    return printPeriodReport(printer, p);
}

}  // namespace tk::reports
