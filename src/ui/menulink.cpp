#include "ui/menulink.h"

#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace tk {

void setTextColour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, c);
    p.setColor(QPalette::Inactive, QPalette::WindowText, c);
    w->setPalette(p);
}

QPixmap menuHeaderPicture() {
    QImage image(159, 25, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient g(0, 0, 159, 0);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.5, Qt::white);
    g.setColorAt(1, QColor(0xD1, 0xDB, 0xF8));
    painter.fillRect(image.rect(), g);
    return QPixmap::fromImage(image);
}

MenuLink::MenuLink(const QString& name, const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setObjectName(name);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setColour(QColor(0, 0, 255));
}

void MenuLink::setColour(const QColor& colour) {
    colour_ = colour;
    setTextColour(this, colour);
}

void MenuLink::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit hovered();
}

void MenuLink::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace tk
