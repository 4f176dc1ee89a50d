#pragma once
// What the entry screens of a sale and of a purchase (the cashier screens, the purchase form) and the
// two return windows do alike: the large display, the switch between cash and credit terms, the
// question before a line is removed, and the lookups a double click opens.
#include "core/bigdisplay.h"

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QEvent;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace tk {

class ListView;

// Shows the display state on the large display: `figure` gets `figureText` (the state's value as the
// screen writes it) and `word` the state's word, both in red for the amount due,
// blue for the cash and green for the change; no lines empty both, and Keep leaves them. The two
// hint frames show the state's flags.
void showBigDisplay(const DisplayState& d, const QString& figureText, QLabel* figure, QLabel* word, QWidget* cukup,
                    QWidget* tersimpan);

// The boxes of an entry screen that the terms show and hide.
struct TermBoxes {
    QLineEdit* hari;                    // the days of credit
    QWidget* lblHari;
    QWidget* jatuhTempo;                // the due date
    QWidget* lblJatuhTempo;
    QLineEdit* tunai;                   // the cash, emptied on credit terms
    QList<QWidget*> cashBoxes;          // the cash, the change and their captions
    QWidget* window;
    QString title;                      // "Penjualan", "Pembelian": the window title before " TUNAI" / " KREDIT"
};

// The cash / credit switch: a cash term (isCash) shows the cash boxes and hides the due date; any
// other term hides the cash boxes, empties the cash and shows the due date. The days of a listed
// term go into the days box; the box and its caption show only for a term whose days are typed.
// Gives whether the term is cash.
bool switchTerms(const QString& term, const TermBoxes& boxes);

// Asks whether the line named `nama` is taken off the list, under `title`; true on "Yes".
bool confirmLineDelete(QWidget* parent, const QString& nama, const QString& title);

// The "Hapus" menu that a right click on a line list opens while it has lines; it calls `remove`.
void lineDeleteMenu(ListView* list, QWidget* owner, const std::function<void()>& remove);

// A double click on one of the enabled boxes opens its lookup; true when one did (the event is
// taken).
bool doubleClickLookup(QObject* watched, QEvent* event,
                       std::initializer_list<std::pair<QWidget*, std::function<void()>>> lookups);

}  // namespace tk
