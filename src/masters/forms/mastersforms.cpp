#include "masters/forms/mastersforms.h"

#include "masters/forms/labelforms.h"

namespace tk {

void registerMastersForms() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerLabelForms();
}

}  // namespace tk
