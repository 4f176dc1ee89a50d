#pragma once
// The two bill lists: "TAGIHAN" (`CcTagihan`), the bills of a range of billing dates with their status,
// unpaid ones in red, where a bill is deleted; and "DAFTAR PEMBAYARAN" (`CcPembayaran`), the bills paid
// within a range of payment dates with the sum of their amounts. Both filter by customer and search
// the bills by keyword, and print what they show.
#include "ui/filteredlistform.h"
#include "water/billing/billlists.h"
#include "water/printouts/billlistprintout.h"

#include <QVector>

class QComboBox;
class QLabel;

namespace tk {

// What the two lists share beyond the filtered list: the customer box with its three labels, and
// the printout of what the list shows.
class BillListForm : public FilteredListForm {
    Q_OBJECT

public:
    QLabel* Label6;
    QComboBox* TxtPelangganKode;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;

    void TampilkanPelanggan();      // the customer box's list: "SEMUA" and every account number
    void TampilkanPelangganName();  // name, address and telephone of the customer in the box
    void CetakLAPORAN() override;   // prints what the list shows

protected:
    // `customerLeft`/`customerTop` place the customer box's prompt; the three labels stand at
    // `labelsLeft` from `labelsTop`.
    BillListForm(const QString& title, int daysBack, double customerLeft, double customerTop, double labelsLeft,
                 double labelsTop);

    void loadFilters() override { TampilkanPelanggan(); }
    // The printout of this list: its title, what it adds to the snapshot, its layout.
    virtual QString printTitle() const = 0;
    virtual void addToSnapshot(printouts::BillListSnapshot& snapshot) const = 0;
    virtual bool printList(ColumnPrinter& printer, const printouts::BillListSnapshot& snapshot) const = 0;
    // The rows and filter texts for the printout; false when the list is empty or the header unreadable.
    bool snapshotOf(printouts::BillListSnapshot& snapshot);
};

class CcTagihan : public BillListForm {
    Q_OBJECT

public:
    CcTagihan();

    QLabel* Label13;
    QComboBox* TxtStatus;
    QLabel* Shape1;  // red: unpaid
    QLabel* Shape2;  // black: paid
    QLabel* Label3;
    QLabel* Label4;

    void Hapus() { CmdHapus_Click(); }  // the deletion of the selected bill

    // The bills as listed, in the list's order (rows leave it with their list row).
    const QVector<billing::BillListRow>& rows() const { return bills_->rows(); }
    // The colour of a list row's text: red for an unpaid bill, black otherwise.
    QColor rowColour(int row) const;

protected:
    QList<ListColumn> columns() const override;
    QString printTitle() const override;
    void addToSnapshot(printouts::BillListSnapshot& snapshot) const override;
    bool printList(ColumnPrinter& printer, const printouts::BillListSnapshot& snapshot) const override;
    // The deletion also tells what became of the customer's meter.
    int hapusData(Db& db, const QString& key) override;
    QString deleteQuestion(int row) const override;
    QString deleteConfirmation(int row) const override;
    QString deleteNothingText() const override;
    QStringList deletedMessages(int row) const override;

private:
    TypedListSource<billing::BillListRow>* bills_;
    billing::BillDeletion deletion_;
};

class CcPembayaran : public BillListForm {
    Q_OBJECT

public:
    CcPembayaran();

    const QVector<billing::PaidBillRow>& rows() const { return paid_->rows(); }

protected:
    QList<ListColumn> columns() const override;
    QString printTitle() const override;
    void addToSnapshot(printouts::BillListSnapshot& snapshot) const override;
    bool printList(ColumnPrinter& printer, const printouts::BillListSnapshot& snapshot) const override;

private:
    TypedListSource<billing::PaidBillRow>* paid_;
};

}  // namespace tk
