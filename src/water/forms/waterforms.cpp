#include "water/forms/waterforms.h"

#include "ui/formregistry.h"
#include "water/forms/billingforms.h"
#include "water/forms/customerforms.h"

namespace tk {

void registerWaterForms() {
    // Once in the registry: a registry started afresh (FormRegistry::reset()) takes them again.
    if (FormRegistry::instance().isRegistered(QStringLiteral("CcMeterInput")))
        return;
    registerTariffCustomerForms();
    registerBillingForms();
}

}  // namespace tk
