#pragma once
// The form registry: every form of the program is one instance, known by its name ("FrmMuka",
// "AaPelanggan"), created on first use by the factory registered under that name. Loading creates
// the form without showing it; giving it the focus loads it when needed and brings it to the
// front, so a form never has two copies.
//
//     auto& forms = FormRegistry::instance();
//     forms.registerForm("AaPelanggan", FormKind::Child, [] { return new AaPelanggan; });
//     forms.focus("AaPelanggan");                     // loads, opens in the MDI area, activates
//     forms.get<CcTagihanBayar>("CcTagihanBayar")->TxtTanggalPembayaran->setDate(today);
//
// Closing a form unloads it (it is deleted, and the next focus loads it afresh) unless the form
// asked to stay loaded (FormHooks::setStayLoaded): then closing only hides it.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace tk {

enum class FormKind {
    Child,        // a window inside the main window's MDI area
    Separate,     // a top-level window of its own, not modal, without owner
    OwnedDialog,  // a window owned by the main window, modal to it alone (window modality)
    OwnedWindow,  // a window of its own owned by the main window (it stays in front of it), not modal
};

class FormRegistry : public QObject {
    Q_OBJECT

public:
    static FormRegistry& instance();

    // Declares a form. The factory creates a new instance (unparented); the registry places it
    // as its kind says. Registering a name again replaces its kind and factory for the next load.
    void registerForm(const QString& name, FormKind kind, std::function<QWidget*()> factory);
    bool isRegistered(const QString& name) const { return entries_.contains(name); }
    // Unloads the form and forgets its registration (a window withdrawn, or a test's stand-in).
    void unregisterForm(const QString& name);
    FormKind kind(const QString& name) const;
    // An OwnedDialog owned by another form (a dialog a dialog opens) instead of the main window: it
    // stays in front of that form and blocks it while open. The main window owns it while the owner
    // is not loaded.
    void setOwnerForm(const QString& name, const QString& ownerName);

    // The form, loaded (created, its onLoad run) when it is not loaded; not shown. nullptr for a
    // name that was never registered. Names are matched exactly.
    QWidget* form(const QString& name);
    template <class T>
    T* get(const QString& name) { return dynamic_cast<T*>(form(name)); }

    bool isLoaded(const QString& name) const;
    // The loaded instance, or nullptr; never loads.
    QWidget* loaded(const QString& name) const;
    // Names of the loaded forms, in the order they were loaded.
    QStringList loadedForms() const { return loadOrder_; }

    // Gives the form the focus: loads it when it is not loaded, shows it and brings it to the
    // front with the focus. A form that is open already is only brought to the front.
    //  - Child: inside the MDI area, in a subwindow sized to the form (never maximised by the
    //    area; ChildForm::setOpenMaximized asks for it). Without an MDI area, a window of its own.
    //  - Separate: a top-level window, not modal.
    //  - OwnedDialog: owned by the main window, window-modal; the main window stays enabled.
    //  - OwnedWindow: owned by the main window, not modal.
    // Returns the form, or nullptr for an unregistered name.
    QWidget* focus(const QString& name);

    // Closes the form and deletes it. Returns false, leaving it loaded, when the form refused to
    // close (its close event was ignored). Nothing happens for a form that is not loaded.
    bool unload(const QString& name);
    // Unloads every loaded form except the named ones (forms that refuse stay loaded).
    void unloadAll(const QStringList& exceptNames = QStringList());
    // Closes and unloads every loaded form except the named ones; a form that refuses to close is
    // unloaded all the same.
    void closeAll(const QStringList& exceptNames);

    // The main window owns the OwnedDialog forms; the MDI area holds the Child forms.
    void setMainWindow(QWidget* window);
    QWidget* mainWindow() const;
    void setMdiArea(QMdiArea* area);
    QMdiArea* mdiArea() const;

    // The subwindow that holds a Child form, or nullptr while it has none.
    QMdiSubWindow* subWindow(const QString& name) const;

    // Called by a form that has just closed (ChildForm and OwnedDialog do it themselves; the
    // subwindow of a Child form does it for any widget). Unloads the form unless it stays loaded.
    void formClosed(QWidget* form);

    // Unloads everything and forgets every registration; for tests.
    void reset();

signals:
    // After the factory created a new instance (and its onLoad ran).
    void formLoaded(const QString& name, QWidget* form);
    // After a form was unloaded or deleted.
    void formUnloaded(const QString& name);

private:
    struct Entry {
        FormKind kind = FormKind::Child;
        std::function<QWidget*()> factory;
        QPointer<QWidget> form;
        QObject* instance = nullptr;  // the same object, kept to recognise it being destroyed
        QPointer<QMdiSubWindow> sub;
        QString ownerName;
    };

    FormRegistry() = default;
    QString nameOf(const QObject* form) const;
    void place(Entry& entry, QWidget* form);
    void showChild(Entry& entry, QWidget* form);
    void release(const QString& name);
    void forget(const QString& name, QObject* instance);

    QHash<QString, Entry> entries_;
    QStringList loadOrder_;
    QPointer<QWidget> mainWindow_;
    QPointer<QMdiArea> mdiArea_;
};

}  // namespace tk
