/*
 * Registers the receivables windows by name with functions that create them on demand; the payment
 * window is an owned dialog, the others are child windows.
 */
#include "finance/forms/receivablesforms.h"

#include "finance/forms/ddpiutang.h"
#include "finance/forms/ddpiutangbayar.h"
#include "finance/forms/eelaporanbayarpiutang.h"
#include "finance/forms/eelaporanpiutang.h"
#include "finance/forms/receivablesparts.h"
#include "ui/formregistry.h"

namespace tk {

using namespace receivablesparts;

void registerReceivablesForms() {
    auto& forms = FormRegistry::instance();
    // The constant is the receivables' own "DdPiutang"; the payables have a kList too, with
    // another value, so the using directive above decides which window is meant.
    forms.registerForm(kList, FormKind::Child, [] { return new DdPiutang; });
    forms.registerForm(kPay, FormKind::OwnedDialog, [] { return new DdPiutangBayar; });
    forms.registerForm(kReport, FormKind::Child, [] { return new EeLaporanPiutang; });
    forms.registerForm(kHistory, FormKind::Child, [] { return new EeLaporanBayarPiutang; });
}

}  // namespace tk
