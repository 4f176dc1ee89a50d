#pragma once
// The report menu `EeLaporan`, the door to every report window, and its first two windows: the sales
// report `EeLaporanJual` and the customer sales report `EeLaporanJualPelanggan`.
//
// The menu opens the windows through a registry of report windows: a window registered as a form
// opens from its entries; one that is not registered (not built) leaves its entries disabled. A
// window whose refill is not its list's `IsiLV1` (the chart's `GambarGrafik`) registers it:
//
//     setReportRefill("EeLaporanGrafik", [](QWidget* w) { static_cast<EeLaporanGrafik*>(w)->GambarGrafik(); });
#include "reports/forms/periodreportform.h"
#include "reports/reportmenu.h"
#include "reports/salesreport.h"
#include "ui/childform.h"
#include "ui/filteredlistform.h"
#include "ui/hoverlabel.h"

#include <QHash>
#include <QLabel>

#include <functional>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace tk {

// The refill a report window runs after the menu preset its filter; by default its list's IsiLV1.
void setReportRefill(const QString& form, std::function<void(QWidget*)> refill);
// Opens the entry's window as the entry says (fresh with its preset, fresh, or brought forward).
// Gives the window, or nullptr when it is not registered or the entry opens nothing.
QWidget* openReport(const reports::ReportEntry& entry);

// One entry of the menu: a label that turns red under the pointer or with the focus and opens its
// report on a click, Enter or Space.
class ReportLink : public HoverLabel {
    Q_OBJECT

public:
    ReportLink(const reports::ReportEntry& entry, QWidget* parent);
    const reports::ReportEntry& entry() const { return entry_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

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
};

class EeLaporanJual : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanJual();

    QLabel* TxtHeader;
    QGroupBox* jcFrames1;
    QGroupBox* jcFrames2;
    QGroupBox* jcFrames3;
    QGroupBox* jcFrames4;
    QLabel* TxtTotalGrandTotal;
    QLabel* TxtTotalLaba;
    QLabel* TxtReturRp;
    QLabel* TxtReturLaba;
    QLabel* TxtGrandtotalSetelahRetur;
    QLabel* TxtLabaSetelahRetur;
    QLabel* TxtTotalPembulatan;
    QLabel* TxtTotalDiskonRp;
    QComboBox* TxtTunaiKredit;
    QComboBox* TxtOperator;
    QComboBox* TxtSalesKode;
    QComboBox* TxtPelangganKode;
    QComboBox* TxtDokterKode;  // never visible
    QLabel* TxtSalesNama;
    QLabel* TxtSalesAlamat;
    QLabel* TxtSalesTelpon;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;

    void IsiLV1() override;
    void CetakLAPORAN() override;
    void TampilkanUserName();
    void TampilkanSales();
    void TampilkanPelanggan();
    void TampilkanDokter();
    void TampilkanSalesName();
    void TampilkanPelangganName();
    // The eight total labels in the order of SalesReport::totalTexts().
    QList<QLabel*> totalLabels() const;

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void onActivate() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    reports::SalesReport report_;
};

class EeLaporanJualPelanggan : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanJualPelanggan();

    QLabel* TxtHeader;
    QComboBox* TxtTunaiKredit;
    QComboBox* TxtPelangganKode;
    QLabel* TxtTotalGrandTotal;
    QLabel* TxtTotalLaba;

    void IsiLV1() override;
    void CetakLAPORAN() override;
    void TampilkanPelanggan();

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void onActivate() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    reports::CustomerSalesReport report_;
};

void registerReportForms();

}  // namespace tk
