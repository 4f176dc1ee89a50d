/*
 * Turns a goods row into the texts of its label and works out where labels stand on paper. Sheet
 * places and print spots come from one grid formula, so both use the same steps, and fitsPage
 * decides how many columns and rows a page takes.
 */
#include "masters/labels.h"

#include "core/numbers.h"

#include <QLocale>

namespace tk {

LabelTexts labelTexts(const Row& goods) {
    LabelTexts t;
    if (const QVariant nama = goods.value(QStringLiteral("Nama")); !nama.isNull())
        t.nama = nama.toString().trimmed();
    if (const QVariant harga = goods.value(QStringLiteral("HargaJual")); !harga.isNull())
        t.hargaJual = labelPrice(harga.toString());
    return t;
}

QString labelPrice(const QString& hargaJual) {
    const QString separator = QLocale().groupSeparator();
    return QStringLiteral("Rp.") +
           groupDigits(leadingNumber(hargaJual), separator.isEmpty() ? QLatin1Char(',') : separator.at(0));
}

namespace {

// Label `index` of a grid `columns` wide.
QPointF gridPlace(int index, int columns, double width, double height) {
    // With 3 columns, index 7 is column 1 of row 2: 120 + (width + 200) across and 120 + 2 *
    // (height + 300) down.
    return QPointF(120 + (index % columns) * (width + 200), 120 + (index / columns) * (height + 300));
}

}  // namespace

QPointF sheetPlace(int index, double width, double height) { return gridPlace(index, kSheetColumns, width, height); }

QVector<LabelSpot> sheetSpots(double width, double height, const QSizeF& area) {
    const int count = kSheetColumns * kSheetRows;
    int columns = kSheetColumns;
    int rows = kSheetRows;
    if (!area.isEmpty()) {
        // The columns and rows whose labels the area holds whole.
        columns = 0;
        // Passing count as the grid's width keeps the probed index in the top row.
        while (columns < kSheetColumns && fitsPage(QRectF(gridPlace(columns, count, width, height), QSizeF(width, height)), area))
            ++columns;
        rows = 0;
        // A grid one column wide makes the index run down. The limit is 15, not 5, because a
        // narrow page may stack the whole sheet in one column.
        while (rows < count && fitsPage(QRectF(gridPlace(rows, 1, width, height), QSizeF(width, height)), area))
            ++rows;
    }
    QVector<LabelSpot> spots;
    if (columns == 0 || rows == 0)
        return spots;
    const int perPage = columns * rows;
    // If a page holds 2 columns and 4 rows, label 9 goes to page 1 at index 1: second column, top
    // row.
    for (int i = 0; i < count; ++i)
        spots.append({i / perPage, gridPlace(i % perPage, columns, width, height)});
    return spots;
}

bool fitsPage(const QRectF& twips, const QSizeF& area) {
    // A hair of tolerance: the sizes come from pixels and page sizes from millimetres.
    constexpr double kSlack = 0.5;
    return area.isEmpty() || (twips.left() >= -kSlack && twips.top() >= -kSlack &&
                              twips.right() <= area.width() + kSlack && twips.bottom() <= area.height() + kSlack);
}

}  // namespace tk
