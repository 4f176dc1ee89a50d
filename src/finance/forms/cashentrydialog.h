#pragma once
// What the cash entry dialog (`FrmKasInput`) and the expense entry dialog (`CdBiayaInput`) share, and
// what their category dialogs share: the same boxes and buttons, filled, checked, saved and printed
// alike; each window lays its controls out itself and names in a design what differs (its names,
// rights, category tables, numbering, posting and receipt).
#include "db/posting.h"
#include "finance/cashbook.h"
#include "finance/cashbookprints.h"
#include "ui/childform.h"

#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tk {

class Db;
class ListView;

struct CashEntryDesign {
    QString input;       // the dialog's form name
    QString list;        // the list refilled when the dialog closes
    QString categories;  // the category dialog the "..." button opens
    QString addRight;
    QString editRight;
    std::function<QStringList(Db&, finance::CashKind)> categoryNames;
    QString (*autoNumber)(const QDateTime& moment) = nullptr;
    std::function<std::optional<finance::CashEntryRefusal>(Db&, const finance::CashEntryInput&, const QString& operatorName,
                                                          const finance::CashRow* editing)>
        save;
    QList<const char*> savedMessages;  // told one after another once the entry is saved
    QString receiptJob;
    std::function<bool(ColumnPrinter&, const finance::CashReceiptSnapshot&)> printReceipt;
    // Whether switching the direction puts the focus on the category only while the dialog shows
    // (whatever the direction), rather than for a known direction alone.
    bool focusOnlyWhenShown = false;
};

class CashEntryDialog : public OwnedDialog {
    Q_OBJECT

public:
    QDateEdit* TxtTanggal;
    QLineEdit* TxtFaktur;
    QPushButton* CmdKodeAuto;
    QComboBox* TxtPemasukanPengeluaran;
    QComboBox* TxtKategori;
    QPushButton* CmdKategori;
    QPlainTextEdit* TxtKeterangan;
    QLineEdit* TxtPemasukan;
    QLineEdit* TxtPengeluaran;
    QPushButton* CmdSimpan;
    QPushButton* CmdSimpanEdit;
    QPushButton* CmdCetak;
    QComboBox* TxtUkuranFont;
    QPushButton* CmdKeluar;

    // A new entry dated today, or an edit of the listed row.
    void openForAdd();
    void openForEdit(const finance::CashRow& row);

    void IsiKATEGORI1();
    void IsiKATEGORI2();
    // The category box lists the categories of the entry's own kind again (after the category
    // dialog closed); without a kind it is emptied.
    void refillCategoriesOfItsKind();
    void CmdKodeAuto_Click();
    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CetakStrukKECIL();

protected:
    explicit CashEntryDialog(CashEntryDesign design);
    // Connects the controls; called once the window has made them.
    void wire();
    void kindSwitch();
    void onClosed() override;

private:
    void fillCategories(finance::CashKind kind);
    void save(bool edit);
    finance::CashEntryInput input() const;
    CashEntryDesign design_;
    std::optional<finance::CashRow> editing_;
    // The save of the document on the window, carried into the next try after a cut one.
    SaveAttempt saveAttempt_;
};

struct CashCategoryDesign {
    std::function<QStringList(Db&, finance::CashKind)> names;
    std::function<void(Db&, finance::CashKind, const QString&)> add;
    std::function<void(Db&, finance::CashKind, const QString&)> remove;
};

// The two category lists: LV1 with TxtKategori1 for income, LV2 with TxtKategori2 for expense.
class CashCategoryDialog : public OwnedDialog {
    Q_OBJECT

public:
    ListView* LV1;
    ListView* LV2;
    QLineEdit* TxtKategori1;
    QLineEdit* TxtKategori2;
    QPushButton* CmdTambah1;
    QPushButton* CmdTambah2;
    QPushButton* CmdHapus1;
    QPushButton* CmdHapus2;

    void IsiLV1();
    void IsiLV2();

protected:
    explicit CashCategoryDialog(CashCategoryDesign design);
    void wire();
    void onActivate() override;

private:
    void fill(ListView* list, finance::CashKind kind);
    void add(finance::CashKind kind);
    void remove(finance::CashKind kind);
    CashCategoryDesign design_;
};

// What the cash and expense lists share: the cells their printouts take (every listed row from the
// column after the number), and opening the entry dialog `name` afresh, for a new entry (no row) or
// for an edit of the listed row.
QVector<QStringList> listedCells(const ListView& list);
void openCashEntry(const QString& name, const finance::CashRow* row);

}  // namespace tk
