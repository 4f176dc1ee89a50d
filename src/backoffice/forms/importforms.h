#pragma once
// The spreadsheet import wizard, one window per member (goods, suppliers, customers, doctors,
// dosage labels, sales people): make a template, choose a file and one of its sheets, check the
// rows in the list, and import them.
#include "backoffice/import.h"
#include "ui/childform.h"

#include <QVector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tk {

class ListView;

class FfImport : public ChildForm {
    Q_OBJECT

public:
    explicit FfImport(ImportKind kind);

    ImportKind kind() const { return kind_; }

    QLabel* TxtJudul;
    QLabel* Label4;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label5;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Txt4;
    QPushButton* CmdTemplate;
    QFrame* Frame1;
    QPushButton* CmdCari;
    QLineEdit* txtExcelFile;
    QPushButton* cmdNext;
    QComboBox* cmbSheets;  // the open file's own sheets
    ListView* LV1;
    QPushButton* CmdProses;
    QPushButton* CmdKeluar;
    // How far a running import has come: the rows done of the list's rows; hidden otherwise.
    QProgressBar* PrgImport;

    void Header();
    void TEMPLATE();
    // Step 2: the file chosen in the dialog is opened and lists its own sheets, the list emptied.
    void CmdCari_Click();
    // "Next >": opens the file named in the box; the sheets listed, the chosen sheet and the rows
    // read stay as they are. False when no file was opened.
    bool cmdNext_Click();
    void TampilkanDaftarSheet();
    void ShowExcelFields();
    // Step 5. While the rows are stored the window shows how far it has come and is painted, and no
    // click or key of the program's windows is taken (none can start a second import or close the
    // wizard); the pointer is the member's.
    void IMPORT();
    bool importing() const { return importing_; }

    // The file the wizard reads, once it was opened; empty before.
    QString openFile() const { return openFile_; }
    // The rows the list shows, as the import stores them.
    const ImportRows& listRows() const { return list_.rows; }

protected:
    void onLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Opens the file: its sheet names are read, and it becomes the file the sheets come from.
    bool BukaKoneksiExcel(const QString& path);
    bool mayImport();

    ImportKind kind_;
    QString openFile_;
    QStringList sheets_;
    ImportList list_;
    QLabel* background_ = nullptr;
    bool importing_ = false;
};

// Registers the six wizards under their form names (FfImport1, FfImportSuplier, FfImportPelanggan,
// FfImportDokter, FfImportEtiket, FfImportSales).
void registerImportForms();

}  // namespace tk
