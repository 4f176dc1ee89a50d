/*
 * Helpers for assembling the shell windows: buttons and labels get their place and size through
 * FormBuilder, and a finished window is moved to the middle of the primary screen.
 */
#include "app/forms/shellparts.h"

#include "ui/formbuilder.h"
#include "ui/formregistry.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tk::shell {

FormRegistry& reg() { return FormRegistry::instance(); }

QPushButton* colourButton(QWidget* parent, const QString& text, double l, double t, double w, double h) {
    auto* b = new QPushButton(text, parent);
    FormBuilder(parent).apply(b, QString(), {l, t, w, h}, Look::font(QStringLiteral("Tahoma"), 9));
    return b;
}

QLabel* label(QWidget* parent, const QString& text, double l, double t, double w, double h) {
    return FormBuilder(parent).label(QString(), text, {l, t, w, h});
}

// The window's current size enters the position, so resize before calling. Without a primary
// screen the window stays put.
void centreOnScreen(QWidget* w) {
    if (QScreen* s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
}

}  // namespace tk::shell
