#include "reports/chosenparty.h"

#include "db/listquery.h"

namespace tk::reports {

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

}  // namespace tk::reports
