/*
 * Turns the text of a code box into a bound SQL condition or into the labels shown beside the box,
 * and formats report sums.
 */
#include "reports/reportfilters.h"

#include "sales/salelist.h"

namespace tk::reports {

void equalUnlessAll(ListQuery& query, const QString& column, const QString& boxText) {
    // A column name cannot be a bound parameter, so it is quoted into the SQL; the box's text
    // travels as the bound value.
    if (!isAllFilter(boxText))
        query.where(quoteIdentifier(column) + QStringLiteral(" = ?"), {boxText.trimmed()});
}

ChosenParty chosenParty(Db& db, const QString& table, const QString& boxText) {
    const auto r = db.first(selectColumns({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                                           QStringLiteral("Telpon")},
                                          table) +
                                QStringLiteral(" WHERE \"Kode\" = ?"),
                            {boxText.trimmed()});
    if (!r)
        return {boxText, QString(), QString(), QString()};
    return {r->text(0).trimmed(), r->text(1).trimmed(), r->text(2).trimmed(), r->text(3).trimmed()};
}

QString reportTotalText(double sum) { return sales::groupedAmount(sum); }

}  // namespace tk::reports
