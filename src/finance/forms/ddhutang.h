/*
 * Declares the open payables list, a filtered list form whose overrides supply columns, filters,
 * filling and layout, with labels for a supplier and three totals beside the typed rows that
 * rows() hands out.
 */
#pragma once
// The open payables list `DdHutang`.
#include "finance/debtlists.h"
#include "finance/payables.h"
#include "ui/filteredlistform.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tk {

class DdHutang : public FilteredListForm {
    Q_OBJECT

public:
    DdHutang();

    QLabel* Label6;
    QComboBox* TxtSuplierKode;
    QLabel* TxtSuplierNama;
    QLabel* TxtSuplierAlamat;
    QLabel* TxtSuplierTelpon;
    QLabel* TxtTotalHutangAwal;
    QLabel* TxtTotalHutangDibayar;
    QLabel* TxtTotalHutang;
    QPushButton* CmdBayar;
    QPushButton* CmdDaftarBayar;

    void IsiLV1() override;
    void CetakLAPORAN() override;
    void TampilkanSuplier();
    void TampilkanSuplierName();
    void CmdBayar_Click();

    const QVector<finance::DebtRow>& rows() const { return rows_->rows(); }
    // The row's colour as the last fill saw the day.
    QColor rowColour(int row) const;

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    // Has no initial value, and rows() reads through it without a null check, so it must be set
    // before the first call of rows().
    TypedListSource<finance::DebtRow>* rows_;
    QStringList totals_{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    QDate filledOn_;
};

}  // namespace tk
