// The page layouts: the full-page receipt, the delivery note and the two invoices, line by line on
// the recording back end.
#include "sales/receiptsamples.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::test::receiptsamples;

namespace {

// Columns count from 1, so a text at column 3 has two blanks before it. The caller passes the
// finished value, because the forms differ in their endings: "61,-" and "(1,000,-)" but "125,000"
// for the grand total.
QString row(const QString& label, const QString& value) { return at({{65, label}, {80, "Rp."}, {95, value}}); }

// The goods table of the delivery note and the invoice.
QStringList pricedGoods() {
    // Each total is quantity times price less the discount: 2 x 12,500 = 25,000, 1,999 - 60 =
    // 1,939, 5 x 19,800 = 99,000, together 125,939. The first line of a name stops after 30
    // characters, so "liter" loses its last letter, while the name's second line still gets a line
    // of its own without a number.
    return {kRule140,
            at({{1, "No"}, {11, "Nama"}, {50, "Qty"}, {65, "Harga"}, {80, "Disc"}, {95, "Total"}}),
            kRule140,
            at({{1, " 1"}, {11, "Gula pasir 1 kg"}, {50, "2 KG"}, {65, "12,500"}, {80, "0"}, {95, "25,000"}}),
            at({{1, " 2"}, {11, "Minyak goreng kemasan dua lite"}, {50, "1 BTL"}, {65, "1,999"}, {80, "60"}, {95, "1,939"}}),
            at({{11, "  isi ulang"}}),
            at({{1, " 3"}, {11, "Beras"}, {50, "5 KG"}, {65, "19,800"}, {80, "0"}, {95, "99,000"}})};
}

// Both invoices start with these eleven lines. The line with the terms has index 9, which the
// credit test reads directly, so a line added above it moves that index too.
QStringList invoiceHeading(const QString& kredit, const QString& jatuhTempo) {
    return {at({{20, "FAKTUR PENJUALAN"}}),
            "",
            at({{38, "No Faktur: " + kFaktur}}),
            "",
            "",
            at({{1, "TOKO MAJU"}, {55, "Kepada Yth: Budi Santoso"}}),
            at({{1, "Jl. Raya 1"}, {55, "Jl. Mawar 5"}}),
            at({{1, "Telp 123"}, {55, "0812"}}),
            kRule140,
            at({{1, "Tanggal: 18/07/2014"}, {40, "Kredit: " + kredit}, {70, "Jth Tempo: " + jatuhTempo}}),
            "Operator: Admin"};
}

// Both invoices end with this block. The four empty lines between the captions leave the room for
// signing.
QStringList signatures() {
    return {"", "", at({{10, "Penerima,"}, {50, "Hormat Kami,"}}), "", "", "", "",
            at({{5, "Tanda Tangan & Stempel"}, {45, "Tanda Tangan & Stempel"}})};
}

// The print time is the only parameter, since it is the only part of this receipt that changes
// between two prints of one sale.
QStringList largeReceipt(const QString& printedAt) {
    // Kembali is written out below instead of using this helper, because its line also carries the
    // due date from column 75 on.
    const auto money = [](const QString& label, const QString& value) { return at({{3, label}, {32, "Rp."}, {37, value}}); };
    // The printed figures do not add up by themselves: 125,939 - 1,000 leaves 124,939, but the
    // change is reckoned from the grand total of 125,000, which includes the rounding of 61. Hence
    // 150,000 - 125,000 = 25,000.
    return {at({{3, "TOKO MAJU"}}),
            at({{3, "Jl. Raya 1"}}),
            at({{3, "Telp 123"}}),
            at({{3, "Kepada:"}, {15, "P001"}}),
            at({{15, "Budi Santoso"}}),
            at({{15, "Jl. Mawar 5"}}),
            at({{3, kRule120}}),
            at({{3, "No."}, {13, "Nama"}, {65, "Jumlah"}, {75, "Satuan"}, {85, "Harga"}, {95, "Total"}}),
            at({{3, kRule120}}),
            // Figures as the line list holds them, names whole.
            at({{3, " 1"}, {13, "Gula pasir 1 kg"}, {65, "2"}, {75, "KG"}, {85, "12500"}, {95, "25000"}}),
            at({{3, " 2"}, {13, "Minyak goreng kemasan dua liter"}, {65, "1"}, {75, "BTL"}, {85, "1939"}, {95, "1939"}}),
            at({{13, "  isi ulang"}}),
            at({{3, " 3"}, {13, "Beras"}, {65, "5"}, {75, "KG"}, {85, "19800"}, {95, "99000"}}),
            at({{3, kRule120}}),
            // Neither the rounding nor the grand total.
            money("Total--- 3 ---item(s).", "125,939,-"),
            money("Diskon", "1,000,-"),
            money("Tunai", "150,000,-"),
            at({{3, "Kembali"}, {32, "Rp."}, {37, "25,000,-"}, {75, "Jatuh Tempo :"}, {90, "18-July-2014"}}),
            at({{3, kRule120}}),
            at({{3, kFaktur + "-" + printedAt + "  Opr: Admin"}}),
            "",
            at({{3, "Terima kasih"}}),
            "",  // an empty footer line keeps its line
            at({{3, "Barang tidak dapat dikembalikan"}}),
            ""};
}

}  // namespace

// Whole printouts are compared, so a line that is added, lost or moved by one column fails the
// layout it belongs to.
TEST(PageReceipts, EachLayoutPrintsTheSaleLineByLine) {
    // The words in brackets spell the grand total of 125,000, although they share their line with
    // the goods total of 125,939. The rows below lead from one to the other: 125,939 + 61 - 1,000
    // = 125,000.
    const QStringList deliveryNote =
        QStringList{at({{1, "TOKO MAJU"}, {55, "FAKTUR No:  " + kFaktur}}),
                    at({{1, "Jl. Raya 1"}, {55, "18/07/2014"}}),
                    at({{1, "Telp 123"}, {55, "Kepada Yth :"}}),
                    at({{51, " Budi Santoso"}}),
                    at({{55, "Jl. Mawar 5"}}),
                    at({{1, "Opr: Admin"}, {55, "0812"}}),
                    at({{1, "Jth Tempo: 18-July-2014"}, {55, "Sales : Andi (0813)"}})} +
        pricedGoods() +
        QStringList{"", "", kRule140,
                    at({{1, "(Seratus Dua Puluh Lima Ribu)"}, {65, "Total"}, {80, "Rp."}, {95, "125,939,-"}}),
                    row("Pembulatan", "61,-"), row("Diskon", "(1,000,-)"), row("GrandTotal", "125,000"),
                    row("Tunai", "150,000,-"), row("Kembali", "25,000,-"), "Terima kasih",
                    // The captions stand on the last footer line, which ends before column 50.
                    at({{1, "Barang tidak dapat dikembalikan"}, {50, "Hormat kami,"}, {65, "   Gudang,"}, {80, "  Sopir,"},
                        {95, "Penerima,"}}),
                    "", "", at({{50, "__________"}, {65, "__________"}, {80, "__________"}, {95, "__________"}})};
    // Unlike the delivery note, the invoice has no Total, Tunai or Kembali row, and its discount
    // stands without brackets.
    const QStringList invoice = invoiceHeading("TUNAI", "18-July-2014") + pricedGoods() +
                                QStringList{"", "", kRule140, row("Pembulatan", "61,-"), row("Diskon", "1,000,-"),
                                            row("GrandTotal", "125,000"), "Terbilang: Seratus Dua Puluh Lima Ribu #"} +
                                signatures();
    // With the price columns gone the quantity moves from column 50 to 80, yet names are still cut
    // at 30 characters. No amounts follow the goods, so the closing rule is followed directly by
    // the signatures.
    const QStringList withoutPrices =
        invoiceHeading("TUNAI", "18-July-2014") +
        QStringList{kRule140, at({{1, "No"}, {11, "Nama"}, {80, "Qty"}}), kRule140,
                    at({{1, " 1"}, {11, "Gula pasir 1 kg"}, {80, "2 KG"}}),
                    at({{1, " 2"}, {11, "Minyak goreng kemasan dua lite"}, {80, "1 BTL"}}), at({{11, "  isi ulang"}}),
                    at({{1, " 3"}, {11, "Beras"}, {80, "5 KG"}}), "", "", kRule140} +
        signatures();
    const struct {
        ReceiptLayout layout;
        QStringList lines;
    } cases[] = {
        {ReceiptLayout::Besar, largeReceipt("19/07/2014 08:30")},
        {ReceiptLayout::SuratJalan, deliveryNote},
        {ReceiptLayout::Faktur, invoice},
        {ReceiptLayout::FakturKsg, withoutPrices},
    };
    for (const auto& c : cases) {
        // A new recorder for each layout keeps the page count below to that one printout.
        tk::test::RecordedPrinter r(1000);
        EXPECT_EQ(printed(cashSale(), c.layout, r), c.lines) << int(c.layout);
        EXPECT_EQ(r.surface->pageCount(), 1);
    }
}

TEST(PageReceipts, FontsOfThePageLayouts) {
    // Describes the font of the first printed item that begins with the text, as family, size,
    // then " bold" and " italic" where they apply, for example "Arial 16 bold".
    const auto fontOf = [](ReceiptLayout layout, const QString& text) {
        tk::test::RecordedPrinter r(1000);
        printed(cashSale(), layout, r);
        for (const auto& item : r.surface->items())
            if (item.text.startsWith(text))
                return QStringLiteral("%1 %2%3%4")
                    .arg(item.font.family())
                    .arg(item.font.pointSizeF())
                    .arg(item.font.bold() ? " bold" : "")
                    .arg(item.font.italic() ? " italic" : "");
        // A text that was not printed gives an empty description, which matches no row of the
        // table and so fails.
        return QString();
    };
    // The line comparison cannot see fonts, so texts that look alike are told apart here:
    // "Penerima," is size 8 on one invoice and size 10 on the other.
    const struct {
        ReceiptLayout layout;
        const char* text;
        const char* font;
    } cases[] = {
        {ReceiptLayout::Besar, "Kepada:", "Verdana 9"},
        {ReceiptLayout::SuratJalan, "TOKO MAJU", "Microsoft Sans Serif 14 bold"},
        {ReceiptLayout::SuratJalan, " Budi", "Microsoft Sans Serif 12 bold"},
        {ReceiptLayout::SuratJalan, "(Seratus", "Microsoft Sans Serif 12 italic"},
        {ReceiptLayout::SuratJalan, "Hormat kami,", "Microsoft Sans Serif 10 italic"},
        {ReceiptLayout::SuratJalan, "__________", "Microsoft Sans Serif 10"},
        {ReceiptLayout::Faktur, "FAKTUR PENJUALAN", "Arial 16 bold"},
        {ReceiptLayout::Faktur, "TOKO MAJU", "Arial 12 bold"},
        {ReceiptLayout::Faktur, "Kepada Yth:", "Arial 10"},
        {ReceiptLayout::Faktur, "Terbilang:", "Arial 10 italic"},
        {ReceiptLayout::Faktur, "Penerima,", "Arial 8"},
        {ReceiptLayout::FakturKsg, "Penerima,", "Arial 10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fontOf(c.layout, c.text), c.font) << c.text;
}

TEST(PageReceipts, CreditAndExactCashSales) {
    // The full-page receipt: a credit sale has no Tunai or Kembali, the due date on the Total line.
    const QStringList credit = printed(creditSale(), ReceiptLayout::Besar);
    // The due date normally stands on the Kembali line, which this sale lacks. One week after 18
    // July gives 25 July.
    EXPECT_TRUE(credit.contains(at({{3, "Total--- 3 ---item(s)."}, {32, "Rp."}, {37, "125,939,-"}, {75, "Jatuh Tempo :"},
                                    {90, "25-July-2014"}})));
    // The lines are joined because contains() on a list matches whole entries only and would miss
    // the word inside a longer line.
    EXPECT_FALSE(credit.join('\n').contains("Tunai"));
    // The invoice: the terms and the due date; a discount of 0 still printed, no rounding row.
    const QStringList invoice = printed(creditSale(), ReceiptLayout::Faktur);
    EXPECT_EQ(invoice[9], at({{1, "Tanggal: 18/07/2014"}, {40, "Kredit: 1 Minggu"}, {70, "Jth Tempo: 25-July-2014"}}));
    // The rule appears several times on the invoice; the last one opens the amounts, whatever
    // number of goods lines stands above it.
    const int rule = invoice.lastIndexOf(kRule140);
    EXPECT_EQ(invoice.mid(rule + 1, 3), (QStringList{row("Diskon", "0,-"), row("GrandTotal", "125,939"),
                                                      "Terbilang: Seratus Dua Puluh Lima Ribu Sembilan Ratus Tiga Puluh Sembilan #"}));
    // The delivery note without customer, paid exactly: an empty name line, Total, Tunai and Kembali 0.
    const QStringList note = printed(exactCashSale(), ReceiptLayout::SuratJalan);
    // With a customer, the name, the address and the operator's line have the indexes 3, 4 and 5.
    // Without one, the name keeps an empty line, the address line drops out, and the operator's
    // line moves up to 4 without a phone number.
    EXPECT_EQ(note.mid(2, 4), (QStringList{at({{1, "Telp 123"}, {55, "Kepada Yth :"}}), "", at({{1, "Opr: Admin"}}),
                                           at({{1, "Jth Tempo: 18-July-2014"}, {55, "Sales : Andi (0813)"}})}));
    const int footer = note.indexOf("Terima kasih");
    // The two lines before the footer are read next, so a footer that is missing (-1) or too near
    // the top must stop the test here.
    ASSERT_GT(footer, 2);
    EXPECT_EQ(note.mid(footer - 2, 2), (QStringList{row("Tunai", "125,939,-"), row("Kembali", "0,-")}));
}

TEST(PageReceipts, WordsOutsideTheirRangeGiveTheEmptyForm) {
    // Zero, a negative amount and 2147483648, one more than a signed 32-bit integer holds, have no
    // words.
    for (const double grandTotal : {0.0, -5000.0, 2147483648.0}) {
        ReceiptSnapshot s = exactCashSale();
        s.sale.header.totals.grandTotal = grandTotal;
        // The text around the words stays, which leaves two blanks before the "#".
        EXPECT_TRUE(printed(s, ReceiptLayout::Faktur).contains("Terbilang:  #")) << grandTotal;
        const QStringList note = printed(s, ReceiptLayout::SuratJalan);
        // Only the grand total was changed, so the goods total on the same line is still 125,939.
        EXPECT_TRUE(note.contains(at({{1, "()"}, {65, "Total"}, {80, "Rp."}, {95, "125,939,-"}}))) << grandTotal;
    }
    EXPECT_EQ(grandTotalWords(125000), "Seratus Dua Puluh Lima Ribu");
}

TEST(PageReceipts, WithoutHeaderRow) {
    ReceiptSnapshot s = cashSale();
    // A default HeaderLines has neither shop lines nor footer lines, so both ends of each form are
    // affected.
    s.header = HeaderLines();
    const QStringList large = printed(s, ReceiptLayout::Besar);
    // A single empty line takes the place of the three shop lines.
    EXPECT_EQ(large.mid(0, 2), (QStringList{"", at({{3, "Kepada:"}, {15, "P001"}})}));
    EXPECT_EQ(large.mid(large.size() - 3), (QStringList{at({{3, kFaktur + "-19/07/2014 08:30  Opr: Admin"}}), "", ""}));
    const QStringList invoice = printed(s, ReceiptLayout::Faktur);
    // The customer block starts at index 4 instead of 5: one of the two empty lines above it goes
    // too. Its lines keep column 55 though nothing stands to their left.
    EXPECT_EQ(invoice.mid(4, 4), (QStringList{at({{55, "Kepada Yth: Budi Santoso"}}), at({{55, "Jl. Mawar 5"}}),
                                              at({{55, "0812"}}), kRule140}));
    const QStringList note = printed(s, ReceiptLayout::SuratJalan);
    EXPECT_EQ(note.mid(0, 3), (QStringList{at({{55, "FAKTUR No:  " + kFaktur}}), at({{55, "18/07/2014"}}),
                                           at({{55, "Kepada Yth :"}})}));
}

TEST(PageReceipts, PageBreaksAfterTheirItemCounts) {
    const struct {
        ReceiptLayout layout;
        int perPage;
        QString head;  // how the table head line begins
        int numberColumn, nameColumn;
    } cases[] = {
        {ReceiptLayout::Besar, 40, "  No.", 3, 13},
        {ReceiptLayout::SuratJalan, 10, "No", 1, 11},
        {ReceiptLayout::Faktur, 1000, "No", 1, 11},
        {ReceiptLayout::FakturKsg, 1000, "No", 1, 11},
    };
    // Each layout is printed with exactly its page's count and with one item more. Both give two
    // pages, because the break follows the last item that fits even when no item is left: 40 items
    // put the amounts alone on page two, 41 put item 41 there as well.
    for (const auto& c : cases) {
        for (const int count : {c.perPage, c.perPage + 1}) {
            tk::test::RecordedPrinter r(100000);
            printed(longSale(count), c.layout, r);
            // Stops the case before the second page is read.
            ASSERT_EQ(r.surface->pageCount(), 2) << int(c.layout) << " " << count;
            const QStringList first = r.lines(0), second = r.lines(1);
            const QString n = QString::number(count);
            const QString last = at({{c.numberColumn, " " + n}, {c.nameColumn, "Barang " + n}});
            if (count == c.perPage) {
                EXPECT_TRUE(first.last().startsWith(last)) << (first.last()).toStdString();
                // No table head is repeated when only the amounts follow. The trim is for the
                // full-page receipt, whose head begins with two blanks.
                EXPECT_FALSE(second.first().trimmed().startsWith("No")) << (second.first()).toStdString();
            } else {
                // When goods continue, the head is printed again as the page's second line and the
                // remaining item follows as the fourth.
                EXPECT_TRUE(second[1].startsWith(c.head)) << (second[1]).toStdString();
                EXPECT_TRUE(second[3].startsWith(last)) << (second[3]).toStdString();
            }
        }
    }
}

TEST(PageReceipts, LargeReceiptDiffersBetweenPrintsOnlyInItsPrintTime) {
    ReceiptSnapshot later = cashSale();
    later.printedAt = QDateTime(QDate(2014, 8, 1), QTime(17, 5));
    const QStringList first = printed(cashSale(), ReceiptLayout::Besar), second = printed(later, ReceiptLayout::Besar);
    // The loop uses the indexes of the first list on both, so the lengths must agree.
    ASSERT_EQ(first.size(), second.size());
    for (int i = 0; i < first.size(); ++i)
        if (first[i] != second[i]) {
            EXPECT_EQ(second[i], at({{3, kFaktur + "-01/08/2014 17:05  Opr: Admin"}}));
        }
    // Ties the first print to the full expected text, so the two prints cannot merely agree with
    // each other on a wrong line.
    EXPECT_EQ(first, largeReceipt("19/07/2014 08:30"));
}
