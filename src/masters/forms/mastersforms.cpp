#include "masters/forms/mastersforms.h"

#include "masters/forms/goodsforms.h"
#include "masters/forms/labelforms.h"
#include "masters/forms/partyforms.h"
#include "ui/formregistry.h"
#include "users/forms/operatorforms.h"

namespace tk {

void registerMastersForms() {
    // Once in the registry: a registry started afresh (FormRegistry::reset()) takes them again.
    if (FormRegistry::instance().isRegistered(QStringLiteral("AaSuplier")))
        return;
    installRightChecks();
    registerGoodsForms();
    registerPartyForms();
    registerLabelForms();
}

}  // namespace tk
