#include "db/codebox.h"

#include "core/numbers.h"
#include "db/keyedrecords.h"

namespace tk {

CodeBox::CodeBox(Db& db, const QString& masterTable, const QString& boxText) {
    if (isAllFilter(boxText))
        return;
    if (const auto r = findByCode(db, selectColumns({QStringLiteral("Kode")}, masterTable) + QStringLiteral(" WHERE \"Kode\" = ?"),
                                  boxText)) {
        codes_ = documentCodes(db, masterTable, r->text(0));
        found_ = true;
    } else {
        codes_ = {boxText.trimmed()};
    }
}

void CodeBox::narrow(ListQuery& query, const QString& column) const {
    if (codes_.isEmpty())
        return;
    query.where(codesCondition(column, codes_.size()), QVariantList(codes_.cbegin(), codes_.cend()));
}

bool CodeBox::keeps(const QString& stored) const {
    if (codes_.isEmpty() || found_)
        return true;
    return equalCodes(stored, codes_.first());
}

}  // namespace tk
