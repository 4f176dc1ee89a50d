#include "water/dialogparts.h"

#include "ui/twips.h"

#include <QLabel>
#include <QPalette>

namespace tk {

QLabel* fieldLabel(QWidget* parent, const QString& caption, int left, int top, int width, bool right) {
    auto* label = new QLabel(caption, parent);
    placeTwips(label, left, top, width, 300);
    if (right)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void tint(QWidget* widget) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, QColor(200, 226, 255));
    pal.setColor(QPalette::Window, QColor(200, 226, 255));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

}  // namespace tk
