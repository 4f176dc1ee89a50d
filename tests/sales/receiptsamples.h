#pragma once
// Sales that the receipt tests print: a cash sale with a customer, a discount, a rounding and a long
// goods name; a credit sale; a cash sale without customer paid exactly.
#include "sales/receipts.h"
#include "support/recordedprinter.h"

#include <gtest/gtest.h>

namespace tk::test::receiptsamples {

using namespace tk::sales;
using tk::test::at;

const QString kFaktur = QStringLiteral("PJL20140718-0003-ADM-101500");
const QString kRule70(70, QLatin1Char('-'));
const QString kRule120(120, QLatin1Char('_'));
const QString kRule140(140, QLatin1Char('-'));

inline SaleLine line(const QString& nama, double jumlah, const QString& satuan, double hargaJual, double diskon,
                     double hargaBersih, const QString& deskripsi = QString()) {
    SaleLine l;
    l.kode = nama.left(3).toUpper();
    l.nama = nama;
    l.jumlah = jumlah;
    l.satuan = satuan;
    l.hargaJual = hargaJual;
    l.diskon = diskon;
    l.hargaBersih = hargaBersih;
    l.total = whole(jumlah * hargaBersih);
    l.deskripsi = deskripsi;
    return l;
}

// Cash, customer, invoice discount 1000 and rounding 61: 125,939 − 1,000 + 61 = 125,000; 150,000 paid.
inline ReceiptSnapshot cashSale() {
    ReceiptSnapshot s;
    SaleHeader& h = s.sale.header;
    h.faktur = kFaktur;
    h.tanggal = QDate(2014, 7, 18);
    h.tunaiKredit = "TUNAI";
    h.pelanggan = {"P001", "Budi Santoso", "Jl. Mawar 5", "0812"};
    h.sales = {"S01", "Andi", "", "0813"};
    s.sale.lines << line("Gula pasir 1 kg", 2, "KG", 12500, 0, 12500)
                 << line("Minyak goreng kemasan dua liter", 1, "BTL", 1999, 59.97, 1939, "  isi ulang")
                 << line("Beras", 5, "KG", 19800, 0, 19800);
    h.totals.subTotal = 125939;
    h.totals.diskonRp = 1000;
    h.totals.pembulatan = 61;
    h.totals.grandTotal = 125000;
    h.tunai = 150000;
    h.totals.kembali = 25000;
    s.waktu = QDateTime(QDate(2014, 7, 18), QTime(10, 15));
    s.jatuhTempo = dueDateText(h.tanggal, h.nHari);
    s.operatorName = "Admin";
    s.printedAt = QDateTime(QDate(2014, 7, 19), QTime(8, 30));
    s.header = header({"TOKO MAJU", "Jl. Raya 1", "Telp 123", "  ", "Buka 24 jam", "Terima kasih", "",
                       "Barang tidak dapat dikembalikan", "  ", "Salam", "Nilai16 not printed"});
    return s;
}

// The cash sale's goods on credit for one week: no discount, no rounding, no cash.
inline ReceiptSnapshot creditSale() {
    ReceiptSnapshot s = cashSale();
    SaleHeader& h = s.sale.header;
    h.tunaiKredit = "1 Minggu";
    h.nHari = "7";
    h.totals.diskonRp = 0;
    h.totals.pembulatan = 0;
    h.totals.grandTotal = 125939;
    h.tunai = 0;
    h.totals.kembali = -125939;
    s.jatuhTempo = dueDateText(h.tanggal, h.nHari);
    return s;
}

// Cash without customer, paid exactly: the change is 0.
inline ReceiptSnapshot exactCashSale() {
    ReceiptSnapshot s = creditSale();
    SaleHeader& h = s.sale.header;
    h.tunaiKredit = "TUNAI";
    h.nHari = "0";
    h.pelanggan = {};
    h.tunai = 125939;
    h.totals.kembali = 0;
    s.jatuhTempo = dueDateText(h.tanggal, h.nHari);
    return s;
}

// A sale of `count` one-piece lines of 1000.
inline ReceiptSnapshot longSale(int count) {
    ReceiptSnapshot s = exactCashSale();
    s.sale.lines.clear();
    for (int i = 1; i <= count; ++i)
        s.sale.lines << line(QStringLiteral("Barang %1").arg(i), 1, "PCS", 1000, 0, 1000);
    s.sale.header.totals.subTotal = s.sale.header.totals.grandTotal = s.sale.header.tunai = 1000.0 * count;
    return s;
}

inline QStringList printed(const ReceiptSnapshot& s, ReceiptLayout layout, RecordedPrinter& r) {
    EXPECT_TRUE(printReceipt(*r.printer, s, layout));
    EXPECT_TRUE(r.surface->ended());
    return r.surface->allLines();
}

inline QStringList printed(const ReceiptSnapshot& s, ReceiptLayout layout) {
    RecordedPrinter r(100000);
    return printed(s, layout, r);
}

}  // namespace tk::test::receiptsamples
