#pragma once
// Sample bills, header lines and lists that the printout tests print.
#include "support/recordedprinter.h"
#include "water/printouts/billlistprintout.h"
#include "water/printouts/billprintout.h"

#include <QDateTime>

namespace tk::test::printoutsamples {

using namespace tk::printouts;
using tk::test::at;
using tk::test::header;

// Pages long enough for a whole list page (13 header lines, 60 rows, 3 closing lines).
struct Recorded : tk::test::RecordedPrinter {
    Recorded() : RecordedPrinter(100) {}
};

// A label line of the receipts: label at 1, colon at 14, value at 16.
inline QString lab(const QString& label, const QString& value = QString()) { return at({{1, label}, {14, ":"}, {16, value}}); }

inline billing::Bill sampleBill() {
    billing::Bill b;
    b.kode = "202405 00012";
    b.bulanTagihan = QDateTime(QDate(2024, 5, 31), QTime(0, 0));
    b.pelangganKode = " 00012 ";
    b.pelangganNama = " Budi Santoso ";
    b.pelangganAlamat = "Jl. Mawar 3";
    b.golongan = "A1 ";
    b.golonganNama = " Rumah";
    b.meterLama = 100;
    b.meterBaru = 127;
    b.figures = {27, 10, 10, 7, 10000, 15000, 14000, 39000, 5000, 2000, 46000};
    b.harga1 = 1000;
    b.harga2 = 1500;
    b.harga3 = 2000;
    b.status = "Belum Lunas";
    return b;
}

const QString kRule55(55, '-');
const QString kRule130(130, '-');

// The lines both receipts share from the month down to the rule under the words, for sampleBill().
inline QStringList sampleBody() {
    return {lab("Bulan", "MEI 2024"),
            kRule55,
            lab("No. Rek", "00012"),
            lab("Nama", "Budi Santoso"),
            lab("Alamat", "Jl. Mawar 3"),
            lab("Golongan", "A1 (Rumah)"),
            kRule55,
            lab("Meter", "100 - 127  (Volume: 27)"),
            lab("Level 1", "10 x 1000 =  10000"),
            lab("Level 2", "10 x 1500 =  15000"),
            lab("Level 3", "7 x 2000 =  14000"),
            lab("Beban", " 5000"),
            lab("Sumbangan", " 2000"),
            kRule55,
            "TOTAL       : 46.000,-",
            "Empat Puluh Enam Ribu",
            kRule55};
}

inline BillListSnapshot listSnapshot(int rows) {
    BillListSnapshot s;
    s.header = header({" PDAM TIRTA ", "Jl. Raya 1", "Telp 123", "Nilai04 not on lists"});
    s.tgl1 = "5/1/2024";
    s.tgl2 = "5/31/2024";
    s.pelangganKode = "SEMUA";
    s.status = "belum lunas";
    s.totalCaption = "Total: 1,250,000";
    s.operatorName = "admin";
    for (int i = 1; i <= rows; ++i)
        s.rows << BillListRow{QStringLiteral("202405%1").arg(i, 4, 10, QLatin1Char('0')), "Mei",
                              QStringLiteral("Pelanggan %1").arg(i), "46000", "Belum Lunas"};
    int minute = 0;
    s.clock = [minute]() mutable { return QDateTime(QDate(2026, 12, 25), QTime(14, 5 + minute++)); };
    return s;
}

}  // namespace tk::test::printoutsamples
