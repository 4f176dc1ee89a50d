/*
 * Puts window factories into the form registry under text names, so a window is built when its
 * factory runs and not at registration. The lists are registered one by one because each is a
 * class of its own. The record and delete dialogs come from one loop over the kinds, which takes
 * their names and texts from each kind's design.
 */
#include "masters/forms/partyforms.h"

#include "masters/forms/partydialog.h"
#include "masters/forms/partylist.h"
#include "masters/forms/partyparts.h"
#include "ui/deletedialog.h"
#include "ui/formregistry.h"

#include <QStringList>

namespace tk {

// ---------------------------------------------------------------------------------------------

void registerPartyForms() {
    auto& forms = FormRegistry::instance();
    auto mainWindow = [] { return FormRegistry::instance().mainWindow(); };
    forms.registerForm(QStringLiteral("AaSuplier"), FormKind::Child, [] { return new AaSuplier; });
    forms.registerForm(QStringLiteral("AaSales"), FormKind::Child, [] { return new AaSales; });
    forms.registerForm(QStringLiteral("AaDokter"), FormKind::Child, [] { return new AaDokter; });
    forms.registerForm(QStringLiteral("AaEtiket"), FormKind::Child, [] { return new AaEtiket; });
    for (PartyKind kind : {PartyKind::Suplier, PartyKind::Sales, PartyKind::Dokter, PartyKind::Etiket}) {
        const PartyDesign& d = partyDesign(kind);
        // The kind is captured by value because the loop variable is gone when the factory runs.
        // The main window is asked for at that moment too, so the dialog is owned by the window
        // registered then.
        forms.registerForm(latin(d.dialog), FormKind::OwnedDialog, [kind, mainWindow] { return new PartyDialog(kind, mainWindow()); });
        const bool label = kind == PartyKind::Etiket;
        const DeleteDialog::Design look{
            d.deleteDialog,
            d.list,
            label ? QStringList{QStringLiteral("Kode"), QStringLiteral("Etiket")}
                  : QStringList{QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat")},
            label ? QStringList{QStringLiteral("TxtKode"), QStringLiteral("TxtNama")}
                  : QStringList{QStringLiteral("TxtKode"), QStringLiteral("TxtNama"), QStringLiteral("TxtAlamat")},
            5925,
            1875};
        // The lambda keeps its own copy of the look, which is local to this turn of the loop.
        forms.registerForm(latin(d.deleteDialog), FormKind::OwnedDialog, [look, mainWindow] { return new DeleteDialog(look, mainWindow()); });
    }
}

}  // namespace tk
