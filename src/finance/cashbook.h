#pragma once
// The cash book as its list (`FrmKas`) and the cash report (`EeLaporanKas`) show it: the `Kas` rows of
// a period narrowed by direction and operator, their income and expense totals and the balance, the
// title and print button the direction gives, and the keyword search over the whole book. Each listed
// row keeps what it was read as, so that editing and deleting reach that row and no other of its
// number. Also the typed cash entry (checks, number, save as a new row or over the edited one) and
// the two category tables.
#include "db/db.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <optional>
#include <variant>

namespace tk::finance {

// One listed `Kas` row.
struct CashRow {
    QString faktur;
    QDateTime tanggal;
    QString pemasukanPengeluaran, kategori;
    std::optional<double> pemasukan, pengeluaran;  // none: NULL
    QString keterangan, operatorName;
    QVariantList stored;  // every column as read, in the catalogue's order: the row's identity

    // The list's cells: running number, then FAKTUR, TANGGAL, JENIS (upper-cased when `upper`),
    // KATEGORI, PEMASUKAN, PENGELUARAN (plain numbers), KETERANGAN, OPERATOR.
    QStringList cells(int number, bool upper = true) const;
};

// The direction box ("SEMUA", "PEMASUKAN", "PENGELUARAN" in any case, outer blanks ignored, or any
// other text) and the operator box ("SEMUA" or a name).
struct CashBookFilter {
    QDate from, to;  // both days included, at midnight
    QString direction = QStringLiteral("SEMUA");
    QString operatorName = QStringLiteral("SEMUA");
};

enum class CashPrint { Full, Income, Expense };

// The title and print button the direction box gives: "CASH FLOW" with Full, "KAS MASUK" with Income,
// "KAS KELUAR" with Expense; for any other text an empty title and no button (the shown one stays).
struct CashBookHeading {
    QString title;
    std::optional<CashPrint> button;
};
CashBookHeading cashBookHeading(const QString& direction);

struct CashBook {
    QVector<CashRow> rows;
    double pemasukan = 0, pengeluaran = 0;  // exact sums of the listed amounts
    // The three totals as their labels show them (whole, grouped with ","); empty for an empty list.
    QString pemasukanText() const;
    QString pengeluaranText() const;
    QString saldoText() const;
};

// The rows of the period by the filter table of the boxes, in the database's order. Throws DbError.
CashBook cashBook(Db& db, const CashBookFilter& filter);
// Every row whose number, note and category joined contain the keyword, of any date. Throws DbError.
CashBook searchCashBook(Db& db, const QString& keyword);

// Deletes the listed row (one row, even when others are identical). Gives the rows deleted: 0 when it
// changed or went since it was read. Throws DbError.
int deleteCashRow(Db& db, const CashRow& row);

// ---------------------------------------------------------------------------------------------
// The cash entry

// The kind box compared lower-cased, untrimmed, with the two words.
enum class CashKind { Income, Expense, Other };
CashKind cashKindOf(const QString& text);

// "KAS-" + ddMMyyyy + "-" + hhmmss.
QString autoCashNumber(const QDateTime& moment);

// The entry dialog's boxes.
struct CashEntryInput {
    QDate tanggal;
    QString faktur, jenis, kategori, keterangan, pemasukan, pengeluaran;
};

enum class CashEntryField { Faktur, Jenis, Kategori, Keterangan, Amount };
struct CashEntryRefusal {
    QString text;
    CashEntryField field;
};
// The five checks in their order, then the lengths of the number, kind and category (text columns; the
// note keeps its first 250 characters), the number named by `fakturCaption` ("Faktur Kas"), then the
// amounts as exact figures (figureProblem()); none when the entry may be saved.
std::optional<CashEntryRefusal> checkCashEntry(const CashEntryInput& input,
                                               const QString& fakturCaption = QStringLiteral("Faktur"));

inline constexpr const char kCashSaved[] = "Data KAS berhasil disimpan      ";
inline constexpr const char kCashEditGone[] = "Data KAS yang diedit tidak ditemukan lagi     ";

struct CashEntry;
// The row an entry writes, in `Kas` as in `Biaya`: the trimmed number, kind and category, the date at
// midnight, the note's first 250 characters and the amounts' leading numbers.
CashEntry entryRow(const CashEntryInput& input, const QString& operatorName);
// The eight columns an entry writes over the row it edits; `Waktu` and `Status` stay as they are.
const QStringList& entryColumns();

// Saves the entry as a new row, or over `editing` (the listed row the dialog was opened for; its
// status and time stay). Refuses what the checks refuse, and an edited row that changed or went since
// it was listed. One transaction. Throws DbError.
std::optional<CashEntryRefusal> saveCashEntry(Db& db, const CashEntryInput& input, const QString& operatorName,
                                              const CashRow* editing = nullptr);

// The dialog's boxes for an edit of the row: the trimmed texts, the amounts as plain numbers.
CashEntryInput entryOf(const CashRow& row);

// ---------------------------------------------------------------------------------------------
// Categories: `KasKategori1` (income) and `KasKategori2` (expense)

// In the database's order. Throws DbError.
QStringList cashCategories(Db& db, CashKind kind);
// Adds the name without outer blanks; false (nothing added) for a blank name, a name over 250
// characters, or one the list already holds (as the database compares keys). Throws DbError.
bool addCashCategory(Db& db, CashKind kind, const QString& name);
// Deletes the name; gives the rows deleted. Throws DbError.
int deleteCashCategory(Db& db, CashKind kind, const QString& name);

// ---------------------------------------------------------------------------------------------
// Shared with the expense book `Biaya`, which has the cash book's ten columns, and with its two
// category tables.

// The rows of `table` (`Kas` or `Biaya`) that `where` (" WHERE …" or empty) picks, with their sums.
CashBook readBook(Db& db, const QString& table, const QString& where, const QVariantList& params);
// " WHERE <the one row>" for an UPDATE or DELETE of exactly one of the rows of `table` equal to a listed
// row; its parameters are the listed row's `stored` values.
QString oneBookRow(const Db& db, const QString& table);

// A category table's names in the database's order. Throws DbError.
QStringList categoryNames(Db& db, const QString& table);
// Adds the name without outer blanks; false (nothing added) for a blank name, a name over 250
// characters, or one the table already holds (as the database compares keys). Throws DbError.
bool addCategoryName(Db& db, const QString& table, const QString& name);
// Deletes the name; gives the rows deleted. Throws DbError.
int deleteCategoryName(Db& db, const QString& table, const QString& name);

}  // namespace tk::finance
