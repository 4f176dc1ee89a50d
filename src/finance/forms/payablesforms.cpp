/*
 * Registers the four payables windows by name, each with a function that creates a new window when
 * it is called, so no window is built during registration. The payment window is registered as an
 * owned dialog, the other three as child windows.
 */
#include "finance/forms/payablesforms.h"

#include "finance/forms/ddhutang.h"
#include "finance/forms/ddhutangbayar.h"
#include "finance/forms/eelaporanbayarhutang.h"
#include "finance/forms/eelaporanhutang.h"
#include "finance/forms/payablesparts.h"
#include "ui/formregistry.h"

namespace tk {

using namespace payablesparts;

// ---------------------------------------------------------------------------------------------

void registerPayablesForms() {
    FormRegistry& forms = reg();
    forms.registerForm(kList, FormKind::Child, [] { return new DdHutang; });
    forms.registerForm(kPayment, FormKind::OwnedDialog, [] { return new DdHutangBayar; });
    forms.registerForm(kReport, FormKind::Child, [] { return new EeLaporanHutang; });
    forms.registerForm(kPayments, FormKind::Child, [] { return new EeLaporanBayarHutang; });
}

}  // namespace tk
