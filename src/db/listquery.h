#pragma once
// The WHERE clause of a list's query: a search keyword over joined columns and filters taken from
// the list form's boxes, every value a bound parameter.
//
//     ListQuery q;
//     q.search({"Kode", "Nama", "Alamat", "Telpon"}, keyword);   // keyword anywhere in the joined text
//     q.filter("Status", CboStatus->currentText());              // "SEMUA" (any case) or empty: no filter
//     q.where("\"TanggalMeter\" >= ?", {Db::isoText(from)});
//     db.query("SELECT * FROM " + quotedTable("mastertagihan") + q.whereClause() + " ORDER BY \"Kode\"", q.params());
//
// The search joins the columns with nothing between them, a NULL column counting as empty text:
// COALESCE("Kode",'') || COALESCE("Nama",'') ... LIKE ?. "%" and "_" in the keyword are wildcards (any
// text, any one character); every other character, a quote, a backslash or SQL text included, stands for
// itself, since the keyword is a bound value. Letter case is ignored, as the database compares text.
// An empty keyword matches every row.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace tk {

// True for a filter box's "all" word: "semua"/"SEMUA" in any case, outer blanks ignored.
bool isAllFilter(const QString& value);

// The bound LIKE pattern that finds `keyword` anywhere: "%" + keyword + "%", "%" and "_" kept as wildcards.
// A keyword holding a NUL gives the null text (bound as no value, it matches no row); one longer than
// 250 characters throws DbError(searchKeywordTooLongText()) before any query runs.
QString likePattern(const QString& keyword);
// "Kata kunci pencarian paling panjang 250 huruf ".
QString searchKeywordTooLongText();
// The condition for a search over the joined columns (no leading WHERE/AND), with one
// placeholder for likePattern(keyword). Column names are quoted here.
QString searchCondition(const QStringList& columns);

// "SELECT \"A\", \"B\" FROM \"Table\"": the columns and the table quoted as the catalogue spells them.
QString selectColumns(const QStringList& columns, const QString& table);

// The filter a list form's rows are read for: its dates, its filter boxes and its search box.
struct ListFilter {
    QDate from, to;                // both ends included
    QHash<QString, QString> boxes;  // each filter box's text, by its object name ("SEMUA": every value)
    QString search;                // the keyword; empty searches nothing
    bool searched = false;         // the fill was asked by Enter in the search box, whatever it holds

    QString box(const QString& name) const { return boxes.value(name, QStringLiteral("SEMUA")); }
};

class Db;
// The items of a filter box: every `column` of the table, in the database's order. Throws DbError.
QStringList columnValues(Db& db, const QString& table, const QString& column);

// The name, address and telephone of a party (`MASTERSALES`, `MASTERPELANGGAN`, `MASTERDOKTER`) that
// the code look-up (findByCode()) finds for `kode`; empty texts when it finds none. Throws DbError.
struct PartyLines {
    QString nama, alamat, telpon;
};
PartyLines partyLines(Db& db, const QString& table, const QString& kode);

class ListQuery {
public:
    // Adds a condition (ANDed with the others); `sql` holds one "?" per value.
    ListQuery& where(const QString& sql, const QVariantList& values = {});
    // The keyword anywhere in the joined columns; nothing is added for an empty keyword.
    ListQuery& search(const QStringList& columns, const QString& keyword);
    // column = value, compared as the database compares text; nothing for an empty value or "SEMUA".
    ListQuery& filter(const QString& column, const QString& value);
    // The column's moment lies from `from` to `to` at midnight, both included: a day's value stored at
    // midnight lies inside, one stored later on the last day does not.
    ListQuery& days(const QString& column, const QDate& from, const QDate& to);

    // " WHERE a AND b", or empty when there is no condition.
    QString whereClause() const;
    const QVariantList& params() const { return params_; }
    bool isEmpty() const { return conditions_.isEmpty(); }

private:
    QStringList conditions_;
    QVariantList params_;
};

}  // namespace tk
