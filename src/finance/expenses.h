#pragma once
// The expense book `Biaya` as its list (`CdBiaya`) shows it: the rows of a period narrowed by category
// and operator, their expense total, the keyword search, and deleting the listed row. The entry
// (`CdBiayaInput`) has the cash entry's checks; saving writes the `Biaya` row and the same values as a
// `Kas` row in one transaction. An edit finds the expense by what it was listed as, and its cash row as
// the `Kas` row that carries the same ten values, so it never reaches another writer's row of the same
// number. Also the two category tables `BiayaKategori1` (income) and `BiayaKategori2` (expense), and
// the expense list printout and receipt.
#include "db/pengaturan.h"
#include "finance/cashbook.h"
#include "finance/cashbookprints.h"
#include "print/columnprinter.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tk::finance {

// The list's cells of a `Biaya` row: running number, FAKTUR, TANGGAL, JENIS (upper-cased), KATEGORI,
// the hidden income amount, TOTAL BIAYA Rp., KETERANGAN, OPERATOR; amounts as plain numbers, 0 for none.
QStringList expenseCells(const CashRow& row, int number);

struct ExpenseFilter {
    QDate from, to;  // both days included
    QString kategori = QStringLiteral("SEMUA");
    QString operatorName = QStringLiteral("SEMUA");
};

struct ExpenseList {
    QVector<CashRow> rows;
    double total = 0;  // sum of the expense amounts
    // The total label: whole, grouped with ","; empty for an empty list.
    QString totalText() const;
};

// The rows of the period by the two filter boxes, in the database's order. Throws DbError.
ExpenseList expenseList(Db& db, const ExpenseFilter& filter);
// Every row whose number, note and category joined contain the keyword, of any date. Throws DbError.
ExpenseList searchExpenses(Db& db, const QString& keyword);

// Deletes the listed `Biaya` row only; its cash row stays in the cash book. Gives the rows deleted:
// 0 when the row changed or went since it was listed. Throws DbError.
int deleteExpense(Db& db, const CashRow& row);

// "Biaya-" + ddMMyyyy + "-" + hhmmss.
QString autoExpenseNumber(const QDateTime& moment);

inline constexpr const char kExpenseSaved[] = "Data Biaya berhasil disimpan      ";
inline constexpr const char kExpenseCashSaved[] = "Data Kas berhasil disimpan      ";
inline constexpr const char kExpenseEditGone[] = "Data Biaya yang diedit tidak ditemukan lagi     ";

// Saves the entry as a new `Biaya` row with its `Kas` row, or over `editing` (the listed row the dialog
// was opened for) and over the cash row that carries its values (none left: the cash book stays).
// Refuses what the cash entry's checks refuse, and an edited row that changed or went since it was
// listed. One transaction. Throws DbError.
std::optional<CashEntryRefusal> saveExpense(Db& db, const CashEntryInput& input, const QString& operatorName,
                                            const CashRow* editing = nullptr);

// `BiayaKategori1` for Income, `BiayaKategori2` otherwise.
QString expenseCategoryTable(CashKind kind);

// ---------------------------------------------------------------------------------------------
// Printouts

// The list window as it stands.
struct ExpenseListSnapshot {
    HeaderLines header;
    QString title, tgl1, tgl2, operatorFilter;
    QVector<QStringList> rows;  // the list's cells from column 1 (FAKTUR … OPERATOR)
    QString total;              // the total label
    QString operatorName;
    QDateTime printedAt;
};
// Arial 7 on A4, sixty rows a page with the head and the closing block (count and total of the whole
// list) on every page; nothing for an empty list.
bool printExpenseList(ColumnPrinter& printer, const ExpenseListSnapshot& snapshot);

// The receipt "BUKTI TRANSAKSI BIAYA" of the entry dialog's boxes (its `jenis` is not used).
bool printExpenseReceipt(ColumnPrinter& printer, CashReceiptSnapshot receipt);

}  // namespace tk::finance
