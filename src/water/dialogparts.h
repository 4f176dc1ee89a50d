#pragma once
// Small pieces shared by the water subsystem's input dialogs.
#include <QString>

class QLabel;
class QWidget;

namespace tk {

// A field label placed in twips (left, top, width); right-aligned when `right` is set.
QLabel* fieldLabel(QWidget* parent, const QString& caption, int left, int top, int width, bool right = false);
// The light blue background of the read-only boxes and labels (red 200, green 226, blue 255).
void tint(QWidget* widget);

}  // namespace tk
