#pragma once
// The login window.
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tk {

class frmLogin : public QWidget {
    Q_OBJECT
public:
    frmLogin();
    QComboBox* TxtNama;
    QLineEdit* TxtPassword;
    QPushButton* CmdLogin;
    QPushButton* CmdBatal;
    // Runs the load sequence; false when the login was skipped (no operator yet).
    bool load();
    void CekNamaDanPassword();

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace tk
