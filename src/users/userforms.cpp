/*
 * Gives user forms a registration call whose body runs once.
 */
#include "users/userforms.h"

namespace tk {

void registerUserForms() {
    static bool done = false;
    if (done)
        return;
    done = true;
}

}  // namespace tk
