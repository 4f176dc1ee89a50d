/*
 * Answers whether an operator holds a right, either from a row loaded once (Rights::load, then
 * granted) or by a fresh query (holds, grantedNow). An unknown operator holds nothing, except
 * while MASTERUSER is empty: then every right is granted so that the first operator can be
 * created.
 */
#include "users/rights.h"

#include "db/catalogue.h"

QString OperatorAktif;

namespace tk {

// "true" and "-1" grant; "1", "False" and an empty text do not.
bool rightTextGrants(const QString& stored) {
    return stored.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || stored == QStringLiteral("-1");
}

Rights Rights::load(Db& db, const QString& operatorName) {
    Rights r;
    const auto row = db.first(QStringLiteral("SELECT * FROM \"MASTERUSER\" WHERE \"Nama\" = ?"), {operatorName});
    if (row) {
        r.known_ = true;
        r.row_ = *row;
    } else {
        r.firstRun_ = db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"MASTERUSER\"")).toInt() == 0;
    }
    return r;
}

bool Rights::holds(Db& db, const QString& operatorName, const QString& column) {
    // A right that the table does not list belongs to the settings holders.
    static const TableDef* const users = findTable(QStringLiteral("MASTERUSER"));
    // A column name cannot be bound as a parameter, so only the catalogue's own spelling goes into
    // the SQL.
    const ColumnDef* listed = users ? users->column(column) : nullptr;
    const QString read = listed ? listed->name : QStringLiteral("pengaturan");
    const auto row = db.first(QStringLiteral("SELECT ") + quoteIdentifier(read) +
                                  QStringLiteral(" FROM \"MASTERUSER\" WHERE \"Nama\" = ?"),
                              {operatorName});
    if (row)
        return rightTextGrants(row->text(0));
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"MASTERUSER\"")).toInt() == 0;
}

bool Rights::granted(const QString& column) const {
    if (firstRun_)
        return true;
    if (!known_)
        return false;
    if (!row_.has(column))
        return rightTextGrants(row_.text(QStringLiteral("pengaturan")));
    return rightTextGrants(row_.text(column));
}

bool grantedNow(const QString& column) { return Rights::holds(Db::main(), OperatorAktif, column); }

// A database failure counts as not granted; grantedNow lets the error through instead.
bool granted(const QString& column) {
    try {
        return grantedNow(column);
    } catch (const DbError&) {
        return false;
    }
}

bool continueFirstRunAs(Db& db, const QString& savedName) {
    // A name that already has a row is kept; otherwise the saved operator takes over, in its
    // stored spelling.
    if (Rights::load(db, OperatorAktif).known())
        return false;
    const auto row = db.first(QStringLiteral("SELECT \"Nama\" FROM \"MASTERUSER\" WHERE \"Nama\" = ?"), {savedName});
    if (!row)
        return false;
    OperatorAktif = row->text(0);
    return true;
}

}  // namespace tk
