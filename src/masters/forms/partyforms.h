#pragma once
// Registers the lists and record dialogs of the suppliers, sales persons, doctors and dosage labels.

namespace tk {

void registerPartyForms();

}  // namespace tk
