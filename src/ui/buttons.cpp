/*
 * Creates a push button its parent owns; inside a QDialog auto-default would start switched on.
 */
#include "ui/buttons.h"

#include <QPushButton>

namespace tk {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace tk
