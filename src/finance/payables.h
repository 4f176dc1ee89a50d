#pragma once
// The suppliers as the payables windows' filter boxes and labels read them (the payables themselves
// and their payments: finance/debtlists.h). The queries read only; every value they compare with is a
// bound parameter.
#include "db/db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tk::finance {

// ---------------------------------------------------------------------------------------------
// Suppliers for the filter boxes

// Every supplier code, in the database's order. Throws DbError.
QStringList supplierCodes(Db& db);
struct SupplierLines {
    QString kode, nama, alamat, telpon;
};
// The supplier that the code look-up (findByCode()) finds for `kode`, its code as stored; none when it
// finds none. Throws DbError.
std::optional<SupplierLines> supplierLines(Db& db, const QString& kode);

}  // namespace tk::finance
