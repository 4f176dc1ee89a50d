#pragma once
// The record dialog of a supplier, sales person, doctor or dosage label, driven by the design of its
// kind.
#include "masters/forms/partyparts.h"
#include "masters/parties.h"
#include "ui/recorddialog.h"

class QLineEdit;
class QPlainTextEdit;

namespace tk {

class PartyDialog : public RecordDialog {
    Q_OBJECT

public:
    explicit PartyDialog(PartyKind kind, QWidget* owner = nullptr);

    QLineEdit* TxtKode;
    // A label's text is a multi-line box; every other kind's name a one-line box.
    QLineEdit* TxtNama = nullptr;
    QPlainTextEdit* TxtEtiket = nullptr;
    QPlainTextEdit* TxtAlamat = nullptr;
    QLineEdit* TxtTelpon = nullptr;
    QLineEdit* TxtEmail = nullptr;
    QLineEdit* TxtKontak = nullptr;
    QLineEdit* TxtRekening = nullptr;
    QLineEdit* TxtSaldoHutang = nullptr;  // hidden: carries the balance through a doctor's edit
    QPlainTextEdit* TxtKeterangan = nullptr;

protected:
    void simpanBaru() override { save(); }
    void simpanEdit() override { save(); }

private:
    void save();
    const PartyDesign& design_;
};
}  // namespace tk
