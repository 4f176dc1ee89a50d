#pragma once
// Base classes of the program's forms.
//
//  - ChildForm: a list or hub form that opens inside the main window's MDI area. Its exit button
//    calls exitToDesktop(), which brings the desktop (FrmMuka) to the front and closes the form.
//  - OwnedDialog: an entry dialog owned by the main window and modal to it alone (window
//    modality): the rest of the program keeps running, and the owner is never disabled by hand.
//
// Both share FormHooks: onLoad() runs once, when the form is loaded; onActivate() each time it
// becomes the active window (for a child form: its subwindow becomes the active one). Closing either
// tells the form registry, which unloads (deletes) it unless it stays loaded. Subclasses override
// closeEvent() as usual; ignoring the event keeps the form open and loaded.
#include <QDialog>
#include <QPointer>
#include <QWidget>

class QMdiSubWindow;

namespace tk {

// The registry name of the desktop form, which the exit buttons bring to the front.
inline constexpr const char kDesktopForm[] = "FrmMuka";

class FormHooks {
public:
    virtual ~FormHooks() = default;

    // Runs onLoad() the first time it is called and never again. The registry calls it right after
    // creating the form; a form shown without the registry runs it when it is first shown.
    void load();
    bool hasLoaded() const { return loaded_; }

    // A form that stays loaded is only hidden when it closes; the registry keeps the instance and
    // its contents. By default a closed form is deleted.
    void setStayLoaded(bool on) { stayLoaded_ = on; }
    bool staysLoaded() const { return stayLoaded_; }

protected:
    virtual void onLoad() {}
    virtual void onActivate() {}

private:
    bool loaded_ = false;
    bool stayLoaded_ = false;
};

class ChildForm : public QWidget, public FormHooks {
    Q_OBJECT

public:
    explicit ChildForm(QWidget* parent = nullptr);

    // Gives the desktop form the focus through the registry, then closes this form.
    void exitToDesktop();
    // Closes the form together with the subwindow that holds it. False when the form refused.
    bool closeForm();

    // How the registry opens the form in the MDI area: maximised instead of at its own size, and
    // without title bar and frame (the desktop). Set them before the form is first shown.
    void setOpenMaximized(bool on) { openMaximized_ = on; }
    bool opensMaximized() const { return openMaximized_; }
    void setFrameless(bool on) { frameless_ = on; }
    bool isFrameless() const { return frameless_; }

    // The subwindow that holds the form, or nullptr outside an MDI area.
    QMdiSubWindow* subWindow() const;

protected:
    bool event(QEvent* event) override;
    // The main window came back to the front with this form's subwindow still the active one (the
    // operator used a dialog, a window of its own or another program meanwhile). No activation.
    virtual void onWindowReturn() {}

private:
    void watchSubWindow();

    QPointer<QMdiSubWindow> watched_;
    bool subActive_ = false;
    bool leftWithWindow_ = false;  // the main window went to the back while the form was in front
    bool openMaximized_ = false;
    bool frameless_ = false;
};

class OwnedDialog : public QDialog, public FormHooks {
    Q_OBJECT

public:
    // A window-modal dialog. `owner` may be left empty when the registry places the dialog: the
    // registry makes the main window its owner.
    explicit OwnedDialog(QWidget* owner = nullptr);

protected:
    bool event(QEvent* event) override;
    // Runs once each time the dialog closes, whichever way: its close box, Escape, accept() or
    // reject(). A dialog that refreshes its owner's boxes when it goes does so here.
    virtual void onClosed() {}
};

}  // namespace tk
