#pragma once
// An operator put straight into MASTERUSER through the operator save, for tests of the windows that
// read operators.
#include "users/operators.h"

#include <QStringList>

namespace tk::test {

// Rights are flag columns in any letter case ("pengaturan", "GolonganA").
inline OperatorSave seedOperator(Db& db, const QString& name, const QString& password, const QStringList& rights) {
    OperatorInput in;
    in.nama = name;
    in.password = password;
    for (const QString& r : rights)
        in.granted.insert(r.toLower());
    return saveOperator(db, std::nullopt, in);
}

}  // namespace tk::test
