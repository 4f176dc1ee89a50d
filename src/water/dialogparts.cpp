/*
 * Builds the labels, lines and backgrounds that the water dialogs have in common. The new widgets
 * belong to the parent passed in, which deletes them.
 */
#include "water/dialogparts.h"

#include "ui/theme.h"
#include "ui/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

namespace tk {

QLabel* fieldLabel(QWidget* parent, const QString& caption, int left, int top, int width, bool right) {
    auto* label = new QLabel(caption, parent);
    label->setFont(fontPt(QStringLiteral("MS Sans Serif"), 8.25));
    placeTwips(label, left, top, width, 300);
    if (right)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QFrame* separatorLine(QWidget* parent, int left, int top, int width) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    placeTwips(line, left, top, width, 30);
    return line;
}

// The size is taken once, so the dialog must have its final size before this call. Lowering the
// picture keeps it beneath controls that already exist.
QLabel* backgroundPicture(QWidget* dialog) {
    auto* picture = new QLabel(dialog);
    picture->setObjectName(QStringLiteral("ImageBack"));
    picture->setPixmap(Theme::instance().ribbonBackground());
    picture->setScaledContents(true);
    picture->setGeometry(dialog->rect());
    picture->lower();
    return picture;
}

// An edit box paints its background with Base and a label with Window, so both are set; a label
// fills its background only with the auto-fill flag on.
void tint(QWidget* widget) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, QColor(200, 226, 255));
    pal.setColor(QPalette::Window, QColor(200, 226, 255));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

}  // namespace tk
