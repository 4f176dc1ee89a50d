#pragma once
// The base of the sales reports that narrow their rows as the sales list does: the period, the cash /
// credit box, the operator box, the sales-person and customer boxes with the chosen party's name,
// address and telephone above each, and a hidden doctor box with its labels. Loading fills the
// operator, sales-person and customer boxes; every activation sets the operator and party boxes back
// to "SEMUA" (their labels blank again) and fills the list; the terms box and the dates stay.
#include "reports/salesreport.h"
#include "ui/filteredlistform.h"

#include <QLabel>

class QComboBox;

namespace tk {

class SalesFilterReport : public FilteredListForm {
    Q_OBJECT

public:
    QLabel* TxtHeader;
    QComboBox* TxtTunaiKredit;
    QComboBox* TxtOperator;
    QComboBox* TxtSalesKode;
    QComboBox* TxtPelangganKode;
    QComboBox* TxtDokterKode;  // never visible, like its caption and labels
    QLabel* TxtSalesNama;
    QLabel* TxtSalesAlamat;
    QLabel* TxtSalesTelpon;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QLabel* TxtDokterNama;
    QLabel* TxtDokterAlamat;
    QLabel* TxtDokterTelpon;

    void TampilkanUserName();
    void TampilkanSales();
    void TampilkanPelanggan();
    void TampilkanDokter();
    void TampilkanSalesName();
    void TampilkanPelangganName();
    void TampilkanDokterName();

protected:
    // `partyBlank`: what the party labels hold until a party is shown; `partyLinesShown`: whether the
    // sales person's and the customer's labels are visible.
    SalesFilterReport(const QString& partyBlank, bool partyLinesShown);

    // The party lines of a printout's foot: the box's text and the party's three labels.
    reports::PartyFilterLine salesLine() const;
    reports::PartyFilterLine pelangganLine() const;
    reports::PartyFilterLine dokterLine() const;

    void loadFilters() override;
    void onActivate() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    void fillBox(QComboBox* box, const QString& table, const QString& column);
};

}  // namespace tk
