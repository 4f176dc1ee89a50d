/*
 * Turns goods rows into a sheet and saves it as a spreadsheet file. The rows come from the same
 * query as the goods list, and a general builder makes the cells from a list of column names and
 * the subset of them that hold figures.
 */
#include "masters/goodsexport.h"

namespace tk {

namespace {

// These names serve as the header and as the keys for finding the columns in a row, so they must
// match the query's names; their order is the sheet's order.
const QStringList kColumns = {QStringLiteral("Kode"),     QStringLiteral("Nama"),      QStringLiteral("Deskripsi"),
                              QStringLiteral("Kategori"), QStringLiteral("Satuan"),    QStringLiteral("HargaBeli"),
                              QStringLiteral("HargaJual"), QStringLiteral("Jumlah")};

}  // namespace

Sheet columnSheet(const Rows& rows, const QStringList& columns, const QStringList& figures) {
    Sheet sheet;
    sheet.header = columns;
    sheet.rows.reserve(rows.size());
    // One flag for each column, worked out once so that the cell loop need not search the figure
    // names.
    QVector<bool> figure;
    for (const QString& c : columns)
        figure.append(figures.contains(c));
    ColumnPositions at(columns);
    for (const Row& r : rows) {
        const QVector<int>& c = at.of(r);
        SheetRow cells;
        cells.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant v = r.value(c[i]);
            // NULL is tested first, then the column's flag. A Jumlah of "2.5" becomes a number,
            // while a Kode of "00123" stays text and keeps its zeros.
            cells.append(v.isNull() ? QVariant() : figure[i] ? figureCell(v) : QVariant(r.text(c[i])));
        }
        sheet.rows.append(cells);
    }
    return sheet;
}

const QStringList& goodsFigures() {
    static const QStringList figures = {QStringLiteral("HargaBeli"), QStringLiteral("HargaJual"), QStringLiteral("Jumlah")};
    return figures;
}

Sheet goodsSheet(Db& db, const GoodsFilter& filter) {
    Sheet sheet = columnSheet(listGoods(db, filter), kColumns, goodsFigures());
    // Set here and not in columnSheet(), whose other callers get the default.
    sheet.skipUnwritableCells = true;
    return sheet;
}

// The sheet is built completely before saveSpreadsheet() starts, so a failed read ends the export
// before the file is begun.
QString exportGoods(Db& db, const GoodsFilter& filter, const QDateTime& moment) {
    return saveSpreadsheet(QStringLiteral("Barang"), goodsSheet(db, filter), moment);
}

QString goodsExportMessage(const QString& path) { return QStringLiteral("Data barang telah diekspor ke ") + path; }

}  // namespace tk
