#pragma once
// Small pieces the billing windows share: filling a list with typed rows, the customer lookup, the Enter
// key and focus of a box, and telling the operator where a printout went.
#include "ui/listview.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace tk {

class ColumnPrinter;
class Db;

struct Customer;
namespace billing {
using Customer = ::tk::Customer;
}
namespace printouts {
struct BillSnapshot;
}

namespace billingforms {

// Fills the list with the cells of listed rows from column 1 (the list makes the running number
// itself), one row at a time, without a copy of every row's cells in between.
template <class R>
void fillList(ListView* list, const QVector<R>& rows) {
    list->setRows(rows.size(), [&rows](qsizetype i) {
        QStringList cells = rows.at(i).cells(0);
        cells.removeFirst();
        return cells;
    });
}

// The customer whose account number the text holds (outer blanks aside), read now; none when there is
// none or the read failed (then its failure was shown).
std::optional<billing::Customer> customerOf(QWidget* parent, const QString& accountNumber);

// Runs `action` on Enter (either Enter key) in `box`, whatever kind of widget it is; the key goes no further.
void onEnter(QWidget* box, std::function<void()> action);
// Runs `action` whenever `widget` loses the focus.
void onFocusOut(QWidget* widget, std::function<void()> action);
// Runs `action` on a click or a double click on `widget`.
void onClick(QWidget* widget, std::function<void()> action);

// Prints the bill stored under `key`, as read now, through `layout` on the system printer, while the
// right of `parent`'s window holds (read again now); the operator is told the outcome.
using BillLayout = bool (*)(ColumnPrinter&, const printouts::BillSnapshot&);
void printStoredBill(QWidget* parent, const QString& key, const QString& title, BillLayout layout);

}  // namespace billingforms
}  // namespace tk
