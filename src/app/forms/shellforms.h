#pragma once
// The windows of the application shell: the two location forms, the login, the main window with its
// ribbon, the desktop behind the child windows, the exit confirmation and the About box.
#include <QDialog>
#include <QMainWindow>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QTimer;

namespace tk {

class Rights;

class Ribbon;

// Registers every form of the shell with the form registry (once).
void registerShellForms();
// Shows the window the start-up road leads to.
void showRoad(int road);

class FrmLokasiDatabase : public QWidget {
    Q_OBJECT
public:
    FrmLokasiDatabase();
    QLineEdit* TxtLokasi;
    QPushButton* CmdCari;
    QPushButton* CmdOk;
    QPushButton* CmdKeluar;
    void CmdCari_Click();
    void CmdOk_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
};

class FrmLokasiServer : public QWidget {
    Q_OBJECT
public:
    FrmLokasiServer();
    QLineEdit* TxtDatabaseServer;
    QLineEdit* TxtDatabasePort;
    QLineEdit* TxtDatabaseUser;
    QLineEdit* TxtDatabasePassword;
    QPushButton* CmdOk;
    QPushButton* CmdCancel;
    QPushButton* CandyButton1;
    QFrame* Frame1;    // the rounded frame around the boxes and buttons
    QWidget* Picture1; // the notes right of the frame
    QLabel* Label5;
    QLabel* Label6;
    void TampilkanServer();
    void CmdOk_Click();
    void CandyButton1_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace tk

