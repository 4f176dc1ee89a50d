#pragma once
// The two bill lists: "TAGIHAN" (`CcTagihan`), the bills of a range of billing dates with their status,
// unpaid ones in red, where a bill is deleted; and "DAFTAR PEMBAYARAN" (`CcPembayaran`), the bills paid
// within a range of payment dates with the sum of their amounts. Both filter by customer and search
// the bills by keyword, and print what they show.
#include "ui/listform.h"
#include "water/billing/billlists.h"
#include "water/printouts/billlistprintout.h"

#include <QVector>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;

namespace tk {

// What the two lists share: the date range, the customer box with its three labels, Refresh and Cetak.
class BillListForm : public ListForm {
    Q_OBJECT

public:
    QFrame* Frame1;
    QLabel* Label1;
    QDateEdit* TxtTanggal1;
    QLabel* Label2;
    QDateEdit* TxtTanggal2;
    QLineEdit* TxtTgl1;  // the two dates as text, for the printout
    QLineEdit* TxtTgl2;
    QLabel* Label6;
    QComboBox* TxtPelangganKode;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QPushButton* CmdRefresh;
    QPushButton* CmdCetak;

    void TampilkanPelanggan();      // the customer box's list: "SEMUA" and every account number
    void TampilkanPelangganName();  // name, address and telephone of the customer in the box
    void ukuranDanTataLetak();      // places the controls that move with the window
    void IsiLV1() override;         // the list for the dates and filters
    void LakukanPencarian() override;  // the same, of the bills that contain TxtCari's keyword
    void CetakLAPORAN();            // prints what the list shows

protected:
    // `daysBack`: the start date at loading, that many days before today. `customerLeft`/`customerTop`
    // place the customer box's prompt; the three labels stand at `labelsLeft` from `labelsTop`.
    BillListForm(const QString& title, int daysBack, double customerLeft, double customerTop, double labelsLeft,
                 double labelsTop);

    void onLoad() override;
    void layoutForm(int widthTwips, int heightTwips) override;
    // The list is filled by IsiLV1() itself, not from rows of the base.
    QList<ListColumn> columns() const override = 0;
    Rows fetchAll(Db&) override { return {}; }
    QStringList cells(const Row&) const override { return {}; }

    // Shows a read's failure and leaves the list empty.
    bool read(const std::function<void(Db&)>& fill);
    // Fills the list, of the bills that contain the keyword (all when it is empty).
    virtual void fill(const QString& keyword) = 0;
    // The printout of this list: its title, what it adds to the snapshot, its layout.
    virtual QString printTitle() const = 0;
    virtual void addToSnapshot(printouts::BillListSnapshot& snapshot) const = 0;
    virtual bool printList(ColumnPrinter& printer, const printouts::BillListSnapshot& snapshot) const = 0;
    // The rows and filter texts for the printout; false when the list is empty or the header unreadable.
    bool snapshotOf(printouts::BillListSnapshot& snapshot);
    void datesChanged();
    void showDates();  // TxtTgl1 and TxtTgl2 from the pickers

private:
    int daysBack_;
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

    void Hapus();  // the deletion of the selected bill

    // The bills as listed, in the list's order (rows leave it with their list row).
    const QVector<billing::BillListRow>& rows() const { return rows_; }
    // The colour of a list row's text: red for an unpaid bill, black otherwise.
    QColor rowColour(int row) const;

protected:
    QList<ListColumn> columns() const override;
    void fill(const QString& keyword) override;
    QString printTitle() const override;
    void addToSnapshot(printouts::BillListSnapshot& snapshot) const override;
    bool printList(ColumnPrinter& printer, const printouts::BillListSnapshot& snapshot) const override;

private:
    billing::BillListFilter filter(const QString& keyword) const;
    QVector<billing::BillListRow> rows_;
};

class CcPembayaran : public BillListForm {
    Q_OBJECT

public:
    CcPembayaran();

    QLabel* TxtTotal;

    const billing::PaidBillList& list() const { return list_; }

protected:
    QList<ListColumn> columns() const override;
    void fill(const QString& keyword) override;
    QString printTitle() const override;
    void addToSnapshot(printouts::BillListSnapshot& snapshot) const override;
    bool printList(ColumnPrinter& printer, const printouts::BillListSnapshot& snapshot) const override;

private:
    billing::PaidBillList list_;
};

}  // namespace tk
