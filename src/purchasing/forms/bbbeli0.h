/*
 * Declares the purchase hub, whose menu buttons are shown by rights and refreshed at each
 * activation.
 */
#pragma once
// The purchase hub `BbBeli0`.
#include "ui/childform.h"
#include "ui/menulink.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tk {

class BbBeli0 : public ChildForm {
    Q_OBJECT

public:
    BbBeli0();

    QLabel* Label7;
    QGroupBox* jcFrames1;
    QPushButton* CmdTransaksi;
    QPushButton* CmdTabel;
    QGroupBox* jcFrames2;
    QPushButton* CmdRetur;
    QPushButton* CmdReturTabel;
    QPushButton* CmdKeluar;

    void AturKetersediaanTombol();

protected:
    void onLoad() override;
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Written at each menu button click and read in `onActivate`.
    MenuPlace pressed_;
};

}  // namespace tk
