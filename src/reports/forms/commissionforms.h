#pragma once
// The commission report `EeLaporanKomisi` ("LAPORAN KOMISI-KOMISI"): the invoices of a period to
// general customers, then to hospital staff, each kind numbered on its own, with each kind's profit
// and the commission shares split from it. "Cetak" prints the commission split; the summary
// printout `CetakLAPORAN` is there too, and no button runs it.
#include "reports/commissionreport.h"
#include "ui/filteredlistform.h"

#include <QLabel>

class QFrame;

namespace tk {

class EeLaporanKomisi : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanKomisi();

    QLabel* TxtHeader;
    QFrame* FrameUmum;
    QFrame* jcFrames1;
    QLabel* TxtTotalLabaUMUM;
    QLabel* TxtKomisiDokter;
    QLabel* TxtKomisiRS;
    QLabel* TxtKomisiRuangan;
    QLabel* TxtKomisiKaryawanNonMedis;
    QLabel* TxtKomisiKaryawanInstalasiFarmasi;
    QLabel* TxtKomisiDirekturRS;
    QLabel* TxtTotalLabaRS;
    QLabel* TxtKomisiRS2;
    QLabel* TxtKomisiKaryawanInstalasiFarmasi2;
    QLabel* TxtTotalHPP;     // hidden, never filled
    QLabel* TxtTotalKomisi;  // hidden, never filled

    // The list and the ten amounts for the period.
    void IsiLV1() override;
    // The commission split, which "Cetak" prints.
    void CetakLaporanDetail();
    // The summary printout.
    void CetakLAPORAN() override;
    // The ten amount labels in reports::commissionAmounts() order.
    const QList<QLabel*>& amountLabels() const { return amounts_; }

protected:
    QList<ListColumn> columns() const override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    // What the window shows, with the header lines; false when they could not be read.
    bool snapshot(reports::CommissionSnapshot& s);
    QList<QLabel*> amounts_;
};

void registerCommissionReportForms();

}  // namespace tk
