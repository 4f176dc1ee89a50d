#pragma once
// Small pieces shared by the water subsystem's input dialogs.
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace tk {

// A field label placed in twips (left, top, width); right-aligned when `right` is set.
QLabel* fieldLabel(QWidget* parent, const QString& caption, int left, int top, int width, bool right = false);
// A separator line across a dialog, placed in twips (left, top, width).
QFrame* separatorLine(QWidget* parent, int left, int top, int width);
// The theme's background picture behind a dialog's controls, stretched over the whole dialog.
QLabel* backgroundPicture(QWidget* dialog);
// The light blue background of the read-only boxes and labels (red 200, green 226, blue 255).
void tint(QWidget* widget);

}  // namespace tk
