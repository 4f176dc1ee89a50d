/*
 * Runs one list window for all the party kinds. The constructor takes the kind's design for its
 * names, rights and texts, and the overrides hand the design's kind to the party functions that
 * read, search, format and delete rows. The add and edit dialogs are opened under the name the
 * design gives, the same name they are registered by.
 */
#include "masters/forms/partylist.h"

#include "db/connection.h"
#include "masters/forms/partydialog.h"
#include "ui/twips.h"

#include <QLabel>

namespace tk {

// ---------------------------------------------------------------------------------------------
// PartyList

PartyList::PartyList(PartyKind kind) : ListForm(latin(partyDesign(kind).title)), design_(partyDesign(kind)) {
    setObjectName(latin(design_.list));
    setRights(latin(design_.rights[0]), latin(design_.rights[1]), latin(design_.rights[2]));
    // Every activation shows the whole table again.
    setFillOnLoad(false);
    // The first activation does the initial fill as well, which is why the fill on load is
    // switched off.
    setRefillOnActivate(true);
    const bool label = kind == PartyKind::Etiket;
    setDeleteColumns(label ? 2 : 8, label ? 2 : 4);
    setDeletedSelectedText(latin(design_.deletedText));
    placeTwips(Label7, 120, 0, 2775, 735);
}

// The connection step comes before the base class's own loading.
void PartyList::onLoad() {
    BukaKoneksi();
    ListForm::onLoad();
}

// A label has three columns, every other kind nine. Only the Kode width of the nine comes from the
// design; a label's is the 2000 written here.
QList<ListColumn> PartyList::columns() const {
    if (design_.kind == PartyKind::Etiket)
        return {{QStringLiteral("NO"), 800}, {QStringLiteral("Kode"), 2000}, {QStringLiteral("Etiket"), 8500}};
    return {{QStringLiteral("NO"), 800},        {QStringLiteral("Kode"), design_.kodeWidth}, {QStringLiteral("Nama"), 2500},
            {QStringLiteral("Alamat"), 4000},   {QStringLiteral("Telpon"), 2000},            {QStringLiteral("Email"), 2000},
            {QStringLiteral("Kontak"), 2000},   {QStringLiteral("Rekening"), 2000},          {QStringLiteral("Keterangan"), 4000}};
}

Rows PartyList::fetchAll(Db& db) { return listParties(db, design_.kind); }

Rows PartyList::fetchSearch(Db& db, const QString& keyword) { return searchParties(db, design_.kind, keyword); }

QStringList PartyList::cells(const Row& row) const { return partyCells(design_.kind, row); }

void PartyList::tambah() { openAddDialog<PartyDialog>(latin(design_.dialog)); }

void PartyList::rubah(const QString& key) {
    // Copied into a local so that the lookup passed on holds the kind itself and does not depend
    // on this list.
    const PartyKind kind = design_.kind;
    openEditDialog<PartyDialog>(latin(design_.dialog), key,
                                [kind](Db& db, const QString& kode) { return findParty(db, kind, kode); });
}

int PartyList::hapusData(Db& db, const QString& key) { return deleteParty(db, design_.kind, key); }
}  // namespace tk
