/*
 * Turns mouse events on a label into signals and keeps its text colour.
 */
#include "ui/hoverlabel.h"

#include "ui/theme.h"

#include <QMouseEvent>

namespace tk {

// Without tracking, Qt would send moves only while a button is held.
HoverLabel::HoverLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setMouseTracking(true); }

void HoverLabel::setColour(const QColor& colour) {
    colour_ = colour;
    Theme::setTextColor(this, colour);
}

void HoverLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit hovered();
}

void HoverLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release after dragging off the label is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace tk
