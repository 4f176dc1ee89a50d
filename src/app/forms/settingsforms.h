#pragma once
// The settings windows: the settings window with its pages and the point conversion window.
#include "ui/childform.h"

#include <QList>
#include <QPair>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace tk {

// Registers the settings windows with the form registry (once).
void registerSettingsForms();

// The amount typed into the point conversion box: blanks, tabs and line ends anywhere are ignored;
// "&H" and "&O" begin a hexadecimal or octal whole number; otherwise the number the text begins with
// (sign, digits, one "." as decimal point, an exponent after E or D), 0 when it begins with none.
double typedAmount(const QString& text);

class FrmPengaturan : public ChildForm {
    Q_OBJECT
public:
    FrmPengaturan();

    QLabel* Label7;
    // Operators
    QGroupBox* Frame1;
    QTreeWidget* LV1;
    QPushButton* CmdBaru;
    QPushButton* CmdEdit;
    QPushButton* CmdHapus;
    // Header and footer lines, title bar
    QGroupBox* jcFrames1;
    QGroupBox* jcFrames2;
    QLineEdit* TxtHeader[4];  // TxtHeader1 to TxtHeader4
    QLineEdit* TxtFooter[8];  // TxtFooter1 to TxtFooter8
    QPushButton* CmdHeader;
    QGroupBox* Frame10;
    QLineEdit* TxtTitleBar;
    QPushButton* CmdTitleBar;
    // Rounding unit of sales, the six change permissions, the cash drawer
    QGroupBox* FramePembulatan;
    QLineEdit* TxtPembulatanPenjualan;
    QPushButton* CmdPembulatanPenjualan;
    QGroupBox* FrameRubahTanggalHarga;
    QCheckBox* ChkRubahTanggalHarga[6];  // Nilai01 to Nilai06
    QPushButton* CmdRubahTanggalHarga;
    QGroupBox* FrameCashDrawer;
    QLineEdit* TxtPort;
    QLineEdit* TxtKodeLaci;
    QPushButton* CmdSimpanLaci;
    QPushButton* CmdTesLaci;
    // Version and database
    QGroupBox* jcFrames3;
    QLabel* TxtJudulSoftware;
    QLabel* TxtKodeSoftware;
    QLabel* TxtVersiSoftware;
    QGroupBox* Frame11;
    QPushButton* CmdLokasiDatabase;
    QPushButton* CmdDatabaseHapus;
    QLabel* Label2;
    QLabel* TxtLokasiDatabase;
    QLabel* TxtLokasiDatabase2;
    QLabel* TxtLokasiDatabase3;
    QPushButton* CmdKeluar;

    void Form_Activate();
    // Operators
    void IsiLV1();
    void TambahUserBaru();
    void EditingUserYangAda();
    void HapusItemTerpilih();
    // Settings rows
    void MenampilkanHeaderFooter();
    void MenampilkanTitleBar();
    void MenampilkanPembulatanPenjualan();
    void MenampilkanRubahTanggalHarga();
    void MenampilkanCashDrawer();
    void MenyimpanHeaderFooter();
    void MenyimpanTitleBar();
    void CmdTitleBar_Click();
    void MenyimpanPembulatanPenjualan();
    void MenyimpanRubahTanggalHarga();
    void MenyimpanCashDrawer();
    void CmdTesLaci_Click();
    void CmdLokasiDatabase_Click();
    void CmdDatabaseHapus_Click();

protected:
    void onLoad() override;
    void onActivate() override { Form_Activate(); }
    void resizeEvent(QResizeEvent* e) override;

private:
    // Saves the key's values with the key's success message; false after showing the failure.
    bool saveKey(const QString& jenis, const QList<QPair<QString, QString>>& values, const QString& message);
};

class FrmPengaturanPoin : public ChildForm {
    Q_OBJECT
public:
    FrmPengaturanPoin();

    QLabel* Label7;
    QGroupBox* jcFrames1;
    QPlainTextEdit* Text1;
    QLabel* Label1;
    QLineEdit* TxtPoinKonversi;
    QLabel* Label2;
    QLineEdit* Text3;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* CmdPoinKonversi;
    QLabel* LblPoinKonversi;
    QPushButton* CmdKeluar;

    void MenampilkanPoinKonversi();
    void MenyimpanPoinKonversi();
    void TxtPoinKonversi_Change();

protected:
    void onLoad() override;
    void resizeEvent(QResizeEvent* e) override;
};

}  // namespace tk
