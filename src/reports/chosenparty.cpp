/*
 * Looks up one master row by its code and hands back its texts trimmed. Both public functions go
 * through rowOfCode, which builds the one-parameter query for findByCode; they differ in what they
 * return when no row is found.
 */
#include "reports/chosenparty.h"

#include "db/keyedrecords.h"

namespace tk::reports {

namespace {

std::optional<Row> rowOfCode(Db& db, const QString& table, const QStringList& columns, const QString& kode) {
    return findByCode(db, selectColumns(columns, table) + QStringLiteral(" WHERE \"Kode\" = ?"), kode);
}

}  // namespace

ChosenParty chosenParty(Db& db, const QString& table, const QString& boxText) {
    const auto r = rowOfCode(db, table,
                             {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"), QStringLiteral("Telpon")},
                             boxText);
    // The text goes back untrimmed: " x1 " without a row comes back as " x1 ", blanks included.
    if (!r)
        return {boxText, QString(), QString(), QString()};
    // The positions follow the column list passed above, so both have to change together.
    return {r->text(0).trimmed(), r->text(1).trimmed(), r->text(2).trimmed(), r->text(3).trimmed()};
}

QStringList chosenGoods(Db& db, const QString& kode) {
    const auto r = rowOfCode(db, QStringLiteral("MASTERBARANG"),
                             {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori")}, kode);
    if (!r)
        return {QString(), QString(), QString()};
    return {r->text(0).trimmed(), r->text(1).trimmed(), r->text(2).trimmed()};
}

}  // namespace tk::reports
