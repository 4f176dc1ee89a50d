// One code is one code on both engines: every exact look-up of a goods or customer code takes the
// typed code without outer blanks and finds only a row whose code is that code, letters A to Z in any
// case and every other character exactly; and a search keyword finds the same rows on both engines.
#include "db/keyedrecords.h"
#include "db/listquery.h"
#include "masters/goods.h"
#include "purchasing/purchaseposting.h"
#include "sales/salelookups.h"
#include "stock/points.h"
#include "stock/stocktaking.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tk;
using tk::test::seedRow;

namespace {

class CodeLookups : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        if (!db)
            return;
        for (const char* kode : {"A\U0001F600", "CAF\u00C9", "ABC", "STRASSE"})
            seedRow(*db, "MASTERBARANG", {{"Kode", QString::fromUtf8(kode)}, {"Nama", "Barang"}, {"Satuan", "pcs"},
                                          {"Jumlah", "5"}, {"HargaJual", "1000"}});
        for (const char* kode : {"P\U0001F600", "PLG1"})
            seedRow(*db, "MASTERPELANGGAN", {{"Kode", QString::fromUtf8(kode)}, {"Nama", "Budi"}});
    }
};
TK_BOTH_ENGINES(CodeLookups);

using Lookup = std::function<QString(Db&, const QString&)>;  // the code found, empty for none

template <class T, class F>
QString codeOf(const std::optional<T>& found, F code) {
    return found ? code(*found) : QString();
}

}  // namespace

TEST_P(CodeLookups, ACodeFindsOnlyItselfWithoutItsOuterBlanks) {
    const QString emoji = QString::fromUtf8("A\U0001F600");
    const QString otherEmoji = QString::fromUtf8("A\U0001F601");
    const QString cafe = QString::fromUtf8("CAF\u00C9");
    const struct {
        const char* name;
        Lookup find;
    } goodsLookups[] = {
        {"entryGoods", [](Db& d, const QString& k) { return codeOf(sales::entryGoods(d, k), [](auto& g) { return g.goods.kode; }); }},
        {"findGoods", [](Db& d, const QString& k) { return codeOf(findGoods(d, k), [](auto& r) { return r.text("Kode"); }); }},
        {"findGoodsItem", [](Db& d, const QString& k) { return codeOf(purchasing::findGoodsItem(d, k), [](auto& g) { return g.kode; }); }},
        {"countGoodsByCode", [](Db& d, const QString& k) { return codeOf(stock::countGoodsByCode(d, k), [](auto& g) { return g.kode; }); }},
    };
    const struct {
        QString typed, found;
    } goodsCases[] = {
        {emoji, emoji},       {otherEmoji, ""},  // beyond U+FFFF every character is its own
        {"abc", "ABC"},       {" ABC  ", "ABC"}, {"ABC\t", "ABC"},
        {"CAFE", ""},         {QString::fromUtf8("caf\u00E9"), ""},  // only A to Z fold
        {cafe, cafe},         {QString::fromUtf8("STRA\u00DFE"), ""}, {"AB", ""},
    };
    for (const auto& l : goodsLookups)
        for (const auto& c : goodsCases)
            EXPECT_EQ(l.find(*db, c.typed), c.found) << l.name << " " << c.typed.toStdString();

    const QString customer = QString::fromUtf8("P\U0001F600");
    const struct {
        const char* name;
        Lookup find;
    } customerLookups[] = {
        {"saleCustomer", [](Db& d, const QString& k) { return codeOf(sales::saleCustomer(d, k), [](auto& c) { return c.party.kode; }); }},
        {"findPointsCustomer", [](Db& d, const QString& k) { return codeOf(stock::findPointsCustomer(d, k), [](auto& c) { return c.kode; }); }},
    };
    const struct {
        QString typed, found;
    } customerCases[] = {
        {customer, customer}, {QString::fromUtf8("P\U0001F602"), ""}, {"plg1 ", "PLG1"}, {"PLG", ""},
    };
    for (const auto& l : customerLookups)
        for (const auto& c : customerCases)
            EXPECT_EQ(l.find(*db, c.typed), c.found) << l.name << " " << c.typed.toStdString();
}

// The server's key holds more codes equal than the code rule does; a new code it takes for a stored
// one is refused, and the refusal names the stored code. The database file keeps both apart.
TEST_P(CodeLookups, ANewCodeTheKeyHoldsEqualIsRefusedNamingTheStoredCode) {
    const QString emoji = QString::fromUtf8("A\U0001F600");
    const QString otherEmoji = QString::fromUtf8("A\U0001F601");
    const bool server = GetParam() == Engine::MySql;
    Goods g;
    g.kode = otherEmoji;
    g.nama = "Lain";
    EXPECT_EQ(addGoods(*db, g), server ? SaveResult::Duplicate : SaveResult::Saved);
    EXPECT_EQ(keyHolderCode(*db, "MASTERBARANG", otherEmoji), server ? emoji : otherEmoji);
    const QString message = "Barang dengan kode yang sama sudah ada   ";
    EXPECT_EQ(duplicateCodeText(message, otherEmoji, keyHolderCode(*db, "MASTERBARANG", otherEmoji)),
              server ? message + "\nKode yang sudah ada: " + emoji : message);
    // The same code typed in other letter case is the same code: the message stays as it is.
    EXPECT_EQ(duplicateCodeText(message, "abc", keyHolderCode(*db, "MASTERBARANG", "abc")), message);
    // An edit that keeps its own code is not told of itself.
    EXPECT_EQ(keyHolderCode(*db, "MASTERBARANG", "ABC", "ABC"), "");
    // No stored row changed.
    EXPECT_EQ(db->scalar("SELECT \"Nama\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ?", {emoji}).toString(), "Barang");
}

// A keyword holding a NUL finds nothing on either engine; one longer than any text column is refused
// before the query with a message.
TEST_P(CodeLookups, ASearchKeywordWithANulFindsNothingAndATooLongOneIsRefused) {
    EXPECT_EQ(sales::searchSaleGoods(*db, "").size(), 4);
    EXPECT_EQ(sales::searchSaleGoods(*db, "AB").size(), 1);
    for (const QString& k : {QString(QChar(u'\0')), QStringLiteral("A") + QChar(u'\0'), QChar(u'\0') + QStringLiteral("%")}) {
        EXPECT_EQ(sales::searchSaleGoods(*db, k).size(), 0) << k.size();
        EXPECT_EQ(searchGoods(*db, k).size(), 0) << k.size();
        EXPECT_EQ(stock::searchPointsCustomers(*db, k).size(), 0) << k.size();
    }
    EXPECT_EQ(searchGoods(*db, QString(250, u'%')).size(), 4);  // the longest keyword still searches
    try {
        searchGoods(*db, QString(251, u'%'));
        ADD_FAILURE() << "a keyword of 251 characters searched";
    } catch (const DbError& e) {
        EXPECT_EQ(e.text(), "Kata kunci pencarian paling panjang 250 huruf ");
    }
    EXPECT_THROW(sales::searchSaleGoods(*db, QString(20000, u'a') + "%"), DbError);
}
