/*
 * Declares a list form that supplies the columns, reads and actions for its base class, and a
 * record dialog whose boxes hold one gift while it is added or edited.
 */
#pragma once
// The gift list of the reward points (`AaPoinHadiah`) with its record dialog (`AaPoinHadiahInput`).
#include "ui/listform.h"
#include "ui/recorddialog.h"

class QLineEdit;

namespace tk {

class AaPoinHadiah : public ListForm {
    Q_OBJECT

public:
    AaPoinHadiah();

protected:
    QList<ListColumn> columns() const override;
    Rows fetchAll(Db& db) override;
    Rows fetchSearch(Db& db, const QString& keyword) override;
    QStringList cells(const Row& row) const override;
    void tambah() override;
    void rubah(const QString& key) override;
    int hapusData(Db& db, const QString& key) override;
    QStringList deletedMessages(int row) const override;
};

class AaPoinHadiahInput : public RecordDialog {
    Q_OBJECT

public:
    AaPoinHadiahInput();

    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QLineEdit* TxtPoinKonversi;

protected:
    // Both buttons lead to the same save(), which tells adding from editing by the dialog's mode,
    // so the two paths cannot drift apart.
    void simpanBaru() override { save(); }
    void simpanEdit() override { save(); }

private:
    void save();
};

}  // namespace tk
