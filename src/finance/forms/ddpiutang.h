/*
 * Declares the open receivables list, whose overrides supply columns, filters, filling and layout,
 * and whose rows() and rowColour() share the typed source in rows_.
 */
#pragma once
// The open receivables "PIUTANG" (`DdPiutang`), the due ones in red.
#include "finance/receivables.h"
#include "ui/filteredlistform.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tk {

class DdPiutang : public FilteredListForm {
    Q_OBJECT

public:
    DdPiutang();

    QComboBox* TxtPelangganKode;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QLabel* TxtTotalPiutangAwal;
    QLabel* TxtTotalPiutangDibayar;
    QLabel* TxtTotalPiutang;
    QPushButton* CmdBayar;
    QPushButton* CmdDaftarBayar;

    const QVector<finance::DebtRow>& rows() const { return rows_->rows(); }
    // Takes a row number of the last fill; one out of range gives black.
    QColor rowColour(int row) const;

    void IsiLV1() override;
    void TampilkanPelangganName();
    void CetakLAPORAN() override;
    void CmdBayar_Click();
    void CmdDaftarBayar_Click();

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    // Set in the constructor; rows() reads through it without a null check.
    TypedListSource<finance::DebtRow>* rows_;
};

}  // namespace tk
