#pragma once
// What the lists and record dialogs of the suppliers, sales persons, doctors and dosage labels share:
// the design of each kind, which drives its one list form and its one dialog.
#include "masters/parties.h"

#include <QString>

namespace tk {

// What the lists and dialogs of one kind differ in.
struct PartyDesign {
    PartyKind kind;
    const char* list;          // "AaSuplier"
    const char* title;         // "SUPLIER"
    const char* rights[3];     // add, edit, delete: "SuplierA", "SuplierB", "SuplierC"
    const char* dialog;        // "AaSuplierInput"
    const char* deleteDialog;  // "AaSuplierHapus"
    const char* deletedText;   // after the delete dialog's delete: "Suplier berhasil dihapus "
    int kodeWidth;             // of the list's Kode column, in twips
    const char* caption;       // of the dialog: "Input Data Suplier"
    const char* nameLabel;     // "Nama suplier *"
    const char* noun;          // in the dialog's messages: "Suplier"
};

const PartyDesign& partyDesign(PartyKind kind);

// A design's text as a QString.
inline QString latin(const char* s) { return QString::fromLatin1(s); }

}  // namespace tk
