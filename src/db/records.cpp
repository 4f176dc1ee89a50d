/*
 * Builds the SQL text for record maps and for loose column/value lists, and keeps a registry of
 * the maps that currently exist. A map enters the registry when constructed and leaves it when
 * destroyed, so recordMaps() reflects live objects. Values never enter the SQL text: statements
 * carry "?" marks, and bindValues() supplies the parameters in the same list order.
 */
#include "db/records.h"

namespace tk {

namespace {
// A function-local static exists from its first use, so maps with static storage can register
// whatever order their files initialise in, and it outlives them for their destructors.
QVector<const RecordMapBase*>& registry() {
    static QVector<const RecordMapBase*> maps;
    return maps;
}
}  // namespace

RecordMapBase::RecordMapBase(QString table, QVector<Column> columns) : table_(std::move(table)), columns_(std::move(columns)) {
    registry().append(this);
}

RecordMapBase::~RecordMapBase() { registry().removeAll(this); }

const QVector<const RecordMapBase*>& recordMaps() { return registry(); }

QStringList RecordMapBase::columnNames() const {
    QStringList names;
    for (const Column& c : columns_)
        names << c.name;
    return names;
}

// An empty `columns` selects the map's whole column list, not nothing.
QString RecordMapBase::selectList(const QStringList& columns) const {
    QStringList quoted;
    for (const QString& c : columns.isEmpty() ? columnNames() : columns)
        quoted << quoteIdentifier(c);
    return quoted.join(QStringLiteral(", "));
}

QString RecordMapBase::selectSql() const {
    return QStringLiteral("SELECT ") + selectList() + QStringLiteral(" FROM ") + quotedTable(table_);
}

const QString& RecordMapBase::insertSql() const {
    std::call_once(insertOnce_, [this] {
        ColumnValues columns;
        for (const Column& c : columns_)
            columns.append({c.name, QVariant()});
        // The values stay null because only the names shape the text; `tk::` is needed since the
        // member of the same name hides the free function.
        insertSql_ = tk::insertSql(table_, columns);
    });
    return insertSql_;
}

QStringList RecordMapBase::catalogueProblems() const {
    const TableDef* t = findTable(table_);
    if (!t)
        return {QStringLiteral("no table ") + table_};
    QStringList problems;
    for (const Column& c : columns_) {
        const ColumnDef* def = t->column(c.name);
        if (!def) {
            problems << t->name + u'.' + c.name + QStringLiteral(": no such column");
            continue;
        }
        if (def->name != c.name)
            problems << t->name + u'.' + c.name + QStringLiteral(": spelt ") + def->name + QStringLiteral(" in the catalogue");
        // Only a date against a non-date counts as a mismatch; other differences in type pass.
        if ((def->type == ColumnType::Date) != (c.type == ColumnType::Date))
            problems << t->name + u'.' + c.name + QStringLiteral(": date and text mixed");
    }
    return problems;
}

QString insertSql(const QString& table, const ColumnValues& values) {
    QStringList columns, marks;
    for (const auto& v : values) {
        columns << quoteIdentifier(v.first);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO ") + quotedTable(table) + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + u')';
}

QVariantList bindValues(const ColumnValues& values) {
    QVariantList params;
    for (const auto& v : values)
        params << v.second;
    return params;
}

// The text ends after the SET list: the caller appends the condition, without which every row
// changes, and binds its parameters after those of `values`.
QString updateSql(const QString& table, const ColumnValues& values) {
    QStringList sets;
    for (const auto& v : values)
        sets << quoteIdentifier(v.first) + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE ") + quotedTable(table) + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
}

// The first match wins; an absent column and a null value both give an empty string.
QString valueOf(const ColumnValues& values, const QString& column) {
    for (const auto& v : values)
        if (v.first.compare(column, Qt::CaseInsensitive) == 0)
            return v.second.toString();
    return QString();
}

}  // namespace tk
