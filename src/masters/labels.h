#pragma once
// What the label windows read and compute besides the drawing: the name and price a goods label
// shows, and where the labels of a sheet stand.
#include "db/db.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <optional>

namespace tk {

// The texts a goods row gives its label: the name without outer blanks, and "Rp." with the selling
// price read as its leading number, whole and with grouped digits ("Rp.12,500"). A column the row
// holds no value in gives none (the window's box keeps what it shows).
struct LabelTexts {
    std::optional<QString> nama;
    std::optional<QString> hargaJual;
};
LabelTexts labelTexts(const Row& goods);
// The price text of a stored selling price.
QString labelPrice(const QString& hargaJual);

// A label sheet holds five rows of three labels. The top-left corner, in twips from the sheet's
// top-left, of label `index` (0 to 14, row by row) when every label is `width` x `height` twips:
// columns 200 twips apart from 120 twips in, rows 300 twips apart from 120 twips down.
inline constexpr int kSheetColumns = 3;
inline constexpr int kSheetRows = 5;
QPointF sheetPlace(int index, double width, double height);

// Where the fifteen labels of a sheet print, on pages whose printable area is `area` twips (an
// empty size: paper of any size). A page that holds the sheet whole takes every label at its place
// on the sheet. On a smaller page no label is cut: the page takes as many columns (at most three)
// and rows as it holds whole, at the sheet's places and steps, and the labels that are left go on
// the next pages likewise. Empty when the page cannot hold one label.
struct LabelSpot {
    int page = 0;
    QPointF topLeft;  // twips from the printable area's top-left
};
QVector<LabelSpot> sheetSpots(double width, double height, const QSizeF& area);

// Whether a rectangle in twips from the printable area's top-left lies within the area (an empty
// area holds any).
bool fitsPage(const QRectF& twips, const QSizeF& area);

// Where the free-text label stands on its page, in twips from the printable area's top-left.
inline constexpr double kFreeLabelLeft = 120;
inline constexpr double kFreeLabelTop = 240;

}  // namespace tk
