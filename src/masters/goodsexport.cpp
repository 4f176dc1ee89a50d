#include "masters/goodsexport.h"

#include "core/numbers.h"

namespace tk {

namespace {

const QStringList kColumns = {QStringLiteral("Kode"),     QStringLiteral("Nama"),      QStringLiteral("Deskripsi"),
                              QStringLiteral("Kategori"), QStringLiteral("Satuan"),    QStringLiteral("HargaBeli"),
                              QStringLiteral("HargaJual"), QStringLiteral("Jumlah")};
constexpr int kFirstFigure = 5;  // HargaBeli, HargaJual and Jumlah are figures

// A stored figure as a number when its text is exactly a plain number, which the number cell gives
// back unchanged; any other text stays text.
QVariant figureCell(const QVariant& stored) {
    const QString text = stored.toString();
    if (isPlainNumberText(text))
        return leadingNumber(text);
    return text;
}

}  // namespace

Sheet goodsSheet(Db& db, const GoodsFilter& filter) {
    Sheet sheet;
    sheet.header = kColumns;
    const Rows rows = listGoods(db, filter);
    sheet.rows.reserve(rows.size());
    ColumnPositions at(kColumns);
    for (const Row& r : rows) {
        const QVector<int>& c = at.of(r);
        SheetRow cells;
        cells.reserve(kColumns.size());
        for (int i = 0; i < kColumns.size(); ++i) {
            const QVariant v = r.value(c[i]);
            cells.append(v.isNull() ? QVariant() : i >= kFirstFigure ? figureCell(v) : QVariant(r.text(c[i])));
        }
        sheet.rows.append(cells);
    }
    return sheet;
}

QString exportGoods(Db& db, const GoodsFilter& filter, const QDateTime& moment) {
    return saveSpreadsheet(QStringLiteral("Barang"), goodsSheet(db, filter), moment);
}

QString goodsExportMessage(const QString& path) { return QStringLiteral("Data barang telah diekspor ke ") + path; }

}  // namespace tk
