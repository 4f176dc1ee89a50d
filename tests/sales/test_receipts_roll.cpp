// The roll receipts ("KECIL", "MICRO", "SEDANG", "KECIL2BR", "KECIL+D") line by line on the recording
// back end.
#include "sales/receiptsamples.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::test::receiptsamples;

namespace {

// The top of the slip as 13 expected lines. Column 1 is the very start of a line, so a piece
// placed there gets no leading blank. The customer's name, address and phone fill three rows under
// a single label, and rollBottom() closes the slip after the items.
QStringList rollTop() {
    return {"TOKO MAJU",
            "Jl. Raya 1",
            "Telp 123",
            "Buka 24 jam",
            kRule70,
            at({{1, "Pelanggan"}, {16, ":"}, {18, "P001"}}),
            at({{16, ":"}, {18, "Budi Santoso"}}),
            at({{16, ":"}, {18, "Jl. Mawar 5"}}),
            at({{16, ":"}, {18, "0812"}}),
            kRule70,
            at({{1, "No. Transaksi"}, {16, ":"}, {18, kFaktur}}),
            at({{1, "Kasir"}, {16, ":"}, {18, "Admin"}}),
            at({{1, "Tanggal"}, {16, ":"}, {18, "18-07-2014  10:15:00"}})};
}

// A row of the totals block. The amount starts at column 35 whatever its length, so "61,-" and
// "125.939,-" share their left edge, unlike the item figures, which share a right edge.
QString money(const QString& label, const QString& value) { return at({{1, label}, {30, "Rp."}, {35, value}}); }

// The figures follow from the items: 25.000 + 1.939 + 99.000 = 125.939, plus 61 rounding, less
// 1.000 discount gives 125.000, and 150.000 cash leaves 25.000 change.
QStringList rollBottom() {
    return {kRule70,
            money("Total--- 3 ---item(s).", "125.939,-"),
            money("Pembulatan", "61,-"),
            money("Diskon", "(1.000,-)"),
            money("GrandTotal", "125.000,-"),
            money("Tunai", "150.000,-"),
            money("Kembali", "25.000,-"),
            kRule70,
            "Terima kasih",
            "Barang tidak dapat dikembalikan",
            "Salam"};
}

}  // namespace

TEST(RollReceipts, EachLayoutPrintsTheSaleLineByLine) {
    const QStringList kecilItems{
        kRule70,
        at({{1, "Nama"}, {28, "Qty"}, {34, "Harga"}, {44, "Total"}}),
        kRule70,
        // Right edges reckoned from the plain figure: 12500 starts at 33, 1939 at 34.
        at({{1, "Gula pasir 1 kg"}, {29, "2"}, {33, "12.500"}, {43, "25.000"}}),
        at({{1, "Minyak goreng kemasan"}, {29, "1"}, {34, "1.939"}, {44, "1.939"}}),
        "  isi ulang",
        at({{1, "Beras"}, {29, "5"}, {33, "19.800"}, {43, "99.000"}})};
    // Here the name has a line of its own, in capitals and at full length, while the note below it
    // keeps its case. Thousands are split by commas in the item table, yet the totals block still
    // uses dots.
    const QStringList twoLineItems{
        kRule70,
        at({{1, "Nama"}, {14, "Qty"}, {23, "Satuan"}, {34, "Harga"}, {44, "Total"}}),
        kRule70,
        "GULA PASIR 1 KG",
        at({{15, "2"}, {23, "KG"}, {33, "12,500"}, {43, "25,000"}}),
        "MINYAK GORENG KEMASAN DUA LITER",
        at({{15, "1"}, {23, "BTL"}, {34, "1,939"}, {44, "1,939"}}),
        "  isi ulang",
        "BERAS",
        at({{15, "5"}, {23, "KG"}, {33, "19,800"}, {43, "99,000"}})};
    // This table shows the price before discount: 1,999 less 60 gives the 1,939 that the other
    // layouts print as the price. The quantity starts further left, so the name has less room and
    // ends at "kemas".
    const QStringList discountItems{
        kRule70,
        at({{1, "Nama"}, {23, "Qty"}, {28, "Harga"}, {37, "Disk"}, {44, "Total"}}),
        kRule70,
        at({{1, "Gula pasir 1 kg"}, {24, "2"}, {27, "12,500"}, {39, "0"}, {43, "25,000"}}),
        // 59.97 counts as 60 for its edge.
        at({{1, "Minyak goreng kemas"}, {24, "1"}, {28, "1,999"}, {38, "60"}, {44, "1,939"}}),
        "  isi ulang",
        at({{1, "Beras"}, {24, "5"}, {27, "19,800"}, {39, "0"}, {43, "99,000"}})};
    const struct {
        ReceiptLayout layout;
        double size;
        QStringList items;
    } cases[] = {
        {ReceiptLayout::Kecil, 8, kecilItems},          {ReceiptLayout::Micro, 6, kecilItems},
        {ReceiptLayout::Sedang, 10, kecilItems},        {ReceiptLayout::Kecil2br, 8, twoLineItems},
        {ReceiptLayout::KecilDiskon, 8, discountItems},
    };
    for (const auto& c : cases) {
        tk::test::RecordedPrinter r(1000);
        // Header and totals are the same in every layout; the item table is the part that differs.
        // The layout number is printed on failure because the cases carry no name.
        EXPECT_EQ(printed(cashSale(), c.layout, r), rollTop() + c.items + rollBottom()) << int(c.layout);
        EXPECT_EQ(r.surface->pageCount(), 1);
        // Arial in the layout's size; the first three header lines bold.
        for (const auto& item : r.surface->items()) {
            EXPECT_EQ(item.font.family(), "Arial");
            EXPECT_DOUBLE_EQ(item.font.pointSizeF(), c.size);
            // Lines count from 0, so shop name, address and phone are bold and "Buka 24 jam" is
            // not.
            EXPECT_EQ(item.font.bold(), item.line < 3) << item.text.toStdString();
        }
    }
}

TEST(RollReceipts, TotalsBlockShowsWhatTheSaleHas) {
    const struct {
        const char* name;
        ReceiptSnapshot sale;
        QStringList totals;  // the lines between the item table's closing rule and the footer rule
    } cases[] = {
        {"credit: no discount, rounding, cash or change", creditSale(), {money("Total--- 3 ---item(s).", "125.939,-")}},
        {"exact cash: change 0", exactCashSale(),
         {money("Total--- 3 ---item(s).", "125.939,-"), money("Tunai", "125.939,-"), money("Kembali", "0,-")}},
        {"rounding alone", [] {
             ReceiptSnapshot s = exactCashSale();
             // The total and the cash must both move with the rounding: 125939 + 61 = 126000, paid
             // exactly, so the change of 0 taken over from exactCashSale() still holds.
             s.sale.header.totals.pembulatan = 61;
             s.sale.header.totals.grandTotal = 126000;
             s.sale.header.tunai = 126000;
             return s;
         }(),
         {money("Total--- 3 ---item(s).", "125.939,-"), money("Pembulatan", "61,-"), money("GrandTotal", "126.000,-"),
          money("Tunai", "126.000,-"), money("Kembali", "0,-")}},
    };
    for (const auto& c : cases) {
        const QStringList lines = printed(c.sale, ReceiptLayout::Kecil);
        // Three footer lines follow the last rule, which puts that rule at size - 4. Searching
        // backwards from size - 5 skips it and finds the rule that closes the item table. With
        // another number of footer lines this offset has to change.
        const int from = lines.lastIndexOf(kRule70, lines.size() - 5);
        const int to = lines.lastIndexOf(kRule70);
        EXPECT_EQ(lines.mid(from + 1, to - from - 1), c.totals) << c.name;
    }
}

TEST(RollReceipts, WithoutCustomerOrHeaderRowTheSaleBlockComesFirst) {
    ReceiptSnapshot s = exactCashSale();
    s.sale.header.pelanggan.nama = "B";  // a one-letter name is no customer
    s.header = HeaderLines();
    const QStringList lines = printed(s, ReceiptLayout::Kecil);
    ASSERT_GE(lines.size(), 4);
    // The rule above the invoice number comes first and is not doubled, although both blocks
    // before it are gone.
    EXPECT_EQ(lines.mid(0, 2), (QStringList{kRule70, at({{1, "No. Transaksi"}, {16, ":"}, {18, kFaktur}})}));
    EXPECT_EQ(lines.last(), kRule70);  // no footer lines
}

TEST(RollReceipts, FourHundredItemsToAPage) {
    // A page takes 400 items, however many lines each of them prints. With 400 the page is full
    // and the totals move to page two; with 401 the last item opens page two under a repeated
    // table head, without the shop's header.
    for (const ReceiptLayout layout : {ReceiptLayout::Kecil, ReceiptLayout::Kecil2br, ReceiptLayout::KecilDiskon}) {
        for (int count : {400, 401}) {
            tk::test::RecordedPrinter r(100000);
            printed(longSale(count), layout, r);
            ASSERT_EQ(r.surface->pageCount(), 2) << count;
            // Pages count from 0, so this is the second one.
            const QStringList second = r.lines(1);
            ASSERT_GE(second.size(), 5);
            if (count == 400) {
                // The closing part alone, without a table head.
                EXPECT_EQ(second.first(), kRule70);
                EXPECT_TRUE(second[1].startsWith("Total--- 400 ---item(s).")) << (second[1]).toStdString();
            } else {
                EXPECT_EQ(second[0], kRule70);
                EXPECT_TRUE(second[1].startsWith("Nama"));
                EXPECT_EQ(second[2], kRule70);
                EXPECT_TRUE(second[3].startsWith(layout == ReceiptLayout::Kecil2br ? "BARANG 401" : "Barang 401"));
                // Each item comes to 1.000, so the total covers both pages and not just the item
                // on this one.
                EXPECT_TRUE(second.contains(money("Total--- 401 ---item(s).", "401.000,-")));
            }
        }
    }
}

TEST(RollReceipts, LongAmountsAndEmptyNames) {
    ReceiptSnapshot s = exactCashSale();
    // Only the lines are replaced. The totals still belong to the old sale, so this test looks at
    // item rows alone.
    s.sale.lines = {line("Kulkas dua pintu", 1, "UNIT", 1899.05, 0, 1899.05), line("", 2, "PCS", 500, 0, 500)};
    // 1899.05 has seven characters: it starts at 31 (1.899), its total 1899 at 44.
    const QStringList kecil = printed(s, ReceiptLayout::Kecil);
    // The edge comes from the unrounded 1899.05, seven characters before column 38, hence 31. The
    // printed text drops the decimals, so it ends further left than the other prices.
    EXPECT_TRUE(kecil.contains(at({{1, "Kulkas dua pintu"}, {29, "1"}, {31, "1.899"}, {44, "1.899"}})));
    EXPECT_TRUE(kecil.contains(at({{29, "2"}, {35, "500"}, {44, "1.000"}})));
    // Two lines a item: an empty name leaves its line empty.
    const QStringList twoLine = printed(s, ReceiptLayout::Kecil2br);
    const int at2 = twoLine.indexOf(at({{15, "2"}, {23, "PCS"}, {35, "500"}, {44, "1,000"}}));
    // indexOf gives -1 when the row is missing; stopping here keeps the index below within the
    // list.
    ASSERT_GE(at2, 2);
    EXPECT_EQ(twoLine[at2 - 1], "");
}

TEST(RollReceipts, TwoPrintsOfOneSaleAreTheSame) {
    ReceiptSnapshot later = cashSale();
    later.printedAt = later.printedAt.addDays(3);  // the roll receipts print the sale's own moment
    // Only printedAt differs between the two, so a layout that printed the time of printing would
    // fail here.
    EXPECT_EQ(printed(cashSale(), ReceiptLayout::Kecil), printed(later, ReceiptLayout::Kecil));
}
