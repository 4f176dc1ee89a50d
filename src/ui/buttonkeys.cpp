/*
 * Makes Enter press the focused command button, and shows the focus mark, through one event filter
 * on the application object. The filter sees events before the widgets they are meant for: a
 * handled Enter stops there, while a focus event is only watched and goes on to its button.
 */
#include "ui/buttonkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace tk {

namespace {

class ButtonKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
                break;
            // Enter on the numeric keypad carries KeypadModifier, so that one is masked out;
            // Ctrl+Enter or Shift+Enter passes through untouched.
            if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
                break;
            QAbstractButton* button = commandButton(watched);
            if (!button || !button->hasFocus() || !button->isEnabled() || !button->isVisible())
                break;
            // A held key sends repeats; they are swallowed without a click, so one press with five
            // repeats clicks once.
            if (!key->isAutoRepeat())
                button->click();
            return true;  // one press, one click (a dialog's default button would press it again)
        }
        case QEvent::FocusIn:
            // Styles draw the focus mark only in a window that has seen the keyboard move the focus.
            if (QAbstractButton* button = commandButton(watched))
                if (QWidget* window = button->window(); !window->testAttribute(Qt::WA_KeyboardFocusChange)) {
                    window->setAttribute(Qt::WA_KeyboardFocusChange, true);
                    button->update();
                }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Check boxes and radio buttons are QAbstractButtons too, but give nullptr here and keep their
    // own keys.
    static QAbstractButton* commandButton(QObject* o) {
        if (auto* push = qobject_cast<QPushButton*>(o))
            return push;
        if (auto* tool = qobject_cast<QToolButton*>(o))
            return tool;
        return nullptr;
    }
};

}  // namespace

void installButtonKeys() {
    // The application owns the filter; the QPointer turns null when it is destroyed, so a later
    // application gets its own.
    static QPointer<QObject> installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || installed)
        return;
    installed = new ButtonKeys(app);
    app->installEventFilter(installed);
}

}  // namespace tk
