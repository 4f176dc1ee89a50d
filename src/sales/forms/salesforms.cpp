#include "sales/forms/salesforms.h"

#include "sales/forms/customerdialogs.h"

namespace tk {

void registerSalesForms() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerCustomerDialogs();
}

}  // namespace tk
