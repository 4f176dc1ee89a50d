#include "users/forms/userforms.h"

#include "ui/formregistry.h"
#include "users/forms/operatorforms.h"

namespace tk {

void registerUserForms() {
    static bool done = false;
    if (done)
        return;
    done = true;
    installRightChecks();
    auto& forms = FormRegistry::instance();
    forms.registerForm(QStringLiteral("FrmOperator"), FormKind::OwnedDialog,
                       [] { return new FrmOperator(FormRegistry::instance().mainWindow()); });
    forms.registerForm(QStringLiteral("FrmPassword"), FormKind::Child, [] { return new FrmPassword; });
}

}  // namespace tk
