#include "reports/forms/periodreportform.h"

#include "io/userfiles.h"
#include "print/forms/printtarget.h"
#include "sales/salelist.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/formbuilder.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "users/rights.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

namespace {

}  // namespace

PeriodReportForm::PeriodReportForm(const QString& formName, const QString& title, int daysBack)
    : FilteredListForm(title, daysBack) {
    setObjectName(formName);
    TxtHeader = Label7;
    TxtHeader->setObjectName(QStringLiteral("TxtHeader"));
    TxtHeader->move(twips(120), 0);
    Theme::setTextColor(TxtHeader, QColor(0, 0, 0xC0));
    placeReportPeriod(this);
    CmdCetak->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    setFillAtLoad(false);
    setRefillOnActivate(true);
    setOpenMaximized(true);
}

void placeReportPeriod(FilteredListForm* f) {
    placeTwips(f->Frame1, 120, 480, 4575, 1335);
    f->Label1->setText(QStringLiteral("MULAI TANGGAL"));
    f->Label2->setText(QStringLiteral("S/D TANGGAL"));
    placeTwips(f->Label1, 120, 240, 1695, 255);
    placeTwips(f->Label2, 120, 720, 1695, 255);
    placeTwips(f->TxtTanggal1, 1920, 240, 2415, 375);
    placeTwips(f->TxtTanggal2, 1920, 720, 2415, 375);
    placeTwips(f->TxtTgl1, 1920, 240, 2055, 375);
    placeTwips(f->TxtTgl2, 1920, 720, 2055, 375);
    f->CmdRefresh->hide();
    f->TxtCari->hide();
}

void placeReportControls(FilteredListForm* f, int W, int H) {
    if (H - 3100 >= 0 && W - 500 >= 0)
        placeTwips(f->LV1, 120, 1920, W - 500, H - 3100);
    placeTwips(f->CmdKeluar, W - 1600, H - 1000, 1095, 375);
    placeTwips(f->CmdCetak, 4800, H - 1000, 1215, 375);
}

QComboBox* PeriodReportForm::addReportFilter(const QString& name, const Place& place, const QStringList& items,
                                             ClickFocus focus, std::function<void()> changed) {
    QComboBox* box = addFilterBox(name, place, items, std::move(changed));
    if (focus == ClickFocus::ToKeluar)
        connect(box, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    return box;
}

void PeriodReportForm::fillLookupBox(QComboBox* box, const QString& table, const QString& column) {
    QStringList values;
    read([&](Db& db) { values = sales::columnValues(db, table, column); });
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
    placeReportControls(this, W, H);
}

void printReport(QWidget* parent, const QString& title, const std::function<bool(ColumnPrinter&)>& print) {
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, title);
    const bool sent = print(*printer);
    tellPrintResult(parent, sent, printer->destination());
}

void exportSheet(QWidget* parent, const QString& stem, const std::function<Sheet(Db&)>& sheetOf, const QString& told) {
    QString path;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = withDb(parent, [&](Db& db) { path = saveSpreadsheet(stem, sheetOf(db)); });
    QApplication::restoreOverrideCursor();
    if (!written)
        return;
    Msg::info(parent, told + path, QString(), Msg::Icon::Information);
    if (!openWithDefaultProgram(path))
        Msg::warning(parent, cannotOpenMessage(path));
}

}  // namespace tk
