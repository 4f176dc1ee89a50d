#pragma once
// The registration of the receivables windows.

namespace tk {

void registerReceivablesForms();

}  // namespace tk
