#pragma once
// The sales hub: the door to the two cashier screens, the sales list and the returns.
#include "ui/childform.h"
#include "ui/menulink.h"

class QLabel;
class QPushButton;

namespace tk {

// The door to the selling windows: the two cashier screens, the sales list and the returns.
class CcJual0 : public ChildForm {
    Q_OBJECT

public:
    explicit CcJual0(QWidget* parent = nullptr);

    QLabel* Label7;
    QPushButton* CmdTransaksi;
    QPushButton* CmdTransaksi2;
    QPushButton* CmdTabel;
    QPushButton* CmdRetur;
    QPushButton* CmdReturTabel;
    QPushButton* CmdKeluar;

    // Shows each button only while the operator holds its right and its window exists.
    void AturKetersediaanTombol();

    void CmdTransaksi_Click();
    void CmdTransaksi2_Click();
    void CmdTabel_Click();
    void CmdRetur_Click();
    void CmdReturTabel_Click();

protected:
    void onLoad() override;
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MenuPlace pressed_;
};

}  // namespace tk
