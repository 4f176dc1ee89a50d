#pragma once
// Records as data: one map per record from its members to its table's columns. The map reads a
// record from a row, gives the values to insert or update and the select list, and is checked
// against the catalogue (a misspelt column would otherwise read as empty text).
//
//     const RecordMap<Customer> map(QStringLiteral("MASTERPELANGGAN"), {
//         textField(QStringLiteral("Kode"), &Customer::kode),
//         numberField(QStringLiteral("Meter"), &Customer::meter),
//     });
//     Customer c = map.read(row);
//     db.exec(map.insertSql(), map.values(c));
#include "db/catalogue.h"
#include "db/db.h"

#include "core/numbers.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>

namespace tk {

// Column names and values in the order they are written.
using ColumnValues = QVector<QPair<QString, QVariant>>;

// "INSERT INTO <table> (<columns>) VALUES (?, …)" for the columns of `values`.
QString insertSql(const QString& table, const ColumnValues& values);

// What a map knows of itself without its record type: the catalogue check reads it.
class RecordMapBase {
public:
    struct Column {
        QString name;
        ColumnType type;  // the type the member needs: Text (numbers are text too), Date, or Memo
    };
    RecordMapBase(QString table, QVector<Column> columns);
    virtual ~RecordMapBase();
    RecordMapBase(const RecordMapBase&) = delete;
    RecordMapBase& operator=(const RecordMapBase&) = delete;

    const QString& table() const { return table_; }
    QStringList columnNames() const;
    // "\"Kode\", \"Nama\", …" (the given columns; every mapped one when empty).
    QString selectList(const QStringList& columns = {}) const;
    // "SELECT <every mapped column> FROM <table>".
    QString selectSql() const;
    // "INSERT INTO <table> (<every mapped column>) VALUES (?, …)", made once for the map.
    const QString& insertSql() const;
    // What is wrong with the map in the catalogue's eyes: an unknown table, a column the table does
    // not have, a date member on a text column or the other way round. Empty when the map is sound.
    QStringList catalogueProblems() const;

protected:
    QString table_;
    QVector<Column> columns_;

private:
    mutable std::once_flag insertOnce_;
    mutable QString insertSql_;
};

// Every map constructed in the program so far (each map registers itself).
const QVector<const RecordMapBase*>& recordMaps();

template <class R>
struct Field {
    QString column;
    ColumnType type;
    std::function<void(R&, const Row&)> read;
    std::function<QVariant(const R&)> write;
};

template <class R>
class RecordMap : public RecordMapBase {
public:
    RecordMap(QString table, std::initializer_list<Field<R>> fields) : RecordMap(std::move(table), QVector<Field<R>>(fields)) {}
    RecordMap(QString table, QVector<Field<R>> fields)
        : RecordMapBase(std::move(table), columnsOf(fields)), fields_(std::move(fields)) {}

    R read(const Row& row) const {
        R r{};
        for (const Field<R>& f : fields_)
            f.read(r, row);
        return r;
    }
    // The values to write, in the map's order, leaving out the columns in `except`.
    ColumnValues values(const R& record, const QStringList& except = {}) const {
        ColumnValues v;
        for (const Field<R>& f : fields_)
            if (!except.contains(f.column, Qt::CaseInsensitive))
                v.append({f.column, f.write(record)});
        return v;
    }

    // The values of every mapped column in the map's order, to bind to insertSql().
    QVariantList params(const R& record) const {
        QVariantList v;
        v.reserve(fields_.size());
        for (const Field<R>& f : fields_)
            v.append(f.write(record));
        return v;
    }

    // The mapped columns but those in `except`, picked once, to insert a record with: its statement
    // and the values to bind to it, which values(record, except) gives with their names.
    //     static const auto newBill = billRecord.without({"Pembayaran"});
    //     db.exec(newBill.insertSql, newBill.params(bill));
    class Part {
    public:
        QString insertSql;
        QVariantList params(const R& record) const {
            QVariantList v;
            v.reserve(fields_.size());
            for (const Field<R>* f : fields_)
                v.append(f->write(record));
            return v;
        }

    private:
        friend class RecordMap;
        QVector<const Field<R>*> fields_;  // the map's, which outlives its parts
    };
    Part without(const QStringList& except) const {
        Part part;
        ColumnValues names;
        for (const Field<R>& f : fields_)
            if (!except.contains(f.column, Qt::CaseInsensitive)) {
                part.fields_.append(&f);
                names.append({f.column, QVariant()});
            }
        part.insertSql = tk::insertSql(table(), names);
        return part;
    }

    // The values of the given columns only, in the map's order.
    ColumnValues valuesOf(const R& record, const QStringList& only) const {
        ColumnValues v;
        for (const Field<R>& f : fields_)
            if (only.contains(f.column, Qt::CaseInsensitive))
                v.append({f.column, f.write(record)});
        return v;
    }

private:
    static QVector<Column> columnsOf(const QVector<Field<R>>& fields) {
        QVector<Column> c;
        for (const Field<R>& f : fields)
            c.append({f.column, f.type});
        return c;
    }
    QVector<Field<R>> fields_;
};

// The values in their order, to bind to insertSql().
QVariantList bindValues(const ColumnValues& values);
// "UPDATE <table> SET <column> = ?, … " without its WHERE clause.
QString updateSql(const QString& table, const ColumnValues& values);
// The value of a column among the values ("" when absent).
QString valueOf(const ColumnValues& values, const QString& column);

// Fields of the usual kinds. A text member is read as stored and written as it stands (optionally
// through `write`); a number is read as the leading number and written as plain number text; a date
// and time is bound as ISO text, an invalid one as NULL.
template <class R>
Field<R> textField(const QString& column, QString R::*member, std::function<QString(const QString&)> write = {}) {
    return {column, ColumnType::Text, [column, member](R& r, const Row& row) { r.*member = row.text(column); },
            [member, write](const R& r) { return QVariant(write ? write(r.*member) : r.*member); }};
}
template <class R>
Field<R> memoField(const QString& column, QString R::*member) {
    Field<R> f = textField(column, member);
    f.type = ColumnType::Memo;
    return f;
}
template <class R, class M>
Field<R> numberField(const QString& column, M R::*member, double M::*part) {
    return {column, ColumnType::Text, [column, member, part](R& r, const Row& row) { (r.*member).*part = row.number(column); },
            [member, part](const R& r) { return QVariant(plainNumber((r.*member).*part)); }};
}
template <class R>
Field<R> numberField(const QString& column, double R::*member) {
    return {column, ColumnType::Text, [column, member](R& r, const Row& row) { r.*member = row.number(column); },
            [member](const R& r) { return QVariant(plainNumber(r.*member)); }};
}
template <class R>
Field<R> optionalTextField(const QString& column, std::optional<QString> R::*member) {
    return {column, ColumnType::Text,
            [column, member](R& r, const Row& row) {
                r.*member = row.value(column).isNull() ? std::nullopt : std::optional<QString>(row.text(column));
            },
            [member](const R& r) { return r.*member ? QVariant(*(r.*member)) : QVariant(); }};
}
template <class R>
Field<R> optionalNumberField(const QString& column, std::optional<double> R::*member) {
    return {column, ColumnType::Text,
            [column, member](R& r, const Row& row) {
                r.*member = row.value(column).isNull() ? std::nullopt : std::optional<double>(row.number(column));
            },
            [member](const R& r) { return r.*member ? QVariant(plainNumber(*(r.*member))) : QVariant(); }};
}
template <class R>
Field<R> dateTimeField(const QString& column, QDateTime R::*member) {
    return {column, ColumnType::Date, [column, member](R& r, const Row& row) { r.*member = row.dateTime(column); },
            [member](const R& r) { return (r.*member).isValid() ? QVariant(Db::isoText(r.*member)) : QVariant(); }};
}

}  // namespace tk
