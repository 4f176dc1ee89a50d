#pragma once
// The goods list, the goods dialog and the two pick-list dialogs of units and categories.
#include "masters/goods.h"
#include "ui/listform.h"
#include "ui/recorddialog.h"

#include <QColor>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tk {

// The goods dialog: one goods row in add or edit mode, with the automatic code, the echo of the
// cost price and the live margin.
class AaBarangInput : public RecordDialog {
    Q_OBJECT

public:
    explicit AaBarangInput(QWidget* owner = nullptr);

    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QPlainTextEdit* TxtDeskripsi;
    QComboBox* TxtKategori;  // editable, the categories in its list
    QComboBox* TxtSatuan;    // editable, the units in its list
    QLineEdit* TxtHargaBeli;
    QLabel* LblHargaBeli;  // the cost price with digit grouping
    QLineEdit* TxtHargaJual;
    QLineEdit* TxtJumlah;
    QCheckBox* ChkPoinYaTidak;  // the goods earn reward points on cashier screen B
    QLabel* LblLaba;
    QLineEdit* TxtLaba;  // the margin in percent, read-only
    QPushButton* CmdKategori;
    QPushButton* CmdSatuan;
    QPushButton* CmdKodeAuto;

    // Refill the category (unit) list from its table, keeping the text the box shows.
    void IsiKategori();
    void IsiSatuan();

    void CmdKodeAuto_Click();
    void CmdKategori_Click();
    void CmdSatuan_Click();

    // Edit mode: the boxes from the stored row, texts without outer blanks, figures as plain numbers.
    void fillFrom(const Row& row);
    // What an edit save hands the list: the cells of the edited line, columns 1 to 8, as typed.
    void setOnEdited(std::function<void(const QStringList&)> onEdited) { onEdited_ = std::move(onEdited); }

    // The margin's back colour while the margin is normal (the dialog's own).
    QColor normalMarginColour() const;

protected:
    void simpanBaru() override { save(); }
    void simpanEdit() override { save(); }
    void onLoad() override;
    bool event(QEvent* event) override;

private:
    void save();
    void showCostEcho();
    void showMargin();

    std::function<void(const QStringList&)> onEdited_;
};

// "BARANG": the goods with a name, filtered by category and unit, searched, added, edited, deleted.
class AaBarang : public ListForm {
    Q_OBJECT

public:
    AaBarang();

    QLabel* Label6;
    QComboBox* TxtKategori;  // the category filter, "SEMUA" for every category
    QLabel* Label2;
    QComboBox* TxtSatuan;  // the unit filter
    QPushButton* CmdRefresh;
    QPushButton* CmdEksportFilter;
    QPushButton* CmdImportExcel;
    QPushButton* CmdCetakBarcode;   // "Copy Barcode": the goods barcode picture
    QPushButton* CmdCetakBarcode2;  // "Cetak Barcode": the goods label sheet
    QLabel* TxtInformasi;           // the save notice
    QLabel* Label3;
    QComboBox* TxtBarangJasa;  // hidden: goods or services
    QComboBox* TxtSuplier;     // hidden, read by nothing
    QTimer* TimerInformasi;

    // The filter boxes' items: "SEMUA", then the values the goods rows hold; the text becomes "SEMUA".
    void TampilkanKATEGORI();
    void TampilkanSatuan();
    // The filters as the three boxes show them.
    GoodsFilter filter() const;

    // The save notice for two seconds; hideInformasi() ends it early.
    void showInformasi(const QString& text);
    void hideInformasi();
    // Rewrites the selected line with the cells of columns 1 to 8 (an edit saved).
    void rewriteSelectedLine(const QStringList& cells);

    void CmdEksportFilter_Click();
    void CmdImportExcel_Click();
    void CmdCetakBarcode_Click();
    void CmdCetakBarcode2_Click();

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
    // Hands the selected line's code to a label window's code box and shows the window.
    void openLabelForm(const QString& form, const QString& codeBox);
};

// The units dialog ("Input Satuan") and the categories dialog ("Input Kategori"): the values of
// one pick list, added from the box with "+" and deleted with "-".
class PickListDialog : public OwnedDialog {
    Q_OBJECT

public:
    PickListDialog(PickList list, QWidget* owner = nullptr);

    ListView* LV1;
    QLineEdit* TxtValue;  // TxtSatuan1 or TxtKategori1
    QPushButton* CmdTambah1;
    QPushButton* CmdHapus1;

    void IsiLV1();
    void CmdTambah1_Click();
    void CmdHapus1_Click();

protected:
    bool event(QEvent* event) override;
    void onClosed() override;

private:
    PickList list_;
};

class AaBarangSatuan : public PickListDialog {
    Q_OBJECT
public:
    explicit AaBarangSatuan(QWidget* owner = nullptr) : PickListDialog(PickList::Satuan, owner) {}
};

class AaBarangKategori : public PickListDialog {
    Q_OBJECT
public:
    explicit AaBarangKategori(QWidget* owner = nullptr) : PickListDialog(PickList::Kategori, owner) {}
};

void registerGoodsForms();

}  // namespace tk
