#pragma once
// Sales posted as the cashier screen posts them, for the tests of what follows a sale: the list,
// the cancellation and the returns.
#include "sales/saleposting.h"
#include "support/fixtures.h"

#include <QDateTime>

#include <functional>
#include <initializer_list>

namespace tk::test {

struct SoldItem {
    const char* kode;
    double jumlah;
    double harga;       // unit sell price
    double cost = 0;    // unit cost
};

class PostedSales : public SchemaTest {
protected:
    void goods(const QString& kode, const QString& stock) {
        seedRow(*db, "MASTERBARANG", {{"Kode", kode}, {"Nama", "Barang " + kode}, {"Satuan", "pcs"}, {"Jumlah", stock}});
    }
    void customer(const QString& kode, const QString& saldo = "0") {
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", kode}, {"Nama", "Nama " + kode}, {"Alamat", "Alamat " + kode},
                                         {"Telpon", "08" + kode}, {"SaldoPiutang", saldo},
                                         {"DiskonPerUnit", "0"}, {"DiskonPerFaktur", "0"}});
    }
    // Posts a sale of the items on `day`; gives its invoice number.
    QString sell(std::initializer_list<SoldItem> items, const QString& terms = "TUNAI", const QString& pelanggan = {},
                 const QDate& day = QDate(2014, 7, 18), const QString& op = "admin", const QString& sales = {}) {
        sales::Sale s;
        s.header.tanggal = day;
        s.header.tunaiKredit = terms;
        s.header.nHari = termDays(terms) ? QString::number(*termDays(terms)) : "10";
        if (!pelanggan.isEmpty())
            s.header.pelanggan = {pelanggan, "Nama " + pelanggan, "Alamat " + pelanggan, "08" + pelanggan};
        s.header.sales = {sales, sales.isEmpty() ? "" : "Sales " + sales, "", ""};
        for (const SoldItem& i : items)
            s.lines.append(sales::makeLine({i.kode, QString("Barang ") + i.kode, "pcs", "", i.cost, i.harga}, i.jumlah, 0));
        sales::SaleCalculator calc;
        calc.setLines(s.lines);
        if (invoiceTerms)
            invoiceTerms(calc);
        calc.setTunai(isCash(terms) ? calc.totals().grandTotal : 0);
        s.header.totals = calc.totals();
        s.header.tunai = calc.tunai();
        ++clock_;
        return sales::postSale(*db, s, op, QDateTime(day, QTime(9, 0, 0)).addSecs(clock_)).faktur;
    }
    QString cell(const QString& table, const QString& column, const QString& where, const QVariantList& params = {}) {
        return db->scalar("SELECT " + quoteIdentifier(column) + " FROM " + quotedTable(table) + " WHERE " + where, params)
            .toString();
    }
    QString stock(const QString& kode) { return cell("MASTERBARANG", "Jumlah", "\"Kode\" = ?", {kode}); }

    // The invoice discount and rounding that the next sales get, as the cashier typed them.
    std::function<void(sales::SaleCalculator&)> invoiceTerms;

private:
    int clock_ = 0;
};

}  // namespace tk::test
