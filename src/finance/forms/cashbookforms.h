#pragma once
// The registration of the cash book windows.

namespace tk {

void registerCashBookForms();

}  // namespace tk
