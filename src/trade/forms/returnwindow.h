#pragma once
// What the sales and the purchase returns share: the return window's frame (`ReturnWindow`: the
// invoice head, the totals and buttons at its foot, its keys, closing and the "Hapus" menu of the
// returned lines), the picker of the invoices a return may take back (`ReturnInvoicePicker`) and
// the list of posted returns with its three totals (`ReturnListForm`). Each is set up by a small
// design of names, captions and queries; the windows of each side add what differs.
#include "trade/returnreceipt.h"
#include "trade/returnrules.h"
#include "trade/tradedinvoice.h"
#include "ui/childform.h"
#include "ui/filteredlistform.h"
#include "ui/formbuilder.h"
#include "ui/listview.h"
#include "ui/withdb.h"

#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class ListView;

struct ReturnWindowDesign {
    QString objectName, title;
    int heightTwips = 0;
    QString numberBox;                // the box of the return number
    QString pickerForm;               // the invoice picker "Cari" opens
    QString partyCaption;             // the caption of the customer's or supplier's frame
    QStringList partyCaptions;        // code, name, address, telephone
    QStringList partyBoxes;           // the labels showing them
    QString invoiceCaption;           // "Faktur Penjualan", "Faktur Pembelian"
    QString owedLabel, owedBox, owedCaption;  // what the return takes off the invoice's debt
    QString sizeKey;                  // the setting keeping the receipt size
    QString exitQuestion;             // Esc asks it before closing
};

class ReturnWindow : public QWidget, public FormHooks {
    Q_OBJECT

public:
    QDateEdit* TxtTanggal;
    QPushButton* CmdNoReturAuto;
    QLineEdit* TxtFaktur;
    QPushButton* CmdNoFakturBrowse;
    QLabel* TxtFaktur2;
    QLabel* TxtTanggalFaktur;
    QLabel* TxtTunaiKredit;
    ListView* LVa;
    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QLineEdit* TxtJumlah;
    QLineEdit* TxtSatuan;
    QLineEdit* TxtHargaBersih;
    QLineEdit* TxtTotal;
    ListView* LV1;
    QLabel* TxtSubTotal;
    QLabel* LblTunai;
    QLineEdit* TxtTunai;
    QComboBox* TxtStruk;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QPushButton* CmdBaru;

    void EnableIsian() { setInputs(true); }
    void DisableIsian() { setInputs(false); }
    virtual void AturFaktur() = 0;           // "Auto": the next return number
    // The invoice line of the code box. `typed`: the box's text changed; the focus then moves on only
    // when no longer code of the invoice's lines begins with it (the longer one can still be typed),
    // otherwise on Enter.
    virtual void TampilkanDataBarang(bool typed = false) = 0;
    virtual void CekBarangCukup() = 0;       // Enter in the quantity box
    virtual void mnuHapus_Click() = 0;       // removes the selected returned line
    virtual void CmdSimpan_Click() = 0;
    virtual void CmdCetak_Click() = 0;
    virtual void CmdBaru_Click() = 0;
    void CmdNoFakturBrowse_Click();

protected:
    explicit ReturnWindow(ReturnWindowDesign design);

    // The date, number and invoice boxes and the two frames above the lines; the party labels in
    // the design's order.
    void buildHead(FormBuilder& f, const Look& buttons, QLabel** party[4]);
    // The row of entry boxes under the invoice's lines: a caption over each box.
    void buildEntryRow(FormBuilder& f, const QStringList& captions, const QStringList& names, const QVector<double>& lefts,
                       const QVector<double>& widths, const QVector<QLineEdit**>& boxes);
    // The totals, the payment boxes and the buttons; gives the box of the debt taken off.
    QLineEdit* buildFoot(FormBuilder& f, const Look& buttons, QLabel** owedLabel);
    // The connections both windows make, once every control stands.
    void wire();

    QString storedReceiptSize() const;
    QWidget* control(ReturnField field) const;  // the box a refusal of the field gives the focus
    void focusOn(ReturnField field);
    // Whether the code of another line of the invoice begins with `kode` and goes on ("123" after "12"),
    // outer blanks and letter case ignored as the lines' codes are.
    bool longerCodeListed(const QString& kode) const;
    // LVa from the invoice read: its lines' cells after the running number; empty without one.
    template <class Invoice>
    void showInvoiceLines(const std::optional<Invoice>& invoice) {
        LVa->clear();
        if (!invoice)
            return;
        QVector<QStringList> rows;
        for (const auto& l : invoice->lines)
            rows.append(l.cells(0).mid(1));
        LVa->setRows(rows);
    }
    // After a save the invoice's lines show what is left on them now, so the next return starts from
    // the stored figures; the saved return's lines stay for its receipt. `load` reads the invoice.
    template <class Invoice>
    void refillInvoiceLines(std::optional<Invoice>& invoice, std::optional<Invoice> (*load)(Db&, const QString&)) {
        if (!invoice)
            return;
        std::optional<Invoice> again;
        if (!withDb(this, [&](Db& db) { again = load(db, invoice->faktur); }))
            return;
        invoice = again;
        showInvoiceLines(invoice);
    }
    // Prints the returned lines shown; `price` and `total` are their columns in LV1.
    void printReceipt(ReturnReceipt receipt, const QString& title, int price, int total, double pointSize);

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    QLineEdit* number_ = nullptr;  // the return number's box
    QLineEdit* owed_ = nullptr;    // the debt taken off
    QLabel* owedLabel_ = nullptr;  // its caption
    QLabel* party_[4] = {};        // code, name, address and telephone of the party shown

private:
    void setInputs(bool on);
    void openCentred();
    ReturnWindowDesign design_;
    bool placed_ = false;  // the opening place was set
};

struct ReturnPickerDesign {
    QString objectName;
    QString returnForm;              // the window the chosen invoice goes to
    QString partyCode, partyName;    // the heads of the party's columns
    // The invoices: every one without a keyword, those matching it with one. Throws DbError.
    std::function<QVector<TradedInvoice>(Db&, const std::optional<QString>&)> read;
};

class ReturnInvoicePicker : public QDialog, public FormHooks {
    Q_OBJECT

public:
    explicit ReturnInvoicePicker(ReturnPickerDesign design);

    ListView* LV1;
    QLineEdit* TxtCari;
    QPushButton* CmdPilih;
    QPushButton* CmdKeluar;

    void IsiLV1();
    void LakukanPencarian();
    void Pilih();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void onLoad() override { IsiLV1(); }

private:
    void fill(const std::optional<QString>& keyword);
    ReturnPickerDesign design_;
};

struct ReturnListDesign {
    QString title, objectName;
    QString partyCode, partyName;  // the heads of the party's columns
    QString owedHead, owedBox;     // the debt taken off: its head and its total's label
    QStringList captionNames;      // the three captions beside the totals
    Look captionLook, totalLook;
    QString searchRight;           // the right a search asks for; none when empty
};

class ReturnListForm : public FilteredListForm {
    Q_OBJECT

public:
    QLabel* TxtTotalNilaiRetur;
    QLabel* TxtTotalDibayar;
    QPushButton* CmdLihat;

    void LakukanPencarian() override;
    void LIHAT() {}

protected:
    explicit ReturnListForm(ReturnListDesign design);

    // The rows and totals come from `byDates` for the filter's dates, from `byKeyword` for its keyword
    // when the search box asked for the fill; `owed` is the total of the debt taken off.
    template <class List, class Row = typename decltype(List::rows)::value_type>
    void useQueries(List (*byDates)(Db&, const QDate&, const QDate&), List (*byKeyword)(Db&, const QString&),
                    double List::*owed) {
        setSource(std::make_unique<TypedListSource<Row>>([this, byDates, byKeyword, owed](Db& db, const ListFilter& f) {
            showTotals(0, 0, 0);
            const List list = f.searched ? byKeyword(db, f.search) : byDates(db, f.from, f.to);
            showTotals(list.nilaiRetur, list.dibayar, list.*owed);
            return ListPage<Row>{list.rows, QString()};
        }));
    }

    QList<ListColumn> columns() const override;
    void layoutForm(int widthTwips, int heightTwips) override;

    QLabel* owedTotal_;

private:
    void showTotals(double nilaiRetur, double dibayar, double owed);
    ReturnListDesign design_;
};

}  // namespace tk
