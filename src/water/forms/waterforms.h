#pragma once
// The water operator's windows: tariff classes, customers, meter readings, bills and payments.

namespace tk {

// Registers every window of the water subsystem with the form registry (once).
void registerWaterForms();

}  // namespace tk
