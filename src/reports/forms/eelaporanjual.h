#pragma once
// The sales report window.
#include "reports/forms/salesfilterreport.h"
#include "reports/salesreport.h"

class QGroupBox;
class QLabel;

namespace tk {

class EeLaporanJual : public SalesFilterReport {
    Q_OBJECT

public:
    EeLaporanJual();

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

    void IsiLV1() override;
    void CetakLAPORAN() override;
    // The eight total labels in the order of SalesReport::totalTexts().
    QList<QLabel*> totalLabels() const;

protected:
    QList<ListColumn> columns() const override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    // Places the four total frames in the window's width and each frame's captions and figures whole
    // inside it.
    void placeTotals();

    reports::SalesReport report_;
    QList<QLabel*> captions_;  // the two line captions of each frame, frame by frame
    QList<QLabel*> figures_;   // the two figures of each frame, frame by frame
};

}  // namespace tk
