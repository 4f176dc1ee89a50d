#pragma once
// The money ledger writers that sales, returns, purchases, cancellations and payments compose: the
// cash book `Kas`, the receivables `Piutang` with the customer's `SaldoPiutang`, and the payables
// `Hutang` with the supplier's `SaldoHutang`. Each runs only inside the posting's transaction and
// changes a balance from the value it reads there; the caller gives the row's texts.
#include "db/db.h"
#include "db/posting.h"
#include "db/records.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tk::finance {

// ---------------------------------------------------------------------------------------------
// Cash book

// One `Kas` row.
struct CashEntry {
    QString faktur;
    QDateTime tanggal;
    QDateTime waktu;                 // invalid: left empty
    QString kategori;
    double pemasukan = 0, pengeluaran = 0;
    QString keterangan, operatorName;
    std::optional<QString> status;   // none: left empty (the cash entry form writes none)
    QString pemasukanPengeluaran;
};
const RecordMap<CashEntry>& cashEntryRecord();
// The same columns in the expense book `Biaya`.
const RecordMap<CashEntry>& expenseEntryRecord();

// Appends the row. Throws DbError outside a transaction.
void addCashEntry(Db& db, const CashEntry& entry);
// The rows a cancellation keeps under its document's number (the cash-book row, the receivable or
// payable, the returns) carry the moment of the cancellation in this column; such a row answers to the
// number no more, so that a document entered again under the number finds its own rows only. Rows
// whose column is empty (every row of an older file) stand as they always did.
inline const QString kCancelledColumn = QStringLiteral("CancelledAt");

// The first row of the kind `kategori` ("Penjualan" for a sale's own row, "Pembelian" for a
// purchase's; compared without regard to case or outer blanks) whose `Faktur` is `faktur` as the rule
// compares numbers (outer blanks count) and that no cancellation kept, read and locked until the
// transaction ends; none when there is none. Rows of another kind under the number (a purchase, a
// payment or a cash entry that shares it) are never taken. Throws DbError outside a transaction.
std::optional<CashEntry> findCashEntry(Db& db, const QString& faktur, const QString& kategori);
// Rewrites the given columns of that row from `entry` (a cancellation sets `Pemasukan`, `Pengeluaran`
// and `Keterangan`); every other column stays. `cancelledAt` given: the row is kept for a cancelled
// document from then on. False when no such row has the number.
bool changeCashEntry(Db& db, const QString& faktur, const QString& kategori, const CashEntry& entry,
                     const QStringList& columns, const std::optional<QDateTime>& cancelledAt = std::nullopt);

// ---------------------------------------------------------------------------------------------
// Receivables and payables

enum class DebtKind {
    Receivable,  // `Piutang` rows, the customer's `MASTERPELANGGAN.SaldoPiutang`
    Payable,     // `Hutang` rows, the supplier's `MASTERSUPLIER.SaldoHutang`
};

// One `Piutang` or `Hutang` row; the party is the customer or the supplier.
struct DebtEntry {
    QString faktur;
    QDateTime tanggal;
    QDateTime waktu;                 // invalid: left empty
    QString tempo;
    QDateTime jatuhTempo;
    QString partyKode, partyNama;    // PelangganKode / SuplierKode and the name
    double awal = 0;                 // PiutangAwal / HutangAwal
    std::optional<double> dibayar;   // PiutangDibayar / HutangDibayar; none: left empty until paid
    double sisa = 0;                 // Piutang / Hutang: what is still owed
    QString keterangan, operatorName, status;
};
const RecordMap<DebtEntry>& debtRecord(DebtKind kind);

struct BalanceResult {
    bool partyFound = false;  // false: no party row has the code; nothing was stored
    double before = 0, after = 0;
};

// Adds `amount` to the balance of the party row that the code reaches (storedCodeRow(); a negative
// amount lowers it): the exact row for a new document, and for a document already stored also the row
// its own posting changed. Throws DbError outside a transaction.
BalanceResult changeBalance(Db& db, DebtKind kind, const QString& partyKode, double amount, CodeRow which = CodeRow::Exact);

// Appends the row and raises the party's balance by `balanceChange` (a credit sale or purchase adds
// its grand total; 0 changes no balance).
BalanceResult addDebt(Db& db, DebtKind kind, const DebtEntry& entry, double balanceChange);

// A change of the first row of an invoice that no cancellation kept (of one party, when named). The
// amounts are read from the stored row.
struct DebtChange {
    std::optional<double> setRemaining{}; // the remaining amount becomes this (a cancellation: 0)
    double lowerRemaining = 0;            // the remaining amount falls by this (a return, a payment)
    double lowerInitial = 0;              // the initial amount falls by this (a return)
    double raisePaid = 0;                 // the paid amount rises by this (a payment)
    std::optional<QString> replaceNote{}; // the note becomes this (a cancellation)
    QString appendNote{};                 // appended to the stored note, without a separator (a return)
    std::optional<QString> settledStatus{}; // the status once nothing remains owed; none: "Lunas" when the
                                          // change sets or lowers the remaining amount (a payment, a
                                          // return or a cancellation that leaves 0 or less owed)
    double balanceChange = 0;             // added to the party's balance (a return or payment lowers it)
    QString partyKode{};                  // whose balance when the row names no party; the row's party
                                          // otherwise, as stored, so that the debt and its balance move together
    // The remaining amount the clerk acted on (a payment dialog's "Sisa"); when the stored one differs,
    // nothing changes, not even the balance, and the result says so. None: no check.
    std::optional<double> expectedRemaining{};
    // The row is the one of this party (the code the row stores, outer blanks ignored): a number that
    // stands on the debts of two parties. None: the first row of the number.
    std::optional<QString> rowParty{};
    // The row is kept for a document cancelled at this moment: it answers to its number no more.
    std::optional<QDateTime> cancelledAt{};
    // The row as the clerk's line showed it. Where the number (and party) stands on several rows that
    // no cancellation kept, the change acts on the one that reads so in every column, and on none
    // when no row does (or when this is not given).
    std::optional<DebtEntry> shownRow{};
};

struct DebtResult {
    bool rowFound = false;   // false: no row has the invoice number; no row changed
    bool remainingChanged = false;  // the stored remaining amount was not the expected one; nothing changed
    bool rowsShared = false;  // the number stands on several live rows and none is the shown one; nothing changed
    int sharedRows = 0;       // how many such rows
    double awal = 0, dibayar = 0, sisa = 0;  // the row's amounts after the change (as stored when it changed nothing)
    BalanceResult balance;
};

// Here the rows of a number are those stored under it as the rule compares numbers (letters A to Z
// without regard to case, outer blanks and every other character exactly), alike on both engines.
//
// The first row of the number (of the party, when named) that no cancellation kept; none when there is
// none. Locked, it is held against every other change of the debt until the transaction ends (a return
// checks what remains while a payment of it waits). Throws DbError, and outside a transaction when locked.
std::optional<DebtEntry> findDebt(Db& db, DebtKind kind, const QString& faktur, const std::optional<QString>& party = std::nullopt,
                                  bool locked = false);

// Whether a stored debt row is the one a list's line showed: every column the list reads, as it read it
// (an empty paid amount as 0).
bool sameDebt(const DebtEntry& stored, const DebtEntry& shown);
// The rows of the number (of the party, when named) that no cancellation kept, each with every column
// of the kind's record, in the database's order. Throws DbError.
Rows liveDebts(Db& db, DebtKind kind, const QString& faktur, const std::optional<QString>& party = std::nullopt);
// How many rows of the number (of the party, when named) no cancellation kept. Throws DbError.
int liveDebtRows(Db& db, DebtKind kind, const QString& faktur, const std::optional<QString>& party = std::nullopt);
// The refusal of a change whose number stands on `rows` live rows of the kind, none of them chosen;
// `refused` says what is not done ("pembayaran ini tidak disimpan").
QString sharedDebtText(DebtKind kind, const QString& faktur, int rows, const QString& refused);

// Changes the first row whose `Faktur` is `faktur` (as DebtChange picks it); status, paid amount and every other column stay
// unless the change names them. The balance changes also when no row was found, as long as a party is
// named. Throws DbError outside a transaction.
DebtResult changeDebt(Db& db, DebtKind kind, const QString& faktur, const DebtChange& change);

}  // namespace tk::finance
