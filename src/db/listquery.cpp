#include "db/listquery.h"

#include "core/days.h"
#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/db.h"
#include "db/keyedrecords.h"

namespace tk {

namespace {
// The escape character of the search patterns; "!" means the same in a string literal of both
// engines (a backslash would be an escape of MySQL's own string syntax).
constexpr QChar kEscape = u'!';
}  // namespace

QString selectColumns(const QStringList& columns, const QString& table) {
    QStringList quoted;
    for (const QString& c : columns)
        quoted << quoteIdentifier(c);
    return QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + quotedTable(table);
}

bool isAllFilter(const QString& value) {
    return value.trimmed().compare(QLatin1String("semua"), Qt::CaseInsensitive) == 0;
}

QString searchKeywordTooLongText() { return tooLongText(QStringLiteral("Kata kunci pencarian")); }

QString likePattern(const QString& keyword) {
    // Longer keywords than any text column holds are refused before the query: SQLite answers a very
    // long pattern with an error of its own.
    if (characterCount(keyword) > kTextColumnLength)
        throw DbError(searchKeywordTooLongText());
    // SQLite's LIKE ends the pattern at a NUL and would find nearly every row: such a keyword finds
    // none, on both engines (a pattern of no value matches nothing).
    if (keyword.contains(QChar(u'\0')))
        return QString();
    // "%" and "_" keep their wildcard meaning; only the escape mark itself is doubled, so that it and a
    // backslash (an escape of MySQL's own LIKE) stand for themselves on both engines.
    QString escaped;
    escaped.reserve(keyword.size() + 8);
    for (const QChar c : keyword) {
        if (c == kEscape)
            escaped.append(kEscape);
        escaped.append(c);
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

QString searchCondition(const QStringList& columns) {
    QStringList parts;
    for (const QString& c : columns)
        parts.append(QStringLiteral("COALESCE(%1, '')").arg(quoteIdentifier(c)));
    return QStringLiteral("(%1) LIKE ? ESCAPE '%2'").arg(parts.join(QStringLiteral(" || ")), kEscape);
}

ListQuery& ListQuery::where(const QString& sql, const QVariantList& values) {
    conditions_.append(QLatin1Char('(') + sql + QLatin1Char(')'));
    params_.append(values);
    return *this;
}

ListQuery& ListQuery::search(const QStringList& columns, const QString& keyword) {
    if (keyword.isEmpty() || columns.isEmpty())
        return *this;
    conditions_.append(searchCondition(columns));
    params_.append(likePattern(keyword));
    return *this;
}

ListQuery& ListQuery::filter(const QString& column, const QString& value) {
    if (value.isEmpty() || isAllFilter(value))
        return *this;
    return where(quoteIdentifier(column) + QStringLiteral(" = ?"), {value});
}

ListQuery& ListQuery::days(const QString& column, const QDate& from, const QDate& to) {
    const QString c = quoteIdentifier(column);
    return where(c + QStringLiteral(" >= ? AND ") + c + QStringLiteral(" <= ?"),
                 {Db::isoText(midnight(from)), Db::isoText(midnight(to))});
}

QStringList columnValues(Db& db, const QString& table, const QString& column) {
    QStringList out;
    for (const Row& r : db.query(selectColumns({column}, table)))
        out << r.text(0);
    return out;
}

PartyLines partyLines(Db& db, const QString& table, const QString& kode) {
    const auto r = findByCode(db, selectColumns({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                                                 QStringLiteral("Telpon")},
                                                table) +
                                      QStringLiteral(" WHERE \"Kode\" = ?"),
                              kode);
    if (!r)
        return {};
    return {r->text(1), r->text(2), r->text(3)};
}

QString ListQuery::whereClause() const {
    if (conditions_.isEmpty())
        return QString();
    return QStringLiteral(" WHERE ") + conditions_.join(QStringLiteral(" AND "));
}

}  // namespace tk
