/*
 * Reads debts and debt payments from the database into typed rows, sums them and formats them as
 * cell texts. Whatever differs between payables and receivables sits in one DebtListBook per kind,
 * which bookOf hands to the queries, the row decoding and the report title. A list function
 * collects its conditions and bound values in a ListQuery, runs the select and decodes the result
 * in the book's column order. Where there is a party box, it acts twice: it narrows the SQL, then
 * keptRows drops rows from the result before the totals are made.
 */
#include "finance/debtlists.h"

#include "core/days.h"
#include "core/formats.h"
#include "core/numbers.h"
#include "db/codebox.h"
#include "db/listquery.h"

#include <algorithm>

namespace tk::finance {

namespace {

// How each kind reads its amounts and its status.
struct DebtListRules {
    // Whether an amount stored as an empty text is none (an empty cell, as a NULL one) or 0.
    bool emptyAmountIsNone = false;
    // Whether the report's status box compares in any case, or as the database compares text.
    bool statusInAnyCase = false;
    // Whether a payment without an amount (NULL) is none, or counts 0.
    bool paymentWithoutAmountIsNone = false;
};

// What each kind reads apart.
struct DebtListBook {
    QString table;
    // rowsOf addresses these by position, c[0] to c[11], so a column added or moved here has to be
    // added or moved there as well.
    QStringList columns;  // Faktur … Status, in the row's order
    QString partyKode, partyNama;
    QString partyTable;  // the master table of the parties: MASTERSUPLIER or MASTERPELANGGAN
    QString reportTitle;
    QString paymentTable;
    // debtPayments reads these as c[0] to c[6], with the amount at c[5].
    QStringList paymentColumns;  // Faktur … Operator, in the payment row's order
    DebtListRules rules;
};

// The words a kind's book is made of.
struct DebtBookWords {
    QString table;        // Hutang or Piutang: also the stem of the amount columns and the payments' table
    QString party;        // Suplier or Pelanggan: the stem of the party's code and name columns
    QString partyTable;   // the master table of the parties: MASTERSUPLIER or MASTERPELANGGAN
    QString reportTitle;
};

// Builds the names from two stems. Hutang and Suplier give the table Hutang, the columns
// SuplierKode, SuplierNama, HutangAwal and HutangDibayar, the payment table BayarHutang and its
// column FakturHutang. The remaining amount has no suffix: its column is called the same as the
// table.
DebtListBook makeBook(const DebtBookWords& words, const DebtListRules& rules) {
    const QString& table = words.table;
    const QString kode = words.party + QStringLiteral("Kode"), nama = words.party + QStringLiteral("Nama");
    return {.table = table,
            .columns = {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Tempo"), QStringLiteral("JatuhTempo"),
                        kode, nama, table + QStringLiteral("Awal"), table + QStringLiteral("Dibayar"), table,
                        QStringLiteral("Keterangan"), QStringLiteral("Operator"), QStringLiteral("Status")},
            .partyKode = kode,
            .partyNama = nama,
            .partyTable = words.partyTable,
            .reportTitle = words.reportTitle,
            .paymentTable = QStringLiteral("Bayar") + table,
            .paymentColumns = {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Faktur") + table, kode, nama,
                               QStringLiteral("Tunai"), QStringLiteral("Operator")},
            .rules = rules};
}

// Each book is built once, on the first call, and lives until the program ends, so callers may
// keep the reference.
const DebtListBook& bookOf(DebtKind kind) {
    static const DebtListBook payable = makeBook({.table = QStringLiteral("Hutang"),
                                                  .party = QStringLiteral("Suplier"),
                                                  .partyTable = QStringLiteral("MASTERSUPLIER"),
                                                  .reportTitle = QStringLiteral("LAPORAN HUTANG")},
                                                 {.emptyAmountIsNone = true, .statusInAnyCase = true, .paymentWithoutAmountIsNone = false});
    static const DebtListBook receivable = makeBook({.table = QStringLiteral("Piutang"),
                                                     .party = QStringLiteral("Pelanggan"),
                                                     .partyTable = QStringLiteral("MASTERPELANGGAN"),
                                                     .reportTitle = QStringLiteral("LAPORAN PIUTANG")},
                                                    {.emptyAmountIsNone = false, .statusInAnyCase = false, .paymentWithoutAmountIsNone = true});
    return kind == DebtKind::Payable ? payable : receivable;
}

// What an amount stored as an empty text reads as: as the kind's lists read it, or 0 (none only
// where nothing is stored, as a payment reads it).
enum class EmptyAmount { AsListed, Zero };

// NULL is none for both kinds. An empty text is none only when emptyIsNone is set; otherwise it
// goes through number() like any stored figure.
std::optional<double> amount(bool emptyIsNone, const Row& r, int column) {
    if (r.value(column).isNull() || (emptyIsNone && r.text(column).isEmpty()))
        return std::nullopt;
    return r.number(column);
}

QVector<DebtRow> rowsOf(DebtKind kind, const Rows& rows, EmptyAmount empty = EmptyAmount::AsListed) {
    const DebtListBook& book = bookOf(kind);
    // Zero switches the kind's rule off, so a payable's empty text then counts as a figure while
    // NULL stays none.
    const bool emptyIsNone = empty == EmptyAmount::AsListed && book.rules.emptyAmountIsNone;
    QVector<DebtRow> out;
    out.reserve(rows.size());
    ColumnPositions at(book.columns);
    for (const Row& r : rows) {
        const QVector<int>& c = at.of(r);
        // The values are matched to DebtRow's members by order alone. Several neighbours share a
        // type, so swapping two of them would still compile and put texts or amounts in the wrong
        // cells.
        out.append({kind, r.text(c[0]), r.dateTime(c[1]), r.text(c[2]), r.dateTime(c[3]), r.text(c[4]), r.text(c[5]),
                    amount(emptyIsNone, r, c[6]), amount(emptyIsNone, r, c[7]), amount(emptyIsNone, r, c[8]), r.text(c[9]),
                    r.text(c[10]), r.text(c[11])});
    }
    return out;
}

// Adds the amounts unrounded, with none counting 0; rounding is left to totalTexts. debtReport
// does it the other way round.
DebtList listOf(DebtKind kind, const Rows& rows) {
    DebtList list;
    list.rows = rowsOf(kind, rows);
    for (const DebtRow& r : list.rows) {
        list.totalAwal += r.awal.value_or(0);
        list.totalDibayar += r.dibayar.value_or(0);
        list.totalSisa += r.sisa.value_or(0);
    }
    return list;
}

QString selectDebts(const DebtListBook& book) { return selectColumns(book.columns, book.table); }

// The party box as a filter of the book's rows (CodeBox): narrows the query, and keeps the rows the box
// lists, their party code in column `partyColumn`.
CodeBox partyBox(Db& db, const DebtListBook& book, const QString& boxText) {
    // A box that asks for every party gets a default CodeBox, which is given neither the database
    // nor the master table.
    return isAllFilter(boxText) ? CodeBox() : CodeBox(db, book.partyTable, boxText);
}

// Takes the rows by value and removes the ones the box does not keep; the others stay in their
// order, so an ORDER BY survives. partyColumn is a position in the result row, which relies on the
// select listing the columns in the book's order.
Rows keptRows(const CodeBox& box, Rows rows, int partyColumn) {
    if (box.narrows())
        rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const Row& r) { return !box.keeps(r.text(partyColumn)); }),
                   rows.end());
    return rows;
}

// In SQL a comparison with NULL is not true, which is why a row without a status drops out here
// along with the settled ones.
void notSettled(ListQuery& q) { q.where(QStringLiteral("\"Status\" <> ?"), {QStringLiteral("Lunas")}); }

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. None counts 0.
double wholeOf(const std::optional<double>& v) { return roundHalfEven(v.value_or(0)); }

}  // namespace

bool DebtRow::isDue(const QDate& today) const {
    if (!jatuhTempo.isValid())
        return false;
    // The kinds differ on the due day itself. With a due time of 15:00 on the 10th, a payable is
    // due all through the 10th, as zero days remain; a receivable is not, since 15:00 is later
    // than that day's midnight, and becomes due on the 11th.
    if (kind == DebtKind::Payable)
        return today.daysTo(jatuhTempo.date()) <= 0;
    return jatuhTempo <= midnight(today);
}

QStringList DebtRow::cells(int number) const {
    return {QString::number(number), faktur,       dayText(tanggal),     tempo,                   dayText(jatuhTempo),
            partyKode,               partyNama,    groupedOrEmpty(awal), groupedOrEmpty(dibayar), groupedOrEmpty(sisa),
            keterangan,              operatorName, status};
}

// Not a shortened cells(): party and operator are left out, the status comes before the note, and
// the amounts carry no digit grouping. Headings made for one do not fit the other.
QStringList DebtRow::reportCells(int number) const {
    return {QString::number(number), faktur,           dayText(tanggal),    tempo,  dayText(jatuhTempo),
            wholeOrEmpty(awal),        wholeOrEmpty(dibayar), wholeOrEmpty(sisa), status, keterangan};
}

QStringList DebtList::totalTexts() const {
    return {groupedTotal(totalAwal), groupedTotal(totalDibayar), groupedTotal(totalSisa)};
}

DebtList openDebts(Db& db, DebtKind kind, const DebtFilter& f) {
    const DebtListBook& book = bookOf(kind);
    ListQuery q;
    q.days(QStringLiteral("Tanggal"), f.from, f.to);
    // The same box object serves the query and the check of its result, so both follow one reading
    // of the text. listOf runs after keptRows, so the totals cover only the rows that are listed.
    const CodeBox box = partyBox(db, book, f.partyKode);
    box.narrow(q, book.partyKode);
    notSettled(q);
    return listOf(kind, keptRows(box, db.query(selectDebts(book) + q.whereClause() + QStringLiteral(" ORDER BY \"Faktur\""), q.params()),
                                 int(book.columns.indexOf(book.partyKode))));
}

DebtList searchOpenDebts(Db& db, DebtKind kind, const QDate& from, const QDate& to, const QString& keyword) {
    const DebtListBook& book = bookOf(kind);
    ListQuery q;
    // A single bound pattern serves all four columns, so this condition adds one value to the
    // parameters.
    q.where(searchCondition({QStringLiteral("Faktur"), book.partyKode, book.partyNama, QStringLiteral("Keterangan")}),
            {likePattern(keyword)});
    q.days(QStringLiteral("Tanggal"), from, to);
    notSettled(q);
    return listOf(kind, db.query(selectDebts(book) + q.whereClause(), q.params()));
}

QStringList DebtReport::totalTexts() const {
    // Three empty texts rather than an empty list, so a caller can still fill three labels.
    // DebtList::totalTexts has no such case and formats its zero sums.
    if (rows.isEmpty())
        return {QString(), QString(), QString()};
    return {groupedTotal(totalAwal), groupedTotal(totalDibayar), groupedTotal(totalSisa)};
}

DebtReport debtReport(Db& db, DebtKind kind, const QDate& from, const QDate& to, const QString& status) {
    const DebtListBook& book = bookOf(kind);
    ListQuery q;
    q.days(QStringLiteral("Tanggal"), from, to);
    const QString word = status.trimmed();
    // Without this condition the report holds settled and open debts alike, since notSettled is
    // not applied here. In the any-case form both sides are lowered by the database, so the stored
    // status and the typed word are folded by the same rules.
    if (!isAllFilter(word))
        q.where(book.rules.statusInAnyCase ? QStringLiteral("LOWER(\"Status\") = LOWER(?)") : QStringLiteral("\"Status\" = ?"),
                {word});
    DebtReport report;
    report.rows = rowsOf(kind, db.query(selectDebts(book) + q.whereClause(), q.params()));
    // Each amount is rounded before it is added, so that the total agrees with the whole figures
    // printed above it. Two amounts of 10.4 give 20 here, whereas the open debts list adds them to
    // 20.8 and shows 21.
    for (const DebtRow& r : report.rows) {
        report.totalAwal += wholeOf(r.awal);
        report.totalDibayar += wholeOf(r.dibayar);
        report.totalSisa += wholeOf(r.sisa);
    }
    return report;
}

// Only three words have a title. For any other text the result is empty, although debtReport still
// filters by that text.
QString debtReportTitle(DebtKind kind, const QString& status) {
    const QString word = status.trimmed().toLower();
    const QString& title = bookOf(kind).reportTitle;
    if (word == QLatin1String("semua"))
        return title;
    if (word == QLatin1String("lunas"))
        return title + QStringLiteral(" LUNAS");
    if (word == QLatin1String("belum lunas"))
        return title + QStringLiteral(" BELUM LUNAS");
    return QString();
}

QStringList DebtPaymentRow::cells(int number) const {
    return {QString::number(number), faktur, dayText(tanggal), fakturDebt, partyKode, partyNama, wholeOrEmpty(tunai), operatorName};
}

// Depends on the rows, not on the sum: a list whose payments all lack an amount still shows a zero
// total.
QString DebtPaymentList::totalText() const { return rows.isEmpty() ? QString() : groupedTotal(total); }

DebtPaymentList debtPayments(Db& db, DebtKind kind, const QDate& from, const QDate& to, const QString& partyKode) {
    const DebtListBook& book = bookOf(kind);
    ListQuery q;
    q.days(QStringLiteral("Tanggal"), from, to);
    const CodeBox box = partyBox(db, book, partyKode);
    box.narrow(q, book.partyKode);
    DebtPaymentList list;
    ColumnPositions at(book.paymentColumns);
    // The loop runs over the value keptRows returns, which lives until the loop ends. Were
    // keptRows to return a reference to its parameter, the rows would be gone before the first
    // pass.
    for (const Row& r : keptRows(box, db.query(selectColumns(book.paymentColumns, book.paymentTable) + q.whereClause(), q.params()),
                                 int(book.paymentColumns.indexOf(book.partyKode)))) {
        const QVector<int>& c = at.of(r);
        std::optional<double> tunai;
        // Only a NULL in a receivable's payment leaves tunai none. An empty text is read through
        // number() for both kinds, and none adds 0 to the total below.
        if (!book.rules.paymentWithoutAmountIsNone || !r.value(c[5]).isNull())
            tunai = r.number(c[5]);
        list.rows.append({r.text(c[0]), r.dateTime(c[1]), r.text(c[2]), r.text(c[3]), r.text(c[4]), tunai, r.text(c[6])});
        list.total += wholeOf(tunai);
    }
    return list;
}

// The rows come from liveDebts instead of a select built here, yet rowsOf decodes them by the
// book's column names, so that query has to deliver all twelve columns.
QVector<DebtRow> storedDebts(Db& db, DebtKind kind, const QString& faktur, const std::optional<QString>& party) {
    return rowsOf(kind, liveDebts(db, kind, faktur, party), EmptyAmount::Zero);
}

}  // namespace tk::finance
