#pragma once
// The tariff class list and its input dialog.
#include "ui/listform.h"
#include "ui/recorddialog.h"

class QFrame;
class QLineEdit;

namespace tk {

// "Input Data Golongan Tarif": one tariff class in add or edit mode.
class AaGolonganInput : public RecordDialog {
    Q_OBJECT

public:
    explicit AaGolonganInput(QWidget* owner = nullptr);

    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QFrame* jcFrames1;
    QFrame* jcFrames2;
    QFrame* jcFrames3;
    QLineEdit* TxtMeter1;
    QLineEdit* TxtHarga1;
    QLineEdit* TxtMeter2;
    QLineEdit* TxtHarga2;
    QLineEdit* TxtMeter3;  // read-only, always the figure of TxtMeter2
    QLineEdit* TxtHarga3;
    QLineEdit* TxtBeban;
    QLineEdit* TxtSumbangan;

    // Fills the boxes from a stored class (edit mode).
    void fillFrom(const Row& row);

protected:
    void simpanBaru() override { save(); }
    void simpanEdit() override { save(); }

private:
    void save();
};

// "GOLONGAN TARIF": the tariff classes, with search, add, edit and delete.
class AaGolongan : public ListForm {
    Q_OBJECT

public:
    AaGolongan();

protected:
    QList<ListColumn> columns() const override;
    Rows fetchAll(Db& db) override;
    Rows fetchSearch(Db& db, const QString& keyword) override;
    QStringList cells(const Row& row) const override;
    void tambah() override;
    void rubah(const QString& key) override;
    int hapusData(Db& db, const QString& key) override;
};

void registerTariffForms();

}  // namespace tk
