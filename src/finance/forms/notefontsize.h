#pragma once
// The note's font size box of the payment and cash entry dialogs.
#include <QString>

class QComboBox;

namespace tk {

// Fills the box with the sizes "5" to "24" and shows the dialog's own default size.
void fillNoteFontSizes(QComboBox* box, const QString& shown);

}  // namespace tk
