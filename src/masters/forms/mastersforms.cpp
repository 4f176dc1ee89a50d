#include "masters/forms/mastersforms.h"

#include "masters/forms/goodsforms.h"
#include "masters/forms/labelforms.h"
#include "masters/forms/partyforms.h"
#include "users/forms/operatorforms.h"

namespace tk {

void registerMastersForms() {
    static bool done = false;
    if (done)
        return;
    done = true;
    installRightChecks();
    registerGoodsForms();
    registerPartyForms();
    registerLabelForms();
}

}  // namespace tk
