#pragma once
// Registers the barcode label windows: AaBarangBarcode, FrmBarcode2 and FrmBarcode.

namespace tk {

// Registers the three label windows. Once.
void registerLabelForms();

}  // namespace tk
