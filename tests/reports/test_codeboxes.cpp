// A customer's, supplier's or goods code typed in a master or report box is one code on both engines:
// the box finds only a row whose code is that code (letters A to Z in any case, every other character
// exactly, outer blanks ignored), and a report narrowed by the box lists the stored rows of the row it
// found, or, when it found none, only the rows stored under the typed code itself.
#include "db/listquery.h"
#include "masters/parties.h"
#include "purchasing/purchaseposting.h"
#include "reports/chosenparty.h"
#include "reports/expiryreport.h"
#include "reports/goodsreport.h"
#include "reports/itemsales.h"
#include "reports/purchasereport.h"
#include "reports/salespercustomer.h"
#include "reports/salesreport.h"
#include "reports/stockmovements.h"
#include "reports/supplierstockreport.h"
#include "support/fixtures.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace tk;
using namespace tk::reports;
using tk::test::seedRow;

namespace {

const QString kCafe = QString::fromUtf8("CAF\u00C9");
const QString kEmoji = QString::fromUtf8("E\U0001F600");
const QString kOtherEmoji = QString::fromUtf8("E\U0001F601");
const char* const kDay = "2026-01-05 00:00:00";

class CodeBoxes : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        if (!db)
            return;
        // Master rows; each one's name is its code, so that every look-up tells which row it found.
        for (const char* table : {"MASTERPELANGGAN", "MASTERSUPLIER", "MASTERSALES", "MASTERBARANG"})
            for (const QString& kode : {kCafe, kEmoji})
                seedRow(*db, table, {{"Kode", kode}, {"Nama", kode}});
        // Stored rows, numbered 1 to 3: under the row's code, under "CAFE" (which no master row holds
        // by the code rule; on the server an older version's spelling of "CAFÉ"), and under the emoji.
        const QString codes[] = {kCafe, QStringLiteral("CAFE"), kEmoji};
        for (int i = 0; i < 3; ++i) {
            const QString n = QString::number(i + 1);
            seedRow(*db, "PenjualanGlobal", {{"Faktur", n}, {"Tanggal", kDay}, {"JatuhTempo", kDay}, {"TunaiKredit", "TUNAI"},
                                             {"GrandTotal", "1"}, {"PelangganKode", codes[i]}});
            seedRow(*db, "PembelianGlobal", {{"Faktur", n}, {"Tanggal", kDay}, {"JatuhTempo", kDay}, {"TunaiKredit", "TUNAI"},
                                             {"GrandTotal", "1"}, {"SuplierKode", codes[i]}});
            seedRow(*db, "MASTERBARANG", {{"Kode", n}, {"Nama", "Barang"}, {"Jumlah", "1"}, {"StokMin", "5"},
                                          {"Expired", kDay}, {"SuplierKode", codes[i]}});
            seedRow(*db, "KeluarMasuk", {{"Faktur", n}, {"Tanggal", kDay}, {"Kode", codes[i]}, {"Masuk", "1"}, {"Status", "MASUK"}});
            seedRow(*db, "PenjualanDetail", {{"Faktur", n}, {"Tanggal", kDay}, {"Kode", codes[i]}, {"Jumlah", "1"}});
            seedRow(*db, "PembelianDetail", {{"Faktur", n}, {"Tanggal", kDay}, {"Kode", codes[i]}, {"Jumlah", "1"}});
        }
    }
};
TK_BOTH_ENGINES(CodeBoxes);

using Lookup = std::function<QString(Db&, const QString&)>;  // the name of the row found, empty for none

// The first cell of every row, sorted and joined with ",".
template <class Rows, class Cell>
QString sortedCells(const Rows& rows, Cell cell) {
    QStringList cells;
    for (const auto& r : rows)
        cells << cell(r);
    std::sort(cells.begin(), cells.end());
    return cells.join(u',');
}
template <class Rows>
QString firstCells(const Rows& rows) {
    return sortedCells(rows, [](const auto& r) { return r.values.value(0); });
}
QString firstCells(const Sheet& sheet) {
    return sortedCells(sheet.rows, [](const SheetRow& r) { return r.value(0).toString(); });
}

}  // namespace

TEST_P(CodeBoxes, APartyOrGoodsCodeFindsOnlyItsOwnRow) {
    const struct {
        const char* name;
        Lookup find;
    } lookups[] = {
        {"findSupplier", [](Db& d, const QString& k) { const auto s = purchasing::findSupplier(d, k); return s ? s->nama : QString(); }},
        {"findParty suplier", [](Db& d, const QString& k) { const auto r = findParty(d, PartyKind::Suplier, k); return r ? r->text("Nama") : QString(); }},
        {"findParty sales", [](Db& d, const QString& k) { const auto r = findParty(d, PartyKind::Sales, k); return r ? r->text("Nama") : QString(); }},
        {"partyLines pelanggan", [](Db& d, const QString& k) { return partyLines(d, "MASTERPELANGGAN", k).nama; }},
        {"partyLines sales", [](Db& d, const QString& k) { return partyLines(d, "MASTERSALES", k).nama; }},
        {"chosenParty pelanggan", [](Db& d, const QString& k) { return chosenParty(d, "MASTERPELANGGAN", k).nama; }},
        {"chosenParty suplier", [](Db& d, const QString& k) { return chosenParty(d, "MASTERSUPLIER", k).nama; }},
        {"supplierDetails", [](Db& d, const QString& k) { return supplierDetails(d, k).nama; }},
        {"goodsLabels", [](Db& d, const QString& k) { return goodsLabels(d, k).nama; }},
        {"itemDetails", [](Db& d, const QString& k) { return itemDetails(d, k).value(1); }},
    };
    const struct {
        QString typed, found;
    } cases[] = {
        {kCafe, kCafe},
        {QString::fromUtf8("caf\u00C9"), kCafe},  // A to Z in any case
        {" " + kCafe + "  ", kCafe},
        {"CAFE", ""},
        {QString::fromUtf8("caf\u00E9"), ""},  // only A to Z fold
        {kEmoji, kEmoji},
        {kOtherEmoji, ""},  // beyond U+FFFF every character is its own
    };
    for (const auto& l : lookups)
        for (const auto& c : cases)
            EXPECT_EQ(l.find(*db, c.typed), c.found) << l.name << " " << c.typed.toStdString();
    // A box that finds no row keeps the text as typed beside its empty labels.
    EXPECT_EQ(chosenParty(*db, "MASTERPELANGGAN", kOtherEmoji).kode, kOtherEmoji);
    EXPECT_EQ(supplierDetails(*db, "CAFE").kode, "CAFE");
}

TEST_P(CodeBoxes, AReportNarrowedByACodeListsTheRowsOfTheRowTheBoxFound) {
    const QDate from(2026, 1, 1), to(2026, 1, 31);
    const struct {
        const char* name;
        Lookup listed;  // the first cells of the listed rows, sorted and joined
    } reports[] = {
        {"customerSalesReport", [&](Db& d, const QString& k) { return firstCells(customerSalesReport(d, from, to, "SEMUA", k).rows); }},
        {"salesPerCustomer", [&](Db& d, const QString& k) { return firstCells(salesPerCustomer(d, from, to, "SEMUA", k).rows); }},
        {"purchaseReport", [&](Db& d, const QString& k) { return firstCells(purchaseReport(d, {from, to, "SEMUA", "SEMUA", k}).rows); }},
        {"supplierStock", [](Db& d, const QString& k) { return firstCells(supplierStock(d, k).rows); }},
        {"goodsList", [](Db& d, const QString& k) { return firstCells(goodsList(d, "SEMUA", k).rows); }},
        {"stockLimitList", [](Db& d, const QString& k) { return firstCells(stockLimitList(d, "SEMUA", k)); }},
        {"expiryReport", [&](Db& d, const QString& k) { return firstCells(expiryReport(d, from, to, "SEMUA", k).rows); }},
        {"runItemTally", [&](Db& d, const QString& k) {
             return sortedCells(runItemTally(d, TallyKind::QuantitySold, from, to, "SEMUA", k).listed,
                                [](const TallyRow& r) { return r.kode; });
         }},
        {"stockMovements", [&](Db& d, const QString& k) { return firstCells(stockMovements(d, {from, to, "SEMUA", "SEMUA", k}).rows); }},
        {"itemSalesReport", [&](Db& d, const QString& k) { return firstCells(itemSalesReport(d, {from, to, k}).rows); }},
        {"itemSalesSheet", [&](Db& d, const QString& k) { return firstCells(itemSalesSheet(d, {from, to, k})); }},
        {"itemPurchaseReport", [&](Db& d, const QString& k) { return firstCells(itemPurchaseReport(d, {from, to, k}).rows); }},
        {"itemPurchaseSheet", [&](Db& d, const QString& k) { return firstCells(itemPurchaseSheet(d, {from, to, k})); }},
    };
    // Row 2 holds "CAFE": on the server the rows an older version stored under that spelling of "CAFÉ"
    // belong to "CAFÉ", whose row its postings changed; the database file never took them for it.
    const bool server = GetParam() == Engine::MySql;
    const struct {
        QString typed, listed;
    } cases[] = {
        {kCafe, server ? "1,2" : "1"},
        {QString::fromUtf8(" caf\u00C9 "), server ? "1,2" : "1"},
        {"CAFE", "2"},  // no row holds the code: only the rows stored under it
        {kEmoji, "3"},
        {kOtherEmoji, ""},
    };
    for (const auto& r : reports)
        for (const auto& c : cases)
            EXPECT_EQ(r.listed(*db, c.typed), c.listed) << r.name << " " << c.typed.toStdString();
}

// A master row stored with outer blanks, as an import of an earlier version left it: a box that finds
// it also lists the rows stored under its code without the blanks (as the postings store it), unless
// another master row holds that code, whose rows stay its own ("P01 " beside "P01", which the database
// file can hold).
TEST_P(CodeBoxes, ABoxThatFindsACodeWithBlanksAlsoListsTheRowsOfItsCodeWithoutThem) {
    const bool sqlite = GetParam() == Engine::Sqlite;
    const QDate from(2026, 1, 1), to(2026, 1, 31);
    for (const char* table : {"MASTERPELANGGAN", "MASTERSUPLIER", "MASTERBARANG"}) {
        seedRow(*db, table, {{"Kode", " Q01"}, {"Nama", "Q"}});
        seedRow(*db, table, {{"Kode", "P01 "}, {"Nama", "P dengan spasi"}});
        if (sqlite)
            seedRow(*db, table, {{"Kode", "P01"}, {"Nama", "P"}});
    }
    // Rows 11 to 14, stored under " Q01", "Q01", "P01 " and "P01".
    const QString codes[] = {" Q01", "Q01", "P01 ", "P01"};
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(11 + i);
        seedRow(*db, "PenjualanGlobal", {{"Faktur", n}, {"Tanggal", kDay}, {"JatuhTempo", kDay}, {"TunaiKredit", "TUNAI"},
                                         {"GrandTotal", "1"}, {"PelangganKode", codes[i]}});
        seedRow(*db, "PembelianGlobal", {{"Faktur", n}, {"Tanggal", kDay}, {"JatuhTempo", kDay}, {"TunaiKredit", "TUNAI"},
                                         {"GrandTotal", "1"}, {"SuplierKode", codes[i]}});
        seedRow(*db, "KeluarMasuk", {{"Faktur", n}, {"Tanggal", kDay}, {"Kode", codes[i]}, {"Masuk", "1"}, {"Status", "MASUK"}});
    }
    const struct {
        const char* name;
        Lookup listed;
    } reports[] = {
        {"customerSalesReport", [&](Db& d, const QString& k) { return firstCells(customerSalesReport(d, from, to, "SEMUA", k).rows); }},
        {"purchaseReport", [&](Db& d, const QString& k) { return firstCells(purchaseReport(d, {from, to, "SEMUA", "SEMUA", k}).rows); }},
        {"stockMovements", [&](Db& d, const QString& k) { return firstCells(stockMovements(d, {from, to, "SEMUA", "SEMUA", k}).rows); }},
    };
    // On the server "P01 " and "P01" are one code to the key: one master row, and its rows are all its own.
    const struct {
        QString box, listed;
    } cases[] = {
        {" Q01", "11,12"},
        {"q01", "11,12"},
        {"P01 ", sqlite ? "13" : "13,14"},
        {"P01", sqlite ? "14" : "13,14"},
    };
    for (const auto& r : reports)
        for (const auto& c : cases)
            EXPECT_EQ(r.listed(*db, c.box), c.listed) << r.name << " [" << c.box.toStdString() << "]";
}
