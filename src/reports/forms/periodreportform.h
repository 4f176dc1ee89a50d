#pragma once
// The frame of the period report windows (purchases, purchases per supplier, price changes, stock in
// and out, profit and loss, gross profit): a filtered list form titled by `TxtHeader`, with the period
// `TxtTanggal1` to `TxtTanggal2` in `Frame1`, the list `LV1`, `CmdCetak` and `CmdKeluar`.
//
//     class EeLaporanBeli : public PeriodReportForm {
//         EeLaporanBeli() : PeriodReportForm("EeLaporanBeli", "LAPORAN PENJUALAN", 0) {
//             setSource(...);                                       // the rows for the period and the boxes
//             TxtTunaiKredit = addReportFilter("TxtTunaiKredit", {4800, 1440, 1575, 360}, {"TUNAI", "KREDIT"});
//         }
//         void IsiLV1() override { PeriodReportForm::IsiLV1(); setTitle(purchaseReportTitle(...)); }
//     };
//
// What the frame does:
//  - Loading: the columns, the theme's and then the ribbon's colour (Frame1 takes the window's), the
//    connection, the start date `daysBack` days before today and the end date today, the window's
//    lookups (loadFilters). The list is filled at every activation, the first one included.
//  - The dates as text ("dd MMMM yyyy") follow the pickers; every change of a date refills the list.
//  - A filter box refills on every change of its text; a choice from its list also moves the focus to
//    `CmdKeluar` unless the box keeps it.
//  - Resize: `LV1` H - 3100 high and W - 500 wide, `CmdKeluar` at H - 1000 and W - 1600, `CmdCetak`
//    at H - 1000 (twips).
//  - `CmdCetak` prints at once; `CmdKeluar` gives the desktop the focus and closes the window.
#include "reports/periodreport.h"
#include "ui/filteredlistform.h"
#include "ui/printnotice.h"
#include "io/spreadsheetwriter.h"

#include <QLabel>

#include <functional>

class QComboBox;

namespace tk {

class PeriodReportForm : public FilteredListForm {
    Q_OBJECT

public:
    QLabel* TxtHeader;  // the report title

protected:
    PeriodReportForm(const QString& formName, const QString& title, int daysBack);

    enum class ClickFocus { ToKeluar, Stays };
    // A filter box of the frame (see FilteredListForm::addFilterBox) whose choice from its list moves
    // the focus as `focus` says.
    QComboBox* addReportFilter(const QString& name, const Place& place, const QStringList& items,
                               ClickFocus focus = ClickFocus::ToKeluar, std::function<void()> changed = {});
    // A lookup box filled at loading: "SEMUA", then every `column` of `table` in the database's order
    // ("MASTERUSER" and "Nama" for the operator box), "SEMUA" in it; a failed read is shown.
    void fillLookupBox(QComboBox* box, const QString& table, const QString& column);
    // The title's text, the label sized to it.
    void setTitle(const QString& text);
    // What a printout takes from the window besides its rows: the shop's header lines (read now), the
    // title, the two dates as text and the logged-in operator. False (the failure shown) when the header
    // lines cannot be read.
    bool stamp(reports::PeriodStamp& stamp);

    void layoutForm(int widthTwips, int heightTwips) override;
};

// Writes the sheet that `sheetOf` reads into a new file of the documents folder named after `stem`,
// tells the operator `told` and the file's path, and opens it with the desktop's program. A read or
// write that fails is shown and makes no file; so is a refused right of `parent`'s window (windowRight).
void exportSheet(QWidget* parent, const QString& stem, const std::function<Sheet(Db&)>& sheetOf,
                 const QString& told = QStringLiteral("Data telah diekspor ke "));

}  // namespace tk
