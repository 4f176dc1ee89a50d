/*
 * Gives the billing windows their event hooks, customer lookup and bill printing. Each hook is an
 * event filter that lives as long as the widget it watches, and its handler decides whether the
 * event goes on to that widget.
 */
#include "water/forms/formparts.h"

#include "ui/printnotice.h"
#include "water/printouts/billprintout.h"
#include "ui/withdb.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace tk::billingforms {

namespace {

// Watches one widget for one kind of event.
class EventHook : public QObject {
public:
    // The widget becomes the parent and deletes the hook with itself, so callers keep no pointer.
    EventHook(QWidget* widget, std::function<bool(QEvent*)> handler) : QObject(widget), handler_(std::move(handler)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return handler_(event); }

private:
    std::function<bool(QEvent*)> handler_;
};

}  // namespace

std::optional<billing::Customer> customerOf(QWidget* parent, const QString& accountNumber) {
    std::optional<billing::Customer> customer;
    withDb(parent, [&](Db& db) { customer = billing::findCustomer(db, accountNumber); });
    return customer;
}

// A held key is swallowed without running the action again. As the action often moves the focus,
// repeats would otherwise run on through the next boxes.
void onEnter(QWidget* box, std::function<void()> action) {
    new EventHook(box, [action = std::move(action)](QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (!key->isAutoRepeat())
            action();
        return true;
    });
}

void onFocusOut(QWidget* widget, std::function<void()> action) {
    new EventHook(widget, [action = std::move(action)](QEvent* e) {
        if (e->type() == QEvent::FocusOut)
            action();
        return false;
    });
}

// A double click arrives as a press and then a double click, so the action runs twice and must
// bear that.
void onClick(QWidget* widget, std::function<void()> action) {
    new EventHook(widget, [action = std::move(action)](QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            action();
        return false;
    });
}

// Reads everything before printing starts, so a failed read prints nothing.
void printStoredBill(QWidget* parent, const QString& key, const QString& title, BillLayout layout) {
    printouts::BillSnapshot snapshot;
    if (!withDb(parent, [&](Db& db) { snapshot = printouts::readBillSnapshot(db, key); }))
        return;
    printOn(parent, title, [&](ColumnPrinter& printer) { return layout(printer, snapshot); });
}

}  // namespace tk::billingforms
