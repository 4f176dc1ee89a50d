#pragma once
// How a saved sale is shown again in cashier screen A: the screen installs its viewer, and the sales
// list hands it the sale it read. Without a viewer the list says that the screen is not available.
#include "sales/sale.h"

#include <functional>

namespace tk {

using SaleViewer = std::function<void(const sales::Sale&)>;

// The viewer cashier screen A installs (an empty function removes it).
void setSaleViewer(SaleViewer viewer);
// Shows the sale in the installed viewer; false when none is installed.
bool showSaleInViewer(const sales::Sale& sale);
// What the sales list says when no viewer is installed.
inline constexpr const char kNoSaleViewer[] = "Layar kasir belum tersedia untuk menampilkan transaksi ini  ";

}  // namespace tk
