#pragma once
// Paying a supplier's payable in cash, in part or in whole, as one posting: the payable's paid and
// remaining amounts (from the row as stored at that moment, so two workstations paying one payable
// both count), "Lunas" once nothing remains, the supplier's `SaldoHutang`, an expense row in the cash
// book and a `BayarHutang` row. An amount above what remains is accepted: the payable goes negative.
#include "db/db.h"
#include "db/posting.h"
#include "db/records.h"
#include "finance/financeledger.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tk::finance {

// One `BayarHutang` row.
struct DebtPaymentEntry {
    QString faktur;  // the payment number
    QDateTime tanggal;
    QString fakturHutang, suplierKode, suplierNama;
    double tunai = 0;
    QString operatorName;
};
const RecordMap<DebtPaymentEntry>& debtPaymentRecord();

// The payment number: "BH-", the payable's invoice number, "-", the day as ddMMyy, "-", the time as
// HHmm ("BH-F0012-050314-1407").
QString debtPaymentNumber(const QString& fakturHutang, const QDateTime& opened);

// The payable as the payment dialog opens it: the stored row of the invoice number (of the supplier
// chosen, when given: a number may stand on two suppliers' payables) that no cancellation kept; none
// when there is none. Throws DbError.
std::optional<DebtEntry> findPayable(Db& db, const QString& faktur, const std::optional<QString>& suplierKode = std::nullopt);

// What the operator typed and the dialog shows.
struct PayablePayment {
    QString number;        // the payment number shown since the dialog opened
    QDate tanggal;         // the payment date
    QString fakturHutang;  // the payable's invoice number
    QString suplierKode, suplierNama;  // as shown: the payable paid is the one of this supplier
    double tunai = 0;
    QString operatorName;
    // The remaining amount the dialog read when it opened; a payable that holds another one now
    // (paid or returned meanwhile) is refused with payableChangedText(). None: not checked.
    std::optional<double> sisaShown{};
};

// "Sisa hutang telah berubah …": the remaining amount changed after the dialog read it; gives it now.
QString payableChangedText(double sisaNow);

inline constexpr const char kCashRequired[] = "Tunai harus diisi dan harus lebih dari nol    ";
inline constexpr const char kPayableGone[] = "Data hutang tidak ditemukan, pembayaran tidak disimpan     ";

struct PostedPayablePayment {
    std::optional<Refusal> refusal;  // nothing was written
    QString number;                  // the number stored: the one shown, or with "-2", "-3", … when already taken
    // The payable's amounts after the payment, and before it (as stored when the payment ran).
    double awal = 0, dibayarBefore = 0, sisaBefore = 0, dibayar = 0, sisa = 0;
    bool remainingChanged = false;   // refused: the payable no longer holds the shown remaining amount;
                                     // awal, dibayar and sisa give it as it stands now
    bool settled = false;            // the status became "Lunas"
    bool supplierFound = false;      // false: no supplier has the code; no balance changed
};

// Posts the payment. Refuses a cash amount not above 0, a payable that no longer exists and one whose
// remaining amount is no longer the shown one; an amount above what remains is posted. Throws
// DbError ("Pembayaran hutang gagal disimpan" with the database's reason); nothing is written then.
PostedPayablePayment payPayable(Db& db, const PayablePayment& payment);

}  // namespace tk::finance
