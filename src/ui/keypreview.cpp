#include "ui/keypreview.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QKeyEvent>
#include <QWidget>

namespace tk {

KeyPreview::KeyPreview(QWidget* form) : QObject(form), form_(form) {
    watch(form);
}

void KeyPreview::bind(Qt::Key key, QAbstractButton* button) {
    bindings_.insert(key, Binding{button, nullptr, true});
}

void KeyPreview::bind(Qt::Key key, std::function<void()> action) {
    bindings_.insert(key, Binding{nullptr, std::move(action), false});
}

void KeyPreview::unbind(Qt::Key key) { bindings_.remove(key); }

void KeyPreview::watch(QWidget* widget) {
    widget->installEventFilter(this);  // installing twice keeps one filter
    const QList<QWidget*> inside = widget->findChildren<QWidget*>();
    for (QWidget* child : inside)
        child->installEventFilter(this);
}

// A button binding runs only while its button can be clicked by hand.
bool KeyPreview::ready(const Binding& binding) {
    if (!binding.buttonBound)
        return bool(binding.action);
    return binding.button && binding.button->isVisible() && binding.button->isEnabled();
}

// The binding a key event asks for: Ctrl alone or Alt alone with a bound key, sent to a widget of
// this form's own window (a dialog that the form parents is a window of its own).
const KeyPreview::Binding* KeyPreview::bindingFor(QObject* receiver, const QKeyEvent* key) const {
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods != Qt::ControlModifier && mods != Qt::AltModifier)
        return nullptr;
    auto it = bindings_.constFind(key->key());
    if (it == bindings_.constEnd())
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != form_->window())
        return nullptr;
    return &it.value();
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            watch(child);
        break;
    case QEvent::ShortcutOverride: {
        // Claiming the key here keeps Qt from running a button's Alt shortcut for it as well;
        // the key press that follows then comes to the filter below.
        auto* key = static_cast<QKeyEvent*>(event);
        const Binding* binding = bindingFor(watched, key);
        if (binding && (key->isAutoRepeat() || ready(*binding))) {
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const Binding* binding = bindingFor(watched, key);
        if (!binding)
            break;
        if (key->isAutoRepeat()) {
            key->accept();
            return true;
        }
        if (!ready(*binding))
            break;
        key->accept();
        // The action may close and delete the form, and this preview with it: copy what it needs.
        if (binding->buttonBound) {
            QPointer<QAbstractButton> button = binding->button;
            button->click();
        } else {
            const std::function<void()> action = binding->action;
            action();
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tk
