#pragma once
// A sale on a week's credit to the customer PLG01 "Toko Melati", as the cashier screen posts it.
#include "sales/saleposting.h"

#include <QDateTime>

namespace tk::test {

// Posts `jumlah` of the goods at `price` (cost `cost`) on `at`'s day; gives the invoice number.
inline QString postCreditSale(Db& db, const QString& kode, double jumlah, double cost, double price, const QDateTime& at) {
    sales::Sale s;
    s.header.tanggal = at.date();
    s.header.tunaiKredit = "1 Minggu";
    s.header.nHari = "7";
    s.header.pelanggan = {"PLG01", "Toko Melati", "", ""};
    s.lines = {sales::makeLine({kode, "Barang", "pcs", "", cost, price}, jumlah, 0)};
    sales::SaleCalculator calc;
    calc.setLines(s.lines);
    s.header.totals = calc.totals();
    return sales::postSale(db, s, "admin", at).faktur;
}

}  // namespace tk::test
