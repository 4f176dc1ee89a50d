#pragma once
// The search box of the lists: it shows "Cari..." while it is empty and unfocused, empties itself
// when it gets the focus showing "Cari...", and Enter in it (without Ctrl or Alt) runs the search.
#include <QLineEdit>
#include <QString>

#include <functional>

namespace tk {

// The search box's text while it is empty and unfocused.
inline constexpr const char kSearchPlaceholder[] = "Cari...";

// Gives `box` the behaviour above; `search` runs on Enter. The tooltip is the lists' usual one.
void makeSearchBox(QLineEdit* box, std::function<void()> search);

}  // namespace tk
