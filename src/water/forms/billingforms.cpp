/*
 * Gives the form registry a factory for each of the four billing windows. Nothing is built here: a
 * window comes into being when its factory is run, and each run makes a new one.
 */
#include "water/forms/billingforms.h"

#include "ui/formregistry.h"
#include "water/forms/billlistforms.h"
#include "water/forms/ccmeterinput.h"
#include "water/forms/cctagihanbayar.h"

namespace tk {

void registerBillingForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(QStringLiteral("CcMeterInput"), FormKind::Separate, [] { return new CcMeterInput; });
    forms.registerForm(QStringLiteral("CcTagihan"), FormKind::Child, [] { return new CcTagihan; });
    forms.registerForm(QStringLiteral("CcPembayaran"), FormKind::Child, [] { return new CcPembayaran; });
    forms.registerForm(QStringLiteral("CcTagihanBayar"), FormKind::OwnedDialog, [] { return new CcTagihanBayar; });
}

}  // namespace tk
