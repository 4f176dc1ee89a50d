/*
 * Reads, searches and writes the goods rows and the tables of the two pick lists. One record map
 * ties the Goods fields to column names and serves the list queries, the reading of the dialog's
 * values and the writes, so these agree on the columns. Filters and searches gather conditions and
 * bound values in a ListQuery, whose clause and parameters must go to the database together.
 * Changes run through the keyed-record helpers or as a lambda inside runPosting(), which passes
 * results out through captured variables.
 */
#include "masters/goods.h"

#include "core/numbers.h"
#include "db/counters.h"
#include "db/listquery.h"

namespace tk {

namespace {

const QString kTable = QStringLiteral("MASTERBARANG");

// A plain function to hand to textField(), since QString::trimmed is an overloaded member
// function.
QString trimmedText(const QString& s) { return s.trimmed(); }

// kTable has to stay defined above this map, because globals of one file are built in the order
// they are defined. Deskripsi and PoinYaTidak are mapped without the trimming step.
const RecordMap<Goods> kGoodsRecord(kTable, {
    textField(QStringLiteral("Kode"), &Goods::kode, trimmedText),
    textField(QStringLiteral("Nama"), &Goods::nama, trimmedText),
    memoField(QStringLiteral("Deskripsi"), &Goods::deskripsi),
    textField(QStringLiteral("Kategori"), &Goods::kategori, trimmedText),
    textField(QStringLiteral("Satuan"), &Goods::satuan, trimmedText),
    numberField(QStringLiteral("HargaBeli"), &Goods::hargaBeli),
    numberField(QStringLiteral("HargaJual"), &Goods::hargaJual),
    numberField(QStringLiteral("Jumlah"), &Goods::jumlah),
    textField(QStringLiteral("PoinYaTidak"), &Goods::poinYaTidak),
});

// The list, the search and the export read the columns of the record.
const QString& selectGoods() {
    // Built on the first call and reused by the later queries.
    static const QString sql = kGoodsRecord.selectSql();
    return sql;
}

// The column name becomes part of the SQL and is quoted, while the box's text is bound as a
// parameter. An empty box still adds its condition: it finds rows holding the empty text, but not
// rows holding NULL, which equals nothing in SQL.
void addFilter(ListQuery& q, const QString& column, const QString& box) {
    if (!isAllFilter(box))
        q.where(quoteIdentifier(column) + QStringLiteral(" = ?"), {box});
}

// DISTINCT gathers the NULLs of a column into a single row, and the test in the loop drops it.
QStringList distinctValues(Db& db, const QString& column) {
    QStringList values;
    for (const Row& r : db.query(QStringLiteral("SELECT DISTINCT ") + quoteIdentifier(column) + QStringLiteral(" FROM ") +
                                 quotedTable(kTable)))
        if (!r.value(0).isNull())
            values.append(r.text(0));
    return values;
}

// The table and its value column share one name, so callers quote this text as both: for units
// they select the column Satuan from the table Satuan.
QString pickTable(PickList list) {
    return list == PickList::Satuan ? QStringLiteral("Satuan") : QStringLiteral("Kategori");
}

}  // namespace

const RecordMap<Goods>& goodsRecord() { return kGoodsRecord; }

// Blanks and letter case are removed first, so " true " becomes "TRUE" and counts, while "yes"
// becomes "YES" and does not.
bool earnsPoints(const QString& poinYaTidak) {
    const QString v = poinYaTidak.trimmed().toUpper();
    return v == QLatin1String("YA") || v == QLatin1String("Y") || v == QLatin1String("TRUE") || v == QLatin1String("1") ||
           v == QLatin1String("-1");
}

QString poinYaTidakText(bool earns) { return earns ? QStringLiteral("YA") : QString(); }

Rows listGoods(Db& db, const GoodsFilter& f) {
    ListQuery q;
    // Comparing NULL with '' is never true in SQL, so this leaves out goods with a missing name as
    // well as those with an empty one.
    q.where(QStringLiteral("\"Nama\" <> ''"));
    addFilter(q, QStringLiteral("Kategori"), f.kategori);
    addFilter(q, QStringLiteral("Satuan"), f.satuan);
    // BarangJasa is not in the record map. The condition may still use it, but the returned rows
    // do not carry it.
    addFilter(q, QStringLiteral("BarangJasa"), f.barangJasa);
    return db.query(selectGoods() + q.whereClause() + QStringLiteral(" ORDER BY \"Kode\""), q.params());
}

// The supplier and place columns are searched but not selected, so a row can match on text that
// the result does not contain.
Rows searchGoods(Db& db, const QString& keyword) {
    ListQuery q;
    q.search({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Deskripsi"), QStringLiteral("Kategori"),
              QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"), QStringLiteral("Lokasi")},
             keyword);
    return db.query(selectGoods() + q.whereClause(), q.params());
}

// Selects every column, unlike the list queries, so the row also carries columns outside the
// record map, such as SuplierKode.
std::optional<Row> findGoods(Db& db, const QString& kode) {
    return findByCode(db, QStringLiteral("SELECT * FROM ") + quotedTable(kTable) + QStringLiteral(" WHERE \"Kode\" = ?"), kode);
}

QStringList goodsCodes(Db& db) {
    QStringList codes;
    for (const Row& r : db.query(QStringLiteral("SELECT \"Kode\" FROM ") + quotedTable(kTable)))
        codes.append(r.text(0).trimmed());
    return codes;
}

QStringList goodsCategoriesInUse(Db& db) { return distinctValues(db, QStringLiteral("Kategori")); }
QStringList goodsUnitsInUse(Db& db) { return distinctValues(db, QStringLiteral("Satuan")); }

// The values pass through the same map as database rows, so their keys must be the column names.
Goods goodsFromColumns(const QVariantMap& values) { return kGoodsRecord.read(Row::fromValues(values)); }

SaveResult addGoods(Db& db, const Goods& goods) { return insertKeyedRecord(db, kTable, kGoodsRecord.values(goods)); }

SaveResult updateGoods(Db& db, const QString& oldKode, const Goods& goods) {
    return updateKeyedRecord(db, kTable, oldKode, kGoodsRecord.values(goods));
}

int deleteGoods(Db& db, const QString& kode) { return deleteKeyedRecord(db, kTable, kode); }

// runPosting() hands back only an outcome, so the code leaves the lambda through the captured
// variable. The lambda itself never refuses.
QString nextGoodsCode(Db& db) {
    QString code;
    runPosting(db, QStringLiteral("Kode otomatis tidak dapat dibuat"), [&]() -> PostingOutcome {
        code = drawGoodsCode(db);
        return std::nullopt;
    });
    return code;
}

// NULL is handled before the conversion, because text without a number would be shown as "0" and a
// missing figure must stay empty.
QString wholeCell(const QVariant& stored) {
    if (stored.isNull())
        return QString();
    return wholeNumberText(stored.toString());
}

// The names given here fix what each index of c means, so both lists must change together: c[4] is
// Jumlah and c[5] is Satuan. The position lookup is kept from row to row, one for each thread, so
// it is not set up anew for every row.
QStringList goodsCells(const Row& r) {
    thread_local ColumnPositions at({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Deskripsi"),
                                     QStringLiteral("Kategori"), QStringLiteral("Jumlah"), QStringLiteral("Satuan"),
                                     QStringLiteral("HargaBeli"), QStringLiteral("HargaJual")});
    const QVector<int>& c = at.of(r);
    return {r.text(c[0]).trimmed(), r.text(c[1]).trimmed(), r.text(c[2]).trimmed(), r.text(c[3]).trimmed(),
            wholeCell(r.value(c[4])), r.text(c[5]).trimmed(), wholeCell(r.value(c[6])), wholeCell(r.value(c[7]))};
}

// A cost of 8000 and a price of 10000 give 2000 / 8000 * 100 = 25; a price of 6000 gives -25. The
// zero test comes first because the cost is the divisor.
double marginPercent(double cost, double price) {
    if (cost == 0)
        return 0;
    return roundHalfEven((price - cost) / cost * 100, 2);
}

// Both limits belong to Normal: a margin of exactly 0 or exactly 100 is neither Loss nor High.
MarginLevel marginLevel(double margin) {
    if (margin < 0)
        return MarginLevel::Loss;
    if (margin > 100)
        return MarginLevel::High;
    return MarginLevel::Normal;
}

QStringList pickValues(Db& db, PickList list) {
    const QString t = pickTable(list);
    QStringList values;
    for (const Row& r : db.query(QStringLiteral("SELECT ") + quoteIdentifier(t) + QStringLiteral(" FROM ") + quotedTable(t)))
        values.append(r.text(0));
    return values;
}

// The value is trimmed before it is checked, so a box of blanks counts as empty, and both checks
// come before any database work. Existing values are not looked up: adding "Box" twice stores two
// rows.
PostingOutcome addPickValue(Db& db, PickList list, const QString& value) {
    const QString v = value.trimmed();
    if (v.isEmpty())
        return Refusal{list == PickList::Satuan ? QStringLiteral("Masukkan satuan ") : QStringLiteral("Masukkan kategori")};
    if (characterCount(v) > kTextColumnLength)
        return Refusal{tooLongText(list == PickList::Satuan ? QStringLiteral("Satuan") : QStringLiteral("Kategori"))};
    const QString t = pickTable(list);
    return runPosting(db, QStringLiteral("Data tidak dapat disimpan"), [&]() -> PostingOutcome {
        db.exec(QStringLiteral("INSERT INTO ") + quotedTable(t) + QStringLiteral(" (") + quoteIdentifier(t) +
                    QStringLiteral(") VALUES (?)"),
                {v});
        return std::nullopt;
    });
}

int deletePickValue(Db& db, PickList list, const QString& value) {
    const QString t = pickTable(list);
    const QString table = quotedTable(t);
    const QString column = quoteIdentifier(t);
    int n = 0;
    // MySQL takes a LIMIT on DELETE directly. The other branch uses SQLite's rowid to pick a
    // single row, and when no row matches, the subquery gives NULL and nothing is deleted. The
    // binary comparison in both keeps "box" from deleting "Box".
    runPosting(db, QStringLiteral("Data tidak dapat dihapus"), [&]() -> PostingOutcome {
        // The table has no key: one of the rows holding the value, letter for letter, goes.
        if (db.isMySql())
            n = db.exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE BINARY ") + column +
                            QStringLiteral(" = ? LIMIT 1"),
                        {value});
        else
            n = db.exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE rowid = (SELECT rowid FROM ") +
                            table + QStringLiteral(" WHERE ") + column + QStringLiteral(" = ? COLLATE BINARY LIMIT 1)"),
                        {value});
        return std::nullopt;
    });
    return n;
}

}  // namespace tk
