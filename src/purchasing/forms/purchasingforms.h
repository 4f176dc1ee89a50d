#pragma once
// The windows of the purchases: the hub, the purchase form with its backdrop, the cost dialog and the
// two lookups, and the purchase list.
namespace tk {

// Registers the purchase windows (again after a registry reset).
void registerPurchasingForms();

}  // namespace tk
