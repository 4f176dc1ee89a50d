#include "sales/forms/salesforms.h"

#include "sales/forms/salelistforms.h"

namespace tk {

void registerSalesForms() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerSaleListForms();
}

}  // namespace tk
