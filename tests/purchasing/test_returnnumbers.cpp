// What a return and a cancellation find from what the clerk typed, on both engines: a code typed in
// another spelling returns the goods of the document line it matched ("café" for "CAFÉ", "G8" for
// "G8 "), a number typed in another letter case is the stored document, whose rows the return is stored
// under and the cancellation finds, and a number stored with a blank around it is paid and returned as
// the list holds it. After each road the books agree: stock with the movements, balances with the open
// debts, the cash book with the money moved.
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

#include <gtest/gtest.h>

using namespace tk;
using tk::test::rowCount;
using tk::test::seedRow;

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
    QString sell(const QString& terms, std::initializer_list<std::pair<QString, double>> items) {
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
        return sales::postSale(*db, s, "admin", kAt.addSecs(++clock_)).faktur;
    }
    // A purchase from S01 at 500 each.
    QString buy(const QString& faktur, const QString& terms, std::initializer_list<std::pair<QString, double>> items) {
        purchasing::Purchase p = tk::test::purchaseOf(*db, faktur, terms, {});
        for (const auto& [kode, jumlah] : items) {
            const auto g = purchasing::findGoodsItem(*db, kode);
            const purchasing::CostFigures f = purchasing::costFigures(g->state, jumlah, 500);
            p.lines.append(purchasing::makeLine(g->kode, g->nama, g->satuan, jumlah, 500, f, 1000));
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
    // stored), each party's balance what its open debts hold, and the cash book what `cash` says.
    void expectBooks(double cash) {
        tk::test::expectStockMatchesMovements(*db, before_);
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
