#pragma once
// The operator windows: operator list, operator dialog, password change.

namespace tk {

// Registers the operator windows with the form registry (once).
void registerUserForms();

}  // namespace tk
