/*
 * Enters the three barcode label windows in the form registry, each with a factory that makes a
 * new window per call; the free-text labels are a child window, the two others owned windows.
 */
#include "masters/forms/labelforms.h"

#include "masters/forms/aabarangbarcode.h"
#include "masters/forms/frmbarcode.h"
#include "masters/forms/frmbarcode2.h"
#include "ui/formregistry.h"

namespace tk {

// ---------------------------------------------------------------------------------------------

void registerLabelForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(QStringLiteral("AaBarangBarcode"), FormKind::OwnedWindow, [] { return new AaBarangBarcode; });
    forms.registerForm(QStringLiteral("FrmBarcode2"), FormKind::OwnedWindow, [] { return new FrmBarcode2; });
    forms.registerForm(QStringLiteral("FrmBarcode"), FormKind::Child, [] { return new FrmBarcode; });
}

}  // namespace tk
