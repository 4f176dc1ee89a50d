/*
 * Declares the exit question, a dialog that overrides done to act whenever it closes.
 */
#pragma once
// The exit confirmation.
#include "ui/childform.h"

class QPushButton;

namespace tk {

class FrmUKeluar : public OwnedDialog {
    Q_OBJECT
public:
    explicit FrmUKeluar(QWidget* owner);
    QPushButton* CmdYa;
    QPushButton* CmDTidak;
    void CmdYa_Click();

protected:
    void done(int r) override;
};

}  // namespace tk
