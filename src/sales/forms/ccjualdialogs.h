#pragma once
// The dialogs a cashier screen owns: the goods lookup, which writes the picked goods into the
// screen's entry, and the list of held sales, which gives one back to the screen. Screen A's are
// "CcJualBarang" and "CcJualPending", screen B's "CbJualBarang" and "CbJualPending".
#include "ui/childform.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class CashierScreenBase;
class KeyPreview;
class ListView;

class CcJualBarang : public OwnedDialog {
    Q_OBJECT

public:
    explicit CcJualBarang(QWidget* owner = nullptr);
    // The dialog's form name and that of the screen it serves.
    CcJualBarang(const QString& name, const QString& screen, QWidget* owner = nullptr);

    ListView* LV1;
    QLineEdit* TxtCari;
    QLabel* Label2;
    QPushButton* CmdPilih;
    QPushButton* CmdKeluar;

    void Header();
    void LakukanPencarian();
    // Gives the picked code to the screen's entry and hides.
    void Pilih();

protected:
    void onLoad() override;

private:
    CashierScreenBase* screen() const;
    QString screenName_;
};

class CcJualPending : public OwnedDialog {
    Q_OBJECT

public:
    explicit CcJualPending(QWidget* owner = nullptr);
    CcJualPending(const QString& name, const QString& screen, QWidget* owner = nullptr);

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
    CashierScreenBase* screen() const;
    void selectFirst();
    QString screenName_;
};

}  // namespace tk
