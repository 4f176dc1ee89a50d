#pragma once
// The small "Konfirmasi" dialog of a master list: captions with a value label "-" beside each, and
// "HAPUS", which deletes the list's selected row through its HAPUSDELETETERPILIH, and "BATAL".
#include "ui/childform.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

namespace tk {

class DeleteDialog : public OwnedDialog {
    Q_OBJECT

public:
    struct Design {
        const char* name;        // "AaSuplierHapus"
        const char* listName;    // the list it deletes from: "AaSuplier"
        QStringList captions;    // one line each: "Kode", "Nama", "Alamat"
        QStringList valueNames;  // the value labels' names, one per caption: "TxtKode", "TxtNama", ...
        double width, height;    // the client area in twips
    };

    explicit DeleteDialog(const Design& design, QWidget* owner = nullptr);

    QList<QLabel*> values;  // the value labels, in the captions' order
    QPushButton* CmdHapus;
    QPushButton* CmdBatal;
};

}  // namespace tk
