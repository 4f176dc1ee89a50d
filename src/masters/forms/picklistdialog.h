#pragma once
// The pick-list dialogs of the goods units and categories.
#include "masters/goods.h"
#include "ui/childform.h"

class QLineEdit;
class QPushButton;

namespace tk {

class ListView;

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

}  // namespace tk
