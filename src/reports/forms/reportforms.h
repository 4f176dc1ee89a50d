#pragma once
// The report menu `EeLaporan`, the door to every report window, and the registration of its first two
// windows: the sales report `EeLaporanJual` and the customer sales report `EeLaporanJualPelanggan`
// (each in its own file).
//
// The menu opens the windows through a registry of report windows: a window registered as a form
// opens from its entries; one that is not registered (not built) leaves its entries disabled. A
// window whose refill is not its list's `IsiLV1` (the chart's `GambarGrafik`) registers it:
//
//     setReportRefill("EeLaporanGrafik", [](QWidget* w) { static_cast<EeLaporanGrafik*>(w)->GambarGrafik(); });
#include "reports/reportmenu.h"
#include "ui/childform.h"
#include "ui/menulink.h"

#include <QHash>
#include <QLabel>
#include <QPointer>

#include <functional>

class QPushButton;

namespace tk {

// The refill a report window runs after the menu preset its filter; by default its list's IsiLV1.
void setReportRefill(const QString& form, std::function<void(QWidget*)> refill);
// Opens the entry's window as the entry says (fresh with its preset, fresh, or brought forward), with
// the entry's right as the window's right (setWindowRight). Gives the window, or nullptr when it is not
// registered or the entry opens nothing.
QWidget* openReport(const reports::ReportEntry& entry);

// One entry of the menu: a menu entry that opens its report.
class ReportLink : public MenuLink {
    Q_OBJECT

public:
    ReportLink(const reports::ReportEntry& entry, QWidget* parent);
    const reports::ReportEntry& entry() const { return entry_; }

private:
    reports::ReportEntry entry_;
};

class EeLaporan : public ChildForm {
    Q_OBJECT

public:
    EeLaporan();

    QLabel* Label7;
    QPushButton* CmdKeluar;

    // The entry of the number (A1 … A48), or nullptr.
    ReportLink* entry(int number) const { return entries_.value(number); }
    QList<ReportLink*> entries() const { return entries_.values(); }

    void BiruSemuaTombol();
    void AturKetersediaanTombol();
    void CmdKeluar_Click();

protected:
    void onLoad() override;
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QHash<int, ReportLink*> entries_;
    QList<ReportLink*> tabOrder_;  // panel by panel, row by row, down each panel
    // The entry last opened: the keyboard is back on it when the menu comes to the front again.
    MenuPlace opened_;
};

void registerReportForms();

}  // namespace tk

