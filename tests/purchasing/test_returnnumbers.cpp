// What a return and a cancellation find from what the clerk typed, on both engines: a code typed in
// another spelling returns the goods of the document line it matched ("café" for "CAFÉ", "G8" for
// "G8 "), a number typed in another letter case is the stored document, whose rows the return is stored
// under and the cancellation finds, a number stored with a blank around it is paid and returned as
// the list holds it, and a cancellation acts on the one document its number finds, with that
// document's own rows only. After each road the books agree: stock with the movements, balances with
// the open debts, the cash book with the money moved.
#include "finance/debtpayment.h"
#include "finance/payablepayment.h"
#include "purchasing/postedpurchase.h"
#include "purchasing/purchasecancel.h"
#include "purchasing/purchaseposting.h"
#include "purchasing/purchasereturn.h"
#include "sales/salecancel.h"
#include "sales/saleposting.h"
#include "sales/salesreturn.h"
#include "support/books.h"
#include "support/fixtures.h"
#include "support/olderfile.h"
#include "trade/returnrules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace tk;
using tk::test::rowCount;
using tk::test::seedRow;

// Texts in the failures as text.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

const QDateTime kAt(QDate(2014, 7, 18), QTime(9, 0));

class ReturnNumbers : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        if (!db)
            return;
        for (const auto& [kode, stock] :
             std::initializer_list<std::pair<QString, QString>>{{"CAFÉ", "20"}, {"G8 ", "10"}, {"G1", "20"}}) {
            seedRow(*db, "MASTERBARANG",
                    {{"Kode", kode},
                     {"Nama", "Barang " + kode.trimmed()},
                     {"Satuan", "pcs"},
                     {"HargaBeli", "300"},
                     {"HargaJual", "1000"},
                     {"Jumlah", stock}});
            before_[kode] = stock.toDouble();
        }
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", "P1"}, {"Nama", "Toko Melati"}, {"SaldoPiutang", "0"}});
        seedRow(*db, "MASTERSUPLIER", {{"Kode", "S01"}, {"Nama", "Toko Maju"}, {"SaldoHutang", "0"}});
    }

    // A sale of the goods (stored codes) at 1,000 each, as the cashier screen posts it.
    QString sell(const QString& terms, std::initializer_list<std::pair<QString, double>> items,
                 sales::SaleScreen screen = sales::SaleScreen::A) {
        sales::Sale s;
        s.header.tanggal = kAt.date();
        s.header.tunaiKredit = terms;
        s.header.nHari = "7";
        s.header.pelanggan = {"P1", "Toko Melati", "", ""};
        for (const auto& [kode, jumlah] : items)
            s.lines.append(sales::makeLine({kode, "Barang " + kode.trimmed(), "pcs", "", 300, 1000}, jumlah, 0));
        sales::SaleCalculator calc;
        calc.setLines(s.lines);
        calc.setTunai(isCash(terms) ? calc.totals().grandTotal : 0);
        s.header.totals = calc.totals();
        s.header.tunai = calc.tunai();
        return sales::postSale(*db, s, "admin", kAt.addSecs(++clock_), screen).faktur;
    }
    // A purchase from S01 at `price` each.
    QString buy(const QString& faktur, const QString& terms, std::initializer_list<std::pair<QString, double>> items,
                double price = 500) {
        purchasing::Purchase p = tk::test::purchaseOf(*db, faktur, terms, {});
        for (const auto& [kode, jumlah] : items) {
            const auto g = purchasing::findGoodsItem(*db, kode);
            const purchasing::CostFigures f = purchasing::costFigures(g->state, jumlah, price);
            p.lines.append(purchasing::makeLine(g->kode, g->nama, g->satuan, jumlah, price, f, 1000));
        }
        p.header.tunai = isCash(terms) ? p.totals().grandTotal : 0;
        const purchasing::PostedPurchase posted = purchasing::postPurchase(*db, p, "admin", kAt.addSecs(++clock_));
        EXPECT_FALSE(posted.refusal);
        return posted.faktur;
    }

    // The return of the typed codes and quantities from the typed number, as the window lists it; the
    // whole value paid back in cash for a cash document, taken off the debt otherwise.
    std::optional<QString> returnSale(const QString& typed, std::initializer_list<std::pair<QString, double>> q) {
        const auto inv = sales::loadReturnInvoice(*db, typed);
        if (!inv)
            return QString("no invoice");
        QVector<sales::ReturnLine> lines;
        for (const auto& [kode, jumlah] : q)
            lines.append(sales::returnLineOf(kode, *inv->line(kode), jumlah));
        sales::splitReturnLines(*inv, lines);
        sales::valueReturnLines(*inv, lines);
        const double value = sales::returnValue(lines);
        const auto r = sales::postSalesReturn(*db,
                                              {"RTJ" + QString::number(++returns_), typed, QDate(2014, 7, 20), lines,
                                               inv->cash() ? value : 0, inv->cash() ? 0 : value},
                                              "kasir", kAt.addDays(2));
        if (const auto* refused = std::get_if<ReturnRefusal>(&r))
            return refused->message;
        return std::nullopt;
    }
    std::optional<QString> returnPurchase(const QString& typed, std::initializer_list<std::pair<QString, double>> q) {
        const auto inv = purchasing::loadBoughtInvoice(*db, typed);
        if (!inv)
            return QString("no invoice");
        purchasing::PurchaseReturn r{"RTB" + QString::number(++returns_), false, typed, QDate(2014, 7, 20), {}, 0, 0};
        for (const auto& [kode, jumlah] : q)
            r.lines.append(purchasing::returnLineOf(kode, *inv->line(kode), jumlah));
        purchasing::splitPurchaseReturnLines(*inv, r.lines);
        purchasing::valuePurchaseReturnLines(*inv, r.lines);
        const double value = purchasing::purchaseReturnValue(r.lines);
        (inv->cash() ? r.tunai : r.hutang) = value;
        const auto posted = purchasing::postPurchaseReturn(*db, r, "kasir", kAt.addDays(2));
        if (const auto* refused = std::get_if<ReturnRefusal>(&posted))
            return refused->message;
        return std::nullopt;
    }

    // The books: every goods' stock is its first figure moved by its movement rows (by its code as
    // stored), each customer's points what its point rows moved, each party's balance what its open
    // debts hold, and the cash book what `cash` says.
    void expectBooks(double cash) {
        tk::test::expectStockMatchesMovements(*db, before_);
        tk::test::expectPointsMatchMovements(*db, {});
        tk::test::expectBalancesMatchOpenDebts(*db);
        EXPECT_EQ(tk::test::cashBookTotal(*db), cash);
    }
    double stock(const QString& kode) {
        for (const Row& g : db->query("SELECT \"Kode\", \"Jumlah\" FROM \"MASTERBARANG\""))
            if (g.text(0) == kode)
                return g.number(1);
        return -1;
    }
    // The goods codes of the return movements, as stored.
    QStringList returnMovements(const QString& note) {
        QStringList codes;
        for (const Row& m : db->query("SELECT \"Kode\" FROM \"KeluarMasuk\" WHERE \"Keterangan\" = ?", {note}))
            codes << m.text(0);
        codes.sort();
        return codes;
    }

    // The cancellation of the typed number by the sale's or the purchase's window: its refusal, empty
    // when it went through.
    QString cancel(bool sale, const QString& typed) {
        return sale ? sales::cancelSale(*db, typed, "admin", kAt.addDays(3)).refusal
                    : purchasing::cancelPurchase(*db, typed, "admin", kAt.addDays(3)).refusal;
    }
    // Every row of the documents, the ledgers and the masters, each as what it is ("table|number", a
    // cash-book row with its kind, a master row "table|code") and then every column as stored.
    QStringList everyRow() {
        QStringList rows;
        for (const QString table : {"PenjualanGlobal", "PenjualanDetail", "PembelianGlobal", "PembelianDetail", "Kas", "Piutang",
                                    "Hutang", "KeluarMasuk", "PoinTransaksi", "ReturJualGlobal", "ReturBeliGlobal", "BayarPiutang",
                                    "BayarHutang", "MASTERBARANG", "MASTERPELANGGAN", "MASTERSUPLIER"})
            for (const Row& r : db->query("SELECT * FROM " + quotedTable(table))) {
                QStringList cells;
                for (int i = 0; i < r.size(); ++i)
                    cells << r.text(i);
                rows << table + (table == "Kas" ? "/" + r.text("Kategori") : QString()) + "|" +
                            r.text(table.startsWith("MASTER") ? "Kode" : "Faktur") + "\t" + cells.join(u'\x1f');
            }
        rows.sort();
        return rows;
    }
    // What is not as it was: each row added, deleted or rewritten, as what it is.
    static QStringList changed(const QStringList& before, const QStringList& after) {
        QStringList rows, what;
        std::set_symmetric_difference(before.cbegin(), before.cend(), after.cbegin(), after.cend(), std::back_inserter(rows));
        for (const QString& row : rows)
            what << row.section(u'\t', 0, 0);
        what.removeDuplicates();
        what.sort();
        return what;
    }

    // One cancellation: what it is refused with (empty: it goes through), the rows it changes (as
    // changed() names them), and the stock of G1 and the cash book after it, with the books agreeing.
    struct Cancelled {
        bool sale;
        QString typed, refusal;
        QStringList changes;
        double stock, cash;
    };
    void expectCancellation(const Cancelled& c) {
        SCOPED_TRACE((c.sale ? "sale \"" : "purchase \"") + c.typed.toStdString() + "\"");
        const QStringList before = everyRow();
        EXPECT_EQ(cancel(c.sale, c.typed), c.refusal);
        EXPECT_EQ(changed(before, everyRow()), c.changes);
        EXPECT_EQ(stock("G1"), c.stock);
        expectBooks(c.cash);
    }

    QHash<QString, double> before_;
    int clock_ = 0, returns_ = 0;
};
TK_BOTH_ENGINES(ReturnNumbers);

}  // namespace

TEST_P(ReturnNumbers, AReturnTypedInAnotherSpellingReturnsTheGoodsOfTheLineItDrewOn) {
    for (const QString terms : {"TUNAI", "1 Minggu"}) {
        SCOPED_TRACE(terms.toStdString());
        const QString sale = sell(terms, {{"CAFÉ", 3}, {"G8 ", 2}});
        EXPECT_EQ(stock("CAFÉ"), 17);
        EXPECT_EQ(stock("G8 "), 8);
        EXPECT_EQ(returnSale(sale, {{"café", 3}, {"G8", 2}}), std::nullopt);
        EXPECT_EQ(stock("CAFÉ"), 20);
        EXPECT_EQ(stock("G8 "), 10);
        const QString purchase = buy("INV-" + terms.left(1), terms, {{"CAFÉ", 4}, {"G8 ", 2}});
        EXPECT_EQ(stock("CAFÉ"), 24);
        EXPECT_EQ(returnPurchase(purchase, {{"café", 4}, {"G8", 2}}), std::nullopt);
        EXPECT_EQ(stock("CAFÉ"), 20);
        EXPECT_EQ(stock("G8 "), 10);
    }
    // The return rows carry the codes of the lines they drew on.
    EXPECT_EQ(returnMovements("Retur Penjualan"), (QStringList{"CAFÉ", "CAFÉ", "G8 ", "G8 "}));
    EXPECT_EQ(returnMovements("Retur Pembelian"), (QStringList{"CAFÉ", "CAFÉ", "G8 ", "G8 "}));
    expectBooks(0);
}

TEST_P(ReturnNumbers, AReturnTypedInAnotherCaseIsStoredUnderTheDocumentAndGoesWithItsCancellation) {
    struct Case {
        bool sale;
        QString terms;
    };
    for (const Case& c : {Case{true, "TUNAI"}, Case{true, "1 Minggu"}, Case{false, "TUNAI"}, Case{false, "1 Minggu"}}) {
        SCOPED_TRACE((c.sale ? "sale " : "purchase ") + c.terms.toStdString());
        const QString number = c.sale ? sell(c.terms, {{"G1", 3}}) : buy("INV-K" + c.terms.left(1), c.terms, {{"G1", 3}});
        const QString typed = number.toLower();
        ASSERT_NE(typed, number);
        EXPECT_EQ(c.sale ? returnSale(typed, {{"g1", 1}}) : returnPurchase(typed, {{"g1", 1}}), std::nullopt);
        const QString returns = c.sale ? "ReturJualGlobal" : "ReturBeliGlobal";
        EXPECT_EQ(rowCount(*db, returns,
                           "\"Faktur\" = ? COLLATE " + QString(GetParam() == Engine::MySql ? "utf8mb4_bin" : "BINARY"), {number}),
                  1);
        // The cancellation typed as the return was.
        QString refusal;
        int deleted = 0;
        if (c.sale) {
            const DocumentCancellation k = sales::cancelSale(*db, typed, "admin", kAt.addDays(3));
            refusal = k.refusal;
            deleted = k.headersDeleted;
        } else {
            const purchasing::PurchaseCancellation k = purchasing::cancelPurchase(*db, typed, "admin", kAt.addDays(3));
            refusal = k.refusal;
            deleted = k.headersDeleted;
        }
        EXPECT_EQ(refusal, QString());
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(rowCount(*db, returns, "\"CancelledAt\" IS NULL"), 0);
        EXPECT_EQ(stock("G1"), 20);
        expectBooks(0);
    }
}

TEST_P(ReturnNumbers, ANumberStoredWithABlankAroundItIsPaidAndReturnedAsTheListHoldsIt) {
    // Documents as a file holds them, under numbers with an outer blank.
    const QString sale = sell("1 Minggu", {{"G1", 3}});
    const QString purchase = buy("INV1", "1 Minggu", {{"G1", 3}});
    const QString saleStored = " " + sale, purchaseStored = "INV1/S01 ";
    for (const char* table : {"PenjualanGlobal", "PenjualanDetail", "Piutang", "KeluarMasuk"})
        db->exec(QString("UPDATE \"%1\" SET \"Faktur\" = ? WHERE \"Faktur\" = ?").arg(table), {saleStored, sale});
    for (const char* table : {"PembelianGlobal", "PembelianDetail", "Hutang", "KeluarMasuk"})
        db->exec(QString("UPDATE \"%1\" SET \"Faktur\" = ? WHERE \"Faktur\" = ?").arg(table), {purchaseStored, purchase});

    for (const auto& [kind, number, party] : {std::tuple{finance::DebtKind::Receivable, saleStored, QString("P1")},
                                              std::tuple{finance::DebtKind::Payable, purchaseStored, QString("S01")}}) {
        SCOPED_TRACE(number.toStdString());
        const auto debt = finance::findDebt(*db, kind, number);
        ASSERT_TRUE(debt);
        const finance::PostedDebtPayment paid = finance::payDebt(
            *db, kind, {.number = "BP" + party, .tanggal = QDate(2014, 7, 19), .faktur = number, .partyKode = party,
                        .partyNama = "x", .tunai = "1000", .operatorName = "kasir", .sisaShown = debt->sisa, .shownRow = *debt});
        EXPECT_FALSE(paid.refusal) << paid.refusal->text.toStdString();
        EXPECT_EQ(paid.sisa, debt->sisa - 1000);
    }
    EXPECT_EQ(returnSale(saleStored, {{"G1", 1}}), std::nullopt);
    EXPECT_EQ(returnPurchase(purchaseStored, {{"G1", 1}}), std::nullopt);
    EXPECT_EQ(finance::findDebt(*db, finance::DebtKind::Receivable, saleStored)->sisa, 1000);
    EXPECT_EQ(finance::findDebt(*db, finance::DebtKind::Payable, purchaseStored)->sisa, 0);
    EXPECT_EQ(rowCount(*db, "ReturJualGlobal", "\"Faktur\" = ?", {saleStored}), 1);
    EXPECT_EQ(stock("G1"), 20);
    expectBooks(1000 - 1000);
}

// Numbers as a file of the previous version holds them, with an outer blank (this version stores a
// typed number without them). A number typed without the blank could be either document: it is refused
// as the return windows refuse it, and nothing changes. Typed as stored, it cancels its own document
// and no other, every row under its number as stored, also beside a twin that differs by a trailing
// blank only (which the server's "=" takes as the same number); the twin's return and payment are the
// twin's, and its return goes with the twin's own cancellation.
TEST_P(ReturnNumbers, ACancellationActsOnlyOnTheOneDocumentItsNumberFinds) {
    struct Document {
        bool sale;
        QString stored, terms;
        double units;
    };
    // Each sale gives P1 a point per 1,000.
    seedRow(*db, "Pengaturan", {{"Jenis", "PoinKonversi"}, {"Nilai01", "1000"}});
    db->exec("UPDATE \"MASTERBARANG\" SET \"PoinYaTidak\" = 'YA' WHERE \"Kode\" = 'G1'");
    int purchases = 0;
    for (const Document& d : {Document{false, " P-31", "TUNAI", 2}, Document{false, "P-31 ", "TUNAI", 3},
                              Document{false, "P-32", "1 Minggu", 1}, Document{false, "P-32 ", "1 Minggu", 4},
                              Document{true, " J1", "TUNAI", 1}, Document{true, "J1 ", "1 Minggu", 2},
                              Document{true, "J2", "1 Minggu", 1}, Document{true, "J2 ", "TUNAI", 3}}) {
        const QString posted = d.sale ? sell(d.terms, {{"G1", d.units}}, sales::SaleScreen::B)
                                      : buy("B" + QString::number(++purchases), d.terms, {{"G1", d.units}});
        for (const QString& table : d.sale ? QStringList{"PenjualanGlobal", "PenjualanDetail", "Piutang", "Kas", "KeluarMasuk",
                                                         "PoinTransaksi"}
                                           : QStringList{"PembelianGlobal", "PembelianDetail", "Hutang", "Kas", "KeluarMasuk"})
            db->exec("UPDATE " + quotedTable(table) + " SET \"Faktur\" = ? WHERE \"Faktur\" = ?", {d.stored, posted});
    }
    tk::test::makeOlderFile(*db, tk::test::OlderFile::WithoutMarkColumn);
    ensureSchema(*db);
    ASSERT_EQ(stock("G1"), 23);
    ASSERT_EQ(db->scalar("SELECT \"SaldoPoin\" FROM \"MASTERPELANGGAN\"").toDouble(), 7);
    // A unit of "P-31 " returned for 500 in cash, and 500 paid of the payable of "P-32 ".
    ASSERT_EQ(returnPurchase("P-31 ", {{"G1", 1}}), std::nullopt);
    const finance::PostedDebtPayment paid = finance::payDebt(
        *db, finance::DebtKind::Payable, {.number = "BH-1", .tanggal = kAt.date(), .faktur = "P-32 ", .partyKode = "S01",
                                          .partyNama = "Toko Maju", .tunai = "500", .operatorName = "kasir"});
    ASSERT_FALSE(paid.refusal);

    const QString refused = invoiceNotFoundText();
    for (const Cancelled& c : {
             Cancelled{false, "P-31", refused, {}, 22, 1500},
             Cancelled{true, "J1", refused, {}, 22, 1500},
             Cancelled{false, " P-31", {}, {"Kas/Pembelian| P-31", "KeluarMasuk| P-31", "MASTERBARANG|G1",
                                            "PembelianDetail| P-31", "PembelianGlobal| P-31"}, 20, 2500},
             Cancelled{true, "J1 ", {}, {"KeluarMasuk|J1 ", "MASTERBARANG|G1", "MASTERPELANGGAN|P1", "PenjualanDetail|J1 ",
                                         "PenjualanGlobal|J1 ", "Piutang|J1 ", "PoinTransaksi|J1 "}, 22, 2500},
             Cancelled{false, "P-32", {}, {"Hutang|P-32", "KeluarMasuk|P-32", "MASTERBARANG|G1", "MASTERSUPLIER|S01",
                                           "PembelianDetail|P-32", "PembelianGlobal|P-32"}, 21, 2500},
             Cancelled{true, "J2 ", {}, {"Kas/Penjualan|J2 ", "KeluarMasuk|J2 ", "MASTERBARANG|G1", "MASTERPELANGGAN|P1",
                                         "PenjualanDetail|J2 ", "PenjualanGlobal|J2 ", "PoinTransaksi|J2 "}, 24, -500},
             // The cash row keeps as its expense what the return brought back, so that the two add up to 0.
             Cancelled{false, "P-31 ", {}, {"Kas/Pembelian|P-31 ", "KeluarMasuk|P-31 ", "MASTERBARANG|G1",
                                            "PembelianDetail|P-31 ", "PembelianGlobal|P-31 ", "ReturBeliGlobal|P-31 "}, 22, 500},
         })
        expectCancellation(c);
    // Each sale cancelled took back its own points only.
    EXPECT_EQ(db->scalar("SELECT \"SaldoPoin\" FROM \"MASTERPELANGGAN\"").toDouble(), 2);
}

// A number that finds no document of the window's kind changes nothing, whatever other rows carry it: a
// purchase's cash row, a payment's, a sale's. A sale and a purchase under one number each take their
// own rows only, their cash row the one of their own kind.
TEST_P(ReturnNumbers, ACancellationTakesTheRowsOfItsOwnDocumentOnly) {
    buy("B-5521", "TUNAI", {{"G1", 1}}, 1250);
    const QString credit = sell("1 Minggu", {{"G1", 2}});
    const finance::PostedDebtPayment paid = finance::payDebt(
        *db, finance::DebtKind::Receivable, {.number = "BP-1", .tanggal = kAt.date(), .faktur = credit, .partyKode = "P1",
                                             .partyNama = "Toko Melati", .tunai = "500", .operatorName = "kasir"});
    ASSERT_FALSE(paid.refusal);
    const QString n = sell("TUNAI", {{"G1", 3}});
    ASSERT_EQ(buy(n, "TUNAI", {{"G1", 4}}), n);  // the supplier's number is the sale's

    for (const Cancelled& c : {
             Cancelled{true, "B-5521", {}, {}, 20, 250},
             Cancelled{true, paid.number, {}, {}, 20, 250},
             Cancelled{false, paid.number, {}, {}, 20, 250},
             Cancelled{false, credit, {}, {}, 20, 250},
             Cancelled{false, n, {}, {"Kas/Pembelian|" + n, "KeluarMasuk|" + n, "MASTERBARANG|G1", "PembelianDetail|" + n,
                                      "PembelianGlobal|" + n}, 16, 2250},
             Cancelled{true, n, {}, {"Kas/Penjualan|" + n, "KeluarMasuk|" + n, "MASTERBARANG|G1", "PenjualanDetail|" + n,
                                     "PenjualanGlobal|" + n}, 19, -750},
         })
        expectCancellation(c);
}
