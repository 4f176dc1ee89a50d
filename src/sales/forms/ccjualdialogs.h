#pragma once
// The dialogs of cashier screen A that this screen owns: the goods lookup, which writes the picked
// goods into the screen's entry, and the list of held sales, which gives one back to the screen.
#include "ui/childform.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class CcJual;
class KeyPreview;
class ListView;

class CcJualBarang : public OwnedDialog {
    Q_OBJECT

public:
    explicit CcJualBarang(QWidget* owner = nullptr);

    ListView* LV1;
    QLineEdit* TxtCari;
    QLabel* Label2;
    QPushButton* CmdPilih;
    QPushButton* CmdKeluar;

    void Header();
    void LakukanPencarian();
    // Writes the entry's quantity, a star and the picked code into the screen's entry and hides.
    void Pilih();

protected:
    void onLoad() override;

private:
    CcJual* screenA() const;
};

class CcJualPending : public OwnedDialog {
    Q_OBJECT

public:
    explicit CcJualPending(QWidget* owner = nullptr);

    ListView* LV1;
    QLabel* Label2;
    QLineEdit* TxtCari;
    QPushButton* CmdPilih;
    QPushButton* CmdShowAll;
    QPushButton* CmdHapus;
    QPushButton* CmdKeluar;

    void Header();
    void IsiLV1();     // the operator's own held sales
    void IsiLV1All();  // every operator's
    void LakukanPencarian();
    // Holds the sale on the screen first when it is unsaved, recalls the selected held sale into the
    // screen and closes.
    void Pilih();
    void CmdHapus_Click();

protected:
    void onLoad() override;

private:
    CcJual* screenA() const;
    void selectFirst();
};

}  // namespace tk
