#include "ui/passwordmask.h"

#include <QLineEdit>

namespace tk {

void maskPassword(QLineEdit* box, QChar mask) {
    box->setEchoMode(QLineEdit::Password);
    // The style's own mask (a dot) is replaced by the form's character.
    box->setStyleSheet(box->styleSheet() +
                       QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(mask.unicode()));
}

}  // namespace tk
