#pragma once
// The settings windows: the settings window with its pages and the point conversion window.

namespace tk {

// Registers the settings windows with the form registry (once).
void registerSettingsForms();

}  // namespace tk
