#include "ui/passwordmask.h"

#include <QLineEdit>

namespace tk {

void maskPassword(QLineEdit* box, QChar mask) {
    // The style's own mask (a dot) is replaced by the form's character; the box takes it when its
    // echo mode is set and whenever its style changes.
    box->setStyleSheet(box->styleSheet() +
                       QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(mask.unicode()));
    box->setEchoMode(QLineEdit::Password);
}

}  // namespace tk
