/*
 * Enters the purchase windows into the form registry under their names, each with a kind and a
 * factory that creates the window when it is called. The windows open each other by these names,
 * so a renamed entry has to be changed at its callers as well.
 */
#include "purchasing/forms/purchasingforms.h"

#include "purchasing/forms/bbbeli.h"
#include "purchasing/forms/bbbeli0.h"
#include "purchasing/forms/bbbeliback.h"
#include "purchasing/forms/bbbelihpp.h"
#include "purchasing/forms/bbbelitabel.h"
#include "purchasing/forms/purchaselistforms.h"
#include "purchasing/forms/purchasereturnforms.h"
#include "ui/formregistry.h"

namespace tk {

void registerPurchasingForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(QStringLiteral("BbBeli0"), FormKind::Child, [] { return new BbBeli0; });
    forms.registerForm(QStringLiteral("BbBeliTabel"), FormKind::Child, [] { return new BbBeliTabel; });
    forms.registerForm(QStringLiteral("BbBeliBack"), FormKind::Separate, [] { return new BbBeliBack; });
    forms.registerForm(QStringLiteral("BbBeli"), FormKind::OwnedDialog, [] { return new BbBeli; });
    // BbBeliTabel follows the same order when it shows a purchase, bringing up this owner before
    // the form.
    forms.setOwnerForm(QStringLiteral("BbBeli"), QStringLiteral("BbBeliBack"));
    forms.registerForm(QStringLiteral("BbBeliHPP"), FormKind::OwnedDialog, [] { return new BbBeliHPP; });
    forms.registerForm(QStringLiteral("BbBeliBarang"), FormKind::OwnedDialog, [] { return new BbBeliBarang; });
    forms.registerForm(QStringLiteral("BbBeliSuplier"), FormKind::OwnedDialog, [] { return new BbBeliSuplier; });
    // All three dialogs work for the purchase form, so it owns each of them.
    for (const char* dialog : {"BbBeliHPP", "BbBeliBarang", "BbBeliSuplier"})
        forms.setOwnerForm(QString::fromUtf8(dialog), QStringLiteral("BbBeli"));
    registerPurchaseListForms();
    registerPurchaseReturnForms();
}

}  // namespace tk
