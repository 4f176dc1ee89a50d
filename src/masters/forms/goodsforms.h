#pragma once
// Registers the goods list, the goods dialog and the two pick-list dialogs of units and categories.

namespace tk {

void registerGoodsForms();

}  // namespace tk
