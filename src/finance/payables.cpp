/*
 * Reads suppliers from one table, either all their codes or the lines of a single supplier. Both
 * functions build their SELECT with selectColumns() and read cells by position.
 */
#include "finance/payables.h"

#include "db/keyedrecords.h"
#include "db/listquery.h"

namespace tk::finance {

namespace {

const QString kSuppliers = QStringLiteral("MASTERSUPLIER");

}  // namespace

// ---------------------------------------------------------------------------------------------

QStringList supplierCodes(Db& db) {
    QStringList codes;
    for (const Row& r : db.query(selectColumns({QStringLiteral("Kode")}, kSuppliers)))
        codes << r.text(0);
    return codes;
}

std::optional<SupplierLines> supplierLines(Db& db, const QString& kode) {
    const auto r = findByCode(db, selectColumns({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                                        QStringLiteral("Telpon")},
                                       kSuppliers) +
                                QStringLiteral(" WHERE \"Kode\" = ?"),
                            kode);
    if (!r)
        return std::nullopt;
    // Cells 0 to 3 follow the column order of the query and the member order of SupplierLines, so
    // a change to one needs the same change in the other two.
    return SupplierLines{r->text(0), r->text(1), r->text(2), r->text(3)};
}

}  // namespace tk::finance
