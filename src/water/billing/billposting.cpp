/*
 * Stores, pays and deletes bills and keeps the customer's meter in step with them. saveReading(),
 * payBill() and deleteBill() each do their reads, checks and writes inside one runPosting() call,
 * where a returned Refusal stops the posting with a message, an empty result lets it through, and
 * a DbError reports a failed write. The check functions touch no database, so the posting can
 * repeat on current data what was checked before. A bill may carry its customer's code without the
 * outer blanks of the stored one, so bills are looked up by a list of codes and customers by their
 * code as stored.
 */
#include "water/billing/billposting.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "core/words.h"
#include "db/keyedrecords.h"
#include "db/posting.h"
#include "water/tariffs/tariffclasses.h"

#include <cmath>

namespace tk::billing {

namespace {

const QString& bills() {
    static const QString t = quotedTable(QStringLiteral("MASTERTAGIHAN"));
    return t;
}
const QString& customers() {
    static const QString t = quotedTable(QStringLiteral("MASTERPELANGGAN"));
    return t;
}

// The payment columns: a new bill leaves them empty.
const QStringList& paymentColumns() {
    static const QStringList c{QStringLiteral("Pembayaran"), QStringLiteral("Kembali"), QStringLiteral("TanggalPembayaran")};
    return c;
}

using F = BillFigures;
// One table of columns serves reading, selecting and inserting, so a column added here reaches all
// three. Priced figures live in the nested BillFigures and therefore need two member pointers,
// while the block prices sit in the bill itself.
const RecordMap<Bill> kBillRecord(QStringLiteral("MASTERTAGIHAN"), {
    textField(QStringLiteral("Kode"), &Bill::kode),
    dateTimeField(QStringLiteral("TanggalMeter"), &Bill::tanggalMeter),
    dateTimeField(QStringLiteral("BulanTagihan"), &Bill::bulanTagihan),
    textField(QStringLiteral("TahunBulan"), &Bill::tahunBulan),
    textField(QStringLiteral("Bulan"), &Bill::bulan),
    textField(QStringLiteral("Tahun"), &Bill::tahun),
    textField(QStringLiteral("PelangganKode"), &Bill::pelangganKode),
    textField(QStringLiteral("PelangganNama"), &Bill::pelangganNama),
    textField(QStringLiteral("PelangganAlamat"), &Bill::pelangganAlamat),
    textField(QStringLiteral("Golongan"), &Bill::golongan),
    textField(QStringLiteral("GolonganNama"), &Bill::golonganNama),
    numberField(QStringLiteral("MeterLama"), &Bill::meterLama),
    numberField(QStringLiteral("MeterBaru"), &Bill::meterBaru),
    numberField(QStringLiteral("Volume"), &Bill::figures, &F::volume),
    numberField(QStringLiteral("Meter1"), &Bill::figures, &F::meter1),
    numberField(QStringLiteral("Harga1"), &Bill::harga1),
    numberField(QStringLiteral("Total1"), &Bill::figures, &F::total1),
    numberField(QStringLiteral("Meter2"), &Bill::figures, &F::meter2),
    numberField(QStringLiteral("Harga2"), &Bill::harga2),
    numberField(QStringLiteral("Total2"), &Bill::figures, &F::total2),
    numberField(QStringLiteral("Meter3"), &Bill::figures, &F::meter3),
    numberField(QStringLiteral("Harga3"), &Bill::harga3),
    numberField(QStringLiteral("Total3"), &Bill::figures, &F::total3),
    numberField(QStringLiteral("Rekening"), &Bill::figures, &F::rekening),
    numberField(QStringLiteral("Beban"), &Bill::figures, &F::beban),
    numberField(QStringLiteral("Sumbangan"), &Bill::figures, &F::sumbangan),
    numberField(QStringLiteral("Total"), &Bill::figures, &F::total),
    textField(QStringLiteral("Status"), &Bill::status),
    numberField(QStringLiteral("Pembayaran"), &Bill::pembayaran),
    numberField(QStringLiteral("Kembali"), &Bill::kembali),
    dateTimeField(QStringLiteral("TanggalPembayaran"), &Bill::tanggalPembayaran),
    postingKeyField<Bill>(),
});

}  // namespace

const RecordMap<Bill>& billRecord() { return kBillRecord; }

namespace {

// The texts of a billing month that its bills store and their keys begin with, made once for a run
// of readings of one month.
struct MonthTexts {
    // For March 2024 these are "202403", "Maret" and "2024"; `month` is the date they were made
    // for.
    QDate month;
    QString tahunBulan, bulan, tahun;
};

// Remembers just the last month asked for. The reference points into that memory, so a later call
// with another month on the same thread changes the texts behind it; copy what has to outlive such
// a call.
const MonthTexts& monthTexts(const QDate& month) {
    // Each thread has its own entry, so no lock is needed.
    thread_local MonthTexts last;
    // A fresh entry holds an invalid date, which equals any other invalid date; the second test
    // keeps such a month from being taken as already worked out.
    if (last.month != month || !month.isValid())
        last = {month, month.toString(QStringLiteral("yyyyMM")), monthName(month), month.toString(QStringLiteral("yyyy"))};
    return last;
}

// A day's midnight as a bill stores it: in UTC, not by the program's local rule (core/days.h). The
// moment's zone plays no part in the stored text, so it is made without the local time's look-up,
// which a sheet of thousands of readings would pay for each bill.
QDateTime billMidnight(const QDate& day) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.5 and later take the zone as a QTimeZone value; the other branch passes the older time
    // specification for the same moment.
    return QDateTime(day, QTime(0, 0), QTimeZone::UTC);
#else
    return QDateTime(day, QTime(0, 0), Qt::UTC);
#endif
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Records

std::optional<Customer> findCustomer(Db& db, const QString& accountNumber) {
    // The lookup goes through findByCode() and not a plain query, so the customer returned can
    // have a stored code that differs from the text passed in; use the record's own code
    // afterwards.
    const auto row = findByCode(db, QStringLiteral("SELECT * FROM ") + customers() + QStringLiteral(" WHERE \"Kode\" = ?"),
                                accountNumber);
    if (!row)
        return std::nullopt;
    return customerRecord().read(*row);
}

std::optional<TariffClass> findTariffClass(Db& db, const QString& code) {
    // The tk:: prefix selects the function that reads the tariff table. Without it, the name would
    // also match the function being defined here.
    const auto row = tk::findTariffClass(db, code.trimmed());
    if (!row)
        return std::nullopt;
    const tk::TariffClass stored = tariffClassRecord().read(*row);
    TariffClass c;
    c.kode = stored.kode;
    c.nama = stored.nama;
    c.meter3 = stored.meter3;
    // The values go in by position and are all doubles, so a swapped pair would still compile and
    // misprice every bill. Keep the order in which Tariff declares them. The class's meter3 stays
    // outside because computeBill() takes block 3 as everything above meter2.
    c.tariff = {stored.meter1, stored.meter2, stored.harga1, stored.harga2, stored.harga3, stored.beban, stored.sumbangan};
    return c;
}

QStringList customerCodes(Db& db) {
    QStringList codes;
    for (const Row& r : db.query(QStringLiteral("SELECT \"Kode\" FROM ") + customers() + QStringLiteral(" ORDER BY \"Kode\"")))
        codes << r.text(0);
    return codes;
}

QString billKey(const QDate& bulanTagihan, const QString& accountNumber) {
    // Account A17 in March 2024 gives "202403A17". One customer and one month make one key, which
    // is what lets saveReading() recognise a second reading of the month. The blanks are removed
    // so that differently padded input leads to the same key.
    return (monthTexts(bulanTagihan).tahunBulan + accountNumber.trimmed()).trimmed();
}

QString monthName(const QDate& month) { return BulanIndonesia(englishDate(month, QStringLiteral("MMMM"))); }

QString monthTitle(const QDate& month) {
    // Used in messages, for example "MARET 2024"; the bill itself stores month and year as
    // separate texts.
    return BulanIndonesia(englishDate(month, QStringLiteral("MMMM yyyy"))).toUpper();
}

Bill billFromRow(const Row& row) { return kBillRecord.read(row); }

std::optional<Bill> findBill(Db& db, const QString& key) {
    // The key is matched as given, without trimming, and the status plays no part: paid bills are
    // found too.
    const auto row = db.first(kBillRecord.selectSql() + QStringLiteral(" WHERE \"Kode\" = ? LIMIT 1"), {key});
    if (!row)
        return std::nullopt;
    return billFromRow(*row);
}

// ---------------------------------------------------------------------------------------------
// Meter reading

bool exactFigures(const MeterReading& reading, const BillFigures& f) {
    // Both readings are tested along with the results, since a difference of two inexact readings
    // may itself look harmless. One figure that fails is enough to refuse the whole reading.
    for (const double v : {reading.meterLama, reading.meterBaru, f.volume, f.meter1, f.meter2, f.meter3, f.total1,
                           f.total2, f.total3, f.rekening, f.beban, f.sumbangan, f.total})
        if (!exactFigure(v))
            return false;
    return true;
}

// The first failing test decides the message, so the order matters. Size comes before sign because
// the sign of a volume means little once its readings are inexact.
ReadingCheck checkReading(const MeterReading& reading) {
    // A name shorter than two characters is taken to mean that no customer was chosen on the
    // screen.
    if (reading.pelangganNama.trimmed().size() < 2)
        return ReadingCheck::NoCustomer;
    const BillFigures figures = computeBill(reading.meterLama, reading.meterBaru, reading.tariff);
    if (!exactFigures(reading, figures))
        return ReadingCheck::TooLarge;
    // Readings of 120 and 120 give volume 0 and stop here, just as a falling meter does.
    if (figures.volume <= 0)
        return ReadingCheck::VolumeNotPositive;
    // Catches a positive volume that ends at or below zero: from -5 to 0 the volume is 5, but the
    // new reading is not positive.
    if (storedValue(reading.meterBaru) <= 0)
        return ReadingCheck::ReadingNotPositive;
    return ReadingCheck::Ok;
}

QString readingMessage(ReadingCheck check, const MeterReading& reading) {
    switch (check) {
    case ReadingCheck::Ok:
        return QString();
    case ReadingCheck::NoCustomer:
        return QStringLiteral("Isikan data pelanggan ");
    case ReadingCheck::VolumeNotPositive:
        return QStringLiteral("Volume tidak boleh negatif  ");
    case ReadingCheck::ReadingNotPositive:
        return QStringLiteral("Meter sekarang harus lebih dari 0 ");
    case ReadingCheck::TooLarge:
        return QStringLiteral("Angka meter terlalu besar untuk dihitung dengan tepat ");
    case ReadingCheck::Duplicate:
        return QStringLiteral("Pelanggan: \r\n") + reading.pelangganKode + QStringLiteral(" - ") + reading.pelangganNama +
               QStringLiteral("\r\npada bulan: \r\n") + monthTitle(reading.bulanTagihan) +
               QStringLiteral("\r\ndata meterannya sudah diinput sehingga tidak bisa diinput dua kali.");
    }
    // Reached for a value outside the listed cases, which then gives no message, like Ok.
    return QString();
}

// Adds the bill and moves the customer's meter in one posting, so neither is kept without the
// other. Refusals come back in the result; database errors other than a duplicate key are thrown.
ReadingResult saveReading(Db& db, const MeterReading& reading) {
    ReadingResult result;
    // Key and figures are set before the posting begins, because the duplicate test needs the key
    // and the figures checked must be the ones stored.
    result.key = billKey(reading.bulanTagihan, reading.pelangganKode);
    result.figures = computeBill(reading.meterLama, reading.meterBaru, reading.tariff);
    // Writes the reason into the result and also hands it to runPosting() as a Refusal. The last
    // line of the error handling calls it just for the first effect.
    const auto refuse = [&](ReadingCheck check) -> PostingOutcome {
        result.check = check;
        result.message = readingMessage(check, reading);
        return Refusal{result.message};
    };
    // Asked twice: before the insert, and again after a failed one to find out whether the key was
    // the cause.
    const auto billStored = [&] {
        return db.first(QStringLiteral("SELECT 1 FROM ") + bills() + QStringLiteral(" WHERE \"Kode\" = ? LIMIT 1"),
                        {result.key})
            .has_value();
    };
    try {
        runPosting(db, QStringLiteral("Data tagihan gagal disimpan"), kBillRecord.table(), [&]() -> PostingOutcome {
            // Comes ahead of the other checks, so a second input for the month is reported as a
            // duplicate even when its figures would be refused as well.
            if (billStored())
                return refuse(ReadingCheck::Duplicate);
            if (const ReadingCheck check = checkReading(reading); check != ReadingCheck::Ok)
                return refuse(check);
            // The customer the screen found, by its code as stored, with its meter; the bill keeps that code.
            const std::optional<Row> customer =
                storedCodeRow(db, QStringLiteral("MASTERPELANGGAN"), reading.pelangganKode, {QStringLiteral("Meter")});
            if (!customer)
                return refuse(ReadingCheck::NoCustomer);
            // Kept exactly as stored, outer blanks included, because the meter update below
            // matches on it.
            const QString account = customer->text(0);

            const QDate month = reading.bulanTagihan;
            const MonthTexts& texts = monthTexts(month);
            Bill bill;
            bill.kode = result.key;
            bill.tanggalMeter = billMidnight(reading.tanggalMeter);
            bill.bulanTagihan = billMidnight(month);
            bill.tahunBulan = texts.tahunBulan;
            bill.bulan = texts.bulan;
            bill.tahun = texts.tahun;
            bill.pelangganKode = account.trimmed();  // as the bill's key holds it
            // Name, address and class are copied from the reading, so later changes to the
            // customer leave this bill as it was issued.
            bill.pelangganNama = reading.pelangganNama.trimmed();
            bill.pelangganAlamat = reading.pelangganAlamat.trimmed();
            bill.golongan = reading.golongan.trimmed();
            bill.golonganNama = reading.golonganNama.trimmed();
            bill.meterLama = reading.meterLama;
            bill.meterBaru = reading.meterBaru;
            bill.figures = result.figures;
            // The block prices are stored with the bill for the same reason: a later tariff change
            // must not alter how its totals are explained.
            bill.harga1 = reading.tariff.harga1;
            bill.harga2 = reading.tariff.harga2;
            bill.harga3 = reading.tariff.harga3;
            bill.status = BelumLunas;
            // The columns are the same for every bill: the statement is made once.
            static const RecordMap<Bill>::Part newBill = kBillRecord.without(paymentColumns());
            // The bill goes in before the meter moves. If the key already exists the insert fails
            // here, and the meter has not been touched.
            db.exec(newBill.insertSql, newBill.params(bill));
            // The stored meter moves on by the volume (it equals the new reading unless the meter was
            // changed since the customer was shown).
            result.meter = storedValue(customer->number(QStringLiteral("Meter")) + result.figures.volume);
            // Stored meter 120 and readings 120 to 145 give volume 25 and meter 145; had the meter
            // been set to 130 meanwhile, it would become 155. When no customer row matches, the
            // exception also undoes the bill inserted above.
            if (db.exec(QStringLiteral("UPDATE ") + customers() + QStringLiteral(" SET \"Meter\" = ? WHERE \"Kode\" = ?"),
                        {plainNumber(result.meter), account}) < 1)
                throw DbError(QStringLiteral("Meter pelanggan tidak berubah"), account);
            return std::nullopt;
        });
    } catch (const DbError&) {
        // Another workstation stored the same bill between the check and the insert, and the key
        // refused this one (the transaction is rolled back by now): the operator sees the duplicate.
        bool duplicate = false;
        // While a transaction is still open, such as one begun by the caller, the question is not
        // asked and the first error goes on to that caller.
        if (!db.inTransaction()) {
            try {
                // If this query fails too, its error is dropped and `duplicate` stays false, so
                // the operator sees the original failure.
                duplicate = billStored();
            } catch (const DbError&) {
            }
        }
        // Rethrows the error of the posting itself, not one from the query above, whose handler
        // has ended by now.
        if (!duplicate)
            throw;
        refuse(ReadingCheck::Duplicate);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Payment

QStringList customerBillCodes(Db& db, const QString& storedCode) {
    // Takes the customer's code as stored, not as typed; billCodesOfAccount() below makes that
    // step for typed account numbers.
    return documentCodes(db, QStringLiteral("MASTERPELANGGAN"), storedCode);
}

// Makes room for exactly as many values as there are codes; callers bind the codes at this
// condition's place in the statement.
QString billCodesCondition(const QStringList& codes) { return codesCondition(QStringLiteral("PelangganKode"), codes.size()); }

namespace {

// The bill codes of the customer that `accountNumber` finds.
QStringList billCodesOfAccount(Db& db, const QString& accountNumber) {
    // Two steps: the typed number leads to the stored code, and the stored code to the codes that
    // bills may carry.
    return customerBillCodes(db, storedCodeFor(db, QStringLiteral("MASTERPELANGGAN"), accountNumber));
}

}  // namespace

QVector<Bill> unpaidBills(Db& db, const QString& accountNumber) {
    QVector<Bill> list;
    // A blank account number has no bills to pay, so the list comes back empty without a query.
    if (accountNumber.trimmed().isEmpty())
        return list;
    const QStringList codes = billCodesOfAccount(db, accountNumber);
    QVariantList params(codes.cbegin(), codes.cend());
    // Values are bound in the order of the question marks: first the codes, then the status.
    params << BelumLunas;
    for (const Row& r : db.query(kBillRecord.selectSql() + QStringLiteral(" WHERE ") + billCodesCondition(codes) +
                                     QStringLiteral(" AND \"Status\" = ? ORDER BY \"Kode\""),
                                 params))
        list << billFromRow(r);
    return list;
}

PaymentCheck checkPayment(const QString& pelangganNama, double total, double pembayaran) {
    if (pelangganNama.trimmed().size() < 2)
        return PaymentCheck::NoCustomer;
    // payBill() passes 0 when it finds no payable bill, so a missing bill and a bill without an
    // amount both end here.
    if (storedValue(total) <= 0)
        return PaymentCheck::NoBill;
    // Paying the exact amount leaves 0 and is accepted. The difference is taken as its stored
    // value, like the change that payBill() writes, so a payment that passes does not produce
    // negative change.
    if (storedValue(storedValue(pembayaran) - storedValue(total)) < 0)
        return PaymentCheck::NotEnough;
    return PaymentCheck::Ok;
}

QString paymentMessage(PaymentCheck check) {
    switch (check) {
    case PaymentCheck::Ok:
        return QString();
    case PaymentCheck::NoCustomer:
        return QStringLiteral("Isikan data pelanggan ");
    case PaymentCheck::NoBill:
        return QStringLiteral("Isikan data tagihan ");
    case PaymentCheck::NotEnough:
        return QStringLiteral("Pembayaran belum cukup !");
    }
    return QString();
}

// Marks one unpaid bill as paid and records the money given and the change. The caller reads the
// outcome from the result's check and message; a failed write is thrown.
PaymentResult payBill(Db& db, const Payment& payment) {
    PaymentResult result;
    const auto refuse = [&](PaymentCheck check) -> PostingOutcome {
        result.check = check;
        result.message = paymentMessage(check);
        return Refusal{result.message};
    };
    // Known from the input alone, so it is answered before a posting is started. The Refusal
    // returned by the lambda is not needed here.
    if (payment.pelangganNama.trimmed().size() < 2) {
        refuse(PaymentCheck::NoCustomer);
        return result;
    }
    runPosting(db, QStringLiteral("Pembayaran gagal disimpan"), kBillRecord.table(), [&]() -> PostingOutcome {
        // An unpaid bill of the customer shown, under any code its bills stand under.
        const QStringList codes = billCodesOfAccount(db, payment.pelangganKode);
        // The order follows the statement: bill key, customer codes, status.
        QVariantList params{payment.tagihanKode};
        params << QVariantList(codes.cbegin(), codes.cend()) << BelumLunas;
        const auto bill = db.first(QStringLiteral("SELECT \"Total\" FROM ") + bills() + QStringLiteral(" WHERE \"Kode\" = ? AND ") +
                                       billCodesCondition(codes) + QStringLiteral(" AND \"Status\" = ? LIMIT 1") + forUpdate(db),
                                   params);
        // A bill that is missing, already paid or another customer's gives no row and so a total
        // of 0, which the check turns into NoBill. The total judged is the one in the database at
        // this moment.
        result.total = bill ? bill->number(QStringLiteral("Total")) : 0;
        if (const PaymentCheck check = checkPayment(payment.pelangganNama, result.total, payment.pembayaran);
            check != PaymentCheck::Ok)
            return refuse(check);
        const double paid = storedValue(payment.pembayaran);
        // 150000 paid on a bill of 147500 leaves 2500.
        result.kembali = storedValue(paid - result.total);
        // The status is tested again in the update: a bill that stopped being unpaid since it was
        // read matches no row, and the exception then prevents a second payment from being
        // recorded. An invalid payment date is replaced by today's.
        if (db.exec(QStringLiteral("UPDATE ") + bills() +
                        QStringLiteral(" SET \"Pembayaran\" = ?, \"Kembali\" = ?, \"Status\" = ?, \"TanggalPembayaran\" = ?,"
                                       " \"PostingKey\" = ? WHERE \"Kode\" = ? AND \"Status\" = ?"),
                    {plainNumber(paid), plainNumber(result.kembali), Lunas,
                     Db::isoText(payment.tanggalPembayaran.isValid() ? payment.tanggalPembayaran : QDate::currentDate()),
                     postingKey(), payment.tagihanKode, BelumLunas}) != 1)
            throw DbError(QStringLiteral("Tagihan tidak berubah"), payment.tagihanKode);
        return std::nullopt;
    });
    return result;
}

// ---------------------------------------------------------------------------------------------
// Deletion

BillDeletion deleteBill(Db& db, const QString& key) {
    BillDeletion result;
    // Everything that decides the meter's fate is read first, then the bill is deleted, then the
    // meter is set, all in one posting so that a failure undoes the deletion too.
    runPosting(db, QStringLiteral("Tagihan gagal dihapus"), [&]() -> PostingOutcome {
        const auto bill = db.first(QStringLiteral("SELECT \"PelangganKode\", \"TahunBulan\", \"MeterLama\", \"MeterBaru\" FROM ") +
                                       bills() + QStringLiteral(" WHERE \"Kode\" = ? LIMIT 1") + forUpdate(db),
                                   {key});
        // The result's `deleted` is not set on this path, which is how the caller tells a vanished
        // bill from a deleted one.
        if (!bill)
            return std::nullopt;  // nothing to delete: nothing changed
        // Kept in the result because the row is about to go and the later steps compare against
        // these readings.
        result.pelangganKode = bill->text(QStringLiteral("PelangganKode"));
        result.meterLama = bill->number(QStringLiteral("MeterLama"));
        result.meterBaru = bill->number(QStringLiteral("MeterBaru"));
        // The customer whose meter the bill's own posting moved; for a bill stored under the code without
        // its outer blanks, the one customer stored with them.
        std::optional<Row> customer = storedCodeRow(db, QStringLiteral("MASTERPELANGGAN"), result.pelangganKode,
                                                    {QStringLiteral("Meter")}, CodeRow::OfDocument);
        // A bill under "A17" may belong to a customer stored as " A17", which the first look-up
        // can miss. The customer found this way counts only if its own bill codes include the
        // bill's code; otherwise the meter of somebody else could be set back.
        if (!customer)
            if (const auto found = findByCode(db, QStringLiteral("SELECT \"Kode\" FROM ") + customers() +
                                                      QStringLiteral(" WHERE \"Kode\" = ?"),
                                              result.pelangganKode);
                found && customerBillCodes(db, found->text(0)).contains(result.pelangganKode))
                customer = storedCodeRow(db, QStringLiteral("MASTERPELANGGAN"), found->text(0), {QStringLiteral("Meter")});
        // Without a customer the bill's own code is all there is to search by; the outcome is
        // NoCustomer then, whatever the search finds.
        const QStringList codes = customer ? customerBillCodes(db, customer->text(0)) : QStringList{result.pelangganKode};
        QVariantList later(codes.cbegin(), codes.cend());
        // Bound after the codes, in the order of the statement: the bill's key, then its month.
        later << key << bill->text(QStringLiteral("TahunBulan"));
        // Months are compared as "yyyyMM" text, where text order is time order: "202501" comes
        // after "202412". The bill being deleted is excluded by its key.
        const bool laterBill = db.first(QStringLiteral("SELECT 1 FROM ") + bills() + QStringLiteral(" WHERE ") + billCodesCondition(codes) +
                                            QStringLiteral(" AND \"Kode\" <> ? AND COALESCE(\"TahunBulan\", '') > ? LIMIT 1"),
                                        later)
                                   .has_value();
        // Anything but exactly one deleted row is an error, and the meter is left alone.
        if (db.exec(QStringLiteral("DELETE FROM ") + bills() + QStringLiteral(" WHERE \"Kode\" = ?"), {key}) != 1)
            throw DbError(QStringLiteral("Tagihan tidak terhapus"), key);
        result.deleted = true;
        if (!customer) {
            result.meterState = MeterAfterDeletion::NoCustomer;
        } else {
            // Reported even when the meter is kept, so that meterMessage() can tell the operator
            // its present value.
            result.meter = customer->number(QStringLiteral("Meter"));
            // Tested before the meter's value: once a later month has been billed, its reading
            // rests on the current meter, and setting that back would break the chain between the
            // two bills.
            if (laterBill) {
                result.meterState = MeterAfterDeletion::KeptLaterBill;
            } else if (result.meter != result.meterBaru) {
                // A bill from 120 to 145 left the meter at 145. If it now stands at 150, something
                // else has changed it, and returning it to 120 would lose that change.
                result.meterState = MeterAfterDeletion::KeptMeterChanged;
            } else {
                // The meter goes back to the previous reading as a whole number, a half going to the even one.
                const double restored = roundHalfEven(result.meterLama);
                // A previous reading of 120.5 puts the meter at 120, and 121.5 puts it at 122;
                // whole readings come back unchanged. The customer is matched by the code as
                // stored.
                db.exec(QStringLiteral("UPDATE ") + customers() + QStringLiteral(" SET \"Meter\" = ? WHERE \"Kode\" = ?"),
                        {plainNumber(restored), customer->text(0)});
                // Replaces the value read earlier, so the result reports the meter as it stands
                // after the deletion.
                result.meter = restored;
                result.meterState = MeterAfterDeletion::Restored;
            }
        }
        return std::nullopt;
    });
    return result;
}

}  // namespace tk::billing
