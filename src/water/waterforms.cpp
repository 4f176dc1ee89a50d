/*
 * Runs the tariff-customer and billing form registrations once per process; later calls return at
 * once.
 */
#include "water/waterforms.h"

#include "water/billingforms/billingforms.h"
#include "water/customers/customerforms.h"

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
