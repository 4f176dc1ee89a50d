#pragma once
// The lists and record dialogs of the suppliers, sales persons, doctors and dosage labels: one list
// form and one dialog, each driven by the design of its kind.
#include "masters/parties.h"
#include "ui/listform.h"
#include "ui/recorddialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tk {

// What the lists and dialogs of one kind differ in.
struct PartyDesign {
    PartyKind kind;
    const char* list;          // "AaSuplier"
    const char* title;         // "SUPLIER"
    const char* rights[3];     // add, edit, delete: "SuplierA", "SuplierB", "SuplierC"
    const char* dialog;        // "AaSuplierInput"
    const char* deleteDialog;  // "AaSuplierHapus"
    const char* deletedText;   // after the delete dialog's delete: "Suplier berhasil dihapus "
    int kodeWidth;             // of the list's Kode column, in twips
    const char* caption;       // of the dialog: "Input Data Suplier"
    const char* nameLabel;     // "Nama suplier *"
    const char* noun;          // in the dialog's messages: "Suplier"
};

const PartyDesign& partyDesign(PartyKind kind);

class PartyList : public ListForm {
    Q_OBJECT

public:
    explicit PartyList(PartyKind kind);
    PartyKind kind() const { return design_.kind; }

protected:
    QList<ListColumn> columns() const override;
    Rows fetchAll(Db& db) override;
    Rows fetchSearch(Db& db, const QString& keyword) override;
    QStringList cells(const Row& row) const override;
    void tambah() override;
    void rubah(const QString& key) override;
    int hapusData(Db& db, const QString& key) override;
    void onLoad() override;

private:
    const PartyDesign& design_;
};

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

// The windows by the names the shop knows them.
class AaSuplier : public PartyList {
    Q_OBJECT
public:
    AaSuplier() : PartyList(PartyKind::Suplier) {}
};
class AaSales : public PartyList {
    Q_OBJECT
public:
    AaSales() : PartyList(PartyKind::Sales) {}
};
class AaDokter : public PartyList {
    Q_OBJECT
public:
    AaDokter() : PartyList(PartyKind::Dokter) {}
};
class AaEtiket : public PartyList {
    Q_OBJECT
public:
    AaEtiket() : PartyList(PartyKind::Etiket) {}
};

void registerPartyForms();

}  // namespace tk
