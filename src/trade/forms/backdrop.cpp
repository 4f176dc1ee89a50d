/*
 * Keeps a maximised window behind an entry screen and hands focus back to that screen. The two
 * forms know each other only by name through the form registry, so the screen is looked up at each
 * use and may be absent. The top line is filled on load from the database, unless the design
 * brings a fixed caption.
 */
#include "trade/forms/backdrop.h"

#include "trade/shopheader.h"
#include "ui/formregistry.h"
#include "ui/theme.h"
#include "ui/withdb.h"

#include <QLabel>
#include <QTimer>

namespace tk {

namespace {
FormRegistry& reg() { return FormRegistry::instance(); }
}  // namespace

CashierBackdrop::CashierBackdrop(const QString& name, const QString& screen, QWidget* parent)
    : CashierBackdrop({name, screen, QStringLiteral("TxtHeader1"), QString(), {0, 0, 0, 0},
                       Look::font(QStringLiteral("Verdana"), 9.75, true).withColour(QColor(0, 0, 0xC0))},
                      parent) {}

CashierBackdrop::CashierBackdrop(BackdropDesign design, QWidget* parent) : ChildForm(parent), design_(std::move(design)) {
    setObjectName(design_.name);
    if (design_.ownWindow)
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::Tool);
    else {
        setWindowFlag(Qt::FramelessWindowHint);
        // Without a focus policy a click would not give this widget focus, and focusInEvent()
        // could not pass it on to the screen.
        setFocusPolicy(Qt::StrongFocus);
    }
    TxtHeader1 = FormBuilder(this).label(design_.label, design_.caption.isEmpty() ? QStringLiteral("-") : design_.caption,
                                         design_.place, design_.look);
}

void CashierBackdrop::onLoad() {
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    if (design_.caption.isEmpty())
        MenampilkanHeaderFooter();
    else
        QTimer::singleShot(0, this, [screen = design_.screen] { reg().focus(screen); });
}

void CashierBackdrop::showEvent(QShowEvent* event) {
    ChildForm::showEvent(event);
    // OR-ing the flag in keeps the other window states.
    if (!isMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void CashierBackdrop::focusInEvent(QFocusEvent* event) {
    ChildForm::focusInEvent(event);
    if (QWidget* screen = reg().loaded(design_.screen); screen && screen->isVisible())
        screen->activateWindow();
}

// A click on a backdrop of its own brings the screen back to the front.
void CashierBackdrop::mousePressEvent(QMouseEvent* event) {
    ChildForm::mousePressEvent(event);
    if (design_.ownWindow && reg().isLoaded(design_.screen))
        reg().focus(design_.screen);
}

void CashierBackdrop::MenampilkanHeaderFooter() {
    QString line;
    withDb(this, [&line](Db& db) { line = shopHeaderLine(db); });
    TxtHeader1->setText(line);
    TxtHeader1->adjustSize();
    if (QWidget* screen = reg().loaded(design_.screen))
        TxtHeader1->move(screen->x(), 0);
}

void CashierBackdrop::Keluar() {
    // The name is copied for the delayed call, and with `this` as context the timer is dropped if
    // the backdrop is destroyed first.
    QTimer::singleShot(200, this, [name = design_.name] { reg().unload(name); });
}

void showCashierScreen(const QString& backdrop, const QString& screen) {
    // Backdrop first, screen second: the reverse order would leave the backdrop in front.
    reg().focus(backdrop);
    reg().focus(screen);
    if (auto* back = reg().get<CashierBackdrop>(backdrop))
        back->MenampilkanHeaderFooter();
}

}  // namespace tk
