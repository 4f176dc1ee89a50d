#pragma once
// The item report windows: the goods ranking `EeLaporanRatingBarang`, the quantity sold
// `EeLaporanJualJumlahTerjual` and the quantity bought `EeLaporanBeliJumlahDibeli`, which list the
// per-item tally of a period on "PROSES LIHAT"; the sales of one item `EeLaporanJualPerBarang` and
// the purchases of one item `EeLaporanBeliPerBarang`, which list the lines of an item with their
// totals. Each prints what it shows and exports to a spreadsheet.
#include "reports/itemsales.h"
#include "ui/filteredlistform.h"

#include <QLabel>

#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QPushButton;

namespace tk {

// What the two tally windows share: the period, the category and supplier boxes, the "PROSES LIHAT"
// button and the list of the window's own tally. A new period or box takes effect at the next run.
class ItemTallyForm : public FilteredListForm {
    Q_OBJECT

public:
    QLabel* TxtHeader;
    QLabel* LblKeluarMasuk;
    QComboBox* TxtKategori;
    QLabel* LblOperator;
    QComboBox* TxtSuplier;
    QPushButton* CmdProses;
    QPushButton* CmdEksport;

    // Asks, then runs the tally with the button locked.
    void CmdProses_Click();
    // The tally of the period and the list of its rows that pass the boxes; a failed tally shows its
    // error and leaves the list as it was.
    void IsiLV1() override;
    void CetakLAPORAN() override;
    // Writes this window's own tally (empty before its first run) into a new spreadsheet.
    void CmdEksport_Click();
    void TampilkanKATEGORI();
    void TampilkanSuplier();

    const reports::ItemTally& tally() const { return tally_; }
    reports::TallyKind kind() const { return kind_; }

protected:
    ItemTallyForm(reports::TallyKind kind, const QString& firstTitle);

    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    reports::TallyKind kind_;
    reports::ItemTally tally_;
};

class EeLaporanRatingBarang : public ItemTallyForm {
    Q_OBJECT

public:
    EeLaporanRatingBarang();
};

class EeLaporanJualJumlahTerjual : public ItemTallyForm {
    Q_OBJECT

public:
    EeLaporanJualJumlahTerjual();
};

// What the windows of one item's lines share: the item box, the item's code, name and category,
// the period, the list, its totals, the print and export buttons in `FrameCetak`. The list follows
// every change of the box or the dates and every activation.
class ItemLinesForm : public FilteredListForm {
    Q_OBJECT

public:
    QLabel* TxtHeader;
    QLabel* LblOperator;
    QComboBox* TxtBarangKode;
    QLabel* TxtBarangKode2;
    QLabel* TxtBarangNama;
    QLabel* TxtBarangKategori;
    QFrame* FrameCetak;
    QPushButton* CmdEksport;

    void IsiLV1() override;
    void CetakLAPORAN() override;
    void CmdEksport_Click();
    void TampilkanUserName();
    void TampilkanDataPelangganTerpilih();
    // The total labels, in the order of the lines' total texts.
    const QList<QLabel*>& totalLabels() const { return totals_; }

protected:
    struct Lines {
        QVector<reports::ItemSalesRow> rows;
        QStringList totals;
    };
    struct Design {
        QString form, title, fillTitle, printTitle, exportStem;
        QList<ListColumn> columns;
        // Each total: its caption's name and text, its label's name.
        QList<std::array<const char*, 3>> totals;
        std::function<Lines(Db&, const reports::ItemSalesFilter&)> read;
        std::function<Sheet(Db&, const reports::ItemSalesFilter&)> sheet;
        std::function<bool(ColumnPrinter&, const reports::ItemSalesSnapshot&)> print;
    };
    explicit ItemLinesForm(Design design);

    QList<ListColumn> columns() const override { return design_.columns; }
    void loadFilters() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    reports::ItemSalesFilter itemFilter() const;
    Design design_;
    QList<QLabel*> totals_;
    QStringList totalTexts_;
};

class EeLaporanJualPerBarang : public ItemLinesForm {
    Q_OBJECT

public:
    EeLaporanJualPerBarang();

    QLabel* TxtTotalJumlah;
    QLabel* TxtTotalHPP;
    QLabel* TxtTotalPPN;
    QLabel* TxtTotalLABA;
    QLabel* TxtTotalDiskonITEM;
    QLabel* TxtTotalTotal;
};

// The purchase lines of one item, with the total quantity and the total of `TotalISI`.
class EeLaporanBeliPerBarang : public ItemLinesForm {
    Q_OBJECT

public:
    EeLaporanBeliPerBarang();

    QLabel* TxtTotalJumlah;
    QLabel* TxtTotalIsi;
};

// The quantity bought: the tally of the purchase counters of a period.
class EeLaporanBeliJumlahDibeli : public ItemTallyForm {
    Q_OBJECT

public:
    EeLaporanBeliJumlahDibeli();
};

void registerItemSalesReportForms();

}  // namespace tk
