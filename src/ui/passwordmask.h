#pragma once
// Password boxes: every typed character shows as the form's mask character ("*" in most forms).
#include <QChar>

class QLineEdit;

namespace tk {

void maskPassword(QLineEdit* box, QChar mask = QLatin1Char('*'));

}  // namespace tk
