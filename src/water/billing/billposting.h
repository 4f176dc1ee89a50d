#pragma once
// Water bills: the records they are made from, saving a meter reading, paying a bill and deleting one.
// Every posting runs in one transaction; a refusal changes nothing and comes back as a result with its
// message, a failed write throws DbError (message for the operator, the database's reason) after the
// whole posting was rolled back.
#include "db/db.h"
#include "db/records.h"
#include "water/billing/billcomputation.h"
#include "water/customers/customer.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tk::billing {

inline const QString BelumLunas = QStringLiteral("Belum Lunas");
inline const QString Lunas = QStringLiteral("Lunas");

// A customer (MASTERPELANGGAN), texts as stored: the one customer record.
using Customer = ::tk::Customer;

// A tariff class (MASTERGOLONGAN), texts as stored.
struct TariffClass {
    QString kode, nama;
    double meter3 = 0;  // shown as "volume above"; the computation does not use it
    Tariff tariff;
};

// The customer whose account number equals the text without outer blanks.
std::optional<Customer> findCustomer(Db& db, const QString& accountNumber);
// The class whose code equals the text without outer blanks.
std::optional<TariffClass> findTariffClass(Db& db, const QString& code);
// Every customer's account number, for the customer filter boxes.
QStringList customerCodes(Db& db);

// The bill key: the billing month as "yyyyMM" and the account number without outer blanks.
QString billKey(const QDate& bulanTagihan, const QString& accountNumber);
// The billing month's Indonesian name ("Maret") and the title "MARET 2024".
QString monthName(const QDate& month);
QString monthTitle(const QDate& month);

// One bill (MASTERTAGIHAN) as stored.
struct Bill {
    QString kode;
    QDateTime tanggalMeter, bulanTagihan, tanggalPembayaran;  // invalid when empty
    QString tahunBulan, bulan, tahun;
    QString pelangganKode, pelangganNama, pelangganAlamat, golongan, golonganNama;
    double meterLama = 0, meterBaru = 0;
    BillFigures figures;
    double harga1 = 0, harga2 = 0, harga3 = 0;
    double pembayaran = 0, kembali = 0;
    QString status;
};

// The bill's columns: the row reader and the values a save writes.
const RecordMap<Bill>& billRecord();

std::optional<Bill> findBill(Db& db, const QString& key);
Bill billFromRow(const Row& row);

// ---------------------------------------------------------------------------------------------
// Saving a meter reading

// What the meter-reading form shows when Enter or Save is pressed.
struct MeterReading {
    QDate tanggalMeter;            // date of the reading
    QDate bulanTagihan;            // billing month, the day as picked
    QString pelangganKode;         // account number as typed
    QString pelangganNama;         // customer's name as shown
    QString pelangganAlamat;
    QString golongan;              // class code and name as shown
    QString golonganNama;
    double meterLama = 0;          // previous reading as shown
    double meterBaru = 0;          // new reading as typed
    Tariff tariff;                 // the class's figures as shown (0 where no class was found)
};

enum class ReadingCheck {
    Ok,
    NoCustomer,         // no customer shown (name of fewer than two characters), or none with that number
    VolumeNotPositive,  // volume of 0 or less
    ReadingNotPositive, // new reading of 0 or less
    TooLarge,           // a reading or a priced figure beyond what 15 digits hold exactly
    Duplicate,          // the customer already has a bill for the billing month
};

// The checks of Enter and Save, on what the form shows (the database is not read).
ReadingCheck checkReading(const MeterReading& reading);
// Whether the readings and every figure of their bill are exact stored figures (not too large).
bool exactFigures(const MeterReading& reading, const BillFigures& figures);
// The refusal's text ("" for Ok); the duplicate text names the account number as typed, the name and
// the month title.
QString readingMessage(ReadingCheck check, const MeterReading& reading);

struct ReadingResult {
    ReadingCheck check = ReadingCheck::Ok;
    QString message;       // the refusal's text; empty when saved
    QString key;           // the bill key
    BillFigures figures;   // the priced reading
    double meter = 0;      // the customer's meter after the save
    bool saved() const { return check == ReadingCheck::Ok; }
};

// Checks the reading, then in one transaction refuses a second bill of the month, appends the bill
// ("Belum Lunas") and adds the volume to the customer's stored meter.
ReadingResult saveReading(Db& db, const MeterReading& reading);

// ---------------------------------------------------------------------------------------------
// Paying a bill

// The codes a customer's bills stand under, for the customer's code as stored: that code and, when it has
// outer blanks and no other customer holds it without them, that code without them (the code a reading
// stores on its bill). Throws DbError.
QStringList customerBillCodes(Db& db, const QString& storedCode);
// `"PelangganKode" = ?` or `"PelangganKode" IN (?, ...)` for the codes of customerBillCodes().
QString billCodesCondition(const QStringList& codes);

// The unpaid bills of the customer that the code look-up (storedCodeFor()) finds for the account number
// (as typed, or as stored), under each of its customerBillCodes(); those stored under the number without
// its outer blanks when it finds none.
QVector<Bill> unpaidBills(Db& db, const QString& accountNumber);

struct Payment {
    QString pelangganKode;   // account number as typed
    QString pelangganNama;   // customer's name as shown
    QString tagihanKode;     // the bill key chosen
    double pembayaran = 0;   // amount received
    QDate tanggalPembayaran; // payment date (the form passes today's date; invalid means today)
};

enum class PaymentCheck {
    Ok,
    NoCustomer,  // "Isikan data pelanggan "
    NoBill,      // "Isikan data tagihan ": no unpaid bill of this customer with that key, or a total of 0 or less
    NotEnough,   // "Pembayaran belum cukup !"
};

// The checks of Save in their order, on the figures shown.
PaymentCheck checkPayment(const QString& pelangganNama, double total, double pembayaran);
QString paymentMessage(PaymentCheck check);

struct PaymentResult {
    PaymentCheck check = PaymentCheck::Ok;
    QString message;
    double total = 0;    // the bill's total as stored
    double kembali = 0;  // change written
    bool saved() const { return check == PaymentCheck::Ok; }
};

// Writes `Pembayaran`, `Kembali`, `Status` "Lunas" and `TanggalPembayaran` to the bill, in one
// transaction, only when it is an unpaid bill of the customer shown and the checks pass.
PaymentResult payBill(Db& db, const Payment& payment);

// ---------------------------------------------------------------------------------------------
// Deleting a bill

enum class MeterAfterDeletion {
    Restored,          // the meter was set back to the bill's previous reading, as a whole number (half to even)
    KeptLaterBill,     // the customer has a bill of a later month: the meter stays
    KeptMeterChanged,  // the meter no longer equals the bill's new reading: it stays
    NoCustomer,        // the bill's customer no longer exists
};

struct BillDeletion {
    bool deleted = false;  // false when no bill had the key (nothing changed)
    QString pelangganKode;
    double meterLama = 0, meterBaru = 0;  // the deleted bill's readings
    MeterAfterDeletion meterState = MeterAfterDeletion::NoCustomer;
    double meter = 0;  // the customer's meter after the deletion
};

// Deletes the bill, paid or not, in one transaction; the customer's meter goes back to the bill's
// previous reading only when this is the customer's latest bill and the meter still equals its new reading.
BillDeletion deleteBill(Db& db, const QString& key);

}  // namespace tk::billing
