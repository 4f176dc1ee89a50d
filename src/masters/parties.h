#pragma once
// The party masters: suppliers (MASTERSUPLIER), sales persons (MASTERSALES), doctors (MASTERDOKTER)
// and the dosage labels (MASTERETIKET), each keyed by `Kode`. The four tables share one layout; a
// label uses only its code and its text (`Nama`, which may hold line breaks).
#include "db/db.h"
#include "db/keyedrecords.h"
#include "db/records.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tk {

// `Count`, last, is no kind: it counts the kinds, for the tables kept by a kind's place.
enum class PartyKind { Suplier, Sales, Dokter, Etiket, Count };

// A party as its dialog keeps it: every text exactly as typed.
struct Party {
    QString kode, nama, alamat, telpon, email, kontak, rekening, saldoHutang, keterangan;
};

QString partyTable(PartyKind kind);
// The columns a kind's dialog keeps (a label: Kode and Nama).
const RecordMap<Party>& partyRecord(PartyKind kind);
Party partyFromColumns(PartyKind kind, const QVariantMap& values);

// Every row, by code.
Rows listParties(Db& db, PartyKind kind);
// The rows whose joined code, name, address, telephone, e-mail, contact, balance and note (a label:
// code and text) contain the keyword as typed ("%" and "_" are wildcards), in the database's order.
// The bank account is not searched.
Rows searchParties(Db& db, PartyKind kind, const QString& keyword);
// The party's row that the code look-up (findByCode()) finds for `kode`. Throws DbError.
std::optional<Row> findParty(Db& db, PartyKind kind, const QString& kode);

// Each in one transaction. An added party's balance is empty. An edit of a supplier or a sales
// person leaves the stored balance as it is (the postings keep it); a doctor's edit writes back the
// balance its dialog loaded. Duplicate when another row holds the code; Missing when the row to
// rewrite is gone; DbError when the database fails otherwise.
SaveResult addParty(Db& db, PartyKind kind, const Party& party);
SaveResult updateParty(Db& db, PartyKind kind, const QString& oldKode, const Party& party);
int deleteParty(Db& db, PartyKind kind, const QString& kode);

// The list cells from column 1: code, name, address, telephone, e-mail, contact, bank account and
// note (a label: code and text).
QStringList partyCells(PartyKind kind, const Row& row);

}  // namespace tk
