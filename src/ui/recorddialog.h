#pragma once
// The base of the input dialogs (add / edit one record): an owned, window-modal dialog with the two
// save buttons `CmdSimpan` (add mode) and `CmdSimpanEdit` (edit mode) lying on top of each other,
// and `CmdKeluar`. The mode is which save button is visible; the opener sets it once.
//
//     RecordDialog::open<AaSuplierInput>("AaSuplierInput", RecordDialog::Mode::Edit, LV1->selectedText(1),
//                                        [] { ListForm::refillLoaded("AaSuplier"); },
//                                        [&](AaSuplierInput* d) { d->TxtNama->setText(...); });
//
// or step by step:
//
//     auto* dlg = RecordDialog::openFresh<AaSuplierInput>("AaSuplierInput");  // loaded afresh
//     dlg->setMode(RecordDialog::Mode::Edit, LV1->selectedText(1));           // key of the row to rewrite
//     dlg->TxtNama->setText(...);
//     dlg->setRefill([] { ListForm::refillLoaded("AaSuplier"); });
//     FormRegistry::instance().focus("AaSuplierInput");                       // shown, owned by the main window
//
// A subclass places its boxes with a FormBuilder, binds them to the record's columns (`fields`, which
// fillFrom() fills from a stored row and values() reads back keyed by column), overrides simpanBaru()
// and simpanEdit(), and usually ends a save with
//
//     if (!requireText(TxtKode, "isi kode suplier ")) return;   // message, focus, stop
//     ... call the logic ...
//     saved("Data suplier berhasil disimpan  ");               // message, the opener's refill, close
//
// Keys, with Ctrl alone or Alt alone: K closes (as CmdKeluar), S runs the visible save button; one
// key press runs one action, and none after the dialog has closed. Closing by any way unloads the
// dialog (the next opening starts from the design values). While it is open the main window takes
// no input (window modality); it is never disabled by hand.
#include "ui/childform.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"

#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;

namespace tk {

class KeyPreview;

class RecordDialog : public OwnedDialog {
    Q_OBJECT

public:
    enum class Mode { Add, Edit };

    explicit RecordDialog(QWidget* owner = nullptr);

    QPushButton* CmdSimpan;
    QPushButton* CmdSimpanEdit;
    QPushButton* CmdKeluar;

    // Shows exactly one save button. `editKey` is the key of the row an edit rewrites (the code
    // the list showed for it when the dialog was opened).
    void setMode(Mode mode, const QString& editKey = QString());
    // Add mode when CmdSimpan is the visible save button, Edit mode otherwise.
    Mode mode() const;
    QString editKey() const { return editKey_; }

    // What a successful save calls before the dialog closes: the opener's `IsiLV1`.
    void setRefill(std::function<void()> refill) { refill_ = std::move(refill); }

    // The save actions behind the buttons and Ctrl/Alt+S. Either is refused before it runs while a
    // bound box holds more text than its column of the record's table takes (textsFit()).
    void CmdSimpan_Click() {
        if (textsFit())
            simpanBaru();
    }
    void CmdSimpanEdit_Click() {
        if (textsFit())
            simpanEdit();
    }
    void CmdKeluar_Click() { close(); }

    // Unloads the registered dialog when it is loaded, then loads it afresh (not shown).
    template <class T>
    static T* openFresh(const QString& name) {
        FormRegistry::instance().unload(name);
        return FormRegistry::instance().get<T>(name);
    }

    // The whole opening in one call: loads the dialog afresh, sets its mode (and the key an edit
    // rewrites), lets `fill` set its boxes, sets what a save refills, and shows it owned by the
    // main window. nullptr when the name is not registered.
    template <class T>
    static T* open(const QString& name, Mode mode, const QString& editKey, std::function<void()> refill,
                   const std::function<void(T*)>& fill = {}) {
        T* dialog = openFresh<T>(name);
        if (!dialog)
            return nullptr;
        if (fill)
            fill(dialog);
        dialog->setMode(mode, editKey);
        dialog->setRefill(std::move(refill));
        FormRegistry::instance().focus(name);
        return dialog;
    }

    KeyPreview* keys() const { return keys_; }

    // Fills the bound boxes from a stored row (edit mode).
    void fillFrom(const Row& row) { fields.fill(row); }

protected:
    // The boxes bound to the record's columns.
    FieldBinding fields;
    // The catalogue table the bound boxes are stored in; without one no length is checked.
    void setRecordTable(const QString& table) { recordTable_ = table; }
    // False, after showing "<caption> paling panjang 250 huruf " and putting the focus in the box, when
    // a bound box's text is longer than its text column holds (memo columns take any length).
    bool textsFit();

    virtual void simpanBaru() = 0;
    virtual void simpanEdit() = 0;

    // False, after showing `message` (OK button, empty title) and putting the focus in the box,
    // when the box is empty (length 0: blanks count as text).
    bool requireText(QLineEdit* box, const QString& message);
    // The same for a code box, which blanks alone do not fill: a code is stored without outer blanks.
    bool requireCode(QLineEdit* box, const QString& message);
    // The success of a save: the message with the information icon, the refill, then close.
    void saved(const QString& message);
    // The same without a message: the refill, then close.
    void closeSaved();
    // A refusal: the message (OK button, empty title) and the focus in `focus`; the dialog stays.
    void refused(const QString& message, QWidget* focus);
    // The refusal of a code that another row of the record's table holds: `message`, and the stored
    // code (or codes) that take the code in `box` (keyHolderCode()) when that is not the same code
    // (duplicateCodeText()); the focus in `box`.
    void refusedDuplicate(const QString& message, QLineEdit* box);
    // The keyboard order: the boxes as given, then the save buttons and "Keluar". The dialog opens
    // with the focus in the first box.
    void setTabOrderOf(std::initializer_list<QWidget*> boxes);
    void showEvent(QShowEvent* event) override;

private:
    KeyPreview* keys_;
    QString editKey_;
    QString recordTable_;
    std::function<void()> refill_;
    QWidget* firstBox_ = nullptr;
};

}  // namespace tk
