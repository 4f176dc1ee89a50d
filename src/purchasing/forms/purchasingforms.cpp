#include "purchasing/forms/purchasingforms.h"

namespace tk {

void registerPurchasingForms() {
    static bool done = false;
    if (done)
        return;
    done = true;
}

}  // namespace tk
