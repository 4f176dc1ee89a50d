#pragma once
// The colour of a label's text.
#include <QColor>
#include <QWidget>

namespace tk {

// Sets the colour of the widget's text (its window-text colour) in every state, disabled included.
void setTextColour(QWidget* widget, const QColor& colour);

}  // namespace tk
