/*
 * Supplies what the period reports have in common on top of the filtered list form. A report's
 * constructor adds its boxes with addReportFilter, loading fills the lookups through
 * fillLookupBox, and printing starts with stamp, whose result decides whether the report goes on.
 * exportSheet is a free function that needs just a parent window and a way to read the sheet.
 */
#include "reports/forms/periodreportform.h"

#include "io/userfiles.h"
#include "reports/forms/reportparts.h"
#include "db/listquery.h"
#include "ui/messages.h"
#include "ui/listform.h"
#include "ui/twips.h"
#include "users/rights.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

PeriodReportForm::PeriodReportForm(const QString& formName, const QString& title, int daysBack)
    : FilteredListForm(title, daysBack) {
    setObjectName(formName);
    TxtHeader = placeTitleAndPeriod(this);
    CmdCetak->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    // Activation does the first fill, so a fill at load would run the same query twice.
    setFillAtLoad(false);
    setRefillOnActivate(true);
    setOpenMaximized(true);
}

QComboBox* PeriodReportForm::addReportFilter(const QString& name, const Place& place, const QStringList& items,
                                             ClickFocus focus, std::function<void()> changed) {
    QComboBox* box = addFilterBox(name, place, items, std::move(changed));
    // The signal activated comes from the user's own choice, so a text set by code leaves the
    // focus alone.
    if (focus == ClickFocus::ToKeluar)
        connect(box, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    return box;
}

void PeriodReportForm::fillLookupBox(QComboBox* box, const QString& table, const QString& column) {
    QStringList values;
    read([&](Db& db) { values = columnValues(db, table, column); });
    setFilterItems(box, values);
}

void PeriodReportForm::setTitle(const QString& text) {
    TxtHeader->setText(text);
    TxtHeader->adjustSize();
}

bool PeriodReportForm::stamp(reports::PeriodStamp& s) {
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return false;
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.operatorName = OperatorAktif;
    return true;
}

void PeriodReportForm::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    placeReportButtons(this, W, H);
}

void exportSheet(QWidget* parent, const QString& stem, const std::function<Sheet(Db&)>& sheetOf, const QString& told) {
    if (!windowRightHeld(parent))
        return;
    QString path;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The sheet is read in full before saveSpreadsheet starts, so a failing read leaves no
    // half-written file. The path is used below only when withDb reports success.
    const bool written = withDb(parent, [&](Db& db) { path = saveSpreadsheet(stem, sheetOf(db)); });
    QApplication::restoreOverrideCursor();
    if (!written)
        return;
    Msg::info(parent, told + path, QString(), Msg::Icon::Information);
    if (!openWithDefaultProgram(path))
        Msg::warning(parent, cannotOpenMessage(path));
}

}  // namespace tk
