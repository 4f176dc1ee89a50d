#include "users/forms/userforms.h"

#include "ui/formregistry.h"
#include "users/forms/operatorforms.h"

namespace tk {

void registerUserForms() {
    // Once in the registry: a registry started afresh (FormRegistry::reset()) takes them again.
    if (FormRegistry::instance().isRegistered(QStringLiteral("FrmOperator")))
        return;
    installRightChecks();
    auto& forms = FormRegistry::instance();
    forms.registerForm(QStringLiteral("FrmOperator"), FormKind::OwnedDialog,
                       [] { return new FrmOperator(FormRegistry::instance().mainWindow()); });
    forms.registerForm(QStringLiteral("FrmPassword"), FormKind::Child, [] { return new FrmPassword; });
}

}  // namespace tk
