/*
 * Puts a state that is already worked out onto widgets the caller hands over, and asks or opens
 * what a line list needs. The functions keep nothing between calls: the display state and the term
 * come in as arguments, and an answer goes back as a bool. Only the right-click menu outlives its
 * call, as a connection tied to the list and its owner.
 */
#include "trade/forms/entryhelpers.h"

#include "core/terms.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/textcolour.h"

#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace tk {

void showBigDisplay(const DisplayState& d, const QString& figureText, QLabel* figure, QLabel* word, QWidget* cukup,
                    QWidget* tersimpan) {
    switch (d.figure) {
    case DisplayFigure::Keep:
        break;
    case DisplayFigure::Empty:
        figure->clear();
        word->clear();
        break;
    default: {
        // Total and Tunai are tested by name; any other figure that gets here turns green, so one
        // added to the enum would too.
        const QColor c = d.figure == DisplayFigure::Total   ? QColor(255, 0, 0)
                         : d.figure == DisplayFigure::Tunai ? QColor(0, 0, 255)
                                                            : QColor(0, 255, 0);
        setTextColour(figure, c);
        setTextColour(word, c);
        figure->setText(figureText);
        word->setText(d.word);
    }
    }
    // This stands outside the switch, so the hint frames follow the state even for Keep.
    cukup->setVisible(d.cukup);
    tersimpan->setVisible(d.tersimpan);
}

bool switchTerms(const QString& term, const TermBoxes& b) {
    const std::optional<int> days = termDays(term);
    const bool cash = isCash(term);
    // A term without listed days leaves the typed days in the box, which then stays visible.
    if (days)
        b.hari->setText(QString::number(*days));
    b.hari->setVisible(!days);
    b.lblHari->setVisible(!days);
    b.jatuhTempo->setVisible(!cash);
    b.lblJatuhTempo->setVisible(!cash);
    for (QWidget* w : b.cashBoxes)
        w->setVisible(cash);
    b.window->setWindowTitle(b.title + (cash ? QStringLiteral(" TUNAI") : QStringLiteral(" KREDIT")));
    if (!cash)
        b.tunai->clear();
    return cash;
}

bool confirmLineDelete(QWidget* parent, const QString& nama, const QString& title) {
    return Msg::question(parent, nama + QString(22, u' '), title, Msg::Icon::Question, Msg::Button::Yes);
}

void lineDeleteMenu(ListView* list, QWidget* owner, const std::function<void()>& remove) {
    // The list needs the CustomContextMenu policy, or Qt does not send this signal;
    // ReturnWindow::wire sets it before the call.
    QObject::connect(list, &QWidget::customContextMenuRequested, owner, [list, owner, remove](const QPoint& at) {
        if (list->isEmpty())
            return;
        QMenu menu(owner);
        menu.addAction(QStringLiteral("Hapus"), owner, remove);
        menu.exec(list->viewport()->mapToGlobal(at));
    });
}

bool doubleClickLookup(QObject* watched, QEvent* event,
                       std::initializer_list<std::pair<QWidget*, std::function<void()>>> lookups) {
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    for (const auto& [box, open] : lookups)
        if (watched == box && box->isEnabled()) {
            open();
            return true;
        }
    return false;
}

}  // namespace tk
