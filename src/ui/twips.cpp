#include "ui/twips.h"

#include <QWidget>

#include <cmath>

namespace tk {

int twips(double t) {
    return static_cast<int>(std::lround(t / kTwipsPerPixel));
}

QRect twipsRect(double left, double top, double width, double height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

void placeTwips(QWidget* widget, double left, double top, double width, double height) {
    if (widget)
        widget->setGeometry(twipsRect(left, top, width, height));
}

void substituteNarrowFaces() {
    for (const char* family : {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Arial"})
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("Liberation Sans"));
}

QFont fontPt(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace tk
