#pragma once
// The customer dialogs of the cashier screens: the customer lookup and the quick customer entry.
//
// A screen (anything that implements CashierScreen) opens either dialog afresh for itself:
//
//     CcJualPelanggan::open(this);              // F3, "..", Enter or a double click in the code box
//     CcJualPelangganUmumInput::open(this);     // F4, "+"
//
// open() loads the screen's own dialog (CashierScreen::customerLookupForm / customerEntryForm) anew (empty boxes, full list), hands it the screen (setScreen) and shows it
// owned by the screen's window and modal to it: the screen takes no input while the dialog is open and
// takes it again however the dialog closes (a pick, its buttons, Esc, Ctrl/Alt+K, the title bar). A
// dialog opened otherwise (FormRegistry::focus) works with its owner when that is a CashierScreen.
#include "sales/forms/cashierscreen.h"
#include "ui/childform.h"
#include "ui/recorddialog.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tk {

class KeyPreview;
class ListView;

// What a dialog of the cashier screens knows of its screen.
class CashierScreenLink {
public:
    explicit CashierScreenLink(QWidget* dialog) : dialog_(dialog) {}
    virtual ~CashierScreenLink() = default;

    void setScreen(CashierScreen* screen);
    // The screen given to setScreen() while its window lives; else the dialog's owner when it is a
    // CashierScreen; else nullptr (the dialog then writes nowhere).
    CashierScreen* cashierScreen() const;

protected:
    // Loads the registered dialog afresh, gives it the screen and shows it owned by the screen's window.
    static QWidget* openFor(const QString& name, CashierScreen* screen);

private:
    QWidget* dialog_;
    CashierScreen* screen_ = nullptr;
    QPointer<QWidget> screenWindow_;
};

// The customer lookup: every customer with the two discounts, narrowed by a keyword over the code and
// the name; the pick writes the customer's code into the screen's customer code box.
class CcJualPelanggan : public OwnedDialog, public CashierScreenLink {
    Q_OBJECT

public:
    // `name`: the dialog's form name, "CcJualPelanggan" (screen A) or "CbJualPelanggan" (screen B).
    explicit CcJualPelanggan(QWidget* owner = nullptr, const QString& name = QStringLiteral("CcJualPelanggan"));
    static CcJualPelanggan* open(CashierScreen* screen);

    ListView* LV1;
    QLabel* Label1;
    QLineEdit* TxtCari;
    QPushButton* CmdPilih;
    QPushButton* CmdKeluar;

    void Header();
    void IsiLV1();
    void LakukanPencarian();
    // The code of the selected row (the first row when none is picked) into the screen's customer code
    // box; then the dialog closes, also when the list is empty.
    void Pilih();

protected:
    void onLoad() override;
    void onActivate() override;

private:
    KeyPreview* keys_;
};

// "Input Data Pelanggan": a new customer entered at the till, with the automatic code "Auto"; its code
// follows into the screen's customer code box as it is typed. After the save the boxes lock and
// "Cetak" prints the registration note.
class CcJualPelangganUmumInput : public RecordDialog, public CashierScreenLink {
    Q_OBJECT

public:
    // `name`: "CcJualPelangganUmumInput" (screen A) or "CbJualPelangganUmumInput" (screen B).
    explicit CcJualPelangganUmumInput(QWidget* owner = nullptr,
                                      const QString& name = QStringLiteral("CcJualPelangganUmumInput"));
    static CcJualPelangganUmumInput* open(CashierScreen* screen);

    QLineEdit* TxtKode;
    QPushButton* CmdKodeAuto;
    QLineEdit* TxtNama;
    QPlainTextEdit* TxtAlamat;
    QLineEdit* TxtTelpon;
    QPlainTextEdit* TxtKeterangan;
    QPushButton* CmdCetak;

    void CmdKodeAuto_Click();
    // Prints the registration note of the customer in the boxes on the system printer.
    void CetakNota();

protected:
    void simpanBaru() override;
    void simpanEdit() override { simpanBaru(); }
    void onLoad() override;
};

// Registers "CcJualPelanggan" and "CcJualPelangganUmumInput", owned by cashier screen A "CcJual".
void registerCustomerDialogs();
// Registers a screen's customer lookup and quick entry under their form names, owned by the screen.
void registerCustomerDialogs(const QString& lookup, const QString& entry, const QString& screen);

}  // namespace tk
