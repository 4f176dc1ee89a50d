#include "ui/formregistry.h"

#include "ui/buttonkeys.h"
#include "ui/childform.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace tk {

namespace {

// The subwindow around a Child form. Closing it with its close box (or Ctrl+F4) closes the form
// inside; when that went through, the registry hears of it even for a form that is a plain widget.
class FormSubWindow : public QMdiSubWindow {
public:
    explicit FormSubWindow(Qt::WindowFlags flags) : QMdiSubWindow(nullptr, flags) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        QPointer<QWidget> form = widget();
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted() && form)
            FormRegistry::instance().formClosed(form);
    }
};

// Brings a top-level window to the front with the focus.
void showWindow(QWidget* window) {
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

FormRegistry& FormRegistry::instance() {
    static FormRegistry registry;
    return registry;
}

void FormRegistry::registerForm(const QString& name, FormKind kind, std::function<QWidget*()> factory) {
    Entry& entry = entries_[name];
    entry.kind = kind;
    entry.factory = std::move(factory);
}

void FormRegistry::setMainWindow(QWidget* window) { mainWindow_ = window; }
QWidget* FormRegistry::mainWindow() const { return mainWindow_; }
void FormRegistry::setMdiArea(QMdiArea* area) { mdiArea_ = area; }
QMdiArea* FormRegistry::mdiArea() const { return mdiArea_; }

FormKind FormRegistry::kind(const QString& name) const {
    return entries_.value(name).kind;
}

void FormRegistry::setOwnerForm(const QString& name, const QString& ownerName) {
    auto it = entries_.find(name);
    if (it != entries_.end())
        it->ownerName = ownerName;
}

QWidget* FormRegistry::form(const QString& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        qWarning("FormRegistry: no form is registered as \"%s\"", qPrintable(name));
        return nullptr;
    }
    if (it->form)
        return it->form;
    installButtonKeys();  // every window of the program: Enter on a focused button clicks it
    QWidget* created = it->factory ? it->factory() : nullptr;
    if (!created)
        return nullptr;

    it = entries_.find(name);  // the factory may have used the registry
    it->form = created;
    it->instance = created;
    loadOrder_.append(name);
    connect(created, &QObject::destroyed, this, [this, name](QObject* gone) { forget(name, gone); });
    place(*it, created);

    if (auto* hooks = dynamic_cast<FormHooks*>(created))
        hooks->load();
    emit formLoaded(name, created);
    return loaded(name);  // onLoad may have closed it again
}

bool FormRegistry::isLoaded(const QString& name) const {
    return loaded(name) != nullptr;
}

QWidget* FormRegistry::loaded(const QString& name) const {
    auto it = entries_.constFind(name);
    return it == entries_.constEnd() ? nullptr : it->form.data();
}

QMdiSubWindow* FormRegistry::subWindow(const QString& name) const {
    auto it = entries_.constFind(name);
    return it == entries_.constEnd() ? nullptr : it->sub.data();
}

// Parents a newly loaded form as its kind says. A Child form stays without parent until it first
// gets the focus and goes into a subwindow.
void FormRegistry::place(Entry& entry, QWidget* form) {
    switch (entry.kind) {
    case FormKind::Child:
        break;
    case FormKind::Separate:
        if (form->parentWidget())
            form->setParent(nullptr, form->windowFlags() | Qt::Window);
        break;
    case FormKind::OwnedDialog: {
        QWidget* owner = entry.ownerName.isEmpty() ? nullptr : loaded(entry.ownerName);
        if (!owner)
            owner = mainWindow_;
        if (form->parentWidget() != owner || !form->isWindow())
            form->setParent(owner, form->windowFlags() | Qt::Dialog);
        form->setWindowModality(Qt::WindowModal);
        break;
    }
    case FormKind::OwnedWindow:
        if (form->parentWidget() != mainWindow_ || !form->isWindow())
            form->setParent(mainWindow_, form->windowFlags() | Qt::Window);
        break;
    }
}

QWidget* FormRegistry::focus(const QString& name) {
    QWidget* w = form(name);
    if (!w)
        return nullptr;
    Entry& entry = entries_[name];
    switch (entry.kind) {
    case FormKind::Child:
        if (mdiArea_)
            showChild(entry, w);
        else
            showWindow(w);
        break;
    case FormKind::OwnedDialog:
    case FormKind::OwnedWindow:
        if (!w->isVisible())
            place(entry, w);  // the main window may have been set after loading
        showWindow(w);
        break;
    case FormKind::Separate:
        // A window of its own that chose no place opens over the main window's work area, so that
        // it leaves the ribbon above it free.
        if (!w->isVisible() && !w->testAttribute(Qt::WA_Moved) && mdiArea_ && w != mainWindow_ &&
            mdiArea_->isVisible())
            w->move(mdiArea_->mapToGlobal(QPoint(0, 0)));
        showWindow(w);
        break;
    }
    return loaded(name);
}

// Shows a Child form in its subwindow, creating the subwindow the first time: sized so that the
// form keeps its own size, at the form's own position when it set one.
void FormRegistry::showChild(Entry& entry, QWidget* form) {
    auto* child = qobject_cast<ChildForm*>(form);
    QMdiSubWindow* sub = entry.sub;
    if (!sub) {
        QSize size = form->testAttribute(Qt::WA_Resized) ? form->size() : form->sizeHint();
        if (!size.isValid())
            size = form->size();
        const bool moved = form->testAttribute(Qt::WA_Moved);
        const QPoint position = form->pos();

        sub = new FormSubWindow(child && child->isFrameless() ? Qt::FramelessWindowHint : Qt::WindowFlags());
        sub->setWidget(form);
        mdiArea_->addSubWindow(sub);
        sub->resize(size.grownBy(sub->contentsMargins()));
        if (moved)
            sub->move(position);
        entry.sub = sub;
    }
    form->show();
    if (child && child->opensMaximized())
        sub->showMaximized();
    else if (sub->isMinimized())
        sub->showNormal();
    else
        sub->show();
    sub->raise();
    mdiArea_->setActiveSubWindow(sub);
    if (QWidget* top = mdiArea_->window(); !top->isActiveWindow())
        top->activateWindow();
}

bool FormRegistry::unload(const QString& name) {
    auto it = entries_.find(name);
    if (it == entries_.end() || !it->form)
        return true;
    QWidget* w = it->form;
    QMdiSubWindow* sub = it->sub;
    const bool closed = sub ? sub->close() : w->close();
    if (!closed)
        return false;
    release(name);  // a form that stays loaded when closed is unloaded all the same
    return true;
}

void FormRegistry::unloadAll(const QStringList& exceptNames) {
    const QStringList names = loadOrder_;
    for (const QString& name : names) {
        if (!exceptNames.contains(name))
            unload(name);
    }
}

void FormRegistry::closeAll(const QStringList& exceptNames) {
    unloadAll(exceptNames);
    for (const QString& name : QStringList(loadOrder_))
        if (!exceptNames.contains(name))
            release(name);
}

void FormRegistry::formClosed(QWidget* form) {
    const QString name = nameOf(form);
    if (name.isEmpty())
        return;
    auto* hooks = dynamic_cast<FormHooks*>(form);
    if (hooks && hooks->staysLoaded()) {
        if (QMdiSubWindow* sub = entries_[name].sub)
            sub->hide();
        return;
    }
    release(name);
}

// Takes a closed form out of the registry at once and deletes it (with its subwindow) when
// control is back in the event loop, so that its own handlers can finish first.
void FormRegistry::release(const QString& name) {
    auto it = entries_.find(name);
    if (it == entries_.end() || !it->form)
        return;
    QWidget* w = it->form;
    QPointer<QMdiSubWindow> sub = it->sub;
    it->form = nullptr;
    it->instance = nullptr;
    it->sub = nullptr;
    loadOrder_.removeAll(name);

    if (sub) {
        sub->hide();
        sub->deleteLater();
    } else {
        w->hide();
    }
    w->deleteLater();
    emit formUnloaded(name);
}

// A loaded form was deleted by someone else (its parent, say).
void FormRegistry::forget(const QString& name, QObject* instance) {
    auto it = entries_.find(name);
    if (it == entries_.end() || it->instance != instance)
        return;
    QPointer<QMdiSubWindow> sub = it->sub;
    it->instance = nullptr;
    it->sub = nullptr;
    loadOrder_.removeAll(name);
    if (sub)
        sub->deleteLater();  // it would stay empty
    emit formUnloaded(name);
}

QString FormRegistry::nameOf(const QObject* form) const {
    if (!form)
        return QString();
    for (auto it = entries_.constBegin(); it != entries_.constEnd(); ++it) {
        if (it->instance == form)
            return it.key();
    }
    return QString();
}

void FormRegistry::unregisterForm(const QString& name) {
    unload(name);
    if (isLoaded(name))
        release(name);
    entries_.remove(name);
}

void FormRegistry::reset() {
    closeAll(QStringList());
    entries_.clear();
    loadOrder_.clear();
    mainWindow_ = nullptr;
    mdiArea_ = nullptr;
}

}  // namespace tk
