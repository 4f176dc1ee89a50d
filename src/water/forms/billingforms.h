#pragma once
// The billing windows: the meter-reading form, the bill list, the bill payment form and the
// paid-bill list.

namespace tk {

// Registers the billing windows with the form registry under the names the main window opens.
void registerBillingForms();

}  // namespace tk
