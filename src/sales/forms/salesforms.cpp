#include "sales/forms/salesforms.h"

namespace tk {

void registerSalesForms() {
    static bool done = false;
    if (done)
        return;
    done = true;
}

}  // namespace tk
