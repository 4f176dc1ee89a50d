#pragma once
// The purchase list `BbBeliTabel`.
#include "purchasing/purchaseposting.h"
#include "ui/filteredlistform.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tk {

class BbBeliTabel : public FilteredListForm {
    Q_OBJECT

public:
    BbBeliTabel();

    QComboBox* TxtOperator;
    QPushButton* CmdLihat;
    QPushButton* CmdDetail;
    QLabel* Label4;

    void LIHAT();
    void CmdHapus_Click();  // the cancellation window for the current purchase
    const QVector<purchasing::PurchaseListRow>& rows() const { return rows_->rows(); }
    // The invoice number of the current row (empty for an empty list); the texts of columns 1 to 6.
    QString currentFaktur() const;
    QStringList currentLabels() const;

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    TypedListSource<purchasing::PurchaseListRow>* rows_;
};

}  // namespace tk
