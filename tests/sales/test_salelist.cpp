// The sales list on both engines: its filters as a table of cases, the search over every date, the
// total; a saved sale read back for the cashier screen; the detail's lines, printout and sheet; the
// sold-invoice picker.
#include "postedsales.h"
#include "db/catalogue.h"
#include "io/spreadsheetreader.h"
#include "io/userfiles.h"
#include "sales/salelist.h"
#include "support/recordedprinter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace tk;
using namespace tk::sales;
using tk::test::seedRow;

namespace {

// Five sales are posted in SetUp and known to the tests by the letters A to E, so one short string
// checks both which sales a list holds and the order they come in.
class SaleListTest : public tk::test::PostedSales {
protected:
    void SetUp() override {
        PostedSales::SetUp();
        // The base set-up can leave db null; returning here keeps the seeding below from
        // dereferencing it.
        if (!db)
            return;
        goods("G1", "100");
        customer("P1");
        customer("P2");
        seedRow(*db, "MASTERSALES", {{"Kode", "S1"}, {"Nama", "Ani"}, {"Alamat", "Jl. Melati"}, {"Telpon", "0811"}});
        // Amounts run from 1,000 to 5,000, so each subset of days has a total that is easy to
        // check. Letters follow the posting order, not the listing order: D is posted after C but
        // dated a day earlier, which is why full lists read ABDC. E lies a week later, outside the
        // ranges the filter tests use.
        name[sell({{"G1", 1, 1000}}, "TUNAI", "P1", QDate(2014, 7, 18), "admin", "S1")] = "A";
        name[sell({{"G1", 2, 1000}}, "1 Minggu", "P1", QDate(2014, 7, 18), "kasir")] = "B";
        name[sell({{"G1", 3, 1000}}, "Custom", "P2", QDate(2014, 7, 19), "admin")] = "C";
        name[sell({{"G1", 4, 1000}}, "tunai", "", QDate(2014, 7, 18), "kasir")] = "D";
        name[sell({{"G1", 5, 1000}}, "TUNAI", "", QDate(2014, 7, 25), "admin")] = "E";
    }
    // The listed sales by their names, in the list's order.
    QString names(const SaleList& list) {
        QString out;
        // The at() lookup throws for a number SetUp did not name, so lists holding sales a test
        // posted itself cannot go through here.
        for (const SaleListRow& r : list.rows)
            out += name.at(r.faktur);
        return out;
    }
    // Keyed by the number sell() returned, so no expectation depends on how invoice numbers are
    // formed.
    std::map<QString, QString> name;
};
TK_BOTH_ENGINES(SaleListTest);

}  // namespace

// Each case fills one box and leaves the others at their defaults, so a difference from ABDC comes
// from that box alone.
TEST_P(SaleListTest, FiltersNarrowTheRangeAsTheBoxesSay) {
    struct Case {
        const char* box;
        const char* text;
        const char* listed;
    } cases[] = {
        {"", "", "ABDC"},                // every box "SEMUA": the two days, both ends included
        {"tunaiKredit", "TUNAI", "AD"},  // "tunai" counts as cash
        {"tunaiKredit", "tunai", "AD"},
        {"tunaiKredit", " semua ", "ABDC"},
        {"tunaiKredit", "KREDIT", "BC"},  // every credit term
        {"tunaiKredit", "apa saja", "BC"},
        {"operatorName", "kasir", "BD"},
        {"operatorName", "O'Brien", ""},  // a quote is an ordinary character
        {"salesKode", "S1", "A"},
        {"pelangganKode", "P1", "AB"},
        {"pelangganKode", "Semua", "ABDC"},
        {"dokterKode", "D9", ""},
    };
    for (const Case& c : cases) {
        // A fresh filter for every case, so no box keeps the text of the case before.
        SaleListFilter f;
        f.from = QDate(2014, 7, 18);
        f.to = QDate(2014, 7, 19);
        const QString box = c.box, text = c.text;
        // The box text must match one of these five names exactly; any other, like the empty one
        // in the first case, sets nothing and lists the whole range.
        if (box == "tunaiKredit") f.tunaiKredit = text;
        if (box == "operatorName") f.operatorName = text;
        if (box == "salesKode") f.salesKode = text;
        if (box == "pelangganKode") f.pelangganKode = text;
        if (box == "dokterKode") f.dokterKode = text;
        EXPECT_EQ(names(saleList(*db, f)), QString(c.listed)) << c.box << " = " << c.text;
    }
    // Both days hold sales, yet a range whose start is after its end lists none of them, and its
    // total still reads "0" rather than blank.
    SaleListFilter reversed;
    reversed.from = QDate(2014, 7, 19);
    reversed.to = QDate(2014, 7, 18);
    const SaleList none = saleList(*db, reversed);
    EXPECT_TRUE(none.rows.isEmpty());
    EXPECT_EQ(none.totalText(), "0");
}

TEST_P(SaleListTest, SearchIgnoresTheRangeAndTheTotalSumsTheGrandTotals) {
    EXPECT_EQ(names(searchSales(*db, "nama p1")), "AB");       // the customer name, any case
    EXPECT_EQ(names(searchSales(*db, "MINGGU")), "B");         // the terms
    // The date is matched in its eight-digit form, not in the 7/25/2014 form that the cells show.
    EXPECT_EQ(names(searchSales(*db, "20140725")), "E");       // a day outside any range
    // As a wildcard it spans the month, so 2014...19 fits 20140719 of sale C and no other sale.
    EXPECT_EQ(names(searchSales(*db, "2014%19")), "C");        // "%" keeps its meaning
    // An empty search text matches every sale: 1,000 + 2,000 + 3,000 + 4,000 + 5,000 = 15,000.
    const SaleList all = searchSales(*db, "");
    EXPECT_EQ(all.rows.size(), 5);
    EXPECT_EQ(all.totalText(), "15,000");

    // A range of a single day takes in that day: A, B and D give 1,000 + 2,000 + 4,000 = 7,000.
    SaleListFilter f;
    f.from = QDate(2014, 7, 18);
    f.to = QDate(2014, 7, 18);
    const SaleList day = saleList(*db, f);
    // Fatal on a mismatch, because the cell checks below take row 0 to be sale A.
    ASSERT_EQ(names(day), "ABD");
    EXPECT_EQ(day.totalText(), "7,000");
    // The argument is the row number to show, which comes back as the first cell.
    const QStringList cells = day.rows[0].cells(1);
    ASSERT_EQ(cells.size(), 18);
    EXPECT_EQ(cells[0], "1");
    EXPECT_EQ(cells[2], "7/18/2014");
    EXPECT_EQ(cells[3], "TUNAI");
    // Amounts in cells carry no thousands separator, unlike totalText().
    EXPECT_EQ(cells[6], "1000");
    EXPECT_EQ(cells[7], "");  // no return yet
    EXPECT_EQ(cells[8], "admin");
    EXPECT_EQ(cells[9], "  =>");
    EXPECT_EQ(cells[11], "Sales S1");
    EXPECT_EQ(cells[13], "P1");

    // The blanks around the code are ignored, and the "SEMUA" choice yields empty lines instead of
    // a party.
    const PartyLines s1 = partyLines(*db, "MASTERSALES", " S1 ");
    EXPECT_EQ(s1.nama + "|" + s1.alamat + "|" + s1.telpon, "Ani|Jl. Melati|0811");
    EXPECT_TRUE(partyLines(*db, "MASTERSALES", "SEMUA").nama.isEmpty());
    EXPECT_EQ(columnValues(*db, "MASTERPELANGGAN", "Kode"), QStringList({"P1", "P2"}));
}

TEST_P(SaleListTest, ASavedSaleReadsBackWithTheCustomerAsTheFileHoldsItNow) {
    customer("P3");
    const QString cash = sell({{"G1", 2, 1500}, {"G1", 1, 2500}}, "TUNAI", "P3");
    const QString credit = sell({{"G1", 3, 1000}}, "2 Minggu", "P3");
    // Changed after both sales were posted, so the checks below can tell what is read from the
    // sale's own row (the name) from what is read from the customer file (address and discounts).
    db->exec("UPDATE \"MASTERPELANGGAN\" SET \"Alamat\" = 'Jl. Baru 5', \"Nama\" = 'Nama Baru', "
             "\"DiskonPerFaktur\" = '2.5' WHERE \"Kode\" = 'P3'");
    // The figures are kept consistent with the lines: 2 × 1500 + 2500 = 5500, plus 50 rounding
    // makes 5550, and 6000 paid leaves 450 change.
    db->exec("UPDATE \"PenjualanGlobal\" SET \"Pembulatan\" = '50', \"GrandTotal\" = '5550', \"Tunai\" = '6000', "
             "\"Kembali\" = '450', \"DiskonRp\" = '0' WHERE \"Faktur\" = ?",
             {cash});

    const auto c = readPostedSale(*db, cash);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->header.faktur, cash);
    EXPECT_EQ(c->header.tanggal, QDate(2014, 7, 18));
    EXPECT_EQ(c->header.tunaiKredit, "TUNAI");
    EXPECT_EQ(c->header.nHari, "0");
    EXPECT_EQ(c->header.pelanggan.kode, "P3");
    EXPECT_EQ(c->header.pelanggan.nama, "Nama P3");        // the stored name
    EXPECT_EQ(c->header.pelanggan.alamat, "Jl. Baru 5");   // the address as the file holds it now
    EXPECT_EQ(c->header.pelanggan.telpon, "08P3");
    EXPECT_EQ(c->header.pelangganDiskonPerFaktur, "2.5 % (Diskon Perfaktur)");
    EXPECT_EQ(c->header.pelangganDiskonPerUnit, "0 % (Diskon Perunit)");
    EXPECT_DOUBLE_EQ(c->header.totals.subTotal, 5500);
    EXPECT_DOUBLE_EQ(c->header.totals.pembulatan, 50);
    EXPECT_DOUBLE_EQ(c->header.totals.grandTotal, 5550);
    EXPECT_DOUBLE_EQ(c->header.tunai, 6000);
    EXPECT_DOUBLE_EQ(c->header.totals.kembali, 450);
    // No value at all, as distinct from 0, until a return amount is stored; the credit sale below
    // is given one and read again.
    EXPECT_FALSE(c->header.returRp);
    EXPECT_TRUE(c->header.waktu.isValid());
    ASSERT_EQ(c->lines.size(), 2);
    EXPECT_EQ(c->lines[0].nama, "Barang G1");
    EXPECT_DOUBLE_EQ(c->lines[0].jumlah, 2);
    EXPECT_DOUBLE_EQ(c->lines[0].hargaJual, 1500);
    EXPECT_DOUBLE_EQ(c->lines[1].total, 2500);

    const auto k = readPostedSale(*db, credit);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->header.tunaiKredit, "2 Minggu");
    EXPECT_EQ(k->header.nHari, "14");
    // Two weeks are stored as 14 days, and 18 July plus 14 days is 1 August.
    EXPECT_EQ(dueDate(k->header.tanggal, k->header.nHari), QDate(2014, 8, 1));
    db->exec("UPDATE \"PenjualanGlobal\" SET \"ReturRp\" = '1000' WHERE \"Faktur\" = ?", {credit});
    EXPECT_EQ(readPostedSale(*db, credit)->header.returRp, 1000.0);

    EXPECT_FALSE(readPostedSale(*db, "PJL-TIDAK-ADA"));
}

TEST_P(SaleListTest, DetailListsPrintsAndExportsTheStoredLines) {
    const QString f = sell({{"G1", 2.5, 1200}, {"G1", 1, 800}});
    const QVector<DocumentDetailLine> lines = saleDetailLines(*db, f);
    ASSERT_EQ(lines.size(), 2);
    // A fractional quantity keeps its decimals, and 2.5 × 1200 gives the line total 3000.
    EXPECT_EQ(lines[0].cells(1), QStringList({"1", f, "G1", "Barang G1", "2.5", "pcs", "1200", "0", "3000"}));
    // The quotes are taken as part of the number looked for, so the text matches no sale instead
    // of every one.
    EXPECT_TRUE(saleDetailLines(*db, "X' OR '1'='1").isEmpty());

    tk::test::RecordedPrinter rec;
    ASSERT_TRUE(printSaleDetail(*rec.printer, {{f, "7/18/2014", "TUNAI", "0", "7/18/2014", "3800"}, lines}));
    const QStringList p = rec.lines();
    EXPECT_EQ(p[0], "DETAIL PENJUALAN");
    EXPECT_EQ(p[1], f);
    // The positions are fixed by the layout: six header values fit between the title and this
    // rule, and the two detail lines from index 10 put the closing rule at 12. Another header
    // value or line would shift these indexes.
    EXPECT_EQ(p[7], QString(150, '_'));
    EXPECT_TRUE(p[8].startsWith("No       No Faktur"));
    EXPECT_TRUE(p[8].contains("HargaJual"));
    EXPECT_TRUE(p[10].startsWith(" 1       " + f));
    EXPECT_EQ(p[12], QString(150, '_'));

    const Sheet sheet = saleDetailSheet(*db, f);
    EXPECT_TRUE(sheet.header.isEmpty());
    ASSERT_EQ(sheet.rows.size(), 2);
    // Cells are found by column name through the catalogue, so the checks do not depend on fixed
    // positions.
    const QStringList columns = findTable("PenjualanDetail")->columnNames();
    EXPECT_EQ(sheet.rows[0][0], QVariant(f));  // Faktur first, in the table's order
    EXPECT_EQ(sheet.rows[0][columns.indexOf("Jumlah")], QVariant(2.5));
    EXPECT_EQ(sheet.rows[0][columns.indexOf("Kode")], QVariant("G1"));
    EXPECT_FALSE(sheet.rows[0][columns.indexOf("JumlahRetur")].isValid());
    {
        // The written file: the first line in row 1, the second in row 2, no cell formatted.
        QTemporaryDir documents;
        // The export chooses its own path under the documents folder, so the folder is redirected
        // first. The file must be read inside this block, since the temporary directory is deleted
        // with its contents at the end.
        setDocumentsFolder(documents.path());
        const QString path = exportSaleDetail(*db, f);
        setDocumentsFolder(QString());
        const SheetCells cells = readSpreadsheet(path);
        ASSERT_EQ(cells.size(), 2);
        EXPECT_EQ(cells[0].value(0), QVariant(f));
        EXPECT_EQ(cells[0].value(columns.indexOf("Kode")), QVariant("G1"));
        EXPECT_EQ(cells[1].value(0), QVariant(f));
        // In the sheet's XML the s attribute of a cell points to its style, so its absence shows
        // that none is applied.
        EXPECT_FALSE(readSpreadsheetPart(path, "xl/worksheets/sheet1.xml").contains(" s=\""));
    }

    // The five sales of SetUp and the one posted in this test.
    EXPECT_EQ(soldInvoices(*db).size(), 6);
    // Found only when the customer name and the terms are joined with nothing between them: "Nama
    // P2" followed by "Custom".
    const QVector<TradedInvoice> found = searchSoldInvoices(*db, "nama p2custom");  // across two columns
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].cells(1)[5], "Custom");
    EXPECT_EQ(found[0].cells(1)[2], "7/19/2014");
}
