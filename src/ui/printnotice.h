#pragma once
// Printing a layout on the system printer, and what the operator is told after a printout.
#include "ui/messages.h"

#include <QString>

#include <functional>

class QWidget;

namespace tk {

class ColumnPrinter;

// Prints `layout` through the system printer (a PDF file without one) under the document title and
// tells the operator the outcome. The right of `parent`'s window (windowRight) is read again first: a
// refused or unreadable right prints nothing and is told.
void printOn(QWidget* parent, const QString& title, const std::function<bool(ColumnPrinter&)>& layout);

// Asks the operator whether to print, with `question` under `title`: only when the right of `parent`'s
// window (windowRight) is held, so that a print the operator may not run is refused before anything
// is asked. True when the right is held and the answer is "Yes".
bool askToPrint(QWidget* parent, const QString& question, const QString& title, Msg::Button defaultButton);

// The same for a layout that prints a snapshot: print(printer, snapshot).
template <class Snapshot, class Print>
void printOut(QWidget* parent, const QString& title, const Snapshot& snapshot, Print print) {
    printOn(parent, title, [&](ColumnPrinter& printer) { return print(printer, snapshot); });
}

// What the operator is told after the printout on `printer`, `sent` or not. One that could not be
// sent is reported as such, with the printer's cause where it names one (the temporary folder its
// pages are drawn in full, with the system's reason); one that went to a file instead of a printer
// (no printer installed, a PDF asked for, or a job the print system refused, whose reason is told)
// names the file; one whose PDF could not be saved (the disk is full …) says so, with the reason and
// the file it was to be; one on paper says nothing.
void tellPrintResult(QWidget* parent, bool sent, const ColumnPrinter& printer);

}  // namespace tk
