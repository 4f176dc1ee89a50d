/*
 * A static flag lets only the first call past the check.
 */
#include "app/settingsforms.h"

namespace tk {

void registerSettingsForms() {
    static bool done = false;
    if (done)
        return;
    done = true;
}

}  // namespace tk
