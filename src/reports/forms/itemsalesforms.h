#pragma once
// The item report windows: the goods ranking `EeLaporanRatingBarang`, the quantity sold
// `EeLaporanJualJumlahTerjual` and the quantity bought `EeLaporanBeliJumlahDibeli`, which list the
// per-item tally of a period on "PROSES LIHAT"; the sales of one item `EeLaporanJualPerBarang` and
// the purchases of one item `EeLaporanBeliPerBarang` (each in its own file), which list the lines of
// an item with their totals. Each prints what it shows and exports to a spreadsheet.
#include "reports/itemsales.h"
#include "ui/filteredlistform.h"

#include <QLabel>

class QComboBox;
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

// The quantity bought: the tally of the purchase counters of a period.
class EeLaporanBeliJumlahDibeli : public ItemTallyForm {
    Q_OBJECT

public:
    EeLaporanBeliJumlahDibeli();
};

void registerItemSalesReportForms();

}  // namespace tk

