#include "water/billing/billposting.h"

#include "core/numbers.h"
#include "core/words.h"
#include "water/customers/customers.h"
#include "water/tariffs/tariffclasses.h"

#include <QLocale>

namespace tk::billing {

namespace {

QString forUpdate(const Db& db) { return db.isMySql() ? QStringLiteral(" FOR UPDATE") : QString(); }

const QString& bills() {
    static const QString t = quotedTable(QStringLiteral("MASTERTAGIHAN"));
    return t;
}
const QString& customers() {
    static const QString t = quotedTable(QStringLiteral("MASTERPELANGGAN"));
    return t;
}

// The bill row without the payment columns, in the order of the values saveReading binds.
const QString& insertBillSql() {
    static const QString sql = [] {
        const QStringList columns{
            "Kode",     "TanggalMeter", "BulanTagihan", "TahunBulan", "Bulan",         "Tahun",
            "PelangganKode", "PelangganNama", "PelangganAlamat", "Golongan", "GolonganNama",
            "MeterLama", "MeterBaru",   "Volume",       "Meter1",     "Harga1",        "Total1",
            "Meter2",   "Harga2",       "Total2",       "Meter3",     "Harga3",        "Total3",
            "Rekening", "Beban",        "Sumbangan",    "Total",      "Status"};
        QStringList quoted, marks;
        for (const QString& c : columns) {
            quoted << quoteIdentifier(c);
            marks << QStringLiteral("?");
        }
        return QStringLiteral("INSERT INTO ") + bills() + QStringLiteral(" (") + quoted.join(u',') +
               QStringLiteral(") VALUES (") + marks.join(u',') + u')';
    }();
    return sql;
}

QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }

// A failed posting: the operator's message for this posting, with the database's reason.
[[noreturn]] void failed(const QString& message, const DbError& e) {
    throw DbError(message, e.reason().isEmpty() ? e.message() : e.reason());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Records

std::optional<Customer> findCustomer(Db& db, const QString& accountNumber) {
    const auto row = tk::findCustomer(db, accountNumber.trimmed());
    if (!row)
        return std::nullopt;
    Customer c;
    c.kode = row->text(QStringLiteral("Kode"));
    c.nama = row->text(QStringLiteral("Nama"));
    c.alamat = row->text(QStringLiteral("Alamat"));
    c.telpon = row->text(QStringLiteral("Telpon"));
    c.golongan = row->text(QStringLiteral("Golongan"));
    c.golonganNama = row->text(QStringLiteral("GolonganNama"));
    c.meter = row->number(QStringLiteral("Meter"));
    return c;
}

std::optional<TariffClass> findTariffClass(Db& db, const QString& code) {
    const auto row = tk::findTariffClass(db, code.trimmed());
    if (!row)
        return std::nullopt;
    TariffClass c;
    c.kode = row->text(QStringLiteral("Kode"));
    c.nama = row->text(QStringLiteral("Nama"));
    c.meter3 = row->number(QStringLiteral("Meter3"));
    c.tariff.meter1 = row->number(QStringLiteral("Meter1"));
    c.tariff.meter2 = row->number(QStringLiteral("Meter2"));
    c.tariff.harga1 = row->number(QStringLiteral("Harga1"));
    c.tariff.harga2 = row->number(QStringLiteral("Harga2"));
    c.tariff.harga3 = row->number(QStringLiteral("Harga3"));
    c.tariff.beban = row->number(QStringLiteral("Beban"));
    c.tariff.sumbangan = row->number(QStringLiteral("Sumbangan"));
    return c;
}

QStringList customerCodes(Db& db) {
    QStringList codes;
    for (const Row& r : db.query(QStringLiteral("SELECT \"Kode\" FROM ") + customers() + QStringLiteral(" ORDER BY \"Kode\"")))
        codes << r.text(0);
    return codes;
}

QString billKey(const QDate& bulanTagihan, const QString& accountNumber) {
    return (bulanTagihan.toString(QStringLiteral("yyyyMM")) + accountNumber.trimmed()).trimmed();
}

QString monthName(const QDate& month) { return BulanIndonesia(english().toString(month, QStringLiteral("MMMM"))); }

QString monthTitle(const QDate& month) {
    return BulanIndonesia(english().toString(month, QStringLiteral("MMMM yyyy"))).toUpper();
}

Bill billFromRow(const Row& row) {
    Bill b;
    b.kode = row.text(QStringLiteral("Kode"));
    b.tanggalMeter = row.dateTime(QStringLiteral("TanggalMeter"));
    b.bulanTagihan = row.dateTime(QStringLiteral("BulanTagihan"));
    b.tanggalPembayaran = row.dateTime(QStringLiteral("TanggalPembayaran"));
    b.tahunBulan = row.text(QStringLiteral("TahunBulan"));
    b.bulan = row.text(QStringLiteral("Bulan"));
    b.tahun = row.text(QStringLiteral("Tahun"));
    b.pelangganKode = row.text(QStringLiteral("PelangganKode"));
    b.pelangganNama = row.text(QStringLiteral("PelangganNama"));
    b.pelangganAlamat = row.text(QStringLiteral("PelangganAlamat"));
    b.golongan = row.text(QStringLiteral("Golongan"));
    b.golonganNama = row.text(QStringLiteral("GolonganNama"));
    b.meterLama = row.number(QStringLiteral("MeterLama"));
    b.meterBaru = row.number(QStringLiteral("MeterBaru"));
    BillFigures& f = b.figures;
    f.volume = row.number(QStringLiteral("Volume"));
    f.meter1 = row.number(QStringLiteral("Meter1"));
    f.meter2 = row.number(QStringLiteral("Meter2"));
    f.meter3 = row.number(QStringLiteral("Meter3"));
    f.total1 = row.number(QStringLiteral("Total1"));
    f.total2 = row.number(QStringLiteral("Total2"));
    f.total3 = row.number(QStringLiteral("Total3"));
    f.rekening = row.number(QStringLiteral("Rekening"));
    f.beban = row.number(QStringLiteral("Beban"));
    f.sumbangan = row.number(QStringLiteral("Sumbangan"));
    f.total = row.number(QStringLiteral("Total"));
    b.harga1 = row.number(QStringLiteral("Harga1"));
    b.harga2 = row.number(QStringLiteral("Harga2"));
    b.harga3 = row.number(QStringLiteral("Harga3"));
    b.pembayaran = row.number(QStringLiteral("Pembayaran"));
    b.kembali = row.number(QStringLiteral("Kembali"));
    b.status = row.text(QStringLiteral("Status"));
    return b;
}

std::optional<Bill> findBill(Db& db, const QString& key) {
    const auto row = db.first(QStringLiteral("SELECT * FROM ") + bills() + QStringLiteral(" WHERE \"Kode\" = ? LIMIT 1"), {key});
    if (!row)
        return std::nullopt;
    return billFromRow(*row);
}

// ---------------------------------------------------------------------------------------------
// Meter reading

ReadingCheck checkReading(const MeterReading& reading) {
    if (reading.pelangganNama.trimmed().size() < 2)
        return ReadingCheck::NoCustomer;
    if (computeBill(reading.meterLama, reading.meterBaru, reading.tariff).volume <= 0)
        return ReadingCheck::VolumeNotPositive;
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
    case ReadingCheck::Duplicate:
        return QStringLiteral("Pelanggan: \r\n") + reading.pelangganKode + QStringLiteral(" - ") + reading.pelangganNama +
               QStringLiteral("\r\npada bulan: \r\n") + monthTitle(reading.bulanTagihan) +
               QStringLiteral("\r\ndata meterannya sudah diinput sehingga tidak bisa diinput dua kali.");
    }
    return QString();
}

ReadingResult saveReading(Db& db, const MeterReading& reading) {
    ReadingResult result;
    result.key = billKey(reading.bulanTagihan, reading.pelangganKode);
    result.figures = computeBill(reading.meterLama, reading.meterBaru, reading.tariff);
    const auto refuse = [&](ReadingCheck check) {
        result.check = check;
        result.message = readingMessage(check, reading);
        return result;
    };
    const QString account = reading.pelangganKode.trimmed();
    const BillFigures& f = result.figures;
    try {
        Db::Transaction t(db);
        if (db.first(QStringLiteral("SELECT 1 FROM ") + bills() + QStringLiteral(" WHERE \"Kode\" = ? LIMIT 1"), {result.key}))
            return refuse(ReadingCheck::Duplicate);
        if (const ReadingCheck check = checkReading(reading); check != ReadingCheck::Ok)
            return refuse(check);
        const auto customer = db.first(QStringLiteral("SELECT \"Meter\" FROM ") + customers() +
                                           QStringLiteral(" WHERE \"Kode\" = ? LIMIT 1") + forUpdate(db),
                                       {account});
        if (!customer)
            return refuse(ReadingCheck::NoCustomer);

        const QDate month = reading.bulanTagihan;
        db.exec(insertBillSql(),
                {result.key, Db::isoText(reading.tanggalMeter), Db::isoText(month),
                 month.toString(QStringLiteral("yyyyMM")), monthName(month), month.toString(QStringLiteral("yyyy")),
                 account, reading.pelangganNama.trimmed(), reading.pelangganAlamat.trimmed(),
                 reading.golongan.trimmed(), reading.golonganNama.trimmed(),
                 plainNumber(reading.meterLama), plainNumber(reading.meterBaru), plainNumber(f.volume),
                 plainNumber(f.meter1), plainNumber(reading.tariff.harga1), plainNumber(f.total1),
                 plainNumber(f.meter2), plainNumber(reading.tariff.harga2), plainNumber(f.total2),
                 plainNumber(f.meter3), plainNumber(reading.tariff.harga3), plainNumber(f.total3),
                 plainNumber(f.rekening), plainNumber(f.beban), plainNumber(f.sumbangan), plainNumber(f.total),
                 BelumLunas});
        // The stored meter moves on by the volume (it equals the new reading unless the meter was
        // changed since the customer was shown).
        result.meter = storedValue(customer->number(QStringLiteral("Meter")) + f.volume);
        if (db.exec(QStringLiteral("UPDATE ") + customers() + QStringLiteral(" SET \"Meter\" = ? WHERE \"Kode\" = ?"),
                    {plainNumber(result.meter), account}) < 1)
            throw DbError(QStringLiteral("Meter pelanggan tidak berubah"), account);
        t.commit();
    } catch (const DbError& e) {
        failed(QStringLiteral("Data tagihan gagal disimpan"), e);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Payment

QVector<Bill> unpaidBills(Db& db, const QString& accountNumber) {
    QVector<Bill> list;
    for (const Row& r : db.query(QStringLiteral("SELECT * FROM ") + bills() +
                                     QStringLiteral(" WHERE \"PelangganKode\" = ? AND \"Status\" = ? ORDER BY \"Kode\""),
                                 {accountNumber, BelumLunas}))
        list << billFromRow(r);
    return list;
}

PaymentCheck checkPayment(const QString& pelangganNama, double total, double pembayaran) {
    if (pelangganNama.trimmed().size() < 2)
        return PaymentCheck::NoCustomer;
    if (storedValue(total) <= 0)
        return PaymentCheck::NoBill;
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

PaymentResult payBill(Db& db, const Payment& payment) {
    PaymentResult result;
    const auto refuse = [&](PaymentCheck check) {
        result.check = check;
        result.message = paymentMessage(check);
        return result;
    };
    if (payment.pelangganNama.trimmed().size() < 2)
        return refuse(PaymentCheck::NoCustomer);
    try {
        Db::Transaction t(db);
        const auto bill = db.first(QStringLiteral("SELECT \"Total\" FROM ") + bills() +
                                       QStringLiteral(" WHERE \"Kode\" = ? AND \"PelangganKode\" = ? AND \"Status\" = ? LIMIT 1") +
                                       forUpdate(db),
                                   {payment.tagihanKode, payment.pelangganKode, BelumLunas});
        result.total = bill ? bill->number(QStringLiteral("Total")) : 0;
        if (const PaymentCheck check = checkPayment(payment.pelangganNama, result.total, payment.pembayaran);
            check != PaymentCheck::Ok)
            return refuse(check);
        const double paid = storedValue(payment.pembayaran);
        result.kembali = storedValue(paid - result.total);
        if (db.exec(QStringLiteral("UPDATE ") + bills() +
                        QStringLiteral(" SET \"Pembayaran\" = ?, \"Kembali\" = ?, \"Status\" = ?, \"TanggalPembayaran\" = ?"
                                       " WHERE \"Kode\" = ? AND \"Status\" = ?"),
                    {plainNumber(paid), plainNumber(result.kembali), Lunas,
                     Db::isoText(payment.tanggalPembayaran.isValid() ? payment.tanggalPembayaran : QDate::currentDate()),
                     payment.tagihanKode, BelumLunas}) != 1)
            throw DbError(QStringLiteral("Tagihan tidak berubah"), payment.tagihanKode);
        t.commit();
    } catch (const DbError& e) {
        failed(QStringLiteral("Pembayaran gagal disimpan"), e);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Deletion

BillDeletion deleteBill(Db& db, const QString& key) {
    BillDeletion result;
    try {
        Db::Transaction t(db);
        const auto bill = db.first(QStringLiteral("SELECT \"PelangganKode\", \"TahunBulan\", \"MeterLama\", \"MeterBaru\" FROM ") +
                                       bills() + QStringLiteral(" WHERE \"Kode\" = ? LIMIT 1") + forUpdate(db),
                                   {key});
        if (!bill)
            return result;
        result.pelangganKode = bill->text(QStringLiteral("PelangganKode"));
        result.meterLama = bill->number(QStringLiteral("MeterLama"));
        result.meterBaru = bill->number(QStringLiteral("MeterBaru"));
        const auto customer = db.first(QStringLiteral("SELECT \"Meter\" FROM ") + customers() +
                                           QStringLiteral(" WHERE \"Kode\" = ? LIMIT 1") + forUpdate(db),
                                       {result.pelangganKode});
        const bool laterBill =
            db.first(QStringLiteral("SELECT 1 FROM ") + bills() +
                         QStringLiteral(" WHERE \"PelangganKode\" = ? AND \"Kode\" <> ? AND COALESCE(\"TahunBulan\", '') > ? LIMIT 1"),
                     {result.pelangganKode, key, bill->text(QStringLiteral("TahunBulan"))})
                .has_value();
        if (db.exec(QStringLiteral("DELETE FROM ") + bills() + QStringLiteral(" WHERE \"Kode\" = ?"), {key}) != 1)
            throw DbError(QStringLiteral("Tagihan tidak terhapus"), key);
        result.deleted = true;
        if (!customer) {
            result.meterState = MeterAfterDeletion::NoCustomer;
        } else {
            result.meter = customer->number(QStringLiteral("Meter"));
            if (laterBill) {
                result.meterState = MeterAfterDeletion::KeptLaterBill;
            } else if (result.meter != result.meterBaru) {
                result.meterState = MeterAfterDeletion::KeptMeterChanged;
            } else {
                db.exec(QStringLiteral("UPDATE ") + customers() + QStringLiteral(" SET \"Meter\" = ? WHERE \"Kode\" = ?"),
                        {plainNumber(result.meterLama), result.pelangganKode});
                result.meter = result.meterLama;
                result.meterState = MeterAfterDeletion::Restored;
            }
        }
        t.commit();
    } catch (const DbError& e) {
        failed(QStringLiteral("Tagihan gagal dihapus"), e);
    }
    return result;
}

}  // namespace tk::billing
