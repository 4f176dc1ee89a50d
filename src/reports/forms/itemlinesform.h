#pragma once
// The base of the windows of one item's lines.
#include "reports/itemsales.h"
#include "ui/filteredlistform.h"

#include <QLabel>

#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QPushButton;

namespace tk {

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

}  // namespace tk
