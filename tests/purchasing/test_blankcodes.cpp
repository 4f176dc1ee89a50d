// Suppliers and customers whose codes a file already holds with outer blanks ("SUPB ", " SUPC",
// "P01 " beside "P01"), as an import of an earlier version stored them: a purchase takes each invoice
// of such a supplier once and extends a number used by another supplier with the code without its
// blanks; the open-debt and payment lists narrowed by such a party list its own rows, on both engines.
#include "finance/debtlists.h"
#include "finance/debtpayment.h"
#include "masters/goods.h"
#include "masters/parties.h"
#include "purchasing/purchaseposting.h"
#include "sales/customers.h"
#include "stock/points.h"
#include "water/customers/customers.h"
#include "water/tariffs/tariffclasses.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace tk;
using namespace tk::purchasing;
using tk::test::seedRow;

namespace {

// A master row of a code and a name, its other fields empty.
template <class T>
T named(const QString& kode, const QString& nama) {
    T row{};
    row.kode = kode;
    row.nama = nama;
    return row;
}

const QDateTime kNow(QDate(2014, 7, 18), QTime(9, 0));

class BlankCodes : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        if (!db)
            return;
        seedRow(*db, "MASTERBARANG", {{"Kode", "B01"}, {"Nama", "Sabun"}, {"Satuan", "pcs"}, {"HargaBeli", "100"},
                                      {"HargaJual", "150"}, {"Jumlah", "10"}});
        for (const char* kode : {"SUPB ", " SUPC", "S1"})
            seedRow(*db, "MASTERSUPLIER", {{"Kode", kode}, {"Nama", "Toko"}, {"SaldoHutang", "0"}});
    }
    // A purchase of `q` × 100 of B01 from the supplier the typed code finds, on credit or for cash.
    PostedPurchase buy(const QString& typedSupplier, const QString& faktur, bool credit, double q) {
        Purchase p;
        p.header.faktur = faktur;
        p.header.tanggal = kNow.date();
        p.header.tunaiKredit = credit ? "1 Minggu" : "TUNAI";
        p.header.nHari = credit ? "7" : "0";
        p.header.suplierKode = typedSupplier;
        p.header.suplier = *findSupplier(*db, typedSupplier);
        const auto g = findGoodsItem(*db, "B01");
        const CostFigures f = costFigures(g->state, q, 100);
        p.lines = {makeLine("B01", g->nama, g->satuan, q, 100, f, f.hargaJualBaru)};
        p.header.tunai = credit ? 0 : q * 100;
        return postPurchase(*db, p, "admin", kNow);
    }
    double sum(const QString& sql, const QVariantList& params = {}) { return db->scalar(sql, params).toDouble(); }
    // The books after the postings: the stock is the opening stock and every movement; each supplier's
    // balance is its open payables; the cash book holds the money the cash purchases paid out.
    void expectBooks(double cashPaid) {
        EXPECT_EQ(sum("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'B01'"),
                  10 + sum("SELECT SUM(\"StokBaru\" - \"StokLama\") FROM \"KeluarMasuk\" WHERE \"Kode\" = 'B01'"));
        for (const Row& s : db->query("SELECT \"Kode\", \"SaldoHutang\" FROM \"MASTERSUPLIER\"")) {
            double open = 0;
            for (const Row& h : db->query("SELECT \"SuplierKode\", \"Hutang\" FROM \"Hutang\" WHERE \"Status\" <> 'Lunas'"))
                if (h.text(0) == s.text(0))
                    open += h.number(1);
            EXPECT_EQ(s.number(1), open) << "[" << s.text(0).toStdString() << "]";
        }
        EXPECT_EQ(sum("SELECT SUM(\"Pengeluaran\") - SUM(\"Pemasukan\") FROM \"Kas\""), cashPaid);
    }
    QStringList fakturs(const finance::DebtList& list) {
        QStringList out;
        for (const finance::DebtRow& r : list.rows)
            out << r.faktur;
        return out;
    }
};
TK_BOTH_ENGINES(BlankCodes);

}  // namespace

TEST_P(BlankCodes, ASupplierStoredWithBlanksTakesEachInvoiceOnceAndExtendsANumberWithoutThem) {
    // The supplier's own invoice a second time, however its code is typed: refused, nothing booked.
    const PostedPurchase first = buy("supb", "INV2", true, 2);
    ASSERT_FALSE(first.refusal);
    EXPECT_EQ(first.faktur, "INV2");
    for (const char* typed : {"SUPB ", "SUPB"}) {
        const PostedPurchase again = buy(typed, "INV2", true, 2);
        ASSERT_TRUE(again.refusal) << typed;
        EXPECT_EQ(again.refusal->message, invoiceEnteredText("INV2"));
    }
    const PostedPurchase leading = buy(" SUPC", "INV3", false, 1);
    ASSERT_FALSE(leading.refusal);
    EXPECT_TRUE(buy("SUPC", "INV3", false, 1).refusal);

    // Another supplier's number: extended by the code without its blanks, on every row.
    ASSERT_FALSE(buy("S1", "INV1", false, 1).refusal);
    const PostedPurchase b = buy("SUPB ", "INV1", true, 3);
    const PostedPurchase c = buy(" SUPC", "INV1", true, 4);
    ASSERT_FALSE(b.refusal || c.refusal);
    EXPECT_EQ(b.faktur, "INV1/SUPB");
    EXPECT_EQ(c.faktur, "INV1/SUPC");
    EXPECT_EQ(invoiceExtendedText("INV1", b.faktur),
              "Nomor faktur INV1 sudah dipakai suplier lain, transaksi disimpan dengan nomor INV1/SUPB   ");
    for (const char* table : {"PembelianGlobal", "PembelianDetail", "Hutang", "KeluarMasuk"}) {
        EXPECT_EQ(tk::test::rowCount(*db, table, "\"Faktur\" = 'INV1/SUPB'"), 1) << table;
        EXPECT_EQ(tk::test::rowCount(*db, table, "\"Faktur\" = 'INV1/SUPC'"), 1) << table;
    }
    // The payables stand under the suppliers' codes as stored, and are paid by the number as stored.
    EXPECT_EQ(db->scalar("SELECT \"SuplierKode\" FROM \"Hutang\" WHERE \"Faktur\" = 'INV1/SUPB'").toString(), "SUPB ");
    const finance::DebtPayment pay{.number = "BH-1", .tanggal = kNow.date(), .faktur = "INV1/SUPB", .partyKode = "SUPB ",
                                   .partyNama = "Toko", .tunai = "300", .operatorName = "admin"};
    EXPECT_FALSE(finance::payDebt(*db, finance::DebtKind::Payable, pay).refusal);
    expectBooks(100 + 100 + 300);  // two cash purchases and the payment

    // The payables list, narrowed by the supplier however its code is typed, lists its own invoices.
    const QDate day = kNow.date();
    for (const char* box : {"SUPB ", "supb"})
        EXPECT_EQ(fakturs(finance::openDebts(*db, finance::DebtKind::Payable, {day, day, box})), QStringList{"INV2"}) << box;
    for (const char* box : {" SUPC", "SUPC"})
        EXPECT_EQ(fakturs(finance::openDebts(*db, finance::DebtKind::Payable, {day, day, box})), QStringList{"INV1/SUPC"}) << box;
    const finance::DebtPaymentList paid = finance::debtPayments(*db, finance::DebtKind::Payable, day, day, "SUPB");
    ASSERT_EQ(paid.rows.size(), 1);
    EXPECT_EQ(paid.rows[0].fakturDebt, "INV1/SUPB");
}

// "P01 " beside "P01" (two customers the database file can hold; on the server one code) and a
// customer " P02" whose receivables a version stored under "P02" too: each list narrowed by a
// customer lists that customer's receivables and payments, never another's.
TEST_P(BlankCodes, TheDebtAndPaymentListsOfACustomerStoredWithBlanksAreItsOwn) {
    const bool sqlite = GetParam() == Engine::Sqlite;
    const QString day = "2014-07-18 00:00:00";
    seedRow(*db, "MASTERPELANGGAN", {{"Kode", "P01 "}, {"Nama", "Ani"}});
    if (sqlite)
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", "P01"}, {"Nama", "Budi"}});
    seedRow(*db, "MASTERPELANGGAN", {{"Kode", " P02"}, {"Nama", "Cici"}});
    const QString codes[] = {"P01 ", "P01", " P02", "P02"};
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        seedRow(*db, "Piutang", {{"Faktur", "F" + n}, {"Tanggal", day}, {"PelangganKode", codes[i]}, {"PiutangAwal", "100"},
                                 {"PiutangDibayar", "10"}, {"Piutang", "90"}, {"Status", "Belum Lunas"}});
        seedRow(*db, "BayarPiutang", {{"Faktur", "BP" + n}, {"Tanggal", day}, {"FakturPiutang", "F" + n},
                                      {"PelangganKode", codes[i]}, {"Tunai", "10"}});
    }
    const QDate d = kNow.date();
    const auto debts = [&](const QString& box) {
        return fakturs(finance::openDebts(*db, finance::DebtKind::Receivable, {d, d, box})).join(u',');
    };
    const auto payments = [&](const QString& box) {
        QStringList out;
        for (const auto& r : finance::debtPayments(*db, finance::DebtKind::Receivable, d, d, box).rows)
            out << r.fakturDebt;
        out.sort();
        return out.join(u',');
    };
    const struct {
        QString box, listed;
    } cases[] = {
        {"P01 ", sqlite ? "F1" : "F1,F2"},
        {"P01", sqlite ? "F2" : "F1,F2"},
        {" P02", "F3,F4"},
        {"p02", "F3,F4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(debts(c.box), c.listed) << "[" << c.box.toStdString() << "]";
        EXPECT_EQ(payments(c.box), c.listed) << "[" << c.box.toStdString() << "]";
    }
}

namespace {

// A writer of the master rows of one table with a code, as its dialog saves: each gives whether the
// row was saved.
struct MasterWriter {
    QString table;
    std::function<bool(Db&, const QString&)> add;
    std::function<bool(Db&, const QString& key, const QString& kode)> edit;
};

// Every writer of a master row with a code: the four party kinds, the customers, the tariff classes,
// the goods and the gifts.
std::vector<MasterWriter> masterWriters() {
    const auto saved = [](SaveResult r) { return r == SaveResult::Saved; };
    std::vector<MasterWriter> writers;
    for (PartyKind kind : {PartyKind::Suplier, PartyKind::Sales, PartyKind::Dokter, PartyKind::Etiket})
        writers.push_back({partyTable(kind),
                           [=](Db& d, const QString& k) { return saved(addParty(d, kind, partyFromColumns(kind, {{"Kode", k}, {"Nama", "Baru"}}))); },
                           [=](Db& d, const QString& key, const QString& k) {
                               return saved(updateParty(d, kind, key, partyFromColumns(kind, {{"Kode", k}, {"Nama", "Diubah"}})));
                           }});
    writers.push_back({"MASTERPELANGGAN",
                       [=](Db& d, const QString& k) { return saved(addCustomer(d, named<Customer>(k, "Baru"))); },
                       [=](Db& d, const QString& key, const QString& k) { return saved(updateCustomer(d, key, named<Customer>(k, "Diubah"))); }});
    writers.push_back({"MASTERGOLONGAN",
                       [=](Db& d, const QString& k) { return saved(addTariffClass(d, named<TariffClass>(k, "Baru"))); },
                       [=](Db& d, const QString& key, const QString& k) { return saved(updateTariffClass(d, key, named<TariffClass>(k, "Diubah"))); }});
    writers.push_back({"MASTERBARANG",
                       [=](Db& d, const QString& k) { return saved(addGoods(d, named<Goods>(k, "Baru"))); },
                       [=](Db& d, const QString& key, const QString& k) { return saved(updateGoods(d, key, named<Goods>(k, "Diubah"))); }});
    writers.push_back({"MASTERPoinHadiah",
                       [=](Db& d, const QString& k) { return !stock::saveGift(d, {k, "Baru", "5"}); },
                       [=](Db& d, const QString& key, const QString& k) { return !stock::saveGift(d, {k, "Diubah", "5"}, key); }});
    return writers;
}

// "[code] name" of every row of the table, sorted.
QStringList codesOf(Db& db, const QString& table) {
    QStringList out;
    for (const Row& r : db.query("SELECT \"Kode\", \"Nama\" FROM " + quotedTable(table)))
        out << "[" + r.text(0) + "] " + r.text(1);
    out.sort();
    return out;
}

}  // namespace

// Every writer of a master row with a code stores a new or changed code without its outer blanks; an
// edit that leaves a code as it was keeps a code a file holds with blanks exactly, so that the row's
// documents stay with it.
TEST_P(BlankCodes, EveryMasterWriterStoresACodeWithoutOuterBlanksAndAnEditKeepsTheStoredCode) {
    for (const MasterWriter& w : masterWriters()) {
        SCOPED_TRACE(w.table.toStdString());
        db->exec("DELETE FROM " + quotedTable(w.table));
        seedRow(*db, w.table, {{"Kode", "W01 "}, {"Nama", "Lama"}});
        seedRow(*db, w.table, {{"Kode", " 0013"}, {"Nama", "Lama"}});
        EXPECT_TRUE(w.add(*db, " N1 "));
        EXPECT_TRUE(w.edit(*db, "W01 ", "W01"));      // the code as it was: kept, blank included
        EXPECT_TRUE(w.edit(*db, " 0013", " 0014 "));  // a changed code: without its blanks
        EXPECT_EQ(codesOf(*db, w.table), (QStringList{"[0014] Diubah", "[N1] Baru", "[W01 ] Diubah"}));
    }
    // The quick customer entry of the cashier screens.
    EXPECT_FALSE(addQuickCustomer(*db, named<QuickCustomer>(" Q9 ", "Cepat")));
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERPELANGGAN", "\"Kode\" = 'Q9' AND \"Nama\" = 'Cepat'"), 1);
}

// Codes a file of an earlier version holds with outer blanks ("0031 ", " 0032"): a new row whose code
// the look-up finds stored is refused by every writer, on both engines, with the stored code named, so
// no code stands twice; a code two stored rows hold without their blanks is refused naming both. An
// edit into a taken code is refused as well, and an edit that keeps a code shared that way saves.
TEST_P(BlankCodes, ANewCodeTheLookUpFindsStoredWithBlanksIsRefusedByEveryWriterNamingTheStoredCode) {
    const QStringList seeded = {"0031 ", " 0032", "ab1 ", "Q1 ", " Q1", " 0035", "0035"};
    const struct {
        QString typed, named;
        bool told;  // the refusal names the stored code: it is not the typed one
    } taken[] = {
        {"0031", "0031 ", true}, {" 0031 ", "0031 ", true}, {"0032", " 0032", true},
        {"AB1", "ab1 ", true},   {"q1", " Q1, Q1 ", true},  {"0035", "0035", false},
    };
    for (const MasterWriter& w : masterWriters()) {
        SCOPED_TRACE(w.table.toStdString());
        db->exec("DELETE FROM " + quotedTable(w.table));
        for (const QString& kode : seeded)
            seedRow(*db, w.table, {{"Kode", kode}, {"Nama", "Lama"}});
        for (const auto& t : taken) {
            EXPECT_FALSE(w.add(*db, t.typed)) << "[" << t.typed.toStdString() << "]";
            EXPECT_EQ(keyHolderCode(*db, w.table, t.typed), t.named) << "[" << t.typed.toStdString() << "]";
        }
        EXPECT_TRUE(w.add(*db, "0033"));
        // An edit that changes a code into one the look-up finds: refused, naming it.
        for (const char* into : {"0031", " 0032 ", "Q1"})
            EXPECT_FALSE(w.edit(*db, "0033", into)) << into;
        EXPECT_EQ(keyHolderCode(*db, w.table, "0032", "0033"), " 0032");
        // An edit that keeps its code, of either of two rows that share it by the look-up's rule, saves;
        // so does a row stored with blanks changed to its own code in capitals, which only it holds.
        EXPECT_TRUE(w.edit(*db, " 0035", " 0035"));
        EXPECT_TRUE(w.edit(*db, "0035", "0035"));
        EXPECT_TRUE(w.edit(*db, "ab1 ", "AB1"));
        EXPECT_EQ(codesOf(*db, w.table), (QStringList{"[ 0032] Lama", "[ 0035] Diubah", "[ Q1] Lama", "[0031 ] Lama", "[0033] Baru",
                                                      "[0035] Diubah", "[AB1] Diubah", "[Q1 ] Lama"}));
    }
    // The refusals as the gift dialog and the cashier screens' quick entry show them.
    const auto gift = stock::saveGift(*db, {"0031", "Baru", "5"});
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->text, QString(stock::kGiftCodeTaken) + "\nKode yang sudah ada: 0031 ");
    for (const auto& t : taken) {
        if (t.typed == "AB1")
            continue;  // the customer was edited to it
        const PostingOutcome quick = addQuickCustomer(*db, named<QuickCustomer>(t.typed, "Cepat"));
        ASSERT_TRUE(quick) << "[" << t.typed.toStdString() << "]";
        EXPECT_EQ(quick->text, QString(kQuickCustomerDuplicate) + (t.told ? "\nKode yang sudah ada: " + t.named : QString()));
    }
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERPELANGGAN", "\"Nama\" = 'Cepat'"), 0);
}
