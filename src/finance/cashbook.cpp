/*
 * Reads, totals, edits and deletes the rows of a cash book table, and keeps the lists of category
 * names. readBook turns the rows a condition picks into CashRow objects, each carrying the raw
 * values of all ten columns. saveCashEntry and deleteCashRow later bind those values to the
 * condition of oneBookRow, which finds the same row again without a key. A typed entry goes
 * through checkCashEntry and then entryRow before it is written. Changes to the book and new
 * category names run inside runPosting, while a category name is deleted by a single statement.
 */
#include "finance/cashbook.h"

#include "core/days.h"
#include "core/formats.h"
#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/listquery.h"
#include "db/posting.h"
#include "db/records.h"
#include "finance/financeledger.h"

namespace tk::finance {

namespace {

const QString kKas = QStringLiteral("Kas");

// Every column of the table, in the catalogue's order: a row is found again by all of them.
const QStringList kStoredColumns = {
    QStringLiteral("Faktur"),      QStringLiteral("Tanggal"),    QStringLiteral("Waktu"),
    QStringLiteral("Kategori"),    QStringLiteral("Pemasukan"),  QStringLiteral("Pengeluaran"),
    QStringLiteral("Keterangan"),  QStringLiteral("Operator"),   QStringLiteral("Status"),
    QStringLiteral("PemasukanPengeluaran")};

// The order of kStoredColumns fixes both the indexes readBook reads by and the order in which
// sameRow expects its values. Index 3 is Kategori and index 9 is PemasukanPengeluaran, so a column
// moved in the list must be moved in readBook too.
QString selectStored(const QString& table) {
    QStringList quoted;
    for (const QString& c : kStoredColumns)
        quoted << quoteIdentifier(c);
    return QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + quotedTable(table);
}

// Keeps NULL apart from a stored 0: CashRow::cells shows an empty cell for the first and a number
// for the second.
std::optional<double> optionalNumber(const Row& r, int column) {
    if (r.value(column).isNull())
        return std::nullopt;
    return r.number(column);
}

// The condition that holds for the listed row only, every column compared NULL-safely.
QString sameRow(const Db& db) {
    QStringList terms;
    // With a plain "=" a NULL column would make the whole condition fail, and a row with one NULL
    // could not be found again. Both of these operators take two NULLs as equal.
    const QString op = db.isMySql() ? QStringLiteral(" <=> ?") : QStringLiteral(" IS ?");
    for (const QString& c : kStoredColumns)
        terms << quoteIdentifier(c) + op;
    return terms.join(QStringLiteral(" AND "));
}

// Every kind but Income gets the expense table, Other included.
QString categoryTable(CashKind kind) {
    return kind == CashKind::Income ? QStringLiteral("KasKategori1") : QStringLiteral("KasKategori2");
}

}  // namespace

CashBook readBook(Db& db, const QString& table, const QString& where, const QVariantList& params) {
    CashBook book;
    // The condition is appended as it stands, so it must be empty or begin with a blank.
    const Rows rows = db.query(selectStored(table) + where, params);
    book.rows.reserve(rows.size());
    for (const Row& r : rows) {
        CashRow c;
        c.faktur = r.text(0);
        c.tanggal = r.dateTime(1);
        c.kategori = r.text(3);
        c.pemasukan = optionalNumber(r, 4);
        c.pengeluaran = optionalNumber(r, 5);
        c.keterangan = r.text(6);
        c.operatorName = r.text(7);
        c.pemasukanPengeluaran = r.text(9);
        // The raw values are kept beside the converted fields because oneBookRow's condition must
        // compare what the database holds, not a text or number made from it. Waktu and Status are
        // kept here only.
        for (int i = 0; i < kStoredColumns.size(); ++i)
            c.stored << r.value(i);
        // A NULL amount adds 0: incomes of 500, NULL and 200 give 700.
        book.pemasukan += c.pemasukan.value_or(0);
        book.pengeluaran += c.pengeluaran.value_or(0);
        book.rows.append(std::move(c));
    }
    return book;
}

QString oneBookRow(const Db& db, const QString& table) {
    if (db.isMySql())
        return QStringLiteral(" WHERE ") + sameRow(db) + QStringLiteral(" LIMIT 1");
    // SQLite accepts LIMIT on an UPDATE or DELETE only when built with that option, so the inner
    // SELECT picks the lowest rowid among identical rows and the outer condition touches that one.
    return QStringLiteral(" WHERE rowid = (SELECT rowid FROM ") + quotedTable(table) + QStringLiteral(" WHERE ") + sameRow(db) +
           QStringLiteral(" ORDER BY rowid LIMIT 1)");
}

QStringList CashRow::cells(int number, bool upper) const {
    auto amount = [](const std::optional<double>& v) { return v ? plainNumber(*v) : QString(); };
    return {QString::number(number), faktur,          dayText(tanggal),
            upper ? pemasukanPengeluaran.toUpper() : pemasukanPengeluaran,
            kategori,                amount(pemasukan), amount(pengeluaran),
            keterangan,              operatorName};
}

CashBookHeading cashBookHeading(const QString& direction) {
    const QString d = direction.trimmed().toLower();
    if (d == QLatin1String("semua"))
        return {QStringLiteral("CASH FLOW"), CashPrint::Full};
    if (d == QLatin1String("pemasukan"))
        return {QStringLiteral("KAS MASUK"), CashPrint::Income};
    if (d == QLatin1String("pengeluaran"))
        return {QStringLiteral("KAS KELUAR"), CashPrint::Expense};
    return {QString(), std::nullopt};
}

QString CashBook::pemasukanText() const { return rows.isEmpty() ? QString() : groupedTotal(pemasukan); }
QString CashBook::pengeluaranText() const { return rows.isEmpty() ? QString() : groupedTotal(pengeluaran); }
// The difference is taken from the unrounded sums and formatted once, so it need not equal the
// difference of the two totals as shown.
QString CashBook::saldoText() const { return rows.isEmpty() ? QString() : groupedTotal(pemasukan - pengeluaran); }

CashBook cashBook(Db& db, const CashBookFilter& f) {
    ListQuery q;
    q.days(QStringLiteral("Tanggal"), f.from, f.to);
    const QString direction = f.direction.trimmed(), operatorName = f.operatorName.trimmed();
    const QString d = direction.toLower();
    const bool allOperators = isAllFilter(operatorName);
    const QString pp = QStringLiteral("\"PemasukanPengeluaran\"");
    // Deliberately empty: only the days narrow the list. Without this branch the next one would
    // look for an operator by the name of the "all" choice.
    if (d == QLatin1String("semua") && allOperators) {
    } else if (d == QLatin1String("semua")) {
        q.where(QStringLiteral("\"Operator\" = ?"), {operatorName});
    } else if (d == QLatin1String("pemasukan") && allOperators) {
        q.where(pp + QStringLiteral(" = ?"), {QStringLiteral("PEMASUKAN")});
    } else if (d == QLatin1String("pengeluaran") && allOperators) {
        // Lists every direction text other than PEMASUKAN, not just PENGELUARAN. A NULL direction
        // is left out, since "<>" with NULL is not true.
        q.where(pp + QStringLiteral(" <> ?"), {QStringLiteral("PEMASUKAN")});
    } else {
        // Here the direction is compared by equality with the trimmed text of the box.
        // "PENGELUARAN" with a named operator therefore lists rows with that word only, unlike the
        // branch above.
        q.where(pp + QStringLiteral(" = ? AND \"Operator\" = ?"), {direction, operatorName});
    }
    return readBook(db, kKas, q.whereClause(), q.params());
}

CashBook searchCashBook(Db& db, const QString& keyword) {
    // The three columns share one placeholder, hence the single pattern.
    return readBook(db, kKas,
                    QStringLiteral(" WHERE ") + searchCondition({QStringLiteral("Faktur"), QStringLiteral("Keterangan"),
                                                                 QStringLiteral("Kategori")}),
                    {likePattern(keyword)});
}

int deleteCashRow(Db& db, const CashRow& row) {
    int deleted = 0;
    runPosting(db, QStringLiteral("Data KAS gagal dihapus"), [&]() -> PostingOutcome {
        // The placeholders take row.stored in column order, so the row must come from readBook; a
        // CashRow filled by hand has no values to bind. A row altered in any column since then
        // matches nothing, which gives 0 and no error.
        deleted = db.exec(QStringLiteral("DELETE FROM ") + quotedTable(kKas) + oneBookRow(db, kKas), row.stored);
        return std::nullopt;
    });
    return deleted;
}

// ---------------------------------------------------------------------------------------------

CashKind cashKindOf(const QString& text) {
    // Outer blanks count: "Pemasukan " with a trailing blank is Other, for which categoryTable
    // gives the expense list.
    const QString t = text.toLower();
    if (t == QLatin1String("pemasukan"))
        return CashKind::Income;
    if (t == QLatin1String("pengeluaran"))
        return CashKind::Expense;
    return CashKind::Other;
}

QString autoCashNumber(const QDateTime& moment) {
    // The hour is written in 24-hour form, so 2 in the afternoon gives 14 and differs from 2 at
    // night. Two moments within the same second give the same number.
    return QStringLiteral("KAS-") + moment.toString(QStringLiteral("ddMMyyyy-HHmmss"));
}

// Stops at the first failing check, so the order of the checks decides which message and field are
// returned. It needs no database.
std::optional<CashEntryRefusal> checkCashEntry(const CashEntryInput& in, const QString& fakturCaption) {
    if (in.faktur.isEmpty())
        return CashEntryRefusal{QStringLiteral("    Isikan faktur    "), CashEntryField::Faktur};
    if (in.jenis.isEmpty())
        return CashEntryRefusal{QStringLiteral("    Isikan Jenis    "), CashEntryField::Jenis};
    if (in.kategori.isEmpty())
        return CashEntryRefusal{QStringLiteral("    Isikan Kategori    "), CashEntryField::Kategori};
    if (in.keterangan.trimmed().isEmpty())
        return CashEntryRefusal{QStringLiteral("  Isikan keterangan seperlunya   "), CashEntryField::Keterangan};
    // One positive amount is enough: 0 and 500 pass, 0 and 0 are refused. The negated comparison
    // would also refuse a NaN, which "<= 0" would let through.
    if (!(leadingNumber(in.pemasukan) > 0) && !(leadingNumber(in.pengeluaran) > 0))
        return CashEntryRefusal{QStringLiteral("    Isikan jumlah nominal    "), CashEntryField::Amount};
    // Both books have the same columns; what is stored is the trimmed text.
    const struct {
        const char* column;
        // Refers to the strings of the input, which outlive this table.
        const QString& text;
        QString caption;
        CashEntryField field;
    } texts[] = {{"Faktur", in.faktur, fakturCaption, CashEntryField::Faktur},
                 {"PemasukanPengeluaran", in.jenis, QStringLiteral("Jenis"), CashEntryField::Jenis},
                 {"Kategori", in.kategori, QStringLiteral("Kategori"), CashEntryField::Kategori}};
    for (const auto& t : texts)
        if (!fitsColumn(QStringLiteral("Kas"), QString::fromLatin1(t.column), t.text.trimmed()))
            return CashEntryRefusal{tooLongText(t.caption), t.field};
    // Tests the same leadingNumber results that entryRow stores, so the figures checked are the
    // figures written.
    if (const QString problem = figureProblem({{QStringLiteral("Pemasukan"), leadingNumber(in.pemasukan)},
                                               {QStringLiteral("Pengeluaran"), leadingNumber(in.pengeluaran)}});
        !problem.isEmpty())
        return CashEntryRefusal{problem, CashEntryField::Amount};
    return std::nullopt;
}

// Checks nothing itself; saveCashEntry calls it only after checkCashEntry has passed the input.
CashEntry entryRow(const CashEntryInput& in, const QString& operatorName) {
    CashEntry e;
    e.faktur = in.faktur.trimmed();
    e.tanggal = midnight(in.tanggal);
    e.pemasukanPengeluaran = in.jenis.trimmed();
    e.kategori = in.kategori.trimmed();
    // A long note is cut, not refused. It is not trimmed first, so leading blanks use up part of
    // the length.
    e.keterangan = leftCharacters(in.keterangan, kTextColumnLength);
    e.pemasukan = leadingNumber(in.pemasukan);
    e.pengeluaran = leadingNumber(in.pengeluaran);
    e.operatorName = operatorName;
    return e;
}

const QStringList& entryColumns() {
    static const QStringList columns = {QStringLiteral("Faktur"),      QStringLiteral("Tanggal"),
                                        QStringLiteral("PemasukanPengeluaran"), QStringLiteral("Kategori"),
                                        QStringLiteral("Keterangan"),  QStringLiteral("Pemasukan"),
                                        QStringLiteral("Pengeluaran"), QStringLiteral("Operator")};
    return columns;
}

std::optional<CashEntryRefusal> saveCashEntry(Db& db, const CashEntryInput& in, const QString& operatorName,
                                              const CashRow* editing) {
    // Refused input returns before the posting starts, so nothing is written.
    if (auto refused = checkCashEntry(in, QStringLiteral("Faktur Kas")))
        return refused;
    const CashEntry e = entryRow(in, operatorName);
    bool gone = false;
    runPosting(db, QStringLiteral("Data KAS gagal disimpan"), editing ? QString() : QStringLiteral("Kas"), [&]() -> PostingOutcome {
        if (!editing) {
            addCashEntry(db, e);
            return std::nullopt;
        }
        requireTransaction(db, QStringLiteral("kas"));
        const ColumnValues values = cashEntryRecord().valuesOf(e, entryColumns());
        QVariantList params = bindValues(values);
        // The new values come first and the row's old values after them, as the SET part stands
        // before the WHERE part in the statement.
        params << editing->stored;
        gone = db.exec(updateSql(kKas, values) + oneBookRow(db, kKas), params) == 0;
        return std::nullopt;
    });
    // An update that met no row is not an exception inside the posting, so the flag carries it out
    // here and it becomes a refusal.
    if (gone)
        return CashEntryRefusal{QString::fromLatin1(kCashEditGone), CashEntryField::Faktur};
    return std::nullopt;
}

// The reverse of entryRow for the dialog. Date and amounts lose detail on the way: the time of day
// is dropped, and a NULL amount becomes the same text as 0.
CashEntryInput entryOf(const CashRow& row) {
    CashEntryInput in;
    in.tanggal = row.tanggal.date();
    in.faktur = row.faktur.trimmed();
    in.jenis = row.pemasukanPengeluaran.trimmed();
    in.kategori = row.kategori.trimmed();
    in.keterangan = row.keterangan.trimmed();
    in.pemasukan = plainNumber(row.pemasukan.value_or(0));
    in.pengeluaran = plainNumber(row.pengeluaran.value_or(0));
    return in;
}

// ---------------------------------------------------------------------------------------------

QStringList cashCategories(Db& db, CashKind kind) { return categoryNames(db, categoryTable(kind)); }
bool addCashCategory(Db& db, CashKind kind, const QString& name) { return addCategoryName(db, categoryTable(kind), name); }
int deleteCashCategory(Db& db, CashKind kind, const QString& name) { return deleteCategoryName(db, categoryTable(kind), name); }

QStringList categoryNames(Db& db, const QString& table) {
    QStringList out;
    for (const Row& r : db.query(QStringLiteral("SELECT \"Nilai\" FROM ") + quotedTable(table)))
        out << r.text(0);
    return out;
}

bool addCategoryName(Db& db, const QString& tableName, const QString& name) {
    const QString nilai = name.trimmed();
    if (nilai.isEmpty() || characterCount(nilai) > kTextColumnLength)
        return false;
    bool added = false;
    runPosting(db, QStringLiteral("Kategori gagal disimpan"), [&]() -> PostingOutcome {
        const QString table = quotedTable(tableName);
        // The lookup and the insert share one posting. When the name is found, the posting ends
        // without a change and added stays false.
        if (db.first(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE \"Nilai\" = ?"), {nilai}))
            return std::nullopt;
        db.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (\"Nilai\") VALUES (?)"), {nilai});
        added = true;
        return std::nullopt;
    });
    return added;
}

// The name is bound untrimmed, unlike in addCategoryName, so pass it as categoryNames listed it.
int deleteCategoryName(Db& db, const QString& table, const QString& name) {
    return db.exec(QStringLiteral("DELETE FROM ") + quotedTable(table) + QStringLiteral(" WHERE \"Nilai\" = ?"), {name});
}

}  // namespace tk::finance
