#pragma once
// The operator dialog and the password window.
#include "ui/childform.h"
#include "users/login.h"

#include <QHash>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tk {

class Row;
class Rights;

// Every action that changes data checks the logged-in operator's right again when it runs; when the
// right is not held it shows why and returns false (a database failure shows its error). A save that
// checks it gives its posting's failure title: the server that cannot be reached is told under it.
bool rightHeld(QWidget* parent, const QString& column, const QString& saveTitle = QString());

// Sets the buttons of `window` by the logged-in operator's rights: `apply` gets the rights read now.
// When they cannot be read (the server is down), `apply` is not called and the buttons stay as they
// stood; the window says so in a notice, and reads them again at its next click or key, until a read
// succeeds (then the notice goes). Each action still checks its right when it runs (rightHeld).
void showByRights(QWidget* window, const std::function<void(const Rights&)>& apply);

// Installs the logged-in operator's rights as the checks the list forms, dialogs and their actions ask:
// a right read afresh, an action's check that says why (rightHeld), and buttons set through
// showByRights.
void installRightChecks();

// Places a window's "Keluar" button as every child window of the main window does: its top at the
// window's height less 1000 twips, its left edge at the window's width less 1600 twips.
void placeKeluar(QWidget* window, QWidget* button);

// Adds or edits one operator: name, password and every right that has a check box. Fifteen rights stand
// below the data frame; all others stand in the frame "Wewenang" to the right, in groups and columns
// that scroll up and down. The opener shows one of the two save buttons: CmdSimpan adds, CmdSimpanEdit
// rewrites the operator being edited.
class FrmOperator : public OwnedDialog {
    Q_OBJECT
public:
    explicit FrmOperator(QWidget* owner = nullptr);

    QGroupBox* Frame2;  // "Data Operator"
    QGroupBox* Frame1;  // "Wewenang", right of the data part
    QScrollArea* rightsArea;  // inside Frame1: the other rights, scrolling vertically
    QLineEdit* TxtNama;
    QLineEdit* TxtPassword1;
    QLineEdit* TxtPassword2;
    QPushButton* CmdSimpan;
    QPushButton* CmdSimpanEdit;
    QPushButton* CmdKeluar;
    // The rights below the data frame.
    QCheckBox* Golongan;
    QCheckBox* GolonganA;
    QCheckBox* GolonganB;
    QCheckBox* GolonganC;
    QCheckBox* Pelanggan;
    QCheckBox* PelangganA;
    QCheckBox* PelangganB;
    QCheckBox* PelangganC;
    QCheckBox* inputmeter;
    QCheckBox* Tagihan;
    QCheckBox* Pembayaran;
    QCheckBox* DaftarPembayaran;
    QCheckBox* Password;  // the flag `psw`
    QCheckBox* Kalkulator;
    QCheckBox* Pengaturan;

    // Any check box by its name ("Laporan12", "PoinHadiah"), nullptr when there is none.
    QCheckBox* box(const QString& name) const { return boxes_.value(name.toLower()); }

    // Add mode, or edit mode for the operator listed under `name`, whose row fills the dialog: the
    // name, every granted right; the password boxes stay empty (empty keeps the stored password).
    void setAddMode();
    void setEditMode(const QString& listedName, const std::optional<Row>& row);

    void CmdSimpan_Click();
    void TambahUserBaruFresh();
    void SimpanUserEdit();

    // Keeps the dialog, with its window frame, inside a screen `screenWidth` pixels wide: on a narrow
    // screen the frame "Wewenang" narrows and its columns scroll sideways. Showing the dialog calls it
    // with the width of the screen it opens on.
    void fitScreen(int screenWidth);
    void setVisible(bool visible) override;

signals:
    // After a successful save, before the dialog closes.
    void saved();

private:
    void placeOtherRights();
    // The frame "Wewenang" around the rights area as it stands, and the dialog's size with it.
    void placeRightsFrame();
    QCheckBox* addBox(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                      double width = 2400);
    bool checkInput(const QString& nameMessage, const QString& passwordMessage);
    void save(const std::optional<QString>& originalName, bool keepPasswordWhenEmpty);

    QHash<QString, QCheckBox*> boxes_;
    std::optional<QString> editing_;
    int rightsWidth_ = 0;  // the rights area's width with every column in sight
};

// Changes the password of the operator named in TxtNama once the old password is right.
class FrmPassword : public ChildForm {
    Q_OBJECT
public:
    FrmPassword();

    QLabel* Label7;
    QGroupBox* jcFrames1;
    QComboBox* TxtNama;
    QLineEdit* TxtPasswordLama;
    QLineEdit* TxtPasswordBaru1;
    QLineEdit* TxtPasswordBaru2;
    QPushButton* CmdRubah;
    QPushButton* CmdBatal;
    QPushButton* CmdKeluar;

    void Form_Activate();
    void TampilkanUserName();
    void CekPasswordLamaApakahBenar();

protected:
    void onLoad() override;
    void onActivate() override { Form_Activate(); }
    void resizeEvent(QResizeEvent* e) override;
};

}  // namespace tk
