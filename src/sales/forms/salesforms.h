#pragma once
// The windows of the sales: the hub, cashier screen A with its backdrop and dialogs.
namespace tk {

// Registers the sales windows. Once.
void registerSalesForms();

}  // namespace tk
