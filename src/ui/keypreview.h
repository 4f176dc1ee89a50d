#pragma once
// Key preview for a form: a letter pressed with Ctrl alone or with Alt alone runs the form's
// action for that letter, whichever control of the form has the focus.
//
//     auto* keys = new KeyPreview(this);
//     keys->bind(Qt::Key_S, CmdSimpan);      // Ctrl+S or Alt+S clicks "&Simpan"
//     keys->bind(Qt::Key_K, [this] { close(); });
//
// One key press runs at most one action: a bound key is taken away from the focused control and
// from the buttons' own Alt shortcuts, and auto-repeated presses of a held key run nothing.
// Keys with Shift, or with Ctrl and Alt together, and unbound keys pass on untouched.
#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace tk {

class KeyPreview : public QObject {
    Q_OBJECT

public:
    // Watches the form and every widget inside it, those added later included. The preview
    // belongs to the form and ends with it.
    explicit KeyPreview(QWidget* form);

    // The key clicks the button, only while the button is visible and enabled.
    void bind(Qt::Key key, QAbstractButton* button);
    // The key runs the function.
    void bind(Qt::Key key, std::function<void()> action);
    void unbind(Qt::Key key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QPointer<QAbstractButton> button;
        std::function<void()> action;
        bool buttonBound = false;
    };

    void watch(QWidget* widget);
    const Binding* bindingFor(QObject* receiver, const QKeyEvent* key) const;
    static bool ready(const Binding& binding);

    QWidget* form_;
    QHash<int, Binding> bindings_;
};

}  // namespace tk
