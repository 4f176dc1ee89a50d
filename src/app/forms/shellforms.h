#pragma once
// The windows of the application shell: the two location forms, the login, the main window with its
// ribbon, the desktop behind the child windows, the exit confirmation and the About box.
#include "ui/childform.h"
#include "users/login.h"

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

class FrmUtama : public QMainWindow {
    Q_OBJECT
public:
    FrmUtama();
    Ribbon* ACPRibbon1;
    QMdiArea* mdi;
    void MenampilkanTitleBar();
    void ACPRibbon1_ButtonClick(const QString& key);
    // Builds the ribbon afresh from the rights of the operator now logged in.
    void rebuildRibbon();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void makeRibbon();
    void placeRibbon(const Rights* rights);  // nullptr: the ribbon without buttons
    void buildRibbon(const Rights* rights);
};

class FrmMuka : public ChildForm {
    Q_OBJECT
public:
    FrmMuka();
    QLabel* LblLihatSekarang;
    QLabel* TxtJudul;
    QLabel* Image1;
    QLabel* imgKotak;
    QTimer* TimerJam;
    Q_INVOKABLE void AturBackground();
    void AturPenampilanJam();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void MenampilkanTitleBar();
    QPixmap wallpaper_;
};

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

class AaAbout : public OwnedDialog {
    Q_OBJECT
public:
    explicit AaAbout(QWidget* owner);
    QLabel* TxtJudul;
    QLabel* TxtVersi;
};

}  // namespace tk
