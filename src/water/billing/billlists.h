#pragma once
// The bill lists: the billing month's bills with their totals, the bill list with its filters and
// search, the paid-bill list with its total, and the texts of a bill's deletion.
#include "water/billing/billposting.h"

namespace tk::billing {

// A filter box holding "semua" in any case, with or without outer blanks, means every customer (status).
bool meansAll(const QString& filterText);

// ---------------------------------------------------------------------------------------------
// The billing month's bills

struct MonthBillRow {
    QString kode, pelangganKode, pelangganNama, pelangganAlamat, golongan;  // without outer blanks
    double meterLama = 0, meterBaru = 0, volume = 0, rekening = 0, beban = 0, sumbangan = 0, total = 0;
    // NO, KODE, NO REK, NAMA, ALAMAT, GOL, LAMA, BARU, VOL, REKENING, BEBAN, SUMBANGAN, TOTAL.
    QStringList cells(int number) const;
};

struct MonthBillList {
    QVector<MonthBillRow> rows;
    double volume = 0, rekening = 0, beban = 0, sumbangan = 0, nominal = 0;  // sums of the columns
    // A sum as its label shows it: a whole number grouped with ","; empty while the list is empty.
    QString totalText(double sum) const;
    // Sums the columns again, in the order of the rows.
    void sum();
    // Puts a row where the month's query would list it and sums again; its position then, or -1 with
    // nothing changed when the keys hold characters whose order differs between the engines' ways of
    // comparing text (the list must be read again then).
    int insert(const MonthBillRow& row);
};

// The bills whose `TahunBulan` is the month's "yyyyMM", ordered by key.
MonthBillList monthBills(Db& db, const QDate& month);
// The row of the month's list for a reading that saveReading stored, as the month's query reads it back.
MonthBillRow monthBillRow(const MeterReading& reading, const ReadingResult& saved);

// ---------------------------------------------------------------------------------------------
// The bill list

struct BillListFilter {
    QDate from, to;                              // billing dates, both ends included
    QString pelangganKode = QStringLiteral("SEMUA");  // "SEMUA" or an account number (the customer it finds)
    QString status = QStringLiteral("SEMUA");         // "SEMUA", "LUNAS", "BELUM LUNAS" (any case)
    QString search{};                            // keyword; empty (or "Cari...") searches nothing
};

// What the bill list and the paid-bill list show of every bill.
struct ListedBill {
    QString kode;
    QString bulan;      // `Bulan`, a blank and `Tahun`: "Maret 2024"
    QString pelanggan;  // "kode - nama - alamat (golongan)"
    double total = 0;
    QString status;     // as stored
};

struct BillListRow : ListedBill {
    bool unpaid = false;  // `Status` is "Belum Lunas" exactly: the row shows in red
    // No, Kode Tagihan, Bulan, Pelanggan, Total, Status.
    QStringList cells(int number) const;
};

// The bills whose `BulanTagihan` lies in the range, of the customer and status of the filter, whose
// key, month, customer, class or status contain the keyword; ordered by key.
QVector<BillListRow> billList(Db& db, const BillListFilter& filter);

// The deletion's texts (K, B, P, T, S are the row's cells 2 to 6).
QString deletionQuestion(const BillListRow& row);  // first question
QString deletionConfirmation();                    // second question
QString deletedMessage(const BillListRow& row);    // after the deletion
QString meterMessage(const BillDeletion& deletion, const BillListRow& row);  // what became of the meter
QString billGoneMessage();                         // the bill no longer existed: nothing deleted

// ---------------------------------------------------------------------------------------------
// The paid-bill list

struct PaidListFilter {
    QDate from, to;                              // payment dates, both ends included
    QString pelangganKode = QStringLiteral("SEMUA");
    QString search{};
};

struct PaidBillRow : ListedBill {
    double pembayaran = 0, kembali = 0;
    QDate tanggalPembayaran;
    QString info() const;  // "Lunas: Pembayaran=150000, Kembali=2500"
    // No, Kode Tagihan, Bulan, Pelanggan, Total, Tgl Bayar, Info.
    QStringList cells(int number) const;
};

struct PaidBillList {
    QVector<PaidBillRow> rows;
    double total = 0;  // rounded to a whole number (half to even) after each bill; no 32-bit limit
    QString totalCaption() const;  // "Total: 1,250,000"
};

// The "Lunas" bills whose `TanggalPembayaran` lies in the range, of the filter's customer, matching
// the keyword; ordered by key.
PaidBillList paidBills(Db& db, const PaidListFilter& filter);

}  // namespace tk::billing
