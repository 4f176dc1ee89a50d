#pragma once
// The command buttons of the forms.
#include <QString>

class QPushButton;
class QWidget;

namespace tk {

// A button named `name` (its object name, which tests and key handling look up) with the caption;
// Enter in another control never clicks it (no auto-default).
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);

}  // namespace tk
