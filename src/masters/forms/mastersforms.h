#pragma once
// The windows of the goods master and the barcode labels.
namespace tk {

// Registers the goods list and dialog, the unit and category dialogs and the three label windows. Once.
void registerMastersForms();

}  // namespace tk
