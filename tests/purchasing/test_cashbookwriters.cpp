// Every posting that writes the cash book, each with its own words: the number, category, note,
// amounts, status and the in/out word in its writer's letter case.
#include "finance/cashbook.h"
#include "finance/receivables.h"
#include "purchasing/purchaseposting.h"
#include "sales/postedsales.h"
#include "sales/salesreturn.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tk;

namespace {

class CashBookWriters : public tk::test::PostedSales {
protected:
    void SetUp() override {
        PostedSales::SetUp();
        if (!db)
            return;
        goods("G1", "50");
        customer("P1", "0");
    }
    // Joins seven columns with '|' so that one comparison checks the whole row. A NULL is spelled
    // out to tell it from empty text, and a missing row gives a text no posting would match.
    QString kasRow(const QString& faktur) {
        const auto r = db->first("SELECT * FROM \"Kas\" WHERE \"Faktur\" = ?", {faktur});
        if (!r)
            return "(no row)";
        QStringList out;
        for (const char* c : {"Kategori", "Keterangan", "Pemasukan", "Pengeluaran", "Status", "PemasukanPengeluaran", "Operator"})
            out << (r->value(c).isNull() ? "NULL" : r->text(c));
        return out.join('|');
    }
};
TK_BOTH_ENGINES(CashBookWriters);

}  // namespace

TEST_P(CashBookWriters, EachPostingWritesItsOwnWords) {
    const QDate day(2014, 7, 18);
    const QDateTime now(day, QTime(10, 0));
    // expected runs after post and gets the number it returned, so it may also read what the
    // posting stored.
    struct Case {
        const char* writer;
        std::function<QString()> post;  // gives the row's number
        std::function<QString(const QString&)> expected;
    } cases[] = {
        {"cash sale",
         [&] { return sell({{"G1", 2, 1000}}, "TUNAI", "P1"); },
         [](const QString& f) { return "Penjualan|" + f + " -Pelanggan: P1 Nama P1 Alamat P1 08P1 |2000|0|Pemasukan|Pemasukan|admin"; }},
        {"cash purchase",
         [&] {
             purchasing::Purchase p;
             // Typed with outer blanks, while the row is looked up as "INV-7": the case passes
             // only if the posting stores the number without them. The terms in small letters must
             // likewise still count as cash.
             p.header.faktur = " INV-7 ";
             p.header.tanggal = day;
             p.header.tunaiKredit = "tunai";
             p.header.nHari = "0";
             p.header.tunai = 3000;
             p.lines = {{"G1", "Barang G1", 3, "pcs", 1000, 1000, 3000, 1500}};
             EXPECT_FALSE(purchasing::postPurchase(*db, p, "gudang", now).refusal);
             return QString("INV-7");
         },
         [](const QString&) { return QString("Pembelian|Pembelian: INV-7|0|3000|Pengeluaran|pengeluaran|gudang"); }},
        {"sales return with a cash refund",
         [&] {
             const QString f = sell({{"G1", 2, 1000}}, "KREDIT", "P1");
             // The 2 × 1000 = 2000 returned splits into 500 and 1500; only the 500 paid out in
             // cash may reach the cash book.
             const sales::SalesReturn ret{"RTJ9", f, day, {{"G1", "Barang G1", 2, "pcs", 1000, 2000, 0}}, 500, 1500};
             EXPECT_TRUE(std::holds_alternative<sales::PostedReturn>(sales::postSalesReturn(*db, ret, "kasir", now)));
             return QString("RTJ9");
         },
         [&](const QString&) {
             // The note names the sale, but only the return's number is passed in, so the sale's
             // number is read from its receivable. That row must be the only one, so this case has
             // to stay ahead of the receivable payment, which sells on credit too.
             const QString f = db->scalar("SELECT \"Faktur\" FROM \"Piutang\"").toString();
             return "Retur Penjualan|Retur dari penjualan: " + f + " #No Retur=RTJ9|0|500|Pengeluaran|pengeluaran|kasir";
         }},
        {"receivable payment",
         [&] {
             const QString f = sell({{"G1", 1, 1000}}, "KREDIT", "P1");
             const finance::DebtPayment p{.number = "BP-" + f + "-12", .tanggal = day, .faktur = f, .partyKode = "P1",
                                          .partyNama = "Nama P1", .tunai = "400", .operatorName = "kasir"};
             // The row is looked up by the number the payment reports back, not by the one put in.
             return finance::payDebt(*db, finance::DebtKind::Receivable, p).number;
         },
         [](const QString& n) { return "Bayar Piutang|Bayar Piutang: " + n + " - P1-Nama P1|400|0|Pemasukan|pemasukan|kasir"; }},
        {"cash entry",
         [&] {
             // The direction in capitals must come back in capitals, and the status stays NULL,
             // unlike in the rows of the other cases.
             EXPECT_FALSE(finance::saveCashEntry(*db, {day, "KAS-1", "PEMASUKAN", "Modal", "setoran awal", "250", ""}, "admin"));
             return QString("KAS-1");
         },
         [](const QString&) { return QString("Modal|setoran awal|250|0|NULL|PEMASUKAN|admin"); }},
    };
    // The cases share one database and run in the order listed, so each sees the rows of those
    // before it.
    for (const Case& c : cases) {
        const QString faktur = c.post();
        EXPECT_EQ(kasRow(faktur), c.expected(faktur)) << c.writer;
    }
    // A credit sale writes no cash row.
    const QString credit = sell({{"G1", 1, 1000}}, "KREDIT", "P1");
    EXPECT_EQ(kasRow(credit), "(no row)");
}
