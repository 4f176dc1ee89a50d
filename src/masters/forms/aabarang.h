#pragma once
// The goods list.
#include "masters/goods.h"
#include "ui/listform.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace tk {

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
    QString rowKey(int row) const override;
    void onLoad() override;

private:
    // Hands the selected line's code to a label window's code box and shows the window.
    void openLabelForm(const QString& form, const QString& codeBox);
};

}  // namespace tk
