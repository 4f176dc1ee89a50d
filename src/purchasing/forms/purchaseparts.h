#pragma once
// What the purchase windows share: the form registry and the read-only boxes.
#include "ui/formbuilder.h"
#include "ui/formregistry.h"

#include <QLineEdit>

#include <initializer_list>

namespace tk::purchaseparts {

inline FormRegistry& reg() { return FormRegistry::instance(); }

inline void readOnly(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* b : boxes) {
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
        tint(b);
    }
}

}  // namespace tk::purchaseparts
