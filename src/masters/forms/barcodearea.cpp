/*
 * Wraps a barcode picture in a widget: a new text or height goes to the picture first, then fit()
 * takes over the picture's outer pixel size, and painting copies the framed image to the widget's
 * top-left corner.
 */
#include "masters/forms/barcodearea.h"

#include "ui/twips.h"

#include <QPainter>

namespace tk {

using code39::LabelKind;

// ---------------------------------------------------------------------------------------------
// The picture area

BarcodeArea::BarcodeArea(QWidget* parent, const QString& name, double widthTwips, double heightTwips, int border)
    : QWidget(parent), picture_(widthTwips, heightTwips, border) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    fit();
}

void BarcodeArea::draw(const QString& text, LabelKind kind, const QString& secondLine) {
    picture_.draw(text, kind, secondLine);
    fit();
}

void BarcodeArea::setHeightTwips(double heightTwips) {
    picture_.setHeightTwips(heightTwips);
    fit();
}

void BarcodeArea::placeAt(double leftTwips, double topTwips) { move(twips(leftTwips), twips(topTwips)); }

// Must follow each change of the picture: resize() does nothing when the size stays the same, so
// update() is what brings a new drawing of equal size to the screen.
void BarcodeArea::fit() {
    resize(picture_.widthPx(), picture_.heightPx());
    update();
}

void BarcodeArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_.framedImage());
}

}  // namespace tk
