#include "masters/forms/mastersforms.h"

namespace tk {

void registerMastersForms() {
    static bool done = false;
    if (done)
        return;
    done = true;
}

}  // namespace tk
