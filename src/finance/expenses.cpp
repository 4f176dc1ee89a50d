/*
 * Reads, searches, stores, deletes and prints expenses, which live in the `Biaya` table and are
 * handled as cash-book rows. Both reads go through readBook() and end in listOf(). A new expense
 * is written to `Biaya` and then, in the same posting, handed to addCashEntry(); an edit rewrites
 * the matching `Kas` row too, while a deletion touches `Biaya` alone. Edits and deletions find
 * their row by the values it held when it was read (CashRow::stored), so the caller must pass the
 * row as it was read. Printing works from snapshots and reads no table.
 */
#include "finance/expenses.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/listquery.h"
#include "db/posting.h"
#include "db/records.h"
#include "finance/financeledger.h"
#include "print/pagedrows.h"
#include "print/tabularreport.h"

namespace tk::finance {

namespace {

const QString kBiaya = QStringLiteral("Biaya");
const QString kKas = QStringLiteral("Kas");

// Takes the book by value so that its rows can be moved out; the list's total is the outgoing sum
// alone.
ExpenseList listOf(CashBook book) {
    return {std::move(book.rows), book.pengeluaran};
}

}  // namespace

// The order is a contract with printExpenseList(), whose cell numbers start at the invoice number
// and so run one lower: the outgoing amount is cell 6 here and cell 5 there. A missing amount is
// written as the number 0.
QStringList expenseCells(const CashRow& r, int number) {
    return {QString::number(number),
            r.faktur,
            dayText(r.tanggal),
            r.pemasukanPengeluaran.toUpper(),
            r.kategori,
            plainNumber(r.pemasukan.value_or(0)),
            plainNumber(r.pengeluaran.value_or(0)),
            r.keterangan,
            r.operatorName};
}

// An empty list shows a blank total, not a zero.
QString ExpenseList::totalText() const { return rows.isEmpty() ? QString() : groupedTotal(total); }

ExpenseList expenseList(Db& db, const ExpenseFilter& f) {
    ListQuery q;
    q.days(QStringLiteral("Tanggal"), f.from, f.to);
    const QString kategori = f.kategori.trimmed(), operatorName = f.operatorName.trimmed();
    // An "all" choice adds no condition; any other text must equal the column's value.
    if (!isAllFilter(kategori))
        q.where(QStringLiteral("\"Kategori\" = ?"), {kategori});
    if (!isAllFilter(operatorName))
        q.where(QStringLiteral("\"Operator\" = ?"), {operatorName});
    return listOf(readBook(db, kBiaya, q.whereClause(), q.params()));
}

ExpenseList searchExpenses(Db& db, const QString& keyword) {
    return listOf(readBook(db, kBiaya,
                           QStringLiteral(" WHERE ") + searchCondition({QStringLiteral("Faktur"), QStringLiteral("Keterangan"),
                                                                        QStringLiteral("Kategori")}),
                           {likePattern(keyword)}));
}

// Returns the number of rows deleted. 0 means that no row matches the stored values any longer,
// which is not treated as a refusal.
int deleteExpense(Db& db, const CashRow& row) {
    int deleted = 0;
    runPosting(db, QStringLiteral("Data Biaya gagal dihapus"), [&]() -> PostingOutcome {
        deleted = db.exec(QStringLiteral("DELETE FROM ") + quotedTable(kBiaya) + oneBookRow(db, kBiaya), row.stored);
        return std::nullopt;
    });
    return deleted;
}

// The number is exact to the second: 14:07:09 ends in "-140709", and two calls within one second
// give the same text.
QString autoExpenseNumber(const QDateTime& moment) {
    return QStringLiteral("Biaya-") + moment.toString(QStringLiteral("ddMMyyyy-HHmmss"));
}

QString expenseCategoryTable(CashKind kind) {
    return kind == CashKind::Income ? QStringLiteral("BiayaKategori1") : QStringLiteral("BiayaKategori2");
}

// The input is checked before the posting starts, so a refused entry writes nothing. A null
// `editing` means a new expense; no value returned means it was saved.
std::optional<CashEntryRefusal> saveExpense(Db& db, const CashEntryInput& in, const QString& operatorName,
                                            const CashRow* editing) {
    if (auto refused = checkCashEntry(in, QStringLiteral("Faktur Biaya")))
        return refused;
    const CashEntry e = entryRow(in, operatorName);
    const PostingOutcome outcome = runPosting(db, QStringLiteral("Data Biaya gagal disimpan"), editing ? QString() : QStringLiteral("Biaya"), [&]() -> PostingOutcome {
        if (!editing) {
            const RecordMap<CashEntry>& biaya = expenseEntryRecord();
            db.exec(biaya.insertSql(), biaya.params(e));
            addCashEntry(db, e);
            return std::nullopt;
        }
        const ColumnValues values = expenseEntryRecord().valuesOf(e, entryColumns());
        // Order matters: the new values fill the SET part, then the stored ones fill the row
        // condition. Both updates set the same columns, so one list serves both.
        QVariantList params = bindValues(values);
        params << editing->stored;
        // This update runs first because its row count decides: at 0 the edit is refused before
        // `Kas` is touched.
        if (db.exec(updateSql(kBiaya, values) + oneBookRow(db, kBiaya), params) == 0)
            return Refusal{QString::fromLatin1(kExpenseEditGone)};
        // The cash row written with the expense carries its values; none left: the cash book stays.
        db.exec(updateSql(kKas, values) + oneBookRow(db, kKas), params);
        return std::nullopt;
    });
    // A refusal from inside the posting names no field, so it is reported on the invoice number.
    if (outcome)
        return CashEntryRefusal{outcome->text, CashEntryField::Faktur};
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------

bool printExpenseList(ColumnPrinter& p, const ExpenseListSnapshot& s) {
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    p.requestA4Paper();
    p.setFontName(QStringLiteral("Arial"));
    p.setColour(Qt::black);
    p.setFontSize(7);
    p.setBold(false);
    const QString rule(130, u'-');
    // Cells of the list from FAKTUR: FAKTUR 0, TANGGAL 1, TOTAL BIAYA 5, KETERANGAN 6.
    const struct {
        int column, cell;
    } cells[] = {{15, 0}, {55, 1}, {75, 5}, {95, 6}};
    const qsizetype count = s.rows.size();
    PagedRows pages;
    pages.count = int(count);
    pages.heading = [&] {
        p.endLine();
        p.endLine();
        p.endLine();
        for (const QString& h : s.header.headerLines(HeaderLines::Form::Trimmed, 3))
            tabPrint(p, 3, h);
        if (s.header.present())
            p.endLine();
        p.endLine();
        tabPrint(p, 3, s.title.toUpper());
        p.print(3, QStringLiteral("Periode"));
        p.print(24, QStringLiteral(":"));
        p.print(26, s.tgl1 + QStringLiteral(" - ") + s.tgl2);
        p.print(3, QStringLiteral("Operator"));
        p.print(24, QStringLiteral(":"));
        tabPrint(p, 26, s.operatorFilter);
        p.print(3, rule);
        p.print(3, QStringLiteral("No."));
        p.print(15, QStringLiteral("Faktur"));
        p.print(55, QStringLiteral("Tanggal"));
        p.print(75, QStringLiteral("Biaya Rp."));
        p.print(95, QStringLiteral("Keterangan"));
        p.print(3, rule);
    };
    // A row does not end its own line: the next print at column 3, left of the last cell, has to
    // start the new one.
    pages.row = [&](int i) {
        p.printNumber(3, double(i + 1));
        for (const auto& c : cells)
            tabPrint(p, c.column, s.rows[i].value(c.cell));
    };
    // The record count and the total are those of the whole list, whichever page is being closed.
    pages.closing = [&](int) {
        p.print(3, rule);
        p.print(3, QStringLiteral("Total Biaya----------------------") + QString::number(count) +
                       QStringLiteral(" record------------------"));
        tabPrint(p, 75, s.total);
        p.print(3, rule);
        p.print(3, printedByLine(s.printedAt, s.operatorName));
        p.endLine();
    };
    printPagedRows(p, pages);
    return p.endDoc();
}

// The snapshot is taken by value, so the fixed expense texts set here replace whatever the caller
// filled in without changing the caller's copy.
bool printExpenseReceipt(ColumnPrinter& p, CashReceiptSnapshot r) {
    r.title = QStringLiteral("BUKTI TRANSAKSI BIAYA");
    r.fakturCaption = QStringLiteral("Faktur Biaya");
    r.jenis = QStringLiteral("Pengeluaran Biaya");
    r.emptyNotePiecesMove = false;
    return printCashReceipt(p, r);
}

}  // namespace tk::finance
