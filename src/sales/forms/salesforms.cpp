#include "sales/forms/salesforms.h"

#include "sales/forms/cbjual.h"
#include "sales/forms/customerdialogs.h"
#include "sales/forms/ccjual.h"
#include "sales/forms/ccjual0.h"
#include "sales/forms/ccjualback.h"
#include "sales/forms/ccjualdialogs.h"
#include "sales/forms/saleviewer.h"
#include "ui/formregistry.h"
#include "sales/forms/salelistforms.h"

namespace tk {

void registerCashierFormsA() {
    auto& forms = FormRegistry::instance();
    // The sales list's LIHAT shows a saved sale in screen A, without hiding the main window.
    setSaleViewer([](const sales::Sale& sale) {
        showCashierScreenA();
        if (auto* screen = FormRegistry::instance().get<CcJual>(QStringLiteral("CcJual")))
            screen->viewSavedSale(sale);
    });
    forms.registerForm(QStringLiteral("CcJual0"), FormKind::Child, [] { return new CcJual0; });
    forms.registerForm(QStringLiteral("CcJualBack"), FormKind::Separate, [] { return new CcJualBack; });
    // The screen stands above its backdrop; its dialogs stand above the screen and block it.
    forms.registerForm(QStringLiteral("CcJual"), FormKind::OwnedDialog, [] { return new CcJual; });
    forms.setOwnerForm(QStringLiteral("CcJual"), QStringLiteral("CcJualBack"));
    forms.registerForm(QStringLiteral("CcJualBarang"), FormKind::OwnedDialog, [] { return new CcJualBarang; });
    forms.setOwnerForm(QStringLiteral("CcJualBarang"), QStringLiteral("CcJual"));
    forms.registerForm(QStringLiteral("CcJualPending"), FormKind::OwnedDialog, [] { return new CcJualPending; });
    forms.setOwnerForm(QStringLiteral("CcJualPending"), QStringLiteral("CcJual"));
}

void registerSalesForms() {
    // Once in the registry: a registry started afresh (FormRegistry::reset()) takes them again.
    if (FormRegistry::instance().isRegistered(QStringLiteral("CcJual")))
        return;
    registerCustomerDialogs();
    registerCashierFormsA();
    registerSaleListForms();
    registerCashierFormsB();
}

}  // namespace tk
