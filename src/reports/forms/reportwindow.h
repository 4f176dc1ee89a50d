#pragma once
// The frame of the goods and stock report windows and of the sales-per-customer window, on the
// filtered list form. Each window is one row of reports::reportFrameCases(), and the frame does
// what that row says:
//
//  - Loading: `Header`, the first colour, the ribbon's picture (at its own size from the top-left
//    corner) and colour, the period frame recoloured, the connection, the default period (windows with
//    one), then the filler procedures of the load in their order. No fill of its own: the activation
//    fills the list (the fillers' change events fill it only in a row whose activation does not).
//  - Activation (the first showing included): the steps of the row — the list (`IsiLV1`), the
//    history row of the stock-limit window, the expiry window's fillers before its list (their change
//    events leave the fill to the list step).
//  - The filler procedures `TampilkanKATEGORI`, `TampilkanSuplier`, `IsiKategori` and
//    `TampilkanUserName`: the box's list becomes "SEMUA" and every stored value of its column (in
//    the database's order, duplicates kept, NULL left out), then its text becomes the row's text after
//    filling, which runs the box's change event once (its fill held back at loading and activation, as
//    above). A table that cannot be read leaves "SEMUA" alone.
//  - A report box ("SEMUA" in any case with any outer blanks: no filter; anything else, trimmed, is
//    the value): a change of its text refills the list; a pick from its list refills it and gives the
//    focus to `CmdKeluar`.
//  - Layout: `LV1` at 120 and its top, the window's width less 500 wide and its height less the row's
//    margin high; `CmdKeluar` at the width less 1600 and the height less 1000; the bottom row's widgets
//    at the height less 1000 with their own left edges. A width or height below 0 is not applied: the
//    list keeps that size of its own, and the other places still follow.
//  - "Keluar": the desktop takes the focus and the window closes; the next opening loads afresh.
//
//  - Printing: the window's printouts read its list and labels as they stand, and the 'Header' row.
//
// The period texts `TxtTgl1` and `TxtTgl2` ("05 March 2014") follow the pickers on every change.
#include "db/pengaturan.h"
#include "print/columnprinter.h"
#include "reports/reportframe.h"
#include "ui/filteredlistform.h"

#include <QHash>

#include <functional>

class QComboBox;
class QPushButton;

namespace tk {

// The four labels beside a code box: the customer or supplier that `boxText` names (see
// reports::chosenParty); a failed read shows its error and leaves the box's text as the code.
void showChosenParty(QWidget* form, const QString& table, const QString& boxText, QLabel* kode, QLabel* nama,
                     QLabel* alamat, QLabel* telpon);

// A click on either date picker of the form refills its list, as a change of the date does.
void refillOnDateClick(FilteredListForm* form);

class ReportWindow : public FilteredListForm {
    Q_OBJECT

public:
    QLabel* TxtHeader;  // the window's title line

    // The filler procedures of the window's row; one the window does not have does nothing.
    void TampilkanKATEGORI();
    void TampilkanSuplier();
    void IsiKategori();
    void TampilkanUserName();

    const reports::ReportFrameCase& frameCase() const { return frame_; }
    // A report box of the window at a place in twips; the fillers find it by its name.
    QComboBox* addReportBox(const QString& name, const Place& place);
    // A button of the bottom row by its name (`CmdCetak` …), or nullptr.
    QPushButton* bottomButton(const QString& name) const { return bottomButtons_.value(name); }

protected:
    // `window`: the form name, which names the window's row; `title`: the title line's first caption.
    ReportWindow(const QString& window, const QString& title);

    // The 'Header' settings row for a printout; none when it is missing or cannot be read (the
    // printout then goes without header lines).
    HeaderLines reportHeader() const;
    // Runs a printout on the system printer (a PDF in the documents folder when none is installed)
    // and tells the operator where it went when that was not paper.
    void printReport(const QString& documentTitle, const std::function<bool(ColumnPrinter&)>& print);
    // Places the period frame at `top` with the two dates inside it, as the period windows have them.
    void placePeriod(double top);
    // Runs the filler procedure of the window's row.
    void runFiller(const QString& procedure);

    void onLoad() override;
    void onActivate() override;
    void loadFilters() override;
    void layoutForm(int widthTwips, int heightTwips) override;
    void paintEvent(QPaintEvent* event) override;

private:
    reports::ReportFrameCase frame_;
    QHash<QString, QPushButton*> bottomButtons_;
};

}  // namespace tk
