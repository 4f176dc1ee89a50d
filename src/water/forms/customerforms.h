#pragma once
// The customer list and its input dialog, and the registration of the tariff class and customer
// windows.
#include "ui/listform.h"
#include "ui/recorddialog.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tk {

// "Input Data Pelanggan": one customer in add or edit mode.
class AaPelangganInput : public RecordDialog {
    Q_OBJECT

public:
    explicit AaPelangganInput(QWidget* owner = nullptr);

    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QPlainTextEdit* TxtAlamat;
    QLineEdit* TxtTelpon;
    QPlainTextEdit* TxtKeterangan;
    QComboBox* TxtGolongan;  // editable, the class codes in its list
    QLabel* TxtGolonganNama;
    QFrame* jcFrames1;
    QLineEdit* TxtMeter;

    // Fills the class list with every class code, keeping the typed text.
    void IsiGolongan();
    // Shows the name of the class whose code the class box holds (empty when none has it).
    void TampilkanDataGolongan();

protected:
    void simpanBaru() override { save(); }
    void simpanEdit() override { save(); }
    void onLoad() override;

private:
    void save();
};

// "PELANGGAN": the named customers, highest account number first, with search, add, edit, delete.
class AaPelanggan : public ListForm {
    Q_OBJECT

public:
    AaPelanggan();

    QPushButton* CmdRefresh;

protected:
    QList<ListColumn> columns() const override;
    Rows fetchAll(Db& db) override;
    void visitAll(Db& db, const std::function<void(const Row&)>& visit) override;
    Rows fetchSearch(Db& db, const QString& keyword) override;
    QStringList cells(const Row& row) const override;
    void tambah() override;
    void rubah(const QString& key) override;
    int hapusData(Db& db, const QString& key) override;
};

void registerCustomerForms();

// Registers the tariff class and customer windows (AaGolongan, AaGolonganInput, AaPelanggan,
// AaPelangganInput) and puts the operator's rights behind the list forms' buttons. Once.
void registerTariffCustomerForms();

}  // namespace tk
