#pragma once
// Paying a customer's receivable or a supplier's payable in cash, in part or in whole, as one posting:
// the debt's paid and remaining amounts (from the row as stored at that moment, so two workstations
// paying one debt both count), "Lunas" once nothing remains, the party's balance, a cash-book row and a
// payment row. An amount above what remains is accepted: the debt goes negative.
#include "db/db.h"
#include "db/posting.h"
#include "db/records.h"
#include "finance/debtlists.h"
#include "finance/financeledger.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tk::finance {

// One `BayarPiutang` or `BayarHutang` row.
struct DebtPaymentEntry {
    QString faktur;  // the payment number
    QDateTime tanggal;
    QString fakturDebt;            // FakturPiutang / FakturHutang
    QString partyKode, partyNama;  // PelangganKode / SuplierKode and the name
    double tunai = 0;              // the amount (a payable's payment stores it as plain number text)
    QString tunaiTyped;            // the cash as typed (a receivable's payment stores this)
    QString operatorName;
};
const RecordMap<DebtPaymentEntry>& debtPaymentRecord(DebtKind kind);

// What the operator typed and the payment window shows.
struct DebtPayment {
    QString number;               // the payment number shown since the window opened
    QDate tanggal;                // the payment date
    QString faktur;               // the debt's invoice number
    QString partyKode, partyNama; // as shown; a payable paid is the one of this supplier
    QString tunai;                // the cash as typed; its leading number is the amount
    QString operatorName;
    // The remaining amount the window read when it opened; a debt that holds another one now (paid or
    // returned meanwhile) is refused with the kind's changed text. None: not checked.
    std::optional<double> sisaShown{};
    // The debt's row as the clerk's line showed it: of several live rows of the number and party, the
    // payment is the one that reads so (none: such a number is refused).
    std::optional<DebtEntry> shownRow{};
};

// The debt row a list's line shows, as a payment matches it.
DebtEntry shownDebt(const DebtRow& line);

// The debt a list's line shows, as the payment dialog opens it: of the live rows of the line's number
// (of its party, where the kind's payment is of the party's row: a number may stand on two
// suppliers' payables), the one row, or of several the one that reads as the line in every column
// the list shows; none when no row does. Its amounts are read as stored (storedDebts()). Throws
// DbError.
std::optional<DebtRow> findShownDebt(Db& db, const DebtRow& line);

inline constexpr const char kCashRequired[] = "Tunai harus diisi dan harus lebih dari nol    ";
inline constexpr const char kPayableGone[] = "Data hutang tidak ditemukan, pembayaran tidak disimpan     ";
// "Piutang dengan faktur … tidak ditemukan": no receivable has the number.
QString receivableMissingText(const QString& faktur);
// "Sisa hutang telah berubah …", "Sisa piutang telah berubah …": the remaining amount changed after
// the window read it; gives it now.
QString payableChangedText(double sisaNow);
QString receivableChangedText(double sisaNow);

struct PostedDebtPayment {
    std::optional<Refusal> refusal;  // nothing was written
    QString number;                  // the number stored: the one shown, or with "-2", "-3", … when already taken
    double tunai = 0;                // the amount paid
    // The debt's amounts after the payment, and before it (as stored when the payment ran).
    double awal = 0, dibayarBefore = 0, sisaBefore = 0, dibayar = 0, sisa = 0;
    bool remainingChanged = false;   // refused: the debt no longer holds the shown remaining amount;
                                     // awal, dibayar and sisa give it as it stands now
    bool settled = false;            // the status became "Lunas"
    bool partyFound = false;         // false: no customer or supplier has the code; no balance changed
};

// Posts the payment. Refuses a cash amount not above 0, a debt that no longer exists and one whose
// remaining amount is no longer the shown one; an amount above what remains is posted. The debt's row
// is locked before the payment number is drawn, so a second payment of it waits and then reads what
// this one stored. Throws DbError ("Pembayaran piutang/hutang gagal disimpan" with the database's
// reason); nothing is written then.
PostedDebtPayment payDebt(Db& db, DebtKind kind, const DebtPayment& payment);

}  // namespace tk::finance
