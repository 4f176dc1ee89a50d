#pragma once
// The sales-per-customer report window `EeLaporanJualPerPelanggan`: the sales of a period for every
// customer or one customer code, cash, credit or both, the chosen customer's details, seven totals,
// and seven printouts of what it shows.
#include "reports/salespercustomer.h"
#include "reports/forms/reportwindow.h"

#include <QLabel>

#include <optional>

class QComboBox;
class QFrame;
class QPushButton;

namespace tk {

class EeLaporanJualPerPelanggan : public ReportWindow {
    Q_OBJECT

public:
    EeLaporanJualPerPelanggan();

    QComboBox* TxtTunaiKredit;
    QComboBox* TxtPelangganKode;
    QLabel* TxtPelangganKode2;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QLabel* TxtTotalHPP;
    QLabel* TxtTotalPPN;
    QLabel* TxtTotalLaba;
    QLabel* TxtTotalDiskonITEM;
    QLabel* TxtTotalDiskonFAKTUR;
    QLabel* TxtTotalBiayaRESEP;
    QLabel* TxtTotalGrandTotal;
    QFrame* FrameCetak;
    QPushButton* CmdCetakzzz;
    QPushButton* CmdCetakHPP;
    QPushButton* CmdCetakPPN;
    QPushButton* CmdCetakLaba;
    QPushButton* CmdCetakDiskonItem;
    QPushButton* CandyButton1;
    QPushButton* CmdCetakBiayaResep;

    void IsiLV1() override;
    void TampilkanDataPelangganTerpilih();
    // The seven total labels in SalesAmount order.
    QList<QLabel*> totalLabels() const;
    // What the printouts copy: the list, the labels and the period as they stand.
    reports::SalesPerCustomerSnapshot snapshot() const;

protected:
    QList<ListColumn> columns() const override;

private:
    // Prints the full printout (no amount) or the one of `amount`.
    void cetak(std::optional<reports::SalesAmount> amount);

    reports::SalesPerCustomer report_;
};

void registerSalesPerCustomerReportForms();

}  // namespace tk
