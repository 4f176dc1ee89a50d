#include "water/forms/waterforms.h"

#include "water/forms/billingforms.h"
#include "water/forms/customerforms.h"

namespace tk {

void registerWaterForms() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerTariffCustomerForms();
    registerBillingForms();
}

}  // namespace tk
