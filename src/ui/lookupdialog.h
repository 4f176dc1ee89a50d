#pragma once
// The base of the lookup dialogs (choose a customer, a goods item, a supplier ...): an owned,
// window-modal dialog with a search box `TxtCari`, the list `LV1` and `CmdKeluar`. Choosing a row
// (double click, Enter on the list, or CmdPilih) writes the row's code into the calling form's box
// and calls the calling form's public procedure, then closes the dialog.
//
//     auto* dlg = FormRegistry::instance().get<CcPelangganLookup>("CcPelangganLookup");
//     dlg->setTarget(TxtKode, [this] { TampilkanDataPelanggan(); });
//     FormRegistry::instance().focus("CcPelangganLookup");
//
// A subclass says what it lists, as a ListForm does: columns(), fetchAll(), fetchSearch(), cells().
// The code written is column codeColumn() of the chosen row (column 1 by default). The dialog fills
// its list when it is loaded; Enter in the search box lists the matches (an empty box lists all).
// After a search the focus goes to the list, where Enter chooses, unless the dialog keeps it in the
// search box. Ctrl or Alt alone with K closes, with P puts the focus on the list. A read that fails
// shows its error and leaves the list empty.
//
// A lookup drawn as a form of its own calls placeControls(): the list, the "Cari" label, the search
// box, the hint and the two buttons at their twips, the buttons captioned "&Pilih, Enter Atau Dobel
// Klik" and "Keluar (Esc)".
#include "ui/childform.h"
#include "ui/formbuilder.h"
#include "ui/listview.h"

#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tk {

class KeyPreview;

class LookupDialog : public OwnedDialog, public ListSource {
    Q_OBJECT

public:
    explicit LookupDialog(const QString& caption, QWidget* owner = nullptr);

    QLineEdit* TxtCari;
    ListView* LV1;
    QPushButton* CmdPilih;
    QPushButton* CmdKeluar;
    QLabel* Label1 = nullptr;  // "Cari", made by placeControls()
    QLabel* Label2 = nullptr;  // the search hint, where the lookup has one

    // Where the chosen code goes and what runs after it was written. The box may be a QLineEdit or
    // an editable QComboBox (its line edit). A target deleted meanwhile is skipped.
    void setTarget(QLineEdit* box, std::function<void()> procedure);

    virtual void IsiLV1();
    virtual void LakukanPencarian();
    // Writes column codeColumn() of the row into the target, calls the procedure and closes. For an
    // empty list or a row outside it the lookup does what setEmptyPick() says.
    void choose(int row);
    void CmdPilih_Click() { choose(LV1->currentRow()); }

    KeyPreview* keys() const { return keys_; }

protected:
    // What the list shows: columns(), fetchAll(), fetchSearch() and cells() of ListSource; and the
    // column whose text is the code written into the caller.
    virtual int codeColumn() const { return 1; }
    // Whether a search hands the focus to the list (most lookups) or leaves it in the search box.
    void setSearchKeepsFocus(bool keeps) { searchKeepsFocus_ = keeps; }
    // What a pick without a line does: nothing (the lookup stays open), write an empty code and go
    // on as a pick (the target's procedure runs on the empty box, then the lookup closes), or write
    // nothing and close.
    enum class EmptyPick { Stays, WritesEmpty, Closes };
    void setEmptyPick(EmptyPick pick) { emptyPick_ = pick; }

    // Where a lookup drawn as its own form places its controls, in twips. An empty hint place makes
    // no hint label; `labelUnderList`: the list covers the "Cari" label.
    struct Places {
        Place list, label, search, pick, close;
        Place hint{};  // none: no hint line
        bool labelUnderList = false;
    };
    // Sizes the dialog to `width` by `height` twips and places its controls; the tab order follows
    // the search box, the pick and close buttons and the list.
    void placeControls(double width, double height, const Places& places);

    void onLoad() override;

private:
    KeyPreview* keys_;
    QPointer<QLineEdit> target_;
    std::function<void()> procedure_;
    bool searchKeepsFocus_ = false;
    EmptyPick emptyPick_ = EmptyPick::Stays;
};

}  // namespace tk
