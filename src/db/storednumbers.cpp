#include "db/storednumbers.h"

#include "core/numbers.h"

namespace tk {

QString exactTextCondition(const Db& db, const QString& column) {
    const QString c = quoteIdentifier(column);
    return db.isMySql() ? QStringLiteral("CAST(") + c + QStringLiteral(" AS BINARY) = CAST(? AS BINARY)")
                        : c + QStringLiteral(" = ? COLLATE BINARY");
}

QString spellingsCondition(const Db& db, const QString& column, const QStringList& spellings, QVariantList& params) {
    if (spellings.isEmpty())
        return QStringLiteral("1 = 0");
    QStringList each;
    for (const QString& s : spellings) {
        each << exactTextCondition(db, column);
        params << s;
    }
    return u'(' + each.join(QStringLiteral(" OR ")) + u')';
}

QStringList numberSpellings(Db& db, const QString& table, const QString& column, const QString& number,
                            const QString& alsoWhere) {
    const QString bare = number.trimmed();
    if (bare.isEmpty())
        return {};
    // The server compares the function's result by the column's collation, which takes more texts as
    // equal than the rule (and would fold them into one under DISTINCT); the file compares it by bytes
    // unless told otherwise. The rule then picks.
    const QString c = quoteIdentifier(column);
    QString sql = QStringLiteral("SELECT ") + c + QStringLiteral(" FROM ") + quotedTable(table) +
                  QStringLiteral(" WHERE TRIM(") + c +
                  (db.isMySql() ? QStringLiteral(") = ?") : QStringLiteral(") COLLATE NOCASE = ?"));
    if (!alsoWhere.isEmpty())
        sql += QStringLiteral(" AND (") + alsoWhere + u')';
    QStringList spellings;
    for (const Row& r : db.query(sql, {bare}))
        if (const QString stored = r.text(0); equalCodes(stored.trimmed(), bare) && !spellings.contains(stored))
            spellings << stored;
    return spellings;
}

QString storedNumberCondition(Db& db, const QString& table, const QString& column, const QString& number,
                              QVariantList& params) {
    // The engine's "=" takes every spelling the rule takes (the file compares the column without regard
    // to the case of A to Z, the server by its collation, trailing blanks aside), and serves from the
    // column's index; the rule then picks among them, and each is compared byte for byte.
    const QString c = quoteIdentifier(column);
    QStringList spellings;
    for (const Row& r : db.query(QStringLiteral("SELECT ") + c + QStringLiteral(" FROM ") + quotedTable(table) +
                                     QStringLiteral(" WHERE ") + c + QStringLiteral(" = ?"),
                                 {number}))
        if (const QString stored = r.text(0); equalCodes(stored, number) && !spellings.contains(stored))
            spellings << stored;
    if (spellings.isEmpty())
        return QStringLiteral("1 = 0");
    params << number;
    return u'(' + c + QStringLiteral(" = ? AND ") + spellingsCondition(db, column, spellings, params) + u')';
}

DocumentNumber findDocumentNumber(Db& db, const QString& headerTable, const QString& number) {
    DocumentNumber found;
    const QString bare = number.trimmed();
    if (bare.isEmpty())
        return found;
    const QString select =
        QStringLiteral("SELECT \"Faktur\" FROM ") + quotedTable(headerTable) + QStringLiteral(" WHERE \"Faktur\" = ?");
    for (const QString& given : bare == number ? QStringList{number} : QStringList{number, bare})
        for (const Row& r : db.query(select, {given}))
            if (equalCodes(r.text(0), given)) {
                found.stored = r.text(0);
                return found;
            }
    found.candidates = numberSpellings(db, headerTable, QStringLiteral("Faktur"), bare);
    if (found.candidates.size() == 1) {
        found.stored = found.candidates.first();
        found.candidates.clear();
    }
    return found;
}

}  // namespace tk
