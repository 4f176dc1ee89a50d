#include "water/waterforms.h"

namespace tk {

void registerWaterForms() {
    static bool done = false;
    if (done)
        return;
    done = true;
}

}  // namespace tk
