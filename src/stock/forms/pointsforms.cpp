/*
 * Registers the six reward point windows with the form registry, each under its name from
 * `pointsparts` and with a factory that builds it.
 */
#include "stock/forms/pointsforms.h"

#include "stock/forms/aapoinhadiah.h"
#include "stock/forms/cepointransaksi.h"
#include "stock/forms/cepointransaksiinput.h"
#include "stock/forms/pointsparts.h"
#include "ui/formregistry.h"

namespace tk {

using namespace pointsparts;

void registerPointsForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kGiftList, FormKind::Child, [] { return new AaPoinHadiah; });
    forms.registerForm(kGiftInput, FormKind::OwnedDialog, [] { return new AaPoinHadiahInput; });
    forms.registerForm(kPoints, FormKind::Child, [] { return new CePoinTransaksi; });
    forms.registerForm(kExchange, FormKind::OwnedDialog, [] { return new CePoinTransaksiInput; });
    forms.registerForm(kCustomerPicker, FormKind::OwnedDialog, [] { return new PointsPicker(PointsPicker::Kind::Customer); });
    forms.registerForm(kGiftPicker, FormKind::OwnedDialog, [] { return new PointsPicker(PointsPicker::Kind::Gift); });
    // Both pickers are the one class `PointsPicker`, told apart by its `Kind`; the exchange dialog
    // owns them, so a renamed exchange key must reach these lines too.
    forms.setOwnerForm(kCustomerPicker, kExchange);
    forms.setOwnerForm(kGiftPicker, kExchange);
}

}  // namespace tk
