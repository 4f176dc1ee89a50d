#pragma once
// The windows of the sales: the hub, cashier screen A with its backdrop and dialogs.
namespace tk {

// Registers the hub, cashier screen A, its backdrop, goods lookup and held-sales list (again on
// every call).
void registerCashierFormsA();
// Registers the sales windows. Once.
void registerSalesForms();

}  // namespace tk
