#pragma once
// The registration of the payables windows.

namespace tk {

// Registers the payables windows (again after a registry reset).
void registerPayablesForms();

}  // namespace tk
