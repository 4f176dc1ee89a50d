/*
 * Puts the cash book's list, report and three dialogs into the shared form registry, each as a
 * name, a kind and a factory.
 */
#include "finance/forms/cashbookforms.h"

#include "finance/forms/cashbookparts.h"
#include "finance/forms/eelaporankas.h"
#include "finance/forms/frmkas.h"
#include "finance/forms/frmkashapus.h"
#include "finance/forms/frmkasinput.h"
#include "finance/forms/frmkasinputkategori.h"
#include "ui/formregistry.h"

namespace tk {

using namespace cashbookparts;

void registerCashBookForms() {
    auto& forms = FormRegistry::instance();
    // The lambda defers construction: each call makes a new window and returns it as a raw
    // pointer.
    forms.registerForm(kList, FormKind::Child, [] { return new FrmKas; });
    forms.registerForm(kReport, FormKind::Child, [] { return new EeLaporanKas; });
    forms.registerForm(kInput, FormKind::OwnedDialog, [] { return new FrmKasInput; });
    forms.registerForm(kCategories, FormKind::OwnedDialog, [] { return new FrmKasInputKategori; });
    // Ties the category dialog to the entry dialog by registry name; both names are registered by
    // this point.
    forms.setOwnerForm(kCategories, kInput);
    forms.registerForm(kDelete, FormKind::OwnedDialog, [] { return new FrmKasHapus; });
}

}  // namespace tk
