#pragma once
// The sales chart window `EeLaporanGrafik`: one daily figure of a month as 31 bars, chosen by the kind,
// month and year boxes; every change redraws it; the chart can be put on the clipboard as a picture.
#include "ui/childform.h"

#include <QVector>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class QChart;
class QChartView;

namespace tk {

class EeLaporanGrafik : public ChildForm {
    Q_OBJECT

public:
    EeLaporanGrafik();

    QLabel* Picture1;  // the panel under every control, in the theme's picture and colour
    QLabel* TxtHeader;
    QFrame* Line1;
    QFrame* Line2;
    QLabel* LblTunaiKredit;
    QComboBox* TxtJenis;
    QLabel* Label1;
    QComboBox* TxtBulan;
    QComboBox* TxtTahun;
    QPushButton* CmdKopi;
    QChartView* Grafik1;
    QPushButton* CmdKeluar;

    // Draws the figure of the kind box for the month and year boxes.
    void GambarGrafik();
    void CmdKopi_Click();
    void CmdKeluar_Click();

    // The 31 values of the last drawing, day 1 first.
    const QVector<double>& values() const { return values_; }
    QChart* chart() const;

protected:
    void onLoad() override;
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QVector<double> values_;
};

}  // namespace tk
