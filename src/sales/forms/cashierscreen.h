#pragma once
// What the customer lookup and the quick customer entry need of a cashier screen (A or B): the
// customer code box they write into, and the refresh of the customer shown.
#include <QString>
#include <QStringList>

class QWidget;

namespace tk {

class CashierScreen {
public:
    virtual ~CashierScreen() = default;
    // The screen's window (the dialogs' owner, disabled while they are open).
    virtual QWidget* screenWidget() = 0;
    // Writes the code into the screen's customer code box `TxtPelangganKode`, as typing does (its
    // change shows the customer of that code).
    virtual void setPelangganKode(const QString& kode) = 0;
    // Shows the customer whose code the box holds (`TampilkanPelanggan`).
    virtual void TampilkanPelanggan() = 0;
    // After a lookup dialog closed: the focus back in the goods entry box `TxtKode`.
    virtual void focusEntry() = 0;
    // The form names of the screen's customer lookup and quick customer entry.
    virtual QString customerLookupForm() const { return QStringLiteral("CcJualPelanggan"); }
    virtual QString customerEntryForm() const { return QStringLiteral("CcJualPelangganUmumInput"); }
    // The stored codes the box's text stands for when it finds no one customer but several, each
    // without its outer blanks ("Q1 ", " Q1" for "Q1"): the lookup offers those. Empty otherwise.
    virtual QStringList pelangganCandidates() const { return {}; }
};

}  // namespace tk
