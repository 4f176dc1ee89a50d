/*
 * Enters the goods list, the goods dialog, the delete dialog and the two pick lists in the form
 * registry, each under its name with a factory that builds the window.
 */
#include "masters/forms/goodsforms.h"

#include "masters/forms/aabarang.h"
#include "masters/forms/aabaranginput.h"
#include "masters/forms/goodsparts.h"
#include "masters/forms/picklistdialog.h"
#include "ui/deletedialog.h"
#include "ui/formregistry.h"

namespace tk {

using namespace goodsparts;

void registerGoodsForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kList, FormKind::Child, [] { return new AaBarang; });
    forms.registerForm(kDialog, FormKind::OwnedDialog, [] { return new AaBarangInput(FormRegistry::instance().mainWindow()); });
    forms.registerForm(QStringLiteral("AaBarangHapus"), FormKind::OwnedDialog, [] {
        return new DeleteDialog({"AaBarangHapus", "AaBarang", {QStringLiteral("Barcode"), QStringLiteral("Nama"), QStringLiteral("Kategori")},
                                 {QStringLiteral("TxtKode"), QStringLiteral("TxtNama"), QStringLiteral("TxtKategori")}, 6270, 1950},
                                FormRegistry::instance().mainWindow());
    });
    // The owner is looked up inside the factory, not at registration, so a pick list belongs to
    // the goods dialog that is loaded when the pick list is built.
    forms.registerForm(kUnits, FormKind::OwnedDialog, [] { return new AaBarangSatuan(loadedDialog()); });
    forms.registerForm(kCategories, FormKind::OwnedDialog, [] { return new AaBarangKategori(loadedDialog()); });
    // Both pick lists are also tied to the goods dialog by name, under the same constants they are
    // registered with.
    forms.setOwnerForm(kUnits, kDialog);
    forms.setOwnerForm(kCategories, kDialog);
}

}  // namespace tk
