/*
 * Finds goods by keyword, spreads each over five display lines, and prints a list of ready texts
 * one per line. The printing half takes plain strings and runs no query, so what is printed is
 * what the caller passes.
 */
#include "reports/pricecatalogue.h"

#include "core/formats.h"
#include "db/listquery.h"

namespace tk::reports {

QString cataloguePriceLine(const QString& satuan, const QString& hargaJual) {
    return QStringLiteral("Harga 1 ") + satuan.trimmed() + QStringLiteral(" =  Rp. ") + groupedTotalOf(hargaJual);
}

QVector<CatalogueLine> catalogueLines(Db& db, const QString& keyword) {
    ListQuery q;
    q.search({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Deskripsi")}, keyword);
    const Rows rows = db.query(selectColumns({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Deskripsi"),
                                              QStringLiteral("Satuan"), QStringLiteral("HargaJual")},
                                             QStringLiteral("MASTERBARANG")) +
                                   q.whereClause(),
                               q.params());
    QVector<CatalogueLine> lines;
    lines.reserve(rows.size() * 5);
    int number = 0;
    for (const Row& r : rows) {
        // Raised once per goods row, not per line: the second row's five lines all carry 2. The
        // indexes below follow the select list: 3 is the unit, 4 the price, and 2 the description,
        // which is shown after the price.
        ++number;
        const QString kode = r.text(0);
        lines.append({number, kode, kode, false});
        lines.append({number, kode, r.text(1), true});
        lines.append({number, kode, cataloguePriceLine(r.text(3), r.text(4)), false});
        lines.append({number, kode, r.text(2), false});
        lines.append({number, kode, QStringLiteral(" "), false});
    }
    return lines;
}

bool printCatalogue(ColumnPrinter& p, const QStringList& lines) {
    if (lines.isEmpty()) {
        p.endDoc();
        return true;
    }
    p.setFont(QStringLiteral("Arial"), 10);
    p.setBold(false);
    p.setColour(Qt::black);
    for (const QString& line : lines) {
        // The cut comes before the blank is added, so a 200-character text prints as 191
        // characters.
        p.print(1, u' ' + line.left(190));
        p.endLine();
    }
    return p.endDoc();
}

}  // namespace tk::reports
