/*
 * Reads and writes the four kinds of party through one set of functions that take the kind and
 * look up its record map in partyRecord. The map supplies the table name, the select and the
 * values to store, so listing, searching and saving work from the same fields. The columns
 * searched and the columns shown are separate lists, which a new field has to be added to by hand.
 * No state is kept between calls.
 */
#include "masters/parties.h"

#include "db/listquery.h"

namespace tk {

namespace {

QVector<Field<Party>> partyFields() {
    return {
        textField(QStringLiteral("Kode"), &Party::kode),
        textField(QStringLiteral("Nama"), &Party::nama),
        textField(QStringLiteral("Alamat"), &Party::alamat),
        textField(QStringLiteral("Telpon"), &Party::telpon),
        textField(QStringLiteral("Email"), &Party::email),
        textField(QStringLiteral("Kontak"), &Party::kontak),
        textField(QStringLiteral("Rekening"), &Party::rekening),
        textField(QStringLiteral("SaldoHutang"), &Party::saldoHutang),
        memoField(QStringLiteral("Keterangan"), &Party::keterangan),
    };
}

// These maps are built during start-up, so static initialisers in other source files cannot count
// on them being ready.
const RecordMap<Party> kSuplier(QStringLiteral("MASTERSUPLIER"), partyFields());
const RecordMap<Party> kSales(QStringLiteral("MASTERSALES"), partyFields());
const RecordMap<Party> kDokter(QStringLiteral("MASTERDOKTER"), partyFields());
const RecordMap<Party> kEtiket(QStringLiteral("MASTERETIKET"), {
    textField(QStringLiteral("Kode"), &Party::kode),
    textField(QStringLiteral("Nama"), &Party::nama),
});

const QString kBalance = QStringLiteral("SaldoHutang");

bool isLabel(PartyKind kind) { return kind == PartyKind::Etiket; }

// partyCells() fills its cells in this order, so a change here moves the list's columns. The
// balance is left out.
QStringList shownColumns(PartyKind kind) {
    if (isLabel(kind))
        return {QStringLiteral("Kode"), QStringLiteral("Nama")};
    return {QStringLiteral("Kode"),   QStringLiteral("Nama"),     QStringLiteral("Alamat"),
            QStringLiteral("Telpon"), QStringLiteral("Email"),    QStringLiteral("Kontak"),
            QStringLiteral("Rekening"), QStringLiteral("Keterangan")};
}

QString selectParties(PartyKind kind) { return partyRecord(kind).selectSql(); }

}  // namespace

QString partyTable(PartyKind kind) { return partyRecord(kind).table(); }

const RecordMap<Party>& partyRecord(PartyKind kind) {
    switch (kind) {
    case PartyKind::Suplier:
        return kSuplier;
    case PartyKind::Sales:
        return kSales;
    case PartyKind::Dokter:
        return kDokter;
    case PartyKind::Etiket:
    case PartyKind::Count:  // no kind
        break;
    }
    // Reached for Etiket and for Count, so the function has a valid reference to return in either
    // case.
    return kEtiket;
}

Party partyFromColumns(PartyKind kind, const QVariantMap& values) { return partyRecord(kind).read(Row::fromValues(values)); }

Rows listParties(Db& db, PartyKind kind) { return db.query(selectParties(kind) + QStringLiteral(" ORDER BY \"Kode\"")); }

Rows searchParties(Db& db, PartyKind kind, const QString& keyword) {
    QStringList searched;
    // The balance is searched although partyCells() does not show it, so a row can match on
    // something the list does not display.
    if (isLabel(kind))
        searched = {QStringLiteral("Kode"), QStringLiteral("Nama")};
    else
        searched = {QStringLiteral("Kode"),  QStringLiteral("Nama"),   QStringLiteral("Alamat"), QStringLiteral("Telpon"),
                    QStringLiteral("Email"), QStringLiteral("Kontak"), kBalance,                 QStringLiteral("Keterangan")};
    ListQuery q;
    q.search(searched, keyword);
    // The clause and the parameters must come from the same ListQuery, as the placeholders and
    // their values belong together.
    return db.query(selectParties(kind) + q.whereClause(), q.params());
}

std::optional<Row> findParty(Db& db, PartyKind kind, const QString& kode) {
    return findByCode(db, QStringLiteral("SELECT * FROM ") + quotedTable(partyTable(kind)) + QStringLiteral(" WHERE \"Kode\" = ?"),
                      kode);
}

SaveResult addParty(Db& db, PartyKind kind, const Party& party) {
    // Clearing a copy leaves the caller's party unchanged, and a balance it carries is not stored.
    Party fresh = party;
    fresh.saldoHutang.clear();
    return insertKeyedRecord(db, partyTable(kind), partyRecord(kind).values(fresh));
}

SaveResult updateParty(Db& db, PartyKind kind, const QString& oldKode, const Party& party) {
    const bool keepsBalance = kind == PartyKind::Suplier || kind == PartyKind::Sales;
    // The row is found by oldKode while the new code travels in the party's values, which is how
    // an edit can change the code.
    return updateKeyedRecord(db, partyTable(kind), oldKode,
                             partyRecord(kind).values(party, keepsBalance ? QStringList{kBalance} : QStringList{}));
}

int deleteParty(Db& db, PartyKind kind, const QString& kode) { return deleteKeyedRecord(db, partyTable(kind), kode); }

QStringList partyCells(PartyKind kind, const Row& row) {
    QStringList cells;
    for (const QString& c : shownColumns(kind))
        cells.append(row.text(c));
    return cells;
}

}  // namespace tk
