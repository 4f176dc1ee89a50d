#include "ui/menulink.h"

#include "ui/twips.h"

#include <QImage>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace tk {

namespace {
const QColor kTitleBlue(0, 0, 0xC0);
}  // namespace

void setEnabledTextColour(QWidget* w, const QColor& c) {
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

QLabel* menuTitle(QWidget* window, const QString& text) {
    auto* label = new QLabel(window);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(QStringLiteral("Label7"));
    QFont font = fontPt(QStringLiteral("Arial Black"), 26.25, true);
    font.setWeight(QFont::Black);
    label->setFont(font);
    setEnabledTextColour(label, kTitleBlue);
    label->move(twips(120), 0);
    label->adjustSize();
    return label;
}

QFrame* menuPanel(QWidget* parent, const MenuPanel& p, QLabel** title) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(p.frame);
    placeTwips(frame, p.left, p.top, p.width, p.height);
    auto* band = new QLabel(frame);
    band->setObjectName(p.header);
    band->setPixmap(menuHeaderPicture());
    band->setScaledContents(true);
    placeTwips(band, 0, 0, p.bandWidth, p.bandHeight);
    auto* caption = new QLabel(frame);
    caption->setTextFormat(Qt::PlainText);
    caption->setText(p.title);
    caption->setObjectName(p.titleLabel);
    caption->setFont(fontPt(QStringLiteral("Verdana"), 12, true));
    setEnabledTextColour(caption, kTitleBlue);
    caption->move(twips(p.titleLeft), twips(120));
    caption->adjustSize();
    // A caption longer than its panel takes a smaller size of the same face, so it shows whole.
    const int room = twips(p.width) - caption->x() - twips(60);
    for (QFont f = caption->font(); caption->width() > room && f.pointSizeF() > 7;) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        caption->setFont(f);
        caption->adjustSize();
    }
    if (title)
        *title = caption;
    return frame;
}

MenuLink::MenuLink(const QString& name, const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setColour(QColor(0, 0, 255));
}

void MenuLink::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    emit hovered();
}

void MenuLink::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        emit clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void MenuLink::setColour(const QColor& colour) {
    colour_ = colour;
    setEnabledTextColour(this, colour);
}

void MenuLink::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit hovered();
}

void MenuLink::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void passIfCutOff(MenuLink* entry) {
    if (entry->geometry().bottom() > entry->parentWidget()->rect().bottom())
        entry->setFocusPolicy(Qt::NoFocus);
}

void MenuPlace::restore(QWidget* menu) {
    QMetaObject::invokeMethod(
        menu,
        [this] {
            if (opener_ && opener_->isEnabled() && !opener_->isHidden())
                opener_->setFocus(Qt::OtherFocusReason);
            opener_ = nullptr;
        },
        Qt::QueuedConnection);
}

}  // namespace tk
