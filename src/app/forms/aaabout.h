#pragma once
// The About box.
#include "ui/childform.h"

class QLabel;

namespace tk {

class AaAbout : public OwnedDialog {
    Q_OBJECT
public:
    explicit AaAbout(QWidget* owner);
    QLabel* TxtJudul;
    QLabel* TxtVersi;
};

}  // namespace tk
