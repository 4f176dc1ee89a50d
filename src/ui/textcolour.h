#pragma once
// The colour of a label's text.
#include <QColor>
#include <QWidget>

namespace tk {

// Sets the widget's window-text colour, which a label's text and a plain frame's line are drawn in, in
// every state, disabled included.
void setTextColour(QWidget* widget, const QColor& colour);

}  // namespace tk
