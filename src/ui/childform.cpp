#include "ui/childform.h"

#include "ui/buttonkeys.h"
#include "ui/formregistry.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMdiSubWindow>

namespace tk {

void FormHooks::load() {
    if (loaded_)
        return;
    loaded_ = true;
    onLoad();
}

ChildForm::ChildForm(QWidget* parent) : QWidget(parent) { installButtonKeys(); }

void ChildForm::exitToDesktop() {
    FormRegistry::instance().focus(QString::fromLatin1(kDesktopForm));
    closeForm();
}

bool ChildForm::closeForm() {
    if (QMdiSubWindow* sub = subWindow())
        return sub->close();
    return close();
}

QMdiSubWindow* ChildForm::subWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

bool ChildForm::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        load();
        break;
    case QEvent::ParentChange:
        watchSubWindow();
        break;
    case QEvent::WindowActivate:
        // Inside the MDI area the subwindow's activation counts, not the main window's. The main
        // window coming back to the front (from a dialog, a window of its own or another program)
        // with this form's subwindow still the active one is no activation, but tells the form.
        if (isWindow()) {
            onActivate();
        } else if (leftWithWindow_ && subActive_) {
            leftWithWindow_ = false;
            onWindowReturn();
        }
        break;
    case QEvent::WindowDeactivate:
        if (!isWindow())
            leftWithWindow_ = subActive_;
        break;
    case QEvent::Close: {
        // closeEvent() runs inside QWidget::event(), so whether the close went through is known
        // here, after the subclass's handler had its say.
        const bool handled = QWidget::event(event);
        if (event->isAccepted())
            FormRegistry::instance().formClosed(this);
        return handled;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

// Follows the activation of the subwindow that holds the form.
void ChildForm::watchSubWindow() {
    QMdiSubWindow* sub = subWindow();
    if (sub == watched_)
        return;
    if (watched_)
        disconnect(watched_, nullptr, this, nullptr);
    watched_ = sub;
    if (!sub)
        return;
    // The subwindow tells of one change twice when it is brought forward maximised (once for the
    // maximised state, once for the activation, each with its own "before"), so the form keeps
    // whether it is active itself: one activation per return to the front.
    subActive_ = sub->windowState() & Qt::WindowActive;
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates, Qt::WindowStates now) {
        const bool active = now & Qt::WindowActive;
        const bool became = active && !subActive_;
        subActive_ = active;
        if (became) {
            leftWithWindow_ = false;
            onActivate();
        }
    });
}

OwnedDialog::OwnedDialog(QWidget* owner) : QDialog(owner) {
    installButtonKeys();
    setWindowModality(Qt::WindowModal);
    // accept() and reject() close the dialog without a close event; finished() tells of them.
    connect(this, &QDialog::finished, this, [this] {
        FormRegistry::instance().formClosed(this);
        onClosed();
    });
}

bool OwnedDialog::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        load();
        break;
    case QEvent::WindowActivate:
        onActivate();
        break;
    case QEvent::Close: {
        const bool handled = QDialog::event(event);
        if (event->isAccepted())
            FormRegistry::instance().formClosed(this);
        return handled;
    }
    default:
        break;
    }
    return QDialog::event(event);
}

}  // namespace tk
