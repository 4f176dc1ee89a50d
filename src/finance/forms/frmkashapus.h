#pragma once
// The cash delete dialog (`FrmKasHapus`).
#include "ui/childform.h"

class QLabel;
class QPushButton;

namespace tk {

class FrmKasHapus : public OwnedDialog {
    Q_OBJECT

public:
    FrmKasHapus();

    QLabel* TxtKode;
    QLabel* TxtNama;
    QLabel* TxtKategori;
    QPushButton* CmdHapus;
    QPushButton* CmdBatal;
};

}  // namespace tk
