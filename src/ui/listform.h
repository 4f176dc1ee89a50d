#pragma once
// The base of the list forms: a child window of the main window with a title, the list `LV1`, the
// search box `TxtCari` and the buttons `CmdTambah`, `CmdRubah`, `CmdHapus` and `CmdKeluar`.
//
// A list form is a small class that says what it lists:
//
//     class AaSuplier : public ListForm {
//     public:
//         AaSuplier() : ListForm("SUPLIER") {
//             setRights("SuplierA", "SuplierB", "SuplierC");
//         }
//     protected:
//         QList<ListColumn> columns() const override { return {{"No", 800}, {"Kode", 1800}, {"Nama", 3000}}; }
//         Rows fetchAll(Db& db) override { return listSuppliers(db); }                 // IsiLV1
//         Rows fetchSearch(Db& db, const QString& kw) override { return searchSuppliers(db, kw); }
//         QStringList cells(const Row& r) const override { return {r.text("Kode"), r.text("Nama")}; }
//         void tambah() override { openAddDialog<AaSuplierInput>("AaSuplierInput"); }
//         void rubah(const QString& key) override { openEditDialog<AaSuplierInput>("AaSuplierInput", key, findSupplier); }
//         int hapusData(Db& db, const QString& key) override { return deleteSupplier(db, key); }
//     };
//
// What the base does:
//  - Loading (onLoad): `Header` (the columns), the theme's and the ribbon's colour, the rights
//    (`AturKetersediaanTombol`), then the first fill when fillOnLoad is set.
//  - Activation (onActivate, the first showing included): the fill when refillOnActivate is set,
//    "Cari..." back into the search box unless setResetSearchOnActivate(false), the rights read again.
//    The main window coming back to the front with the list in front reads the rights again alone.
//  - A double click on a row runs CmdRubah while it is visible; Enter on a row does nothing.
//  - `IsiLV1`: empties the list and fills it from fetchAll() on Db::main(); a read that fails shows
//    its error and leaves the list empty.
//  - The search box shows "Cari..." while empty and unfocused; Enter runs `LakukanPencarian`
//    (fetchSearch() with the box's text exactly as typed; an empty box lists everything).
//  - Rights: CmdTambah, CmdRubah and CmdHapus are shown only while the operator holds the right
//    named for them (setRights); a button without a right name stays hidden when setButtons()
//    hides it and shown otherwise. Each action checks its right again when it runs.
//  - Keys, whichever control has the focus, with Ctrl alone or Alt alone: K as CmdKeluar, T, E, H
//    as CmdTambah, CmdRubah, CmdHapus, each only while its button is visible and enabled; one key
//    press runs one action.
//  - Delete (CmdHapus): nothing for an empty list; otherwise two questions titled "Hapus" (Yes and
//    No, No the default), hapusData() for the selected row's key (column 1), then "... Telah berhasil
//    dihapus" and the row leaves the list (the others keep their numbers). A delete that changed no
//    row says so and refills the list; a failing one shows the database's error and changes nothing.
//  - Layout: buttons and search box at H - 1000 twips, CmdKeluar at W - 1600, LV1 at 120, 840 sized
//    W - 500 by H - 2000, the search box W / 3 - 1000 wide and centred (override layoutForm()).
//  - Close (CmdKeluar): the desktop form gets the focus and the list unloads.
#include "db/db.h"
#include "ui/childform.h"
#include "ui/listview.h"
#include "ui/recorddialog.h"
#include "ui/searchbox.h"
#include "ui/withdb.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class KeyPreview;

// The rights service the list forms and dialogs ask: true when the logged-in operator holds the
// right (a MASTERUSER column); it throws DbError when the right cannot be read. The users layer
// installs it (registerWaterForms() does it for the water windows); until one is installed every
// right is refused. rightGranted() refuses a right that cannot be read (buttons hide silently).
using RightCheck = std::function<bool(const QString& column)>;
void setRightCheck(RightCheck check);
bool rightGranted(const QString& column);
// Sets a window's buttons by the rights: `apply` gets the check of the rights read now. The users layer
// installs the road that, when the rights cannot be read, keeps the buttons as they stood, says so in the
// window and reads them again at its next click or key; without one, `apply` gets rightGranted().
using GrantedCheck = std::function<bool(const QString& column)>;
using ButtonRights = std::function<void(QWidget* window, const std::function<void(const GrantedCheck&)>& apply)>;
void setButtonRights(ButtonRights road);
void applyButtonRights(QWidget* window, const std::function<void(const GrantedCheck&)>& apply);
// What an action says when the operator does not hold its right.
inline constexpr const char kRightRefused[] = "Operator yang sedang login tidak berwenang menjalankan perintah ini     ";

// The check an action makes when it runs: true when the logged-in operator holds the right; otherwise
// the operator has been told why over `parent` (the refusal, or the database's error when the right
// cannot be read). The users layer installs it; until one is installed a right that rightGranted()
// refuses is refused with kRightRefused.
using ActionRightCheck = std::function<bool(QWidget* parent, const QString& column)>;
void setActionRightCheck(ActionRightCheck check);
bool actionRightHeld(QWidget* parent, const QString& column);

// The right that opened a window: its ribbon right, or the `LaporanN` of the report menu entry that
// opened it. Printing, exporting and opening further windows from it read that right again when they
// run (windowRightHeld); a window without one needs none.
void setWindowRight(QWidget* window, const QString& column);
// The right of the nearest window at or above `widget` that has one; empty when none has.
QString windowRight(const QWidget* widget);
// actionRightHeld() for windowRight(widget); true when there is none.
bool windowRightHeld(QWidget* widget);

class ListForm : public ChildForm, public ListSource {
    Q_OBJECT

public:
    // `title` is the caption of the title label `Label7` ("GOLONGAN TARIF").
    explicit ListForm(const QString& title, QWidget* parent = nullptr);

    QLabel* Label7;
    ListView* LV1;
    QLineEdit* TxtCari;
    QPushButton* CmdTambah;
    QPushButton* CmdRubah;
    QPushButton* CmdHapus;
    QPushButton* CmdKeluar;

    // The public procedures of every list form.
    virtual void Header();                // the columns of LV1, from columns()
    virtual void IsiLV1();                // the whole list, from fetchAll()
    virtual void LakukanPencarian();      // the search result for TxtCari's text, from fetchSearch()
    void AturKetersediaanTombol();        // shows or hides the buttons by the rights (showButtons)
    // Deletes the selected row without asking (a delete dialog's "HAPUS" has asked), says so with
    // the text of setDeletedSelectedText() when a row went, and refills the list. Needs the delete right.
    void HAPUSDELETETERPILIH();

    // The actions behind the buttons (also the keys and the double click); each does nothing while
    // its right is not held or its button is hidden.
    void CmdTambah_Click();
    void CmdRubah_Click();
    void CmdHapus_Click();
    void CmdKeluar_Click();

    // The MASTERUSER columns that grant add, edit and delete. An empty name: the button needs no
    // right (it stays as setButtons() leaves it).
    void setRights(const QString& addRight, const QString& editRight, const QString& deleteRight);
    // Which of the three buttons the form has at all (a form without a delete button hides it for good).
    void setButtons(bool add, bool edit, bool remove);
    // When the list is filled: at loading (the customer list) and/or at every activation (the tariff
    // class list). Defaults: on load yes, on activation no.
    void setFillOnLoad(bool on) { fillOnLoad_ = on; }
    void setRefillOnActivate(bool on) { refillOnActivate_ = on; }
    // Whether activation puts "Cari..." back into the search box (default yes).
    void setResetSearchOnActivate(bool on) { resetSearchOnActivate_ = on; }
    // The number of cells (from column 1) that the first delete question lists, and that the
    // success message joins with blanks. Defaults: every column, and 4.
    void setDeleteColumns(int questionColumns, int successColumns);
    // The message of HAPUSDELETETERPILIH after a row was deleted ("Barang berhasil dihapus ").
    void setDeletedSelectedText(const QString& text) { deletedSelectedText_ = text; }

    // Refills the list form registered under `name` (its IsiLV1) when it is loaded; what an input
    // dialog's setRefill() is usually given.
    static void refillLoaded(const QString& name);

    // The delete question and the success message for the given cells of the selected row.
    static QString deleteQuestionText(const QStringList& cells);
    static QString deletedText(const QStringList& cells);

    KeyPreview* keys() const { return keys_; }

protected:
    // What the list shows: columns(), fetchAll(), fetchSearch() and cells() of ListSource.
    // The actions; `key` is rowKey() of the selected row. hapusData returns the rows it deleted
    // and throws DbError when the delete failed.
    // Shows or hides the buttons by `granted`, read in one go; a window with buttons of its own adds them.
    virtual void showButtons(const GrantedCheck& granted);
    virtual void tambah() {}
    virtual void rubah(const QString& key) {}
    virtual int hapusData(Db& db, const QString& key) { return 0; }
    // The key of the list row `row` that the actions act on: by default its column 1. A list that
    // shows a code otherwise than it is stored keeps the stored code and gives it here.
    virtual QString rowKey(int row) const;

    // The texts of the delete flow for the list row `row` (the selected one): the first and the
    // second question, the message when the delete found nothing, and the messages after a delete
    // (while the row is still listed). The defaults are those of the master lists.
    virtual QString deleteQuestion(int row) const;
    virtual QString deleteConfirmation(int row) const;
    virtual QString deleteNothingText() const;
    virtual QStringList deletedMessages(int row) const;
    // After the deleted row `row` left the list.
    virtual void rowRemoved(int row) {}

    // Opens the registered input dialog afresh in add mode; its successful save refills this list.
    template <class Dialog>
    Dialog* openAddDialog(const QString& dialogName) {
        return RecordDialog::open<Dialog>(dialogName, RecordDialog::Mode::Add, QString(), refillThis());
    }
    // Reads the row for `key` with `find` (a failing read shows its error and opens nothing), then
    // opens the dialog afresh in edit mode for `key`, filled by its fillFrom(const Row&); with its
    // design values when no row has the key any more. Its successful save refills this list.
    template <class Dialog>
    Dialog* openEditDialog(const QString& dialogName, const QString& key,
                           const std::function<std::optional<Row>(Db&, const QString&)>& find) {
        std::optional<Row> row;
        if (!withDb(this, [&](Db& db) { row = find(db, key); }))
            return nullptr;
        return RecordDialog::open<Dialog>(dialogName, RecordDialog::Mode::Edit, key, refillThis(), [&row](Dialog* d) {
            if (row)
                d->fillFrom(*row);
        });
    }
    // This list's IsiLV1, for as long as the list is loaded.
    std::function<void()> refillThis() {
        QPointer<ListForm> self(this);
        return [self] {
            if (self)
                self->IsiLV1();
        };
    }

    // Places the controls for a form of W by H twips.
    virtual void layoutForm(int widthTwips, int heightTwips);

    void onLoad() override;
    void onActivate() override;
    void onWindowReturn() override { AturKetersediaanTombol(); }  // rights granted meanwhile show
    void resizeEvent(QResizeEvent* event) override;

    // Fills LV1 from a read with cells(); shows the read's error and leaves the list empty when it throws.
    bool fillFrom(const std::function<Rows(Db&)>& read);

private:
    // A hidden or disabled button's action (its key) does nothing and says nothing; otherwise the
    // right is read again and a refusal is told.
    bool allowed(QPushButton* button, const QString& right);

    KeyPreview* keys_;
    QString addRight_, editRight_, deleteRight_;
    bool hasAdd_ = true, hasEdit_ = true, hasDelete_ = true;
    bool fillOnLoad_ = true;
    bool refillOnActivate_ = false;
    bool resetSearchOnActivate_ = true;
    int questionColumns_ = -1;
    int successColumns_ = 4;
    QString deletedSelectedText_;
};

}  // namespace tk
