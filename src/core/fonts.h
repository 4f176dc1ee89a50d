#pragma once
// The font of the windows' captions, labels and boxes, and of the text under a printed barcode.

namespace tk {

constexpr char kSansSerif[] = "MS Sans Serif";

}  // namespace tk
